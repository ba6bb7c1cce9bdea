// Loading the addendum: version 1 files, one section taken from another
// report, the pool running out part-way, and damaged files, which the load
// notes as not read whole.
#include <gtest/gtest.h>

#include "addendum/build_path.h"
#include "addendum_fixture.h"

namespace addendum_test {
namespace {

using addendum::kLoadReport;
using addendum::kLoadSection;

void load_own() { addendum::load_addendum(kLoadReport, -1, nullptr, AddendumFixture::report()); }

// The report's own addendum file as the load noted it: not read whole.
bool noted_as_unread() {
  const addendum::AddendumFileState& st = addendum::addendum_file_state();
  if (st.unreadable[0] == '\0') return false;
  EXPECT_STREQ(st.unreadable, "C:\\ADD\\SMITH.LNA");
  EXPECT_STREQ(st.kept_as, "C:\\ADD\\SMITH.LNB");
  return true;
}

// What every load leaves: sound chains, texts within the line width, known
// flags only, and a free-line counter that matches a recount.
void expect_sound_pool() {
  for (int s = 0; s < addendum::kSectionCount; ++s) {
    for (const Line& l : section_lines(s)) {
      EXPECT_LE(l.text.size(), addendum::kLineWidth);
      EXPECT_EQ(l.flags & ~addendum::kKnownLineFlags, 0);
    }
  }
  std::int16_t counted = addendum::free_line_count();
  EXPECT_EQ(addendum::count_free_lines(), counted);
}

Lines one(const std::string& text, std::uint8_t flags = LINE_PARA_END) { return {{text, flags}}; }

class AddendumLoad : public AddendumFixture {};

TEST_F(AddendumLoad, VersionOneFileFillsSectionsOneToSixAndTakesTheRestFromDefaults) {
  std::vector<Lines> defaults;
  for (int s = 0; s < 9; ++s) defaults.push_back(one("default " + std::to_string(s)));
  write_file("DEFS/DEFAULTS.LNA", addendum_bytes(2, defaults));
  std::vector<Lines> old;
  for (int s = 1; s <= 6; ++s)
    old.push_back({{"old " + std::to_string(s)}, {"more", LINE_PARA_END}});
  write_file("ADD/SMITH.LNA", addendum_bytes(1, old));

  load_own();
  for (int s = 1; s <= 6; ++s) {
    EXPECT_EQ(section_lines(s), (Lines{{"old " + std::to_string(s)}, {"more", LINE_PARA_END}}))
        << s;
  }
  for (int s : {0, 7, 8}) {
    EXPECT_EQ(section_lines(s),
              one("default " + std::to_string(s), LINE_PARA_END | LINE_HIGHLIGHT | LINE_DEFAULT))
        << s;
  }
  expect_sound_pool();
}

TEST_F(AddendumLoad, UnknownVersionIsReadAsTheCurrentFormat) {
  write_file("ADD/SMITH.LNA", addendum_bytes(7, {one("first"), one("second")}));
  load_own();
  EXPECT_EQ(section_lines(0), one("first"));
  EXPECT_EQ(section_lines(1), one("second"));
}

class TakeSection : public AddendumLoad {
 protected:
  void SetUp() override {
    AddendumLoad::SetUp();
    for (int s = 0; s < addendum::kSectionCount; ++s)
      set_section(s, {{"own " + std::to_string(s)}, {"line", LINE_PARA_END | LINE_STAR}});
    fs::create_directory(host("OTHER"));
  }
  // Reads C:\OTHER\JONES.LNA whole and puts the section in place of this one the way the
  // extraction does: the path is built into the path buffer and passed on.
  void take(int section) {
    ASSERT_TRUE(addendum::build_path("C:", "\\OTHER\\", "JONES.LNA"));
    const addendum::OtherAddendum file = addendum::read_other_addendum(addendum::path_buffer());
    EXPECT_TRUE(addendum::load_other_section(file, section));
  }
  Lines own(int s) const {
    return {{"own " + std::to_string(s)}, {"line", LINE_PARA_END | LINE_STAR}};
  }
};

TEST_F(TakeSection, ChangesOnlyThatSection) {
  std::vector<Lines> other(9);  // markers everywhere ...
  other[3] = {{"their site", LINE_HIGHLIGHT}, {"comments", LINE_STAR}};
  other[5] = {{"not wanted"}};
  write_file("OTHER/JONES.LNA", addendum_bytes(2, other));
  take(3);
  // The last line taken ends its paragraph; no default marks are added.
  EXPECT_EQ(section_lines(3),
            (Lines{{"their site", LINE_HIGHLIGHT}, {"comments", LINE_STAR | LINE_PARA_END}}));
  for (int s = 0; s < addendum::kSectionCount; ++s) {
    if (s != 3) {
      EXPECT_EQ(section_lines(s), own(s)) << s;
    }
  }
  expect_sound_pool();
}

TEST_F(TakeSection, EmptyInTheOtherFileTakesTheDefaults) {
  write_file("DEFS/DEFAULTS.LNA", addendum_bytes(2, {{}, {}, one("stock wording", 0)}));
  write_file("OTHER/JONES.LNA", addendum_bytes(2, std::vector<Lines>(9)));
  take(2);
  EXPECT_EQ(section_lines(2), one("stock wording", LINE_PARA_END | LINE_HIGHLIGHT | LINE_DEFAULT));
  EXPECT_EQ(section_lines(1), own(1));
}

TEST_F(TakeSection, MissingFromAVersionOneFileTakesTheDefaults) {
  write_file("DEFS/DEFAULTS.LNA",
             addendum_bytes(2, {{}, {}, {}, {}, {}, {}, {}, one("stock end")}));
  write_file("OTHER/JONES.LNA",
             addendum_bytes(1, {one("a"), one("b"), one("c"), one("d"), one("e"), one("f")}));
  take(7);
  EXPECT_EQ(section_lines(7), one("stock end", LINE_PARA_END | LINE_HIGHLIGHT | LINE_DEFAULT));
  take(6);
  EXPECT_EQ(section_lines(6), one("f"));
  EXPECT_EQ(section_lines(0), own(0));
}

TEST_F(TakeSection, MissingFileLeavesTheSectionOneEmptyLine) {
  take(4);
  EXPECT_EQ(section_lines(4), kOneEmptyLine);
  EXPECT_EQ(section_lines(5), own(5));
}

// Another report's file is read whole before anything is taken: a missing file (or a directory
// of that name) is an addendum without text; one that does not read whole by the rules of the
// report's own file is refused, and taking a section from it changes nothing.
TEST_F(TakeSection, AFileThatDoesNotReadWholeIsRefused) {
  using State = addendum::OtherAddendumState;
  std::vector<Lines> texts(9);
  texts[4] = {{"their text"}, {"goes on", LINE_PARA_END}};
  const std::string sound = addendum_bytes(2, texts);
  // Eight markers and the lines of section 4: as many records of a line as the pool has lines
  // (the markers besides, as a pool that ran out at load saves them), one more.
  std::vector<Lines> as_many(9), too_many(9);
  as_many[4] = Lines(addendum::kPoolLines, Line{"x"});
  too_many[4] = Lines(addendum::kPoolLines + 1, Line{"x"});
  const std::string too_long = std::string(1, '\x5A') + std::string(90, 'x');  // L = 90
  const struct {
    const char* name;
    bool present;  // false: no file
    std::string file;
    State state;
  } cases[] = {
      {"no file", false, "", State::kMissing},
      {"sound", true, sound, State::kWhole},
      {"version 1", true, addendum_bytes(1, std::vector<Lines>(6, one("v1"))), State::kWhole},
      {"empty", true, "", State::kDamaged},
      {"cut in the last record", true, sound.substr(0, sound.size() - 2), State::kDamaged},
      {"a byte after the last section", true, sound + "\x01", State::kDamaged},
      {"a record no line can hold", true, "\x02" + too_long + sound.substr(1), State::kDamaged},
      {"as many line records as the pool has lines", true, addendum_bytes(2, as_many),
       State::kWhole},
      {"more line records than the pool has lines", true, addendum_bytes(2, too_many),
       State::kDamaged},
      {"longer than any addendum", true, sound + std::string(addendum::kMaxAddendumFileBytes, 'x'),
       State::kDamaged},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(host("OTHER/JONES.LNA"));
    if (c.present) write_file("OTHER/JONES.LNA", c.file);
    ASSERT_TRUE(addendum::build_path("C:", "\\OTHER\\", "JONES.LNA"));
    const addendum::OtherAddendum file = addendum::read_other_addendum(addendum::path_buffer());
    EXPECT_EQ(file.state, c.state);
    if (c.state != State::kDamaged) continue;
    EXPECT_FALSE(addendum::load_other_section(file, 4));
    for (int s = 0; s < addendum::kSectionCount; ++s) EXPECT_EQ(section_lines(s), own(s)) << s;
  }
  fs::remove(host("OTHER/JONES.LNA"));
  fs::create_directory(host("OTHER/JONES.LNA"));
  ASSERT_TRUE(addendum::build_path("C:", "\\OTHER\\", "JONES.LNA"));
  EXPECT_EQ(addendum::read_other_addendum(addendum::path_buffer()).state, State::kMissing);
}

TEST_F(AddendumLoad, PoolRunningOutStopsTheSectionAndLoadsNothingAfterIt) {
  Lines big;
  for (int i = 0; i < 399; ++i) big.push_back({"big " + std::to_string(i)});
  write_file("ADD/SMITH.LNA",
             addendum_bytes(2, {one("start"), big, {{"after 1"}, {"after 2"}}, one("later")}));
  load_own();
  EXPECT_EQ(section_lines(0), one("start"));
  EXPECT_EQ(section_lines(1), big);
  for (int s = 2; s < addendum::kSectionCount; ++s) EXPECT_EQ(addendum::section_first(s), -1) << s;
  EXPECT_EQ(addendum::count_free_lines(), 0);
  EXPECT_TRUE(noted_as_unread());  // what the pool could not take is only in the file
}

TEST_F(AddendumLoad, PoolRunningOutMidSectionPutsNoneOfItsRestIntoLaterSections) {
  // The empty first section takes the (missing) defaults, which leave every
  // section a stand-in line while the file is still being read.
  Lines big;
  for (int i = 0; i < 400; ++i) big.push_back({"big " + std::to_string(i)});
  write_file("ADD/SMITH.LNA", addendum_bytes(2, {{}, big, one("two")}));
  load_own();
  Lines loaded = section_lines(1);
  ASSERT_FALSE(loaded.empty());
  ASSERT_LT(loaded.size(), big.size());
  EXPECT_EQ(loaded, Lines(big.begin(), big.begin() + static_cast<long>(loaded.size())));
  for (int s = 2; s < addendum::kSectionCount; ++s) EXPECT_EQ(section_lines(s), kOneEmptyLine) << s;
  expect_sound_pool();
  EXPECT_TRUE(noted_as_unread());
}

// Files that read whole, as this module writes them or as an older version did, are not
// noted; nor is a missing file.  Bytes after the last section are: no file of this module
// has them.
TEST_F(AddendumLoad, OnlyAFileThatDoesNotReadWholeIsNoted) {
  const std::vector<Lines> all_markers(9);
  std::vector<Lines> texts(9);
  texts[1] = {{"Lot 5 of Block 2"}, {"in the Subdivision", LINE_PARA_END}};
  texts[8] = one("Signed");
  const struct {
    const char* name;
    const char* file;  // nullptr: no file
    std::string bytes;
    bool noted;
  } cases[] = {
      {"no file", nullptr, "", false},
      {"every section empty", "SMITH.LNA", addendum_bytes(2, all_markers), false},
      {"texts", "SMITH.LNA", addendum_bytes(2, texts), false},
      {"version 1", "SMITH.LNA", addendum_bytes(1, std::vector<Lines>(6, one("v1"))), false},
      {"unknown version", "SMITH.LNA", addendum_bytes(7, texts), false},
      {"a byte after the last section", "SMITH.LNA", addendum_bytes(2, texts) + "\x07", true},
      {"a section after the last", "SMITH.LNA", addendum_bytes(2, texts) + marker(), true},
      {"the last section cut off", "SMITH.LNA", addendum_bytes(2, std::vector<Lines>(8)), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    restart_pool();
    fs::remove(host("ADD/SMITH.LNA"));
    if (c.file != nullptr) write_file(std::string("ADD/") + c.file, c.bytes);
    load_own();
    EXPECT_EQ(noted_as_unread(), c.noted);
  }
}

// A pool that the default text ran out of at load leaves sections without a line; the save
// writes their empty-section markers beside a line record for every line of the pool, and the
// file it wrote reads whole again, for the report and for an extract from another report.
TEST_F(AddendumLoad, TheFileOfAPoolThatRanOutReadsWhole) {
  std::vector<Lines> defaults(9);
  for (int s = 2; s < 9; ++s)
    defaults[s] = {{"first default", LINE_PARA_END}, {"more default"}, {"text", LINE_PARA_END}};
  write_file("DEFS/DEFAULTS.LNA", addendum_bytes(2, defaults));
  std::vector<Lines> own(9);
  own[0] = Lines(300, Line{"zero"});
  own[1] = Lines(addendum::kPoolLines - 300 - 3, Line{"one"});
  write_file("ADD/SMITH.LNA", addendum_bytes(2, own));
  load_own();
  // Section 2 took the defaults' three lines; the sections after it found none left.
  ASSERT_EQ(addendum::count_free_lines(), 0);
  ASSERT_EQ(addendum::section_first(8), -1);
  ASSERT_EQ(addendum::save_addendum(report()), 0);
  restart_pool();
  load_own();
  EXPECT_FALSE(noted_as_unread());
  EXPECT_EQ(section_lines(0), own[0]);
  ASSERT_TRUE(addendum::build_path("C:", "\\ADD\\", "SMITH.LNA"));
  EXPECT_EQ(addendum::read_other_addendum(addendum::path_buffer()).state,
            addendum::OtherAddendumState::kWhole);
}

// read_addendum's verdict on bytes in memory: the same rules for every mode.
TEST_F(AddendumLoad, ReadAddendumTellsWhetherTheFileReadWhole) {
  const std::string sound = addendum_bytes(2, std::vector<Lines>(9, one("x")));
  const struct {
    const char* name;
    std::string bytes;
    bool read, whole;
  } cases[] = {
      {"sound", sound, true, true},
      {"empty", "", false, false},
      {"cut in the last record", sound.substr(0, sound.size() - 3), true, false},
      {"one byte more", sound + "\x01", true, false},
  };
  for (int mode : {kLoadReport, kLoadSection}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " in mode " + std::to_string(mode));
      restart_pool();
      addendum::MemorySource source(reinterpret_cast<const std::uint8_t*>(c.bytes.data()),
                                    c.bytes.size());
      bool whole = !c.whole;
      EXPECT_EQ(addendum::read_addendum(source, mode, mode == kLoadReport ? -1 : 3, true, &whole),
                c.read);
      EXPECT_EQ(whole, c.whole);
    }
  }
}

struct DamageCase {
  const char* name;
  std::string file;
  std::vector<Lines> expected;  // sections 0, 1, ... as loaded; later ones one empty line
};

class DamagedFile : public AddendumLoad, public ::testing::WithParamInterface<DamageCase> {};

const std::string kTooLong = std::string(1, '\x5A') + std::string(90, 'x');  // L = 90

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFile,
    ::testing::Values(
        // No version byte: the defaults, as for a missing file.
        DamageCase{"Empty", "", {one("default 0", LINE_PARA_END | LINE_HIGHLIGHT | LINE_DEFAULT)}},
        DamageCase{"VersionOnly", "\x02", {kOneEmptyLine}},
        DamageCase{"CutInsideARecord",
                   "\x02" + record(-1, -1, "zero") + record(-1, 7, "one") +
                       record(6, -1, "cut off").substr(0, 9),
                   {one("zero", 0), one("one", 0)}},
        DamageCase{
            "LengthTooLargeEndsTheRun",
            "\x02" + record(-1, 1, "a0") + kTooLong + record(0, -1, "a1") + record(-1, -1, "b"),
            {one("a0", 0), one("a1", 0), one("b", 0)}},
        DamageCase{
            "LengthTooSmallEndsTheRun",
            "\x02" + record(-1, 1, "a0") + std::string("\x03\x01\x02\x03", 4) + record(-1, -1, "b"),
            {one("a0", 0), one("b", 0)}},
        DamageCase{"TextTooLongForALine",
                   "\x02" + record(-1, -1, std::string(79, 'w')) + record(-1, -1, "b"),
                   {kOneEmptyLine, one("b", 0)}},
        DamageCase{"LengthByteAtTheEnd", "\x02" + record(-1, -1, "a") + "\x50", {one("a", 0)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(DamagedFile, LoadsWhatIsSoundAndNothingElse) {
  write_file("DEFS/DEFAULTS.LNA", addendum_bytes(2, {one("default 0")}));
  write_file("ADD/SMITH.LNA", GetParam().file);
  load_own();
  const std::vector<Lines>& expected = GetParam().expected;
  for (int s = 0; s < addendum::kSectionCount; ++s) {
    const Lines& want = s < static_cast<int>(expected.size()) ? expected[s] : kOneEmptyLine;
    EXPECT_EQ(section_lines(s), want) << "section " << s;
  }
  expect_sound_pool();
  EXPECT_TRUE(noted_as_unread());
}

}  // namespace
}  // namespace addendum_test
