// The carry rule: a destination that already agrees is left alone, one that holds what the
// appraiser typed is kept, asked about or replaced by carry_mode; and the question box.
#include "calc/carry_forward.h"

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "calc/field_helpers.h"
#include "console/colours.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "form/module_state.h"
#include "form/screen_tables.h"
#include "platform/host_block.h"

namespace calc {

namespace {

constexpr char kContainsLine[] = "Carry forward destination field contains:";
constexpr char kReplaceLine[] = "Do you wish to replace with:";
constexpr char kAnswerLine[] = "(Y/N)? _";
constexpr int kAnswerLength = 8;
constexpr int kBoxRows = 14;
constexpr int kScreenRows = 25, kScreenCols = 80;
// The title and the label are shown with at most this many characters.
constexpr std::size_t kHeadingLength = 80;
// Two columns of frame and blank on each side of the longest line.
constexpr int kBoxMargin = 4;
// The longest line that leaves room for the box and its shadow on the screen.
constexpr int kLongestLine = kScreenCols - kBoxMargin - 1;
constexpr std::size_t kFieldCodeSize = 16;

bool agree(const char* a, const char* b, int width) {
  return strncasecmp(a, b, static_cast<std::size_t>(std::max(width, 0))) == 0;
}

// The text with every '*' removed that has a '*' beside it in the text (a lone '*' stays).
std::string without_asterisk_runs(const char* text) {
  std::string out;
  for (std::size_t i = 0; text[i] != '\0' && out.size() < kHeadingLength; ++i) {
    const bool in_run = text[i] == '*' && ((i > 0 && text[i - 1] == '*') || text[i + 1] == '*');
    if (!in_run) out += text[i];
  }
  return out;
}

std::string cut(const std::string& text, std::size_t n) { return text.substr(0, n); }

struct BoxLine {
  int row;  // below the box's top
  const char* text;
  int colour;
};

}  // namespace

bool confirm_replace(const std::string& new_text, const char* current, int width, const char* code,
                     const char* title, const char* label) {
  if (agree(new_text.c_str(), current, width)) return false;
  const std::size_t shown = static_cast<std::size_t>(std::clamp(width, 0, kLongestLine));
  const std::string a = cut(new_text, shown), b = cut(current, shown);
  const std::string t = cut(without_asterisk_runs(title), kLongestLine);
  const std::string l = cut(without_asterisk_runs(label), kLongestLine);

  int longest = static_cast<int>(std::strlen(kContainsLine));
  for (const std::string* s : {&a, &b, &t, &l})
    longest = std::max(longest, static_cast<int>(s->size()));
  longest = std::min(longest, kLongestLine);
  const int w = kBoxMargin + longest;
  const int top = (kScreenRows - kBoxRows) / 2, left = (kScreenCols - w) / 2;

  console::SavedWindow window(top, left, top + kBoxRows, left + w);
  console::draw_box(left, top, left + w - 1, top + kBoxRows - 1, "", colour::kMessage);
  const BoxLine lines[] = {
      {2, kContainsLine, colour::kMessage}, {3, b.c_str(), colour::kCaption},
      {4, kReplaceLine, colour::kMessage},  {5, a.c_str(), colour::kCaption},
      {7, t.c_str(), colour::kMessage},     {8, l.c_str(), colour::kMessage},
      {9, code, colour::kMessage},
  };
  for (const BoxLine& line : lines) {
    const int length = static_cast<int>(std::strlen(line.text));
    console::put_text(top + line.row, left + (w - length) / 2, line.text, line.colour);
  }
  const int answer_row = top + 11, answer_col = left + (w - kAnswerLength + 1) / 2;
  console::put_text(answer_row, answer_col, kAnswerLine, colour::kMessage);
  console::set_cursor(answer_row, answer_col + kAnswerLength - 1);
  for (;;) {
    console::beep();
    const KeyCode k = console::get_key();
    if (k == 'Y' || k == 'y') return true;
    if (k == 'N' || k == 'n') return false;
  }
}

bool carry_forward(FieldCode destination, const std::string& new_text, const std::string& old_text,
                   const char* title) {
  const form::FieldEntry& field = field_entry(destination);
  const char* current = field_text(destination);
  if (agree(console::skip_spaces(current), console::skip_spaces(new_text.c_str()), field.width))
    return false;
  std::string fresh = cut(new_text, kCarryTextLength), old = cut(old_text, kCarryTextLength);
  apply_capitals_mode(fresh.data());
  apply_capitals_mode(old.data());

  if (current[0] != '\0' && !agree(current, old.c_str(), field.width)) {
    switch (host_option(platform::hb::kCarryMode)) {
      case kCarryAsk: {
        char code[kFieldCodeSize];
        form::field_code(form::screen_row(destination.letter, destination.sub), destination.index,
                         code, sizeof code);
        if (!confirm_replace(fresh, current, field.width, code, title, field.label)) return false;
        break;
      }
      case kCarryReplace:
        break;
      default:
        return false;
    }
  }
  put_field_text(destination, fresh.c_str());
  const form::ModuleState& st = form::state();
  if (destination.letter == st.current_page && destination.sub == st.current_subscreen)
    redraw_field(destination);
  return true;
}

}  // namespace calc
