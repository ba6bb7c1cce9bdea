// A child process that holds the name lock on a DOS path, as another copy of the module
// holds its report, until it is let go or killed.
#pragma once
#include <sys/types.h>

namespace test_support {

class LockHolder {
 public:
  // Forks the holder and waits until it has the lock (or has failed to take it).
  explicit LockHolder(const char* dos_path);
  // Kills the holder, as a crash would end it.
  ~LockHolder();
  LockHolder(const LockHolder&) = delete;
  LockHolder& operator=(const LockHolder&) = delete;

  bool held() const { return held_; }
  // Kills the holder now (SIGKILL) and waits for it.
  void kill_holder();

 private:
  pid_t pid_ = -1;
  bool held_ = false;
};

}  // namespace test_support
