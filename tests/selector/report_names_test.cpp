// The name of a new report: menuhost's rules, cut and in capitals, with the form's
// extension.
#include "selector/report_names.h"

#include <gtest/gtest.h>

#include "support/console_fixture.h"

namespace {

using ReportNames = console_test::ConsoleFixture;

// A row gives the whole result for one typed name: an accepted name has an empty refusal, and a
// refused one has an empty name and the full message, so a change to the wording fails here too.
TEST_F(ReportNames, TheRulesOfMenuhostAndTheFormsExtension) {
  const struct {
    const char* typed;
    const char* name;     // empty: refused
    const char* refusal;  // the rule named
    // True when an accepted name lost characters: smithjones has ten and keeps eight, SMITHJON,
    // and .lndx keeps three, LND. It stays false on a refusal, even for smithjones.land, whose
    // first part is also too long.
    bool cut;
  } cases[] = {
      {"smith", "SMITH.LND", "", false},
      {"Smith.lnd", "SMITH.LND", "", false},
      {"smith.", "SMITH.LND", "", false},
      {"defaults", "DEFAULTS.LND", "", false},
      {"smithjones", "SMITHJON.LND", "", true},
      {"smithjones.lndx", "SMITHJON.LND", "", true},
      {"smith.txt", "", "Report name refused: a report of this form ends in .LND", false},
      {"smithjones.land", "", "Report name refused: a report of this form ends in .LND", false},
      {"", "", "Report name refused: the name is empty", false},
      {"a*b", "", "Report name refused: a name holds no wildcards (* or ?)", false},
      {"c:smith", "", "Report name refused: a name holds no drive (:)", false},
      {"..\\smith", "", "Report name refused: a name holds no path (\\ or /)", false},
      {"a.b.c", "", "Report name refused: a name holds at most one '.'", false},
      {"con", "", "Report name refused: CON, AUX, PRN, NUL, CLOCK$, COM1-4 and LPT1-3 are devices",
       false},
      {"two words", "",
       "Report name refused: a name holds only A-Z 0-9 ! # $ % & ' ( ) - @ ^ _ ` { } ~", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const selector::ReportNameCheck check = selector::check_report_name(c.typed);
    EXPECT_EQ(check.name, c.name);
    EXPECT_EQ(check.refusal, c.refusal);
    EXPECT_EQ(check.cut, c.cut);
  }
}

TEST_F(ReportNames, AnotherFormsExtension) {
  // The extension comes from the host block, so the same typed names give other results: smith now
  // gets .AP, with no padding to three letters.
  set_host_text(platform::hb::kFormExt, "AP");
  EXPECT_EQ(selector::check_report_name("smith").name, "SMITH.AP");
  // Accepted in the table above, refused here, and the message names the extension now set.
  EXPECT_EQ(selector::check_report_name("smith.lnd").refusal,
            "Report name refused: a report of this form ends in .AP");
}

}  // namespace
