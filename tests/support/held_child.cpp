// The child process of tests that need a second process holding something.
#include "support/held_child.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace test_support {

// Forks a child that runs the work, answers with one byte and then keeps what it holds by blocking
// on a second pipe. The constructor waits for that byte; end of file without one leaves held()
// false.
HeldChild::HeldChild(const std::function<bool()>& work) {
  int ready[2], done[2];
  if (pipe(ready) != 0 || pipe(done) != 0) return;
  pid_ = fork();
  if (pid_ == 0) {
    close(ready[0]);
    // Were this copy left open, the read below would never see the parent's close.
    close(done[1]);
    const char ok = work() ? 'y' : 'n';
    (void)!write(ready[1], &ok, 1);
    char c;
    (void)!read(done[0], &c, 1);
    _exit(0);
  }
  close(ready[1]);
  close(done[0]);
  done_ = done[1];
  char ok = 'n';
  held_ = read(ready[0], &ok, 1) == 1 && ok == 'y';
  close(ready[0]);
}

HeldChild::~HeldChild() { release(); }

void HeldChild::release() {
  if (pid_ <= 0) return;
  close(done_);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

void HeldChild::kill_it() {
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
  close(done_);
  pid_ = -1;
}

}  // namespace test_support
