// The other report that Alt-X takes values from: read whole, read-only and shared, into a copy
// of its own before anything of the open report changes, and the addendum file beside it.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "form/screen_tables.h"

namespace form {

// Every value of a source report, by value table and field index, as the report's reader gives
// them: at most the field's width, and empty where the file's version has no value.  It also
// keeps the open report's own values aside while an extract that may be refused runs.
class SourceReport {
 public:
  SourceReport();
  // The value of field f of value table t; empty for a place the form does not have.
  const std::string& value(int table, int field) const;
  void set(int table, int field, const char* text, std::size_t length);

 private:
  std::array<std::vector<std::string>, kValueTableCount> tables_;
};

// Reads the report at the DOS path `path` whole into *source, opened for reading only and
// shared: true when it is a report of this form (versions 3 and 4 upgraded as the loader does).
// A file that cannot be opened, is cut short, is of another form, of a version that cannot be
// read or lacks its marker gives false, and *source is then of no use.
bool read_source_report(const char* path, SourceReport* source);

// The open report's own values into *values, and back from there into the open report: what an
// extract refused half-way puts back.
void keep_open_values(SourceReport* values);
void put_back_open_values(const SourceReport& values);

// Whether the DOS path names a file (a directory is none).
bool names_a_file(const char* path);

// The value-table indexes of the two grid tables (E-H and O-Q).
int grid_table_a();
int grid_table_b();

// The addendum file of the source report at `report_path`, into out (kPathBufferSize bytes):
// the report's path with its last character replaced by 'A' when such a file lies beside it;
// else, for a report of the data directory, where this module keeps that report's addendum
// (the addendum directory); for a report elsewhere the path beside it all the same.  False
// when the path does not fit.
bool source_addendum_path(const char* report_path, char* out);

}  // namespace form
