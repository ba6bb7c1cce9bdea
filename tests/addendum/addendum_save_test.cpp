// Saving the addendum: the bytes written, round trips through load, the file
// left out when nothing holds user text, the places of the files, saves
// that fail part-way keeping the old file, and a file that did not read whole
// kept under its backup name before the first save replaces it.
#include <gtest/gtest.h>

#include <random>

#include "addendum/build_path.h"
#include "addendum_fixture.h"
#include "platform/dos_faults.h"

namespace addendum_test {
namespace {

using addendum::kLoadReport;
using addendum::kLoadSection;

const std::string kRuler = "L" + std::string(20, '\xF9') + "D" + std::string(56, '\xF9');

void all_sections_empty() {
  for (int s = 0; s < addendum::kSectionCount; ++s) set_section(s, kOneEmptyLine);
}

void load_own() { addendum::load_addendum(kLoadReport, -1, nullptr, AddendumFixture::report()); }

class AddendumSave : public AddendumFixture {};

TEST_F(AddendumSave, WritesVersionRecordsAndEmptySectionMarkers) {
  all_sections_empty();
  set_section(1, {{"Lot 5 of Block 2", 0}, {"in the Subdivision", LINE_PARA_END}});
  set_section(6, {{"", LINE_STAR, 3}});  // no text: a marker carrying this line's flags
  ASSERT_EQ(addendum::save_addendum(report()), 0);

  int a = addendum::section_first(1);
  int b = addendum::line(a).next;
  std::string expected = "\x02" + marker();
  expected += record(-1, static_cast<std::int16_t>(b), "Lot 5 of Block 2");
  expected += record(static_cast<std::int16_t>(a), -1, "in the Subdivision", LINE_PARA_END);
  expected += marker() + marker() + marker() + marker();
  expected += record(-1, -1, "", LINE_STAR, 3);
  expected += marker() + marker();
  EXPECT_EQ(read_file("ADD/SMITH.LNA"), expected);
  EXPECT_EQ(files_in("ADD"), std::vector<std::string>{"SMITH.LNA"});
}

TEST_F(AddendumSave, RoundTripKeepsRulersDefaultLinesAndMarks) {
  all_sections_empty();
  const Lines neighbourhood = {{kRuler, LINE_RULER | LINE_PARA_END},
                               {"Default wording", LINE_DEFAULT | LINE_HIGHLIGHT},
                               {"of the paragraph.", LINE_DEFAULT | LINE_HIGHLIGHT | LINE_PARA_END},
                               {"My own words", LINE_STAR, 9},
                               {"end here.", LINE_STAR | LINE_PARA_END},
                               {""}};
  const Lines legal = {{"Lot 5", LINE_HIGHLIGHT | LINE_PARA_END, 0xFF}};
  const Lines ending = {{kRuler, LINE_RULER}, {"Signed", LINE_PARA_END}};
  set_section(2, neighbourhood);
  set_section(1, legal);
  set_section(8, ending);
  ASSERT_EQ(addendum::save_addendum(report()), 0);

  restart_pool();
  load_own();
  EXPECT_EQ(section_lines(1), legal);
  EXPECT_EQ(section_lines(2), neighbourhood);
  EXPECT_EQ(section_lines(8), ending);
  for (int s : {0, 3, 4, 5, 6, 7}) EXPECT_EQ(section_lines(s), kOneEmptyLine) << s;
}

TEST_F(AddendumSave, OnlyDefaultTextLeavesNoFileAndTheDefaultsComeBack) {
  write_file("DEFS/DEFAULTS.LNA",
             addendum_bytes(2, {{}, {}, {}, {{"Site is level", 0}, {"and dry.", 0}}, {{"Sales"}}}));
  // A file whose sections all hold the empty-section marker.
  write_file("ADD/SMITH.LNA", addendum_bytes(2, std::vector<Lines>(9)));
  load_own();
  const Lines site = {{"Site is level", LINE_HIGHLIGHT | LINE_DEFAULT},
                      {"and dry.", LINE_HIGHLIGHT | LINE_DEFAULT | LINE_PARA_END}};
  const Lines sales = {{"Sales", LINE_HIGHLIGHT | LINE_DEFAULT | LINE_PARA_END}};
  // Every marked section took its defaults; the last default line ends its paragraph.
  EXPECT_EQ(section_lines(3), site);
  EXPECT_EQ(section_lines(4), sales);
  EXPECT_EQ(section_lines(0), kOneEmptyLine);

  EXPECT_EQ(addendum::save_addendum(report()), 0);
  EXPECT_FALSE(exists("ADD/SMITH.LNA"));
  EXPECT_TRUE(files_in("ADD").empty());

  restart_pool();
  load_own();
  EXPECT_EQ(section_lines(3), site);
  EXPECT_EQ(section_lines(4), sales);
}

TEST_F(AddendumSave, DefaultParagraphsAfterTheFirstCountAsText) {
  write_file("DEFS/DEFAULTS.LNA",
             addendum_bytes(2, {{}, {}, {{"First.", LINE_PARA_END}, {"Second.", LINE_PARA_END}}}));
  load_own();
  ASSERT_EQ(addendum::save_addendum(report()), 0);
  restart_pool();
  load_own();
  EXPECT_EQ(section_lines(2), (Lines{{"First.", LINE_HIGHLIGHT | LINE_DEFAULT | LINE_PARA_END},
                                     {"Second.", LINE_DEFAULT | LINE_PARA_END}}));
  EXPECT_TRUE(exists("ADD/SMITH.LNA"));
}

TEST_F(AddendumSave, SectionWithUserTextAfterDefaultsIsSavedWhole) {
  write_file("DEFS/DEFAULTS.LNA",
             addendum_bytes(2, {{}, {}, {}, {{"Default one.", LINE_PARA_END}}}));
  load_own();
  int typing = addendum::first_text_line(3, 0);  // a new line behind the defaults
  ASSERT_GE(typing, 0);
  std::strcpy(addendum::line(typing).text, "Typed by the appraiser.");
  ASSERT_EQ(addendum::save_addendum(report()), 0);
  restart_pool();
  load_own();
  // Saved with user text, the section is not given the defaults again.
  EXPECT_EQ(section_lines(3),
            (Lines{{"Default one.", LINE_HIGHLIGHT | LINE_DEFAULT | LINE_PARA_END},
                   {"Typed by the appraiser."}}));
}

TEST_F(AddendumSave, LeavesThePathBufferAsItWas) {
  std::strcpy(addendum::path_buffer(), "C:\\KEEP\\THIS.LND");
  all_sections_empty();
  set_section(4, {{"text"}});
  addendum::save_addendum(report());
  load_own();
  EXPECT_STREQ(addendum::path_buffer(), "C:\\KEEP\\THIS.LND");
}

struct PlaceCase {
  const char* report;
  const char* saved_as;  // relative to the scratch directory
};

class AddendumPlaces : public AddendumFixture, public ::testing::WithParamInterface<PlaceCase> {};

INSTANTIATE_TEST_SUITE_P(Reports, AddendumPlaces,
                         ::testing::Values(PlaceCase{"SMITH.LND", "ADD/SMITH.LNA"},
                                           PlaceCase{"JONES", "ADD/JONES.LNA"},
                                           PlaceCase{"DEFAULTS.LND", "DEFS/DEFAULTS.LNA"},
                                           PlaceCase{"defaults.lnd", "DEFS/DEFAULTS.LNA"},
                                           PlaceCase{"Defaults", "DEFS/DEFAULTS.LNA"},
                                           PlaceCase{"DEFAULT.LND", "ADD/DEFAULT.LNA"}));

TEST_P(AddendumPlaces, SavedInTheDefaultsPairOnlyForTheDefaultsReport) {
  set_report(GetParam().report);
  all_sections_empty();
  set_section(5, {{"kept"}});
  ASSERT_EQ(addendum::save_addendum(report()), 0);
  EXPECT_TRUE(platform::dos_exists((std::string("C:\\") + GetParam().saved_as).c_str()))
      << GetParam().saved_as;
  restart_pool();
  load_own();
  EXPECT_EQ(section_lines(5), (Lines{{"kept"}}));
}

TEST_F(AddendumSave, DefaultsReportReadsItsOwnFileFromTheAddendumPairWhenMissingFromDefaults) {
  set_report("DEFAULTS.LND");
  write_file("ADD/DEFAULTS.LNA", addendum_bytes(2, {{{"from add", LINE_PARA_END}}}));
  load_own();
  EXPECT_EQ(section_lines(0), (Lines{{"from add", LINE_PARA_END}}));
  restart_pool();
  write_file("DEFS/DEFAULTS.LNA", addendum_bytes(2, {{{"from defs", LINE_PARA_END}}}));
  load_own();
  EXPECT_EQ(section_lines(0), (Lines{{"from defs", LINE_PARA_END}}));
}

TEST_F(AddendumSave, DefaultsAddendumIsTakenFromTheAddendumPairWhenMissingFromDefaults) {
  write_file("ADD/DEFAULTS.LNA", addendum_bytes(2, {{}, {}, {}, {}, {}, {}, {}, {{"closing"}}}));
  addendum::load_addendum(kLoadSection, 7, nullptr, nullptr);
  EXPECT_EQ(section_lines(7), (Lines{{"closing", LINE_HIGHLIGHT | LINE_DEFAULT | LINE_PARA_END}}));
}

// A save that fails part-way keeps the old addendum as it was.
struct FaultCase {
  const char* name;
  platform::DosFaults faults;
};

class FailedSave : public AddendumFixture, public ::testing::WithParamInterface<FaultCase> {};

INSTANTIATE_TEST_SUITE_P(Faults, FailedSave,
                         ::testing::Values(FaultCase{"Create", {.fail_create = true}},
                                           FaultCase{"FirstWrite", {.fail_write_at = 0}},
                                           FaultCase{"LaterWrite", {.fail_write_at = 40}},
                                           FaultCase{"Commit", {.fail_commit = true}},
                                           FaultCase{"Rename", {.fail_replace = true}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(FailedSave, KeepsTheOldFileAndLeavesNoTemporaryFile) {
  const std::string old = addendum_bytes(2, {{{"old text", LINE_PARA_END}}});
  write_file("ADD/SMITH.LNA", old);
  all_sections_empty();
  set_section(2, {{"new text that is long enough to pass offset forty", LINE_PARA_END}});
  platform::dos_faults() = GetParam().faults;
  EXPECT_EQ(addendum::save_addendum(report()), 1);
  EXPECT_EQ(read_file("ADD/SMITH.LNA"), old);
  EXPECT_EQ(files_in("ADD"), std::vector<std::string>{"SMITH.LNA"});
}

TEST_F(AddendumSave, ReadOnlyAddendumFileStaysAndNoTemporaryFileIsLeft) {
  const std::string old = addendum_bytes(2, {{{"old text", LINE_PARA_END}}});
  write_file("ADD/SMITH.LNA", old);
  ASSERT_EQ(platform::dos_set_attributes("C:\\ADD\\SMITH.LNA", platform::kAttrReadOnly), 0);
  all_sections_empty();
  set_section(2, {{"new text", LINE_PARA_END}});
  EXPECT_EQ(addendum::save_addendum(report()), 1);
  EXPECT_EQ(read_file("ADD/SMITH.LNA"), old);
  EXPECT_EQ(files_in("ADD"), std::vector<std::string>{"SMITH.LNA"});
}

TEST_F(AddendumSave, TemporaryNameIsBesideTheFileAndApartFromTheReportsOtherNames) {
  char name[80];
  ASSERT_TRUE(addendum::addendum_temp_name("SMITH.LND", name, sizeof name));
  EXPECT_STREQ(name, "SMITH.$A$");
  ASSERT_TRUE(addendum::addendum_file_name("SMITH.LND", name, sizeof name));
  EXPECT_STREQ(name, "SMITH.LNA");
  set_host_text(platform::hb::kFormExt, "XYZ");
  ASSERT_TRUE(addendum::addendum_file_name("a.b.c", name, sizeof name));
  EXPECT_STREQ(name, "a.XYA");
  EXPECT_FALSE(addendum::addendum_file_name(std::string(90, 'N').c_str(), name, sizeof name));
  EXPECT_STREQ(name, "");
}

// Version 2 and then bytes that are no addendum.
std::string random_addendum(std::size_t size) {
  std::mt19937 bytes(19);
  std::string out(1, '\x02');
  for (std::size_t i = 0; i < size; ++i) out += static_cast<char>(bytes() & 0xFF);
  return out;
}

// An addendum of many lines cut short: the load takes what comes before the cut.
std::string cut_addendum(std::size_t size) {
  Lines comments;
  for (int i = 0; i < 40; ++i) comments.push_back({"Comment line " + std::to_string(i)});
  std::vector<Lines> sections(9);
  sections[2] = comments;
  sections[7] = comments;
  const std::string whole = addendum_bytes(2, sections);
  EXPECT_GT(whole.size(), size);
  return whole.substr(0, size);
}

// A file that does not read whole is all there is of what it held: the first save keeps it
// under the addendum's backup name, whether the save replaces the file or (no user text
// taken from it) deletes it; later saves do not keep anything again.
TEST_F(AddendumSave, AFileThatDidNotReadWholeIsKeptBeforeTheFirstSave) {
  const struct {
    const char* name;
    std::string file;
  } cases[] = {
      {"random bytes after the version", random_addendum(5000)},
      {"cut to its first 1000 bytes", cut_addendum(1000)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    restart_pool();
    for (const std::string& f : files_in("ADD")) fs::remove(host("ADD/" + f));
    write_file("ADD/SMITH.LNA", c.file);
    load_own();
    ASSERT_STREQ(addendum::addendum_file_state().kept_as, "C:\\ADD\\SMITH.LNB");
    ASSERT_EQ(addendum::save_addendum(report()), 0);
    EXPECT_EQ(read_file("ADD/SMITH.LNB"), c.file);
    EXPECT_EQ(addendum::addendum_file_state().unreadable[0], '\0');

    set_section(5, {{"typed after the first save", LINE_PARA_END}});
    ASSERT_EQ(addendum::save_addendum(report()), 0);
    EXPECT_EQ(read_file("ADD/SMITH.LNB"), c.file);
    restart_pool();
    load_own();
    EXPECT_EQ(section_lines(5), (Lines{{"typed after the first save", LINE_PARA_END}}));
    EXPECT_EQ(addendum::addendum_file_state().unreadable[0], '\0');  // it reads whole now
  }
}

// Kept it must be: when the copy cannot be made (or no backup name can be had), the save
// leaves the file as it is and says it saved nothing, and the next save tries again.
TEST_F(AddendumSave, AFileThatCannotBeKeptIsNotSavedOver) {
  const std::string damaged = cut_addendum(700);
  write_file("ADD/SMITH.LNA", damaged);
  load_own();
  set_section(1, {{"new text", LINE_PARA_END}});
  platform::dos_faults().fail_keep_copy = true;
  EXPECT_EQ(addendum::save_addendum(report()), 1);
  EXPECT_EQ(read_file("ADD/SMITH.LNA"), damaged);
  EXPECT_EQ(files_in("ADD"), std::vector<std::string>{"SMITH.LNA"});
  all_sections_empty();  // nothing to save: the file would be deleted
  EXPECT_EQ(addendum::save_addendum(report()), 1);
  EXPECT_EQ(read_file("ADD/SMITH.LNA"), damaged);

  platform::dos_faults().fail_keep_copy = false;
  std::strcpy(addendum::addendum_file_state().kept_as, "");
  EXPECT_EQ(addendum::save_addendum(report()), 1);  // no name to keep it under
  EXPECT_EQ(read_file("ADD/SMITH.LNA"), damaged);

  addendum::addendum_backup_path("C:\\ADD\\SMITH.LNA", addendum::addendum_file_state().kept_as,
                                 addendum::kPathBufferSize);
  EXPECT_EQ(addendum::save_addendum(report()), 0);
  EXPECT_EQ(read_file("ADD/SMITH.LNB"), damaged);
  EXPECT_FALSE(exists("ADD/SMITH.LNA"));
}

TEST_F(AddendumSave, BackupNameReplacesTheAddendumsLetter) {
  char name[addendum::kPathBufferSize];
  ASSERT_TRUE(addendum::addendum_backup_path("C:\\ADD\\SMITH.LNA", name, sizeof name));
  EXPECT_STREQ(name, "C:\\ADD\\SMITH.LNB");
  ASSERT_TRUE(addendum::addendum_backup_path("C:\\ADD\\SMITH.A", name, sizeof name));
  EXPECT_STREQ(name, "C:\\ADD\\SMITH.B");
  EXPECT_FALSE(addendum::addendum_backup_path("C:\\ADD\\SMITH.LND", name, sizeof name));
  EXPECT_STREQ(name, "");
  EXPECT_FALSE(addendum::addendum_backup_path("C:\\ADD\\SMITH.LNA", name, 10));
}

TEST_F(AddendumSave, SaveThatCannotBuildItsPathWritesNothing) {
  set_report((std::string(75, 'R') + ".LND").c_str());  // the path outgrows the path buffer
  all_sections_empty();
  set_section(1, {{"text"}});
  EXPECT_EQ(addendum::save_addendum(report()), 1);
}

}  // namespace
}  // namespace addendum_test
