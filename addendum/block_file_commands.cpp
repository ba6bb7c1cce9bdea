// The ^K prefix of the section editor and its second keys: marking, copying,
// moving and deleting the block, and the block file commands (write, read,
// print through the document printer, delete).
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "addendum/block_commands.h"
#include "addendum/block_file.h"
#include "addendum/block_lines.h"
#include "addendum/document_printer.h"
#include "addendum/file_picker.h"
#include "addendum/section_editor_internal.h"
#include "addendum/work_buffers.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "platform/dos_files.h"

namespace addendum {

namespace {

// Runs the second key after ^K: block_command reads it, reduces it to a letter and calls the
// helper for it. The helpers share the marks and block_mode in the section editor's state; copy,
// move, delete and write run only in kBlockShown, which mark_end or hide_or_show sets. Commands
// that change the text work on a local cursor and pass it to section::show_point with the top
// position read before the change.
SectionEditorState& S() { return section_editor_state(); }

constexpr int kIndicatorColour = colour::kMessage;

// The second key as its letter: a control character stands for its letter.
char command_letter(KeyCode k) {
  // ^B arrives as 2 and becomes 'A' + 1 = 'B', so the second key works with or without Ctrl.
  if (k >= 1 && k <= 26) return static_cast<char>('A' + k - 1);
  if (k < 0x100) return console::to_upper(k);
  return 0;
}

void mark_begin() {
  SectionEditorState& st = S();
  st.marks.begin_line = st.line;
  st.marks.begin_col = st.col;
  // A begin set while no block is active discards the old end, so mark_end has to follow; while a
  // block is shown its end is kept and the two are put in order.
  if (st.block_mode == kBlockNone) {
    st.block_mode = kBlockBegun;
    st.marks.end_line = kNoLine;
    st.marks.end_col = -1;
  }
  normalise_marks(&st.marks);
  redraw_window();
}

void mark_end() {
  SectionEditorState& st = S();
  if (st.block_mode == kBlockNone) {
    console::beep();
    return;
  }
  st.marks.end_line = st.line;
  st.marks.end_col = st.col;
  st.block_mode = kBlockShown;
  normalise_marks(&st.marks);
  redraw_window();
}

void hide_or_show() {
  SectionEditorState& st = S();
  // Hiding leaves the marks in place, so the next call can show the same block again if both ends
  // are set.
  if (st.block_mode != kBlockNone) {
    st.block_mode = kBlockNone;
  } else if (st.marks.complete()) {
    st.block_mode = kBlockShown;
  }
  redraw_window();
}

void copy_here(bool move) {
  SectionEditorState& st = S();
  TextPoint c = section::cursor();
  const int top = section::top_position();
  BlockMarks source = st.marks;
  BlockMarks copy = st.marks;
  // A move passes source as follow: if the insertion splits a line holding a source mark, the mark
  // goes with its text and delete_block still removes the right part. Copying first means a
  // refusal leaves the source whole.
  if (copy_block(st.section, &c, &copy, move ? &source : nullptr) == 0) {
    console::beep();
    return;
  }
  if (move) {
    // delete_block sets column 0 even when the cursor line survives, so it gets a copy and c keeps
    // its column.
    TextPoint after = c;
    delete_block(st.section, &after, source);
    // A cursor line that went with the source text gives way to where delete_block put it.
    if (position_in_section(st.section, c.line) < 0) c = after;
  }
  st.marks = copy;
  st.block_mode = kBlockNone;
  section::show_point(c, top);
}

void delete_here() {
  SectionEditorState& st = S();
  TextPoint c = section::cursor();
  const int top = section::top_position();
  delete_block(st.section, &c, st.marks);
  // The marked lines may have left the section, so the begin mark must not go on naming one.
  st.marks.begin_line = kNoLine;
  st.marks.begin_col = -1;
  st.block_mode = kBlockNone;
  section::show_point(c, top);
}

}  // namespace

void write_block(const BlockMarks& marks) {
  char path[kPathBufferSize];
  if (pick_file(path, sizeof path, "Write Block Name:", true) == 0) return;
  if (write_block_file(path, block_file_bytes(block_text(marks))) != 0) console::beep();
}

int read_block(int section, TextPoint* cursor, BlockMarks* marks) {
  char path[kPathBufferSize];
  if (pick_file(path, sizeof path, "Read Block Name:", false) == 0) return 0;
  std::vector<BlockLine> lines;
  if (!read_block_file(path, &lines) || lines.empty()) {
    console::beep();
    return 0;
  }
  DetachedLines added;
  for (const BlockLine& l : lines) {
    const int n = added.add(l.para_end ? LINE_PARA_END : 0);
    if (n < 0) {
      added.release();
      console::beep();
      return 0;
    }
    set_line_text(n, l.text.c_str(), static_cast<int>(l.text.size()));
  }
  // insert_marked gives the lines back itself when it fails, so unlike the loop above no release
  // is needed.
  if (!insert_marked(section, cursor, added, nullptr, marks)) {
    console::beep();
    return 0;
  }
  return 1;
}

void print_block_file() {
  char path[kPathBufferSize];
  if (pick_file(path, sizeof path, "Print Block Name:", false) == 0) return;
  console::SavedWindow screen(0, 0, 24, 79);
  // Only a printer that could not be started is told.
  if ((run_document_printer(path) & 0xFF00) == 0xFF00) show_spawn_error();
}

void delete_block_file() {
  char path[kPathBufferSize];
  if (pick_file(path, sizeof path, "Delete Block Name:", true) == 0) return;
  if (platform::dos_delete(path) != 0) console::beep();
}

void block_command() {
  SectionEditorState& st = S();
  console::put_text(kTopBorderRow, kBlockIndicatorCol, "^K ", kIndicatorColour);
  console::set_cursor(kTopBorderRow, kBlockIndicatorCol + 2);
  const KeyCode second = console::get_key();
  const char letter = command_letter(second);
  if (letter > ' ') {
    console::put_char_at(kTopBorderRow, kBlockIndicatorCol + 2, letter, kIndicatorColour);
  }
  const bool shown = st.block_mode == kBlockShown;
  switch (letter) {
    case 'B':
      mark_begin();
      break;
    case 'K':
      mark_end();
      break;
    case 'H':
      hide_or_show();
      break;
    case 'C':
    case 'V':
      if (shown) {
        copy_here(letter == 'V');
      } else {
        console::beep();
      }
      break;
    case 'Y':
      if (shown) {
        delete_here();
      } else {
        console::beep();
      }
      break;
    case 'W':
      if (shown) {
        write_block(st.marks);
        // This also follows a cancelled or failed write; the marks stay, so ^K H shows the block
        // again.
        st.block_mode = kBlockNone;
        redraw_window();
      } else {
        console::beep();
      }
      break;
    case 'R': {
      TextPoint c = section::cursor();
      const int top = section::top_position();
      // The result is not needed: on failure c and the marks are unchanged, and on success the
      // marks lie on the new text, hidden until ^K H.
      read_block(st.section, &c, &st.marks);
      st.block_mode = kBlockNone;
      section::show_point(c, top);
      break;
    }
    case 'P':
      print_block_file();
      break;
    case 'J':
      delete_block_file();
      break;
    case '?':
      section::show_section_information();
      break;
    default:
      console::beep();
      break;
  }
  show_active_ruler();
  // The cases break instead of returning, so the three prompt cells become border again whichever
  // key was pressed.
  for (int i = 0; i < 3; ++i) {
    console::put_char_at(kTopBorderRow, kBlockIndicatorCol + i, static_cast<char>(kBorderChar),
                         kFrameColour);
  }
}

}  // namespace addendum
