// Leaving the dimensions of page C: how many dimensions there are decides whether to ask
// about a triangle or offer the four-dimension menu (with its angle or diagonal), the area goes
// into C-1-2 under the carry rules, and the Site/View row of the grid follows.
#include "calc/site_area.h"

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "addendum/line_input.h"
#include "calc/carry_forward.h"
#include "calc/field_helpers.h"
#include "console/colours.h"
#include "console/expression.h"
#include "console/keyboard.h"
#include "console/number_text.h"
#include "console/screen.h"
#include "form/field_editor.h"
#include "form/module_state.h"

namespace calc {

namespace {

// The dimensions lead to the area in C-1-2, and that area and the view in C-2-5 together lead to
// E-1-8. C-1-2 and C-2-5 must stay on different sub-screens, because carry_site_view tells them
// apart by sub-screen alone.
constexpr FieldCode kDimensions = code("C-1-1");
constexpr FieldCode kSiteArea = code("C-1-2");
constexpr FieldCode kView = code("C-2-5");
constexpr FieldCode kSiteView = code("E-1-8");
constexpr char kSiteTitle[] = "**** SITE ****";

// The last row and column counted from 0, so a window saved from 0, 0 to here covers a screen of
// 25 rows and 80 columns.
constexpr int kScreenBottom = 24, kScreenRight = 79;

// The question and message box: rows 10-14, columns 11-69.
constexpr int kQuestionTop = 10, kQuestionLeft = 11, kQuestionBottom = 14, kQuestionRight = 69;
constexpr int kQuestionRow = 12;
constexpr char kTriangleQuestion[] = "Calculate 3-Dimension Site Area as Triangular (y/n):";
// The question is 52 characters long and fills columns 13-64; one blank follows and the answer
// stands at 66. Rewording the question means moving the answer column.
constexpr int kTriangleCol = 13, kTriangleAnswerCol = 66;
constexpr char kCannotCalculate[] = "Cannot calculate area from given dimensions.";
constexpr int kCannotCol = 18;

// The four-dimension menu and the boxes of the angle and the diagonal: rows 7-16, columns 8-72.
constexpr int kMenuTop = 7, kMenuLeft = 8, kMenuBottom = 16, kMenuRight = 72;
constexpr int kMenuCol = 10;
constexpr int kMenuTitleRow = 8, kMenuFirstRow = 10;
constexpr const char* kMenuLines[] = {
    "1. Opposite Side Averaging Method",
    "2. Assume First and Last Dimensions Specify a 90 Degree Angle",
    "3. Enter First and Last Dimension Angle",
    "4. Enter First and Last Dimension Intersecting Diagonal",
    "5. Irregular",
};
// The prompt of 14 characters fills columns 34-47, which leaves a blank before the answer at 49.
constexpr int kChoiceRow = 15, kChoiceCol = 34, kChoiceAnswerCol = 49;

// What the angle and the diagonal boxes ask.
struct ExtraQuestion {
  // The columns follow from the length of the question and from kExtraWidth. The angle question
  // has 40 characters from column 10 to 49, its 7 input places are 51-57, and the unit starts at
  // 59. A wider input would run into the unit unless unit_col moves too.
  const char* question;
  const char* unit;
  int unit_col;
  int input_col;
};
constexpr int kExtraRow = 11;
constexpr ExtraQuestion kAngleQuestion = {"Enter Angle of First and Last Dimension:", "Degrees", 59,
                                          51};
constexpr ExtraQuestion kDiagonalQuestion = {"Enter Diagonal of First and Last Dimension:", "Feet",
                                             62, 54};
constexpr int kExtraDecimals = 2;

// Slot 0 of the editor's saved texts, which carry_site_view reads as the earlier text of the field
// it handles. The pointer leads into the shared editor state, so a write through it is seen by
// every later reader of that slot.
char* saved_text() { return form::field_editor_state().saved_texts[0]; }

// A text longer than the slot is cut to kSavedTextSize - 1 characters. The text must not be the
// slot itself, since snprintf may not copy between overlapping buffers.
void set_saved_text(const char* text) {
  std::snprintf(saved_text(), form::kSavedTextSize, "%s", text);
}

void draw_question_box() {
  console::draw_box(kQuestionLeft, kQuestionTop, kQuestionRight, kQuestionBottom, "",
                    colour::kMessage);
}
void draw_menu_box() {
  console::draw_box(kMenuLeft, kMenuTop, kMenuRight, kMenuBottom, "", colour::kMessage);
}

// A question's text, and the cursor on one underscore where its one-key answer goes.
void ask(int row, int col, const char* text, int answer_col) {
  console::put_text(row, col, text, colour::kMessage);
  console::set_cursor(row, answer_col);
  console::set_position(row, answer_col);
  console::put_underline(1);
}

// Waits until Y or N is pressed; Esc and Return are ignored here, unlike in the four-dimension
// menu. An N makes choose_method give none, which leaves C-1-2 as it is.
bool triangle_wanted() {
  draw_question_box();
  ask(kQuestionRow, kTriangleCol, kTriangleQuestion, kTriangleAnswerCol);
  for (;;) {
    const KeyCode k = console::get_key();
    if (k == 'Y' || k == 'y') return true;
    if (k == 'N' || k == 'n') return false;
  }
}

// The angle or the diagonal, with two decimals; none when cancelled or 0.
std::optional<std::string> ask_extra(const ExtraQuestion& q) {
  draw_menu_box();
  console::put_text(kExtraRow, kMenuCol, q.question, colour::kMessage);
  console::put_text(kExtraRow, q.unit_col, q.unit, colour::kMessage);
  const addendum::LineAnswer answer = addendum::edit_line(kExtraRow, q.input_col, kExtraWidth, "");
  // Any key other than Return that ends the input cancels, even when a number has been typed.
  if (answer.key != key::kReturn) return std::nullopt;
  const double x = console::text_to_grouped_number(answer.text.c_str(), kExtraWidth);
  char extra[kNumberScratchSize];
  // Reading the typed number can leave a style, such as a sign or a K, in the shared number flags.
  // It is cleared after the read and before the formatting, or it would show in the text kept.
  console::clear_number_style();
  // The decimals sit in the upper four bits of the format, so two decimals are passed as 2 << 4 =
  // 32.
  console::number_to_text(x, extra, kExtraWidth, kExtraDecimals << 4, 0);
  // The test reads the formatted text, not x, so that a value which vanishes at two decimals also
  // counts as none: 0.004 becomes 0.00. The angle or diagonal handed on is therefore never 0.
  if (console::text_to_number(extra, kExtraWidth) == 0) return std::nullopt;
  console::clear_number_style();
  return extra;
}

// The method together with the text it needs. extra is filled for angle and diagonal and empty for
// the other methods, whose area does not depend on it.
struct Choice {
  AreaMethod method;
  std::string extra;
};

// The four-dimension menu; none when it is left without a method.
std::optional<Choice> four_dimension_method() {
  draw_menu_box();
  console::put_text(kMenuTitleRow, kMenuCol, "Calculate 4-Dimension Site Area as",
                    colour::kMessage);
  // The five lines take rows 10-14, directly above the prompt in row 15; a sixth would be
  // overwritten by the prompt unless kChoiceRow moves down.
  int row = kMenuFirstRow;
  for (const char* line : kMenuLines) console::put_text(row++, kMenuCol, line, colour::kMessage);
  ask(kChoiceRow, kChoiceCol, "(1,2,3,4,5,N):", kChoiceAnswerCol);
  for (;;) {
    const KeyCode k = console::get_key();
    switch (k) {
      case '1':
        return Choice{AreaMethod::opposite_sides, {}};
      case '2':
        return Choice{AreaMethod::right_angle, {}};
      case '5':
        return Choice{AreaMethod::irregular, {}};
      case '3':
      case '4': {
        const std::optional<std::string> extra =
            ask_extra(k == '3' ? kAngleQuestion : kDiagonalQuestion);
        // Cancelling the angle or diagonal leaves the whole menu instead of returning to it, and
        // no area is computed.
        if (!extra) return std::nullopt;
        return Choice{k == '3' ? AreaMethod::angle : AreaMethod::diagonal, *extra};
      }
      case 'n':
      case 'N':
      case key::kEsc:
      case key::kReturn:
        return std::nullopt;
      default:
        break;
    }
  }
}

// How the dimensions are taken, asked when there are three or four of them joined by X; none
// when nothing is to be computed.
std::optional<Choice> choose_method(const char* dimensions) {
  // Called for the counts it leaves in calc_state, not for its value, so it must come before they
  // are read. For the plain method, site_area_text evaluates the text again.
  console::evaluate(dimensions);
  const int n = console::calc_state().number_count, x = console::calc_state().x_count;
  // Numbers all joined by X have one X fewer than numbers. 100X150 gives n = 2 and is plain;
  // 100X150X100X150 gives n = 4 and x = 3 and goes on to the menu; 50X100+20X30 gives n = 4 but x
  // = 2, so it is evaluated as an ordinary expression.
  if (n - 1 != x || n <= 2) return Choice{AreaMethod::plain, {}};
  if (n == 3) {
    if (!triangle_wanted()) return std::nullopt;
    return Choice{AreaMethod::triangular, {}};
  }
  if (n == kSides) return four_dimension_method();
  // Five or more dimensions joined by X have no method, so C-1-2 keeps its text.
  return std::nullopt;
}

void show_cannot_calculate() {
  console::SavedWindow screen(0, 0, kScreenBottom, kScreenRight);
  draw_question_box();
  console::put_text(kQuestionRow, kCannotCol, kCannotCalculate, colour::kMessage);
  console::beep();
  console::get_key();
}

}  // namespace

int recalc_site_area(int next, int key) {
  if (!is_forced(key) && !field_changed(kDimensions)) return next;
  set_saved_text("");
  std::optional<Choice> choice;
  {
    // The block ends this window's life before the area is worked out, so the question window is
    // finished with before show_cannot_calculate opens its own.
    console::SavedWindow screen(0, 0, kScreenBottom, kScreenRight);
    choice = choose_method(field_text(kDimensions));
  }
  if (!choice) return next;

  const std::string old_area = site_area_text(saved_text(), choice->method, choice->extra.c_str());
  const std::string new_area =
      site_area_text(field_text(kDimensions), choice->method, choice->extra.c_str());
  // Empty means no area, for example sides 10, 20 and 50 taken as a triangle: s = 40 and 30 * 20 *
  // -10 * 40 is negative, so Heron's formula gives none. The message does not end the work; the
  // empty text still goes to carry_forward.
  if (new_area.empty()) show_cannot_calculate();
  // C-1-2 is saved before carry_forward can replace it, because carry_site_view takes slot 0 as
  // the old area when it builds the old Site/View text.
  set_saved_text(field_text(kSiteArea));
  // The grid row follows only when carry_forward reports true. kForced skips the change test in
  // carry_site_view, which would otherwise look at the current field.
  if (carry_forward(kSiteArea, new_area, old_area, kSiteTitle)) carry_site_view(next, kForced);
  return next;
}

int carry_site_view(int next, int key) {
  // The sub-screen tells which half of the Site/View text was edited. The old text takes that half
  // from the saved slot and the other half from the form; the new text takes both from the form.
  const int sub = form::state().current_subscreen;
  std::string old_text, new_text;
  if (sub == kSiteArea.sub) {
    if (!is_forced(key) && !field_changed(current_field_code())) return next;
    // With the view "Hills", an area changed from "15000 Sq.Ft. +/-" to "0.34 Acres +/-" gives the
    // old text "15000/Hills" and the new text "0.34/Hills", as far as E-1-8 has room.
    old_text = site_view_text(saved_text(), field_text(kView));
    new_text = site_view_text(field_text(kSiteArea), field_text(kView));
  } else if (sub == kView.sub) {
    if (!is_forced(key) && !field_changed(kView)) return next;
    // Here the saved slot holds the earlier view, while the area is the same in both texts.
    old_text = site_view_text(field_text(kSiteArea), saved_text());
    new_text = site_view_text(field_text(kSiteArea), field_text(kView));
  } else {
    return next;
  }
  // The result is not used: whether or not the text is carried, the next field stays the one
  // passed in.
  carry_forward(kSiteView, new_text, old_text, kGridTitle);
  return next;
}

}  // namespace calc
