// The tests on page letters.
#include "form/page_sets.h"

#include <cstring>

namespace form {

namespace {
// strchr would match the terminator for 0 and narrow a large key code to a char, such as 321 to
// 'A'.
bool in_text(const char* set, int k) { return k > 0 && k < 128 && std::strchr(set, k) != nullptr; }
}  // namespace

bool in_first_set(int letter) { return in_text(kFirstPageSet, letter); }
bool is_page_letter(int letter) { return in_first_set(letter) || in_text(kSecondPageSet, letter); }
bool in_o_to_r(int letter) { return in_text("OPQR", letter); }

// From page 'P', 'R' and 'A' jump but 'K' does not.
bool is_jump_letter(int letter, int page) {
  return in_first_set(letter) || letter == page || (in_o_to_r(letter) && in_o_to_r(page));
}

}  // namespace form
