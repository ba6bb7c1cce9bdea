// The editor's entry points to the document library and the addendum sections,
// and what they do while no handler is installed.
#include "addendum/editor_hooks.h"

namespace addendum {

namespace {

EditorHooks& hooks() {
  static EditorHooks h;
  return h;
}

}  // namespace

void set_editor_hooks(const EditorHooks& h) { hooks() = h; }
void reset_editor_hooks() { hooks() = EditorHooks{}; }

int document_command(KeyCode* key, bool scrap) {
  if (hooks().document_command == nullptr) return kDocGoOn;
  return hooks().document_command(key, scrap);
}

bool document_command_active() {
  return hooks().document_command_active != nullptr && hooks().document_command_active();
}

bool document_continuing() {
  return hooks().document_continuing != nullptr && hooks().document_continuing();
}

bool browse_documents(bool scrap) {
  return hooks().browse_documents != nullptr && hooks().browse_documents(scrap);
}

bool can_open_field_section() { return hooks().open_field_section != nullptr; }

bool open_field_section(int section) {
  if (hooks().open_field_section == nullptr) return false;
  hooks().open_field_section(section);
  return true;
}

void refresh_ruler() {
  if (hooks().refresh_ruler != nullptr) hooks().refresh_ruler();
}

}  // namespace addendum
