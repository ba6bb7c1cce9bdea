// Fixture for the module's start-up and way-out code: the console fixture
// (colours, scripted keys, throwing exits) plus drives C: and D: in a fresh
// temporary directory, the work buffers, and a host segment file there that
// the process-header words name, as the loader leaves it.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/console_fixture.h"
#include "support/scratch_drive.h"

namespace app_test {

// The fixture's host segment file as the module maps it (a copy of the console fixture's
// segment with the loader's signature and this module's identifier in its header).
std::uint8_t* fixture_segment();

class AppFixture : public console_test::ConsoleFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The process-header words: segment file name (null: none) and offset.
  static void set_words(const char* segment, const char* offset);
  std::string c() const { return base_ + "/c"; }
  std::string d() const { return base_ + "/d"; }
  static void write_file(const std::string& path, const std::string& bytes);
  static std::string read_file(const std::string& path);
  static bool exists(const std::string& path);
  // A report's places as a run of the module on C: finds them: data in C:\DATA\, the
  // addendum in C:\ADDENDUM\ (made), and PREVIOUS.EXE as the loader's next command.
  void use_report_places();
  // The first value (A-1-1, "File Number:") of a report file's bytes.
  static std::string first_value(const std::string& report_bytes);
  // The first n characters of a screen row (public: scripted keyboards use it).
 public:
  static std::string row_text(int row, int n);

 protected:
  // Text of the next_command / return_command slot of the fixture segment.
  static std::string slot(std::size_t offset);

  test_support::ScratchDir scratch_{"apptest-"};
  const std::string base_{scratch_.path()};
  std::string segment_path_;  // the host segment file
};

}  // namespace app_test
