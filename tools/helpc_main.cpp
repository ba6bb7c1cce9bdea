// helpc: builds the help file from readable page sources.  Each source file is one page of
// at most 25 lines of at most 80 characters (UTF-8; every character must exist in code page
// 437); "{N}" with a hex digit N switches the colour index for the rest of the line, "{{"
// writes a "{".  Lines start in colour 1; cells the text does not reach are blanks in
// colour 11.  Usage: helpc OUTPUT PAGE0 [PAGE1 ...] - the pages in the order given.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/text_scan.h"

namespace {

constexpr int kRows = 25;
constexpr int kCols = 80;
constexpr std::size_t kHeaderBytes = 8;
constexpr std::size_t kPageBytes = kHeaderBytes + kRows * kCols * 2;  // 4008
constexpr int kTextColour = 1;
constexpr int kBlankColour = 11;

struct SourceError {
  std::string message;
};

// One source line into the 80 cells of a page row.
void compile_line(const std::string& line, std::uint8_t* cells) {
  int colour = kTextColour;
  int col = 0;
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == '{') {
      if (i + 1 < line.size() && line[i + 1] == '{') {
        i += 1;  // "{{" is a literal "{", written below
      } else {
        if (i + 2 >= line.size() || line[i + 2] != '}' || platform::hex_value(line[i + 1]) < 0)
          throw SourceError{"colour mark must be {0} .. {F}"};
        colour = platform::hex_value(line[i + 1]);
        i += 3;
        continue;
      }
    }
    const char32_t cp = platform::next_code_point(line, &i);
    if (cp == platform::kBadUtf8) throw SourceError{"bad UTF-8 sequence"};
    const int byte = platform::unicode_to_cp437(cp);
    if (byte < 0 || cp < 0x20) throw SourceError{"character outside code page 437"};
    if (col >= kCols) throw SourceError{"line longer than 80 columns"};
    cells[col * 2] = static_cast<std::uint8_t>(byte);
    cells[col * 2 + 1] = static_cast<std::uint8_t>(colour);
    ++col;
  }
}

std::vector<std::uint8_t> compile_page(const std::string& text, int number) {
  std::vector<std::uint8_t> page(kPageBytes, 0);
  // The 8-byte head only names the page ("HLP0003"); the viewer skips it.
  std::snprintf(reinterpret_cast<char*>(page.data()), kHeaderBytes, "HLP%04u",
                static_cast<unsigned>(number) % 10000u);
  for (std::size_t i = kHeaderBytes; i < kPageBytes; i += 2) {
    page[i] = ' ';
    page[i + 1] = kBlankColour;
  }
  std::istringstream in(text);
  std::string line;
  int row = 0;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (row >= kRows) throw SourceError{"more than 25 lines"};
    try {
      compile_line(line, page.data() + kHeaderBytes + row * kCols * 2);
    } catch (const SourceError& e) {
      throw SourceError{"line " + std::to_string(row + 1) + ": " + e.message};
    }
    ++row;
  }
  return page;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: helpc OUTPUT PAGE0 [PAGE1 ...]\n");
    return 2;
  }
  std::vector<std::uint8_t> file;
  for (int i = 2; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "helpc: cannot read %s\n", argv[i]);
      return 1;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
      const std::vector<std::uint8_t> page = compile_page(text, i - 2);
      file.insert(file.end(), page.begin(), page.end());
    } catch (const SourceError& e) {
      std::fprintf(stderr, "helpc: %s: %s\n", argv[i], e.message.c_str());
      return 1;
    }
  }
  const std::string temp = std::string(argv[1]) + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()),
              static_cast<std::streamsize>(file.size()));
    if (!out) {
      std::fprintf(stderr, "helpc: cannot write %s\n", temp.c_str());
      return 1;
    }
  }
  if (std::rename(temp.c_str(), argv[1]) != 0) {
    std::fprintf(stderr, "helpc: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
