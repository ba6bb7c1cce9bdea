// Writing a whole host file in one step: the bytes go to a temporary file beside it, which is
// flushed to disk and then renamed over the file, so that the file is never seen half written
// and a failed write leaves the old one as it was.
#pragma once
#include <string>
#include <string_view>

namespace platform {

// True when the file now holds exactly the bytes.  Otherwise false, with the reason in
// *error, the old file untouched and no temporary file left behind.  The new file gets the
// usual permissions (0666 less the umask).
bool replace_host_file(const std::string& path, std::string_view bytes, std::string* error);

}  // namespace platform
