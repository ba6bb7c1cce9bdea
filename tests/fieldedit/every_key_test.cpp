// Every key code reaching a field of every type the editor stands on ends within a bounded
// number of steps, with the form's own triggers in place: the editor returns or waits for the
// next key, and never goes round between its parts without reading one (as Ctrl-C once did in
// a group that takes text).
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "calc/calc_state.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "fieldedit/editor_fixture.h"
#include "platform/key_codes.h"

namespace fieldedit_test {
namespace {

// More field entries than this after one key, without a key read, is a loop.
constexpr int kMaxEntriesPerKey = 200;

struct Spinning {};
int entries = 0;

int count_entry(int f, int) {
  if (++entries > kMaxEntriesPerKey) throw Spinning{};
  return f;
}

// Every key code the keyboard can give: the characters 1 to 255 and the scan codes 1 to 255.
std::vector<KeyCode> every_key_code() {
  std::vector<KeyCode> keys;
  for (int c = 1; c <= 0xFF; ++c) keys.push_back(static_cast<KeyCode>(c));
  for (int scan = 1; scan <= 0xFF; ++scan) keys.push_back(key::scan(scan));
  return keys;
}

// The code of the first field of each type the editor stands on, in the order of the tables.
std::vector<std::string> one_field_of_each_type() {
  std::set<int> seen;
  std::vector<std::string> codes;
  for (int row = 0; row < form::kScreenCount; ++row) {
    const form::FieldEntry* fields = form::screen_table[row].fields;
    for (int i = 0; i < form::field_count(fields); ++i) {
      const int type = fields[i].type();
      if (form::is_passed_over(type) || !seen.insert(type).second) continue;
      char code[16];
      form::field_code(row, i, code, sizeof code);
      codes.push_back(code);
    }
  }
  return codes;
}

// The form's entry rows, then one row per screen over all its fields that counts the entries:
// the form's triggers run as they do in the program, and every entry is counted.
std::vector<calc::FieldTrigger> counting_entry_rows() {
  std::vector<calc::FieldTrigger> rows;
  const calc::FieldTrigger* row = calc::entry_triggers;
  for (; !row->is_end(); ++row) rows.push_back(*row);
  const calc::FieldTrigger end = *row;
  for (int screen = 0; screen < form::kScreenCount; ++screen) {
    calc::FieldTrigger counting = end;
    counting.letter = form::screen_table[screen].letter;
    counting.sub = static_cast<std::uint8_t>(form::subscreen_of(screen));
    counting.first = 0;
    counting.last = 0xFF;
    counting.handler = &count_entry;
    rows.push_back(counting);
  }
  rows.push_back(end);
  return rows;
}

class EveryKey : public EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    calc::calc_state().tables.entry = entry_rows_.data();
  }
  const std::vector<calc::FieldTrigger> entry_rows_ = counting_entry_rows();
};

TEST_F(EveryKey, ReachingAFieldOfEachTypeEndsWithinBoundedSteps) {
  const std::vector<std::string> codes = one_field_of_each_type();
  // Text, number, group, group with text, character, right text, plain group.
  EXPECT_EQ(codes.size(), 7u);
  for (const std::string& code : codes) {
    for (const char* value : {"", "ab"}) {  // a group with text shows it, one without boxes
      for (KeyCode k : every_key_code()) {
        SCOPED_TRACE(code + " value \"" + value + "\" key 0x" + [k] {
          char hex[8];
          std::snprintf(hex, sizeof hex, "%04X", k);
          return std::string(hex);
        }());
        set_value(code, value);
        console::reset_screen_state();
        console::reset_keyboard_state();
        addendum::reset_editor_state();
        addendum::reset_text_buffer();
        const int start = open(code);
        script.clear();
        script.add(k);
        entries = 0;
        try {
          edit_from(start);  // the key left the page
        } catch (const platform::KeyScriptExhausted&) {
          // waiting for the next key: the key's work is done
        } catch (const Spinning&) {
          ADD_FAILURE() << "went round " << kMaxEntriesPerKey << " times on one key";
        } catch (const app::ProgramExit& exit) {
          ADD_FAILURE() << "ended the program: " << exit.what();
        }
        form::state().current_field = -1;
      }
    }
  }
}

}  // namespace
}  // namespace fieldedit_test
