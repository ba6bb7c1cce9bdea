// The printing program: which one runs, what it is given, and when a job counts as printed.
#include "platform/line_printer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/scratch_drive.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Runs small shell scripts as the printing program and reads back the file they leave, so
// arguments, standard input and exit status are checked through a real child process. The chosen
// program and the environment variable outlive a single test, so the fixture clears both before
// and after each one. A test names the program first and then calls run_printer.
class LinePrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = test_support::make_scratch_dir("lf-lp-");
    unsetenv("LANDFORM_LP");
    reset_printer_program();
  }
  void TearDown() override {
    unsetenv("LANDFORM_LP");
    reset_printer_program();
    test_support::remove_scratch_dir(dir);
  }
  // A printing program that writes its arguments, one a line, and then its standard input
  // into a file, and ends with the given status.
  std::string fake_printer(int status) {
    const fs::path script = fs::path(dir) / ("lp" + std::to_string(status));
    // The temporary stream closes at the end of this statement, so the script is complete before
    // it is run. The script's cat must append, since a second plain redirection would wipe the
    // arguments just written.
    std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '" << dir
                          << "/job'\ncat >> '" << dir << "/job'\nexit " << status << "\n";
    fs::permissions(script, fs::perms::owner_all);
    return script.string();
  }
  std::string dir;
};

TEST_F(LinePrinterTest, ArgumentsGoAsTheyAreWithoutAShell) {
  set_printer_program(fake_printer(0));
  // A shell would split the title at the semicolon and expand $HOME; here it must arrive as one
  // argument.
  EXPECT_TRUE(run_printer({"-s", "-t", "Report; rm -rf $HOME", "/tmp/a b.pdf"}, -1));
  EXPECT_EQ(test_support::read_host_file(dir + "/job"),
            "-s\n-t\nReport; rm -rf $HOME\n/tmp/a b.pdf\n");
}

TEST_F(LinePrinterTest, StandardInputIsTheGivenFile) {
  set_printer_program(fake_printer(0));
  const std::string text = dir + "/text";
  test_support::write_host_file(text, "screen text\n");
  FILE* f = std::fopen(text.c_str(), "r");
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(run_printer({"-s"}, fileno(f)));
  std::fclose(f);
  EXPECT_EQ(test_support::read_host_file(dir + "/job"), "-s\nscreen text\n");
}

TEST_F(LinePrinterTest, AJobCountsOnlyWhenTheProgramTakesIt) {
  set_printer_program(fake_printer(1));
  EXPECT_FALSE(run_printer({}, -1));
  // Neither a path that does not exist nor an empty name may count as a printed job.
  set_printer_program(dir + "/missing");
  EXPECT_FALSE(run_printer({}, -1));
  set_printer_program("");
  EXPECT_FALSE(run_printer({}, -1));
}

TEST_F(LinePrinterTest, TheEnvironmentNamesTheProgramUnlessOneIsSet) {
  EXPECT_EQ(printer_program(), "/usr/bin/lp");
  setenv("LANDFORM_LP", "/opt/print/lp", 1);
  EXPECT_EQ(printer_program(), "/opt/print/lp");
  set_printer_program("/bin/other");
  EXPECT_EQ(printer_program(), "/bin/other");
}

}  // namespace
}  // namespace platform
