// The field editor: takes the appraiser through the fields of the page last drawn, edits each
// in the way its type needs (text, numbers, right-aligned text, one-character fields, groups of
// boxes), stores the result and returns the key that ended the page.
#pragma once
#include <cstddef>

#include "addendum/addendum_writer.h"
#include "form/screen_types.h"
#include "platform/key_codes.h"

namespace form {

constexpr int kSavedTexts = 10;
constexpr std::size_t kSavedTextSize = 101;  // entry 0: up to 100 characters and the zero
constexpr std::size_t kEditorCodeSize = 16;  // the field code "%c-%d-%d"

// edit_page's answer when the appraiser moved up out of the first field.
constexpr int kMovedUp = -1;

// Rows and columns of what the editor shows beside the fields.
constexpr int kCodeRow = 0, kCodeCol = 0, kCodeBlanks = 10;
constexpr int kStatusRow = 24;
constexpr int kTypeWordCol = addendum::kTypeWordCol;
constexpr int kMenuWordCol = 10;
constexpr int kModeWordCol = 1, kModeWordBlanks = 8;  // the text editor's insert/overtype word
constexpr int kGroupTextBlanks = 20;                  // cleared after free text over a group
constexpr int kStatusLineBlanks = 22;                 // row 24 from column 0
constexpr int kGridCaptionBlanks = 50;                // erases a grid field's caption

// Editor state shared with navigation, the end-of-page prompt and the recalculation handlers.
// The navigation part of it (current_field, edit_first, edit_last, resume_field, return_field,
// save_on_exit) lives in state().
struct FieldEditorState {
  int text_start = 0;  // text position at which the next text edit of the same field starts
  const FieldEntry* current_table = nullptr;
  const TextGeometry* current_geometries = nullptr;
  char** current_values = nullptr;  // the value slots of the page: current_values[f]
  // Entry 0: the field's value on entry; for a group head entries 1.. the marks of its boxes.
  char saved_texts[kSavedTexts][kSavedTextSize] = {};
  char field_code[kEditorCodeSize] = {};  // the code of current_field
  bool docs_claimed = false;              // the field's library file is held
  bool scraps_claimed = false;            // the scrap file is held
  bool group_text_shown = false;          // a group head showed its free text
  TextGeometry group_geometry{};          // the one-line shape of free text over a group

  void reset() { *this = FieldEditorState{}; }
};

FieldEditorState& field_editor_state();
void reset_field_editor_state();

// Edits the page last drawn with these tables and the value slots of its fields (values[f] is
// field f's text); returns the key that ended it, or kMovedUp.  menu_flag: navigation came
// from the menu page ("MENU" is shown and F4 leaves).
int edit_page(const FieldEntry* fields, const TextGeometry* geometries, char** values,
              bool menu_flag);

// The keys of a one-character field (type 1) or of a group head (types 2, 3, 8) with n boxes;
// returns the field to go to.
int edit_box(const FieldEntry* fields, char** values, int f, int key, int n);

// Free text typed over a type 3 group into the head's value, through the group-text geometry
// set up by edit_box (its capacity is the head's width).
void edit_group_text(char* value);

// Tab and Shift-Tab: the next or previous editable field on the row of current_field.
int next_on_row(const FieldEntry* fields);
int prev_on_row(const FieldEntry* fields);

// Fills saved_texts from field f (a group head: its value and the marks of its boxes).
void snapshot_field(const FieldEntry* fields, char* const* values, int f);

// The type word shown at row 24, column 74 for a field type.
const char* type_word(int type);

// The form-code gates: whether a key of another form module's feature is live on a report
// with this form code.
enum class FormGate { comparables_transfer, scan, review, data_service };
bool gate_open(FormGate gate, const char* form_code);

}  // namespace form
