// Block files: a block of section text kept on disk.  Two header words (the
// block file mark FF 01, then 01 00), the text with CR LF at paragraph ends,
// and the end bytes 00 1A.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "addendum/line_chain.h"

namespace addendum {

constexpr std::uint8_t kBlockFileHeader[4] = {0xFF, 0x01, 0x01, 0x00};
constexpr std::uint8_t kBlockFileEnd[2] = {0x00, 0x1A};
// No block holds more than the pool's lines, each with its separator.
constexpr std::size_t kBlockFileMaxBytes = sizeof kBlockFileHeader +
                                           static_cast<std::size_t>(kPoolLines) * (kLineWidth + 2) +
                                           sizeof kBlockFileEnd;

// One line of text read from a block file.
struct BlockLine {
  std::string text;  // at most kFillColumns characters
  bool para_end = false;
};

// The text of a block: each line's part inside it, CR LF after a line that
// ends its paragraph, else one blank unless the part ends with one; nothing
// after the end line when the block stops before that line's end.
std::string block_text(const BlockMarks& marks);
// The whole file for a block text.
std::string block_file_bytes(const std::string& text);

// The lines of a block file's bytes: a CR ends a paragraph, LF is skipped,
// each paragraph is filled to kFillColumns columns (breaking after a blank or
// hyphen, a longer word cut) and an empty last line is left out.  False for
// bytes that are no block file: no mark, no end bytes, a zero or an end byte
// inside the text, or more than kBlockFileMaxBytes.
bool parse_block_file(const std::uint8_t* data, std::size_t size, std::vector<BlockLine>* lines);

// Writes the bytes under a temporary name beside the file and puts it in the
// file's place in one step; 0 on success, 1 with the old file left as it was.
int write_block_file(const char* path, const std::string& bytes);
// Reads and parses a block file; false when it cannot be read or is refused.
bool read_block_file(const char* path, std::vector<BlockLine>* lines);

}  // namespace addendum
