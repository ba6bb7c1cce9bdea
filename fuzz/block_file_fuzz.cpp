// libFuzzer target for the block file reader: any bytes as a block file.
// Checks that what is read fits the section editor's lines and loses no
// character but the blanks at line breaks, also after being written again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "addendum/block_file.h"
#include "addendum/paragraph_reflow.h"

namespace {

void check(bool condition) {
  if (!condition) __builtin_trap();
}

std::string without_breaks(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c != ' ' && c != '\r' && c != '\n') out += c;
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<addendum::BlockLine> lines;
  if (!addendum::parse_block_file(data, size, &lines)) {
    check(lines.empty());
    return 0;
  }
  check(size >= 6 && size <= addendum::kBlockFileMaxBytes);
  std::string read;
  std::string text;  // the lines written back as a block file's text
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const addendum::BlockLine& l = lines[i];
    check(l.text.size() <= static_cast<std::size_t>(addendum::kFillColumns));
    for (char c : l.text) check(c != '\0' && c != '\x1A' && c != '\r' && c != '\n');
    read += l.text;
    text += l.text;
    if (l.para_end) {
      text += "\r\n";
    } else if (i + 1 < lines.size() && (l.text.empty() || l.text.back() != ' ')) {
      text += ' ';
    }
  }
  const std::string original(reinterpret_cast<const char*>(data) + 4, size - 6);
  check(without_breaks(read) == without_breaks(original));
  const std::string again = addendum::block_file_bytes(text);
  std::vector<addendum::BlockLine> second;
  check(addendum::parse_block_file(reinterpret_cast<const std::uint8_t*>(again.data()),
                                   again.size(), &second));
  std::string reread;
  int paragraphs = 0, paragraphs_again = 0;
  for (const addendum::BlockLine& l : lines) paragraphs += l.para_end ? 1 : 0;
  for (const addendum::BlockLine& l : second) {
    reread += l.text;
    paragraphs_again += l.para_end ? 1 : 0;
  }
  check(without_breaks(reread) == without_breaks(read));
  check(paragraphs_again == paragraphs);
  return 0;
}
