// The field editor's small shared helpers (field types, geometries, group spans, blanks) and
// the form-code gates of the keys that belong to other form modules.
#include <algorithm>
#include <cstring>

#include "console/colours.h"
#include "console/screen.h"
#include "form/field_editor.h"
#include "form/field_editor_internal.h"
#include "form/module_state.h"

namespace form {

namespace editor {

int skip_forward(const FieldEntry* fields, int f) {
  while (!fields[f].is_end() && is_passed_over(fields[f].type())) ++f;
  return f;
}

void put_blanks(int row, int col, int n, int colour) {
  static constexpr char kBlanks[] =
      "                                                                                ";
  constexpr int kRow = static_cast<int>(sizeof kBlanks) - 1;
  n = std::min(n, kRow - col);  // never past the end of the row
  if (n > 0) console::put_text_max(row, col, kBlanks, colour, n);
}

void blank_group_span(const FieldEntry* fields, int head, int n) {
  const FieldEntry& first = fields[head];
  const FieldEntry& last = fields[head + std::max(n, 1) - 1];
  put_blanks(first.row, first.col, last.col - first.col + 1, colour::kBackground);
}

bool on_grid() { return state().grid_column != 0; }

bool printable(int key) { return key >= 32 && key <= 126; }

}  // namespace editor

namespace {

// The report form codes for which each gated key is live.  The comparables transfer, the scan
// and the review belong to other form modules of the suite; only the data service takes
// reports of this form ("LFR:").
constexpr const char* kComparablesForms[] = {nullptr};
constexpr const char* kScanForms[] = {nullptr};
constexpr const char* kReviewForms[] = {nullptr};
constexpr const char* kDataServiceForms[] = {"LFR:", nullptr};

bool listed(const char* const* list, const char* code) {
  for (; *list != nullptr; ++list)
    if (std::strncmp(*list, code, std::strlen(*list)) == 0) return true;
  return false;
}

}  // namespace

bool gate_open(FormGate gate, const char* form_code) {
  if (form_code == nullptr) return false;
  switch (gate) {
    case FormGate::comparables_transfer:
      return listed(kComparablesForms, form_code);
    case FormGate::scan:
      return listed(kScanForms, form_code);
    case FormGate::review:
      return listed(kReviewForms, form_code);
    case FormGate::data_service:
      return listed(kDataServiceForms, form_code);
  }
  return false;
}

}  // namespace form
