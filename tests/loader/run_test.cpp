// The loader's own host segment file per run, the clearing of ended runs'
// files, and the signals that end a run.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/logon.h"
#include "loader/run_cleanup.h"
#include "loader/run_segment.h"
#include "platform/host_block.h"
#include "support/module_fixture.h"
#include "support/scratch_drive.h"

namespace {

namespace fs = std::filesystem;
using test_support::read_host_file;
using test_support::write_host_file;

// A process id that has just ended.
pid_t ended_pid() {
  pid_t child = fork();
  if (child == 0) _exit(0);
  int status = 0;
  waitpid(child, &status, 0);
  return child;
}

class LoaderRunTest : public test_support::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    loader::reset_cleanup_state();
    ws_ = test_support::make_scratch_dir("loader-run-");
    ASSERT_FALSE(ws_.empty());
  }
  void TearDown() override {
    loader::reset_cleanup_state();
    test_support::remove_scratch_dir(ws_);
    ModuleFixture::TearDown();
  }
  std::string at(const std::string& name) const { return ws_ + "/" + name; }
  std::string ws_;
};

TEST_F(LoaderRunTest, EachRunHasItsOwnFileUntilItEnds) {
  std::vector<std::uint8_t> contents(platform::kHostSegmentSize, 0);
  contents[platform::hdr::kSignature] = app::kHostSignature;
  const std::string mine = at(loader::segment_file_name(getpid()));
  {
    loader::RunSegment run;
    std::string error;
    ASSERT_TRUE(run.create(ws_, contents, &error)) << error;
    EXPECT_EQ(run.path(), mine);
    EXPECT_STREQ(loader::cleanup_state().segment_path, mine.c_str());
    struct stat st {};
    ASSERT_EQ(lstat(mine.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(read_host_file(mine), std::string(contents.begin(), contents.end()));

    contents[0] = 'P';
    ASSERT_TRUE(run.write(contents));
    std::vector<std::uint8_t> back;
    ASSERT_TRUE(run.read(back));
    EXPECT_EQ(back, contents);
    EXPECT_FALSE(run.write(std::vector<std::uint8_t>(10, 0)));  // never another size

    // A second run in the same process cannot take the name while this one holds it.
    loader::RunSegment second;
    EXPECT_FALSE(second.create(ws_, contents, &error));
  }
  EXPECT_FALSE(fs::exists(mine));
  EXPECT_STREQ(loader::cleanup_state().segment_path, "");
}

TEST_F(LoaderRunTest, FilesOfEndedRunsGoOthersStay) {
  write_host_file(at("TARGET"), "keep me");
  const pid_t gone = ended_pid();
  const pid_t held = ended_pid();
  const pid_t linked = ended_pid();
  const pid_t fifo = ended_pid();
  const std::string ended = loader::segment_file_name(gone);
  const std::string locked = loader::segment_file_name(held);
  const std::string link = loader::segment_file_name(linked);
  const std::string pipe = loader::segment_file_name(fifo);
  const std::string alive = loader::segment_file_name(getppid());
  const std::string own = loader::segment_file_name(getpid());
  for (const std::string& name :
       {ended, locked, alive, own, std::string("menuhost.seg"), std::string("menuhost.12a.seg"),
        std::string("menuhost.0123.seg"), std::string("menuhost..seg")})
    write_host_file(at(name), std::string(platform::kHostSegmentSize, 0));
  ASSERT_EQ(symlink(at("TARGET").c_str(), at(link).c_str()), 0);
  ASSERT_EQ(mkfifo(at(pipe).c_str(), 0600), 0);
  // A run on another machine sharing the workspace: its process is not ours to
  // see, but it holds the lock.
  const int holder = open(at(locked).c_str(), O_RDONLY);
  ASSERT_GE(holder, 0);
  ASSERT_EQ(flock(holder, LOCK_EX), 0);

  loader::remove_ended_segment_files(ws_);
  close(holder);

  EXPECT_FALSE(fs::exists(at(ended)));
  EXPECT_FALSE(fs::exists(at(own)));  // a leftover of an ended run that had this pid
  for (const std::string& kept :
       {locked, alive, std::string("menuhost.seg"), std::string("menuhost.12a.seg"),
        std::string("menuhost.0123.seg"), std::string("menuhost..seg")}) {
    EXPECT_TRUE(fs::exists(at(kept))) << kept;
  }
  EXPECT_TRUE(fs::is_symlink(at(link)));
  EXPECT_EQ(read_host_file(at("TARGET")), "keep me");
  EXPECT_TRUE(fs::is_fifo(at(pipe)));
}

TEST_F(LoaderRunTest, AnythingPlantedAtTheRunsNameIsRefused) {
  write_host_file(at("TARGET"), "keep me");
  const std::string mine = at(loader::segment_file_name(getpid()));
  std::vector<std::uint8_t> contents(platform::kHostSegmentSize, 0);
  for (bool fifo : {false, true}) {
    SCOPED_TRACE(fifo ? "FIFO" : "link");
    fs::remove(mine);
    ASSERT_EQ(fifo ? mkfifo(mine.c_str(), 0600) : symlink(at("TARGET").c_str(), mine.c_str()), 0);
    loader::RunSegment run;
    std::string error;
    EXPECT_FALSE(run.create(ws_, contents, &error));
    EXPECT_NE(error.find(mine), std::string::npos) << error;
    EXPECT_NE(error.find("is taken"), std::string::npos) << error;
    EXPECT_EQ(read_host_file(at("TARGET")), "keep me");
    EXPECT_STREQ(loader::cleanup_state().segment_path, "");
  }
  fs::remove(mine);
}

// A run ended by SIGTERM removes its file, passes the signal on to the program
// it waits for, and ends by that signal once the program has gone.
TEST_F(LoaderRunTest, TerminatedRunRemovesItsFileAndEndsItsChild) {
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t run = fork();
  if (run == 0) {
    close(ready[0]);
    loader::install_cleanup_handlers();
    loader::RunSegment segment;
    std::string error;
    if (!segment.create(ws_, std::vector<std::uint8_t>(platform::kHostSegmentSize, 0), &error))
      _exit(3);
    const pid_t module = loader::fork_child();
    if (module == 0) {
      pause();  // a default SIGTERM ends it
      _exit(4);
    }
    int status = 0;
    if (write(ready[1], &module, sizeof module) != sizeof module) _exit(5);
    while (waitpid(module, &status, 0) < 0 && errno == EINTR) {
    }
    const bool module_terminated = WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM;
    loader::end_child();  // ends this process by SIGTERM
    _exit(module_terminated ? 6 : 7);
  }
  close(ready[1]);
  pid_t module = 0;
  ASSERT_EQ(read(ready[0], &module, sizeof module), static_cast<ssize_t>(sizeof module));
  close(ready[0]);
  const std::string file = at(loader::segment_file_name(run));
  EXPECT_TRUE(fs::exists(file));
  kill(run, SIGTERM);
  int status = 0;
  ASSERT_EQ(waitpid(run, &status, 0), run);
  ASSERT_TRUE(WIFSIGNALED(status)) << "exit " << WEXITSTATUS(status);
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
  EXPECT_FALSE(fs::exists(file));
  EXPECT_NE(kill(module, 0), 0);  // the module has gone too
}

}  // namespace
