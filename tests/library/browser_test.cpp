// The browser on the field A-1-3 (a box of 12 documents a page, rows 9 to 20, numbers from
// column 18, texts from column 23): listing, paging, the number list, blanking, renumbering
// and sorting behind their questions, the search, printing, and an empty file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "library_fixture.h"

namespace library_test {
namespace {

constexpr int kFirstRow = 9, kNumberCol = 18, kTextCol = 23;

class Browser : public LibraryFixture {
 protected:
  void SetUp() override {
    LibraryFixture::SetUp();
    on_field("A-1-3");
  }
  void on_field(const char* code) {
    form::state().current_field = open(code);
    std::strcpy(addendum::editor_state().field_code, code);
    form::field_editor_state().docs_claimed = true;
  }
  int browse(std::initializer_list<KeyCode> keys, const std::string& name = "A-1-3.LND") {
    script.add(keys);
    return library::browse_library(dos(name).c_str(), name == "SCRAP.LND");
  }
  static std::vector<Doc> numbered(int n) {
    std::vector<Doc> docs;
    for (int i = 1; i <= n; ++i) docs.push_back({"doc " + std::to_string(i)});
    return docs;
  }
};

TEST_F(Browser, ListsTheDocumentsAndGivesTheFirstNumberTyped) {
  write_file("A-1-3.LND", library_bytes({{"Oak Lane"}, {"12 Main St"}, {"Suite 4"}}));
  EXPECT_EQ(browse({'2', ',', '5', key::kReturn}), 2);
  EXPECT_EQ(library::number_list(), std::string("2,5"));
  EXPECT_NE(text_at(7, 17, 46).find("VIEW DOCUMENTS (A-1-3), 3 Available"), std::string::npos);
  EXPECT_EQ(text_at(kFirstRow, kNumberCol, 13), "  1: Oak Lane");
  EXPECT_EQ(text_at(kFirstRow + 2, kNumberCol, 12), "  3: Suite 4");
  EXPECT_EQ(text_at(22, 19, 22), "Enter Document Number:");
  EXPECT_EQ(text_at(22, 42, 4), "2,5 ");
  EXPECT_EQ(browse({'1', key::kEsc}), 0);
}

TEST_F(Browser, PagesStopAtTheFirstAndTheLastPage) {
  write_file("A-1-3.LND", library_bytes(numbered(24)));
  unsigned long bells = beeps();
  // End goes to the second page; Down there finds nothing more and shows it again.
  browse({key::kEnd, key::kDown, key::kEsc});
  EXPECT_EQ(text_at(kFirstRow, kNumberCol, 11), " 13: doc 13");
  EXPECT_EQ(beeps(), bells);
  browse({key::kUp, key::kEsc});
  EXPECT_EQ(beeps(), bells + 1);  // Up on the first page
  browse({key::kPgDn, key::kHome, key::kEnd, key::kEnd, key::kEsc});
  EXPECT_EQ(beeps(), bells + 2);  // End on the last page
  write_file("A-1-3.LND", library_bytes(numbered(23)));
  bells = beeps();
  browse({key::kPgDn, key::kPgDn, key::kEsc});  // the last page is not full
  EXPECT_EQ(beeps(), bells + 1);
  EXPECT_EQ(text_at(kFirstRow + 10, kNumberCol, 11), " 23: doc 23");
  EXPECT_EQ(text_at(kFirstRow + 11, kNumberCol, 11), std::string(11, ' '));
}

TEST_F(Browser, VJumpsToTheTypedDocument) {
  write_file("A-1-3.LND", library_bytes(numbered(30)));
  browse({'2', '7', 'V', key::kEsc});
  EXPECT_EQ(text_at(kFirstRow, kNumberCol, 11), " 25: doc 25");
  EXPECT_EQ(library::number_list(), std::string(""));
}

TEST_F(Browser, DelBlanksTheListedDocumentsAndRenumberingDropsThem) {
  write_file("A-1-3.LND", library_bytes(numbered(4)));
  browse({'3', key::kDel, key::kEsc});
  EXPECT_EQ(file("A-1-3.LND"), library_bytes({{"doc 1"}, {"doc 2"}, {"", "", "", ""}, {"doc 4"}}));
  browse({'0', key::kDel, 'R', 'y', key::kEsc});
  EXPECT_EQ(file("A-1-3.LND"), library_bytes({{"doc 1"}, {"doc 2"}, {"doc 4"}}));
  EXPECT_EQ(text_at(kFirstRow + 2, kNumberCol, 10), "  3: doc 4");
}

TEST_F(Browser, SortingAsksFirstAndOrdersByTheFirstLine) {
  write_file("A-1-3.LND", library_bytes({{"beta"}, {"Alpha"}, {"alpine"}, {}, {"Beach"}}));
  const std::string before = file("A-1-3.LND");
  browse({'A', key::kReturn, 'a', 'n', key::kEsc});  // RETURN and N keep the file
  EXPECT_EQ(file("A-1-3.LND"), before);
  browse({'a', 'Y', key::kEsc});
  EXPECT_EQ(file("A-1-3.LND"), library_bytes({{"Alpha"}, {"alpine"}, {"Beach"}, {"beta"}}));
}

TEST_F(Browser, AFileThatIsNotClaimedIsNotRenumberedOrSorted) {
  write_file("A-1-3.LND", library_bytes({{"b"}, {""}, {"a"}}));
  write_file("SCRAP.LND", library_bytes({{"b"}, {""}, {"a"}}));
  form::field_editor_state().docs_claimed = false;
  form::field_editor_state().scraps_claimed = false;
  const unsigned long bells = beeps();
  browse({'A', 'R', key::kEsc});
  browse({'A', 'R', key::kEsc}, "SCRAP.LND");
  EXPECT_EQ(beeps(), bells + 4);
  EXPECT_EQ(file("A-1-3.LND"), library_bytes({{"b"}, {""}, {"a"}}));
  EXPECT_EQ(file("SCRAP.LND"), library_bytes({{"b"}, {""}, {"a"}}));
}

// Blanking does not look at the claim of the status line (the section editor shows none); a
// file that another copy holds is still not written, and that beeps.
TEST_F(Browser, BlankingNeedsNoClaimButLeavesAFileAnotherCopyHolds) {
  write_file("A-1-3.LND", library_bytes({{"b"}, {"a"}}));
  form::field_editor_state().docs_claimed = false;
  unsigned long bells = beeps();
  browse({'1', key::kDel, key::kEsc});
  EXPECT_EQ(beeps(), bells);
  EXPECT_EQ(file("A-1-3.LND"), library_bytes({{"", "", "", ""}, {"a"}}));
  OtherCopy other(dos("A-1-3.LND"));
  ASSERT_TRUE(other.claimed());
  bells = beeps();
  browse({'2', key::kDel, key::kEsc});
  EXPECT_EQ(beeps(), bells + 1);
  EXPECT_EQ(file("A-1-3.LND"), library_bytes({{"", "", "", ""}, {"a"}}));
}

TEST_F(Browser, FindShowsTheFirstMatchAndNTheNext) {
  std::vector<Doc> docs = numbered(14);
  docs[1] = {"road", "Acreage tract"};
  docs[13] = {"ACRE"};
  write_file("A-1-3.LND", library_bytes(docs));
  script.probe_row = kFirstRow + 1;
  script.probe_col = kNumberCol;
  browse({'F', 'a', 'c', 'r', 'e', key::kReturn, key::kEsc});
  EXPECT_EQ(script.seen.back().probe_attr, console_test::attribute_of(2));  // document 2
  script.probe_row = kFirstRow + 1;  // document 14 is the second of the second page
  browse({'F', 'a', 'c', 'r', 'e', key::kReturn, 'N', key::kEsc});
  EXPECT_EQ(text_at(kFirstRow + 1, kNumberCol, 8), " 14: ACR");
  EXPECT_EQ(script.seen.back().probe_attr, console_test::attribute_of(2));
  // N with nothing to look for (a new browser) changes nothing.
  browse({'N', key::kEsc});
  EXPECT_EQ(text_at(kFirstRow, kNumberCol, 10), "  1: doc 1");
}

TEST_F(Browser, AnEmptyFileSaysSoAndEnds) {
  EXPECT_EQ(browse({'x'}), 0);
  EXPECT_EQ(text_at(kFirstRow, 19, 23), "No documents available.");
  EXPECT_EQ(text_at(kFirstRow + 3, 19, 21), "Press any key to exit");
  EXPECT_EQ(attr_at(kFirstRow, 19), console_test::attribute_of(9));
}

TEST_F(Browser, TheCityShowsItsAddressOnOneRow) {
  on_field("A-1-4");
  write_file("A-1-4.LND", library_bytes({{"Springfield Township North", "Greene", "MO", "65801"}}));
  browse({key::kEsc}, "A-1-4.LND");
  EXPECT_EQ(text_at(10, 12, 4), "City");
  EXPECT_EQ(text_at(10, 33, 6), "County");
  EXPECT_EQ(text_at(11, 51, 5), "-----");
  EXPECT_EQ(text_at(13, 12, 61), "Springfield Township Greene            MO      65801         ");
}

TEST_F(Browser, AltPHandsTheFileToTheDocumentPrinter) {
  write_file("A-1-3.LND", library_bytes({{"x"}}));
  std::filesystem::create_directories(dir_ / "PROGRAM");
  const std::string printer = (dir_ / "PROGRAM" / "inkout.com").string();
  std::ofstream(printer) << "#!/bin/sh\necho \"$@\" > \"$(dirname \"$0\")/printed\"\n";
  chmod(printer.c_str(), 0755);
  set_host_text(platform::hb::kPrintDrive, "C:");
  set_host_text(platform::hb::kPrintDir, "\\PROGRAM\\");
  browse({key::kAltP, key::kEsc});
  EXPECT_EQ(test_support::read_host_file((dir_ / "PROGRAM" / "printed").string()), "A-1-3.LND\n");
  std::filesystem::remove(printer);
  // No printer: "Error...Cannot Spawn INKOUT.COM" at row 10, column 23 waits for a key.
  script.probe_row = 10;
  script.probe_col = 23;
  const std::size_t keys_before = script.seen.size();
  browse({key::kAltP, 'x', key::kEsc});
  ASSERT_EQ(script.seen.size(), keys_before + 3);
  EXPECT_EQ(script.seen[keys_before + 1].probe_attr, console_test::attribute_of(9));
  EXPECT_NE(script.seen[keys_before + 2].probe_attr, console_test::attribute_of(9));
}

}  // namespace
}  // namespace library_test
