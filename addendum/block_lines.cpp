// A block's new lines: a chain of their own until they are put in at the
// cursor.
#include "addendum/block_lines.h"

namespace addendum {

namespace {

// A free line that is not one of the detached lines; -1 when the pool has none.  A chain of
// one line still looks free to the pool's search.
int alloc_beside(const DetachedLines& lines) {
  const int n = alloc_line();
  if (n >= 0 && n == lines.first) {
    ++pool_state().free_line_count;
    return kNoLine;
  }
  return n;
}

// Links the chain between `before` (-1: at the section's start) and `after`.
void link_between(int section, int before, int after, const DetachedLines& lines) {
  line(lines.first).prev = static_cast<std::int16_t>(before);
  line(lines.last).next = static_cast<std::int16_t>(after);
  if (valid_line(before)) {
    line(before).next = static_cast<std::int16_t>(lines.first);
  } else {
    section_first(section) = static_cast<std::int16_t>(lines.first);
  }
  if (valid_line(after)) line(after).prev = static_cast<std::int16_t>(lines.last);
}

}  // namespace

int DetachedLines::add(std::uint8_t flags) {
  const int n = alloc_beside(*this);
  if (n < 0) return kNoLine;
  set_line_text(n, "", 0);
  line(n).flags = flags;
  line(n).reserved = 0;
  if (first == kNoLine) {
    first = n;
  } else {
    insert_line_after(last, n);
  }
  last = n;
  return n;
}

void DetachedLines::release() {
  int cur = first;
  for (int steps = 0; valid_line(cur) && steps < kPoolLines; ++steps) {
    const int next = cur == last ? kNoLine : line(cur).next;
    release_line(cur);
    cur = next;
  }
  first = last = kNoLine;
}

bool insert_lines(int section, TextPoint* cursor, DetachedLines& lines, BlockMarks* follow) {
  const int cur = cursor->line;
  if (lines.empty() || !valid_line(cur)) return false;
  const int length = line_length(cur);
  if (cursor->col <= 0) {
    const int before = line(cur).prev;
    link_between(section, before, cur, lines);
    cursor->line = lines.first;
    cursor->col = 0;
    // An end mark on an empty cursor line stays behind the text it ended: that text now comes
    // before the new lines.
    if (follow != nullptr && follow->end_line == cur && follow->begin_line != cur && length == 0 &&
        valid_line(before)) {
      follow->end_line = before;
      follow->end_col = line_length(before);
    }
  } else if (cursor->col >= length) {
    const int after = line(cur).next;
    link_between(section, cur, after, lines);
    // A begin mark at the end of the cursor line stays ahead of the text it began: that text
    // now follows the new lines.
    if (follow != nullptr && follow->begin_line == cur && follow->begin_col >= length &&
        follow->end_line != cur && valid_line(after)) {
      follow->begin_line = after;
      follow->begin_col = 0;
    }
  } else {
    const int tail = alloc_beside(lines);
    if (tail < 0) return false;
    insert_line_after(cur, tail);
    line(tail).flags = line(cur).flags;
    line(tail).reserved = 0;
    set_line_text(tail, line(cur).text + cursor->col, length - cursor->col);
    set_line_text(cur, line(cur).text, cursor->col);
    line(cur).flags &= static_cast<std::uint8_t>(~LINE_PARA_END);
    follow_split(follow, cur, cursor->col, tail);
    link_between(section, cur, tail, lines);
  }
  // A ruler line among or after the new lines ends the paragraph before it.
  for (int n = lines.first, steps = 0; valid_line(n) && steps < kPoolLines; ++steps) {
    end_paragraph_before_ruler(n);
    if (n == lines.last) {
      end_paragraph_before_ruler(line(n).next);
      break;
    }
    n = line(n).next;
  }
  return true;
}

bool insert_marked(int section, TextPoint* cursor, DetachedLines& lines, BlockMarks* follow,
                   BlockMarks* marks) {
  if (!insert_lines(section, cursor, lines, follow)) {
    lines.release();
    return false;
  }
  const int last_length = line_length(lines.last);
  *marks = BlockMarks{lines.first, 0, lines.last, last_length > 0 ? last_length - 1 : 0};
  return true;
}

}  // namespace addendum
