// The calculator pop-up: the box with its help lines, the expression line
// edited by the text editor, the total shown after every edit, and the total
// put into the field's text on F3.
#include "addendum/calculator_popup.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "addendum/text_buffer.h"
#include "addendum/text_editor.h"
#include "addendum/work_buffers.h"
#include "console/colours.h"
#include "console/expression.h"
#include "console/keyboard.h"
#include "console/number_text.h"
#include "console/screen.h"

namespace addendum {

namespace {

// The saved rectangle; the box is one row and one column smaller (shadow).
constexpr int kTop = 6, kLeft = 13, kBottom = 19, kRight = 67;
constexpr int kLineRow = 9, kLineCol = 15, kLineWidth = 50;
constexpr int kTotalRow = 10, kTotalCol = 25, kTotalWidth = 10;

struct HelpLine {
  int row, col;
  const char* text;
};
constexpr HelpLine kHelp[] = {
    {12, 15, "+ : Add"},
    {13, 15, "- : Subtract"},
    {14, 15, "x : Multiply"},
    {15, 15, "/ : Divide"},
    {12, 33, "(): Order of Calculation"},
    {14, 33, "Example: ((120+150)/2)x200"},
    {17, 15, "RETURN to TOTAL,  ESC return,  F3 return with value"},
};

void draw_calculator() {
  console::draw_box(kLeft, kTop, kRight - 1, kBottom - 1, "TARN CALCULATOR", colour::kBackground);
  console::set_position(kLineRow, kLineCol);
  console::put_underline(kLineWidth);
  console::put_text(kTotalRow, kLineCol, "TOTAL =", colour::kCaption);
  console::put_text(kTotalRow, kTotalCol, "__________", colour::kTotal);
  for (const HelpLine& h : kHelp) console::put_text(h.row, h.col, h.text, colour::kCaption);
}

// The total as the total line shows it, and whether it is a figure at all: the asterisks of a
// total too wide for the line, and the 0 shown for an expression that could not be worked out,
// are not.
struct Total {
  std::string shown;
  bool figure = false;
};

// The total of the expression, with as many decimals as its most precise
// number, in a field of kTotalWidth and number-format class 0.
Total total_of(const char* expression) {
  const int decimals = console::expression_decimals(expression);
  const double value = console::evaluate(expression);
  const bool worked_out = !console::calc_state().calc_error;
  console::clear_number_style();
  char shown[kTotalWidth + 1];
  console::number_to_text(value, shown, kTotalWidth, static_cast<std::uint8_t>(decimals << 4), 0);
  return Total{shown, worked_out && !console::number_flags().too_wide};
}

// The field's text with the total put in at pos: replacing the whole text at
// position 0, inserted elsewhere (past the end it is added at the end).
std::string with_total(const std::string& text, int pos, const std::string& total, int* after) {
  if (pos <= 0) {
    *after = static_cast<int>(total.size());
    return total;
  }
  const std::size_t at = std::min(static_cast<std::size_t>(pos), text.size());
  *after = static_cast<int>(at + total.size());
  return text.substr(0, at) + total + text.substr(at);
}

// The total as it goes into the field: without its leading blanks.
std::string total_to_put_in(const std::string& total) {
  std::size_t blanks = 0;
  while (blanks < total.size() && total[blanks] == ' ') ++blanks;
  return total.substr(blanks);
}

}  // namespace

bool calculator_popup(int& text_pos, int room) {
  char* work = work_buffer();
  if (work == nullptr) return false;
  const std::string field_text(work, strnlen(work, kWorkBufferSize - 1));
  const TextBufferState field_layout = text_state();
  const EditorState field_editor = editor_state();
  const std::size_t most =
      static_cast<std::size_t>(std::clamp(room, 0, static_cast<int>(kWorkBufferSize) - 1));

  std::string result;
  int after = 0;
  KeyCode last = key::kNone;
  {
    console::SavedWindow window(kTop, kLeft, kBottom, kRight);
    draw_calculator();
    editor_state().field_code[0] = '\0';
    const console::TextGeometry line{kLineWidth, kLineRow, kLineCol, kLineWidth, kLineWidth,
                                     0,          0,        0,        0};
    screen_convert(line);
    init_text("");
    for (;;) {
      const Total total = total_of(work);
      // Over fresh underscores: an empty total (a zero text that is empty)
      // must not leave the previous total standing.
      console::put_text(kTotalRow, kTotalCol, "__________", colour::kTotal);
      console::put_text(kTotalRow, kTotalCol, total.shown.c_str(), colour::kTotal);
      if (last == key::kEsc) break;
      if (last == key::kF3) {
        result = with_total(field_text, text_pos, total_to_put_in(total.shown), &after);
        if (total.figure && result.size() <= most) break;
        // No figure, or cut to the field another one: refused, and the
        // expression can be changed or left with Esc.
        console::beep();
      }
      edit_text(text_state().cur.pos, true);
      last = console::get_key();
    }
  }

  text_state() = field_layout;
  editor_state() = field_editor;
  std::memcpy(work, field_text.c_str(), field_text.size() + 1);
  if (last != key::kF3) return false;
  std::memcpy(work, result.c_str(), result.size() + 1);
  text_pos = after;
  return true;
}

}  // namespace addendum
