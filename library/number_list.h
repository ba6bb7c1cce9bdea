// The typed number list of the document command: numbers separated by commas.
#pragma once
#include <vector>

namespace library {

// The numbers of the list in order (empty pieces between commas are skipped).
std::vector<int> list_numbers(const char* text);
// The first number of the list, 0 when it has none.
int first_number(const char* text);

}  // namespace library
