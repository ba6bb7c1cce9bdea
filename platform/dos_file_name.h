// The rule DOS applies to a file name in one directory: which characters it
// takes, how it cuts a long name to 8 + 3 characters and folds it to capitals,
// and why it refuses a name that cannot be a file of the directory.
#pragma once
#include <string>
#include <string_view>

namespace platform {

constexpr std::size_t kDosBaseLength = 8;       // characters before the '.'
constexpr std::size_t kDosExtensionLength = 3;  // characters after it
constexpr std::size_t kDosFileNameLength = kDosBaseLength + 1 + kDosExtensionLength;

// A character DOS takes in a file name: not a blank, a control character or
// one of " * + , . / : ; < = > ? [ \ ] |.  Bytes 0x80..0xFF are taken, as DOS
// took the accented letters of the PC character set.
bool is_dos_name_char(unsigned char c);

// Why a name is refused; each text names the rule the name breaks, short
// enough to follow kRefusedReportName on one row of 80 columns.
inline constexpr char kRefusedReportName[] = "Report name refused: ";
constexpr std::size_t kRefusalLength = 79 - (sizeof kRefusedReportName - 1);
inline constexpr char kNameEmpty[] = "the name is empty";
inline constexpr char kNamePath[] = "a name holds no path (\\ or /)";
inline constexpr char kNameDrive[] = "a name holds no drive (:)";
inline constexpr char kNameWildcard[] = "a name holds no wildcards (* or ?)";
inline constexpr char kNameCharacter[] =
    "a name holds only A-Z 0-9 ! # $ % & ' ( ) - @ ^ _ ` { } ~";
inline constexpr char kNameNoBase[] = "a name needs a character before the '.'";
inline constexpr char kNameTwoDots[] = "a name holds at most one '.'";
inline constexpr char kNameDevice[] = "CON, AUX, PRN, NUL, CLOCK$, COM1-4 and LPT1-3 are devices";

struct FileNameCheck {
  std::string name;               // the name as DOS keeps it (cut, in capitals); empty when refused
  const char* refusal = nullptr;  // the rule the name breaks, or null when it is taken
  bool cut = false;               // the base name or the extension was too long and was cut
};

// Checks a name typed for a file of the data directory (a report name).  A
// base name longer than 8 characters or an extension longer than 3 is cut
// there, as DOS cuts it; small letters become capitals; a '.' at the end is
// dropped.  Refused: an empty name, a path, a drive, wildcards, any character
// outside the ASCII ones DOS takes, a name without a base name, more than one
// '.', and the names of the DOS devices.
FileNameCheck check_file_name(std::string_view typed);

}  // namespace platform
