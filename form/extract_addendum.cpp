// Alt-X in the section editor: the same section of another report's addendum inserted at the
// cursor, appended to the section, or put in its place.
#include <cstring>
#include <utility>

#include "addendum/addendum_file.h"
#include "addendum/extract.h"
#include "addendum/line_chain.h"
#include "addendum/section_editor.h"
#include "addendum/text_editor.h"
#include "addendum/work_buffers.h"
#include "form/extract_box.h"
#include "form/extract_source.h"

namespace form {

namespace {

using addendum::kNoLine;
using addendum::line;
using addendum::valid_line;

// The section's own chain is set aside while the source's section is loaded in its place.  A
// chain of one line would then read as a free line (both links -1), so that line is marked
// taken by linking it to itself until the chain is put back.
class ChainSetAside {
 public:
  explicit ChainSetAside(int section)
      : section_(section), first_(addendum::section_first(section)) {
    single_ = valid_line(first_) && line(first_).prev == kNoLine && line(first_).next == kNoLine;
    if (single_) line(first_).prev = first_;
    addendum::section_first(section_) = kNoLine;
  }
  ~ChainSetAside() {
    addendum::section_first(section_) = first_;
    if (single_) line(first_).prev = kNoLine;
  }
  ChainSetAside(const ChainSetAside&) = delete;
  ChainSetAside& operator=(const ChainSetAside&) = delete;

 private:
  int section_;
  std::int16_t first_;
  bool single_ = false;
};

// The source's section loaded into free lines of the pool as a chain of its own, starting at
// its first text line (the rulers and default text before it are released): the chain's first
// line, or -1 when it holds no text (nothing of it is then kept).
int load_source_chain(int section, const addendum::OtherAddendum& file) {
  ChainSetAside own(section);
  addendum::load_other_section(file, section);
  int first = addendum::first_text_line(section, 0);
  if (first >= 0 && line(first).text[0] == '\0' && line(first).next == kNoLine) first = -1;
  int cur = addendum::section_first(section);
  for (int steps = 0; valid_line(cur) && cur != first && steps < addendum::kPoolLines; ++steps) {
    const int next = line(cur).next;
    addendum::release_line(cur);
    cur = next;
  }
  if (first >= 0) line(first).prev = kNoLine;
  return first;
}

int chain_last(int first) {
  int last = first;
  for (int steps = 0; valid_line(line(last).next) && steps < addendum::kPoolLines; ++steps)
    last = line(last).next;
  return last;
}

// Links the chain that starts at `first` in front of line b, or behind line a.
void link_before(int section, int first, int b) {
  const int last = chain_last(first);
  const int prev = line(b).prev;
  line(last).next = static_cast<std::int16_t>(b);
  line(b).prev = static_cast<std::int16_t>(last);
  line(first).prev = static_cast<std::int16_t>(prev);
  if (valid_line(prev))
    line(prev).next = static_cast<std::int16_t>(first);
  else
    addendum::section_first(section) = static_cast<std::int16_t>(first);
}

void link_after(int first, int a) {
  const int last = chain_last(first);
  const int next = line(a).next;
  line(a).next = static_cast<std::int16_t>(first);
  line(first).prev = static_cast<std::int16_t>(a);
  line(last).next = static_cast<std::int16_t>(next);
  if (valid_line(next)) line(next).prev = static_cast<std::int16_t>(last);
}

// Splits line `index` at text position `position`: the new line after it takes the rest of the
// text, the line's flags and its paragraph end.  The new line, or -1 when the pool has none.
int split_line_at(int index, int position) {
  const int n = addendum::alloc_line();
  if (n < 0) return -1;
  addendum::AddendumLine& head = line(index);
  addendum::AddendumLine& tail = line(n);
  const int length = addendum::line_length(index);
  addendum::set_line_text(n, head.text + position, length - position);
  tail.flags = head.flags;
  tail.reserved = 0;
  head.flags &= static_cast<std::uint8_t>(~addendum::LINE_PARA_END);
  addendum::set_line_text(index, head.text, position);
  addendum::insert_line_after(index, n);
  return n;
}

// The split undone: the tail's text and paragraph end back on its line, the tail released.
void join_split(int section, int index, int tail) {
  const int length = addendum::line_length(index);
  char text[addendum::kLineTextSize] = {};
  std::memcpy(text, line(index).text, static_cast<std::size_t>(length));
  const int rest = addendum::line_length(tail);
  std::memcpy(text + length, line(tail).text, static_cast<std::size_t>(rest));
  addendum::set_line_text(index, text, length + rest);
  line(index).flags |= static_cast<std::uint8_t>(line(tail).flags & addendum::LINE_PARA_END);
  addendum::remove_line(section, tail);
}

// Where the cursor stands afterwards.
void move_cursor(int to_line, int col) {
  addendum::SectionEditorState& se = addendum::section_editor_state();
  se.line = to_line;
  se.col = col;
}

// The section's lines have gone: so has the block marked on them.
void drop_block() {
  addendum::SectionEditorState& se = addendum::section_editor_state();
  se.marks.drop();
  se.block_mode = addendum::kBlockNone;
}

// Line `index` was cut at `position` and its rest moved to line `tail`: a block mark on that
// rest moves with it, so the block still covers the same text.
void follow_split(int index, int position, int tail) {
  addendum::BlockMarks& marks = addendum::section_editor_state().marks;
  for (auto [line_of, col_of] : {std::pair{&marks.begin_line, &marks.begin_col},
                                 std::pair{&marks.end_line, &marks.end_col}}) {
    if (*line_of != index || *col_of < position) continue;
    *line_of = tail;
    *col_of -= position;
  }
}

// I: the chain in front of the current line; a line whose text the cursor stands inside is
// split there first, and the chain goes between its two halves.  A ruler line is never split.
// At the start of the line the chain's first line becomes the current line; otherwise the
// cursor stays where it was.  A split is undone when the source holds no text to put there.
int insert_chain(int section, int index, int position, const addendum::OtherAddendum& file) {
  const int length = addendum::line_length(index);
  const bool ruler = addendum::has_flag(index, addendum::LINE_RULER);
  int tail = -1;
  if (!ruler && position > 0 && position < length) {
    tail = split_line_at(index, position);
    if (tail < 0) return 0;
  }
  const int first = load_source_chain(section, file);
  if (first < 0) {
    if (tail >= 0) join_split(section, index, tail);
    return 0;
  }
  if (tail >= 0) follow_split(index, position, tail);
  link_before(section, first, tail >= 0 ? tail : index);
  if (position <= 0)
    move_cursor(first, 0);
  else
    move_cursor(index, position < length ? position : length);
  return 1;
}

}  // namespace

int extract_addendum_section(int section, int line_index, int position) {
  if (section < 0 || section >= addendum::kSectionCount || !valid_line(line_index)) return 0;
  addendum::EditorState& ed = addendum::editor_state();
  const bool line_mode = ed.line_mode;
  ed.line_mode = false;  // the questions are typed as field text
  char path[addendum::kPathBufferSize];
  char placement = 0;
  {
    ExtractBox box(kExtractSectionTitle);
    if (box.ask_report_name(path)) placement = box.ask_letter(kPlacementQuestion, "IAR");
  }
  ed.line_mode = line_mode;
  if (placement == 0) return 0;
  SourceReport source;
  if (!read_source_report(path, &source)) {
    show_bad_report(kExtractSectionTitle);
    return 0;
  }
  char addendum_path[addendum::kPathBufferSize];
  if (!source_addendum_path(path, addendum_path)) return 0;
  // The source's addendum is read whole before any line of the section is released.
  const addendum::OtherAddendum file = addendum::read_other_addendum(addendum_path);
  if (file.state == addendum::OtherAddendumState::kDamaged) {
    show_bad_report(kExtractSectionTitle, kBadAddendum);
    return 0;
  }
  if (placement == 'R') {
    addendum::load_other_section(file, section);
    drop_block();
    move_cursor(addendum::section_first(section), 0);
    return 1;
  }
  if (placement == 'A') {
    const int first = load_source_chain(section, file);
    if (first < 0) return 0;
    link_after(first, addendum::last_line(section));
    move_cursor(first, 0);
    return 1;
  }
  return insert_chain(section, line_index, position, file);
}

}  // namespace form
