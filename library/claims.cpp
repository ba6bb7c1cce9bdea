// Claims on library files: an advisory lock on the file, held through an open handle from the
// status line until the field is left, seen by every other copy of the module on the same
// files and given back by the system when the holder ends, however it ends.  Files on a
// network drive also carry the hidden attribute while they are held, as the suite's other
// programs expect.
#include "library/claims.h"

#include <strings.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "library/documents.h"
#include "library/library_state.h"
#include "platform/dos_files.h"

namespace library {

namespace {

constexpr int kClaimTries = 10;

Claim* find_claim(const char* path) {
  for (Claim& c : library_state().claims) {
    if (c.used && path != nullptr && strcasecmp(c.path, path) == 0) return &c;
  }
  return nullptr;
}

Claim* new_claim(const char* path) {
  if (path == nullptr || std::strlen(path) >= sizeof(Claim::path)) return nullptr;
  if (Claim* c = find_claim(path)) return c;
  for (Claim& c : library_state().claims) {
    if (!c.used) {
      c = Claim{};
      c.used = true;
      std::snprintf(c.path, sizeof c.path, "%s", path);
      return &c;
    }
  }
  return nullptr;
}

void let_go(int handle) {
  if (handle < 0) return;
  platform::dos_unlock(handle, kClaimByte, 1);
  platform::dos_close(handle);
}

// Opens the file and takes its lock; the handle, or -1 when the file is missing, cannot be
// opened or another copy holds it.  A file put in the path's place since it was opened is
// let go and the new one tried.
int lock_file(const char* path) {
  for (int tries = 0; tries < kClaimTries; ++tries) {
    int handle = platform::dos_open(path, platform::kOpenReadWrite);
    if (handle < 0 && platform::dos_last_error() == platform::kDosErrAccessDenied)
      handle = platform::dos_open(path, platform::kOpenRead);
    if (handle < 0) return -1;
    if (platform::dos_lock(handle, kClaimByte, 1) != 0) {
      platform::dos_close(handle);
      return -1;
    }
    if (platform::dos_same_file(handle, path)) return handle;
    let_go(handle);
  }
  return -1;
}

}  // namespace

char drive_of(const char* path) {
  if (path != nullptr && path[0] != '\0' && path[1] == ':')
    return static_cast<char>(path[0] & ~0x20);
  return platform::dos_current_drive();
}

// Remote, and locking works there: a probe file in the drive's current directory takes and
// gives back a lock.  A probe the drive refuses for lack of rights counts as working.
bool is_network_drive(char letter) {
  letter = static_cast<char>(letter & ~0x20);
  if (!platform::dos_is_remote(letter)) return false;
  std::string dir = platform::dos_current_dir(letter);
  if (dir.empty() || dir.back() != '\\') dir += '\\';
  char name[16];
  std::snprintf(name, sizeof name, "LF%06X.$$$", static_cast<unsigned>(getpid()) & 0xFFFFFFu);
  const std::string probe = std::string(1, letter) + ":" + dir + name;
  const int handle = platform::dos_create(probe.c_str());
  if (handle < 0) return platform::dos_last_error() == platform::kDosErrAccessDenied;
  const bool works =
      platform::dos_lock(handle, 0, 1) == 0 && platform::dos_unlock(handle, 0, 1) == 0;
  platform::dos_close(handle);
  platform::dos_delete(probe.c_str());
  return works;
}

int claim_file(const char* path) {
  if (path == nullptr || !platform::dos_exists(path)) return 0;
  Claim* held = find_claim(path);
  if (held != nullptr && held->handle >= 0) return 1;
  const int handle = lock_file(path);
  if (handle < 0) return 0;
  Claim* c = new_claim(path);
  if (c == nullptr) {
    let_go(handle);
    return 0;
  }
  c->handle = handle;
  return 1;
}

void want_file(const char* path) {
  Claim* c = new_claim(path);
  if (c != nullptr && c->handle >= 0) {
    let_go(c->handle);
    c->handle = -1;
  }
}

void release_file(const char* path) {
  Claim* c = find_claim(path);
  if (c == nullptr) return;
  const bool held = c->handle >= 0;
  let_go(c->handle);
  *c = Claim{};
  if (!held || !is_network_drive(drive_of(path))) return;
  const int attributes = platform::dos_get_attributes(path);
  if (attributes >= 0 && (attributes & platform::kAttrHidden) != 0)
    platform::dos_set_attributes(path, attributes & ~platform::kAttrHidden);
}

WriteClaim::WriteClaim(const char* path) {
  Claim* c = find_claim(path);
  if (c != nullptr) {
    slot_ = static_cast<int>(c - library_state().claims);
    if (c->handle < 0 && platform::dos_exists(path)) c->handle = lock_file(path);
    ok_ = c->handle >= 0 || !platform::dos_exists(path);
    return;
  }
  if (!platform::dos_exists(path)) {
    ok_ = true;
    return;
  }
  transient_ = lock_file(path);
  ok_ = transient_ >= 0;
}

WriteClaim::~WriteClaim() { let_go(transient_); }

void WriteClaim::move_to(int handle) {
  if (slot_ >= 0) {
    Claim& c = library_state().claims[slot_];
    let_go(c.handle);
    c.handle = handle;
    return;
  }
  let_go(transient_);
  transient_ = -1;
  let_go(handle);
}

void WriteClaim::file_removed() {
  if (slot_ >= 0) {
    Claim& c = library_state().claims[slot_];
    let_go(c.handle);
    c.handle = -1;
  }
}

}  // namespace library
