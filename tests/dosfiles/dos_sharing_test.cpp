// Sharing modes and region locks, between two handles of this process and
// between two processes.
#include <sys/wait.h>
#include <unistd.h>

#include "dosfiles/dos_fixture.h"
#include "platform/dos_files.h"
#include "support/held_child.h"

using namespace platform;

namespace {

// Opens one ten-byte file through two handles and checks which access and deny modes, and which
// byte ranges, shut each other out. The second holder is another handle of this process or a
// HolderProcess, whose child opens the file and locks a region. Tests with a child must see held()
// succeed before they try the file, and call release() before they expect it to be free. The
// set-up writes the file anew, so a test may delete it.
class DosSharing : public DosDrives {
 protected:
  void SetUp() override {
    DosDrives::SetUp();
    write_host(c() + "/SHARED.DAT", "0123456789");
  }
  static constexpr const char* kFile = "C:\\SHARED.DAT";
};

// The first mode is opened and kept open while the second is tried; each combines an access mode
// with a sharing mode.
struct ShareCase {
  int first;
  int second;
  bool allowed;
};

// The check runs both ways: the second access must not be denied by the first handle, and the
// second deny mode must not cover access the first already has. So read-write with deny-none
// followed by read with deny-write is refused, because the first handle can write.
TEST_F(DosSharing, SecondOpenFollowsTheDenyModes) {
  const ShareCase cases[] = {
      {kOpenRead | kShareDenyNone, kOpenRead | kShareDenyNone, true},
      {kOpenReadWrite | kShareDenyAll, kOpenRead | kShareDenyNone, false},
      {kOpenRead | kShareDenyNone, kOpenReadWrite | kShareDenyAll, false},
      {kOpenRead | kShareDenyWrite, kOpenRead | kShareDenyWrite, true},
      {kOpenRead | kShareDenyWrite, kOpenWrite | kShareDenyNone, false},
      {kOpenRead | kShareDenyWrite, kOpenReadWrite | kShareDenyNone, false},
      {kOpenRead | kShareDenyNone, kOpenRead | kShareDenyWrite, true},
      {kOpenReadWrite | kShareDenyNone, kOpenRead | kShareDenyWrite, false},
      {kOpenWrite | kShareDenyRead, kOpenWrite | kShareDenyNone, true},
      {kOpenWrite | kShareDenyRead, kOpenRead | kShareDenyNone, false},
      {kOpenReadWrite | kShareCompat, kOpenReadWrite | kShareCompat, true},
  };
  for (const ShareCase& t : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << t.first << " then " << t.second);
    int a = dos_open(kFile, t.first);
    ASSERT_GE(a, 5);
    int b = dos_open(kFile, t.second);
    if (t.allowed) {
      EXPECT_GE(b, 5);
    } else {
      EXPECT_EQ(b, -1);
      EXPECT_EQ(dos_last_error(), kDosErrSharingViolation);
    }
    // A refused open left -1 here, which is no handle to close.
    if (b >= 0) dos_close(b);
    dos_close(a);
    // Closing gives the file free again.
    b = dos_open(kFile, kOpenReadWrite | kShareDenyAll);
    // The strictest mode succeeds only if neither closed handle left a claim behind.
    EXPECT_GE(b, 5);
    dos_close(b);
  }
}

TEST_F(DosSharing, HeldFileIsNeitherEmptiedNorDeletedNorRenamed) {
  int a = dos_open(kFile, kOpenReadWrite | kShareDenyAll);
  ASSERT_GE(a, 5);
  EXPECT_EQ(dos_create(kFile), -1);
  EXPECT_EQ(dos_last_error(), kDosErrSharingViolation);
  EXPECT_EQ(dos_delete(kFile), -1);
  EXPECT_EQ(dos_rename(kFile, "C:\\OTHER.DAT"), -1);
  dos_close(a);
  // Reading the bytes back shows that the refused create did not empty the file first.
  EXPECT_EQ(read_host(c() + "/SHARED.DAT"), "0123456789");
  // Without a deny mode the file may go.
  a = dos_open(kFile, kOpenRead | kShareDenyNone);
  // The delete succeeds while the handle is still open.
  EXPECT_EQ(dos_delete(kFile), 0);
  dos_close(a);
}

TEST_F(DosSharing, RegionLocksExcludeOtherHandles) {
  int a = dos_open(kFile, kOpenReadWrite | kShareDenyNone);
  int b = dos_open(kFile, kOpenReadWrite | kShareDenyNone);
  ASSERT_GE(a, 5);
  ASSERT_GE(b, 5);
  EXPECT_EQ(dos_lock(a, 0, 10), 0);
  // The first handle holds bytes 0 to 9 and this asks for 5 to 14, so they share 5 to 9.
  EXPECT_EQ(dos_lock(b, 5, 10), -1);
  EXPECT_EQ(dos_last_error(), kDosErrLockViolation);
  EXPECT_EQ(dos_lock(a, 9, 2), -1);    // overlaps its own lock
  EXPECT_EQ(dos_lock(b, 10, 5), 0);    // next to it
  // An unlock must name the region exactly as it was locked; a part of it is refused and the whole
  // lock stays.
  EXPECT_EQ(dos_unlock(a, 0, 5), -1);  // not the locked region
  EXPECT_EQ(dos_last_error(), kDosErrLockViolation);
  EXPECT_EQ(dos_unlock(a, 0, 10), 0);
  EXPECT_EQ(dos_lock(b, 0, 10), 0);
  // An empty region is an invalid request, not a conflict, hence the different error.
  EXPECT_EQ(dos_lock(a, 0, 0), -1);
  EXPECT_EQ(dos_last_error(), kDosErrInvalidFunction);
  EXPECT_EQ(dos_lock(a, -1, 4), -1);
  dos_close(b);  // closing drops its locks
  // Bytes 0 to 14 cover both regions the closed handle had locked, 0 to 9 and 10 to 14.
  EXPECT_EQ(dos_lock(a, 0, 15), 0);
  dos_close(a);
}

// A second process holds the file: opened with the given mode and one region
// locked.  The child waits until told to end.
class HolderProcess : public test_support::HeldChild {
 public:
  // The body leaves its handle open, since closing it would drop the region lock. Its result is
  // true only if both the open and the lock succeeded.
  HolderProcess(const char* path, int mode, long offset, long length)
      : HeldChild([=] {
          int h = dos_open(path, mode);
          return h >= 0 && dos_lock(h, offset, length) == 0;
        }) {}
};

TEST_F(DosSharing, AnotherProcessIsExcludedToo) {
  HolderProcess holder(kFile, kOpenReadWrite | kShareDenyAll, 0, 1);
  ASSERT_TRUE(holder.held());
  // The deny mode refuses this open; the one-byte lock plays no part until the file is open.
  EXPECT_EQ(dos_open(kFile, kOpenRead | kShareDenyNone), -1);
  EXPECT_EQ(dos_last_error(), kDosErrSharingViolation);
  holder.release();
  int h = dos_open(kFile, kOpenReadWrite | kShareDenyAll);
  ASSERT_GE(h, 5);
  EXPECT_EQ(dos_lock(h, 0, 1), 0);
  dos_close(h);
}

TEST_F(DosSharing, AnotherProcessLockIsSeen) {
  HolderProcess holder(kFile, kOpenReadWrite | kShareDenyNone, 2, 3);
  ASSERT_TRUE(holder.held());
  int h = dos_open(kFile, kOpenReadWrite | kShareDenyNone);
  ASSERT_GE(h, 5);
  // The child holds bytes 2 to 4, so byte 4 conflicts, while bytes 0 and 1 end just before its
  // region.
  EXPECT_EQ(dos_lock(h, 4, 1), -1);
  EXPECT_EQ(dos_last_error(), kDosErrLockViolation);
  EXPECT_EQ(dos_lock(h, 0, 2), 0);
  holder.release();  // its lock ends with it
  EXPECT_EQ(dos_lock(h, 4, 1), 0);
  dos_close(h);
}

}  // namespace
