// The text editor's entry points for keys that belong to the document library
// and to the addendum sections.  Those parts install their handlers here; with
// none installed a field behaves as one without documents or sections.
#pragma once
#include "platform/key_codes.h"

namespace addendum {

// Answers of the document command.
constexpr int kDocGoOn = 0;      // not consumed: the editor acts on the key
constexpr int kDocBrowse = 1;    // open the browser
constexpr int kDocComplete = 2;  // the command is complete
constexpr int kDocConsumed = 3;  // the key is consumed
constexpr int kDocChanged = 4;   // the text changed: redraw

struct EditorHooks {
  // The in-text document command; may replace the key.  `scrap` is set for
  // Shift-F6 and Alt-F6.
  int (*document_command)(KeyCode* key, bool scrap) = nullptr;
  bool (*document_command_active)() = nullptr;  // the command's state is not 0
  bool (*document_continuing)() = nullptr;      // the command's continue state
  // Runs the browser on the field's document file or on the scrap file; true
  // when a document was chosen.
  bool (*browse_documents)(bool scrap) = nullptr;
  // Opens an addendum section for the field being edited (moves its text in).
  void (*open_field_section)(int section) = nullptr;
  // Refreshes the ruler display from the text of the ruler line being edited.
  void (*refresh_ruler)() = nullptr;
};

void set_editor_hooks(const EditorHooks& hooks);
void reset_editor_hooks();

// The entry points the editor calls.
int document_command(KeyCode* key, bool scrap);  // kDocGoOn without a library
bool document_command_active();
bool document_continuing();
bool browse_documents(bool scrap);  // false without a library
// False when sections cannot be opened from a field (nothing happens).
bool open_field_section(int section);
bool can_open_field_section();
void refresh_ruler();

}  // namespace addendum
