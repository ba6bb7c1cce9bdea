// Field codes such as "F-1-19" read at compile time into page letter, sub-screen and field
// index, so that the computing handlers and their tables name fields as the screens do.
#pragma once
#include <cstdint>

namespace calc {

// A field of the form: the page letter, the sub-screen counted from 0 and the field index
// counted from 0 ("F-1-19" is {'F', 0, 18}).  A page code such as "B-2" has index -1.
struct FieldCode {
  char letter;
  int sub;
  int index;
};

namespace code_detail {

// The number that starts at text[pos]; pos moves past it.  A code without one is refused at
// compile time.
consteval int read_number(const char* text, int& pos) {
  if (text[pos] < '1' || text[pos] > '9') throw "a field code number starts with 1 to 9";
  int n = 0;
  while (text[pos] >= '0' && text[pos] <= '9') n = n * 10 + (text[pos++] - '0');
  return n;
}

}  // namespace code_detail

// "%c-%d-%d" (letter, sub-screen + 1, field index + 1), or "%c-%d" for a whole page.
consteval FieldCode code(const char* text) {
  if (text[0] < 'A' || text[0] > 'U' || text[1] != '-') throw "a field code starts with A- to U-";
  int pos = 2;
  const int sub = code_detail::read_number(text, pos);
  if (text[pos] == '\0') return {text[0], sub - 1, -1};
  if (text[pos] != '-') throw "a field code has a '-' after its sub-screen";
  ++pos;
  const int field = code_detail::read_number(text, pos);
  if (text[pos] != '\0') throw "a field code ends after its field number";
  return {text[0], sub - 1, field - 1};
}

}  // namespace calc
