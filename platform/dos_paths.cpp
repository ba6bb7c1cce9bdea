// DOS path resolution: the drive map, the current drive and the current
// directory of each drive, and the services that work on whole drives and
// directories (change and make directory, free space, remote test).
#include <dirent.h>
#include <limits.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>

#include "platform/dos_faults.h"
#include "platform/dos_files.h"
#include "platform/dos_internal.h"

namespace platform {
namespace dos_detail {

// Turns DOS paths into host paths against one process-wide record of drives, handles and the last
// error. Services that take a path go through resolve(), which picks the drive, starts from its
// root or current directory, reduces the names and then walks the host directories without regard
// to case. A drive must be mapped before a path on it resolves. dos_change_dir keeps the resolved
// names, and later relative paths start from them. Errors reported through fail() stay in the
// shared state until another one or dos_reset replaces them.
DosState& state() {
  static DosState s;
  return s;
}

int fail(int code) {
  state().last_error = code;
  return -1;
}

// Bytes above 0x7F pass unchanged whatever the locale, so names that differ in the case of an
// accented letter do not match.
std::string upper(std::string s) {
  for (char& c : s) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return s;
}

// Expects root to be a real path already, as only path is resolved here. The character after the
// prefix must be a slash: with root "/srv/c", "/srv/c/a" is inside but "/srv/cd" is not.
bool inside_root(const std::string& root, const std::string& path) {
  char buffer[PATH_MAX];
  if (realpath(path.c_str(), buffer) == nullptr) return false;
  std::string real = buffer;
  // The general test would look for a slash at real[1] and turn away "/etc".
  if (root == "/") return true;
  return real == root || (real.size() > root.size() && real.compare(0, root.size(), root) == 0 &&
                          real[root.size()] == '/');
}

namespace {

bool is_wildcard(char c) { return c == '*' || c == '?'; }

// Characters DOS never allows in a name (wildcards are checked apart).
bool is_forbidden(unsigned char c) {
  return c < 0x20 || c == 0x7F || c == '"' || c == '/' || c == ':' || c == '<' || c == '>' ||
         c == '|' || c == '\\';
}

// DOS ignores trailing dots and blanks of a name ("FOO." is "FOO").
std::string trim_name(std::string name) {
  while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.pop_back();
  return name;
}

// The host entry of `dir` whose name equals `name` without regard to case:
// the exact spelling if present, else the first in byte order.
std::string match_entry(const std::string& dir, const std::string& name) {
  struct stat st;
  // lstat also finds a dangling link, so that resolve() meets it as an existing name and refuses
  // it instead of reporting a free one.
  if (lstat((dir + "/" + name).c_str(), &st) == 0) return name;
  DIR* d = opendir(dir.c_str());
  if (d == nullptr) return {};
  const std::string wanted = upper(name);
  std::string best;
  while (dirent* e = readdir(d)) {
    std::string entry = e->d_name;
    if (entry == "." || entry == "..") continue;
    // readdir gives no fixed order, so the smallest spelling is kept to make the choice stable: of
    // "foo" and "Foo", FOO finds "Foo".
    if (upper(entry) == wanted && (best.empty() || entry < best)) best = entry;
  }
  closedir(d);
  return best;
}

}  // namespace

// Settles the DOS names by text alone first, then looks them up on the host. With C: at \WORK,
// "..\data\a.txt" becomes DATA, A.TXT and is then matched level by level below the root. Since
// *out is filled on the way, its contents count only when the result is true.
bool resolve(const std::string& dos_path, Resolved* out, bool allow_wildcards) {
  DosState& s = state();
  *out = Resolved{};
  std::string p = dos_path;
  for (char& c : p) {
    if (c == '/') c = '\\';
  }
  std::size_t pos = 0;
  int drive = s.current_drive - 'A';
  if (p.size() >= 2 && p[1] == ':') {
    int letter = std::toupper(static_cast<unsigned char>(p[0]));
    // The comma form records the error through fail() and drops its -1, so that the function
    // returns false.
    if (letter < 'A' || letter > 'Z') return fail(kDosErrInvalidDrive), false;
    drive = letter - 'A';
    pos = 2;
  }
  Drive& d = s.drives[drive];
  if (!d.mapped) return fail(kDosErrInvalidDrive), false;

  std::vector<std::string> comps;
  if (pos < p.size() && p[pos] == '\\') {
    ++pos;
  } else {
    // A drive letter without a backslash is still relative: "D:X" starts from the current
    // directory of D, and "D:" or an empty path names the current directory itself.
    comps = d.current;
  }
  // Split into names; "." stays, ".." goes up but never above the root.
  std::vector<std::string> parts;
  std::size_t start = pos;
  // Running i up to p.size() closes the last name too. A trailing backslash leaves an empty last
  // part, so "DIR\" means DIR, while "*.TXT\" is refused because the wildcard is no longer in the
  // last part.
  for (std::size_t i = pos; i <= p.size(); ++i) {
    if (i == p.size() || p[i] == '\\') {
      parts.push_back(p.substr(start, i - start));
      start = i + 1;
    }
  }
  bool last_has_wildcard = false;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::string& part = parts[i];
    const bool last = i + 1 == parts.size();
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      // This works on the text before any host lookup, so "A\..\B" is B even when A does not
      // exist. It must come before trim_name, which would strip ".." to nothing.
      if (!comps.empty()) comps.pop_back();
      continue;
    }
    std::string name = trim_name(part);
    if (name.empty() || name.size() > kMaxComponent) return fail(kDosErrPathNotFound), false;
    for (char c : name) {
      if (is_wildcard(c)) {
        if (!last || !allow_wildcards) return fail(kDosErrPathNotFound), false;
        last_has_wildcard = true;
      } else if (is_forbidden(static_cast<unsigned char>(c))) {
        return fail(kDosErrPathNotFound), false;
      }
    }
    comps.push_back(upper(name));
  }

  char buffer[PATH_MAX];
  // inside_root compares real paths, so links in the mapped directory's own path have to be
  // resolved here.
  if (realpath(d.host_dir.c_str(), buffer) == nullptr) return fail(kDosErrPathNotFound), false;
  out->drive = drive;
  out->root = buffer;
  out->components = comps;
  std::string cur = out->root;
  auto join = [](const std::string& dir, const std::string& name) {
    return dir == "/" ? "/" + name : dir + "/" + name;
  };
  for (std::size_t i = 0; i + 1 < comps.size(); ++i) {
    std::string m = match_entry(cur, comps[i]);
    if (m.empty()) return fail(kDosErrPathNotFound), false;
    cur = join(cur, m);
    struct stat st;
    // stat follows links, so a link to a directory can be walked through; where it leads is
    // checked after the loop.
    if (stat(cur.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
      return fail(kDosErrPathNotFound), false;
    }
  }
  if (!inside_root(out->root, cur)) return fail(kDosErrPathNotFound), false;
  out->parent = cur;
  // The drive's root has no last component: name stays empty and parent equals host. Callers
  // recognise it by the empty components.
  if (comps.empty()) {
    out->host = cur;
    out->exists = stat(cur.c_str(), &out->st) == 0;
    return true;
  }
  const std::string& last = comps.back();
  std::string m = last_has_wildcard ? std::string() : match_entry(cur, last);
  // A missing last name is a success with exists false, so that callers can create it; a wildcard
  // pattern takes the same way out.
  if (m.empty()) {
    out->name = last;
    out->host = join(cur, last);
    return true;
  }
  out->name = m;
  out->host = join(cur, m);
  // A link that dangles or points outside the drive is refused outright, so
  // that nothing can be created or opened through it.
  if (stat(out->host.c_str(), &out->st) != 0 || !inside_root(out->root, out->host)) {
    return fail(kDosErrAccessDenied), false;
  }
  out->exists = true;
  return true;
}

}  // namespace dos_detail

using namespace dos_detail;

int dos_last_error() { return state().last_error; }

// Mapping a letter again drops its current directory, whose names belonged to the old host
// directory. host_dir is not checked here; a missing one shows up as path not found in resolve().
void dos_map_drive(char letter, const std::string& host_dir, bool remote) {
  int l = std::toupper(static_cast<unsigned char>(letter));
  if (l < 'A' || l > 'Z') return;
  Drive& d = state().drives[l - 'A'];
  d.mapped = true;
  d.remote = remote;
  d.host_dir = host_dir;
  d.current.clear();
}

void dos_unmap_all() {
  for (Drive& d : state().drives) d = Drive{};
  state().current_drive = 'C';
}

// Handles are closed before the drives go. The last error is cleared after that, so that none from
// the closing remains.
void dos_reset() {
  DosState& s = state();
  for (int h = kFirstHandle; h < kFirstHandle + kHandleSlots; ++h) {
    if (s.files[h - kFirstHandle].in_use) dos_close(h);
  }
  release_name_locks();
  dos_unmap_all();
  s.last_error = 0;
  dos_faults().reset();
}

DosFaults& dos_faults() {
  static DosFaults faults;
  return faults;
}

// A path whose last component is missing still gives a host path; the empty string means that
// resolve() failed.
std::string dos_host_path(const std::string& dos_path) {
  Resolved r;
  if (!resolve(dos_path, &r)) return {};
  return r.host;
}

char dos_current_drive() { return state().current_drive; }

int dos_set_current_drive(char letter) {
  int l = std::toupper(static_cast<unsigned char>(letter));
  if (l < 'A' || l > 'Z' || !state().drives[l - 'A'].mapped) return fail(kDosErrInvalidDrive);
  // Stored in upper case because resolve() subtracts 'A' to get the drive's index.
  state().current_drive = static_cast<char>(l);
  return 0;
}

// The names WORK and DATA give "\WORK\DATA". The root, an unmapped drive and a bad letter all give
// "\".
std::string dos_current_dir(char letter) {
  int l = std::toupper(static_cast<unsigned char>(letter));
  if (l < 'A' || l > 'Z') return "\\";
  std::string dir;
  for (const std::string& c : state().drives[l - 'A'].current) dir += "\\" + c;
  return dir.empty() ? "\\" : dir;
}

int dos_change_dir(const char* path) {
  if (path == nullptr) return fail(kDosErrPathNotFound);
  Resolved r;
  if (!resolve(path, &r)) return -1;
  if (!r.exists || !S_ISDIR(r.st.st_mode)) return fail(kDosErrPathNotFound);
  // Only the drive named in the path changes; the current drive stays. DOS names are kept rather
  // than a host path, so each later resolve() looks them up again.
  state().drives[r.drive].current = r.components;
  return 0;
}

int dos_make_dir(const char* path) {
  if (path == nullptr) return fail(kDosErrPathNotFound);
  Resolved r;
  if (!resolve(path, &r)) return -1;
  if (r.exists || r.components.empty()) return fail(kDosErrAccessDenied);
  if (mkdir(r.host.c_str(), 0777) != 0) {
    return fail(errno == ENOENT || errno == ENOTDIR ? kDosErrPathNotFound : kDosErrAccessDenied);
  }
  return 0;
}

long long dos_disk_free(char letter) {
  // An injected value of -1 or more replaces the real figure, -1 standing for a failure; anything
  // lower lets the real query run.
  if (dos_faults().free_space >= -1) return dos_faults().free_space;
  int l = std::toupper(static_cast<unsigned char>(letter));
  if (l < 'A' || l > 'Z') return -1;
  const Drive& d = state().drives[l - 'A'];
  if (!d.mapped) return -1;
  struct statvfs v;
  if (statvfs(d.host_dir.c_str(), &v) != 0) return -1;
  // f_bavail counts the blocks open to ordinary users, in units of f_frsize: 1000 blocks of 4096
  // bytes give 4096000. The factors are widened before multiplying.
  return static_cast<long long>(v.f_bavail) * static_cast<long long>(v.f_frsize);
}

long long dos_disk_free_at(const char* path) {
  if (dos_faults().free_space >= -1) return dos_faults().free_space;
  Resolved r;
  if (path == nullptr || !resolve(path, &r)) return -1;
  struct statvfs v;
  // Asking about the parent works for a file not yet created, and gives the right figure when
  // another file system is mounted below the drive's root.
  if (statvfs(r.parent.c_str(), &v) != 0) return -1;
  return static_cast<long long>(v.f_bavail) * static_cast<long long>(v.f_frsize);
}

bool dos_is_remote(char letter) {
  int l = std::toupper(static_cast<unsigned char>(letter));
  if (l < 'A' || l > 'Z') return false;
  const Drive& d = state().drives[l - 'A'];
  if (!d.mapped) return false;
  // The flag given at mapping wins; the file system type is asked only without it.
  if (d.remote) return true;
  // Network file systems by their magic numbers: NFS, SMB, CIFS, SMB2, AFS, Coda, 9P.
  static const unsigned long kNetworkMagic[] = {0x6969,     0x517B,     0xFF534D42, 0xFE534D42,
                                                0x5346414F, 0x73757245, 0x01021997};
  struct statfs f;
  if (statfs(d.host_dir.c_str(), &f) != 0) return false;
  for (unsigned long magic : kNetworkMagic) {
    if (static_cast<unsigned long>(f.f_type) == magic) return true;
  }
  return false;
}

}  // namespace platform
