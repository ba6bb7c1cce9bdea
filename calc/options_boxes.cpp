// The question boxes of the options: the option's label with its value typed after it, an
// answer that does not start with an accepted character emptying the option, Esc keeping it,
// and the grid recomputed when a grid option really changed.
#include <cstdio>
#include <cstring>
#include <string>

#include "addendum/line_input.h"
#include "calc/field_helpers.h"
#include "calc/grid.h"
#include "calc/grid_layout.h"
#include "calc/options_page.h"
#include "console/colours.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "form/field_editor.h"
#include "form/module_state.h"
#include "form/screen_tables.h"

namespace calc {

namespace {

constexpr FieldCode kSiteAcres = code("T-1-1");
constexpr FieldCode kPriceBasis = code("T-1-4");
constexpr FieldCode kDecimals = code("T-1-5");
constexpr FieldCode kPrintPercent = code("T-1-6");
constexpr char kYesNo[] = "YyNn";
constexpr char kDecimalDigits[] = "0123";

// The boxes stand at columns 13 to 64, five rows high, with their shadow one row and one
// column further; the label on the middle row from column 15, its value one blank after it.
constexpr int kBoxLeft = 13, kBoxRight = 64, kBoxRows = 5;
constexpr int kGridBoxTop = 10;  // the grid options
constexpr int kAcresBoxTop = 7;  // the acres option, higher up on page C
constexpr int kLabelCol = 15;
constexpr int kTypeWordRow = 24, kTypeWordCol = 74, kTypeWordBlanks = 8;

// The value of the option typed into a box over the rows from top; true when the field's text
// is now another than before (a different letter case included).
bool ask_option(FieldCode option, int top, const char* label, const char* accepted) {
  form::FieldEditorState& es = form::field_editor_state();
  // saved_texts entry 0 holds the old value while the box is open; the field being edited
  // gets its own entry back afterwards.
  const std::string entry(es.saved_texts[0]);
  std::snprintf(es.saved_texts[0], form::kSavedTextSize, "%s", field_text(option));
  const std::string old(es.saved_texts[0]);
  const int width = field_entry(option).width;
  {
    console::SavedWindow box(top, kBoxLeft, top + kBoxRows, kBoxRight + 1);
    console::draw_box(kBoxLeft, top, kBoxRight, top + kBoxRows - 1, "", colour::kBackground);
    const int row = top + kBoxRows / 2;
    console::put_text(row, kLabelCol, label, colour::kHighlight);
    const int input_col = kLabelCol + static_cast<int>(std::strlen(label)) + 1;
    console::put_text(kTypeWordRow, kTypeWordCol, form::type_word(form::FIELD_CHAR),
                      colour::kCaption);
    const addendum::LineAnswer answer =
        addendum::edit_line(row, input_col, width, field_text(option));
    if (answer.key == key::kReturn) {
      const char first = answer.text.empty() ? '\0' : answer.text[0];
      const bool accepted_first = first != '\0' && std::strchr(accepted, first) != nullptr;
      put_field_text(option, accepted_first ? answer.text.c_str() : "");
    }
    char blanks[kTypeWordBlanks + 1];
    std::snprintf(blanks, sizeof blanks, "%*s", kTypeWordBlanks, "");
    console::put_text(kTypeWordRow, kTypeWordCol, blanks, colour::kBackground);
    console::clear_keys();
  }
  std::snprintf(es.saved_texts[0], form::kSavedTextSize, "%s", entry.c_str());
  return old != field_text(option);
}

// Both halves of the grid recomputed, the one on the screen drawn.
void recompute_grid() {
  const int page = form::state().current_page;
  recalc_half_a(kForced, is_table_a_page(page) ? 1 : 0);
  recalc_half_b(kForced, is_table_b_page(page) ? 1 : 0);
}

}  // namespace

void option_price_basis() {
  if (!ask_option(kPriceBasis, kGridBoxTop, form::price_basis_label, kYesNo)) return;
  show_subject_base(0, kForced);
  recompute_grid();
}

void option_decimals() {
  if (!ask_option(kDecimals, kGridBoxTop, field_entry(kDecimals).label, kDecimalDigits)) return;
  recompute_grid();
}

void option_print_percent() {
  ask_option(kPrintPercent, kGridBoxTop, field_entry(kPrintPercent).label, kYesNo);
}

void option_site_acres() {
  ask_option(kSiteAcres, kAcresBoxTop, field_entry(kSiteAcres).label, kYesNo);
}

}  // namespace calc
