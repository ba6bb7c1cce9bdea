// What the text editor asks of the document library: document keys first to the document
// command, the scrap flag taken from the key that began the command, and the field's value
// handed to the browser.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "addendum/documents.h"
#include "recorded_features.h"
#include "textedit/textedit_fixture.h"

namespace feature_calls {
namespace {

using addendum::editor_state;

class TextEditorCalls : public textedit_test::TextEditTest {
 protected:
  void SetUp() override {
    TextEditTest::SetUp();
    features() = {};
    open(one_line(20, 3, 10), "abc def");
  }
  void TearDown() override {
    features() = {};
    TextEditTest::TearDown();
  }
  // One key, then F10 to leave: how many beeps the key gave.
  unsigned long beeps_of(KeyCode k, bool restricted = false) {
    const unsigned long before = bells();
    keys.add({k, key::kF10});
    addendum::edit_text(1, restricted);
    console::get_key();
    return bells() - before;
  }
};

TEST_F(TextEditorCalls, DocumentKeysGoToTheDocumentCommandFirst) {
  features().doc_command = [](KeyCode*, bool) { return library::kDocConsumed; };
  EXPECT_EQ(beeps_of(key::kF6), 0u);
  // Restricted prompts and the addendum line keep the key map.
  EXPECT_EQ(beeps_of(key::kF6, true), 1u);
}

// Shift-F6 and Alt-F6 start a scrap command: the keys after them belong to
// that command, and its answers are taken for scraps.
TEST_F(TextEditorCalls, TheKeyThatStartsADocumentCommandSaysWhetherItIsForScraps) {
  // A document command that starts on a document key and ends on RETURN with
  // `answer`; what it and the browser were told about scraps.
  bool active = false;
  int answer = 0;
  std::vector<bool> scrap_flags;
  features().doc_command = [&](KeyCode* key, bool scrap) {
    scrap_flags.push_back(scrap);
    if (!active) {
      active = true;
      return library::kDocConsumed;
    }
    if (*key != key::kReturn) return library::kDocConsumed;
    active = false;
    return answer;
  };
  features().doc_command_active = [&] { return active; };
  features().browse_field_documents = [&](bool scrap) {
    scrap_flags.push_back(scrap);
    return false;
  };
  struct Case {
    KeyCode start;
    int answer;
    bool scrap;
    KeyCode pushed;  // F6 when the editor returned for the command, else F10
  };
  const Case cases[] = {{key::shift_fn(6), library::kDocBrowse, true, key::kF10},
                        {key::kF6, library::kDocBrowse, false, key::kF10},
                        {key::alt_fn(6), library::kDocComplete, true, key::kF10},
                        {key::kF6, library::kDocComplete, false, key::kF6}};
  for (const Case& c : cases) {
    active = false;
    answer = c.answer;
    scrap_flags.clear();
    keys.clear();
    keys.add({c.start, key::kReturn, key::kF10});
    addendum::edit_text(1, false);
    EXPECT_EQ(console::get_key(), c.pushed) << std::hex << c.start;
    const std::vector<bool> told(c.answer == library::kDocBrowse ? 3 : 2, c.scrap);
    EXPECT_EQ(scrap_flags, told) << std::hex << c.start;
  }
}

// The browser is given the text in the field's value, and the text comes back from it.
TEST_F(TextEditorCalls, TheBrowserFindsTheTextInTheFieldsValue) {
  char value[8] = "old";
  addendum::set_edited_field("A-1-1", value, 7, 0);
  std::string seen;
  features().doc_command = [](KeyCode*, bool) { return library::kDocBrowse; };
  features().browse_field_documents = [&](bool) {
    seen = value;
    std::strcpy(value, "chosen");
    return true;
  };
  keys.add({key::kF6});
  addendum::edit_text(1, false);
  EXPECT_EQ(seen, "abc def");  // cut to the field's width
  EXPECT_EQ(text(), "chosen");
  EXPECT_EQ(console::get_key(), key::kF6);  // pushed: the editor leaves for the document
}

}  // namespace
}  // namespace feature_calls
