// The shared host segment file and the two variables that name it.
#include "platform/host_segment_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/host_block.h"
#include "support/module_fixture.h"
#include "support/scratch_drive.h"

using namespace platform;

namespace {

// Creates the host segment file, maps it and checks that mappings and the file descriptor all show
// the same bytes; it also checks the refusals and the environment variables that carry the file's
// path and an offset. Creating gives a descriptor that the test closes, while each mapping is made
// from the path and is released by its own unmap call. The tests share one scratch path name, and
// the environment belongs to the whole process, so the tear-down clears both variables.
class HostSegmentFile : public test_support::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    // With an empty directory name the path would become /HOST.SEG, in the root of the host.
    ASSERT_FALSE(dir_.empty());
  }
  void TearDown() override {
    unsetenv(kHostSegmentVariable);
    unsetenv(kHostOffsetVariable);
    ModuleFixture::TearDown();
  }
  // These three members are initialised in the order they are declared, each from the one before,
  // so the order must stay.
  test_support::ScratchDir scratch_{"hostseg-"};
  const std::string dir_{scratch_.path()};
  const std::string path_{dir_ + "/HOST.SEG"};
};

TEST_F(HostSegmentFile, TwoMappingsSeeEachOthersWrites) {
  std::vector<std::uint8_t> contents(platform::kHostSegmentSize, 0);
  // One mark is in the header and one in the last byte, so a file written or mapped only in part
  // would be noticed.
  contents[platform::hdr::kSignature] = 0xA5;
  contents[platform::kHostSegmentSize - 1] = 0x5A;
  std::string error;
  const int fd = create_host_segment_file(path_, contents.data(), &error);
  ASSERT_GE(fd, 0) << error;
  // Closing the descriptor here shows that the mappings below do not depend on it.
  close(fd);
  EXPECT_EQ(std::filesystem::file_size(path_), platform::kHostSegmentSize);

  std::uint8_t* loader = map_host_segment(path_, &error);
  ASSERT_NE(loader, nullptr) << error;
  std::uint8_t* module = map_host_segment(path_, &error);
  ASSERT_NE(module, nullptr) << error;
  EXPECT_EQ(module[platform::hdr::kSignature], 0xA5);
  EXPECT_EQ(module[platform::kHostSegmentSize - 1], 0x5A);
  // A private mapping would keep this write to itself; the other view sees it only because both
  // share the file's pages.
  module[platform::hdr::kNextCommand] = 'P';
  EXPECT_EQ(loader[platform::hdr::kNextCommand], 'P');
  unmap_host_segment(module);
  unmap_host_segment(loader);

  // The writes reached the file itself.
  std::uint8_t* again = map_host_segment(path_, &error);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again[platform::hdr::kNextCommand], 'P');
  unmap_host_segment(again);
}

TEST_F(HostSegmentFile, WrongSizedOrMissingFilesAreRefused) {
  std::string error;
  EXPECT_EQ(map_host_segment(dir_ + "/NONE", &error), nullptr);
  EXPECT_FALSE(error.empty());
  const int fd = create_host_segment_file(path_, nullptr, &error);
  ASSERT_GE(fd, 0) << error;
  close(fd);
  // One byte too few and, further down, one too many: the size must match exactly, not just be
  // large enough.
  std::filesystem::resize_file(path_, platform::kHostSegmentSize - 1);
  // Cleared so that the text searched below can only come from this call.
  error.clear();
  EXPECT_EQ(map_host_segment(path_, &error), nullptr);
  EXPECT_NE(error.find("bytes"), std::string::npos);
  std::filesystem::resize_file(path_, platform::kHostSegmentSize + 1);
  EXPECT_EQ(map_host_segment(path_, &error), nullptr);
  EXPECT_EQ(create_host_segment_file(dir_ + "/no/such/dir", nullptr, &error), -1);
}

// A name already taken is refused without opening what is there: a planted
// link's target keeps its bytes, a FIFO does not hang the loader.
TEST_F(HostSegmentFile, NewFilesOnlyNeverWhatIsThere) {
  const std::string target = dir_ + "/TARGET";
  { std::ofstream(target) << "keep me"; }
  // Each row puts something different under the name before the create is tried; the functions
  // capture nothing, so they fit a plain function pointer.
  struct Case {
    const char* what;
    bool (*plant)(const std::string& path, const std::string& target);
  } cases[] = {
      {"file", [](const std::string& p,
                  const std::string&) { return static_cast<bool>(std::ofstream(p) << "old"); }},
      {"link", [](const std::string& p,
                  const std::string& t) { return symlink(t.c_str(), p.c_str()) == 0; }},
      {"dangling link",
       [](const std::string& p, const std::string& t) {
         return symlink((t + ".none").c_str(), p.c_str()) == 0;
       }},
      {"FIFO",
       [](const std::string& p, const std::string&) { return mkfifo(p.c_str(), 0600) == 0; }},
      {"directory",
       [](const std::string& p, const std::string&) { return mkdir(p.c_str(), 0700) == 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // This clears what the previous row planted. It removes a link itself and not its target, and
    // it also removes an empty directory.
    std::filesystem::remove(path_);
    ASSERT_TRUE(c.plant(path_, target));
    std::string error;
    EXPECT_EQ(create_host_segment_file(path_, nullptr, &error), -1);
    // The message must say that the name is taken, so a failure for some other reason does not
    // pass.
    EXPECT_NE(error.find("taken"), std::string::npos) << error;
    std::ifstream in(target);
    std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, "keep me");
    // Creating through the dangling link would have made this file.
    EXPECT_FALSE(std::filesystem::exists(target + ".none"));
  }
}

TEST_F(HostSegmentFile, RewrittenInPlaceWhileMapped) {
  std::string error;
  const int fd = create_host_segment_file(path_, nullptr, &error);
  ASSERT_GE(fd, 0) << error;
  std::uint8_t* module = map_host_segment(path_, &error);
  ASSERT_NE(module, nullptr) << error;
  std::vector<std::uint8_t> contents(platform::kHostSegmentSize, 0x11);
  // The bytes go into the existing file through the open descriptor. Putting a new file under the
  // name would leave the mapping on the old one.
  ASSERT_TRUE(write_host_segment(fd, contents.data()));
  EXPECT_EQ(module[platform::kHostSegmentSize - 1], 0x11);  // the mapping still reaches every page
  module[0] = 'F';
  std::vector<std::uint8_t> back(platform::kHostSegmentSize, 0);
  // The other direction: a byte stored through the mapping is read back through the descriptor.
  ASSERT_TRUE(read_host_segment(fd, back.data()));
  EXPECT_EQ(back[0], 'F');
  EXPECT_EQ(std::filesystem::file_size(path_), platform::kHostSegmentSize);
  unmap_host_segment(module);
  close(fd);
}

// An unset or empty offset counts as 0, and both decimal and 0x forms are read, so 16 and 0x0010
// agree. Text that is no number, a negative value or one above 16 bits gives 0xFFFF, while the
// path is still returned. Cut to 16 bits, 65536 would become 0 and pass for a valid offset.
TEST_F(HostSegmentFile, WordsComeFromTheEnvironment) {
  struct Case {
    const char* segment;  // nullptr: unset
    const char* offset;
    std::string path;
    unsigned value;
  } cases[] = {
      {nullptr, nullptr, "", 0},
      {"/x/HOST.SEG", nullptr, "/x/HOST.SEG", 0},
      {"", "", "", 0},
      {"/x/HOST.SEG", "0", "/x/HOST.SEG", 0},
      {"/x/HOST.SEG", "16", "/x/HOST.SEG", 16},
      {"/x/HOST.SEG", "0x0010", "/x/HOST.SEG", 16},
      {"/x/HOST.SEG", "zero", "/x/HOST.SEG", 0xFFFF},
      {"/x/HOST.SEG", "65536", "/x/HOST.SEG", 0xFFFF},  // never wraps round to 0
      {"/x/HOST.SEG", "-1", "/x/HOST.SEG", 0xFFFF},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.offset ? t.offset : "(unset)");
    // A null entry has to remove the variable, or the value set by an earlier row would still be
    // read.
    if (t.segment)
      setenv(kHostSegmentVariable, t.segment, 1);
    else
      unsetenv(kHostSegmentVariable);
    if (t.offset)
      setenv(kHostOffsetVariable, t.offset, 1);
    else
      unsetenv(kHostOffsetVariable);
    HostSegmentWords w = read_host_segment_words();
    EXPECT_EQ(w.path, t.path);
    EXPECT_EQ(w.offset, t.value);
  }
  // A stale offset is left in place first, to show that setting the path also puts the offset back
  // to 0.
  setenv(kHostOffsetVariable, "7", 1);
  set_host_segment_words("/y/HOST.SEG");
  HostSegmentWords w = read_host_segment_words();
  EXPECT_EQ(w.path, "/y/HOST.SEG");
  EXPECT_EQ(w.offset, 0u);
}

}  // namespace
