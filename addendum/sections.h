// The nine addendum sections: their codes and menu titles in menu order, and
// the first line of each section's chain in the line pool.
#pragma once
#include <cstddef>
#include <cstdint>

namespace addendum {

constexpr int kSectionCount = 9;
constexpr std::size_t kSectionCodeSize = 10;
constexpr std::size_t kSectionTitleSize = 48;
constexpr int kBeginningSection = 0;  // code "1"
constexpr int kEndingSection = 8;     // code "2"

// One row of the section table.  The title's first character is the menu
// selection key, its second the has-text mark ('*' or a blank), the rest the
// name shown.  A row with an empty code ends the table.
struct AddendumSection {
  char code[kSectionCodeSize];
  char title[kSectionTitleSize];
};

// The table (kSectionCount rows and the end row).  The has-text marks are the
// only part that changes.
extern AddendumSection section_table[kSectionCount + 1];

// The section whose code is `code` (exact match), or -1.
int section_of_code(const char* code);
// Sets the has-text mark of a section's title.
void set_section_mark(int section, bool has_text);

// The first line of a section's chain, -1 while the section has no line.
std::int16_t& section_first(int section);
bool is_section_first(int index);  // the line starts some section's chain

// Every section_first -1 and every has-text mark blank.
void reset_sections();

}  // namespace addendum
