// Gives the answers of a form without a document library: F6 finds no document, nothing is
// claimed, and only the status area is ever cleared.
#include "addendum/documents.h"
#include "console/colours.h"
#include "console/screen.h"

namespace library {

namespace {
constexpr int kDocStatusRow = 24, kDocStatusCol = 50;
constexpr char kDocStatusBlanks[] = "                      ";  // columns 50 to 71
}  // namespace

int doc_command(KeyCode*, bool) { return kDocGoOn; }
bool doc_command_active() { return false; }
bool doc_command_continuing() { return false; }
void reset_doc_command() {}
bool browse_field_documents(bool) { return false; }
int import_documents(int field) { return field; }

void clear_doc_status() {
  int row = 0, col = 0;
  console::read_cursor(&row, &col);
  console::put_text(kDocStatusRow, kDocStatusCol, kDocStatusBlanks, colour::kBackground);
  console::set_cursor(row, col);
}

void release_file(const char*) {}

}  // namespace library
