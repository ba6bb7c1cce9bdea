// The section table of the addendum and the first line of every section.
#include "addendum/sections.h"

#include <cassert>
#include <cstring>

namespace addendum {

// A row's index is the section number used everywhere else, so the order matters: code "1" must
// stay at kBeginningSection (0) and code "2" at kEndingSection (8). Each title needs its blank
// second character, which set_section_mark overwrites.
AddendumSection section_table[kSectionCount + 1] = {
    {"1", "1  1. <Beginning Addenda>"},
    {"A-1-8", "A  A. Legal Description"},
    {"B-3-1", "B  B. Neighborhood Comments"},
    {"C-2-12", "C  C. Site Comments"},
    {"I-1-1", "I  I. Comments on Sales Comparison"},
    {"I-1-2", "I  I. Comments and Conditions of Appraisal"},
    {"J-1-1", "J  J. Final Reconciliation"},
    {"R-1-1", "R  R. Additional Comments"},
    {"2", "2  2. <Ending Addenda>"},
    {"", ""},
};

namespace {

struct SectionState {
  std::int16_t first[kSectionCount];
  // Static storage would start as zeros, and 0 is a valid line index, so the empty state must be
  // set to -1 explicitly.
  SectionState() { reset(); }
  void reset() {
    for (auto& f : first) f = -1;
  }
};

SectionState& sections() {
  static SectionState s;
  return s;
}

}  // namespace

int section_of_code(const char* code) {
  if (code == nullptr || code[0] == '\0') return -1;
  for (int s = 0; section_table[s].code[0] != '\0'; ++s) {
    // The comparison includes the terminator, so "I-1" does not match "I-1-1".
    if (std::strncmp(section_table[s].code, code, kSectionCodeSize) == 0) return s;
  }
  return -1;
}

void set_section_mark(int section, bool has_text) {
  assert(section >= 0 && section < kSectionCount);
  section_table[section].title[1] = has_text ? '*' : ' ';
}

std::int16_t& section_first(int section) {
  assert(section >= 0 && section < kSectionCount);
  if (section < 0 || section >= kSectionCount) {
    // A bad section number reaches a throw-away slot that always reads -1.
    static std::int16_t no_section;
    // The caller gets a reference and may have written through it, so the slot is set back on
    // every use.
    no_section = -1;
    return no_section;
  }
  return sections().first[section];
}

bool is_section_first(int index) {
  // Empty sections hold -1, so without this test an index of -1 would count as a first line.
  if (index < 0) return false;
  for (std::int16_t f : sections().first) {
    if (f == index) return true;
  }
  return false;
}

void reset_sections() {
  sections().reset();
  for (int s = 0; s < kSectionCount; ++s) set_section_mark(s, false);
}

}  // namespace addendum
