// The release version shown on the diagnostic screen, read from the form's
// version file (form extension + "_MAP.FMI" in the current directory).
#pragma once
#include <cstddef>

namespace form {

constexpr std::size_t kReleaseVersionSize = 16;
constexpr const char kDefaultReleaseVersion[] = "1.63.??";
constexpr const char kCompileVersion[] = "021892";

// Finds the version line in the bytes of a version file: after the first
// 0x1A byte must come a '1'; the eighth line after it, with trailing tabs,
// line feeds, returns and blanks cut, gives at most 15 characters.  Lines are
// read as the C stream library reads them with a 255-byte buffer (the fifth
// with a 245-byte one), so a longer line counts as several.  Returns false
// (out untouched) when there is no marker, no '1', fewer than eight lines or
// an empty version line.
bool parse_release_version(const unsigned char* data, std::size_t size,
                           char (&out)[kReleaseVersionSize]);

// Reads the version file named by the host's form extension; the default
// "1.63.??" stays when it is missing or holds no version.
void read_release_version();

const char* release_version();
void reset_release_version();  // back to the default

}  // namespace form
