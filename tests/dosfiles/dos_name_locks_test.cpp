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
  int pipe_fds[2];
  ASSERT_EQ(pipe(pipe_fds), 0);
  pid_t pid = fork();
  if (pid == 0) {
    char ok = dos_lock_name("C:\\SMITH.LND") >= 0 ? 'y' : 'n';
    (void)!write(pipe_fds[1], &ok, 1);
    pause();  // killed while holding the lock
    _exit(0);
  }
  char ok = 0;
  ASSERT_EQ(read(pipe_fds[0], &ok, 1), 1);
  close(pipe_fds[0]);
  close(pipe_fds[1]);
  ASSERT_EQ(ok, 'y');
  EXPECT_EQ(dos_lock_name("C:\\SMITH.LND"), -1);
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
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

TEST_F(DosNameLocks, ResetReleasesEveryLock) {
  ASSERT_GE(dos_lock_name("C:\\SMITH.LND"), 0);
  dos_reset();
  test_support::map_drives_c_and_d(base_);
  EXPECT_FALSE(std::filesystem::exists(c() + "/.SMITH.LND.lock"));
  EXPECT_GE(dos_lock_name("C:\\SMITH.LND"), 0);
}

}  // namespace
