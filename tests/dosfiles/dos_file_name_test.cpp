// The file name rule: names DOS refuses for a file of the data directory, and
// how it cuts and folds the names it takes.
#include "platform/dos_file_name.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace platform;

namespace {

// Where a name breaks several rules, the table fixes which one is reported. A path comes before a
// drive, so "C:\DATA\y.LND" is a path and only "C:y.LND" a drive. Two dots come before a missing
// base, so ".." counts as two dots and "." as no base. Device names are refused in any case and
// with any extension.
TEST(DosFileName, RefusedNamesNameTheRule) {
  struct Case {
    // A std::string with its length given, since one case has a zero byte inside the name and a C
    // string would end there, leaving just "A".
    std::string typed;
    const char* rule;
  } cases[] = {
      {"", kNameEmpty},
      {"sub/x.LND", kNamePath},
      {"C:\\DATA\\y.LND", kNamePath},
      {"../../x.LND", kNamePath},
      {"\\SMITH.LND", kNamePath},
      {"C:y.LND", kNameDrive},
      {"a*b?.LND", kNameWildcard},
      {"SMITH.L?D", kNameWildcard},
      {"M\xC3\xBCLLER.LND", kNameCharacter},  // ü in UTF-8
      {"\xE6\x97\xA5.LND", kNameCharacter},   // a character the PC never had
      {"SMI TH.LND", kNameCharacter},
      {"SMITH\t.LND", kNameCharacter},
      {"A+B.LND", kNameCharacter},
      {"A,B.LND", kNameCharacter},
      {"A;B.LND", kNameCharacter},
      {"A=B.LND", kNameCharacter},
      {"A[1].LND", kNameCharacter},
      {"A|B.LND", kNameCharacter},
      {"A\"B.LND", kNameCharacter},
      {"A<B>.LND", kNameCharacter},
      {std::string("A\0B.LND", 7), kNameCharacter},
      {"A\x7F.LND", kNameCharacter},
      {".LND", kNameNoBase},
      {".", kNameNoBase},
      {"..", kNameTwoDots},
      {"A.B.C", kNameTwoDots},
      {"SMITH..LND", kNameTwoDots},
      {"EX..", kNameTwoDots},
      {"SMITH.LND.", kNameTwoDots},
      {"CON", kNameDevice},
      {"con.lnd", kNameDevice},
      {"NUL.LND", kNameDevice},
      {"LPT1.LND", kNameDevice},
      {"COM4", kNameDevice},
      {"CLOCK$.LND", kNameDevice},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const FileNameCheck check = check_file_name(c.typed);
    // Both sides are C strings, so EXPECT_EQ compares addresses: the refusal must be the rule
    // constant itself, not a text that reads the same.
    EXPECT_EQ(check.refusal, c.rule);
    EXPECT_EQ(check.name, "");
    EXPECT_FALSE(check.cut);
  }
}

// The base is cut to eight characters and the extension to three: "smithjones.land" becomes
// "SMITHJON.LAN". `cut` reports only lost characters, so folding to upper case or dropping a
// single final dot leaves it false. COM5 is taken although COM4 is refused above.
TEST(DosFileName, TakenNamesAreCutAndFoldedAsDosDoes) {
  struct Case {
    const char* typed;
    const char* name;
    bool cut;
  } cases[] = {
      {"SMITH.LND", "SMITH.LND", false},
      {"smith.lnd", "SMITH.LND", false},
      {"Smith", "SMITH", false},
      {"SMITH.", "SMITH", false},
      {"smithjones.land", "SMITHJON.LAN", true},
      {"VERYLONGNAME", "VERYLONG", true},
      {"A.LONGEXT", "A.LON", true},
      {"ABCDEFGH.IJK", "ABCDEFGH.IJK", false},
      {"defaults", "DEFAULTS", false},
      {"!#$%&'()-@^_`{}~", "!#$%&'()", true},
      {"COM5.LND", "COM5.LND", false},
      {"CONTRACT.LND", "CONTRACT.LND", false},
      {"AUXILIARY.LND", "AUXILIAR.LND", true},  // a device name only when it is the whole base
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const FileNameCheck check = check_file_name(c.typed);
    EXPECT_EQ(check.refusal, nullptr);
    EXPECT_EQ(check.name, c.name);
    EXPECT_EQ(check.cut, c.cut);
  }
}

// The list is written out by hand, so a new rule text has to be added here to have its length
// checked.
TEST(DosFileName, EveryRuleFitsAfterTheRefusalOnOneRow) {
  for (const char* rule : {kNameEmpty, kNamePath, kNameDrive, kNameWildcard, kNameCharacter,
                           kNameNoBase, kNameTwoDots, kNameDevice}) {
    SCOPED_TRACE(rule);
    EXPECT_LE(std::strlen(rule), kRefusalLength);
  }
}

}  // namespace
