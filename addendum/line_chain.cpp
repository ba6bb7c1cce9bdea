// Linking, unlinking and walking the lines of a section's chain.
#include "addendum/line_chain.h"

#include <cstring>

namespace addendum {

// Edits a section's doubly linked chain of pool indices, keeping the prev and next links and the
// section's first index in step. New lines come from alloc_line, which leaves them looking free,
// so they are linked before another allocation can pick the same one. The walks follow next or
// prev until an index is not valid.
int new_line_before(int section, int before, std::uint8_t flags) {
  if (!valid_line(before)) return kNoLine;
  const int n = alloc_line();
  if (n < 0) return kNoLine;
  AddendumLine& l = line(n);
  l.flags = flags;
  l.reserved = 0;
  const int prev = line(before).prev;
  l.prev = static_cast<std::int16_t>(prev);
  l.next = static_cast<std::int16_t>(before);
  line(before).prev = static_cast<std::int16_t>(n);
  if (valid_line(prev)) {
    line(prev).next = static_cast<std::int16_t>(n);
  } else {
    section_first(section) = static_cast<std::int16_t>(n);
  }
  return n;
}

int new_line_after(int after, std::uint8_t flags) {
  if (!valid_line(after)) return kNoLine;
  const int n = alloc_line();
  if (n < 0) return kNoLine;
  insert_line_after(after, n);
  line(n).flags = flags;
  line(n).reserved = 0;
  return n;
}

// The neighbours and the section's first index are joined up while l.prev and l.next still hold
// the old links. Setting both to kNoLine comes last and is what lets alloc_line find the line
// again; the free-line count is left to release_line.
void unlink_line(int section, int index) {
  if (!valid_line(index)) return;
  AddendumLine& l = line(index);
  if (valid_line(l.prev)) line(l.prev).next = l.next;
  if (valid_line(l.next)) line(l.next).prev = l.prev;
  if (section_first(section) == index) section_first(section) = l.next;
  l.prev = kNoLine;
  l.next = kNoLine;
}

void remove_line(int section, int index) {
  if (!valid_line(index)) return;
  unlink_line(section, index);
  release_line(index);
}

bool has_flag(int index, std::uint8_t flag) {
  return valid_line(index) && (line(index).flags & flag) != 0;
}

int line_length(int index) {
  if (!valid_line(index)) return 0;
  return static_cast<int>(strnlen(line(index).text, kLineWidth));
}

// memmove is needed because the text may lie in the same line, as when the refill drops characters
// from its front. The rest of the 80 bytes is zeroed, so 78 characters still leave two NULs.
void set_line_text(int index, const char* text, int length) {
  if (!valid_line(index)) return;
  if (length < 0) length = 0;
  if (length > static_cast<int>(kLineWidth)) length = static_cast<int>(kLineWidth);
  char* out = line(index).text;
  std::memmove(out, text, static_cast<std::size_t>(length));
  std::memset(out + length, 0, kLineTextSize - static_cast<std::size_t>(length));
}

int count_lines(int section) {
  int n = 0;
  // The bound on n ends the walk even if the links form a loop.
  for (int cur = section_first(section); valid_line(cur) && n < kPoolLines; cur = line(cur).next) {
    ++n;
  }
  return n;
}

int position_in_section(int section, int index) {
  int n = 0;
  for (int cur = section_first(section); valid_line(cur) && n < kPoolLines;
       cur = line(cur).next, ++n) {
    if (cur == index) return n;
  }
  return -1;
}

int step_lines(int index, int steps, int* moved) {
  int taken = 0;
  while (valid_line(index) && steps != 0) {
    const int to = steps < 0 ? line(index).prev : line(index).next;
    if (!valid_line(to)) break;
    index = to;
    // Steps moves toward 0 from either side: -3 on a section's second line takes one step, and
    // *moved gets 1.
    steps += steps < 0 ? 1 : -1;
    ++taken;
  }
  if (moved != nullptr) *moved = taken;
  return index;
}

int paragraph_start(int index) {
  if (!valid_line(index) || has_flag(index, LINE_RULER)) return index;
  for (int steps = 0; steps < kPoolLines; ++steps) {
    const int prev = line(index).prev;
    // A paragraph end sits on a paragraph's last line, so finding it on the previous line means
    // index starts a new one.
    if (!valid_line(prev) || has_flag(prev, LINE_PARA_END) || has_flag(prev, LINE_RULER)) break;
    index = prev;
  }
  return index;
}

void follow_split(BlockMarks* marks, int from, int col, int to) {
  if (marks == nullptr) return;
  auto follow = [&](int& mark_line, int& mark_col) {
    // With a split at column 10, a mark at 14 moves to column 4 of the new line, while one at 9
    // stays.
    if (mark_line == from && mark_col >= col) {
      mark_line = to;
      mark_col -= col;
    }
  };
  follow(marks->begin_line, marks->begin_col);
  follow(marks->end_line, marks->end_col);
}

void end_paragraph_before_ruler(int index) {
  if (!has_flag(index, LINE_RULER)) return;
  const int prev = line(index).prev;
  if (valid_line(prev) && !has_flag(prev, LINE_RULER)) line(prev).flags |= LINE_PARA_END;
}

}  // namespace addendum
