// The print program's choices: the names of its files, always inside the print directory, and
// the paper, from the loader's setting unless the environment names one.
#include "delivery/print_program.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "delivery_fixture.h"
#include "platform/host_block.h"

namespace {

using platform::Paper;

// The base is what follows the last backslash, slash or colon, cut at its first dot and put in
// upper case: "a.b.c" gives "A", and "../../etc/passwd" gives "PASSWD" with no directory left in
// it. A name that ends in a separator, or whose last part begins with a dot, gives an empty base,
// so a caller must be ready for "".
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

class ChosenPaper : public delivery_test::DeliveryFixture {};

// A null and an empty override both mean that the environment names nothing, and the setting
// decides: 0 is letter, 1 is A4. Names are matched in any case. An unknown name such as "legal"
// with setting 1 falls back to A4 and adds one note that names the paper used.
TEST_F(ChosenPaper, TheSettingUnlessTheEnvironmentNamesOne) {
  struct Case {
    std::uint8_t setting;
    const char* override_name;
    Paper paper;
    const char* note;
  } cases[] = {
      {0, nullptr, Paper::letter, nullptr},
      {1, nullptr, Paper::a4, nullptr},
      {1, "", Paper::a4, nullptr},
      {0, "A4", Paper::a4, nullptr},
      {1, "letter", Paper::letter, nullptr},
      {1, "legal", Paper::a4,
       "LANDFORM_PAPER is \"legal\", which is neither letter nor a4: printed on A4 paper."},
      {0, "a5", Paper::letter,
       "LANDFORM_PAPER is \"a5\", which is neither letter nor a4: printed on Letter paper."},
  };
  for (const Case& c : cases) {
    platform::host().set_byte(platform::hb::kPaper, c.setting);
    std::vector<std::string> notes;
    EXPECT_EQ(delivery::chosen_paper(c.override_name, &notes), c.paper)
        << int{c.setting} << " " << (c.override_name ? c.override_name : "(none)");
    // The whole list is compared, so a choice that needs no explanation must leave the notes
    // empty.
    EXPECT_EQ(notes, c.note ? std::vector<std::string>{c.note} : std::vector<std::string>{});
  }
}

}  // namespace
