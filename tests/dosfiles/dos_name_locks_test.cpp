// Locks on file names: one holder at a time (also between processes), kept
// while the file is replaced, gone with a holder that dies, and refused on
// anything but a plain lock file.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "dosfiles/dos_fixture.h"
#include "platform/dos_files.h"
#include "support/lock_holder.h"

using namespace platform;

namespace {

using DosNameLocks = DosDrives;

// Runs `body` in a child process and gives back its exit code (-1: it did not exit).
template <class Body>
int in_child(Body body) {
  pid_t pid = fork();
  if (pid == 0) _exit(body());
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(DosNameLocks, OneHolderAtATime) {
  write_host(c() + "/SMITH.LND", "report");
  int lock = dos_lock_name("C:\\smith.lnd");
  ASSERT_GE(lock, 0);
  EXPECT_TRUE(std::filesystem::exists(c() + "/.SMITH.LND.lock"));
  EXPECT_EQ(dos_lock_name("C:\\SMITH.LND"), -1);  // another holder in this process
  EXPECT_EQ(dos_last_error(), kDosErrSharingViolation);
  // Another process is refused as well, and the report is not touched.
  EXPECT_EQ(in_child([] {
              return dos_lock_name("C:\\SMITH.LND") < 0 &&
                             dos_last_error() == kDosErrSharingViolation
                         ? 0
                         : 1;
            }),
            0);
  EXPECT_GE(dos_lock_name("C:\\OTHER.LND"), 0);  // other names are free

  // Replacing the file does not free its name.
  write_host(c() + "/SMITH.LN~", "new report");
  ASSERT_EQ(dos_replace("C:\\SMITH.LN~", "C:\\SMITH.LND"), 0);
  EXPECT_EQ(dos_lock_name("C:\\SMITH.LND"), -1);

  ASSERT_EQ(dos_unlock_name(lock), 0);
  EXPECT_FALSE(std::filesystem::exists(c() + "/.SMITH.LND.lock"));
  EXPECT_EQ(dos_unlock_name(lock), -1);
  EXPECT_GE(dos_lock_name("C:\\SMITH.LND"), 0);
  EXPECT_EQ(read_host(c() + "/SMITH.LND"), "new report");
}

TEST_F(DosNameLocks, AHolderThatDiesLosesItsLock) {
  test_support::LockHolder holder("C:\\SMITH.LND");
  ASSERT_TRUE(holder.held());
  EXPECT_EQ(dos_lock_name("C:\\SMITH.LND"), -1);
  holder.kill_holder();
  EXPECT_TRUE(std::filesystem::exists(c() + "/.SMITH.LND.lock"));  // left behind, but free
  EXPECT_GE(dos_lock_name("C:\\SMITH.LND"), 0);
}

TEST_F(DosNameLocks, OnlyAPlainLockFileServes) {
  std::filesystem::create_symlink(c() + "/TARGET", c() + "/.LINK.LND.lock");
  EXPECT_EQ(dos_lock_name("C:\\LINK.LND"), -1);
  EXPECT_NE(dos_last_error(), kDosErrSharingViolation);
  EXPECT_FALSE(std::filesystem::exists(c() + "/TARGET"));  // nothing made through the link
  ASSERT_EQ(mkfifo((c() + "/.FIFO.LND.lock").c_str(), 0600), 0);
  EXPECT_EQ(dos_lock_name("C:\\FIFO.LND"), -1);  // refused at once, not waited on
  EXPECT_NE(dos_last_error(), kDosErrSharingViolation);
  make_dir(c() + "/.DIR.LND.lock");
  EXPECT_EQ(dos_lock_name("C:\\DIR.LND"), -1);
  EXPECT_EQ(dos_lock_name("C:\\NODIR\\SMITH.LND"), -1);
  EXPECT_EQ(dos_last_error(), kDosErrPathNotFound);
  EXPECT_EQ(dos_lock_name("E:\\SMITH.LND"), -1);
}

// Telling whether a name is held takes nothing: no lock, no lock file, and the holder keeps
// its lock.
TEST_F(DosNameLocks, InUseIsToldWithoutTakingTheLock) {
  write_host(c() + "/SMITH.LND", "report");
  EXPECT_FALSE(dos_name_in_use("C:\\SMITH.LND"));
  EXPECT_FALSE(std::filesystem::exists(c() + "/.SMITH.LND.lock"));  // none made by asking

  test_support::LockHolder holder("C:\\SMITH.LND");
  ASSERT_TRUE(holder.held());
  EXPECT_TRUE(dos_name_in_use("C:\\smith.lnd"));
  EXPECT_TRUE(dos_name_in_use("C:\\SMITH.LND"));  // asked twice: still held
  EXPECT_EQ(dos_lock_name("C:\\SMITH.LND"), -1);  // by the other process
  EXPECT_FALSE(dos_name_in_use("C:\\JONES.LND"));
  holder.kill_holder();
  EXPECT_FALSE(dos_name_in_use("C:\\SMITH.LND"));  // the lock file stays, but nobody holds it

  // A holder in this process counts as well.
  int lock = dos_lock_name("C:\\JONES.LND");
  ASSERT_GE(lock, 0);
  EXPECT_TRUE(dos_name_in_use("C:\\JONES.LND"));
  ASSERT_EQ(dos_unlock_name(lock), 0);
  EXPECT_FALSE(dos_name_in_use("C:\\JONES.LND"));

  // Anything but a plain lock file holds nothing; a FIFO is not waited on.
  ASSERT_EQ(mkfifo((c() + "/.FIFO.LND.lock").c_str(), 0600), 0);
  EXPECT_FALSE(dos_name_in_use("C:\\FIFO.LND"));
  make_dir(c() + "/.DIR.LND.lock");
  EXPECT_FALSE(dos_name_in_use("C:\\DIR.LND"));
  EXPECT_FALSE(dos_name_in_use("E:\\SMITH.LND"));
  EXPECT_FALSE(dos_name_in_use(nullptr));
}

TEST_F(DosNameLocks, ResetReleasesEveryLock) {
  ASSERT_GE(dos_lock_name("C:\\SMITH.LND"), 0);
  dos_reset();
  test_support::map_drives_c_and_d(base_);
  EXPECT_FALSE(std::filesystem::exists(c() + "/.SMITH.LND.lock"));
  EXPECT_GE(dos_lock_name("C:\\SMITH.LND"), 0);
}

}  // namespace
