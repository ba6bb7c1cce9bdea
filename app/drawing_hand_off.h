// Handing the report to a drawing program: Planpad (PLANPAD.EXE where the loader says) and the
// outside party's APEX II (APEX.EXE in the directory its environment variable names), with the
// command lines that start them and bring this module back, the drawing file names and the
// transfer file of APEX II.
#pragma once
#include <cstddef>
#include <string>

namespace app {

// Appended last to Planpad's command line, by which that program knows its caller: 35
// characters beginning with a blank and a hyphen.
constexpr char kHandshakeArgument[] = " -LANDFORM:LAND-APPRAISAL-REPORT:01";
static_assert(sizeof kHandshakeArgument - 1 == 35, "the handshake argument is 35 characters");

constexpr char kPlanpadProgram[] = "PLANPAD.EXE";
constexpr char kApexProgram[] = "APEX.EXE";
constexpr char kApexVariable[] = "APEX3";
constexpr char kApexDirEntry[] = "DIR:";
constexpr char kDefaultApexDir[] = "\\APEX\\";
constexpr std::size_t kApexWorkSize =
    80;  // the value of APEX3 is read into this much, zero included
constexpr char kTransferExtension[] = ".API";
constexpr char kTransferTempExtension[] = ".$AP";

constexpr char kLoadingDraw[] = "Loading Draw Program...";
constexpr char kLoadingApex[] = "Loading APEX II Program...";

// The drawing file of a report: the report name in the drawing directory (the defaults
// directory for the defaults report), its last character replaced by 'P' (C:\DRAWING\SMITH.LNP).
// Empty when the path does not fit the path buffer.
std::string drawing_file_path(const char* report_name);
// "DEFAULTS." and the form extension with its last character replaced by 'P': in the defaults
// directory when it exists there, else in the drawing directory whether or not it exists.
std::string defaults_drawing_path();
// PLANPAD.EXE in the drawing program's drive and directory, used as they stand.
std::string planpad_program_path();
// The program, the drawing file, the defaults drawing and the handshake argument; empty when
// a drawing's path does not fit the path buffer.
std::string planpad_command(const std::string& program, const char* report_name);

// The APEX directory for a value of APEX3 (null when it is not set): "\APEX\", or what follows
// the first "DIR:" of the value (cut to its work string and put in capitals) up to the next ';',
// with a backslash at its end.
std::string apex_directory(const char* variable);
// The report name up to its first '.'.
std::string report_base_name(const char* report_name);
// The current drive and directory as DOS reports them: "C:\WORK", "C:\" at the root.
std::string current_drive_and_dir();
// The program, " NAME._XX -x ", the current drive and directory, " NUL " and the name (NAME the
// report name up to its first '.', XX the first two characters of the form extension).
std::string apex_command(const std::string& program, const char* report_name, const char* form_ext,
                         const std::string& current);
// The nine lines of the transfer file: file number, borrower, address, city, county, state, zip,
// client and legal description as stored, each followed by CR LF.
std::string apex_transfer_bytes();
// The transfer file of the report in the APEX directory (SMITH.API), written in one step; false
// when it could not be written (the old file then stays as it was).
bool write_apex_transfer_file(const std::string& apex_dir, const char* report_name);
// Makes the APEX directory of the program path the current drive and directory; failures are
// ignored.
void enter_apex_directory(const std::string& program);

// The two choices of the drawing menu: the report and its addendum are saved, then the program
// is started by way of the loader and this module ends ("Loading Draw Program...", "Loading
// APEX II Program...").  They return only when the program file is missing or its command line
// does not fit the loader's command slot, after an error box.
void hand_off_draw();
void hand_off_apex();

}  // namespace app
