// Reports in as data: the JSON that "landreport json" writes (an object of field code and
// value, with the header under "#", which may be left out) applied to a report file.
#pragma once
#include <ostream>
#include <string>
#include <string_view>

namespace delivery {

// Applies the JSON to the report at the DOS path: a new report when there is no file, else
// the report as it stands with only the named fields (and header items) changed; then writes
// it in one step, holding the report's name meanwhile as a run of the module does.  A new
// file is named `host_name` on the host when that spells the path's name.  Returns 0 when
// written.  Returns 1, with one line on err naming the field, the header item or the fault,
// for invalid JSON, an unknown field code, a value that is not a string, longer than its
// field or not in code page 437, a header item the module would not take back as given (a
// page that is none of the form's, a sub-screen the page lacks, a field outside its screen,
// another version than 5, a check byte but "ok"), a report another program has open ("Report
// in use by another program"), a file that is not a readable report, or a failed write; the
// file is then left as it was, byte for byte.
int import_report_json(std::string_view json, const char* dos_path, const std::string& shown_name,
                       std::ostream& err, const char* host_name = nullptr);

// The table and field index a field code names ("A-1-11"; "F-1-5" names the entry of
// "E-1-5").  False for a code of no field.
bool field_of_code(std::string_view code, int* table, int* index);

// Unicode text as code page 437 bytes.  False, with the first character that has no byte (or
// is U+0000) in *missing, when there is none for it.  The control characters U+0001 to U+001F
// and U+007F stand for their own bytes as well as the glyphs the screen shows for them.
bool utf8_to_cp437(std::string_view utf8, std::string* out, std::string* missing);

}  // namespace delivery
