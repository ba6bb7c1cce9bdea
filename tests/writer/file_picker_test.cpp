// The file picker: the full name of a typed input, the characters the input
// line takes, the sorted list of matching names, and the picker over keys.
#include "addendum/file_picker.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/scratch_drive.h"
#include "writer/writer_fixture.h"

namespace writer_test {
namespace {

// Runs the picker's parts on tables of input, then the whole picker on scripted keys. The helpers
// turn raw character buffers into strings that can be compared. A script is queued first, and the
// picker then reads it until Enter or Esc ends it. Two tests swap in a watched keyboard whose hook
// copies parts of the screen while the picker is open, and put the fixture's keyboard back before
// they return.
class FilePickerTest : public WriterFixture {
 protected:
  static std::string compose(const char* pattern, const char* input) {
    char out[addendum::kPathBufferSize];
    if (!addendum::compose_file_name(out, sizeof out, pattern, input)) return "<none>";
    return out;
  }
  std::vector<std::string> listed(bool names_only) {
    std::vector<char> entries(static_cast<std::size_t>(addendum::kPickListMax) *
                              addendum::kPickEntrySize);
    const int n = addendum::list_matching_names("C:\\LIB\\*.LND", names_only, entries.data(),
                                                addendum::kPickListMax);
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back(entries.data() + i * addendum::kPickEntrySize);
    return out;
  }
  // Keys queue up behind any still unread, so a second call in one test needs the first script
  // used up. The buffer is read even after Esc, so it must then hold a terminated string.
  int pick(const std::vector<KeyCode>& script, bool names_only, std::string* result) {
    for (KeyCode k : script) keys.add(k);
    char out[addendum::kPathBufferSize];
    const int n = addendum::pick_file(out, sizeof out, "Read Block Name:", names_only);
    *result = out;
    return n;
  }
};

TEST_F(FilePickerTest, ComposeGivesTheFullNameWithThePatternsExtension) {
  struct Case {
    const char* pattern;
    const char* input;
    const char* full;
  };
  const Case cases[] = {
      {"C:\\LIB\\*.XYD", "NOTES.TXT", "C:\\LIB\\NOTES.XYD"},
      {"C:\\LIB\\*.XYD", "NOTES.ABD", "C:\\LIB\\NOTES.ABD"},
      {"C:\\LIB\\*.XYD", "NOTES", "C:\\LIB\\NOTES.XYD"},
      {"C:\\LIB\\*.XYD", "NOTES.", "C:\\LIB\\NOTES.XYD"},
      {"C:\\LIB\\*.XYD", "D:\\OTHER\\", "D:\\OTHER\\*.XYD"},
      {"C:\\LIB\\*.XYD", "A:\\X.LND", "A:\\X.LND"},
      {"C:\\LIB\\*.XYD", "D:NOTE", "D:NOTE.XYD"},
      {"C:\\LIB\\*", "NOTES", "C:\\LIB\\NOTES.??D"},
      {"", "NOTES", "C:\\LIB\\NOTES.??D"},
      {"C:\\LIB\\*.XYD", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(compose(c.pattern, c.input), c.full) << c.pattern << " + " << c.input;
  }
}

TEST_F(FilePickerTest, TheInputTakesWhatAnEightThreeNameAllows) {
  struct Case {
    const char* input;
    char c;
    bool names_only;
    bool taken;
  };
  // Limits count per part, 8 for a name and 3 for an extension, and start afresh after a
  // backslash. The whole line stops at 20: 19 letters still take a backslash, but the last row is
  // full and refuses C after AB.
  const Case cases[] = {
      {"", 'A', true, true},
      {"ABCDEFGH", 'I', true, false},
      {"ABC", '.', true, false},
      {"ABC", '-', true, false},
      {"ABC", '.', false, true},
      {"ABC.DE", 'F', false, true},
      {"ABC.DEF", 'G', false, false},
      {"A", ':', false, true},
      {"AB", ':', false, false},
      {"A:", '\\', false, true},
      {"A:\\", '\\', false, false},
      {"..", '.', false, false},
      {"A:\\X.Y\\", 'B', false, true},
      {"ABC", '*', false, true},
      {"ABC-", 'D', false, true},
      {"ABCDEFGHIJKLMNOPQRS", '\\', false, true},
      {"ABCDEFGH\\ABCDEFGH\\AB", 'C', false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(addendum::picker_accepts(c.input, c.c, c.names_only), c.taken)
        << c.input << " + " << c.c << (c.names_only ? " (names)" : " (paths)");
  }
}

TEST_F(FilePickerTest, TheListIsSortedAndLeavesOutScrapAndOtherNames) {
  for (const char* name : {"BETA.LND", "alpha.lnd", "SCRAP.LND", "A-1-8.LND", "NOTES.TXT"}) {
    write_file(std::string("LIB/") + name, "x");
  }
  EXPECT_EQ(listed(true), (std::vector<std::string>{"ALPHA", "BETA"}));
  // A-1-8 appears only in the full list, where its dash sorts ahead of the L of ALPHA.
  EXPECT_EQ(listed(false), (std::vector<std::string>{"A-1-8", "ALPHA", "BETA"}));
}

TEST_F(FilePickerTest, AtMostThreeHundredNamesAreListed) {
  // Five files too many: listed() provides only kPickListMax slots, so a list that ignored the
  // limit would write past them.
  for (int i = 0; i < 305; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "LIB/N%04d.LND", i);
    write_file(name, "x");
  }
  EXPECT_EQ(listed(true).size(), 300u);
}

TEST_F(FilePickerTest, PickingANameGivesItsFullPath) {
  std::string result;
  EXPECT_EQ(pick({'n', 'o', 't', 'e', key::kReturn}, true, &result), 15);
  EXPECT_EQ(result, "C:\\LIB\\NOTE.LND");
  EXPECT_EQ(pick({'x', key::kEsc}, true, &result), 0);
  EXPECT_EQ(result, "");
}

TEST_F(FilePickerTest, EnterOnAnEmptyInputEndsWithoutAName) {
  std::string result;
  EXPECT_EQ(pick({key::kReturn, 'n', 'o', 't', 'e', key::kReturn}, true, &result), 0);
  EXPECT_EQ(result, "");
  EXPECT_TRUE(keys.key_waiting());  // the keys after that Enter are left unread
}

TEST_F(FilePickerTest, ScrapCannotBeChosen) {
  std::string result;
  const unsigned long before = bells();
  // Enter on SCRAP beeps once and leaves the picker open, so the script needs the Esc to end it.
  EXPECT_EQ(pick({'S', 'C', 'R', 'A', 'P', key::kReturn, key::kEsc}, false, &result), 0);
  EXPECT_EQ(bells() - before, 1u);
}

TEST_F(FilePickerTest, ADriveRootBecomesThePatternAndIsListed) {
  const std::string other = test_support::make_scratch_dir("picker_a_");
  test_support::write_host_file(other + "/FOUND.LND", "x");
  platform::dos_map_drive('A', other);
  console_test::WatchedKeys watched;
  std::string title, first_name;
  watched.before_read = [&] {
    title = text_at(9, 27, 24);
    first_name = text_at(13, 33, 5);
  };
  watched.add({'a', ':', '\\', key::kReturn, key::kEsc});
  platform::set_keyboard(&watched);
  char out[addendum::kPathBufferSize];
  EXPECT_EQ(addendum::pick_file(out, sizeof out, "Read Block Name:", false), 0);
  platform::set_keyboard(&keys);
  EXPECT_NE(title.find("A:\\*.LND"), std::string::npos) << title;
  EXPECT_EQ(first_name, "FOUND");
  test_support::remove_scratch_dir(other);
}

TEST_F(FilePickerTest, ADirectoryOfThePatternsDirectoryBecomesThePattern) {
  addendum_test::fs::create_directory(dir_ / "LIB" / "SUB");
  write_file("LIB/SUB/INNER.LND", "x");
  // OUTER lies in the parent directory and would not give way to INNER unless the list were read
  // again for SUB.
  write_file("LIB/OUTER.LND", "x");
  console_test::WatchedKeys watched;
  std::string title, first_name;
  watched.before_read = [&] {
    title = text_at(9, 27, 24);
    first_name = text_at(13, 33, 5);
  };
  watched.add({'s', 'u', 'b', key::kReturn, 'i', 'n', 'n', 'e', 'r', key::kReturn});
  platform::set_keyboard(&watched);
  char out[addendum::kPathBufferSize];
  addendum::pick_file(out, sizeof out, "Read Block Name:", false);
  platform::set_keyboard(&keys);
  EXPECT_NE(title.find("LIB\\SUB\\*.LND"), std::string::npos) << title;
  EXPECT_EQ(first_name, "INNER");
  EXPECT_STREQ(out, "C:\\LIB\\SUB\\INNER.LND");
}

TEST_F(FilePickerTest, TheScreenComesBackAsItWas) {
  const std::string before = screen_bytes();
  std::string result;
  pick({key::kEsc}, true, &result);
  EXPECT_EQ(screen_bytes(), before);
}

}  // namespace
}  // namespace writer_test
