// The copy of a report and its addendum through names of their own.
#include "selector/report_copy.h"

#include "app/report_lock.h"
#include "platform/dos_files.h"
#include "selector/report_places.h"

namespace selector {
namespace {

constexpr std::size_t kCopyChunk = 4096;

std::string file_name_of(const std::string& path) {
  const std::size_t slash = path.find_last_of("\\:");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Writes the whole of `from` into a new file `to`, flushed to disk.  Empty
// on success, else the message.
std::string copy_file(const std::string& from, const std::string& to) {
  const int in = platform::dos_open(from.c_str(), platform::kOpenRead);
  if (in < 0) return "Error reading " + from;
  const int out = platform::dos_create(to.c_str());
  if (out < 0) {
    platform::dos_close(in);
    return "Error writing " + to;
  }
  std::string error;
  char chunk[kCopyChunk];
  for (;;) {
    const long n = platform::dos_read(in, chunk, sizeof chunk);
    if (n < 0) error = "Error reading " + from;
    if (n <= 0) break;
    if (platform::dos_write(out, chunk, static_cast<std::size_t>(n)) != n) {
      error = "Error writing " + to;
      break;
    }
  }
  if (error.empty() && platform::dos_commit(out) != 0) error = "Error writing " + to;
  if (platform::dos_close(out) != 0 && error.empty()) error = "Error writing " + to;
  platform::dos_close(in);
  return error;
}

}  // namespace

std::string copy_report(const std::string& from, const std::string& to) {
  const std::string source = report_path(from);
  const std::string source_addendum = addendum_path(from);
  const std::string target = report_path(to);
  const std::string target_addendum = addendum_save_path(to);
  const std::string target_addendum_read = addendum_path(to);
  const std::string temp = with_extension(target, kReportCopyExtension);
  const std::string temp_addendum = with_extension(target_addendum, kAddendumCopyExtension);
  if (source.empty() || source_addendum.empty() || temp.empty() || temp_addendum.empty() ||
      target_addendum_read.empty()) {
    return "Report name too long";
  }
  if (platform::dos_exists(target.c_str())) return to + " already exists";
  // A new report must not find an addendum of an earlier one under its name.
  for (const std::string& place : {target_addendum, target_addendum_read}) {
    if (platform::dos_exists(place.c_str()))
      return "The addendum " + file_name_of(place) + " already exists";
  }
  // The new names are held while they are written, so that no copy of the module opens
  // them half made.
  app::HeldName report_hold, addendum_hold;
  if (!report_hold.take(target.c_str()) || !addendum_hold.take(target_addendum.c_str())) {
    return to + ": Report in use by another program";
  }
  const bool with_addendum = platform::dos_exists(source_addendum.c_str());
  std::string error = copy_file(source, temp);
  if (error.empty() && with_addendum) error = copy_file(source_addendum, temp_addendum);
  if (error.empty() && with_addendum &&
      platform::dos_rename(temp_addendum.c_str(), target_addendum.c_str()) != 0) {
    error = "Error writing " + target_addendum;
  }
  const bool addendum_placed = error.empty() && with_addendum;
  if (error.empty() && platform::dos_rename(temp.c_str(), target.c_str()) != 0) {
    error = "Error writing " + target;
  }
  if (!error.empty()) {
    // Whatever this copy made goes again; the addendum placed under the new
    // name is ours (the name was free and held).
    if (addendum_placed) platform::dos_delete(target_addendum.c_str());
    platform::dos_delete(temp_addendum.c_str());
    platform::dos_delete(temp.c_str());
  }
  return error;
}

}  // namespace selector
