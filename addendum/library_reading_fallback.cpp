// Gives the answers of a module without a document library: no library file exists, no
// document can be read and the browser chooses nothing.
#include "addendum/library_reading.h"

namespace library {

bool library_file_path(const char*, bool, char* out, std::size_t size) {
  if (out != nullptr && size > 0) out[0] = '\0';
  return true;
}

bool library_read_document(const char*, int, std::vector<std::string>*) { return false; }

int library_browse(const char*, bool, std::string* list) {
  if (list != nullptr) list->clear();
  return 0;
}

}  // namespace library
