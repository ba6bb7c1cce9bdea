// The print-screen request and the printout of the screen text, to a
// printer program or the print file.
#include "platform/print_screen.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/teletype.h"
#include "support/module_fixture.h"
#include "support/scratch_drive.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

using test_support::read_host_file;

// Checks how a print-screen request is flagged and where the screen text goes: to the printer
// program, else appended to the print file, else to a ring of the bell. The fixture points the
// print file into its own directory and sets an empty printer name, so a test reaches the file
// unless it installs a script. Tests fill the shared screen memory, call print_screen_text and
// then look at the files and the bell count.
class PrintScreenTest : public test_support::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    // The process id keeps test processes running at the same time out of each other's directory.
    dir = fs::temp_directory_path() / ("lf-print-" + std::to_string(getpid()));
    fs::create_directories(dir);
    print_file = dir / "PRINT.TXT";
    setenv("LANDFORM_PRINT_FILE", print_file.c_str(), 1);
    set_printer_program("");
  }
  void TearDown() override {
    unsetenv("LANDFORM_PRINT_FILE");
    fs::remove_all(dir);
    ModuleFixture::TearDown();
  }
  void put(int row, int col, const char* text) {
    // Only characters are stored, and there is no wrapping, so col plus the length must stay
    // within the row.
    for (int i = 0; text[i] != '\0'; ++i)
      screen_memory().ch(row, col + i) = static_cast<std::uint8_t>(text[i]);
  }
  // A printer program that copies what it is given into a file and exits
  // with the given status.
  fs::path fake_printer(int status) {
    const fs::path script = dir / "lp";
    std::ofstream(script) << "#!/bin/sh\ncat > '" << (dir / "printed").string() << "'\nexit "
                          << status << "\n";
    fs::permissions(script, fs::perms::owner_all);
    return script;
  }
  fs::path dir, print_file;
};

TEST_F(PrintScreenTest, RequestIsRecordedAndCleared) {
  EXPECT_FALSE(print_screen_pending());
  set_print_screen_request();
  EXPECT_TRUE(print_screen_pending());
  clear_print_screen_request();
  EXPECT_FALSE(print_screen_pending());
}

TEST_F(PrintScreenTest, ScreenTextIsUtf8WithTrailingBlanksCut) {
  // In code page 437 these three bytes are box-drawing characters, each of which becomes three
  // bytes in UTF-8.
  put(0, 0, "\xda\xc4\xbf");
  put(1, 2, "Sale Price:  ");
  // Column 79 is the last one, so the 79 blanks before this character are not trailing and must be
  // kept.
  screen_memory().ch(2, 79) = 0x82;
  const std::string text = screen_text(screen_memory());
  std::istringstream lines(text);
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line, "┌─┐");
  std::getline(lines, line);
  EXPECT_EQ(line, "  Sale Price:");
  std::getline(lines, line);
  EXPECT_EQ(line, std::string(79, ' ') + "é");
  // Three rows are read already; the 22 left must be empty, which makes 25.
  int count = 3;
  while (std::getline(lines, line)) {
    EXPECT_EQ(line, "");
    ++count;
  }
  EXPECT_EQ(count, 25);
}

TEST_F(PrintScreenTest, WithoutAPrinterTheTextIsAppendedToThePrintFile) {
  put(0, 0, "first");
  print_screen_text();
  put(0, 0, "again");
  print_screen_text();
  const std::string text = read_host_file(print_file);
  // The first newline ends the row with the word and the other 24 stand for empty rows, so each
  // printout adds 25.
  EXPECT_EQ(text, "first" + std::string(25, '\n') + "again" + std::string(25, '\n'));
  EXPECT_EQ(bells_rung(), 0u);
}

TEST_F(PrintScreenTest, ThePrintFileDefaultsToTheCurrentDirectory) {
  unsetenv("LANDFORM_PRINT_FILE");
  EXPECT_EQ(print_file_path(), "PRINTSCR.TXT");
  setenv("LANDFORM_PRINT_FILE", "", 1);
  EXPECT_EQ(print_file_path(), "PRINTSCR.TXT");
}

TEST_F(PrintScreenTest, APrinterThatTakesTheTextGetsIt) {
  set_printer_program(fake_printer(0).string());
  put(4, 1, "Land Appraisal");
  print_screen_text();
  EXPECT_EQ(read_host_file(dir / "printed"), screen_text(screen_memory()));
  EXPECT_FALSE(fs::exists(print_file));
}

TEST_F(PrintScreenTest, APrinterThatRefusesFallsBackToTheFile) {
  // The script copies its input before it exits with 1, so the status alone decides that the file
  // is needed.
  set_printer_program(fake_printer(1).string());
  print_screen_text();
  EXPECT_EQ(read_host_file(print_file), std::string(25, '\n'));
}

TEST_F(PrintScreenTest, AFileThatCannotBeWrittenRingsTheBell) {
  // The parent directory does not exist, so the file cannot be created there.
  setenv("LANDFORM_PRINT_FILE", (dir / "missing" / "PRINT.TXT").c_str(), 1);
  print_screen_text();
  EXPECT_EQ(bells_rung(), 1u);
}

}  // namespace
}  // namespace platform
