// The two page sets of the form and the tests on page letters that navigation, the menu page,
// the end-of-page prompt and the main loop share.
#pragma once

namespace form {

// The first page set (screen rows 0 to 12) and the second (one letter per row 13 to 29).
constexpr const char kFirstPageSet[] = "ABCDEFGHIJ";
constexpr const char kSecondPageSet[] = "KLMOPQRRRRRRSSSTU";
// Rows below this lie in the first page set.
constexpr int kFirstSetRows = 13;

// A letter of the first page set.
bool in_first_set(int letter);
// A letter of either page set.
bool is_page_letter(int letter);
// One of O, P, Q and R, which count as one page.
bool in_o_to_r(int letter);
// A letter that the end of page `page` jumps to: one of the first set, the page's own letter,
// or one of O to R while the page is one of them.
bool is_jump_letter(int letter, int page);

}  // namespace form
