// Checking a JSON document of field values against the form, then applying it to a report
// and writing the report with the module's own writer.
#include "delivery/json_import.h"

#include <cstring>
#include <optional>
#include <vector>

#include "app/report_lock.h"
#include "delivery/field_values.h"
#include "delivery/json_reader.h"
#include "form/module_state.h"
#include "form/report_dump.h"
#include "form/report_file.h"
#include "form/screen_tables.h"
#include "form/value_store.h"
#include "platform/cp437.h"
#include "platform/dos_files.h"
#include "platform/text_scan.h"

namespace delivery {

namespace {

constexpr char kHeaderKey[] = "#";
constexpr std::size_t kCarriedSize = form::rh::kCarriedEnd - form::rh::kCarried;
constexpr std::size_t kLongestFieldCode = 16;  // "A-1-97" and room to spare, with the zero
constexpr char kCheckByteMatches[] = "ok";     // as "landreport json" writes a matching one
// The page of a report left before any page was shown (it opens on the menu page), which
// goes with sub-screen 0 and no field.
constexpr int kNoPage = 0;

struct FieldChange {
  std::string code;
  int table, index;
  std::string bytes;  // code page 437
};

// What the "#" object sets; items it leaves out keep what the report has.
struct HeaderChange {
  std::optional<int> page, subscreen, field;
  std::optional<std::uint16_t> documents[form::kLastDocumentCount];
  std::optional<std::string> carried;  // kCarriedSize bytes
};

class Refusal {
 public:
  explicit Refusal(std::ostream& err) : err_(err) {}
  bool operator()(const std::string& what, const std::string& why) {
    err_ << "landreport: " << what << ": " << why << '\n';
    return false;
  }

 private:
  std::ostream& err_;
};

bool read_hex_bytes(std::string_view text, std::size_t count, std::string* out) {
  if (text.size() != 2 * count) return false;
  out->clear();
  for (std::size_t i = 0; i < count; ++i) {
    const int hi = platform::hex_value(text[2 * i]), lo = platform::hex_value(text[2 * i + 1]);
    if (hi < 0 || lo < 0) return false;
    *out += static_cast<char>(hi * 16 + lo);
  }
  return true;
}

// The page as "landreport json" writes it: the letter, or "0x" and two hexadecimal digits.
bool read_page(const std::string& text, int* page) {
  if (text.size() == 1 && text[0] > 0x20 && text[0] < 0x7F) {
    *page = text[0];
    return true;
  }
  std::string byte;
  if (text.size() == 4 && text.compare(0, 2, "0x") == 0 &&
      read_hex_bytes(std::string_view(text).substr(2), 1, &byte)) {
    *page = static_cast<unsigned char>(byte[0]);
    return true;
  }
  return false;
}

bool read_header(const JsonValue& v, HeaderChange* h, Refusal& refuse) {
  if (v.kind != JsonValue::Kind::object) return refuse(kHeaderKey, "the header must be an object");
  for (const auto& [key, item] : v.members) {
    const std::string where = std::string(kHeaderKey) + "." + key;
    long n = 0;
    if (key == "version") {
      // The writer always writes the current version; a different one would not be kept.
      if (!json_integer(item, form::kReportVersion, form::kReportVersion, &n))
        return refuse(where, "must be " + std::to_string(form::kReportVersion) +
                                 ", the version a report is written in (or left out)");
    } else if (key == "check_byte") {
      // The writer works the check byte out from the values: it always matches.
      if (item.kind != JsonValue::Kind::string || item.text != kCheckByteMatches)
        return refuse(where,
                      "must be \"ok\": the check byte is worked out from the values as "
                      "the report is written (or left out)");
    } else if (key == "page") {
      int page = 0;
      if (item.kind != JsonValue::Kind::string || !read_page(item.text, &page))
        return refuse(where, "must be a page letter or \"0x\" and two hexadecimal digits");
      if (page != kNoPage && form::screen_row(static_cast<char>(page), 0) < 0)
        return refuse(where,
                      "must be a page letter of the form (A to U but N), or \"0x00\" "
                      "for none");
      h->page = page;
    } else if (key == "subscreen" || key == "field") {
      if (!json_integer(item, -128, 255, &n))
        return refuse(where, "must be a whole number from -128 to 255");
      (key == "field" ? h->field : h->subscreen) = static_cast<int>(n);
    } else if (key == "documents") {
      if (item.kind != JsonValue::Kind::array || item.items.size() != form::kLastDocumentCount)
        return refuse(where, "must be a list of three document numbers");
      for (int i = 0; i < form::kLastDocumentCount; ++i) {
        if (!json_integer(item.items[i], 0, 0xFFFF, &n))
          return refuse(where, "must be a list of three whole numbers from 0 to 65535");
        h->documents[i] = static_cast<std::uint16_t>(n);
      }
    } else if (key == "carried") {
      std::string bytes;
      if (item.kind != JsonValue::Kind::string || !read_hex_bytes(item.text, kCarriedSize, &bytes))
        return refuse(where, "must be 38 hexadecimal digits");
      h->carried = bytes;
    } else {
      return refuse(kHeaderKey, "unknown header item \"" + key + "\"");
    }
  }
  return true;
}

bool read_field(const std::string& code, const JsonValue& v, std::vector<FieldChange>* changes,
                Refusal& refuse) {
  FieldChange c{code, 0, 0, {}};
  if (!field_of_code(code, &c.table, &c.index)) return refuse(code, "no such field");
  for (const FieldChange& other : *changes)
    if (other.table == c.table && other.index == c.index)
      return refuse(code, other.code == code ? "given twice" : "the same field as " + other.code);
  if (v.kind != JsonValue::Kind::string) return refuse(code, "the value must be a JSON string");
  std::string missing;
  if (!utf8_to_cp437(v.text, &c.bytes, &missing)) {
    if (missing == std::string(1, '\0')) return refuse(code, "a value cannot hold U+0000");
    return refuse(code, "\"" + missing + "\" is not in code page 437");
  }
  const std::size_t width = form::value_tables[c.table].fields[c.index].width;
  if (c.bytes.size() > width)
    return refuse(code, "the value has " + std::to_string(c.bytes.size()) +
                            " characters, the field holds " + std::to_string(width));
  changes->push_back(std::move(c));
  return true;
}

// The report as it stands: read from the file, or a new one.  Position and last documents
// count only when the check byte matches, as when the module opens the report.
bool start_from_file(const char* dos_path, const std::string& shown_name, Refusal& refuse) {
  form::ReportFileState& st = form::report_file_state();
  form::ModuleState& ms = form::state();
  st.reset();
  ms.current_page = 'A';
  ms.current_subscreen = 0;
  ms.current_field = 0;
  if (!platform::dos_exists(dos_path)) {
    form::clear_all_values();
    std::memcpy(st.loaded_header.bytes + form::rh::kFormCode, form::kReportFormCode,
                sizeof form::kReportFormCode);
    st.loaded_header.bytes[form::rh::kVersion] = form::kReportVersion;
    return true;
  }
  if (form::read_report_file(dos_path) != 0)
    return refuse(shown_name,
                  std::string(form::read_failure_text(st.read_failure)) + "; nothing was written");
  const form::ReportHeader& h = st.loaded_header;
  if (form::check_byte_of(st.running_sum) == h.bytes[form::rh::kCheckByte]) {
    for (int i = 0; i < form::kLastDocumentCount; ++i)
      st.last_documents[i] = h.word(form::rh::kLastDocuments + 2 * static_cast<std::size_t>(i));
    ms.current_page = h.bytes[form::rh::kPage];
    ms.current_subscreen = static_cast<std::int8_t>(h.bytes[form::rh::kSubscreen]);
    ms.current_field = static_cast<std::int8_t>(h.bytes[form::rh::kField]);
  }
  return true;
}

// The position the report is to be written with, as the module takes it back: a page of the
// form, a sub-screen the page has and a field of that screen or -1 (none); with page 0x00,
// sub-screen 0 and field -1.  Checked when the JSON sets any of the three; a refusal names
// the item given that the position fails on.
bool check_position(const HeaderChange& h, Refusal& refuse) {
  if (!h.page && !h.subscreen && !h.field) return true;
  const form::ModuleState& ms = form::state();
  const std::string page = form::page_text(static_cast<std::uint8_t>(ms.current_page));
  const std::string page_item = std::string(kHeaderKey) + ".page";
  const std::string sub_item = h.subscreen ? std::string(kHeaderKey) + ".subscreen" : page_item;
  const std::string field_item = h.field ? std::string(kHeaderKey) + ".field" : sub_item;
  if (ms.current_page == kNoPage) {
    if (ms.current_subscreen != 0) return refuse(sub_item, "page 0x00 goes with sub-screen 0");
    if (ms.current_field != -1) return refuse(field_item, "page 0x00 goes with field -1");
    return true;
  }
  const int row = form::screen_row(static_cast<char>(ms.current_page), ms.current_subscreen);
  if (row < 0) {
    int last = 0;
    while (form::screen_row(static_cast<char>(ms.current_page), last + 1) >= 0) ++last;
    return refuse(sub_item, "page " + page + " has no sub-screen " +
                                std::to_string(ms.current_subscreen) + " (it has 0 to " +
                                std::to_string(last) + ")");
  }
  const int fields = form::field_count(form::screen_table[row].fields);
  if (ms.current_field < -1 || ms.current_field >= fields)
    return refuse(field_item, "sub-screen " + std::to_string(ms.current_subscreen) + " of page " +
                                  page + " has no field " + std::to_string(ms.current_field) +
                                  " (it has -1 for none and 0 to " + std::to_string(fields - 1) +
                                  ")");
  return true;
}

void apply_header(const HeaderChange& h) {
  form::ReportFileState& st = form::report_file_state();
  form::ModuleState& ms = form::state();
  if (h.page) ms.current_page = *h.page;
  if (h.subscreen) ms.current_subscreen = *h.subscreen;
  if (h.field) ms.current_field = *h.field;
  for (int i = 0; i < form::kLastDocumentCount; ++i)
    if (h.documents[i]) st.last_documents[i] = *h.documents[i];
  if (h.carried)
    std::memcpy(st.loaded_header.bytes + form::rh::kCarried, h.carried->data(), kCarriedSize);
}

}  // namespace

bool field_of_code(std::string_view code, int* table, int* index) {
  // The module's reader takes what it is given loosely ("A-01-1", "A- 1-1"); a code counts
  // only when it is written exactly as the module writes it.
  if (code.size() >= kLongestFieldCode) return false;
  const std::string text(code);
  int row = -1, field = -1;
  if (!form::parse_field_code(text.c_str(), &row, &field)) return false;
  char written[kLongestFieldCode];
  form::field_code(row, field, written, sizeof written);
  if (text != written) return false;
  *table = form::value_table_of_row(row);
  *index = field;
  return *table >= 0;
}

bool utf8_to_cp437(std::string_view utf8, std::string* out, std::string* missing) {
  out->clear();
  for (std::size_t pos = 0; pos < utf8.size();) {
    const std::size_t start = pos;
    const char32_t cp = platform::next_code_point(utf8, &pos);
    int byte = -1;
    if ((cp >= 0x01 && cp < 0x20) || cp == 0x7F)
      byte = static_cast<int>(cp);
    else if (cp != 0)
      byte = platform::unicode_to_cp437(cp);
    if (byte <= 0) {
      if (missing != nullptr) *missing = std::string(utf8.substr(start, pos - start));
      return false;
    }
    *out += static_cast<char>(byte);
  }
  return true;
}

int import_report_json(std::string_view json, const char* dos_path, const std::string& shown_name,
                       std::ostream& err, const char* host_name) {
  Refusal refuse(err);
  JsonValue doc;
  JsonError error;
  if (!parse_json(json, &doc, &error)) {
    err << "landreport: JSON input, line " << error.line << ", column " << error.column << ": "
        << error.message << '\n';
    return 1;
  }
  if (doc.kind != JsonValue::Kind::object) {
    refuse("JSON input", "expected an object of field codes and values");
    return 1;
  }
  // Everything is checked before the report is touched.
  std::vector<FieldChange> changes;
  HeaderChange header;
  for (const auto& [key, value] : doc.members) {
    const bool ok = key == kHeaderKey ? read_header(value, &header, refuse)
                                      : read_field(key, value, &changes, refuse);
    if (!ok) return 1;
  }
  // The report's name is held from the read to the write, as a run of the module holds it:
  // a report open in the module is not loaded into, and a module starting meanwhile is
  // turned away.
  app::HeldName hold;
  if (!hold.take(dos_path)) {
    refuse(shown_name, std::string(app::kReportInUseMessage) + "; nothing was written");
    return 1;
  }
  if (!start_from_file(dos_path, shown_name, refuse)) return 1;
  apply_header(header);
  if (!check_position(header, refuse)) return 1;
  for (const FieldChange& c : changes) set_field_value(c.table, c.index, c.bytes);
  if (form::write_report_file(dos_path, host_name) != 0) {
    refuse(shown_name, "cannot be written; the file was left as it was");
    return 1;
  }
  return 0;
}

}  // namespace delivery
