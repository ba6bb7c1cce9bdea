// The loader's settings file and command lines.
#include "loader/settings.h"

#include <gtest/gtest.h>

#include <cstring>

#include "loader/commands.h"
#include "platform/host_block.h"
#include "platform/paper.h"

namespace {

using loader::Program;

// The settings live in a host segment: a header, then the block that the hb offsets count from.
// The tests read fields through this pointer, which holds only as long as the segment is neither
// resized nor destroyed.
const std::uint8_t* block(const loader::Settings& s) {
  return s.segment.data() + platform::kHostHeaderSize;
}
// Reads up to the first zero byte, so it suits only fields that hold a text with its ending zero.
std::string text(const loader::Settings& s, std::size_t offset) {
  return reinterpret_cast<const char*>(block(s) + offset);
}

TEST(LoaderSettingsTest, DefaultsNameEveryDirectoryOfTheSuite) {
  loader::Settings s = loader::default_settings();
  EXPECT_EQ(text(s, platform::hb::kDataDrive), "C:");
  EXPECT_EQ(text(s, platform::hb::kDataDir), "\\DATA\\");
  EXPECT_EQ(text(s, platform::hb::kDefaultsDir), "\\DEFAULTS\\");
  EXPECT_EQ(text(s, platform::hb::kLibraryDir), "\\LIBRARY\\");
  EXPECT_EQ(text(s, platform::hb::kDrawingDir), "\\DRAWING\\");
  EXPECT_EQ(text(s, platform::hb::kAddendumDir), "\\ADDENDUM\\");
  EXPECT_EQ(text(s, platform::hb::kModuleDir), "\\PROGRAM\\");
  EXPECT_EQ(text(s, platform::hb::kModuleName), "LANDFORM.EXE");
  EXPECT_EQ(text(s, platform::hb::kPrintName), "PRINTRPT.EXE");
  EXPECT_EQ(text(s, platform::hb::kFormExt), "LND");
  EXPECT_EQ(block(s)[platform::hb::kGrossGuideline], 25);
  EXPECT_EQ(block(s)[platform::hb::kNetGuideline], 15);
  EXPECT_EQ(block(s)[platform::hb::kLineGuideline], 10);
  // Drive C is the workspace directory itself: drive_host_dir turns "." into the workspace path.
  EXPECT_EQ(s.drives.at('C'), ".");
  EXPECT_EQ(platform::paper_of_byte(block(s)[platform::hb::kPaper]), platform::Paper::letter);
  // The newline at the front of the pattern makes the remark start a line, and the setting must
  // stand directly below it.
  EXPECT_NE(loader::format_settings(s).find(
                "\n# The paper the print program prints the report on: letter or a4\n"
                "paper = letter\n"),
            std::string::npos);
}

// Fields of several kinds are changed from their defaults, written as text and parsed into an
// emptied Settings: a signed number, a hex colour, a choice by name, a text and a drive.
TEST(LoaderSettingsTest, WrittenFileReadsBackToTheSameSegment) {
  loader::Settings s = loader::default_settings();
  std::uint8_t* b = s.segment.data() + platform::kHostHeaderSize;
  // The guideline is a signed byte: -12 is held as 244, and has to be written as a negative number
  // to read back.
  b[platform::hb::kNetGuideline] = static_cast<std::uint8_t>(-12);
  b[platform::hb::kColourTable + 9] = 0xCF;
  b[platform::hb::kPaper] = static_cast<std::uint8_t>(platform::Paper::a4);
  std::strcpy(reinterpret_cast<char*>(b + platform::hb::kZeroTexts + 16), "-0-");
  s.drives['D'] = "/srv/shared";
  const std::string written = loader::format_settings(s);
  loader::Settings back = loader::default_settings();
  // With the segment zeroed and the drives cleared, a match in these below comes from the written
  // text and not from defaults already there.
  back.segment.assign(back.segment.size(), 0);
  back.drives.clear();
  std::vector<std::string> problems;
  loader::parse_settings(written, back, problems);
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(problems.empty()) << problems.front();
  // Bytes of the block that the settings do not name stay zero on both sides
  // only where the defaults left them zero; compare the named fields.
  EXPECT_EQ(
      std::memcmp(block(back) + platform::hb::kColourTable, b + platform::hb::kColourTable, 16), 0);
  EXPECT_EQ(
      std::memcmp(block(back) + platform::hb::kQuickEntries, b + platform::hb::kQuickEntries, 180),
      0);
  EXPECT_EQ(std::memcmp(block(back) + platform::hb::kZeroTexts, b + platform::hb::kZeroTexts, 64),
            0);
  // Covers the block from its start to the end of the addendum directory field.
  EXPECT_EQ(std::memcmp(block(back), b, platform::hb::kAddendumDir + platform::hb::kDirSize), 0);
  // From the module drive up to the paper byte, which the + 1 includes.
  EXPECT_EQ(std::memcmp(block(back) + platform::hb::kModuleDrive, b + platform::hb::kModuleDrive,
                        platform::hb::kPaper + 1 - platform::hb::kModuleDrive),
            0);
  EXPECT_EQ(back.drives, s.drives);
  EXPECT_EQ(back.current, s.current);
  EXPECT_NE(written.find("colour.9  = CF   # messages and errors"), std::string::npos);
  EXPECT_NE(written.find("\npaper = a4\n"), std::string::npos);
}

// Seven of the eleven lines are refused, each with one problem in the order of the file, and the
// good lines between them still take effect. The values checked after refused lines are the
// defaults.
TEST(LoaderSettingsTest, ReportsBadLinesAndKeepsTheValue) {
  loader::Settings s = loader::default_settings();
  std::vector<std::string> problems;
  loader::parse_settings(
      "# comment\n"
      "gross_guideline = 200\n"
      "carry_mode = two\n"
      "colour.3 = XZ\n"
      "form_ext = LONGER\n"
      "no_such_key = 1\n"
      "just words\n"
      "data_dir = \\REPORTS\n"
      "net_guideline = -20\n"
      "drive.Q = shared\n"
      "paper = legal\n",
      s, problems);
  // Stops the test here on a wrong count, as problems[6] and problems[0] are read next.
  ASSERT_EQ(problems.size(), 7u);
  EXPECT_EQ(problems[6], "line 11: paper must be letter or a4");
  EXPECT_EQ(block(s)[platform::hb::kPaper], 0);  // Letter stays
  EXPECT_EQ(problems[0].rfind("line 2: ", 0), 0u);
  EXPECT_EQ(block(s)[platform::hb::kGrossGuideline], 25);
  EXPECT_EQ(block(s)[platform::hb::kCarryMode], 1);
  EXPECT_EQ(text(s, platform::hb::kFormExt), "LND");
  EXPECT_EQ(text(s, platform::hb::kDataDir), "\\REPORTS\\");  // the trailing backslash is added
  // Read as unsigned the byte would be 236; the cast gives back -20.
  EXPECT_EQ(static_cast<std::int8_t>(block(s)[platform::hb::kNetGuideline]), -20);
  EXPECT_EQ(s.drives.at('Q'), "shared");
  // A relative directory is joined to the workspace, "." is the workspace, and an absolute path is
  // kept as it stands.
  EXPECT_EQ(loader::drive_host_dir("/ws", "shared"), "/ws/shared");
  EXPECT_EQ(loader::drive_host_dir("/ws", "."), "/ws");
  EXPECT_EQ(loader::drive_host_dir("/ws", "/srv/x"), "/srv/x");
}

TEST(LoaderSettingsTest, TheFormExtensionIsTakenInCapitals) {
  loader::Settings s = loader::default_settings();
  std::vector<std::string> problems;
  loader::parse_settings("form_ext = lnd\n", s, problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(text(s, platform::hb::kFormExt), "LND");
  // Parsed into the same settings, so this also shows a later value replacing the earlier LND.
  loader::parse_settings("form_ext = Lfx\n", s, problems);
  EXPECT_EQ(text(s, platform::hb::kFormExt), "LFX");
}

TEST(LoaderSettingsTest, RewritesOneSettingInPlace) {
  // The commented insert_mode line must not be taken for the setting, and the last line has no
  // newline, which must not be added when the change is made further up.
  const std::string text = "# insert_mode = 9\ncarry_mode = 1\ninsert_mode = 1\nx = 2";
  EXPECT_EQ(loader::with_setting(text, "insert_mode", "0"),
            "# insert_mode = 9\ncarry_mode = 1\ninsert_mode = 0\nx = 2");
  // A key not found is appended; the text here lacks a final newline, so one goes in first to keep
  // the new setting off the "a = 1" line.
  EXPECT_EQ(loader::with_setting("a = 1", "insert_mode", "0"), "a = 1\ninsert_mode = 0\n");
}

TEST(LoaderCommandsTest, SplitsWithoutAShellAndTellsThePrograms) {
  // Runs of spaces and tabs separate the words, and those at either end give no empty words.
  EXPECT_EQ(loader::split_command("  C:\\PROGRAM\\LANDFORM.EXE  SMITH.LND\tcreate "),
            (std::vector<std::string>{"C:\\PROGRAM\\LANDFORM.EXE", "SMITH.LND", "create"}));
  // A semicolon is an ordinary character, so it stays in its word and starts no second command.
  EXPECT_EQ(loader::split_command("a;rm -rf x"), (std::vector<std::string>{"a;rm", "-rf", "x"}));
  // The program is told by its file name, whatever its directory, case or arguments. The module's
  // and the print program's names are handed to classify; the other names here are not.
  struct Case {
    const char* command;
    Program kind;
  } cases[] = {
      {"C:\\PROGRAM\\LANDFORM.EXE SMITH.LND", Program::kModule},
      {"c:\\program\\landform.exe SMITH.LND", Program::kModule},
      {"PICKER.EXE", Program::kFileSelector},
      {"frontdsk.exe", Program::kFileSelector},
      {"C:\\PROGRAM\\PRINTRPT.EXE SMITH.LND", Program::kPrint},
      {"C:\\PROGRAM\\DATASVC.EXE SMITH.LND C", Program::kDataService},
      {"C:\\PROGRAM\\PLANPAD.EXE SMITH.LNP", Program::kDrawing},
      {"OTHER.EXE", Program::kOther},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(loader::classify(c.command, "LANDFORM.EXE", "PRINTRPT.EXE"), c.kind) << c.command;
  }
  EXPECT_EQ(
      loader::missing_program_note(Program::kFileSelector, "PICKER.EXE"),
      "PICKER.EXE: the file selector is not part of this installation; command line: PICKER.EXE");
}

// After a module run: the next program and then the return command; a hand-off
// to another program without a way back leads to the file selector instead.
TEST(LoaderCommandsTest, WhatFollowsAModuleRun) {
  const std::string selector = "PICKER.EXE";
  const std::string print = "C:\\PROGRAM\\PRINTRPT.EXE SMITH.LND";
  const std::string module = "C:\\PROGRAM\\LANDFORM.EXE SMITH.LND";
  // no_way_back is expected when the return command is blank and the next program is neither the
  // module nor the file selector; the selector then ends the list. For Alt-P the return command is
  // there, so the list is print, then module, with no selector.
  struct Case {
    const char* what;
    std::string next, ret;
    Program next_kind;
    std::vector<std::string> commands;
    bool no_way_back;
  } cases[] = {
      {"F3", selector, "", Program::kFileSelector, {selector}, false},
      {"Alt-P", print, module, Program::kPrint, {print, module}, false},
      {"return command did not fit", print, "", Program::kPrint, {print, selector}, true},
      {"data service without a return",
       "C:\\PROGRAM\\DATASVC.EXE SMITH.LND C",
       "",
       Program::kDataService,
       {"C:\\PROGRAM\\DATASVC.EXE SMITH.LND C", selector},
       true},
      {"next command did not fit", "", "", Program::kOther, {selector}, true},
      {"blank slots", "   ", " ", Program::kOther, {selector}, true},
      {"the module again", module, "", Program::kModule, {module}, false},
  };
  // Slots of spaces count as empty: "   " and " " give the selector alone, as two empty texts do.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    loader::FollowOn follow = loader::follow_module(c.next, c.ret, c.next_kind, selector);
    EXPECT_EQ(follow.commands, c.commands);
    EXPECT_EQ(follow.no_way_back, c.no_way_back);
  }
}

}  // namespace
