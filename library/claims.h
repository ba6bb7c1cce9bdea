// Claims on library files inside the library: the claim a write needs, and the drive a path
// lies on.
#pragma once

namespace library {

// The lock of a claim: one byte far past the data of any library file.
constexpr long kClaimByte = 0x40000000L;

// Notes that the file is wanted while it does not exist yet: the copy that creates it holds
// the claim from then on.
void want_file(const char* path);

// Holds the claim on a path for the length of one write: the claim this copy keeps, or one
// taken for the write alone.  ok() is false when another copy holds the file.
class WriteClaim {
 public:
  explicit WriteClaim(const char* path);
  ~WriteClaim();
  WriteClaim(const WriteClaim&) = delete;
  WriteClaim& operator=(const WriteClaim&) = delete;
  bool ok() const { return ok_; }
  // The replaced file, open as `handle` and locked, now holds the claim (or is let go when the
  // claim was for the write alone).
  void move_to(int handle);
  // The file is gone: a kept claim waits for the file to come back.
  void file_removed();

 private:
  int slot_ = -1;
  int transient_ = -1;
  bool ok_ = false;
};

// The drive letter of a DOS path (the current drive when it names none).
char drive_of(const char* path);

}  // namespace library
