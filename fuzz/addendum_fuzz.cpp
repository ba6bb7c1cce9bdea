// libFuzzer target for the addendum reader: any bytes as an addendum file, read
// in one of the three load modes and as another report's file that Alt-X takes
// a section of.  Checks that the pool stays sound, that a refused file changes
// nothing, and that sections with user text come back unchanged after a save
// and a new load.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "addendum/addendum_file.h"
#include "addendum/line_pool.h"
#include "addendum/sections.h"
#include "addendum/work_buffers.h"
#include "fuzz/scratch_dir.h"
#include "platform/dos_files.h"
#include "platform/host_block.h"

namespace {

constexpr char kReport[] = "FUZZ.LND";
constexpr char kSavedPath[] = "C:\\FUZZ.LNA";  // where the save of kReport writes
constexpr char kOtherPath[] = "C:\\OTHER.LNA";

struct Line {
  std::string text;
  std::uint8_t flags;
  std::uint8_t reserved;
  bool operator==(const Line&) const = default;
};
using Lines = std::vector<Line>;

std::uint8_t segment[platform::kHostSegmentSize];

void check(bool condition) {
  if (!condition) __builtin_trap();
}

bool set_up() {
  const std::string dir = fuzz::make_scratch_dir("addendum_fuzz_");
  platform::fill_default_host_segment(segment);
  platform::host().attach(segment);
  std::strcpy(platform::host().text(platform::hb::kAddendumDrive), "C:");
  std::strcpy(platform::host().text(platform::hb::kAddendumDir), "\\");
  std::strcpy(platform::host().text(platform::hb::kDefaultsDrive), "C:");
  std::strcpy(platform::host().text(platform::hb::kDefaultsDir), "\\DEFS\\");
  platform::dos_map_drive('C', dir.c_str());
  platform::dos_set_current_drive('C');
  addendum::alloc_work_buffers();
  return true;
}

// A section's chain; traps on broken links or texts a line cannot hold.
Lines chain(int section) {
  Lines out;
  int prev = -1;
  for (int cur = addendum::section_first(section); cur != -1; cur = addendum::line(cur).next) {
    check(addendum::valid_line(cur));
    check(out.size() < static_cast<std::size_t>(addendum::kPoolLines));
    const addendum::AddendumLine& l = addendum::line(cur);
    check(l.prev == prev);
    check(strnlen(l.text, addendum::kLineTextSize) <= addendum::kLineWidth);
    check((l.flags & ~addendum::kKnownLineFlags) == 0);
    out.push_back({l.text, l.flags, l.reserved});
    prev = cur;
  }
  return out;
}

void check_pool() {
  int lines = 0;
  for (int s = 0; s < addendum::kSectionCount; ++s) lines += static_cast<int>(chain(s).size());
  check(lines <= addendum::kPoolLines);
  std::int16_t counter = addendum::free_line_count();
  check(addendum::count_free_lines() == counter);
}

// Sections already holding a line each, as when one section is replaced.
void fill_every_section() {
  for (int s = 0; s < addendum::kSectionCount; ++s) {
    int n = addendum::alloc_line();
    std::strcpy(addendum::line(n).text, "present");
    addendum::append_line(s, n);
  }
}

// The bytes as the file at kOtherPath.
void write_other(const std::uint8_t* data, std::size_t size) {
  const int handle = platform::dos_create(kOtherPath);
  check(handle >= 0);
  check(platform::dos_write(handle, data, size) == static_cast<long>(size));
  platform::dos_close(handle);
}

void restart_pool() {
  addendum::reset_line_pool();
  addendum::reset_sections();
  addendum::init_line_pool();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static bool ready = set_up();
  (void)ready;
  if (size == 0) return 0;
  // The first byte chooses the mode and the section; the rest is the file.
  const std::uint8_t pick = data[0];
  // The same bytes as another report's addendum file, one section of which Alt-X takes: read
  // whole first, a file refused changes nothing, one taken changes only that section.
  const int wanted = (pick >> 2) % addendum::kSectionCount;
  write_other(data + 1, size - 1);
  restart_pool();
  fill_every_section();
  const addendum::OtherAddendum other = addendum::read_other_addendum(kOtherPath);
  check(other.state != addendum::OtherAddendumState::kMissing);
  check(addendum::load_other_section(other, wanted) ==
        (other.state == addendum::OtherAddendumState::kWhole));
  check_pool();
  for (int s = 0; s < addendum::kSectionCount; ++s) {
    if (s != wanted || other.state == addendum::OtherAddendumState::kDamaged)
      check(chain(s) == Lines{{"present", 0, 0}});
  }
  if (size - 1 > addendum::kMaxAddendumFileBytes)
    check(other.state == addendum::OtherAddendumState::kDamaged);

  addendum::MemorySource file(data + 1, size - 1);
  restart_pool();
  if (pick & 0x80) fill_every_section();
  const int mode = (pick & 3) == 0 ? addendum::kLoadReport : addendum::kLoadSection;
  const int section = ((pick >> 2) & 15) % 10 - 1;
  addendum::read_addendum(file, mode, section, (pick & 3) == 2);
  check_pool();
  if (mode == addendum::kLoadSection && section >= 0 && (pick & 0x80)) {
    for (int s = 0; s < addendum::kSectionCount; ++s) {
      if (s != section) check(chain(s) == Lines{{"present", 0, 0}});
    }
  }

  // What a save writes a new load reads back, section by section.
  if (addendum::count_free_lines() < 16) return 0;
  bool has_text[addendum::kSectionCount];
  std::vector<Lines> before;
  for (int s = 0; s < addendum::kSectionCount; ++s) {
    int f = addendum::first_text_line(s, 1);
    has_text[s] = f >= 0 && !(addendum::line(f).text[0] == '\0' && addendum::line(f).next == -1);
    before.push_back(chain(s));
  }
  if (addendum::save_addendum(kReport) != 0) __builtin_trap();
  // ... and another report takes it whole (or, without text, finds no file).
  check(addendum::read_other_addendum(kSavedPath).state != addendum::OtherAddendumState::kDamaged);
  restart_pool();
  addendum::load_addendum(addendum::kLoadReport, -1, nullptr, kReport);
  check_pool();
  check(addendum::addendum_file_state().unreadable[0] == '\0');  // what it wrote reads whole
  for (int s = 0; s < addendum::kSectionCount; ++s) {
    if (has_text[s]) check(chain(s) == before[static_cast<std::size_t>(s)]);
  }
  return 0;
}
