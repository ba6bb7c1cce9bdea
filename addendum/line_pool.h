// The addendum line pool: 400 fixed-size lines shared by all sections, each
// section a doubly linked chain of pool indices, and the helpers that hand
// out, release, count and walk those lines.
#pragma once
#include <cstddef>
#include <cstdint>

#include "addendum/sections.h"

namespace addendum {

constexpr int kPoolLines = 400;
constexpr std::size_t kLineTextSize = 80;  // text field of a line, NUL included
constexpr std::size_t kLineWidth = 78;     // longest text a line holds (the editor's width)

// Line flags.  All other bits of AddendumLine::flags stay 0.
constexpr std::uint8_t LINE_PARA_END = 0x01;   // hard return: the line ends its paragraph
constexpr std::uint8_t LINE_HIGHLIGHT = 0x02;  // paragraph highlight mark
constexpr std::uint8_t LINE_DEFAULT = 0x08;    // taken from the defaults addendum
constexpr std::uint8_t LINE_RULER = 0x10;      // tab ruler line, never printed
constexpr std::uint8_t LINE_STAR = 0x20;       // paragraph star mark
// A ruler line's text has one of "L", "D" or "R" at each tab stop and this character elsewhere.
constexpr unsigned char kRulerNoStop = 249;
constexpr std::uint8_t kKnownLineFlags =
    LINE_PARA_END | LINE_HIGHLIGHT | LINE_DEFAULT | LINE_RULER | LINE_STAR;

constexpr std::int16_t kNoLine = -1;

struct AddendumLine {
  std::int16_t prev;  // previous line of the same section, -1 for the first
  std::int16_t next;  // next line, -1 for the last
  char text[kLineTextSize];
  std::uint8_t flags;
  std::uint8_t reserved;  // 0 on a new line, carried through load and save
};
static_assert(sizeof(AddendumLine) == 86);
static_assert(offsetof(AddendumLine, prev) == 0);
static_assert(offsetof(AddendumLine, next) == 2);
static_assert(offsetof(AddendumLine, text) == 4);
static_assert(offsetof(AddendumLine, flags) == 84);
static_assert(offsetof(AddendumLine, reserved) == 85);

// Pool state: the lines (null while no pool exists), the free-line counter
// and the cursor of the free-line search.
struct LinePoolState {
  AddendumLine* lines = nullptr;
  std::int16_t free_line_count = 0;
  int cursor = kPoolLines;  // the first search starts at line 0
};
LinePoolState& pool_state();
// Frees the pool if there is one and returns to the state before init_line_pool.
void reset_line_pool();

// Line i of the pool (0 <= i < kPoolLines, pool allocated).
AddendumLine& line(int index);
bool valid_line(int index);  // a pool exists and 0 <= index < kPoolLines

// Every section_first becomes -1; then the 400 lines are allocated empty.
void init_line_pool();
void free_line_pool();

// The next free line after the cursor (cyclic over 0..399), or -1.  The line
// stays in the free state until the caller links it.
int alloc_line();
// Empties an already unlinked line and counts it free again.
void release_line(int index);
// Recounts the free lines exactly and stores the count in free_line_count.
int count_free_lines();
std::int16_t free_line_count();

// Where typing starts in a section (mode 0: past all leading ruler and default
// lines; mode 1: past the rulers and the first default paragraph); appends an
// empty line when the chain would otherwise end there.  -1 when there is none.
int first_text_line(int section, int mode);
// Lines that print: all but ruler lines, up to the last line with text.
int count_print_lines(int section);

// Helpers for the editors and the loader.
int last_line(int section);                    // -1 for a section without lines
void append_line(int section, int index);      // link a free line at the chain's end
void insert_line_after(int after, int index);  // link a free line behind another
void free_section_lines(int section);          // release the chain, section_first -1
bool section_has_user_text(int section);       // first_text_line mode 0 has text or a successor

}  // namespace addendum
