// Where a report of the form and its addendum live, by report name: the
// defaults report in the defaults directory, every other one in the data
// directory, each addendum where the module reads and writes it.
#pragma once
#include <string>

namespace selector {

// The form's file extension (the HostBlock's form_ext, at most 3 characters).
std::string form_extension();
// "DEFAULTS" and the form extension.
std::string defaults_report_name();
bool is_defaults_name(const std::string& name);

// DOS paths; empty when a path would not fit the path buffer.
std::string report_path(const std::string& name);
// The addendum the module reads for the report.
std::string addendum_path(const std::string& name);
// The addendum the module writes for the report.
std::string addendum_save_path(const std::string& name);
// A file beside `path` with the same name and another extension.
std::string with_extension(const std::string& path, const char* extension);

// The search pattern of the form's reports in the data directory.
std::string data_reports_pattern();
// The data directory as the title shows it ("C:\DATA\").
std::string data_directory();

}  // namespace selector
