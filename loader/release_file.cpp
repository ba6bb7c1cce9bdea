// Writing the release version file of this build beside the module.
#include "loader/release_file.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "form/release_version.h"
#include "loader/workspace.h"
#include "platform/dos_file_name.h"
#include "platform/host_block.h"
#include "platform/host_file_replace.h"

namespace loader {
namespace {

constexpr char kRelease[] = LANDFORM_RELEASE;
static_assert(sizeof kRelease <= form::kReleaseVersionSize, "the module shows 15 characters");

// The first line of every file menuhost writes: what tells its own files from the suite's.
constexpr char kNote[] = "Land Appraisal Report release version, written by menuhost.\r\n";
constexpr char kNoteMore[] =
    "The module shows the eighth line after the end-of-file mark and the '1'.\r\n";
constexpr int kLinesBeforeRelease = 7;
constexpr std::size_t kExtensionBytes = 4;  // the module reads at most four of form_ext
constexpr char kSuffix[] = "_MAP.FMI";
// Far more than a file menuhost writes: a larger one is not menuhost's.
constexpr std::size_t kLargestOwnFile = 4096;

std::string read_start(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string text;
  char chunk[512];
  while (text.size() <= kLargestOwnFile && in.read(chunk, sizeof chunk).gcount() > 0)
    text.append(chunk, static_cast<std::size_t>(in.gcount()));
  return text;
}

// The file of that name in the directory, whatever the case of its letters (the module finds
// it so), else the name as given.
std::filesystem::path existing_or_new(const std::string& dir, const std::string& name) {
  namespace fs = std::filesystem;
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(dir, ec)) {
    const std::string found = e.path().filename().string();
    if (found.size() == name.size() &&
        std::equal(found.begin(), found.end(), name.begin(),
                   [](char a, char b) { return std::toupper(static_cast<unsigned char>(a)) == b; }))
      return e.path();
  }
  return fs::path(dir) / name;
}

}  // namespace

const char* this_release() { return kRelease; }

std::string release_file_text(const std::string& release) {
  std::string text = std::string(kNote) + kNoteMore + "\x1A" + "1";
  for (int i = 0; i < kLinesBeforeRelease; ++i) text += "\r\n";
  return text + release + "\r\n";
}

std::string release_file_name(const Settings& settings) {
  const char* ext = reinterpret_cast<const char*>(settings.segment.data()) +
                    platform::kHostHeaderSize + platform::hb::kFormExt;
  std::string name(ext, strnlen(ext, kExtensionBytes));
  for (char& c : name) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u >= 0x80 || !platform::is_dos_name_char(u)) return {};
    c = static_cast<char>(std::toupper(u));
  }
  return name + kSuffix;
}

bool install_release_file(const std::string& workspace, const Settings& settings) {
  namespace fs = std::filesystem;
  const std::string dir = module_current_dir(workspace, settings);
  const std::string name = release_file_name(settings);
  if (dir.empty() || name.empty()) return false;
  const fs::path target = existing_or_new(dir, name);
  const std::string wanted = release_file_text(kRelease);
  std::error_code ec;
  if (fs::exists(fs::symlink_status(target, ec))) {
    if (!fs::is_regular_file(fs::symlink_status(target, ec))) return true;  // not ours
    const std::string old = read_start(target);
    if (old == wanted || old.rfind(kNote, 0) != 0) return true;
  }
  std::string error;
  return platform::replace_host_file(target.string(), wanted, &error);
}

}  // namespace loader
