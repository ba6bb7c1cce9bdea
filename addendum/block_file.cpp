// The block file format: the text of a marked block, the file's bytes, the
// checked reading of a file back into lines, and writing it in one step.
#include "addendum/block_file.h"

#include <cstring>

#include "addendum/block_commands.h"
#include "addendum/paragraph_reflow.h"
#include "platform/dos_files.h"

namespace addendum {

namespace {

// Turns a marked block into framed file bytes and such bytes back into lines. Going out,
// block_text walks the line chain, block_file_bytes adds the frame and write_block_file stores the
// result; coming in, read_block_file loads the raw bytes and parse_block_file checks and refills
// them. Paragraph ends survive the trip, but line breaks inside a paragraph become blanks and are
// chosen anew on reading.
constexpr char kCR = '\r', kLF = '\n';

// The paragraph's text filled into lines of kFillColumns columns.
void fill_paragraph(const std::string& text, bool para_end, std::vector<BlockLine>* lines) {
  std::size_t done = 0;
  // The body runs once even for empty text, so a lone CR in the file gives one empty line and
  // lines->back() below has something to refer to.
  do {
    const int take = fitting_prefix(text.c_str() + done, static_cast<int>(text.size() - done),
                                    kFillColumns, true);
    std::string part = text.substr(done, static_cast<std::size_t>(take));
    done += static_cast<std::size_t>(take);
    // The blank at a break can go because block_text puts one back between lines; the paragraph's
    // last piece keeps its own.
    if (done < text.size() && !part.empty() && part.back() == ' ') part.pop_back();
    lines->push_back(BlockLine{part, false});
  } while (done < text.size());
  lines->back().para_end = para_end;
}

// The temporary name beside a DOS path: its extension becomes "$K$".
std::string temporary_name(const char* path) {
  std::string temp = path;
  const std::size_t part = temp.find_last_of("\\:");
  // Searching only after the last separator keeps a dot in a directory name: C:\A.B\NOTE.TXT gives
  // C:\A.B\NOTE.$K$.
  const std::size_t dot = temp.find('.', part == std::string::npos ? 0 : part + 1);
  if (dot != std::string::npos) temp.erase(dot);
  return temp + ".$K$";
}

}  // namespace

std::string block_text(const BlockMarks& marks) {
  std::string text;
  if (!marks.complete()) return text;
  int index = marks.begin_line;
  for (int steps = 0; valid_line(index) && steps < kPoolLines; ++steps) {
    const int length = line_length(index);
    const int from = index == marks.begin_line ? marks.begin_col : 0;
    const bool last = index == marks.end_line;
    // end_col is inclusive. On a last line of 10 characters, end_col 4 gives to = 5 and no
    // separator, while end_col 9 or more gives 10 and the line's separator follows.
    int to = last ? marks.end_col + 1 : length;
    if (to > length) to = length;
    std::string part;
    if (from < to) part.assign(line(index).text + from, static_cast<std::size_t>(to - from));
    text += part;
    const bool cut_short = last && to < length;
    if (!cut_short) {
      if (has_flag(index, LINE_PARA_END)) {
        text += "\r\n";
      } else if (part.empty() || part.back() != ' ') {
        text += ' ';
      }
    }
    if (last) break;
    index = line(index).next;
  }
  return text;
}

std::string block_file_bytes(const std::string& text) {
  std::string bytes(reinterpret_cast<const char*>(kBlockFileHeader), sizeof kBlockFileHeader);
  bytes += text;
  bytes.append(reinterpret_cast<const char*>(kBlockFileEnd), sizeof kBlockFileEnd);
  return bytes;
}

bool parse_block_file(const std::uint8_t* data, std::size_t size, std::vector<BlockLine>* lines) {
  lines->clear();
  constexpr std::size_t kFrame = sizeof kBlockFileHeader + sizeof kBlockFileEnd;
  // The lower bound also makes the reads at size - 2 and size - 1 valid. A bare frame passes and
  // gives no lines.
  if (data == nullptr || size < kFrame || size > kBlockFileMaxBytes) return false;
  if (data[0] != kBlockFileHeader[0] || data[1] != kBlockFileHeader[1]) return false;
  if (data[size - 2] != kBlockFileEnd[0] || data[size - 1] != kBlockFileEnd[1]) return false;
  const std::size_t end = size - sizeof kBlockFileEnd;
  std::string paragraph;
  for (std::size_t i = sizeof kBlockFileHeader; i < end; ++i) {
    const char c = static_cast<char>(data[i]);
    if (c == '\0' || data[i] == kBlockFileEnd[1]) {
      lines->clear();
      return false;
    }
    if (c == kLF) continue;
    if (c == kCR) {
      fill_paragraph(paragraph, true, lines);
      paragraph.clear();
      continue;
    }
    paragraph += c;
  }
  if (!paragraph.empty()) fill_paragraph(paragraph, false, lines);
  return true;
}

int write_block_file(const char* path, const std::string& bytes) {
  const std::string temp = temporary_name(path);
  return platform::dos_write_replacing(path, temp.c_str(), bytes.data(), bytes.size()) == 0 ? 0 : 1;
}

bool read_block_file(const char* path, std::vector<BlockLine>* lines) {
  lines->clear();
  const int handle = platform::dos_open(path, platform::kOpenRead | platform::kShareDenyWrite);
  if (handle < 0) return false;
  // The spare byte lets an oversized file reach kBlockFileMaxBytes + 1, which parse_block_file
  // refuses, instead of being cut to the limit.
  std::vector<std::uint8_t> data(kBlockFileMaxBytes + 1);
  std::size_t size = 0;
  for (;;) {
    const long n = platform::dos_read(handle, data.data() + size, data.size() - size);
    if (n <= 0) break;
    size += static_cast<std::size_t>(n);
    if (size >= data.size()) break;
  }
  platform::dos_close(handle);
  return parse_block_file(data.data(), size, lines);
}

}  // namespace addendum
