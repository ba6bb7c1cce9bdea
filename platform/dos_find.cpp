// Find first / find next: DOS wildcard matching on 8.3 names and the
// attribute filter (hidden, system and directory entries only when asked).
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <ctime>

#include "platform/dos_file_name.h"
#include "platform/dos_files.h"
#include "platform/dos_internal.h"

namespace platform {
namespace dos_detail {
namespace {

constexpr std::size_t kNameField = kDosBaseLength;
constexpr std::size_t kExtField = kDosExtensionLength;
constexpr std::size_t kFcbName = kNameField + kExtField;

// The upper-case 8.3 form of a host name, or empty when it has none.
std::string dos_name_of(const std::string& host) {
  const std::size_t dot = host.find('.');
  const std::string base = host.substr(0, dot);
  const std::string ext = dot == std::string::npos ? std::string() : host.substr(dot + 1);
  if (base.empty() || base.size() > kNameField || ext.size() > kExtField) return {};
  if (dot != std::string::npos && ext.empty()) return {};
  for (char c : base + ext) {
    if (!is_dos_name_char(static_cast<unsigned char>(c))) return {};
  }
  return upper(host);
}

// Copies one part of a name or pattern into a padded field of FCB form.
void fill_field(const std::string& part, char* field, std::size_t size) {
  std::size_t i = 0;
  for (char c : part) {
    if (i == size) break;
    if (c == '*') {
      while (i < size) field[i++] = '?';
      break;
    }
    field[i++] = c;
  }
  while (i < size) field[i++] = ' ';
}

void to_fcb(const std::string& name, char fcb[kFcbName]) {
  const std::size_t dot = name.find('.');
  fill_field(name.substr(0, dot), fcb, kNameField);
  fill_field(dot == std::string::npos ? std::string() : name.substr(dot + 1), fcb + kNameField,
             kExtField);
}

bool matches(const std::string& pattern, const std::string& name) {
  char p[kFcbName], n[kFcbName];
  to_fcb(pattern, p);
  to_fcb(name, n);
  for (std::size_t i = 0; i < kFcbName; ++i) {
    if (p[i] != '?' && p[i] != n[i]) return false;
  }
  return true;
}

void dos_date_time(time_t t, std::uint16_t* date, std::uint16_t* time) {
  struct tm tm {};
  localtime_r(&t, &tm);
  if (tm.tm_year < 80) {
    *date = (1 << 5) | 1;  // 1 January 1980, the earliest DOS date
    *time = 0;
    return;
  }
  *date =
      static_cast<std::uint16_t>(((tm.tm_year - 80) << 9) | ((tm.tm_mon + 1) << 5) | tm.tm_mday);
  *time = static_cast<std::uint16_t>((tm.tm_hour << 11) | (tm.tm_min << 5) | (tm.tm_sec / 2));
}

// Fills the result fields for one host entry; false when it is to be left out.
bool describe(const std::string& root, const std::string& dir, const std::string& host_name,
              DosFindData* data) {
  const std::string path = dir == "/" ? "/" + host_name : dir + "/" + host_name;
  struct stat st;
  if (stat(path.c_str(), &st) != 0 || !inside_root(root, path)) return false;
  if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) return false;
  int attributes = stored_attributes(path);
  if (S_ISDIR(st.st_mode)) attributes |= kAttrDirectory;
  if ((st.st_mode & S_IWUSR) == 0) attributes |= kAttrReadOnly;
  const int special = attributes & (kAttrHidden | kAttrSystem | kAttrDirectory);
  if (special & ~data->wanted_attributes) return false;
  const std::string name = dos_name_of(host_name);
  std::memset(data->name, 0, sizeof data->name);
  std::memcpy(data->name, name.data(), std::min(name.size(), sizeof data->name - 1));
  data->attributes = attributes;
  data->size = S_ISDIR(st.st_mode) ? 0 : static_cast<long>(std::min<off_t>(st.st_size, LONG_MAX));
  dos_date_time(st.st_mtime, &data->date, &data->time);
  return true;
}

}  // namespace
}  // namespace dos_detail

using namespace dos_detail;

int dos_find_first(const char* pattern, int attributes, DosFindData* data) {
  if (pattern == nullptr || data == nullptr) return fail(kDosErrFileNotFound);
  Resolved r;
  if (!resolve(pattern, &r, true)) return -1;
  if (r.components.empty()) return fail(kDosErrFileNotFound);
  data->pattern_root = r.root;
  data->pattern_dir = r.parent;
  data->pattern = r.components.back();
  data->wanted_attributes = attributes;
  data->next_index = 0;
  data->matches.clear();
  DIR* d = opendir(r.parent.c_str());
  if (d == nullptr) return fail(kDosErrPathNotFound);
  std::vector<std::pair<std::string, std::string>> found;  // DOS name, host name
  while (dirent* e = readdir(d)) {
    const std::string host = e->d_name;
    const std::string name = dos_name_of(host);
    if (!name.empty() && matches(data->pattern, name)) found.emplace_back(name, host);
  }
  closedir(d);
  std::sort(found.begin(), found.end());
  // Two host names that differ only in case show up once, as the resolver picks the first.
  found.erase(std::unique(found.begin(), found.end(),
                          [](const auto& a, const auto& b) { return a.first == b.first; }),
              found.end());
  for (auto& f : found) data->matches.push_back(std::move(f.second));
  if (dos_find_next(data) == 0) return 0;
  return fail(kDosErrFileNotFound);
}

int dos_find_next(DosFindData* data) {
  if (data == nullptr) return fail(kDosErrNoMoreFiles);
  while (data->next_index < data->matches.size()) {
    const std::string& host = data->matches[data->next_index++];
    if (describe(data->pattern_root, data->pattern_dir, host, data)) return 0;
  }
  return fail(kDosErrNoMoreFiles);
}

}  // namespace platform
