// Blocks in a section: putting the marks in order, telling which lines a block
// covers, copying a block to the cursor and deleting it.
#include "addendum/block_commands.h"

#include <algorithm>
#include <cstring>

#include "addendum/block_lines.h"

namespace addendum {

namespace {

// True when a lies before b in the chain (or is b).
bool line_not_after(int a, int b) {
  for (int cur = a, steps = 0; valid_line(cur) && steps < kPoolLines;
       cur = line(cur).next, ++steps) {
    if (cur == b) return true;
  }
  return false;
}

bool cursor_inside(const TextPoint& c, const BlockMarks& m) {
  const int length = line_length(c.line);
  const bool text_follows = c.col < length;
  if (c.line == m.begin_line && c.line == m.end_line) {
    return c.col > m.begin_col && c.col <= m.end_col && text_follows;
  }
  if (c.line == m.begin_line) return c.col > m.begin_col;
  if (c.line == m.end_line) return c.col <= m.end_col && text_follows;
  return line_in_block(c.line, m.begin_line, m.end_line);
}

}  // namespace

void normalise_marks(BlockMarks* marks) {
  if (!marks->complete()) return;
  const bool same = marks->begin_line == marks->end_line;
  const bool end_first =
      same ? marks->end_col < marks->begin_col : line_not_after(marks->end_line, marks->begin_line);
  if (end_first) {
    std::swap(marks->begin_line, marks->end_line);
    std::swap(marks->begin_col, marks->end_col);
  }
}

bool line_in_block(int index, int begin_line, int end_line) {
  if (!valid_line(index) || !valid_line(begin_line) || !valid_line(end_line)) return false;
  for (int cur = begin_line, steps = 0; valid_line(cur) && steps < kPoolLines;
       cur = line(cur).next, ++steps) {
    if (cur == index) return true;
    if (cur == end_line) return false;
  }
  return false;
}

int copy_block(int section, TextPoint* cursor, BlockMarks* marks, BlockMarks* follow) {
  const BlockMarks m = *marks;
  if (!m.complete() || cursor_inside(*cursor, m)) return 0;
  DetachedLines copies;
  for (int cur = m.begin_line, steps = 0; valid_line(cur) && steps < kPoolLines;
       cur = line(cur).next, ++steps) {
    const int length = line_length(cur);
    const int from = cur == m.begin_line ? m.begin_col : 0;
    int to = cur == m.end_line ? m.end_col + 1 : length;
    if (to > length) to = length;
    const int n = copies.add(line(cur).flags);
    if (n < 0) {
      copies.release();
      return 0;
    }
    if (from < to) set_line_text(n, line(cur).text + from, to - from);
    if (cur == m.end_line) break;
  }
  return insert_marked(section, cursor, copies, follow, marks) ? 1 : 0;
}

void delete_block(int section, TextPoint* cursor, const BlockMarks& m) {
  if (!m.complete()) return;
  const int begin = m.begin_line, end = m.end_line;
  const int begin_len = line_length(begin), end_len = line_length(end);
  // What stays of the begin line and from where the end line's rest runs.  Marks that edits
  // left past the text, or (on one line) in the wrong order, cover nothing of it.
  const int head = std::clamp(m.begin_col, 0, begin_len);
  const int tail_from = std::clamp(m.end_col + 1, begin == end ? head : 0, end_len);
  const bool begin_stays = head > 0;
  const bool rest_stays = tail_from < end_len;
  // The cursor leaves the block for a line that survives.
  if (line_in_block(cursor->line, begin, end)) {
    if (begin_stays || (begin == end && rest_stays)) {
      cursor->line = begin;
    } else if (valid_line(line(begin).prev)) {
      cursor->line = line(begin).prev;
    } else if (rest_stays) {
      cursor->line = end;
    } else {
      cursor->line = line(end).next;
    }
  }
  cursor->col = 0;
  const int after_end = line(end).next;
  if (begin == end) {
    char text[kLineTextSize + 1];
    std::memcpy(text, line(begin).text, static_cast<std::size_t>(head));
    std::memcpy(text + head, line(begin).text + tail_from,
                static_cast<std::size_t>(end_len - tail_from));
    set_line_text(begin, text, head + end_len - tail_from);
    if (!begin_stays && !rest_stays) remove_line(section, begin);
  } else {
    if (begin_stays) set_line_text(begin, line(begin).text, head);
    if (rest_stays) set_line_text(end, line(end).text + tail_from, end_len - tail_from);
    for (int cur = line(begin).next, steps = 0; valid_line(cur) && cur != end && steps < kPoolLines;
         ++steps) {
      const int next = line(cur).next;
      remove_line(section, cur);
      cur = next;
    }
    if (!rest_stays) remove_line(section, end);
    if (!begin_stays) remove_line(section, begin);
  }
  // A ruler line that now follows a text line ends that line's paragraph.
  end_paragraph_before_ruler(rest_stays ? end : after_end);
  if (section_first(section) < 0) {
    const int n = alloc_line();
    if (n >= 0) append_line(section, n);
    cursor->line = section_first(section);
  }
  if (!valid_line(cursor->line)) cursor->line = section_first(section);
}

}  // namespace addendum
