// The marks of the neighbourhood ratings on B-2 (a row rated Fair or Poor has its label in the
// message colour) and the two reminders of the comments page B-3.
#include <initializer_list>

#include "calc/field_helpers.h"
#include "calc/neighbourhood_checks.h"
#include "console/colours.h"
#include "console/number_text.h"
#include "form/module_state.h"
#include "form/screen_tables.h"

namespace calc {

namespace {

// The twelve rating rows of B-2: groups of four boxes (Good, Average, Fair, Poor) headed by
// fields 0, 4, ..., 44.
constexpr FieldCode kFirstRating = code("B-2-1");
constexpr int kRatingRows = 12, kBoxesPerRow = 4;
constexpr int kFairBox = 2, kPoorBox = 3;

constexpr char kLandUseUnder[] = "Note Total Land Usage Under 100%";
constexpr int kLandUseRow = 22;
constexpr char kExceptions[] = "Note Neighborhood Analysis Exceptions";
constexpr int kExceptionsRow = 23;
constexpr int kNoteCol = 34;

bool is_head(int field) {
  return field >= kFirstRating.index && field < kFirstRating.index + kRatingRows * kBoxesPerRow &&
         (field - kFirstRating.index) % kBoxesPerRow == 0;
}

// A row with a mark (or anything) in its Fair or Poor box.
bool is_exception(int head) {
  for (const int b : {kFairBox, kPoorBox})
    if (field_text({kFirstRating.letter, kFirstRating.sub, head + b})[0] != '\0') return true;
  return false;
}

void mark_head(int head) {
  const form::FieldEntry& f = field_entry({kFirstRating.letter, kFirstRating.sub, head});
  put_text_shown(f.label_row, f.label_col, f.label, colour::kMessage);
}

}  // namespace

int mark_rating_row(int next, int) {
  const int current = form::state().current_field;
  if (is_head(current) && is_exception(current)) mark_head(current);
  return next;
}

void mark_rating_rows(int, int) {
  for (int row = 0; row < kRatingRows; ++row) {
    const int head = kFirstRating.index + row * kBoxesPerRow;
    if (is_exception(head)) mark_head(head);
  }
}

void note_land_use_under(int, int) {
  const double total = field_value(kLandUseTotal);
  console::clear_number_style();
  if (total < kWholeLand) put_text_shown(kLandUseRow, kNoteCol, kLandUseUnder, colour::kMessage);
}

void note_analysis_exceptions(int, int) {
  for (int row = 0; row < kRatingRows; ++row) {
    if (!is_exception(kFirstRating.index + row * kBoxesPerRow)) continue;
    put_text_shown(kExceptionsRow, kNoteCol, kExceptions, colour::kMessage);
    return;
  }
}

}  // namespace calc
