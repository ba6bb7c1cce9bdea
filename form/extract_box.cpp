// The extract's question box: opening it, asking and checking its answers, its messages, and
// the path of the source report built from the typed name.
#include "form/extract_box.h"

#include <cstring>

#include "addendum/build_path.h"
#include "addendum/line_input.h"
#include "addendum/work_buffers.h"
#include "console/colours.h"
#include "console/keyboard.h"
#include "form/extract_source.h"
#include "form/field_editor.h"
#include "platform/host_block.h"
#include "platform/key_codes.h"
#include "platform/screen_memory.h"

namespace form {

namespace {

constexpr char kTypeWord[] = " TEXT ";
constexpr std::size_t kFormExtLength = 3;  // the form extension's characters before its zero

// The inside of the box below its title.
void clear_inside() {
  console::clear_area(colour::kBackground, kQuestionRow, kExtractBox.left + 1, kMessageRow,
                      kMessageEndCol);
}

// The ending zero needs a byte too: the longest path that fits has kPathBufferSize - 1 characters.
bool copy_path(const std::string& from, char* path) {
  if (from.size() >= addendum::kPathBufferSize) return false;
  std::memcpy(path, from.c_str(), from.size() + 1);
  return true;
}

// The name in the data directory into `path`.
bool in_data_directory(const std::string& name, char* path) {
  if (!addendum::build_host_path(platform::hb::kDataDrive, platform::hb::kDataDir, name.c_str()))
    return false;
  return copy_path(addendum::path_buffer(), path);
}

}  // namespace

// Both windows are saved in the initialiser list, before the body draws: a save made after
// draw_box would give the box back instead of the page under it.
ExtractBox::ExtractBox(const char* title)
    : status_row_(kStatusRow, 0, kStatusRow, platform::kScreenCols - 1),
      window_(kExtractBox.top, kExtractBox.left, kExtractBox.bottom + 1, kExtractBox.right + 1) {
  console::draw_box(kExtractBox.left, kExtractBox.top, kExtractBox.right, kExtractBox.bottom, title,
                    colour::kBackground);
}

void ExtractBox::close() {
  window_.restore();
  status_row_.restore();
}

bool ExtractBox::ask(const ExtractQuestion& question, std::string* answer) {
  // The report name's answer runs over 40 columns, so a one-letter question asked after it in the
  // same box needs the row emptied first.
  if (question.width == 1) clear_inside();
  console::put_text(kQuestionRow, kQuestionCol, question.text, colour::kHighlight);
  console::put_text(kStatusRow, kTypeWordCol, kTypeWord, colour::kCaption);
  const addendum::LineAnswer typed =
      addendum::edit_line(kQuestionRow, question.col, question.width, question.default_answer);
  *answer = typed.text;
  // The text is handed over even when the result is false. True promises at least one character,
  // and the one-letter callers rely on that when they read typed[0].
  return typed.key == key::kReturn && !answer->empty();
}

void ExtractBox::show(const ExtractMessage& message) {
  console::put_text(kMessageRow, message.col, message.text, colour::kBox);
  console::beep();
  console::get_key();
  console::clear_area(colour::kBackground, kMessageRow, message.col, kMessageRow, kMessageEndCol);
  console::clear_keys();
}

bool ExtractBox::ask_report_name(char* path) {
  for (;;) {
    std::string typed;
    if (!ask(kReportNameQuestion, &typed)) return false;
    // A name with nothing left, a path that does not fit and a missing file all get the same
    // message and another try.
    if (source_report_path(typed.c_str(), path) && names_a_file(path)) return true;
    show(kFileNotFound);
  }
}

int ExtractBox::ask_comparable_number() {
  for (;;) {
    std::string typed;
    if (!ask(kComparableQuestion, &typed)) return -1;
    const char c = typed[0];
    if (c == 'S' || c == 's') return 0;
    if (c >= '0' && c <= '6') return c - '0';
    show(kInvalidComparable);
  }
}

char ExtractBox::ask_letter(const ExtractQuestion& question, const char* letters) {
  for (;;) {
    std::string typed;
    if (!ask(question, &typed)) return 0;
    const char c = console::to_upper(static_cast<unsigned char>(typed[0]));
    // strchr also finds the zero that ends `letters`, so an empty answer would pass here had ask()
    // not refused it.
    if (std::strchr(letters, c) != nullptr) return c;
    show(kInvalidResponse);
  }
}

bool source_report_path(const char* typed, char* path) {
  path[0] = '\0';
  std::string name(typed);
  // For " JONES .OLD" the leading blank goes first, then ".OLD", then the blank bared by that cut,
  // leaving "JONES". Blanks alone are erased whole.
  name.erase(0, name.find_first_not_of(' '));
  const std::size_t dot = name.find('.');
  if (dot != std::string::npos) name.erase(dot);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  if (name.empty()) return false;
  const char* ext = platform::host().form_ext();
  name += '.';
  name.append(ext, strnlen(ext, kFormExtLength));
  // Tested before the drive, so that "D:\X\JONES" is kept as typed and not sent to the data
  // directory.
  if (name.find('\\') != std::string::npos) return copy_path(name, path);
  if (name.size() > 1 && name[1] == ':') {
    if (!in_data_directory(name.substr(2), path)) return false;
    // The path was built with the data drive; putting the typed letter over its first character
    // moves "D:JONES" to the same directory on D.
    path[0] = name[0];
    return true;
  }
  return in_data_directory(name, path);
}

void show_bad_report(const char* title, const char* message) {
  ExtractBox box(title);
  console::put_text(kQuestionRow, kBadReportCol, message, colour::kBox);
  console::beep();
  console::get_key();
  box.close();
  console::clear_keys();
}

}  // namespace form
