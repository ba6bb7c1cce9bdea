// The landreport tool's output: the field list and a report's values, as
// tab-separated lines or JSON.
#include "form/report_dump.h"

#include <cstdio>
#include <iterator>

#include "form/report_file.h"
#include "form/screen_tables.h"
#include "form/value_store.h"
#include "platform/cp437.h"

namespace form {

namespace {

// The first screen row that shows value table t.
int first_row_of_table(int t) {
  for (int row = 0; row < kScreenCount; ++row)
    if (value_table_of_row(row) == t) return row;
  return -1;
}

std::string code_of(int row, int index) {
  char code[16];
  field_code(row, index, code, sizeof code);
  return code;
}

// Why a report could not be read, in the order of ReadFailure.
constexpr const char* kFailureTexts[] = {
    "cannot be read",
    "cannot be opened",
    "is too short for a report header",
    "is not a Land Appraisal Report file (no \"LFR:\" form code)",
    "has a report version that cannot be read",
    "is damaged (no 0x1A after the header)",
    "is damaged (values cut short)",
    "cannot be read (no work buffer)",
};
static_assert(std::size(kFailureTexts) == static_cast<std::size_t>(ReadFailure::no_buffer) + 1);

// The carried bytes of the header (kept for other programs of the suite) as hexadecimal.
std::string carried_hex(const ReportHeader& h) {
  std::string out;
  char two[3];
  for (std::size_t i = rh::kCarried; i < rh::kCarriedEnd; ++i) {
    std::snprintf(two, sizeof two, "%02x", unsigned{h.bytes[i]});
    out += two;
  }
  return out;
}

// The escape that both output forms write for a character, or null where it stands as itself.
const char* escape_of(char c) {
  switch (c) {
    case '\\':
      return "\\\\";
    case '\t':
      return "\\t";
    case '\n':
      return "\\n";
    case '\r':
      return "\\r";
    default:
      return nullptr;
  }
}

// The text in UTF-8 with backslash, tab, newline and carriage return escaped, and the
// double quote as well when `quote` is set.
std::string escaped(const char* text, bool quote) {
  std::string out;
  for (const char* p = text; *p != 0; ++p) {
    if (quote && *p == '"')
      out += "\\\"";
    else if (const char* e = escape_of(*p))
      out += e;
    else
      out += platform::cp437_to_utf8(static_cast<std::uint8_t>(*p));
  }
  return out;
}

// Calls visit(code, table, field, value) for every field of the value tables in file order.
template <typename Visit>
void for_each_field(Visit visit) {
  for (int t = 0; t < kValueTableCount; ++t) {
    int row = first_row_of_table(t);
    const FieldEntry* fields = value_tables[t].fields;
    char* const* values = table_values(t);
    for (int i = 0; !fields[i].is_end(); ++i) visit(code_of(row, i), t, fields[i], values[i]);
  }
}

}  // namespace

std::string page_text(std::uint8_t page) {
  if (page > 0x20 && page < 0x7F) return std::string(1, static_cast<char>(page));
  char hex[8];
  std::snprintf(hex, sizeof hex, "0x%02X", page);
  return hex;
}

const char* read_failure_text(ReadFailure f) { return kFailureTexts[static_cast<std::size_t>(f)]; }

std::string cp437_text(const char* text) {
  std::string out;
  for (const char* p = text; *p != 0; ++p)
    out += platform::cp437_to_utf8(static_cast<std::uint8_t>(*p));
  return out;
}

std::string escaped_value(const char* text) { return escaped(text, false); }

std::string json_string(const char* text) { return escaped(text, true); }

void print_fields(std::ostream& out) {
  for_each_field([&out](const std::string& code, int t, const FieldEntry& f, const char*) {
    out << code << '\t' << value_tables[t].name << '\t' << int{f.label_row} << '\t'
        << int{f.label_col} << '\t' << cp437_text(f.label != nullptr ? f.label : "") << '\t'
        << int{f.row} << '\t' << int{f.col} << '\t' << f.width << '\t' << f.type() << '\t'
        << f.colour() << '\t' << f.decimals() << '\t' << f.number_class() << '\t' << int{f.layout}
        << '\n';
  });
}

int print_report(const char* dos_path, const std::string& shown_name, DumpFormat format,
                 std::ostream& out, std::ostream& err) {
  ReportFileState& st = report_file_state();
  if (read_report_file(dos_path) != 0) {
    err << "landreport: " << shown_name << ' ' << read_failure_text(st.read_failure);
    if (st.read_failure == ReadFailure::version)
      err << " (version " << st.loaded_header.version() << ")";
    err << '\n';
    return 1;
  }
  const ReportHeader& h = st.loaded_header;
  std::uint8_t computed = check_byte_of(st.running_sum);
  bool check_ok = computed == h.bytes[rh::kCheckByte];
  int subscreen = static_cast<std::int8_t>(h.bytes[rh::kSubscreen]);
  int field = static_cast<std::int8_t>(h.bytes[rh::kField]);
  std::string page = page_text(h.bytes[rh::kPage]);
  char check[64];
  std::snprintf(check, sizeof check, "%s (stored %u, computed %u)", check_ok ? "ok" : "bad",
                unsigned{h.bytes[rh::kCheckByte]}, unsigned{computed});

  if (format == DumpFormat::lines) {
    out << "# version " << h.version() << "\tposition " << page << ' ' << subscreen << ' ' << field
        << "\tcheck byte " << check << '\n';
  } else {
    out << "{\n  \"#\": {\"version\": " << h.version() << ", \"page\": \"" << page
        << "\", \"subscreen\": " << subscreen << ", \"field\": " << field << ", \"check_byte\": \""
        << (check_ok ? "ok" : "bad") << "\", \"documents\": [" << h.word(rh::kLastDocuments) << ", "
        << h.word(rh::kLastDocuments + 2) << ", " << h.word(rh::kLastDocuments + 4)
        << "], \"carried\": \"" << carried_hex(h) << "\"}";
  }
  for_each_field([&out, format](const std::string& code, int, const FieldEntry&, const char* v) {
    const char* value = v != nullptr ? v : "";
    if (format == DumpFormat::lines)
      out << code << '\t' << escaped_value(value) << '\n';
    else
      out << ",\n  \"" << code << "\": \"" << json_string(value) << '"';
  });
  if (format == DumpFormat::json) out << "\n}\n";
  return 0;
}

}  // namespace form
