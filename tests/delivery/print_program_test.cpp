// The names of the print program's files: always inside the print directory.
#include "delivery/print_program.h"

#include <gtest/gtest.h>

namespace {

TEST(PrintFileBase, TheReportNameWithoutPlaceOrExtension) {
  struct Case {
    const char* report_name;
    const char* base;
  } cases[] = {
      {"SMITH.LND", "SMITH"},
      {"smith.lnd", "SMITH"},
      {"DEFAULTS.LND", "DEFAULTS"},
      {"JONES", "JONES"},
      {"a.b.c", "A"},
      {"..\\..\\EVIL.LND", "EVIL"},
      {"../../etc/passwd", "PASSWD"},
      {"C:SMITH.LND", "SMITH"},
      {"..", ""},
      {".hidden", ""},
      {"DATA\\", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(delivery::print_file_base(c.report_name), c.base) << c.report_name;
}

}  // namespace
