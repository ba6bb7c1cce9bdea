// Reading and writing the settings file.
#include "loader/settings.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/host_block.h"
#include "platform/paper.h"

namespace loader {
namespace {

using namespace platform;

// Converts between the settings text and a Settings object, whose options live as raw bytes in a
// host segment image. One table ties each key to a kind, an offset and a size; format_settings
// walks it to write the text and parse_settings looks keys up in it, so both directions share one
// layout. The drive map and current_dir lie outside the segment and are handled apart from the
// table. parse_settings needs a Settings whose segment already has its full size, as
// default_settings returns it, and leaves keys absent from the text as they were.
enum class Kind { kText, kDir, kByte, kSigned, kColour, kPaper };

// Ties one key to its field in the segment. key and note are borrowed pointers, so their
// characters must outlive the table. Only the text and directory kinds use size; the others take
// the single byte at offset.
struct Entry {
  const char* key;
  Kind kind;
  std::size_t offset;  // from the start of the HostBlock
  std::size_t size;    // field size for texts (zero byte included)
  const char* note;    // comment written above the entry, or null
};

constexpr std::size_t kNameSize = 13;  // an 8.3 program name and its zero

// Lists the entries in the order format_settings writes them. Except for colours, a note opens a
// new commented block above its entry, so a null note keeps the entry in the block before it.
std::vector<Entry> build_table() {
  std::vector<Entry> t = {
      {"default_drive", Kind::kText, platform::hb::kDefaultDrive, platform::hb::kDriveSize,
       "Drives and directories.  A drive is \"C:\"; a directory starts and ends with a\n"
       "backslash.  \"0:\" in any other pair means: use default_drive/default_dir."},
      {"default_dir", Kind::kDir, platform::hb::kDefaultDir, platform::hb::kDirSize, nullptr},
      {"data_drive", Kind::kText, platform::hb::kDataDrive, platform::hb::kDriveSize,
       "Reports and their backups"},
      {"data_dir", Kind::kDir, platform::hb::kDataDir, platform::hb::kDirSize, nullptr},
      {"defaults_drive", Kind::kText, platform::hb::kDefaultsDrive, platform::hb::kDriveSize,
       "The DEFAULTS report and its addendum"},
      {"defaults_dir", Kind::kDir, platform::hb::kDefaultsDir, platform::hb::kDirSize, nullptr},
      {"library_drive", Kind::kText, platform::hb::kLibraryDrive, platform::hb::kDriveSize,
       "Document library"},
      {"library_dir", Kind::kDir, platform::hb::kLibraryDir, platform::hb::kDirSize, nullptr},
      {"drawing_drive", Kind::kText, platform::hb::kDrawingDrive, platform::hb::kDriveSize,
       "Drawings of the reports"},
      {"drawing_dir", Kind::kDir, platform::hb::kDrawingDir, platform::hb::kDirSize, nullptr},
      {"addendum_drive", Kind::kText, platform::hb::kAddendumDrive, platform::hb::kDriveSize,
       "Addendum files"},
      {"addendum_dir", Kind::kDir, platform::hb::kAddendumDir, platform::hb::kDirSize, nullptr},
      {"draw_prog_drive", Kind::kText, platform::hb::kDrawProgDrive, platform::hb::kDriveSize,
       "Programs: drive, directory and program file"},
      {"draw_prog_dir", Kind::kDir, platform::hb::kDrawProgDir, platform::hb::kDirSize, nullptr},
      {"module_drive", Kind::kText, platform::hb::kModuleDrive, platform::hb::kDriveSize, nullptr},
      {"module_dir", Kind::kDir, platform::hb::kModuleDir, platform::hb::kDirSize, nullptr},
      {"module_name", Kind::kText, platform::hb::kModuleName, kNameSize, nullptr},
      {"print_drive", Kind::kText, platform::hb::kPrintDrive, platform::hb::kDriveSize, nullptr},
      {"print_dir", Kind::kDir, platform::hb::kPrintDir, platform::hb::kDirSize, nullptr},
      {"print_name", Kind::kText, platform::hb::kPrintName, kNameSize, nullptr},
      {"form_ext", Kind::kText, platform::hb::kFormExt, 4, "Options"},
      {"alt_selector", Kind::kByte, platform::hb::kAltSelector, 1, nullptr},
      {"keep_backup", Kind::kByte, platform::hb::kKeepBackup, 1, nullptr},
      {"gross_guideline", Kind::kSigned, platform::hb::kGrossGuideline, 1, nullptr},
      {"net_guideline", Kind::kSigned, platform::hb::kNetGuideline, 1, nullptr},
      {"line_guideline", Kind::kSigned, platform::hb::kLineGuideline, 1, nullptr},
      {"carry_mode", Kind::kByte, platform::hb::kCarryMode, 1, nullptr},
      {"insert_mode", Kind::kByte, platform::hb::kInsertMode, 1, nullptr},
      {"autosave_interval", Kind::kByte, platform::hb::kAutosaveInterval, 1, nullptr},
      {"capitals_mode", Kind::kByte, platform::hb::kCapitalsMode, 1, nullptr},
      {"always_sign_adjust", Kind::kByte, platform::hb::kAlwaysSignAdjust, 1, nullptr},
      {"type_into_addendum", Kind::kByte, platform::hb::kTypeIntoAddendum, 1, nullptr},
      {"import_without_asking", Kind::kByte, platform::hb::kImportWithoutAsking, 1, nullptr},
      {"paper", Kind::kPaper, platform::hb::kPaper, 1,
       "The paper the print program prints the report on: letter or a4"},
  };
  // Static because the entries keep c_str() pointers into these strings. All names are added
  // before the first pointer is taken: a later push_back could move the strings and leave the
  // pointers dangling.
  static std::vector<std::string> names;  // keys made at run time live here
  if (names.empty()) {
    for (int i = 0; i < 4; ++i) names.push_back("zero_text." + std::to_string(i));
    for (int i = 0; i < 16; ++i) names.push_back("colour." + std::to_string(i));
    for (std::size_t i = 0; i < platform::hb::kQuickEntryCount; ++i)
      names.push_back("quick." + std::to_string(i + 1));
  }
  // n runs on through the three loops below, which must follow the order in which names was
  // filled: 0 to 3 are zero_text, 4 to 19 colour, and 20 onwards quick.
  std::size_t n = 0;
  for (int i = 0; i < 4; ++i, ++n) {
    t.push_back({names[n].c_str(), Kind::kText,
                 platform::hb::kZeroTexts + platform::hb::kZeroTextSize * i,
                 platform::hb::kZeroTextSize,
                 i == 0 ? "Text shown for the value 0 in number classes 0 to 3" : nullptr});
  }
  static const char* colour_notes[16] = {"titles",
                                         "captions",
                                         "grid notes",
                                         "frames (and box shadows)",
                                         "menu items",
                                         "highlight",
                                         "underlines, status texts, empty-field marks",
                                         "field text",
                                         "computed totals",
                                         "messages and errors",
                                         "yes/no boxes",
                                         "background",
                                         "spare",
                                         "spare",
                                         "spare",
                                         "spare"};
  // Colours take one byte each, so colour.5 lies at kColourTable + 5 and carries the note
  // "highlight".
  for (int i = 0; i < 16; ++i, ++n) {
    t.push_back(
        {names[n].c_str(), Kind::kColour, platform::hb::kColourTable + i, 1, colour_notes[i]});
  }
  // Quick keys count from 1 but their fields from 0: quick.3 has i = 2 and starts 2 *
  // kQuickEntrySize bytes into the quick entries.
  for (std::size_t i = 0; i < platform::hb::kQuickEntryCount; ++i, ++n) {
    t.push_back(
        {names[n].c_str(), Kind::kText,
         platform::hb::kQuickEntries + i * platform::hb::kQuickEntrySize,
         platform::hb::kQuickEntrySize,
         i == 0 ? "Quick entries: key letter, then the text a grid field receives" : nullptr});
  }
  return t;
}

// Builds the table on the first call and returns the same one afterwards.
const std::vector<Entry>& table() {
  static const std::vector<Entry> t = build_table();
  return t;
}

// Carriage returns are stripped too, so a file with CRLF line ends parses like one with plain
// newlines. A string of nothing but blanks gives an empty one.
std::string trim(const std::string& s) {
  std::size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return {};
  std::size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// Clears the whole field first, so no tail of a longer earlier text survives. The value must be
// shorter than e.size, which parse_settings checks before calling; that also leaves a closing zero
// byte.
void put_text(std::vector<std::uint8_t>& seg, const Entry& e, const std::string& value) {
  std::uint8_t* p = seg.data() + platform::kHostHeaderSize + e.offset;
  std::memset(p, 0, e.size);
  std::memcpy(p, value.data(), value.size());
}

// strnlen stops at the end of the field, so a text that fills it without a zero byte does not run
// into the next field.
std::string get_text(const std::vector<std::uint8_t>& seg, const Entry& e) {
  const char* p = reinterpret_cast<const char*>(seg.data() + platform::kHostHeaderSize + e.offset);
  return std::string(p, strnlen(p, e.size));
}

// The whole text must be a number: "12" passes, "12x" does not. strtol returns its largest or
// smallest long for a number out of range, which the callers' own range checks then refuse. out
// may be changed even when the result is false.
bool parse_number(const std::string& text, int base, long& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  out = std::strtol(text.c_str(), &end, base);
  return end != nullptr && *end == '\0';
}

}  // namespace

Settings default_settings() {
  Settings s;
  // The segment gets its full size before the fill, which receives only a bare pointer.
  s.segment.assign(platform::kHostSegmentSize, 0);
  platform::fill_default_host_segment(s.segment.data());
  std::uint8_t* b = s.segment.data() + platform::kHostHeaderSize;
  // Copies without a length check, so it is meant for short literals that fit their fields.
  auto put = [&](std::size_t off, const char* text) {
    std::strcpy(reinterpret_cast<char*>(b + off), text);
  };
  put(platform::hb::kDefaultDrive, "C:");
  put(platform::hb::kDefaultDir, "\\");
  const struct {
    std::size_t drive;
    const char* dir;
  } pairs[] = {{platform::hb::kDataDrive, "\\DATA\\"},
               {platform::hb::kDefaultsDrive, "\\DEFAULTS\\"},
               {platform::hb::kLibraryDrive, "\\LIBRARY\\"},
               {platform::hb::kDrawingDrive, "\\DRAWING\\"},
               {platform::hb::kAddendumDrive, "\\ADDENDUM\\"},
               {platform::hb::kDrawProgDrive, "\\PROGRAM\\"},
               {platform::hb::kModuleDrive, "\\PROGRAM\\"},
               {platform::hb::kPrintDrive, "\\PROGRAM\\"}};
  // Only the drive's offset is listed; the directory is reached by adding kDriveSize. This relies
  // on each directory field following its drive field directly in the host block.
  for (const auto& p : pairs) {
    put(p.drive, "C:");
    put(p.drive + platform::hb::kDriveSize, p.dir);
  }
  b[platform::hb::kKeepBackup] = 1;
  s.drives.emplace('C', ".");  // the workspace itself
  return s;
}

// Writes the drive map, then current_dir, then the table entries, in a form parse_settings reads
// back. Notes for texts stand on lines of their own, because the parser takes everything after the
// '=' as the value.
std::string format_settings(const Settings& settings) {
  std::string out =
      "# menuhost settings.  One \"key = value\" per line; '#' starts a comment line.\n"
      "# Delete this file to get the defaults back.\n\n"
      "# Drive map: the host directory behind each DOS drive (relative to the\n"
      "# workspace, or absolute).\n";
  for (const auto& [letter, dir] : settings.drives) {
    out += "drive.";
    out += letter;
    out += " = " + dir + "\n";
  }
  out += "\n# The module's current drive and directory (version file, custom page, help).\n";
  out += "current_dir = " + settings.current + "\n";
  for (const Entry& e : table()) {
    if (e.note != nullptr && e.kind != Kind::kColour) {
      out += "\n";
      std::string note(e.note);
      std::size_t pos = 0;
      // Splits the note at its newlines and puts "# " before each piece, since a piece without the
      // mark would be read as a setting.
      while (pos <= note.size()) {
        std::size_t end = note.find('\n', pos);
        if (end == std::string::npos) end = note.size();
        out += "# " + note.substr(pos, end - pos) + "\n";
        pos = end + 1;
      }
    }
    // Matches only the first colour entry, so the heading appears once above all sixteen.
    if (e.kind == Kind::kColour && e.offset == platform::hb::kColourTable) {
      out +=
          "\n# Colour table: one attribute byte in hex per colour index (high digit the\n"
          "# background, low digit the foreground; 8 in the high digit blinks).\n";
    }
    // The first byte of the field, which is the entire value for the one-byte kinds; the text
    // kinds ignore it.
    const std::uint8_t v = settings.segment[platform::kHostHeaderSize + e.offset];
    char line[160];
    switch (e.kind) {
      case Kind::kText:
      case Kind::kDir:
        out += std::string(e.key) + " = " + get_text(settings.segment, e) + "\n";
        break;
      case Kind::kByte:
        std::snprintf(line, sizeof line, "%s = %u\n", e.key, v);
        out += line;
        break;
      case Kind::kSigned:
        // The cast brings back the sign: a stored 0xFB is written as -5, not 251.
        std::snprintf(line, sizeof line, "%s = %d\n", e.key, static_cast<std::int8_t>(v));
        out += line;
        break;
      case Kind::kColour:
        // The width of 9 fits "colour.15", the longest of these keys, so the '=' signs line up.
        // The note can share the line because parse_settings cuts a colour value at the first
        // blank, tab or '#'.
        std::snprintf(line, sizeof line, "%-9s = %02X   # %s\n", e.key, v, e.note);
        out += line;
        break;
      case Kind::kPaper:
        out += std::string(e.key) + " = " + platform::paper_name(platform::paper_of_byte(v)) + "\n";
        break;
    }
  }
  return out;
}

// Applies the text line by line to settings. A line that cannot be used adds an entry to problems
// and leaves its field as it was, and reading goes on. When a key occurs twice, the later valid
// line wins.
void parse_settings(const std::string& text, Settings& settings,
                    std::vector<std::string>& problems) {
  std::size_t pos = 0;
  // Counts every line, blank ones and comments included, so that the numbers in the messages match
  // those an editor shows.
  int number = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string line = trim(text.substr(pos, end - pos));
    pos = end + 1;
    ++number;
    auto problem = [&](const std::string& what) {
      problems.push_back("line " + std::to_string(number) + ": " + what);
    };
    if (line.empty() || line[0] == '#' || line[0] == ';') continue;
    // Splits at the first '=', so a value may itself contain that character.
    std::size_t eq = line.find('=');
    if (eq == std::string::npos) {
      problem("no '=' in \"" + line + "\"");
      continue;
    }
    std::string key = trim(line.substr(0, eq));
    std::string value = trim(line.substr(eq + 1));
    // Exactly one character may follow "drive.", and its case does not matter: "drive.d" sets D. A
    // longer name such as "drive.cd" falls through to the unknown settings.
    if (key.size() == 7 && key.compare(0, 6, "drive.") == 0) {
      char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(key[6])));
      if (letter < 'A' || letter > 'Z') {
        problem("no such drive: " + key);
      } else if (value.empty()) {
        // An empty value takes the drive out of the map, even the C that default_settings put
        // there.
        settings.drives.erase(letter);
      } else {
        settings.drives[letter] = value;
      }
      continue;
    }
    if (key == "current_dir") {
      settings.current = value;
      continue;
    }
    const Entry* entry = nullptr;
    for (const Entry& e : table()) {
      if (key == e.key) entry = &e;
    }
    if (entry == nullptr) {
      problem("unknown setting " + key);
      continue;
    }
    std::uint8_t* byte = settings.segment.data() + platform::kHostHeaderSize + entry->offset;
    long n = 0;
    switch (entry->kind) {
      // "\DATA" becomes "\DATA\", while an empty value and "0:" are stored as they are. The
      // backslash is added before the length check below, so it counts towards the field size.
      case Kind::kDir:
        // The module appends file names straight to a directory.
        if (!value.empty() && value != "0:" && value.back() != '\\') value += '\\';
        [[fallthrough]];
      case Kind::kText:
        // DOS names are in capitals, and the report names are matched against the extension
        // as the module stores them.
        if (entry->offset == platform::hb::kFormExt)
          for (char& c : value) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // Equal length is refused as well, to keep room for the zero byte: form_ext has size 4, so
        // "LND" fits and a fourth character is reported as longer than 3.
        if (value.size() >= entry->size) {
          problem(key + " is longer than " + std::to_string(entry->size - 1) + " characters");
        } else {
          put_text(settings.segment, *entry, value);
        }
        break;
      case Kind::kByte:
        if (!parse_number(value, 10, n) || n < 0 || n > 255) {
          problem(key + " must be a number from 0 to 255");
        } else {
          *byte = static_cast<std::uint8_t>(n);
        }
        break;
      // Negative values are stored in two's complement, -5 as 0xFB, which format_settings turns
      // back.
      case Kind::kSigned:
        if (!parse_number(value, 10, n) || n < -128 || n > 127) {
          problem(key + " must be a number from -128 to 127");
        } else {
          *byte = static_cast<std::uint8_t>(static_cast<std::int8_t>(n));
        }
        break;
      case Kind::kColour: {
        // Drops the note that format_settings writes after the byte: "1F   # titles" leaves "1F".
        // Without such a mark find_first_of gives npos and the whole value is taken; an empty rest
        // is refused by parse_number.
        std::string hex = value.substr(0, value.find_first_of(" \t#"));
        if (!parse_number(hex, 16, n) || n < 0 || n > 255) {
          problem(key + " must be a hex attribute byte from 00 to FF");
        } else {
          *byte = static_cast<std::uint8_t>(n);
        }
        break;
      }
      case Kind::kPaper: {
        platform::Paper paper = platform::Paper::letter;
        if (!platform::paper_from_name(value, &paper)) {
          problem(key + " must be letter or a4");
        } else {
          *byte = static_cast<std::uint8_t>(paper);
        }
        break;
      }
    }
  }
}

// Changes one setting in the text itself instead of parsing and formatting it anew, so the user's
// comments, order and spacing on the other lines survive.
std::string with_setting(const std::string& text, const std::string& key,
                         const std::string& value) {
  std::string out;
  bool replaced = false;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    // next lies past the newline, so copied lines keep their own line ends, and a last line
    // without one stays that way.
    std::size_t next = end == std::string::npos ? text.size() : end + 1;
    std::string line = text.substr(pos, next - pos);
    std::size_t eq = line.find('=');
    std::string trimmed = trim(line);
    // Commented lines are passed over: "# paper = a4" does not count as the setting paper. The key
    // is compared after trimming, so the spacing around it is free.
    if (!replaced && eq != std::string::npos && !trimmed.empty() && trimmed[0] != '#' &&
        trimmed[0] != ';' && trim(line.substr(0, eq)) == key) {
      // The whole line is rebuilt, so a note behind the old value goes with it.
      line = key + " = " + value + "\n";
      replaced = true;
    }
    out += line;
    pos = next;
  }
  if (!replaced) {
    // Ends an unfinished last line first; otherwise the new key would be glued to its value.
    if (!out.empty() && out.back() != '\n') out += '\n';
    out += key + " = " + value + "\n";
  }
  return out;
}

// With the workspace "/w", "/srv/c" stays as it is, "." and an empty string give "/w", and "old"
// gives "/w/old".
std::string drive_host_dir(const std::string& workspace, const std::string& written) {
  if (!written.empty() && written[0] == '/') return written;
  if (written.empty() || written == ".") return workspace;
  return workspace + "/" + written;
}

}  // namespace loader
