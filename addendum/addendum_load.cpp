// Loading the addendum file into the line pool: the report's own file, the
// defaults addendum, or one section of another report's file, with the
// upgrade of version 1 files and the fallbacks to the default text.
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "addendum/addendum_file.h"
#include "addendum/addendum_places.h"
#include "platform/dos_files.h"
#include "platform/host_block.h"

namespace addendum {

namespace {

class DosFileSource : public ByteSource {
 public:
  explicit DosFileSource(int handle) : handle_(handle) {}
  std::size_t read(void* buffer, std::size_t count) override {
    std::size_t done = 0;
    while (done < count) {
      long n = platform::dos_read(handle_, static_cast<char*>(buffer) + done, count - done);
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    return done;
  }

 private:
  int handle_;
};

// How one call treats the sections of the file it reads.
struct LoadPlan {
  int mode;
  int section;              // -1 all
  bool default_text;        // the defaults addendum: mark and highlight what is taken
  bool fill_from_defaults;  // an empty or missing requested section takes the defaults
  bool exhausted = false;   // the pool ran out: nothing more of this file is loaded
  bool whole = true;        // every run read to its end, every record sound
  int line_records = 0;     // records of a line read whole, of every section

  bool requested(int s) const { return mode == kLoadReport || section == -1 || section == s; }
};

// A section of no section table row: reading for it only walks the file's runs.
constexpr int kNoSection = -2;

void give_empty_line(int s) {
  int n = alloc_line();
  if (n >= 0) append_line(s, n);
}

// Every section ends a load with at least one line while the pool lasts.
void give_lines_to_empty_sections() {
  for (int s = 0; s < kSectionCount; ++s) {
    if (section_first(s) == kNoLine) give_empty_line(s);
  }
}

// Reads the records of section s's run.  Records are read whole and checked
// before anything is copied; a short or refused record ends the run.
void read_run(ByteSource& file, int s, LoadPlan& plan) {
  bool requested = plan.requested(s);
  std::uint8_t added = plan.default_text && requested ? (LINE_HIGHLIGHT | LINE_DEFAULT) : 0;
  int tail = -1;
  for (;;) {
    LineRecord record;
    if (read_record(file, &record) != RecordRead::kRecord) {
      plan.whole = false;
      return;
    }
    if (record.is_empty_marker()) {
      if (requested && plan.fill_from_defaults) load_addendum(kLoadSection, s, nullptr, nullptr);
      return;
    }
    ++plan.line_records;
    if (!requested) {
      if (record.next == kNoLine) return;
      continue;
    }
    int n = alloc_line();
    if (n < 0) {
      // The rest of this run stays unread, so what follows in the file is no
      // longer any section's run: later sections take nothing from it.
      plan.exhausted = true;
      plan.whole = false;
      return;
    }
    AddendumLine& l = line(n);
    std::memcpy(l.text, record.text, sizeof l.text);
    l.text[kLineTextSize - 1] = '\0';
    l.flags = static_cast<std::uint8_t>(record.flags | added);
    l.reserved = record.reserved;
    if (added != 0 && (l.flags & LINE_PARA_END)) added = LINE_DEFAULT;
    if (tail < 0) {
      append_line(s, n);
    } else {
      insert_line_after(tail, n);
    }
    tail = n;
    if (record.next == kNoLine) {
      if (plan.mode == kLoadSection) l.flags |= LINE_PARA_END;
      return;
    }
  }
}

// The file to read for a call without a path, into out.
bool place_for(int mode, const char* report, char* out) {
  out[0] = '\0';
  if (mode == kLoadSection) return defaults_place("DEFAULTS", out);
  return addendum_load_place(report, out);
}

// After the report's own addendum was loaded: a file that is there but did
// not read whole is noted, with the name it is kept under when the save
// would write over it.
void note_whole_or_not(const char* file_path, bool whole, const char* report_name) {
  AddendumFileState& st = addendum_file_state();
  st.reset();
  const int attributes = file_path[0] != '\0' ? platform::dos_get_attributes(file_path) : -1;
  if (whole || attributes < 0 || (attributes & platform::kAttrDirectory) != 0) return;
  std::snprintf(st.unreadable, sizeof st.unreadable, "%s", file_path);
  char saved_to[kPathBufferSize];
  if (addendum_save_paths(report_name, saved_to, nullptr) && std::strcmp(saved_to, file_path) == 0)
    addendum_backup_path(file_path, st.kept_as, sizeof st.kept_as);
}

}  // namespace

bool addendum_load_place(const char* report_name, char* out) {
  out[0] = '\0';
  if (is_defaults_report(report_name)) return defaults_place(report_name, out);
  char name[kPathBufferSize];
  return addendum_file_name(report_name, name, sizeof name) &&
         path_in_pair(platform::hb::kAddendumDrive, platform::hb::kAddendumDir, name, out);
}

bool read_addendum(ByteSource& file, int mode, int section, bool from_path, bool* whole) {
  if (whole != nullptr) *whole = false;
  std::uint8_t version = 0;
  if (file.read(&version, 1) != 1) return false;
  LoadPlan plan{mode, mode == kLoadReport ? -1 : section, mode == kLoadSection && !from_path,
                mode == kLoadReport || from_path};
  // Sections that a file of this version does not hold, in section order.
  addendum::SkipPair* missing =
      addendum::build_skip_list(version, kAddendumVersion, addendum_upgrade_table);
  for (int s = 0; s < kSectionCount && section_table[s].code[0] != '\0'; ++s) {
    bool requested = plan.requested(s);
    // A section being loaded gives back whatever lines it still holds.
    if (requested) free_section_lines(s);
    if (addendum::skip_list_take(&missing, s)) {
      if (requested && plan.fill_from_defaults && !plan.exhausted) {
        load_addendum(kLoadSection, s, nullptr, nullptr);
      }
    } else if (!plan.exhausted) {
      read_run(file, s, plan);
    }
    if (requested && section_first(s) == kNoLine) give_empty_line(s);
  }
  addendum::free_skip_list(&missing);
  // Nothing follows the last section in a file this module writes.
  std::uint8_t after_last = 0;
  if (plan.exhausted || file.read(&after_last, 1) != 0) plan.whole = false;
  // Each record of a line stands for a line of the pool it was saved from.  An empty-section
  // marker need not: a section left without a line (the pool ran out at load) is saved as one.
  if (plan.line_records > kPoolLines) plan.whole = false;
  if (whole != nullptr) *whole = plan.whole;
  return true;
}

void load_addendum(int mode, int section, const char* path, const char* report_name) {
  if (mode != kLoadReport && mode != kLoadSection) return;
  if (mode == kLoadReport) {
    section = -1;
    path = nullptr;
  }
  if (section < -1 || section >= kSectionCount) return;

  // The path may lie in the path buffer, which building other paths reuses.
  char file_path[kPathBufferSize] = {};
  bool have_path = false;
  if (path != nullptr) {
    std::size_t n = strnlen(path, kPathBufferSize);
    have_path = n < kPathBufferSize;
    if (have_path) std::memcpy(file_path, path, n + 1);
  }
  PathBufferKeeper keep;
  if (path == nullptr) have_path = place_for(mode, report_name, file_path);

  bool read = false;
  bool whole = false;
  int handle = have_path
                   ? platform::dos_open(file_path, platform::kOpenRead | platform::kShareDenyNone)
                   : -1;
  if (handle >= 0) {
    DosFileSource source(handle);
    read = read_addendum(source, mode, section, path != nullptr, &whole);
    platform::dos_close(handle);
  }
  if (!read && mode == kLoadReport) load_addendum(kLoadSection, -1, nullptr, nullptr);
  if (mode == kLoadReport) note_whole_or_not(file_path, whole, report_name);
  give_lines_to_empty_sections();
}

OtherAddendum read_other_addendum(const char* path) {
  OtherAddendum file;
  const int attributes = platform::dos_get_attributes(path);
  if (attributes < 0 || (attributes & platform::kAttrDirectory) != 0) return file;
  file.state = OtherAddendumState::kDamaged;
  const int handle = platform::dos_open(path, platform::kOpenRead | platform::kShareDenyNone);
  if (handle < 0) return file;
  // One byte more than the largest file tells a longer one.
  std::vector<std::uint8_t> bytes(kMaxAddendumFileBytes + 1);
  DosFileSource source(handle);
  const std::size_t size = source.read(bytes.data(), bytes.size());
  platform::dos_close(handle);
  if (size > kMaxAddendumFileBytes) return file;
  bytes.resize(size);
  MemorySource runs(bytes.data(), bytes.size());
  bool whole = false;
  if (!read_addendum(runs, kLoadSection, kNoSection, true, &whole) || !whole) return file;
  file.state = OtherAddendumState::kWhole;
  file.bytes = std::move(bytes);
  return file;
}

bool load_other_section(const OtherAddendum& file, int section) {
  if (file.state == OtherAddendumState::kDamaged || section < 0 || section >= kSectionCount)
    return false;
  if (file.state == OtherAddendumState::kWhole) {
    MemorySource source(file.bytes.data(), file.bytes.size());
    read_addendum(source, kLoadSection, section, true);
  } else {
    free_section_lines(section);
  }
  give_lines_to_empty_sections();
  return true;
}

}  // namespace addendum
