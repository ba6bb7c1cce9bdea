// Full DOS paths from a drive/directory pair of the HostBlock and a file name,
// built into the 80-byte path buffer, and the names of library files.
#pragma once
#include <cstddef>

namespace addendum {

// Builds drive + directory + file name into addendum::path_buffer().
//  - a drive field "0:" stands for default_drive; an empty one for the
//    current drive ("D:");
//  - a directory field "0:" stands for default_dir; an empty one for the
//    current directory of the chosen drive with a trailing backslash ("\",
//    "\WORK\"); any other directory is used as it stands;
//  - the "0:" test is exact and case-sensitive.
// Drive fields are read up to 3 bytes and directory fields up to 64, so a
// field without its zero byte cannot run on.  A path that would not fit the
// buffer is refused: the buffer is left empty and false is returned.
bool build_path(const char* drive_field, const char* dir_field, const char* file_name);

// The same for a pair given by its HostBlock offsets (platform::hb::kDataDrive, ...).
bool build_host_path(std::size_t drive_offset, std::size_t dir_offset, const char* file_name);

// The name of a library file beside the form: base (a field code, "SCRAP", or "*" for a
// pattern), a dot and the form extension (at most three characters) with its last letter
// replaced by 'D'.  A name longer than out is cut to fit.
void library_file_name(const char* base, const char* form_ext, char* out, std::size_t out_size);

}  // namespace addendum
