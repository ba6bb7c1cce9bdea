// The addendum file beside each report: its name and places, loading it into
// the line pool (the report's own file, the defaults addendum, one section of
// another report's file) and saving the pool back to it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "addendum/addendum_records.h"
#include "addendum/skip_list.h"
#include "addendum/work_buffers.h"

namespace addendum {

constexpr std::uint8_t kAddendumVersion = 2;

// Load modes.
constexpr int kLoadReport = 0;   // the report's own addendum, all sections
constexpr int kLoadSection = 1;  // the defaults addendum (no path) or another report's file

// The sections that older versions of the file lack.
extern const addendum::UpgradeRow addendum_upgrade_table[];

// The addendum's file name for a report name: the name up to its first '.',
// then '.' and the form extension with its last character replaced by 'A'
// ("SMITH.LND" -> "SMITH.LNA").  False (and `out` empty) when it does not fit.
bool addendum_file_name(const char* report_name, char* out, std::size_t out_size);
// The name the save writes first, beside the addendum file ("SMITH.$A$").
bool addendum_temp_name(const char* report_name, char* out, std::size_t out_size);
// Where the addendum of the report `report_name` is read from: the defaults report's in the
// defaults pair when it exists there, else (and for every other report) in the addendum pair.
// out is kPathBufferSize bytes; false (out empty) when the path does not fit.
bool addendum_load_place(const char* report_name, char* out);
// The name under which an addendum file that does not read whole is kept:
// the file's own path with the last letter of its extension, the addendum's
// 'A', replaced by 'B' (C:\ADDENDUM\SMITH.LNA -> C:\ADDENDUM\SMITH.LNB).
// False (and `out` empty) for a path that does not end in 'A'.
bool addendum_backup_path(const char* addendum_path, char* out, std::size_t out_size);
// Where the report's addendum is saved, and (when temp is not null) the path
// the save writes first: the defaults pair for the defaults report, else the
// addendum pair.  Both kPathBufferSize bytes; false when a path does not fit.
bool addendum_save_paths(const char* report_name, char* path, char* temp);

// mode kLoadReport: the addendum of the report `report_name` (section must be
// -1, path null); when the file is missing every section gets the default
// text.  The other modes do not use `report_name`.
// mode kLoadSection, path null: the defaults addendum for `section`, or for all
// sections when it is -1; the first default paragraph is highlighted and every
// default line marked.  mode kLoadSection with a path: that section of the
// named addendum file.  Afterwards every section has at least one line while
// the pool lasts.  The path buffer is left as it was.
void load_addendum(int mode, int section, const char* path, const char* report_name);

// Another report's addendum file, read into memory whole before any line of this report is
// released for a section of it (Alt-X), so that a file that does not read whole costs nothing.
enum class OtherAddendumState {
  kMissing,  // no file there: how an addendum without text is stored
  kWhole,
  kDamaged,  // there, but it cannot be opened or does not read whole
};
struct OtherAddendum {
  OtherAddendumState state = OtherAddendumState::kMissing;
  std::vector<std::uint8_t> bytes;  // the whole file when kWhole
};
// The largest addendum file the module writes: the version byte, a record of the longest line
// for every line of the pool, and an empty-section marker for every section (a section the pool
// had no line left for is saved as one).
constexpr std::size_t kMaxAddendumFileBytes =
    1 + kPoolLines * kMaxRecordBytes + kSectionCount * (1 + kMinRecordLength);
// Reads the addendum file at the DOS path `path` (opened for reading only and shared).  A
// directory under that name is no file.  A file longer than kMaxAddendumFileBytes, or whose
// runs do not read whole (see read_addendum), is kDamaged.
OtherAddendum read_other_addendum(const char* path);
// Section `section` of that file into the pool in place of the section's lines, as loading one
// section of a named file does (a missing file leaves the section one empty line).  False, and
// nothing changed, for a damaged file or a section outside the table.
bool load_other_section(const OtherAddendum& file, int section);

// Writes the addendum of the report `report_name`.  The file is written under the
// temporary name and renamed over the addendum file only when every write
// succeeded; when no section holds user text the addendum file is deleted
// instead.  A file noted as not read whole (AddendumFileState) is first kept
// under its backup name; when it cannot be kept it is left as it is and
// nothing is saved.  Returns 0 when the file was written or deleted, 1 when
// nothing changed on disk.  The path buffer is left as it was.
int save_addendum(const char* report_name);

// The part of loading that reads an opened file: the version byte, then the
// sections' runs.  False when not even the version byte could be read.
// `from_path` tells a named file of mode kLoadSection from the defaults.
// *whole (when given) tells whether the file read whole: every section's run
// to its end, every record one a line can hold, no more records than the
// pool has lines, the pool large enough, and nothing after the last section.
bool read_addendum(ByteSource& file, int mode, int section, bool from_path, bool* whole = nullptr);

// The report's own addendum file, when the load found it there but could not
// read it whole (cut short, damaged, another program's file, more lines than
// the pool holds, or a file that cannot be opened): what the load took from it
// is all the module has, so the first save that would replace or delete it
// keeps it under its backup name first.
struct AddendumFileState {
  char unreadable[kPathBufferSize] =
      {};                              // the file's path; empty when it read whole or was not there
  char kept_as[kPathBufferSize] = {};  // its backup name; empty: the save leaves it alone
  // True when the save that writes `path` must keep the file there first.
  bool guards(const char* path) const;
  void reset() { *this = AddendumFileState{}; }
};
AddendumFileState& addendum_file_state();
void reset_addendum_file_state();

}  // namespace addendum
