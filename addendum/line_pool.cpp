// The addendum line pool: allocation of the 400 lines, the cyclic free-line
// search, release and counting of free lines, and the walks over a section.
#include "addendum/line_pool.h"

#include <cassert>
#include <cstring>

#include "console/exit.h"

namespace addendum {

namespace {

void make_empty(AddendumLine& l) {
  l.prev = kNoLine;
  l.next = kNoLine;
  std::memset(l.text, 0, sizeof l.text);
  l.flags = 0;
  l.reserved = 0;
}

bool is_unlinked(const AddendumLine& l) { return l.prev == kNoLine && l.next == kNoLine; }

// Appends a new empty line behind `index` (the last line of its chain) and
// gives `index` a paragraph end.  False when the pool has no free line.
bool extend_chain(int index) {
  int n = alloc_line();
  if (n < 0) return false;
  insert_line_after(index, n);
  line(n).flags = 0;
  line(index).flags |= LINE_PARA_END;
  return true;
}

}  // namespace

LinePoolState& pool_state() {
  static LinePoolState s;
  return s;
}

void reset_line_pool() {
  free_line_pool();
  pool_state() = LinePoolState{};
}

bool valid_line(int index) {
  return pool_state().lines != nullptr && index >= 0 && index < kPoolLines;
}

AddendumLine& line(int index) {
  assert(valid_line(index));
  if (!valid_line(index)) {
    // A bad index reaches a throw-away line that reads as free and empty.
    static AddendumLine no_line;
    make_empty(no_line);
    return no_line;
  }
  return pool_state().lines[index];
}

void init_line_pool() {
  for (int s = 0; s < kSectionCount; ++s) section_first(s) = kNoLine;
  LinePoolState& p = pool_state();
  if (p.lines == nullptr) {
    p.lines = static_cast<AddendumLine*>(app::alloc_mem(sizeof(AddendumLine) * kPoolLines));
  }
  for (int i = 0; i < kPoolLines; ++i) make_empty(p.lines[i]);
  p.free_line_count = kPoolLines;
  p.cursor = kPoolLines;
}

void free_line_pool() {
  for (int s = 0; s < kSectionCount; ++s) section_first(s) = kNoLine;
  LinePoolState& p = pool_state();
  if (p.lines != nullptr) app::free_mem(&p.lines);
  p.free_line_count = 0;
}

int alloc_line() {
  LinePoolState& p = pool_state();
  if (p.lines == nullptr) return -1;
  int probe = p.cursor;
  for (int n = 0; n < kPoolLines; ++n) {
    probe = (probe >= kPoolLines - 1) ? 0 : probe + 1;
    if (is_unlinked(p.lines[probe]) && !is_section_first(probe)) {
      p.cursor = probe;
      --p.free_line_count;
      return probe;
    }
  }
  return -1;
}

void release_line(int index) {
  if (!valid_line(index)) return;
  make_empty(line(index));
  ++pool_state().free_line_count;
}

int count_free_lines() {
  LinePoolState& p = pool_state();
  if (p.lines == nullptr) return p.free_line_count = 0;
  auto is_free = [&](int i) { return is_unlinked(p.lines[i]) && p.lines[i].text[0] == '\0'; };
  int count = 0;
  for (int i = 0; i < kPoolLines; ++i) count += is_free(i) ? 1 : 0;
  for (int s = 0; s < kSectionCount; ++s) {
    int f = section_first(s);
    if (valid_line(f) && is_free(f)) --count;
  }
  p.free_line_count = static_cast<std::int16_t>(count);
  return count;
}

std::int16_t free_line_count() { return pool_state().free_line_count; }

int last_line(int section) {
  int cur = section_first(section);
  if (!valid_line(cur)) return -1;
  // A chain never holds more lines than the pool; the bound keeps a damaged
  // chain from looping.
  for (int steps = 1; steps < kPoolLines && valid_line(line(cur).next); ++steps) {
    cur = line(cur).next;
  }
  return cur;
}

void insert_line_after(int after, int index) {
  if (!valid_line(after) || !valid_line(index)) return;
  AddendumLine& a = line(after);
  AddendumLine& n = line(index);
  n.prev = static_cast<std::int16_t>(after);
  n.next = a.next;
  if (valid_line(a.next)) line(a.next).prev = static_cast<std::int16_t>(index);
  a.next = static_cast<std::int16_t>(index);
}

void append_line(int section, int index) {
  if (!valid_line(index)) return;
  int last = last_line(section);
  if (last < 0) {
    line(index).prev = kNoLine;
    line(index).next = kNoLine;
    section_first(section) = static_cast<std::int16_t>(index);
  } else {
    insert_line_after(last, index);
  }
}

void free_section_lines(int section) {
  int cur = section_first(section);
  section_first(section) = kNoLine;
  for (int steps = 0; steps < kPoolLines && valid_line(cur); ++steps) {
    int next = line(cur).next;
    release_line(cur);
    cur = next;
  }
}

int first_text_line(int section, int mode) {
  int cur = section_first(section);
  int steps = 0;
  // 1. Leading ruler lines.
  while (valid_line(cur) && (line(cur).flags & LINE_RULER) && steps++ < kPoolLines) {
    if (line(cur).next == kNoLine && !extend_chain(cur)) return -1;
    cur = line(cur).next;
  }
  // 2. Leading default lines; mode 1 skips only the first default paragraph.
  while (valid_line(cur) && (line(cur).flags & LINE_DEFAULT) && steps++ < kPoolLines) {
    if (line(cur).next == kNoLine && !extend_chain(cur)) return -1;
    if (mode == 1 && (line(cur).flags & LINE_PARA_END)) {
      for (int n = line(cur).next; valid_line(n) && steps++ < kPoolLines; n = line(n).next) {
        if (line(n).text[0] != '\0' && !(line(n).flags & LINE_RULER)) return n;
      }
      return -1;
    }
    cur = line(cur).next;
  }
  // 3. The first line that is neither.
  return valid_line(cur) ? cur : -1;
}

bool section_has_user_text(int section) {
  int f = first_text_line(section, 0);
  return f >= 0 && (line(f).text[0] != '\0' || line(f).next != kNoLine);
}

int count_print_lines(int section) {
  int first = section_first(section);
  int last = last_line(section);
  if (last < 0) return 0;
  for (int steps = 0; last != first && line(last).text[0] == '\0' && steps < kPoolLines; ++steps) {
    last = line(last).prev;
    if (!valid_line(last)) return 0;
  }
  if (line(last).text[0] == '\0') return 0;  // nothing but empty lines
  int count = 0;
  for (int cur = first, steps = 0; valid_line(cur) && steps < kPoolLines;
       cur = line(cur).next, ++steps) {
    if (!(line(cur).flags & LINE_RULER)) ++count;
    if (cur == last) break;
  }
  return count;
}

}  // namespace addendum
