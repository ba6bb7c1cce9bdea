// The whole-file work of the browser on a library file in memory: the file without its empty
// documents (renumbered), the same sorted by first line, and the search for a text.
#pragma once
#include <string>

#include "library/document_file.h"

namespace library {

// What a sort keeps of each document while it orders them.
struct SortItem {
  std::int32_t offset;  // file offset of the document's key character
  std::int16_t index;   // position of the document in the file, from 0
  std::uint8_t key;     // its first non-zero byte in capitals; the end byte for an empty one
};

// The documents that hold some text, numbered 1, 2, ... in their old order.
FileBuilder renumbered(const DocumentFile& file);

// The documents ordered as the library always has: an exchange sort by key, then an exchange
// sort of each run of equal keys by the text from the key on (at most width + 1 bytes, case
// not regarded, up to its first zero byte); the empty documents dropped.
std::vector<SortItem> sort_items(const DocumentFile& file, int width);
FileBuilder sorted(const DocumentFile& file, int width);

// The first document after `after` with a line that holds `text` (already in capitals) when
// both are in capitals; 0 when none does.  `last` gets the last document looked at.
int find_text(const DocumentFile& file, int after, const std::string& text, int* last);

// a..z in capitals, every other byte as it is.
inline unsigned char capital(unsigned char c) {
  return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}

}  // namespace library
