// Reading the source report of an extract whole into a copy of its own, and finding its
// addendum file.
#include "form/extract_source.h"

#include <algorithm>
#include <cstring>

#include "addendum/addendum_file.h"
#include "addendum/addendum_places.h"
#include "addendum/work_buffers.h"
#include "form/report_reader.h"
#include "form/value_store.h"
#include "platform/dos_files.h"
#include "platform/host_block.h"

namespace form {

namespace {

// The values as the reader hands them over, kept by place.
class CopySink : public ReportValueSink {
 public:
  explicit CopySink(SourceReport* source) : source_(source) {}
  // The text comes with its length and need not end in a zero; a place the form does not have is
  // dropped by set().
  void value(const ValuePlace& place, const char* text, std::size_t length) override {
    source_->set(place.table, place.field, text, length);
  }

 private:
  SourceReport* source_;
};

// value() returns a reference, so its empty answer must outlive the call; a local string would
// dangle.
const std::string& no_value() {
  static const std::string empty;
  return empty;
}

bool valid_place(const std::array<std::vector<std::string>, kValueTableCount>& tables, int table,
                 int field) {
  return table >= 0 && table < kValueTableCount && field >= 0 &&
         static_cast<std::size_t>(field) < tables[static_cast<std::size_t>(table)].size();
}

// The report's name, after its drive and directory.
const char* name_of(const char* path) {
  // The last separator wins: "C:\DATA\JONES.X" and "D:JONES.X" both give "JONES.X", and a path
  // without one is returned whole. The result points into `path`.
  const char* name = path;
  for (const char* p = path; *p != '\0'; ++p)
    if (*p == '\\' || *p == ':') name = p + 1;
  return name;
}

// Whether the report at `path` is the report `name` of the data directory, however its path
// was typed: the one whose addendum lies in the addendum directory.
bool in_data_directory(const char* path, const char* name) {
  char data_path[addendum::kPathBufferSize];
  if (!addendum::path_in_pair(platform::hb::kDataDrive, platform::hb::kDataDir, name, data_path))
    return false;
  const std::string host = platform::dos_host_path(path);
  // An empty host path counts as no match; otherwise two paths that both came out empty would pass
  // as equal.
  return !host.empty() && host == platform::dos_host_path(data_path);
}

}  // namespace

// Each table gets one empty string for each field of the form, and set() never grows it;
// valid_place relies on these sizes.
SourceReport::SourceReport() {
  for (int t = 0; t < kValueTableCount; ++t)
    tables_[static_cast<std::size_t>(t)].resize(
        static_cast<std::size_t>(field_count(value_tables[t].fields)));
}

const std::string& SourceReport::value(int table, int field) const {
  if (!valid_place(tables_, table, field)) return no_value();
  return tables_[static_cast<std::size_t>(table)][static_cast<std::size_t>(field)];
}

void SourceReport::set(int table, int field, const char* text, std::size_t length) {
  if (!valid_place(tables_, table, field)) return;
  tables_[static_cast<std::size_t>(table)][static_cast<std::size_t>(field)].assign(text, length);
}

bool read_source_report(const char* path, SourceReport* source) {
  CopySink sink(source);
  return scan_report_file(path, sink).failure == ReadFailure::none;
}

void keep_open_values(SourceReport* values) {
  for (int t = 0; t < kValueTableCount; ++t) {
    char* const* slots = table_values(t);
    // A table without slots is skipped here and in put_back_open_values alike, so its values stay
    // empty and are never written back.
    if (slots == nullptr) continue;
    const FieldEntry* fields = value_tables[t].fields;
    for (int f = 0; !fields[f].is_end(); ++f)
      values->set(t, f, slots[f], strnlen(slots[f], fields[f].width));
  }
}

void put_back_open_values(const SourceReport& values) {
  for (int t = 0; t < kValueTableCount; ++t) {
    char* const* slots = table_values(t);
    if (slots == nullptr) continue;
    const FieldEntry* fields = value_tables[t].fields;
    for (int f = 0; !fields[f].is_end(); ++f) {
      const std::string& text = values.value(t, f);
      // At most the field's width and a zero are written, the same bound that keep_open_values
      // reads with. The slots stay where they are; only their text changes.
      const std::size_t length = std::min<std::size_t>(text.size(), fields[f].width);
      std::memcpy(slots[f], text.data(), length);
      slots[f][length] = '\0';
    }
  }
}

bool names_a_file(const char* path) {
  const int attributes = platform::dos_get_attributes(path);
  return attributes >= 0 && (attributes & platform::kAttrDirectory) == 0;
}

int grid_table_a() { return value_table_of_row(screen_row('E', 0)); }
int grid_table_b() { return value_table_of_row(screen_row('O', 0)); }

bool source_addendum_path(const char* report_path, char* out) {
  out[0] = '\0';
  const std::size_t length = strnlen(report_path, addendum::kPathBufferSize);
  // An empty path has no last character to replace. strnlen gives kPathBufferSize when it meets no
  // zero within that many bytes, and such a path is refused.
  if (length == 0 || length >= addendum::kPathBufferSize) return false;
  std::memcpy(out, report_path, length + 1);
  out[length - 1] = 'A';
  const char* name = name_of(report_path);
  // An addendum beside the report wins, even for a report of the data directory. True promises a
  // path, not a file: a report elsewhere keeps the path beside it though no file was found there.
  if (names_a_file(out) || !in_data_directory(report_path, name)) return true;
  return addendum::addendum_load_place(name, out);
}

}  // namespace form
