// The field editor's calls into the features built on top of it.  The trigger dispatch is
// installed by the recalculation tables; the other calls answer as a field without the
// feature does until their feature is in the module.
#include "form/editor_entry_points.h"

#include "console/screen.h"
#include "form/navigation_links.h"

namespace form {

namespace {

struct TriggerRunners {
  FieldTriggerRunner entry = nullptr;
  FieldTriggerRunner exit = nullptr;
};

TriggerRunners& runners() {
  static TriggerRunners r;
  return r;
}

constexpr int kDocStatusRow = 24, kDocStatusCol = 50, kDocStatusBlanks = 22;
constexpr int kDocStatusColour = 11;

}  // namespace

void set_trigger_runners(FieldTriggerRunner entry, FieldTriggerRunner exit) {
  runners().entry = entry;
  runners().exit = exit;
}

int run_entry_triggers(int field, int key) {
  return runners().entry != nullptr ? runners().entry(field, key) : field;
}

int run_exit_triggers(int next, int key) {
  return runners().exit != nullptr ? runners().exit(next, key) : next;
}

int import_documents(FieldEntry*, const TextGeometry*, int f) { return f; }

void clear_doc_status() {
  int row = 0, col = 0;
  console::read_cursor(&row, &col);
  console::put_text(kDocStatusRow, kDocStatusCol, "                      ", kDocStatusColour);
  static_assert(sizeof "                      " == kDocStatusBlanks + 1);
  console::set_cursor(row, col);
}

void release_library_file(const char*) {}
void reset_document_command() {}

void quick_entry(FieldEntry&, const TextGeometry&) {}
void grid_options() {}
void swap_columns(KeyCode) {}
int jump_to_comparable(KeyCode key) { return grid_jump_to_comparable(key); }

void extract_comparables() {}
void extract_sections() {}

}  // namespace form
