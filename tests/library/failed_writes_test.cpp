// A write that fails part of the way (the disk full, a file that may not be replaced) leaves
// the library file as it was and no temporary file behind, whether a document was being
// replaced or the file renumbered or sorted.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <functional>

#include "app/program_exit.h"
#include "library_fixture.h"
#include "platform/dos_files.h"

namespace library_test {
namespace {

// Files may grow to `bytes` only while it lives (as on a nearly full disk).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, previous_);
  }

 private:
  rlimit old_{};
  void (*previous_)(int) = nullptr;
};

// A write and whether it told of its failure (an answer below 0, or a beep).
struct FailedWrite {
  const char* name;
  std::function<bool(const char*)> write;
};

bool beeps_during(void (*rewrite)(const char*), const char* path) {
  const unsigned long bells = platform::bells_rung();
  rewrite(path);
  return platform::bells_rung() > bells;
}

class FailedWrites : public LibraryFixture, public ::testing::WithParamInterface<FailedWrite> {
 protected:
  void SetUp() override {
    LibraryFixture::SetUp();
    std::vector<Doc> docs;
    for (int i = 0; i < 40; ++i) docs.push_back({"document number " + std::to_string(40 - i)});
    docs.push_back({"", "", "", ""});
    write_file("A-1-3.LND", library_bytes(docs));
    before_ = file("A-1-3.LND");
    form::field_editor_state().docs_claimed = true;
  }
  std::string before_;
};

TEST_P(FailedWrites, LeaveTheFileAsItWas) {
  const std::string path = dos("A-1-3.LND");
  bool told = false;
  {
    FileSizeLimit limit(200);
    told = GetParam().write(path.c_str());
  }
  EXPECT_EQ(file("A-1-3.LND"), before_);
  EXPECT_FALSE(exists("A-1-3.LN$"));
  EXPECT_TRUE(told);  // the failure is not passed over in silence
}

INSTANTIATE_TEST_SUITE_P(
    Writes, FailedWrites,
    ::testing::Values(
        FailedWrite{"Replace",
                    [](const char* path) {
                      return library::write_doc(path, {"longer than before"}, 2) < 0;
                    }},
        FailedWrite{"Append",
                    [](const char* path) { return library::write_doc(path, {"one more"}, 0) < 0; }},
        FailedWrite{"Renumber",
                    [](const char* path) { return beeps_during(library::renumber_library, path); }},
        FailedWrite{"Sort",
                    [](const char* path) { return beeps_during(library::sort_library, path); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A library file that is there but cannot be opened for writing ends the program with the DOS
// error and exit code 2; the file is left as it was.
TEST_F(LibraryFixture, ALibraryFileThatCannotBeOpenedEndsTheProgram) {
  write_file("A-1-3.LND", library_bytes({{"kept"}}));
  const std::string path = dos("A-1-3.LND");
  ASSERT_EQ(platform::dos_set_attributes(path.c_str(), platform::kAttrReadOnly), 0);
  script.add({key::kReturn});  // for "Hit RETURN when ready"
  const app::ProgramExit exit = exit_of([&path] { library::write_doc(path.c_str(), {"new"}, 0); });
  EXPECT_EQ(exit.code, 2);
  EXPECT_EQ(exit.message, "write_doc - ERROR #5");
  platform::dos_set_attributes(path.c_str(), 0);
  EXPECT_EQ(file("A-1-3.LND"), library_bytes({{"kept"}}));
  EXPECT_FALSE(exists("A-1-3.LN$"));
}

// A library directory or drive that is not there holds no file: a new one cannot be made, and
// the program goes on.
TEST_F(LibraryFixture, ALibraryThatIsNotThereCannotBeWrittenButEndsNothing) {
  for (const char* path : {"C:\\NOLIB\\A-1-3.LND", "Q:\\LIBRARY\\A-1-3.LND"})
    EXPECT_EQ(library::write_doc(path, {"new"}, 0), library::kCreateFailed) << path;
}

}  // namespace
}  // namespace library_test
