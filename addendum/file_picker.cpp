// The file picker's box: the pattern as its title, the prompt, the input
// line, ten names a page, and the keys that type, page, change the pattern
// and choose.
#include "addendum/file_picker.h"

#include <cstring>
#include <string>

#include "addendum/work_buffers.h"
#include "console/colours.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "platform/dos_files.h"

namespace addendum {

namespace {

// Runs a key loop in which a file is named by typing and turned into a full path. One Picker
// carries the pattern, the list, the page start and the typed input between the drawing helpers
// and the key handling. Enter goes to take_input, which either ends the loop with a name or makes
// the input the new pattern and rebuilds the list. The entries buffer and the pattern must both be
// set before the first rebuild.
constexpr int kBoxLeft = 26, kBoxTop = 8, kBoxRight = 51, kBoxBottom = 23;
constexpr int kPromptRow = 10, kInputRow = 11, kInputCol = 29;
constexpr int kFirstNameRow = 13, kNameCol = 33, kExtCol = 42;
constexpr int kPageHintCol = 34;
constexpr int kBoxColour = colour::kBackground, kPromptColour = colour::kFrame;
constexpr int kNameColour = colour::kText, kInputColour = colour::kText;
constexpr int kInputEmptyColour = colour::kEmpty;
constexpr int kTitleWidth = kBoxRight - kBoxLeft - 1;

// The entries are borrowed from the scratch buffer and never freed here; a full list takes 300 x
// 13 = 3900 bytes of it. The input holds upper-case characters only.
struct Picker {
  char pattern[kPathBufferSize] = {};
  char* entries = nullptr;
  int count = 0;
  int first = 0;  // index of the first name shown
  bool names_only = false;
  std::string input;
};

// Decides whether the extension column can be left out: it says nothing new while the pattern has
// the same extension as the first pattern. When that first pattern cannot be built the answer is
// true, so the column stays hidden.
bool default_extension(const char* pattern) {
  char first[kPathBufferSize];
  if (!default_pick_pattern(first, sizeof first)) return true;
  const char* a = std::strrchr(pattern, '.');
  const char* b = std::strrchr(first, '.');
  return a != nullptr && b != nullptr && strcasecmp(a, b) == 0;
}

void draw_names(const Picker& p) {
  const bool show_ext = !default_extension(p.pattern);
  for (int i = 0; i < kPickPageRows; ++i) {
    const int row = kFirstNameRow + i;
    // Each row is blanked before the test for the end of the list, so a short page leaves no names
    // of the page before.
    for (int c = kBoxLeft + 1; c < kBoxRight; ++c) console::put_char_at(row, c, ' ', kBoxColour);
    const int index = p.first + i;
    if (index >= p.count) continue;
    const char* entry = p.entries + static_cast<std::size_t>(index) * kPickEntrySize;
    console::put_text(row, kNameCol, entry, kNameColour);
    // The extension sits at a fixed offset, 8 + 1 = 9 bytes into the entry, however short the name
    // is.
    if (show_ext) console::put_text(row, kExtCol, entry + kPickNameMax + 1, kNameColour);
  }
}

// Draws all twenty cells each time, so a character removed by Backspace turns back into an
// underscore.
void draw_input(const Picker& p) {
  for (int i = 0; i < kPickInputMax; ++i) {
    const bool typed = i < static_cast<int>(p.input.size());
    console::put_char_at(kInputRow, kInputCol + i,
                         typed ? p.input[static_cast<std::size_t>(i)] : '_',
                         typed ? kInputColour : kInputEmptyColour);
  }
  console::set_cursor(kInputRow, kInputCol + static_cast<int>(p.input.size()));
}

void draw_box(const Picker& p, const char* prompt) {
  // A long pattern shows its end.
  const std::size_t length = std::strlen(p.pattern);
  // The title has room for 51 - 26 - 1 = 24 characters; a pattern of 30 is shown from its seventh
  // character on.
  const char* title = length > static_cast<std::size_t>(kTitleWidth)
                          ? p.pattern + (length - static_cast<std::size_t>(kTitleWidth))
                          : p.pattern;
  console::draw_box(kBoxLeft, kBoxTop, kBoxRight, kBoxBottom, title, kBoxColour);
  const int prompt_length = static_cast<int>(std::strlen(prompt));
  const int width = kBoxRight - kBoxLeft + 1;
  console::put_text(kPromptRow, kBoxLeft + (width - prompt_length) / 2, prompt, kPromptColour);
  console::put_text(kBoxBottom, kPageHintCol, "PGUP/PGDN", kPromptColour);
}

void rebuild(Picker& p) {
  p.count = list_matching_names(p.pattern, p.names_only, p.entries, kPickListMax);
  // The old page start could lie past the end of a shorter new list.
  p.first = 0;
}

bool is_directory(const std::string& path) {
  // A negative answer means the attributes could not be read, which counts as no directory.
  const int attributes = platform::dos_get_attributes(path.c_str());
  return attributes >= 0 && (attributes & platform::kAttrDirectory) != 0;
}

// The typed input without its extension rules: what a directory test checks.
std::string typed_path(const Picker& p) {
  // With the pattern C:\DOCS\*.URD the input OLD gives C:\DOCS\OLD, while an input with a drive or
  // a backslash is tested as typed.
  if (p.input.find_first_of("\\:") != std::string::npos) return p.input;
  const std::string pattern = p.pattern;
  const std::size_t slash = pattern.find_last_of("\\:");
  return (slash == std::string::npos ? std::string() : pattern.substr(0, slash + 1)) + p.input;
}

// Tests the last part up to its first dot, so a path or an extension does not hide the reserved
// name. The comparison is exact and relies on the input being upper case.
bool is_scrap(const std::string& input) {
  const std::size_t part = input.find_last_of("\\:");
  std::string name = input.substr(part == std::string::npos ? 0 : part + 1);
  name = name.substr(0, name.find('.'));
  return name == kScrapName;
}

// Enter: a new pattern, or the chosen name.  True when the picker is done.
bool take_input(Picker& p, char* result, std::size_t result_size) {
  // Nothing typed composes an empty name: the picker ends without one.
  if (p.input.empty()) {
    result[0] = '\0';
    return true;
  }
  // A bare drive such as A: becomes A:. so that the directory test below has the drive's current
  // directory to look at.
  if (p.input.back() == ':') p.input += '.';
  const bool wildcard = p.input.find('*') != std::string::npos;
  const bool ends_in_dir = p.input.back() == '\\';
  std::string typed = p.input;
  // A directory is looked for, and listed, where a typed name would go.
  if (!wildcard && !ends_in_dir && is_directory(typed_path(p))) typed = typed_path(p) + '\\';
  char full[kPathBufferSize];
  if (!compose_file_name(full, sizeof full, p.pattern, typed.c_str())) {
    // The input is kept after a refusal, so it can be corrected.
    console::beep();
    return false;
  }
  if (wildcard || typed.back() == '\\') {
    std::memcpy(p.pattern, full, sizeof full);
    p.input.clear();
    rebuild(p);
    return false;
  }
  // The added one is the closing zero, which must fit in the caller's buffer too.
  if (is_scrap(p.input) || std::strlen(full) + 1 > result_size) {
    console::beep();
    return false;
  }
  std::memcpy(result, full, std::strlen(full) + 1);
  return true;
}

}  // namespace

int pick_file(char* result, std::size_t result_size, const char* prompt, bool names_only) {
  if (result == nullptr || result_size == 0) return 0;
  // Every later way out without a choice leaves the caller an empty name.
  result[0] = '\0';
  Picker p;
  p.names_only = names_only;
  p.entries = scratch_buffer();
  if (p.entries == nullptr || !default_pick_pattern(p.pattern, sizeof p.pattern)) {
    console::beep();
    return 0;
  }
  // Saved before anything is drawn; the screen comes back when this object goes out of scope, on
  // whichever return ends the loop.
  console::SavedWindow screen(0, 0, 24, 79);
  rebuild(p);
  bool redraw = true;
  for (;;) {
    if (redraw) {
      draw_box(p, prompt);
      draw_names(p);
      redraw = false;
    }
    draw_input(p);
    const KeyCode k = console::get_key();
    if (k == key::kEsc) return 0;
    if (k == key::kReturn) {
      const std::string pattern_before = p.pattern;
      if (take_input(p, result, result_size)) return static_cast<int>(std::strlen(result));
      redraw = pattern_before != p.pattern;
    } else if (k == key::kBackspace) {
      if (!p.input.empty()) p.input.pop_back();
    } else if (k == key::kPgDn) {
      // The last page is kept full: with 25 names the start goes 0, 10, 15, and with ten or fewer
      // it stays at 0.
      const int last_page = p.count > kPickPageRows ? p.count - kPickPageRows : 0;
      p.first = p.first + kPickPageRows < last_page ? p.first + kPickPageRows : last_page;
      draw_names(p);
    } else if (k == key::kPgUp) {
      // Stops at the first name: from 15 the start goes to 5, then to 0.
      p.first = p.first > kPickPageRows ? p.first - kPickPageRows : 0;
      draw_names(p);
    } else if (k > 0 && k < 0x100 &&
               picker_accepts(p.input.c_str(), console::to_upper(k), names_only)) {
      // Stored in upper case, as it was tested, because the name checks know upper-case letters
      // only.
      p.input += console::to_upper(k);
    } else {
      console::beep();
    }
  }
}

}  // namespace addendum
