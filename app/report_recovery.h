// Opening the report at start-up when its file is missing or cannot be read:
// a complete copy (the file an unfinished save left, or the backup) is
// offered back, and a file that cannot be read is named on the message row
// and kept at the first save instead of being written over.  The same for
// the report's addendum file.
#pragma once

namespace app {

// Loads the report at `path` as start-up does: 0 a new report, 1 a report
// read (from its own file or from a copy the appraiser took).
int open_report(const char* path);

// Loads the report's addendum as start-up does; a file there that does not
// read whole is named on the message row, with the name the first save keeps
// it under.
void open_addendum(const char* report_name);

}  // namespace app
