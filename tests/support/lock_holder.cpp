// The lock-holding child process of the tests.
#include "support/lock_holder.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/dos_files.h"

namespace test_support {

// Forks a child that tries to take the name lock, sends one byte for the outcome and sleeps until
// it is killed, so a lock it took stays with a living process.
LockHolder::LockHolder(const char* dos_path) {
  int fds[2];
  if (pipe(fds) != 0) return;
  pid_ = fork();
  if (pid_ == 0) {
    char ok = platform::dos_lock_name(dos_path) >= 0 ? 'y' : 'n';
    (void)!write(fds[1], &ok, 1);
    pause();  // killed while holding the lock
    _exit(0);
  }
  char ok = 0;
  // The pid is tested first: without a child nobody would write, and the read would block.
  held_ = pid_ > 0 && read(fds[0], &ok, 1) == 1 && ok == 'y';
  close(fds[0]);
  close(fds[1]);
}

LockHolder::~LockHolder() { kill_holder(); }

void LockHolder::kill_holder() {
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

}  // namespace test_support
