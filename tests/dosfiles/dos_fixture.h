// A fresh temporary directory per test with drives C: and D: mapped into it,
// and small helpers to make and read host files.
#pragma once
#include <gtest/gtest.h>
#include <limits.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/dos_files.h"

class DosDrives : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::dos_reset();
    char tmpl[] = "/tmp/dosfiles-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    char real[PATH_MAX];
    ASSERT_NE(realpath(tmpl, real), nullptr);
    base_ = real;
    std::filesystem::create_directory(c());
    std::filesystem::create_directory(d());
    platform::dos_map_drive('C', c());
    platform::dos_map_drive('D', d());
  }
  void TearDown() override {
    platform::dos_reset();
    std::error_code ec;
    std::filesystem::permissions(base_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(base_, ec);
  }

  std::string c() const { return base_ + "/c"; }
  std::string d() const { return base_ + "/d"; }

  static void write_host(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
  }
  static std::string read_host(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static void make_dir(const std::string& path) { std::filesystem::create_directories(path); }

  std::string base_;
};
