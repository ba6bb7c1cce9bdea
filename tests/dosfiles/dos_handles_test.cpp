// File handles: reading and writing, seeking, truncation, access checks,
// the handle limit and short writes.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cstring>
#include <vector>

#include "dosfiles/dos_fixture.h"
#include "platform/dos_files.h"
#include "platform/dos_internal.h"

using namespace platform;

namespace {

using DosHandles = DosDrives;

// The last argument of dos_seek is the origin: 0 for the start, 1 for the current position, 2 for
// the end. After "world" is read the position is 11, so -5 from there gives 6. Reading at the end
// returns 0 and is not an error. The file asked for as "r.txt" is made as R.TXT.
TEST_F(DosHandles, WriteSeekReadRoundTrip) {
  int h = dos_create("C:\\r.txt");
  ASSERT_GE(h, 5);
  EXPECT_EQ(dos_write(h, "hello world", 11), 11);
  EXPECT_EQ(dos_seek(h, 6, 0), 6);
  char buf[16] = {};
  EXPECT_EQ(dos_read(h, buf, 5), 5);
  EXPECT_STREQ(buf, "world");
  EXPECT_EQ(dos_seek(h, -5, 1), 6);
  EXPECT_EQ(dos_seek(h, 0, 2), 11);
  EXPECT_EQ(dos_read(h, buf, sizeof buf), 0);  // at the end
  EXPECT_EQ(dos_commit(h), 0);
  EXPECT_EQ(dos_close(h), 0);
  EXPECT_EQ(read_host(c() + "/R.TXT"), "hello world");

  h = dos_open("C:\\R.TXT", kOpenRead);
  ASSERT_GE(h, 5);
  std::memset(buf, 0, sizeof buf);
  EXPECT_EQ(dos_read(h, buf, sizeof buf), 11);
  EXPECT_STREQ(buf, "hello world");
  EXPECT_EQ(dos_close(h), 0);
}

// Creating over an existing file empties it but keeps its host spelling, "old.txt". Without the
// emptying, the shorter text would leave the tail of the old contents behind.
TEST_F(DosHandles, CreateEmptiesAnExistingFile) {
  write_host(c() + "/old.txt", "previous contents");
  int h = dos_create("C:\\OLD.TXT");
  ASSERT_GE(h, 5);
  EXPECT_EQ(dos_write(h, "new", 3), 3);
  dos_close(h);
  EXPECT_EQ(read_host(c() + "/old.txt"), "new");
}

// In DOS itself a write of zero bytes cuts the file at the current position. Here only
// dos_truncate does that, and the empty write must leave all ten bytes.
TEST_F(DosHandles, TruncateCutsAtTheCurrentPosition) {
  int h = dos_create("C:\\T.TXT");
  ASSERT_GE(h, 5);
  dos_write(h, "0123456789", 10);
  ASSERT_EQ(dos_seek(h, 4, 0), 4);
  EXPECT_EQ(dos_write(h, "", 0), 0);  // an empty write leaves the file alone
  EXPECT_EQ(dos_seek(h, 0, 2), 10);
  // Measuring the length moved the position to 10, so it has to be put back at 4 before the cut.
  ASSERT_EQ(dos_seek(h, 4, 0), 4);
  EXPECT_EQ(dos_truncate(h), 0);
  EXPECT_EQ(dos_seek(h, 0, 2), 4);
  dos_close(h);
  EXPECT_EQ(read_host(c() + "/T.TXT"), "0123");
}

// Both handles are open on one file at the same time, and each is held to its own mode. Opening
// for writing does not empty the file: one byte written at position 0 turns "abc" into "Xbc".
TEST_F(DosHandles, AccessModesAreEnforced) {
  write_host(c() + "/A.TXT", "abc");
  char buf[4];
  int r = dos_open("C:\\A.TXT", kOpenRead);
  ASSERT_GE(r, 5);
  EXPECT_EQ(dos_write(r, "x", 1), -1);
  EXPECT_EQ(dos_last_error(), kDosErrAccessDenied);
  EXPECT_EQ(dos_truncate(r), -1);
  int w = dos_open("C:\\A.TXT", kOpenWrite);
  ASSERT_GE(w, 5);
  EXPECT_EQ(dos_read(w, buf, 1), -1);
  EXPECT_EQ(dos_last_error(), kDosErrAccessDenied);
  EXPECT_EQ(dos_write(w, "X", 1), 1);
  dos_close(r);
  dos_close(w);
  EXPECT_EQ(read_host(c() + "/A.TXT"), "Xbc");
}

// Modes 0x03 and 0x50 are refused although A.TXT exists, so the mode itself is the reason. After
// the opens come a bad seek origin, a position before the start, a second close of one handle, and
// the numbers 4 and 99, which no open has returned.
TEST_F(DosHandles, FailuresGiveDosErrorCodes) {
  make_dir(c() + "/DIR");
  write_host(c() + "/A.TXT", "abc");
  struct Case {
    const char* path;
    int mode;
    int error;
  } cases[] = {
      {"C:\\MISSING.TXT", kOpenRead, kDosErrFileNotFound},
      {"C:\\NODIR\\A.TXT", kOpenRead, kDosErrPathNotFound},
      {"C:\\DIR", kOpenRead, kDosErrAccessDenied},
      {"C:\\A.TXT", 0x03, kDosErrInvalidAccess},
      {"C:\\A.TXT", 0x50, kDosErrInvalidAccess},
      {"Q:\\A.TXT", kOpenRead, kDosErrInvalidDrive},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.path);
    EXPECT_EQ(dos_open(t.path, t.mode), -1);
    EXPECT_EQ(dos_last_error(), t.error);
  }
  int h = dos_open("C:\\A.TXT", kOpenRead);
  ASSERT_GE(h, 5);
  EXPECT_EQ(dos_seek(h, 0, 3), -1);
  EXPECT_EQ(dos_last_error(), kDosErrInvalidFunction);
  EXPECT_EQ(dos_seek(h, -10, 0), -1);
  EXPECT_EQ(dos_close(h), 0);
  EXPECT_EQ(dos_close(h), -1);
  EXPECT_EQ(dos_last_error(), kDosErrInvalidHandle);
  char buf[1];
  EXPECT_EQ(dos_read(4, buf, 1), -1);
  EXPECT_EQ(dos_commit(99), -1);
  EXPECT_EQ(dos_last_error(), kDosErrInvalidHandle);
}

// The read-only bit refuses an open for writing, a create that would empty the file, and a delete.
// Reading still works.
TEST_F(DosHandles, ReadOnlyFilesRefuseWriting) {
  write_host(c() + "/RO.TXT", "keep");
  ASSERT_EQ(dos_set_attributes("C:\\RO.TXT", kAttrReadOnly), 0);
  EXPECT_EQ(dos_open("C:\\RO.TXT", kOpenReadWrite), -1);
  EXPECT_EQ(dos_last_error(), kDosErrAccessDenied);
  EXPECT_EQ(dos_create("C:\\RO.TXT"), -1);
  EXPECT_EQ(dos_delete("C:\\RO.TXT"), -1);
  int h = dos_open("C:\\RO.TXT", kOpenRead);
  EXPECT_GE(h, 5);
  dos_close(h);
  EXPECT_EQ(read_host(c() + "/RO.TXT"), "keep");
}

// An open for reading falls back to a read-only descriptor whenever only the writing was
// refused: a file's permissions, a read-only mount, an immutable file.  Other failures are
// the file's own and are reported.
TEST(DosOpenFallback, TakesTheReadOnlyOpenWhenOnlyWritingWasRefused) {
  const struct {
    int error;
    bool read_only_open;
  } cases[] = {
      {EACCES, true},   {EROFS, true},   {EPERM, true},   {ENOENT, false},
      {ENOTDIR, false}, {EISDIR, false}, {EMFILE, false}, {ELOOP, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(dos_detail::write_refused(c.error), c.read_only_open) << std::strerror(c.error);
  }
}

// The attribute governs later opens, not the handle that the create returns, or a new read-only
// file could never be filled. The check masks the result because a new file may carry other bits
// as well.
TEST_F(DosHandles, CreateReadOnlyStillGivesAWritableHandle) {
  int h = dos_create("C:\\NEW.TXT", kAttrReadOnly);
  ASSERT_GE(h, 5);
  EXPECT_EQ(dos_write(h, "ab", 2), 2);
  dos_close(h);
  EXPECT_EQ(read_host(c() + "/NEW.TXT"), "ab");
  EXPECT_EQ(dos_get_attributes("C:\\NEW.TXT") & kAttrReadOnly, kAttrReadOnly);
}

TEST_F(DosHandles, HandlesRunOutCleanly) {
  write_host(c() + "/A.TXT", "abc");
  std::vector<int> handles;
  for (;;) {
    int h = dos_open("C:\\A.TXT", kOpenRead | kShareDenyNone);
    if (h < 0) break;
    handles.push_back(h);
    // Stops the loop if no limit is ever reached.
    ASSERT_LT(handles.size(), 1000u);
  }
  EXPECT_EQ(dos_last_error(), kDosErrTooManyFiles);
  ASSERT_FALSE(handles.empty());
  EXPECT_EQ(handles.front(), 5);
  // All other numbers are in use at this point, so the next open can succeed only with the one
  // just freed. Numbering starts at 5, the first after the five standard DOS handles.
  dos_close(handles[3]);
  EXPECT_EQ(dos_open("C:\\A.TXT", kOpenRead), handles[3]);  // the freed number comes back
}

TEST_F(DosHandles, ShortWriteReportsDiskFull) {
  int h = dos_create("C:\\FULL.TXT");
  ASSERT_GE(h, 5);
  // A file size limit stands in for a full disk; run in a child so the limit
  // does not outlive the test.
  auto fill = [h] {
    // Passing the size limit raises SIGXFSZ, which would end the child by default. With the signal
    // ignored, the write fails with an error that dos_write can report.
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit = {100, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
    char data[200] = {};
    // Of the 200 bytes only 100 fit: the call returns 100 and still sets the disk full error, so a
    // caller has to compare the count with what it asked for. The second write has no room at all
    // and returns 0, not -1.
    long n = dos_write(h, data, sizeof data);
    bool first = n == 100 && dos_last_error() == kDosErrDiskFull;
    n = dos_write(h, data, sizeof data);
    bool second = n == 0 && dos_last_error() == kDosErrDiskFull;
    // The exit code is how the child tells the parent the result, and 0 means that both writes
    // behaved as expected.
    std::exit(first && second ? 0 : 1);
  };
  EXPECT_EXIT(fill(), ::testing::ExitedWithCode(0), "");
  dos_close(h);
}

}  // namespace
