// The drawing menu and the hand-off to Planpad and APEX II: the drawing file names, the command
// lines and return commands, the APEX directory from the environment, the transfer file's bytes,
// the current directory left for APEX II, the error boxes and the save that comes first.
#include "app/drawing_hand_off.h"

#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "addendum/addendum_file.h"
#include "addendum/line_pool.h"
#include "app_fixture.h"
#include "console/colours.h"
#include "form/drawing_menu.h"
#include "form/module_state.h"
#include "form/value_store.h"
#include "platform/dos_faults.h"
#include "platform/dos_files.h"
#include "platform/screen_memory.h"
#include "platform/teletype.h"

namespace app_test {
namespace {

class DrawingTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    set_pair(platform::hb::kDataDrive, "C:", "\\DATA\\");
    set_pair(platform::hb::kDefaultsDrive, "C:", "\\DEF\\");
    set_pair(platform::hb::kDrawingDrive, "C:", "\\DRAW\\");
    set_pair(platform::hb::kDrawProgDrive, "C:", "\\PLANPAD\\");
    set_pair(platform::hb::kModuleDrive, "C:", "\\PROGRAM\\");
    set_pair(platform::hb::kAddendumDrive, "C:", "\\ADDENDUM\\");
    for (const char* d : {"DEF", "DRAW", "PLANPAD", "PROGRAM", "ADDENDUM", "WORK", "APEX"})
      std::filesystem::create_directories(c() + "/" + d);
    std::filesystem::create_directories(d() + "/SKETCH");
    ASSERT_EQ(platform::dos_change_dir("C:\\WORK"), 0);
    addendum::init_line_pool();
    form::alloc_values();
    form::clear_all_values();
    set_report("SMITH.LND");
    addendum::load_addendum(addendum::kLoadReport, -1, nullptr, "SMITH.LND");
    std::memset(fixture_segment(), 0, 252);
    std::strcpy(reinterpret_cast<char*>(fixture_segment()), "PREVIOUS.EXE");
    std::strcpy(reinterpret_cast<char*>(fixture_segment() + 126), "RETURN.EXE");
    unsetenv(app::kApexVariable);
  }
  void TearDown() override {
    unsetenv(app::kApexVariable);
    platform::dos_faults().reset();
    AppFixture::TearDown();
  }
  static void set_report(const char* name) {
    std::snprintf(form::state().report_name, sizeof form::state().report_name, "%s", name);
  }
  static void set_value(const char* code, const char* text) {
    std::snprintf(form::value_by_code(code), 80, "%s", text);
  }
  // Runs a hand-off that ends in an error box: the text at (row, col) while the box waits for
  // its key.
  std::string box_text(void (*hand_off)(), int row, int col, int length) {
    std::string shown;
    console_test::WatchedKeys watch;
    platform::set_keyboard(&watch);
    watch.add('x');
    watch.before_read = [&] { shown = text_at(row, col, length); };
    hand_off();
    platform::set_keyboard(&keys);
    return shown;
  }
};

TEST_F(DrawingTest, DrawingFileNames) {
  write_file(c() + "/DEF/DEFAULTS.LNP", "drawing");
  struct Case {
    const char* report;
    const char* drawing;
  } cases[] = {
      {"SMITH.LND", "C:\\DRAW\\SMITH.LNP"},
      {"smith.lnd", "C:\\DRAW\\smith.lnP"},  // only the last character changes
      {"SMITH", "C:\\DRAW\\SMITP"},
      {"DEFAULTS.LND", "C:\\DEF\\DEFAULTS.LNP"},  // beside the defaults report
      {"defaults.xyz", "C:\\DEF\\defaults.xyP"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.report);
    EXPECT_EQ(app::drawing_file_path(c.report), c.drawing);
  }
  EXPECT_EQ(app::defaults_drawing_path(), "C:\\DEF\\DEFAULTS.LNP");
  std::filesystem::remove(c() + "/DEF/DEFAULTS.LNP");
  // Not in the defaults directory: the name in the drawing directory, whether or not it is there.
  EXPECT_EQ(app::defaults_drawing_path(), "C:\\DRAW\\DEFAULTS.LNP");
  EXPECT_EQ(app::planpad_program_path(), "C:\\PLANPAD\\PLANPAD.EXE");
}

struct PlanpadCase {
  const char* name;
  const char* report;
  bool defaults_drawing;  // DEFAULTS.LNP lies in the defaults directory
  const char* drawings;   // the drawing file and the defaults drawing on the command line
};

class PlanpadHandOff : public DrawingTest, public ::testing::WithParamInterface<PlanpadCase> {};

TEST_P(PlanpadHandOff, SavesWritesBothCommandsAndEnds) {
  const PlanpadCase& p = GetParam();
  write_file(c() + "/PLANPAD/PLANPAD.EXE", "program");
  if (p.defaults_drawing) write_file(c() + "/DEF/DEFAULTS.LNP", "drawing");
  set_report(p.report);
  set_value("A-1-1", "2024-001");
  const app::ProgramExit exit = exit_of([] { app::hand_off_draw(); });
  EXPECT_EQ(exit.code, 0);
  EXPECT_EQ(exit.message, "Loading Draw Program...");
  EXPECT_EQ(slot(0),
            std::string("C:\\PLANPAD\\PLANPAD.EXE ") + p.drawings + app::kHandshakeArgument);
  EXPECT_EQ(slot(126), std::string("C:\\PROGRAM\\LANDFORM.EXE ") + p.report + " DRAW");
  // The report was saved first, in its own directory.
  const bool defaults = std::string(p.report).rfind("DEFAULTS", 0) == 0;
  EXPECT_NE(read_file(c() + (defaults ? "/DEF/" : "/DATA/") + p.report).find("2024-001"),
            std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlanpadHandOff,
    ::testing::Values(PlanpadCase{"Report", "SMITH.LND", true,
                                  "C:\\DRAW\\SMITH.LNP C:\\DEF\\DEFAULTS.LNP"},
                      PlanpadCase{"NoDefaultsDrawing", "SMITH.LND", false,
                                  "C:\\DRAW\\SMITH.LNP C:\\DRAW\\DEFAULTS.LNP"},
                      PlanpadCase{"LongName", "SMITHJON.LAN", true,
                                  "C:\\DRAW\\SMITHJON.LAP C:\\DEF\\DEFAULTS.LNP"},
                      PlanpadCase{"DefaultsReport", "DEFAULTS.LND", false,
                                  "C:\\DEF\\DEFAULTS.LNP C:\\DRAW\\DEFAULTS.LNP"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawingTest, ApexDirectoryFromTheEnvironment) {
  struct Case {
    const char* value;  // null: not set
    const char* dir;
  } cases[] = {
      {nullptr, "\\APEX\\"},
      {"mem", "\\APEX\\"},
      {"dir:d:\\sketch;mem", "D:\\SKETCH\\"},
      {"MEM;DIR:C:\\APEX2\\", "C:\\APEX2\\"},
      {"DIR:;MEM", "\\"},
      {"DIR:X;DIR:Y", "X\\"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value ? c.value : "(not set)");
    EXPECT_EQ(app::apex_directory(c.value), c.dir);
  }
  // A value longer than its 80-byte work string is read up to its 79th character.
  const std::string long_value = "DIR:" + std::string(100, 'A');
  EXPECT_EQ(app::apex_directory(long_value.c_str()), std::string(75, 'A') + "\\");
}

TEST_F(DrawingTest, ApexCommandLine) {
  EXPECT_EQ(app::apex_command("\\APEX\\APEX.EXE", "SMITH.LND", "LND", "C:\\WORK"),
            "\\APEX\\APEX.EXE SMITH._LN -x C:\\WORK NUL SMITH");
  EXPECT_EQ(app::apex_command("D:\\SKETCH\\APEX.EXE", "JONES", "L", "C:\\"),
            "D:\\SKETCH\\APEX.EXE JONES._L -x C:\\ NUL JONES");
  EXPECT_EQ(app::current_drive_and_dir(), "C:\\WORK");
  ASSERT_EQ(platform::dos_change_dir("C:\\"), 0);
  EXPECT_EQ(app::current_drive_and_dir(), "C:\\");
}

TEST_F(DrawingTest, TransferFileHoldsTheNineValuesAsStored) {
  set_value("A-1-1", "2024-001");
  set_value("L-1-26", "John Borrower");
  set_value("A-1-3", "123 Maple Street");
  set_value("A-1-4", "Springfield");
  set_value("A-1-6", "IL");
  set_value("A-1-7", "62701");
  set_value("A-1-17", "First National");
  set_value("A-1-8", " Lot 4 ");
  const std::string expected =
      "2024-001\r\nJohn Borrower\r\n123 Maple Street\r\nSpringfield\r\n\r\nIL\r\n62701\r\n"
      "First National\r\n Lot 4 \r\n";
  EXPECT_EQ(app::apex_transfer_bytes(), expected);
  write_file(c() + "/APEX/SMITH.API", "an older file");
  ASSERT_TRUE(app::write_apex_transfer_file("\\APEX\\", "SMITH.LND"));
  EXPECT_EQ(read_file(c() + "/APEX/SMITH.API"), expected);
  EXPECT_FALSE(exists(c() + "/APEX/SMITH.$AP"));
  // A failed write leaves the older file whole and no temporary file.
  set_value("A-1-1", "changed");
  platform::dos_faults().fail_write_at = 4;
  EXPECT_FALSE(app::write_apex_transfer_file("\\APEX\\", "SMITH.LND"));
  EXPECT_EQ(read_file(c() + "/APEX/SMITH.API"), expected);
  EXPECT_FALSE(exists(c() + "/APEX/SMITH.$AP"));
}

struct ApexCase {
  const char* name;
  const char* variable;  // null: not set
  const char* program;   // host path of APEX.EXE under the fixture
  const char* next;
  const char* transfer;  // host path of the transfer file
  char drive;            // the current drive and directory left for APEX II
  const char* dir;
};

class ApexHandOff : public DrawingTest, public ::testing::WithParamInterface<ApexCase> {};

TEST_P(ApexHandOff, WritesTheTransferFileAndBothCommandsAndEnds) {
  const ApexCase& p = GetParam();
  if (p.variable != nullptr) setenv(app::kApexVariable, p.variable, 1);
  write_file(base_ + "/" + p.program, "program");
  set_value("A-1-1", "2024-001");
  const app::ProgramExit exit = exit_of([] { app::hand_off_apex(); });
  EXPECT_EQ(exit.code, 0);
  EXPECT_EQ(exit.message, "Loading APEX II Program...");
  EXPECT_EQ(slot(0), p.next);
  EXPECT_EQ(slot(126), "C:\\PROGRAM\\LANDFORM.EXE SMITH.LND APEX");
  EXPECT_EQ(read_file(base_ + "/" + p.transfer).substr(0, 10), "2024-001\r\n");
  EXPECT_EQ(platform::dos_current_drive(), p.drive);
  EXPECT_EQ(platform::dos_current_dir(p.drive), p.dir);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ApexHandOff,
    ::testing::Values(ApexCase{"Default", nullptr, "c/APEX/APEX.EXE",
                               "\\APEX\\APEX.EXE SMITH._LN -x C:\\WORK NUL SMITH",
                               "c/APEX/SMITH.API", 'C', "\\APEX"},
                      ApexCase{"FromTheVariable", "dir:d:\\sketch;mem", "d/SKETCH/APEX.EXE",
                               "D:\\SKETCH\\APEX.EXE SMITH._LN -x C:\\WORK NUL SMITH",
                               "d/SKETCH/SMITH.API", 'D', "\\SKETCH"},
                      ApexCase{"VariableWithoutDir", "MEM", "c/APEX/APEX.EXE",
                               "\\APEX\\APEX.EXE SMITH._LN -x C:\\WORK NUL SMITH",
                               "c/APEX/SMITH.API", 'C', "\\APEX"}),
    [](const auto& info) { return std::string(info.param.name); });

// A missing program: its error box, a key, and back to the menu page with nothing started; the
// report was saved all the same.
TEST_F(DrawingTest, MissingProgramsShowTheirErrorBoxes) {
  struct Case {
    void (*hand_off)();
    int row, col;
    const char* message;
    const char* second_line;
  } cases[] = {
      {app::hand_off_draw, 12, 24, "Error...Cannot find Draw program", ""},
      {app::hand_off_apex, 12, 22, "Error...Cannot find APEX II program", "\\APEX\\APEX.EXE"}};
  for (const Case& box : cases) {
    SCOPED_TRACE(box.message);
    std::filesystem::remove(c() + "/DATA/SMITH.LND");
    console_test::WatchedKeys watch;
    platform::set_keyboard(&watch);
    watch.add('x');
    std::string message, second;
    std::uint8_t attribute = 0;
    watch.before_read = [&] {
      message = text_at(box.row, box.col, static_cast<int>(std::strlen(box.message)));
      second = text_at(box.row + 1, box.col, static_cast<int>(std::strlen(box.second_line)));
      attribute = attr_at(box.row, box.col);
    };
    const std::string screen = screen_bytes();
    const unsigned long bells = platform::bells_rung();
    box.hand_off();
    platform::set_keyboard(&keys);
    EXPECT_EQ(message, box.message);
    EXPECT_EQ(second, box.second_line);
    EXPECT_EQ(attribute, console_test::attribute_of(colour::kMessage));
    EXPECT_GT(platform::bells_rung(), bells);
    EXPECT_EQ(slot(0), "PREVIOUS.EXE");
    EXPECT_EQ(slot(126), "RETURN.EXE");
    EXPECT_TRUE(exists(c() + "/DATA/SMITH.LND"));
    EXPECT_EQ(screen_bytes().substr(2 * 80 * 10, 2 * 80 * 7),
              screen.substr(2 * 80 * 10, 2 * 80 * 7));
  }
  EXPECT_FALSE(exists(c() + "/APEX/SMITH.API"));
}

// A command that would not fit the loader's command slot is refused with the error box instead
// of being cut to a command that runs something else; nothing is left for the loader.
TEST_F(DrawingTest, ACommandTooLongForTheSlotIsRefused) {
  const std::string dir = "\\" + std::string(30, 'P') + "\\" + std::string(30, 'Q') + "\\";
  set_pair(platform::hb::kDrawProgDrive, "C:", dir.c_str());
  set_pair(platform::hb::kDrawingDrive, "C:", dir.c_str());
  write_file(c() + "/" + std::string(30, 'P') + "/" + std::string(30, 'Q') + "/PLANPAD.EXE", "p");
  EXPECT_EQ(box_text(app::hand_off_draw, 12, 24, 29), "Error...Command line too long");
  EXPECT_EQ(slot(0), "PREVIOUS.EXE");
  EXPECT_EQ(slot(126), "RETURN.EXE");

  std::string shown;
  console_test::WatchedKeys watch;
  // A long APEX directory and a long current directory: the program path fits, the command
  // does not.
  setenv(app::kApexVariable, ("DIR:C:\\" + std::string(60, 'A')).c_str(), 1);
  write_file(c() + "/" + std::string(60, 'A') + "/APEX.EXE", "p");
  std::filesystem::create_directories(c() + "/" + std::string(40, 'W'));
  ASSERT_EQ(platform::dos_change_dir(("C:\\" + std::string(40, 'W')).c_str()), 0);
  watch.add('x');
  platform::set_keyboard(&watch);
  const std::string right_of_the_box = text_at(13, 60, 20) + text_at(14, 0, 20);
  std::string beside;
  watch.before_read = [&] {
    shown = text_at(12, 22, 29);
    beside = text_at(13, 60, 20) + text_at(14, 0, 20);
  };
  app::hand_off_apex();
  platform::set_keyboard(&keys);
  EXPECT_EQ(shown, "Error...Command line too long");
  EXPECT_EQ(beside, right_of_the_box);  // the long program path is cut to the box
  EXPECT_EQ(slot(0), "PREVIOUS.EXE");
  EXPECT_FALSE(exists(c() + "/" + std::string(60, 'A') + "/SMITH.API"));
}

// A report whose name fits its own directory but makes a drawing path too long for the path
// buffer: Planpad would be given the wrong files, so the command is refused as too long.
TEST_F(DrawingTest, ADrawingPathThatDoesNotFitIsRefused) {
  write_file(c() + "/PLANPAD/PLANPAD.EXE", "program");
  write_file(c() + "/DEF/DEFAULTS.LNP", "drawing");
  const std::string drawing_dir = "\\" + std::string(20, 'P') + "\\";
  set_pair(platform::hb::kDrawingDrive, "C:", drawing_dir.c_str());
  const std::string report = std::string(56, 'S') + ".LND";
  set_report(report.c_str());
  EXPECT_EQ(app::drawing_file_path(report.c_str()), "");
  EXPECT_EQ(app::planpad_command(app::planpad_program_path(), report.c_str()), "");
  EXPECT_EQ(box_text(app::hand_off_draw, 12, 24, 29), "Error...Command line too long");
  EXPECT_EQ(slot(0), "PREVIOUS.EXE");
  EXPECT_EQ(slot(126), "RETURN.EXE");
}

// A blank in the APEX directory would make the loader, which splits command lines at blanks,
// run another program: such a directory has no program to start.
TEST_F(DrawingTest, AnApexDirectoryWithABlankHasNoProgram) {
  setenv(app::kApexVariable, "DIR:C:\\MY SKETCH", 1);
  std::filesystem::create_directories(c() + "/MY SKETCH");
  write_file(c() + "/MY SKETCH/APEX.EXE", "p");
  EXPECT_EQ(box_text(app::hand_off_apex, 12, 22, 58 - 22 + 1),
            "Error...Cannot find APEX II program  ");
  EXPECT_EQ(slot(0), "PREVIOUS.EXE");
}

// The drawing menu: "DRAW MENU" with its two items; Esc and F3 go back without saving
// anything, 2 and Enter choose Apex II.
TEST_F(DrawingTest, TheDrawingMenu) {
  std::string title, first, second, error;
  console_test::WatchedKeys watch;
  platform::set_keyboard(&watch);
  watch.before_read = [&] {
    title = text_at(10, 35, 9);
    first = text_at(12, 33, 10);
    second = text_at(13, 33, 10);
    error = text_at(12, 22, 35);
  };
  for (KeyCode k : {key::kEsc, key::kF3}) {
    watch.add(k);
    app::draw_menu();
    EXPECT_EQ(title, "DRAW MENU");
    EXPECT_EQ(first, "1. Planpad");
    EXPECT_EQ(second, "2. Apex II");
    EXPECT_FALSE(exists(c() + "/DATA/SMITH.LND"));
  }
  watch.add({'2', key::kReturn, 'x'});  // 'x' for the error box: no APEX.EXE
  app::draw_menu();
  EXPECT_TRUE(exists(c() + "/DATA/SMITH.LND"));
  EXPECT_EQ(error, "Error...Cannot find APEX II program");
  platform::set_keyboard(&keys);
}

// A save that fails before the hand-off asks "Error writing ..." as every other save does,
// instead of handing over a report that was not saved without a word.
TEST_F(DrawingTest, AFailedSaveIsReportedBeforeTheHandOff) {
  write_file(c() + "/PLANPAD/PLANPAD.EXE", "program");
  platform::dos_faults().fail_create = true;
  std::string prompt;
  console_test::WatchedKeys watch;
  platform::set_keyboard(&watch);
  watch.before_read = [&] { prompt = text_at(23, 4, 14); };
  watch.add('A');
  const app::ProgramExit exit = exit_of([] { app::hand_off_draw(); });
  platform::set_keyboard(&keys);
  EXPECT_EQ(prompt, "Error writing ");
  EXPECT_EQ(exit.message, "Loading Draw Program...");
}

}  // namespace
}  // namespace app_test
