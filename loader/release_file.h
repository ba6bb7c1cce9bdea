// The release version file that menuhost puts into the module's current directory: the form
// extension followed by "_MAP.FMI", whose eighth line after the end-of-file mark and a '1' is
// the release the module shows on its menu page and diagnostic screen.
#pragma once
#include <string>

#include "loader/settings.h"

namespace loader {

// This build's release ("1.63.0").
const char* this_release();

// The bytes of a release version file for `release`: a note for a reader, the mark 0x1A, '1',
// and eight lines whose last is the release.
std::string release_file_text(const std::string& release);

// The file's name for the settings' form extension ("LND_MAP.FMI"); empty when the extension
// holds a character no DOS name takes.
std::string release_file_name(const Settings& settings);

// Writes the release version file of this build into the module's current directory when it
// is missing there, or when it is one that menuhost wrote for another release; a file of
// any other origin (the suite's own) is left as it is.  The file is written under a
// temporary name and renamed into place.  False when it could not be written.
bool install_release_file(const std::string& workspace, const Settings& settings);

}  // namespace loader
