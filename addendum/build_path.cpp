// build_path: drive, directory and file name into the path buffer; library file names.
#include "addendum/build_path.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "addendum/work_buffers.h"
#include "platform/dos_files.h"
#include "platform/host_block.h"

namespace addendum {
namespace {

std::string field(const char* text, std::size_t size) {
  if (text == nullptr) return {};
  return std::string(text, strnlen(text, size));
}

bool is_default_marker(const std::string& text) { return text == "0:"; }

// A field of the default pair; empty while no host segment is attached.
std::string default_field(std::size_t offset, std::size_t size) {
  return platform::host().attached() ? field(platform::host().text(offset), size) : std::string();
}

}  // namespace

bool build_path(const char* drive_field, const char* dir_field, const char* file_name) {
  // The name is copied first: a caller may pass text that lies in the path buffer.
  std::string name = file_name == nullptr ? std::string() : std::string(file_name);
  char* out = path_buffer();
  out[0] = '\0';

  std::string drive = field(drive_field, platform::hb::kDriveSize);
  if (is_default_marker(drive))
    drive = default_field(platform::hb::kDefaultDrive, platform::hb::kDriveSize);
  char letter;
  if (drive.empty()) {
    letter = platform::dos_current_drive();
    drive = std::string(1, letter) + ":";
  } else {
    letter = static_cast<char>(std::toupper(static_cast<unsigned char>(drive[0])));
  }

  std::string dir = field(dir_field, platform::hb::kDirSize);
  if (is_default_marker(dir))
    dir = default_field(platform::hb::kDefaultDir, platform::hb::kDirSize);
  if (dir.empty()) {
    // dos_current_dir gives the directory without its drive ("\", "\WORK").
    dir = platform::dos_current_dir(letter);
    if (dir.size() >= 2 && dir[1] == ':') dir.erase(0, 2);
    if (dir.empty() || dir.back() != '\\') dir += '\\';
  }

  std::size_t total = drive.size() + dir.size() + name.size();
  if (total >= kPathBufferSize) return false;
  std::memcpy(out, drive.data(), drive.size());
  std::memcpy(out + drive.size(), dir.data(), dir.size());
  std::memcpy(out + drive.size() + dir.size(), name.data(), name.size());
  out[total] = '\0';
  return true;
}

bool build_host_path(std::size_t drive_offset, std::size_t dir_offset, const char* file_name) {
  return build_path(platform::host().text(drive_offset), platform::host().text(dir_offset),
                    file_name);
}

void library_file_name(const char* base, const char* form_ext, char* out, std::size_t out_size) {
  char ext[4] = {};
  std::snprintf(ext, sizeof ext, "%s", form_ext != nullptr ? form_ext : "");
  const std::size_t len = std::strlen(ext);
  if (len == 0)
    ext[0] = 'D';
  else
    ext[len - 1] = 'D';
  std::snprintf(out, out_size, "%s.%s", base, ext);
}

}  // namespace addendum
