// Settings file, directories and help file of the workspace.
#include "loader/workspace.h"

#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/host_block.h"

namespace loader {

bool make_dirs(const std::string& path) {
  std::string part;
  std::size_t pos = 0;
  while (pos != std::string::npos) {
    pos = path.find('/', pos + 1);
    part = path.substr(0, pos);
    if (part.empty()) continue;
    if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
  }
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

namespace {

// Writes a whole file through a new temporary file beside it (made with a
// name of its own, never an existing file or link) that then takes its name
// in one step, so that a kill or a full disk never leaves half a file.  With
// `follow_link`, a file that is a link is replaced where the link points (the
// appraiser's own settings link); without it the name itself is replaced.
// The file keeps the modes it had.
bool replace_file(const std::string& named, const std::string& text, bool follow_link = true) {
  std::string path = named;
  char real[PATH_MAX];
  if (follow_link && realpath(named.c_str(), real) != nullptr) path = real;
  struct stat old {};
  const mode_t mode = stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
  std::string temp = path + ".XXXXXX";
  int fd = mkstemp(temp.data());
  if (fd < 0) return false;
  bool ok = true;
  for (std::size_t done = 0; ok && done < text.size();) {
    ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) done += static_cast<std::size_t>(n);
  }
  ok = fchmod(fd, mode) == 0 && ok;
  ok = close(fd) == 0 && ok;
  ok = ok && rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) unlink(temp.c_str());
  return ok;
}

}  // namespace

bool load_workspace_settings(const std::string& workspace, Settings& settings,
                             std::vector<std::string>& problems) {
  settings = default_settings();
  const std::string path = workspace + "/" + kSettingsFileName;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (!replace_file(path, format_settings(settings))) {
      std::fprintf(stderr, "menuhost: cannot write %s\n", path.c_str());
      return false;
    }
    return true;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::vector<std::string> found;
  parse_settings(text.str(), settings, found);
  for (const std::string& p : found) problems.push_back(path + ": " + p);
  return true;
}

void keep_insert_mode(const std::string& workspace, Settings& settings,
                      const std::vector<std::uint8_t>& segment) {
  const std::size_t at = platform::kHostHeaderSize + platform::hb::kInsertMode;
  if (segment.size() <= at || settings.segment[at] == segment[at]) return;
  settings.segment[at] = segment[at];
  const std::string path = workspace + "/" + kSettingsFileName;
  std::ifstream in(path, std::ios::binary);
  if (!in) return;
  std::stringstream text;
  text << in.rdbuf();
  in.close();
  replace_file(path, with_setting(text.str(), "insert_mode", std::to_string(segment[at])));
}

std::map<char, std::string> host_drive_map(const std::string& workspace, const Settings& settings) {
  std::map<char, std::string> drives;
  for (const auto& [letter, dir] : settings.drives) drives[letter] = drive_host_dir(workspace, dir);
  return drives;
}

namespace {

std::string field(const Settings& s, std::size_t offset, std::size_t size) {
  const char* p =
      reinterpret_cast<const char*>(s.segment.data() + platform::kHostHeaderSize + offset);
  return std::string(p, strnlen(p, size));
}

// The host directory of a DOS drive and directory, or empty.
std::string host_dir_of(const std::map<char, std::string>& drives, std::string drive,
                        std::string dir) {
  if (drive.empty()) return {};
  char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(drive[0])));
  auto it = drives.find(letter);
  if (it == drives.end()) return {};
  std::string path = it->second;
  std::string part;
  for (char c : dir) {
    if (c == '\\') {
      if (!part.empty() && part != "." && part != "..") path += "/" + part;
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty() && part != "." && part != "..") path += "/" + part;
  return path;
}

}  // namespace

void make_suite_dirs(const std::string& workspace, const Settings& settings) {
  using namespace platform::hb;
  const auto drives = host_drive_map(workspace, settings);
  for (const auto& [letter, dir] : drives) make_dirs(dir);
  const std::string default_drive = field(settings, kDefaultDrive, kDriveSize);
  const std::string default_dir = field(settings, kDefaultDir, kDirSize);
  const std::size_t pairs[] = {kDefaultDrive,  kDataDrive,    kDefaultsDrive,
                               kLibraryDrive,  kDrawingDrive, kAddendumDrive,
                               kDrawProgDrive, kModuleDrive,  kPrintDrive};
  for (std::size_t drive_offset : pairs) {
    std::string drive = field(settings, drive_offset, kDriveSize);
    std::string dir = field(settings, drive_offset + kDriveSize, kDirSize);
    if (drive == "0:") drive = default_drive;
    if (dir == "0:") dir = default_dir;
    std::string host = host_dir_of(drives, drive, dir);
    if (!host.empty()) make_dirs(host);
  }
  const std::string& current = settings.current;
  if (current.size() >= 2 && current[1] == ':') {
    std::string host = host_dir_of(drives, current.substr(0, 2), current.substr(2));
    if (!host.empty()) make_dirs(host);
  }
}

std::string module_current_dir(const std::string& workspace, const Settings& settings) {
  const std::string& current = settings.current;
  if (current.size() < 2 || current[1] != ':') return {};
  return host_dir_of(host_drive_map(workspace, settings), current.substr(0, 2), current.substr(2));
}

bool install_help_file(const std::string& source, const std::string& workspace,
                       const Settings& settings) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_regular_file(source, ec)) return false;
  const std::string dir = module_current_dir(workspace, settings);
  if (dir.empty()) return false;
  const fs::path target = fs::path(dir) / "FORM.HLP";
  if (fs::exists(target, ec) && fs::last_write_time(target, ec) >= fs::last_write_time(source, ec))
    return true;
  // Written beside the target under a fresh name and renamed, so the module
  // never sees half a file and a planted FORM.HLP link is replaced, not
  // followed.
  std::ifstream in(source, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in.good() && !in.eof()) return false;
  return replace_file(target.string(), text.str(), /*follow_link=*/false);
}

}  // namespace loader
