// The module's own services set up for a program without a screen that reads reports (the
// print program and the report tool), and reading one report with its addendum through them.
#pragma once
#include <string>

namespace delivery {

// On an attached host segment: messages that end the program go to standard error after
// `program_name`, every wait for RETURN is answered at once, the work buffers, values and
// line pool are allocated and the custom page of the current directory is applied.
void start_report_services(const char* program_name);

// Makes `report_name` the current report (the name shown on the pages, which also names the
// addendum) and reads the report file at the DOS path `dos_path` with the module's reader,
// then its addendum (the default text where it has none).  Nothing is ever written.  False,
// with the reason as the end of a sentence about the file ("is damaged (values cut short)"),
// when the report cannot be read.
bool read_report_with_addendum(const char* dos_path, const char* report_name, std::string* reason);

}  // namespace delivery
