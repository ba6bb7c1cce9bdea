// Another process for tests of what holds between processes: a child that does some work
// (open and lock a file, claim it), answers whether it succeeded, and keeps what it holds
// until it is let go or killed.
#pragma once
#include <sys/types.h>

#include <functional>

namespace test_support {

class HeldChild {
 public:
  // Runs `work` in a child process; held() is its answer.
  explicit HeldChild(const std::function<bool()>& work);
  ~HeldChild();
  HeldChild(const HeldChild&) = delete;
  HeldChild& operator=(const HeldChild&) = delete;
  bool held() const { return held_; }
  // Lets the child end, or ends it at once (a process that dies), and waits for it.
  void release();
  void kill_it();

 private:
  pid_t pid_ = -1;
  int done_ = -1;
  bool held_ = false;
};

}  // namespace test_support
