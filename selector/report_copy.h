// Copying a report and its addendum to a new name, the appraiser's way to
// start from an earlier report.  Both copies are written whole under names
// of their own first and then given their names in one step each, so a
// failed copy leaves nothing behind and an existing report is never touched.
#pragma once
#include <string>

namespace selector {

// The names the copies are written under before they take their names,
// beside the new report and the new addendum.
constexpr char kReportCopyExtension[] = "$C$";
constexpr char kAddendumCopyExtension[] = "$X$";

// Copies the report named `from` (with its addendum, when it has one) to the
// report named `to`, byte for byte.  Refused when the new report or its
// addendum exists, or another program holds the new name.  Empty on success,
// else the message for the user.
std::string copy_report(const std::string& from, const std::string& to);

}  // namespace selector
