// Claims on library files between two copies of the module: a held file is in use for the
// other copy, which can neither claim it nor write into it; a claim follows the file when this
// copy rewrites it; a copy that dies gives its claims back.  Files on a network drive carry
// the hidden attribute while held.
#include <gtest/gtest.h>

#include "library/library_state.h"
#include "library_fixture.h"
#include "platform/dos_files.h"

namespace library_test {
namespace {

class Claims : public LibraryFixture {
 protected:
  void SetUp() override {
    LibraryFixture::SetUp();
    write_file("A-1-3.LND", library_bytes({{"12 Main St"}}));
  }
  const std::string path = dos("A-1-3.LND");
};

TEST_F(Claims, AFileHeldByAnotherCopyIsInUseUntilThatCopyEnds) {
  OtherCopy other(path);
  ASSERT_TRUE(other.claimed());
  EXPECT_EQ(library::claim_file(path.c_str()), 0);
  EXPECT_EQ(library::write_doc(path.c_str(), {"mine"}, 0), library::kWriteFailed);
  EXPECT_EQ(file("A-1-3.LND"), library_bytes({{"12 Main St"}}));
  other.kill_it();  // a copy that dies holds nothing
  EXPECT_EQ(library::claim_file(path.c_str()), 1);
}

TEST_F(Claims, TheOtherCopyCannotClaimOrWriteWhatThisCopyHolds) {
  ASSERT_EQ(library::claim_file(path.c_str()), 1);
  EXPECT_FALSE(OtherCopy(path).claimed());
  // Rewriting the file puts a new file in its place: the claim goes with it.
  ASSERT_EQ(library::write_doc(path.c_str(), {"Oak Lane"}, 0), 1);
  EXPECT_FALSE(OtherCopy(path, true).claimed());
  EXPECT_EQ(file("A-1-3.LND"), library_bytes({{"12 Main St"}, {"Oak Lane"}}));
  library::release_file(path.c_str());
  EXPECT_TRUE(OtherCopy(path).claimed());
  EXPECT_TRUE(OtherCopy(path, true).claimed());
}

TEST_F(Claims, AMissingFileIsNotClaimedButTheCopyThatMakesItHoldsIt) {
  const std::string fresh = dos("A-1-4.LND");
  EXPECT_EQ(library::claim_file(fresh.c_str()), 0);
  std::strcpy(addendum::editor_state().field_code, "A-1-4");
  EXPECT_TRUE(library::show_doc_status());  // nothing there: the flag is set all the same
  EXPECT_EQ(text_at(24, 50, 22), "No documents available");
  ASSERT_EQ(library::write_doc(fresh.c_str(), {"Springfield"}, 0), 0);
  EXPECT_FALSE(OtherCopy(fresh).claimed());
  library::release_file(fresh.c_str());
  EXPECT_TRUE(OtherCopy(fresh).claimed());
}

TEST_F(Claims, TheStatusLineSaysWhatTheFileOffers) {
  std::strcpy(addendum::editor_state().field_code, "A-1-3");
  EXPECT_TRUE(library::show_doc_status());
  EXPECT_EQ(text_at(24, 50, 22), "Documents available   ");
  EXPECT_EQ(attr_at(24, 50), console_test::attribute_of(6));
  library::release_file(path.c_str());
  {
    OtherCopy other(path);
    EXPECT_FALSE(library::show_doc_status());
    EXPECT_EQ(text_at(24, 50, 22), "Documents in use      ");
    EXPECT_FALSE(form::field_editor_state().docs_claimed);
  }
  EXPECT_TRUE(library::show_scrap_status());
  EXPECT_EQ(text_at(24, 50, 22), "No scraps available   ");
  library::clear_doc_status();
  EXPECT_EQ(text_at(24, 50, 22), std::string(22, ' '));
  EXPECT_EQ(attr_at(24, 50), console_test::attribute_of(11));
}

TEST_F(Claims, ALocalFileKeepsItsAttributes) {
  const int before = platform::dos_get_attributes(path.c_str());
  ASSERT_EQ(library::claim_file(path.c_str()), 1);
  EXPECT_EQ(platform::dos_get_attributes(path.c_str()), before);
  library::release_file(path.c_str());
  EXPECT_EQ(platform::dos_get_attributes(path.c_str()), before);
}

TEST_F(Claims, OnANetworkDriveAWrittenFileIsHiddenWhileHeld) {
  platform::dos_map_drive('C', dir_.string(), true);
  EXPECT_TRUE(library::is_network_drive('C'));
  ASSERT_EQ(library::claim_file(path.c_str()), 1);
  ASSERT_EQ(library::write_doc(path.c_str(), {"Oak Lane"}, 0), 1);
  EXPECT_NE(platform::dos_get_attributes(path.c_str()) & platform::kAttrHidden, 0);
  library::release_file(path.c_str());
  EXPECT_EQ(platform::dos_get_attributes(path.c_str()) & platform::kAttrHidden, 0);
  EXPECT_FALSE(library::is_network_drive('D'));
}

}  // namespace
}  // namespace library_test
