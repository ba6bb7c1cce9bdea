// Tab and Shift-Tab along a screen row, and the snapshot of a field's value (and of its
// group's boxes) taken when the field is entered, against which the triggers compare.
#include <cstdio>
#include <cstring>

#include "form/field_editor.h"
#include "form/field_editor_internal.h"
#include "form/module_state.h"
#include "form/screen_tables.h"

namespace form {

using namespace editor;

namespace {

bool row_stop(const FieldEntry& f, int row) { return f.row == row && !is_passed_over(f.type()); }

// On the grid screens the editable end is taken again from the table before a row move.
int editable_limit(const FieldEntry* fields) {
  ModuleState& st = state();
  if (on_grid()) st.edit_last = editable_end(fields);
  return st.edit_last;
}

}  // namespace

int next_on_row(const FieldEntry* fields) {
  editable_limit(fields);
  const int count = field_count(fields);
  const int cur = state().current_field;
  if (cur < 0 || cur > count) return 0;
  const int row = fields[cur].row;
  int f = cur == count ? 0 : cur + 1;
  for (int steps = 0; steps <= count; ++steps) {
    if (f == cur) return cur;
    if (fields[f].is_end()) {
      f = 0;
      continue;
    }
    if (row_stop(fields[f], row)) return f;
    ++f;
  }
  return cur;
}

int prev_on_row(const FieldEntry* fields) {
  const int last = editable_limit(fields);
  const int count = field_count(fields);
  const int cur = state().current_field;
  if (cur < 0 || cur > count || last <= 0) return cur < 0 ? 0 : cur;
  const int row = fields[cur].row;
  int f = cur == 0 ? last - 1 : cur - 1;
  if (f > count - 1) f = count - 1;
  for (int steps = 0; steps <= count; ++steps) {
    if (f == cur) return cur;
    if (row_stop(fields[f], row)) return f;
    f = f == 0 ? last - 1 : f - 1;
  }
  return cur;
}

void snapshot_field(const FieldEntry* fields, char* const* values, int f) {
  FieldEditorState& es = field_editor_state();
  const FieldEntry& field = fields[f];
  if (f == state().current_field && !field.is_end() && fields[f + 1].type() == FIELD_BOX &&
      !fields[f + 1].is_end())
    return;  // the group's snapshot stays while its head is entered again
  for (auto& text : es.saved_texts) text[0] = '\0';
  if (field.is_end() || values[f] == nullptr) return;
  std::snprintf(es.saved_texts[0], kSavedTextSize, "%s", values[f]);
  if (!is_group_head(field.type())) return;
  const int n = group_size(fields, f);
  for (int i = 1; i < n && i < kSavedTexts; ++i) {
    const char* box = values[f + i];
    es.saved_texts[i][0] = box != nullptr ? box[0] : '\0';
    es.saved_texts[i][1] = '\0';
  }
}

}  // namespace form
