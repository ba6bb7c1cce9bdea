// Reading the custom page definition file and applying its lines to the
// entries of screen U.
#include "form/custom_page.h"

#include <strings.h>

#include <cstring>

#include "console/number_text.h"
#include "form/report_stream.h"
#include "platform/byte_streams.h"
#include "platform/dos_files.h"

namespace form {

namespace {

// The item that starts at p, up to the next comma or the end: its length.
std::size_t item_length(const char* p) { return std::strcspn(p, ","); }

int type_of_kind(const char* item, std::size_t len) {
  struct Kind {
    const char* word;
    int type;
  };
  static const Kind kinds[] = {
      {"HOT_BOX", FIELD_CHAR}, {"NUMBER", FIELD_NUMBER}, {"RIGHTTEXT", FIELD_RTEXT}};
  for (const Kind& k : kinds)
    if (std::strlen(k.word) == len && strncasecmp(item, k.word, len) == 0) return k.type;
  return FIELD_TEXT;
}

double read_number(const char* item, std::size_t len) {
  char text[kCustomLineMax + 1];
  if (len > kCustomLineMax) len = kCustomLineMax;
  std::memcpy(text, item, len);
  text[len] = 0;
  return console::text_to_number(text, static_cast<int>(len));
}

// Reads one line of at most kCustomLineMax characters into line; the rest of
// a longer line is passed over.  False at the end of the file.
bool read_line(platform::ByteReader& in, char* line) {
  std::size_t n = 0;
  int c = in.get();
  if (c < 0 || c == 0x1A) return false;
  while (c >= 0 && c != '\n' && c != 0x1A) {
    if (n < kCustomLineMax) line[n++] = static_cast<char>(c);
    c = in.get();
  }
  line[n] = 0;
  return true;
}

}  // namespace

CustomDefinition parse_custom_line(const char* line) {
  CustomDefinition def;
  char text[kCustomLineMax + 1];
  std::size_t len = strnlen(line, kCustomLineMax);
  std::memcpy(text, line, len);
  while (len > 0 && std::strchr(" \t\r\n", text[len - 1]) != nullptr) --len;
  text[len] = 0;
  if (text[0] != '"') return def;
  def.defined = true;

  const char* p = text + 1;
  std::size_t label_len = std::strcspn(p, "\"");
  std::size_t keep = label_len < kCustomLabelMax ? label_len : kCustomLabelMax;
  std::memcpy(def.label, p, keep);
  def.label[keep] = 0;
  p += label_len;
  if (*p != '"' || p[1] != ',') return def;

  p += 2;  // the width item
  std::size_t n = item_length(p);
  def.has_width = true;
  def.width = read_number(p, n);
  p += n;
  if (*p != ',') return def;

  ++p;  // the kind item
  n = item_length(p);
  def.type = type_of_kind(p, n);
  p += n;
  if (*p != ',') return def;

  ++p;  // the decimals: the rest of the line
  double d = read_number(p, std::strlen(p));
  if (d == 1.0 || d == 2.0 || d == 3.0) def.decimals = static_cast<int>(d);
  return def;
}

void apply_custom_definition(const CustomDefinition& def, FieldEntry& entry, char* label_buffer) {
  if (!def.defined) return;
  std::memcpy(label_buffer, def.label, kCustomLabelSize);
  label_buffer[kCustomLabelMax] = 0;
  entry.label = label_buffer;
  entry.kind = static_cast<std::uint8_t>((entry.kind & 0xF0) | def.type);
  // Widths of 1 up to the table's width are taken; others leave it.
  if (def.has_width && def.width < entry.width && def.width >= 1.0)
    entry.width = static_cast<std::uint16_t>(def.width);
  if (def.decimals != 0)
    entry.format = static_cast<std::uint8_t>(entry.format | (def.decimals << 4));
}

void load_custom_page() {
  // Only a file of the first name counts: a directory so named does not
  // hide the second.
  const int attributes = platform::dos_get_attributes(kCustomPageFile);
  const bool first = attributes >= 0 && (attributes & platform::kAttrDirectory) == 0;
  const char* name = first ? kCustomPageFile : kCustomPageFallbackFile;
  int handle = platform::dos_open(name, platform::kOpenRead);
  if (handle < 0) return;
  char buffer[512];
  platform::ByteReader in(handle, buffer, sizeof buffer);
  char line[kCustomLineMax + 1];
  for (int n = 0; n < kCustomFieldCount && !custom_fields[n].is_end() && read_line(in, line); ++n) {
    apply_custom_definition(parse_custom_line(line), custom_fields[n], custom_label_text[n]);
  }
  platform::dos_close(handle);
  console::clear_number_style();  // the width and decimals items leave no number style behind
}

}  // namespace form
