// The paragraph refill of the section editor.
#include "addendum/paragraph_reflow.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace addendum {

namespace {

bool is_break(char c) { return c == ' ' || c == '-'; }

// Moves `take` characters from the front of d to the end of e, keeping the
// cursor and the marks on the characters they stood on.
void move_front(int e, int d, int take, BlockMarks* marks, TextPoint* cursor) {
  const int e_len = line_length(e);
  const int d_len = line_length(d);
  char joined[kLineTextSize + kLineTextSize];
  std::memcpy(joined, line(e).text, static_cast<std::size_t>(e_len));
  std::memcpy(joined + e_len, line(d).text, static_cast<std::size_t>(take));
  set_line_text(e, joined, e_len + take);
  set_line_text(d, line(d).text + take, d_len - take);
  auto follow = [&](int& at_line, int& col) {
    if (at_line != d) return;
    if (col < take) {
      at_line = e;
      col += e_len;
    } else {
      col -= take;
    }
  };
  if (cursor != nullptr) follow(cursor->line, cursor->col);
  if (marks != nullptr) {
    follow(marks->begin_line, marks->begin_col);
    follow(marks->end_line, marks->end_col);
  }
}

void clamp_point(int index, TextPoint* cursor) {
  if (cursor != nullptr && cursor->line == index && cursor->col > line_length(index)) {
    cursor->col = line_length(index);
  }
}

// Takes a line that went empty out of the chain; the cursor goes to `to`.
void drop_line(int section, int index, int to, int to_col, BlockMarks* marks, TextPoint* cursor) {
  if (marks != nullptr && marks->marks_line(index)) marks->drop();
  if (cursor != nullptr && cursor->line == index) *cursor = TextPoint{to, to_col};
  remove_line(section, index);
}

// Where the piece of a long text that starts at `start` ends: what fits into a filled line.
int piece_end(const char* text, int length, int start) {
  return start + fitting_prefix(text + start, length - start, kFillColumns, true);
}

}  // namespace

bool flow_long_line(int section, int line_index, const char* text, int length, BlockMarks* marks,
                    TextPoint* cursor) {
  if (!valid_line(line_index) || length <= 0) return false;
  // The new lines first, all or none.
  const std::uint8_t flags = line(line_index).flags;
  const auto inner = static_cast<std::uint8_t>(flags & ~LINE_PARA_END);
  int last = line_index;
  int added = 0;
  for (int start = piece_end(text, length, 0); start < length;
       start = piece_end(text, length, start)) {
    const int n = new_line_after(last, inner);
    if (n < 0) {
      for (; added > 0; --added) remove_line(section, line(line_index).next);
      return false;
    }
    last = n;
    ++added;
  }
  line(line_index).flags = inner;
  line(last).flags |= flags & LINE_PARA_END;

  // Then the pieces into them; the points on the line go to the piece that holds their character.
  int at = line_index;
  for (int start = 0; start < length;) {
    const int end = piece_end(text, length, start);
    const int kept = end < length && text[end - 1] == ' ' ? end - start - 1 : end - start;
    set_line_text(at, text + start, kept);
    auto follow = [&](int& point_line, int& col) {
      if (point_line != line_index || col < start || (col >= end && end < length)) return;
      point_line = at;
      col = std::min(col - start, kept);
    };
    if (cursor != nullptr) follow(cursor->line, cursor->col);
    if (marks != nullptr) {
      follow(marks->begin_line, marks->begin_col);
      follow(marks->end_line, marks->end_col);
    }
    start = end;
    if (start < length) at = line(at).next;
  }
  reflow_paragraph(section, last, 1, marks, cursor);
  return true;
}

int fitting_prefix(const char* text, int length, int room, bool may_cut) {
  if (room <= 0) return 0;
  if (length <= room) return length;
  for (int j = room - 1; j >= 0; --j) {
    if (is_break(text[j])) return j + 1;
  }
  return may_cut ? room : 0;
}

int reflow_paragraph(int section, int line_index, int count, BlockMarks* marks, TextPoint* cursor) {
  if (!valid_line(line_index) || has_flag(line_index, LINE_RULER)) return line_index;
  int result = line_index;
  int e = line_index;
  bool e_new = false;
  bool after_split = false;
  for (int guard = 0; guard < 4 * kPoolLines; ++guard) {
    // 1. A line of 78 or more characters is split: filling goes on from a new
    // line before it.  Without a free line it keeps its 78 characters.
    if (line_length(e) >= static_cast<int>(kLineWidth)) {
      const int n = new_line_before(section, e, line(e).flags & ~LINE_PARA_END);
      if (n >= 0) {
        if (result == e) result = n;
        e = n;
        e_new = true;
        after_split = true;
      }
    }
    // 2. The paragraph ends here (a ruler line is never pulled in).
    const int d = line(e).next;
    if (!valid_line(d) || has_flag(e, LINE_PARA_END) || count == 0 || has_flag(d, LINE_RULER)) {
      break;
    }
    bool counted = true;
    if (line_length(e) > 0 || e_new) {
      // 3. e takes what fits of d.
      bool added_blank = false;
      int e_len = line_length(e);
      if (e_len > 0 && e_len < static_cast<int>(kLineWidth) && !is_break(line(e).text[e_len - 1])) {
        line(e).text[e_len++] = ' ';
        added_blank = true;
      }
      const int take =
          fitting_prefix(line(d).text, line_length(d), kFillColumns - e_len, e_len == 0);
      move_front(e, d, take, marks, cursor);
      e_len = line_length(e);
      if ((take > 0 || added_blank) && e_len > 0 && line(e).text[e_len - 1] == ' ') {
        line(e).text[e_len - 1] = '\0';
        clamp_point(e, cursor);
      }
      if (line_length(d) == 0) {
        // 4. An emptied d goes; its paragraph end passes to e.
        line(e).flags |= line(d).flags & LINE_PARA_END;
        drop_line(section, d, e, line_length(e), marks, cursor);
      } else {
        if (after_split) {
          const int after = line(d).next;
          const int both = line_length(d) + (valid_line(after) ? line_length(after) : 0);
          if (both < kFillColumns) counted = false;
        }
        e = d;
        e_new = false;
      }
    } else {
      // 5. An empty e goes; d takes its place.
      if (result == e) result = d;
      drop_line(section, e, d, 0, marks, cursor);
      e = d;
      e_new = false;
    }
    after_split = false;
    if (counted && count > 0) --count;
  }
  return result;
}

}  // namespace addendum
