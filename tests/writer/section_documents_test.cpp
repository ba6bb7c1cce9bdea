// F6 and Shift-F6 in the section editor over the real library: the documents or scraps of a
// typed number list, or those chosen in the browser, poured in at the cursor; and the section of
// no field, which has no document file.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "addendum/section_editor.h"
#include "form/module_state.h"
#include "form/screen_tables.h"
#include "support/scratch_drive.h"
#include "writer/writer_fixture.h"

namespace writer_test {
namespace {

class SectionDocumentsTest : public WriterFixture {
 protected:
  void SetUp() override {
    WriterFixture::SetUp();
    // The additional comments, opened from their field R-1-1.
    form::state().current_screen = form::screen_row('R', 0);
    form::state().current_page = 'R';
    form::state().current_field = 0;
    std::strcpy(addendum::editor_state().field_code, "R-1-1");
    test_support::write_host_file(
        (dir_ / "LIB" / "R-1-1.LND").string(),
        library_bytes({{"The site is level."}, {"Utilities are public,", "and paved."}}));
    test_support::write_host_file((dir_ / "LIB" / "SCRAP.LND").string(),
                                  library_bytes({{"corner lot"}}));
  }
};

TEST_F(SectionDocumentsTest, TheListedDocumentsGoInAtTheCursor) {
  struct Case {
    const char* name;
    std::vector<KeyCode> keys;
    std::vector<std::string> after;
  };
  const Case cases[] = {
      {"OneDocument", {key::kF6, '1', key::kReturn}, {"Note: The site is level."}},
      {"TwoInTheListsOrder",
       {key::kF6, '2', ',', '1', key::kReturn},
       {"Note: Utilities are public, and paved. The site is level."}},
      {"AScrap", {key::shift_fn(6), '1', key::kReturn}, {"Note: corner lot"}},
      {"ANumberWithoutADocument", {key::kF6, '7', key::kReturn}, {"Note: "}},
      {"EscTakesNothing", {key::kF6, '1', key::kEsc}, {"Note: "}},
      // An empty list opens the browser, where the number is typed.
      {"FromTheBrowser", {key::kF6, key::kReturn, '1', key::kReturn}, {"Note: The site is level."}},
  };
  for (const Case& c : cases) {
    set_section(kSection, {{"Note: "}});
    keys.clear();
    edit(kSection, 0, 6, c.keys);
    EXPECT_EQ(texts(kSection), c.after) << c.name;
  }
}

// Without the lines the documents need, insertion stops where the pool runs out, and the key
// says so with a beep, as the other keys that find no line left do.
TEST_F(SectionDocumentsTest, DocumentsThatRunOutOfLinesBeep) {
  std::string words;
  for (int i = 0; i < 20; ++i) words += i == 0 ? "level" : " level";
  test_support::write_host_file((dir_ / "LIB" / "R-1-1.LND").string(),
                                library_bytes({{"The site is level."}, {words}}));
  struct Case {
    const char* name;
    int free_lines;
    int col;
    KeyCode document;
    std::size_t lines_after;  // lines of the section afterwards
    bool beeps;
  };
  const Case cases[] = {
      {"FitsOnTheLine", 0, 6, '1', 1, false},
      // The rest of the line needs a line of its own first: nothing goes in.
      {"NoLineForTheRest", 0, 2, '1', 1, true},
      {"RunsOutOnTheWay", 0, 6, '2', 1, true},
      {"OneLineIsEnough", 1, 6, '2', 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart_pool();
    set_section(kSection, {{"Note: "}});
    exhaust_pool();
    for (int i = 0; i < c.free_lines; ++i) {
      addendum::remove_line(addendum::kBeginningSection,
                            addendum::last_line(addendum::kBeginningSection));
    }
    keys.clear();
    const unsigned long before = bells();
    edit(kSection, 0, c.col, {key::kF6, c.document, key::kReturn});
    EXPECT_EQ(texts(kSection).size(), c.lines_after);
    EXPECT_EQ(texts(kSection)[0].rfind("Note: ", 0), 0u);
    EXPECT_EQ(bells() != before, c.beeps);
  }
}

TEST_F(SectionDocumentsTest, TheBeginningSectionHasNoDocuments) {
  addendum::editor_state().field_code[0] = '\0';
  set_section(addendum::kBeginningSection, {{"abc"}});
  console_test::WatchedKeys watched;
  std::string shown;
  watched.before_read = [&] {
    if (text_at(12, 1, 22) == "No Documents Available") shown = text_at(12, 1, 22);
  };
  watched.add({key::kF6, 'x', key::kF3});
  edit_watched(addendum::kBeginningSection, 0, 3, watched);
  EXPECT_EQ(shown, "No Documents Available");
  EXPECT_EQ(texts(addendum::kBeginningSection), (std::vector<std::string>{"abcx"}));
}

}  // namespace
}  // namespace writer_test
