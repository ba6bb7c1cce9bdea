// logon_test refusals and success, and the two command slots.
#include "app/logon.h"

#include <cstring>
#include <string>

#include "app/host_words.h"
#include "app_fixture.h"
#include "console/screen.h"
#include "form/release_version.h"

namespace app_test {
namespace {

using LogonTest = AppFixture;

// Checks how the module finds its host through two words, a segment file name and an offset, and
// what it writes into that segment. The logon tests start detached and let logon_test attach, or
// end the program with code 1 when the words, the signature or the identifier do not fit. The
// command tests fill the segment with 0xEE, so that a byte the setters did not write stands out.
// They count on the layout of two 126-byte command slots, at 0 and 126, with the signature at 252
// and the host block at 254.
struct Refusal {
  const char* what;
  const char* segment;  // segment file name, null for none
  const char* offset;
  int signature;   // -1 keeps the loader's
  int identifier;  // -1 keeps this module's
  const char* message;
};

TEST_F(LogonTest, RefusesEveryBadHostSegment) {
  const char* kSegmentName = segment_path_.c_str();
  // Six of the seven rows share one message. Only a segment with the right signature and another
  // module's identifier gets the Improper Logon text.
  const Refusal cases[] = {
      {"no segment word", nullptr, nullptr, -1, -1, "MUST RUN WITH MENUHOST"},
      {"empty segment word", "", nullptr, -1, -1, "MUST RUN WITH MENUHOST"},
      {"file that cannot be mapped", "/no/such/segment", nullptr, -1, -1, "MUST RUN WITH MENUHOST"},
      {"offset 0x0010, correct signature", kSegmentName, "0x0010", -1, -1,
       "MUST RUN WITH MENUHOST"},
      {"unreadable offset word", kSegmentName, "zero", -1, -1, "MUST RUN WITH MENUHOST"},
      {"wrong signature", kSegmentName, "0", 0x5A, -1, "MUST RUN WITH MENUHOST"},
      {"other module's identifier", kSegmentName, "0", -1, 'R', "Improper Logon"},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.what);
    // Each pass starts detached, so the attached() check at its end speaks for this case alone.
    platform::host().detach();
    // Signature and identifier are written anew on each pass; otherwise the 0x5A of one case would
    // still be there in the next and hide the identifier check.
    fixture_segment()[platform::hdr::kSignature] =
        c.signature < 0 ? app::kHostSignature : c.signature;
    fixture_segment()[platform::hdr::kModuleId] =
        c.identifier < 0 ? app::kModuleIdentifier : c.identifier;
    set_words(c.segment, c.offset);
    app::ProgramExit exit = expect_exit([] { app::logon_test(app::kModuleIdentifier); });
    EXPECT_EQ(exit.code, 1);
    EXPECT_EQ(exit.message, c.message);
    EXPECT_EQ(text_at(23, 0, std::strlen(c.message)), c.message);
    EXPECT_EQ(text_at(24, 0, 21), "Hit RETURN when ready");
    EXPECT_FALSE(platform::host().attached());
  }
}

TEST_F(LogonTest, AttachesTheHostBlockAndReadsTheReleaseVersion) {
  platform::host().detach();
  set_words(segment_path_.c_str(), "0");
  // The rest of the marker's line is line one and a to f are lines two to seven, which puts the
  // version on line eight. The literal is split after \x1a because the hex escape would otherwise
  // take in the digit 1.
  write_file(c() + "/LND_MAP.FMI", std::string("header\x1a"
                                               "1\n") +
                                       "a\nb\nc\nd\ne\nf\n" + "1.70.03 \t\r\n");
  app::logon_test(app::kModuleIdentifier);
  ASSERT_TRUE(platform::host().attached());
  EXPECT_EQ(platform::host().block(), platform::host().base() + 254);
  // The module's mapping of the segment file: what the loader writes there, the module sees.
  fixture_segment()[300] = 0x5C;
  // The block starts 254 bytes into the segment, so segment byte 300 is block byte 46.
  EXPECT_EQ(platform::host().block()[300 - 254], 0x5C);
  EXPECT_STREQ(form::release_version(), "1.70.03");
}

TEST_F(LogonTest, ColourLookupUsesTheLowFourBitsAndGreyBeforeLogon) {
  fixture_segment()[platform::kHostHeaderSize + platform::hb::kColourTable + 3] = 0x4E;
  EXPECT_EQ(console::colour_attribute(3), 0x4E);
  // 0x13 keeps only its low four bits, which gives entry 3 again.
  EXPECT_EQ(console::colour_attribute(0x13), 0x4E);
  platform::host().detach();
  EXPECT_EQ(console::colour_attribute(3), 0x07);
}

using CommandSlotTest = AppFixture;

TEST_F(CommandSlotTest, TenCharactersTakeTwelveBytes) {
  // The fill stops at 252 and so leaves the signature byte as it was.
  std::memset(fixture_segment(), 0xEE, 252);
  EXPECT_TRUE(app::set_next_command("PICKER.EXE"));
  EXPECT_EQ(std::memcmp(fixture_segment(), "PICKER.EXE\0\0", 12), 0);
  // Ten characters and two closing zeros fill bytes 0 to 11, so byte 12 is the first one left
  // alone.
  EXPECT_EQ(fixture_segment()[12], 0xEE);
  EXPECT_EQ(fixture_segment()[126], 0xEE);  // the return slot is untouched

  EXPECT_TRUE(app::set_return_command("C:\\X.EXE A"));
  EXPECT_EQ(std::memcmp(fixture_segment() + 126, "C:\\X.EXE A\0\0", 12), 0);
  EXPECT_EQ(fixture_segment()[138], 0xEE);
  EXPECT_EQ(slot(0), "PICKER.EXE");
}

TEST_F(CommandSlotTest, LongestCommandFitsAndALongerOneLeavesTheSlotEmpty) {
  std::memset(fixture_segment(), 0xEE, 254);
  // 124 characters and two zeros fill the 126 bytes of the slot exactly; one more character would
  // run into the return slot.
  const std::string longest(124, 'x');
  EXPECT_TRUE(app::set_next_command(longest.c_str()));
  EXPECT_EQ(slot(0), longest);
  EXPECT_EQ(fixture_segment()[124], 0);
  EXPECT_EQ(fixture_segment()[125], 0);
  EXPECT_EQ(fixture_segment()[126], 0xEE);

  const std::string too_long(125, 'y');
  EXPECT_FALSE(app::set_next_command(too_long.c_str()));
  // A refused command does not leave the earlier one standing: the slot now starts with two zeros.
  EXPECT_EQ(fixture_segment()[0], 0);
  EXPECT_EQ(fixture_segment()[1], 0);
  EXPECT_EQ(fixture_segment()[126], 0xEE);
  EXPECT_EQ(fixture_segment()[252], 0xEE);  // signature byte untouched
}

TEST_F(CommandSlotTest, NoTextLeavesAnEmptyCommand) {
  std::memset(fixture_segment(), 0xEE, 252);
  // A null text counts as success and writes just the two closing zeros.
  EXPECT_TRUE(app::set_next_command(nullptr));
  EXPECT_EQ(fixture_segment()[0], 0);
  EXPECT_EQ(fixture_segment()[1], 0);
  EXPECT_EQ(fixture_segment()[2], 0xEE);
}

TEST_F(CommandSlotTest, InvalidWordsWriteNothing) {
  std::memset(fixture_segment(), 0xEE, 252);
  const struct {
    const char* segment;
    const char* offset;
  } cases[] = {
      {nullptr, nullptr}, {segment_path_.c_str(), "0x0010"}, {"/no/such/segment", nullptr}};
  for (const auto& c : cases) {
    set_words(c.segment, c.offset);
    EXPECT_FALSE(app::set_next_command("PICKER.EXE"));
    EXPECT_FALSE(app::set_return_command("PICKER.EXE"));
  }
  EXPECT_EQ(fixture_segment()[0], 0xEE);
  EXPECT_EQ(fixture_segment()[126], 0xEE);
}

}  // namespace
}  // namespace app_test
