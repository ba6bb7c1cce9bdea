// The document library's reading calls that the section editor inserts documents and scraps
// with.  The library defines them; until it is part of the module, library_reading_fallback.cpp
// answers for a module without one.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace library {

// The DOS path of the document file of a field code (scraps: the scrap file) in the library
// directory; false (out empty) when it does not fit in `size` bytes.
bool library_file_path(const char* field_code, bool scraps, char* out, std::size_t size);
// Document n (from 1): at most ten lines; false when there is no such document.
bool library_read_document(const char* path, int n, std::vector<std::string>* lines);
// The browser over the file, placed after the current field; the numbers typed in it
// (separated by commas) in *list, and the first of them, 0 when none was chosen.  The caller
// saves and restores the screen it covers.
int library_browse(const char* path, bool scraps, std::string* list);

}  // namespace library
