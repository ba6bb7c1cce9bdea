// A fresh temporary directory per test with drives C: and D: mapped into it,
// and small helpers to make and read host files.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/dos_files.h"
#include "support/module_fixture.h"
#include "support/scratch_drive.h"

class DosDrives : public test_support::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    ASSERT_FALSE(base_.empty());
    test_support::map_drives_c_and_d(base_);
  }

  std::string c() const { return base_ + "/c"; }
  std::string d() const { return base_ + "/d"; }

  static void write_host(const std::string& path, const std::string& text) {
    test_support::write_host_file(path, text);
  }
  static std::string read_host(const std::string& path) {
    return test_support::read_host_file(path);
  }
  static void make_dir(const std::string& path) { std::filesystem::create_directories(path); }

  test_support::ScratchDir scratch_{"dosfiles-"};
  const std::string base_{scratch_.path()};
};
