// The section editor's edits of the chain: splitting and deleting lines,
// joining after a delete, tab stops and ruler lines, the paragraph marks,
// reloading the defaults and the section information box.
#include <cstdio>
#include <cstring>

#include "addendum/addendum_file.h"
#include "addendum/form_commands.h"
#include "addendum/paragraph_reflow.h"
#include "addendum/section_editor_internal.h"
#include "addendum/text_editor.h"
#include "console/keyboard.h"
#include "console/screen.h"

namespace addendum {

namespace {

SectionEditorState& S() { return section_editor_state(); }

constexpr std::uint8_t kParagraphMarks = LINE_HIGHLIGHT | LINE_STAR;

// The information box and what it says.
constexpr console::WindowRect kInfoBox{9, 13, 15, 67};
constexpr int kInfoCol = 15, kInfoColour = colour::kText, kInfoBoxColour = colour::kEmpty;

// Enter and Alt-I when the pool has no line left do nothing, and say so with a beep (as the
// characters typed onto a full line do), so that a paste does not run paragraphs together
// unheard; so does Tab where its blanks stop at a full line.
void refuse_for_want_of_lines() { console::beep(); }

}  // namespace

int tab_to_stop(int section, int line_index, BlockMarks* marks) {
  SectionEditorState& st = S();
  char ruler[kLineTextSize];
  active_ruler(line_index, ruler);
  int stop = -1;
  for (int p = st.col + 1; p < static_cast<int>(kLineWidth); ++p) {
    if (static_cast<unsigned char>(ruler[p]) != kNoStop) {
      stop = p;
      break;
    }
  }
  if (stop < 0) return line_index;
  TextPoint c{line_index, st.col};
  bool full = false;
  for (int guard = 0; c.col < stop && guard < static_cast<int>(kLineWidth); ++guard) {
    int length = line_length(c.line);
    if (length >= static_cast<int>(kLineWidth)) {
      // A blank more would push the last character out of a full line (one read so from the
      // file, or left full when no line was free): it is refilled first, and without a free
      // line for that the blanks stop here.
      const int start = reflow_paragraph(section, c.line, 1, marks, &c);
      if (c.line != start) break;
      length = line_length(c.line);
      if (length >= static_cast<int>(kLineWidth)) {
        full = true;
        break;
      }
    }
    if (c.col > length) c.col = length;
    char text[kLineTextSize + 1];
    std::memcpy(text, line(c.line).text, static_cast<std::size_t>(length));
    std::memmove(text + c.col + 1, text + c.col, static_cast<std::size_t>(length - c.col));
    text[c.col] = ' ';
    set_line_text(c.line, text, length + 1);
    ++c.col;
    if (line_length(c.line) > kFillColumns) {
      // The line is refilled; the blanks go on where the cursor's text went,
      // unless the cursor went down with the end of the line.
      const int start = reflow_paragraph(section, c.line, 1, marks, &c);
      if (c.line != start) break;
    }
  }
  const int prev = line(c.line).prev;
  if (valid_line(prev) && !has_flag(prev, LINE_RULER)) line(prev).flags |= LINE_PARA_END;
  if (full) refuse_for_want_of_lines();
  const char kind = ruler[stop];
  if (!full && (kind == 'R' || kind == 'D')) {
    editor_state().align = 1;
    editor_state().decimal = kind == 'D';
  }
  st.line = c.line;
  st.col = c.col;
  return c.line;
}

namespace section {

void split_line() {
  SectionEditorState& st = S();
  const int cur = st.line;
  const int top = top_position();
  TextPoint to{cur, 0};
  if (has_flag(cur, LINE_RULER)) {
    if (st.col == 0) {
      if (new_line_before(st.section, cur, LINE_PARA_END) < 0) return refuse_for_want_of_lines();
    } else {
      const int next = line(cur).next;
      const std::uint8_t flags = has_flag(next, LINE_RULER) ? LINE_PARA_END : 0;
      to.line = new_line_after(cur, flags);
      if (to.line < 0) return refuse_for_want_of_lines();
    }
  } else {
    const std::uint8_t flags = line(cur).flags;
    const int n = new_line_after(cur, flags);
    if (n < 0) return refuse_for_want_of_lines();
    const int length = line_length(cur);
    const int col = st.col < length ? st.col : length;
    if (col >= length) line(n).flags &= static_cast<std::uint8_t>(~kParagraphMarks);
    line(cur).flags |= LINE_PARA_END;
    set_line_text(n, line(cur).text + col, length - col);
    set_line_text(cur, line(cur).text, col);
    follow_split(&st.marks, cur, col, n);
    to.line = n;
  }
  if (st.row < kLastTextRow) {
    ++st.row;
    scroll_text_area(kOpenBelow, 1);
  } else {
    scroll_text_area(kScrollAbove, 1);
  }
  show_point(to, top);
}

void delete_line() {
  SectionEditorState& st = S();
  const int cur = st.line;
  const int top = top_position();
  if (st.marks.marks_line(cur)) st.marks.drop();
  scroll_text_area(kCloseBelow, 1);
  const int next = line(cur).next;
  int current = cur;
  if (!valid_line(next)) {
    // The last line stays, emptied; an emptied ruler is no ruler any more.
    set_line_text(cur, "", 0);
    line(cur).flags &= static_cast<std::uint8_t>(~(LINE_PARA_END | kParagraphMarks | LINE_RULER));
  } else {
    remove_line(st.section, cur);
    current = next;
  }
  end_paragraph_before_ruler(current);
  show_point(TextPoint{current, 0}, top);
}

void join_after_delete() {
  SectionEditorState& st = S();
  const int cur = st.line;
  if (has_flag(cur, LINE_RULER)) return;
  // Pressed on an empty line or at the end of the text (not deleting the last
  // characters), the key joins the next paragraph.
  const EditorState& ed = editor_state();
  if (ed.key_length == 0 || ed.key_pos >= ed.key_length) {
    const int next = line(cur).next;
    if (valid_line(next) && !has_flag(next, LINE_RULER)) {
      line(cur).flags &= static_cast<std::uint8_t>(~LINE_PARA_END);
    }
  }
  TextPoint c = cursor();
  const int top = top_position();
  reflow_paragraph(st.section, cur, 1, &st.marks, &c);
  show_point(c, top);
}

void insert_ruler() {
  SectionEditorState& st = S();
  const int top = top_position();
  const int n = new_line_before(st.section, st.line, LINE_RULER);
  if (n < 0) return refuse_for_want_of_lines();
  char stops[kLineWidth];
  std::memset(stops, kNoStop, sizeof stops);
  set_line_text(n, stops, static_cast<int>(kLineWidth));
  end_paragraph_before_ruler(n);
  show_point(TextPoint{n, 0}, top);
}

void toggle_paragraph_flag(std::uint8_t flag) {
  SectionEditorState& st = S();
  const bool clear = has_flag(st.line, flag);
  int index = paragraph_start(st.line);
  for (int steps = 0; valid_line(index) && steps < kPoolLines; ++steps) {
    if (clear) {
      line(index).flags &= static_cast<std::uint8_t>(~flag);
    } else {
      line(index).flags |= flag;
    }
    const int next = line(index).next;
    if (has_flag(index, LINE_PARA_END) || has_flag(index, LINE_RULER) ||
        has_flag(next, LINE_RULER)) {
      break;
    }
    index = next;
  }
  redraw_window();
}

void zap_section() {
  SectionEditorState& st = S();
  if (form::zap_question() != 1) return;
  st.marks.drop();
  st.block_mode = kBlockNone;
  free_section_lines(st.section);
  load_addendum(kLoadSection, st.section, nullptr, nullptr);
  // Only the first paragraph of the defaults stays, and an empty line after it.
  int index = section_first(st.section);
  for (int steps = 0; valid_line(index) && steps < kPoolLines; ++steps) {
    if (has_flag(index, LINE_PARA_END)) break;
    index = line(index).next;
  }
  if (valid_line(index)) {
    while (valid_line(line(index).next)) remove_line(st.section, line(index).next);
    if (line_length(index) > 0) new_line_after(index, 0);
  }
  const int last = last_line(st.section);
  st.row = kLastTextRow;
  st.line = last;
  st.col = line_length(last);
  redraw_window();
}

void tab_key() {
  SectionEditorState& st = S();
  if (has_flag(st.line, LINE_RULER)) {
    // On a ruler line Tab goes to its next stop; blanks would be no ruler.
    const char* stops = line(st.line).text;
    for (int p = st.col + 1; p < line_length(st.line); ++p) {
      if (static_cast<unsigned char>(stops[p]) != kNoStop) {
        st.col = p;
        break;
      }
    }
    return;
  }
  const int top = top_position();
  tab_to_stop(st.section, st.line, &st.marks);
  show_point(cursor(), top);
}

void show_section_information() {
  SectionEditorState& st = S();
  const console::WindowRect& b = kInfoBox;
  console::SavedWindow saved(b.top, b.left, b.bottom, b.right);
  console::clear_area(kInfoBoxColour, b.top, b.left, b.bottom, b.right);
  console::draw_frame(b);
  char text[64];
  std::snprintf(text, sizeof text, "Current Section Uses %d Buffer Lines.",
                count_lines(st.section));
  console::put_text(10, kInfoCol, text, kInfoColour);
  std::snprintf(text, sizeof text, "This Section will be Printed on %s.", "Separate Sheet");
  console::put_text(13, kInfoCol, text, kInfoColour);
  std::snprintf(text, sizeof text, "Current Section Contains %d Print Lines.",
                count_print_lines(st.section));
  console::put_text(14, kInfoCol, text, kInfoColour);
  console::get_key();
}

}  // namespace section

}  // namespace addendum
