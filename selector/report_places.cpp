// Paths of reports and addendum files from the HostBlock's directory pairs.
#include "selector/report_places.h"

#include <cstring>

#include "addendum/addendum_file.h"
#include "addendum/addendum_places.h"
#include "addendum/work_buffers.h"
#include "app/report_saving.h"
#include "platform/host_block.h"

namespace selector {
namespace {

std::string in_pair(std::size_t drive, std::size_t dir, const std::string& name) {
  char out[addendum::kPathBufferSize];
  // A path that cannot be built becomes an empty string, which callers such as copy_report and
  // list_reports test for before they touch a file.
  if (!addendum::path_in_pair(drive, dir, name.c_str(), out)) return {};
  return out;
}

}  // namespace

std::string form_extension() {
  if (!platform::host().attached()) return {};
  const char* ext = platform::host().form_ext();
  // The length stops at 3, so an extension that fills all three characters needs no terminating
  // zero.
  return std::string(ext, strnlen(ext, 3));
}

std::string defaults_report_name() { return "DEFAULTS." + form_extension(); }

bool is_defaults_name(const std::string& name) {
  return addendum::is_defaults_report(name.c_str());
}

std::string report_path(const std::string& name) {
  // The name alone decides the directory, so a defaults report is never looked for among the data
  // files.
  if (is_defaults_name(name))
    return in_pair(platform::hb::kDefaultsDrive, platform::hb::kDefaultsDir, name);
  return in_pair(platform::hb::kDataDrive, platform::hb::kDataDir, name);
}

std::string addendum_path(const std::string& name) {
  char out[addendum::kPathBufferSize];
  if (is_defaults_name(name)) {
    return addendum::defaults_place(name.c_str(), out) ? std::string(out) : std::string();
  }
  char file[addendum::kPathBufferSize];
  // The addendum has a file name of its own, derived from the report name, before it is joined to
  // the addendum directory.
  if (!addendum::addendum_file_name(name.c_str(), file, sizeof file)) return {};
  return in_pair(platform::hb::kAddendumDrive, platform::hb::kAddendumDir, file);
}

// This place can differ from the one addendum_path gives, which is why copy_report looks for an
// existing addendum in both.
std::string addendum_save_path(const std::string& name) {
  char out[addendum::kPathBufferSize];
  return addendum::addendum_save_paths(name.c_str(), out, nullptr) ? std::string(out)
                                                                   : std::string();
}

std::string with_extension(const std::string& path, const char* extension) {
  // Only the part before the dot is kept: C:\DATA\SMITH.LND with $C$ gives C:\DATA\SMITH.$C$, in
  // the same directory, so a rename can later give the file its final name.
  const std::size_t dot = app::name_dot(path);
  const std::string out = path.substr(0, dot) + "." + extension;
  // The size must stay below the buffer size, not equal it, to leave room for the terminating
  // zero.
  return out.size() < addendum::kPathBufferSize ? out : std::string();
}

std::string data_reports_pattern() { return report_path("*." + form_extension()); }

// An empty file name leaves just the directory part of the path.
std::string data_directory() {
  return in_pair(platform::hb::kDataDrive, platform::hb::kDataDir, "");
}

}  // namespace selector
