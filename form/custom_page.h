// The custom page U: its definition file ("LAND.FRM", else "CUSTOM.FRM", in
// the current directory) turns the first entries of U's table into labelled
// text, number, right-aligned or one-character fields.  The line parser is
// separate so that it can be tested and fuzzed on its own.
#pragma once
#include <cstddef>

#include "form/screen_tables.h"
#include "form/screen_types.h"

namespace form {

constexpr std::size_t kCustomLineMax = 78;  // characters of a definition line that are read
constexpr std::size_t kCustomLabelMax = kCustomLabelSize - 1;
constexpr const char kCustomPageFile[] = "LAND.FRM";
constexpr const char kCustomPageFallbackFile[] = "CUSTOM.FRM";

// What one definition line says.  A line that does not start with a double
// quote defines nothing (its entry stays hidden).
struct CustomDefinition {
  bool defined = false;
  char label[kCustomLabelSize] = {};
  bool has_width = false;
  double width = 0;  // the width item as read; applied only when it fits
  int type = FIELD_TEXT;
  int decimals = 0;  // 1, 2 or 3 when the line sets them, else 0
};

// Parses one line (at most kCustomLineMax characters of it are looked at;
// trailing blanks, tabs, returns and line feeds are cut first).
CustomDefinition parse_custom_line(const char* line);

// Applies a definition to an entry of U's table: label into label_buffer
// (kCustomLabelSize bytes, which the entry's label then points at), type, a
// width below the entry's own (never below 1) and decimals.
void apply_custom_definition(const CustomDefinition& def, FieldEntry& entry, char* label_buffer);

// Reads the definition file, if there is one, into U's table.  Called once at
// start-up, after the values are allocated and before the report is loaded.
void load_custom_page();

}  // namespace form
