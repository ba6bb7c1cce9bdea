// The name of a report typed by the user: the DOS rule for a file of the data directory, cut
// and in capitals, with the form's extension given to a name without one.
#include "app/report_name.h"

#include <gtest/gtest.h>

namespace {

// Passes typed names to check_report_name with a form's extension and compares the three parts of
// its answer: the finished name, the refusal and whether something was cut. The first test covers
// the rule with LND, the second shows that the extension comes from the caller.
TEST(ReportName, TheDosRuleAndTheFormsExtension) {
  const struct {
    const char* typed;
    const char* name;     // empty: refused
    // In these rows exactly one of name and refusal is filled, so an empty refusal means the name
    // was accepted.
    const char* refusal;  // the rule named
    // Base and extension are cut to eight and three characters before the extension is compared:
    // smithjones.lndx passes as SMITHJON.LND, while the land of smithjones.land does not become
    // LND. A refused name reports no cut.
    bool cut;
  } cases[] = {
      {"smith", "SMITH.LND", "", false},
      {"PR", "PR.LND", "", false},
      {"CTRL", "CTRL.LND", "", false},
      {"Smith.lnd", "SMITH.LND", "", false},
      {"smith.", "SMITH.LND", "", false},
      {"defaults", "DEFAULTS.LND", "", false},
      {"smithjones", "SMITHJON.LND", "", true},
      {"smithjones.lndx", "SMITHJON.LND", "", true},
      {"SMITH.TXT", "", "Report name refused: a report of this form ends in .LND", false},
      {"smith.lnk", "", "Report name refused: a report of this form ends in .LND", false},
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
    const app::ReportNameCheck check = app::check_report_name(c.typed, "LND");
    EXPECT_EQ(check.name, c.name);
    EXPECT_EQ(check.refusal, c.refusal);
    EXPECT_EQ(check.cut, c.cut);
  }
}

TEST(ReportName, AnotherFormsExtension) {
  EXPECT_EQ(app::check_report_name("smith", "AP").name, "SMITH.AP");
  EXPECT_EQ(app::check_report_name("smith.ap", "AP").name, "SMITH.AP");
  // The extension accepted above is refused here, and the message names the caller's one.
  EXPECT_EQ(app::check_report_name("smith.lnd", "AP").refusal,
            "Report name refused: a report of this form ends in .AP");
}

}  // namespace
