// What the landreport tool prints: every field of the value tables as the
// module sees them, and a report's values as tab-separated lines or as JSON.
// Texts are code page 437 bytes shown as UTF-8.
#pragma once
#include <cstdint>
#include <ostream>
#include <string>

#include "form/report_file.h"

namespace form {

// Code page 437 text as UTF-8, every byte as the glyph the screen shows.
std::string cp437_text(const char* text);
// The same with backslash, tab, line feed and return written as \\ \t \n \r.
std::string escaped_value(const char* text);
// The same as the inside of a JSON string.
std::string json_string(const char* text);

// One line per field of every value table in value-table order: field code,
// table name, label row, label column, label, value row, value column,
// width, type, colour index, decimals, number-format class, layout byte.
void print_fields(std::ostream& out);

// The page byte of a report's position as the dump shows it: the letter, or "0x" and two
// hexadecimal digits for a byte that is not a printable character.
std::string page_text(std::uint8_t page);

enum class DumpFormat { lines, json };

// Why a report file could not be read, as the end of a sentence that begins with its name
// ("is too short for a report header").
const char* read_failure_text(ReadFailure f);

// Reads the report at dos_path with the module's reader and prints its
// values; the header (version, position, check-byte verdict) comes first.
// Returns 0, or 1 with a message on err when the file is not a usable report.
int print_report(const char* dos_path, const std::string& shown_name, DumpFormat format,
                 std::ostream& out, std::ostream& err);

}  // namespace form
