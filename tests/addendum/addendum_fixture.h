// Fixture for the addendum tests: the console fixture's host segment and
// throwing exits, a scratch directory mapped as drive C: with a defaults
// directory \DEFS\ and an addendum directory \ADD\, the work buffers and a
// fresh line pool; plus helpers that build addendum files byte by byte and
// read sections back as plain lists.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "addendum/addendum_file.h"
#include "addendum/line_pool.h"
#include "addendum/sections.h"
#include "addendum/work_buffers.h"
#include "platform/dos_files.h"
#include "support/console_fixture.h"
#include "support/drive_fixture.h"
#include "support/scratch_drive.h"

namespace addendum_test {

namespace fs = std::filesystem;
using addendum::LINE_DEFAULT;
using addendum::LINE_HIGHLIGHT;
using addendum::LINE_PARA_END;
using addendum::LINE_RULER;
using addendum::LINE_STAR;

// One line as the tests see it.
struct Line {
  std::string text;
  std::uint8_t flags = 0;
  std::uint8_t reserved = 0;
  bool operator==(const Line&) const = default;
};
using Lines = std::vector<Line>;

inline std::ostream& operator<<(std::ostream& os, const Line& l) {
  return os << "{\"" << l.text << "\", 0x" << std::hex << int{l.flags} << ", " << std::dec
            << int{l.reserved} << "}";
}

// One line record of the file.
inline std::string record(std::int16_t prev, std::int16_t next, const std::string& text,
                          std::uint8_t flags = 0, std::uint8_t reserved = 0) {
  std::string r;
  r += static_cast<char>(text.size() + 7);
  r += static_cast<char>(prev & 0xFF);
  r += static_cast<char>((prev >> 8) & 0xFF);
  r += static_cast<char>(next & 0xFF);
  r += static_cast<char>((next >> 8) & 0xFF);
  r += text;
  r += '\0';
  r += static_cast<char>(flags);
  r += static_cast<char>(reserved);
  return r;
}

inline std::string marker() { return record(-1, -1, ""); }

// The run of a section holding these lines, linked through made-up indices.
inline std::string run(const Lines& lines, int base = 100) {
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    auto prev = static_cast<std::int16_t>(i == 0 ? -1 : base + static_cast<int>(i) - 1);
    auto next =
        static_cast<std::int16_t>(i + 1 == lines.size() ? -1 : base + static_cast<int>(i) + 1);
    out += record(prev, next, lines[i].text, lines[i].flags, lines[i].reserved);
  }
  return out;
}

// A file of the given version with one run per entry ({} writes a marker).
inline std::string addendum_bytes(int version, const std::vector<Lines>& sections) {
  std::string out(1, static_cast<char>(version));
  int base = 0;
  for (const Lines& s : sections) {
    out += s.empty() ? marker() : run(s, base);
    base += 20;
  }
  return out;
}

// A section's chain, checking the links on the way.
inline Lines section_lines(int section) {
  Lines out;
  int prev = -1;
  for (int cur = addendum::section_first(section); cur != -1; cur = addendum::line(cur).next) {
    const addendum::AddendumLine& l = addendum::line(cur);
    EXPECT_EQ(l.prev, prev) << "broken back link in section " << section;
    out.push_back({l.text, l.flags, l.reserved});
    prev = cur;
    if (out.size() > static_cast<std::size_t>(addendum::kPoolLines)) {
      ADD_FAILURE() << "section " << section << " loops";
      break;
    }
  }
  return out;
}

// Replaces a section's chain with new lines from the pool.
inline void set_section(int section, const Lines& lines) {
  addendum::free_section_lines(section);
  for (const Line& l : lines) {
    int n = addendum::alloc_line();
    ASSERT_GE(n, 0);
    std::snprintf(addendum::line(n).text, addendum::kLineTextSize, "%s", l.text.c_str());
    addendum::line(n).flags = l.flags;
    addendum::line(n).reserved = l.reserved;
    addendum::append_line(section, n);
  }
}

inline const Lines kOneEmptyLine = {{"", 0, 0}};

class AddendumFixture : public test_support::DriveFixture {
 public:
  // The report whose addendum the tests load and save.
  static const char* report() { return report_name_.c_str(); }

 protected:
  void SetUp() override {
    DriveFixture::SetUp();
    fs::create_directory(dir_ / "DEFS");
    fs::create_directory(dir_ / "ADD");
    set_pair(platform::hb::kDefaultsDrive, "C:", "\\DEFS\\");
    set_pair(platform::hb::kAddendumDrive, "C:", "\\ADD\\");
    set_report("SMITH.LND");
    addendum::alloc_work_buffers();
    addendum::init_line_pool();
  }

  static void set_report(const char* name) { report_name_ = name; }

  fs::path host(const std::string& rel) const { return dir_ / rel; }
  void write_file(const std::string& rel, const std::string& bytes) const {
    test_support::write_host_file(host(rel), bytes);
  }
  std::string read_file(const std::string& rel) const {
    return test_support::read_host_file(host(rel));
  }
  bool exists(const std::string& rel) const { return fs::exists(host(rel)); }
  std::vector<std::string> files_in(const std::string& rel) const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(host(rel)))
      out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }

  // A fresh pool, as at the next start of the program.
  static void restart_pool() {
    addendum::reset_line_pool();
    addendum::init_line_pool();
  }

  inline static std::string report_name_;
};

}  // namespace addendum_test
