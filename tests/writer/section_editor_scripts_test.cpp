// Made-up key scripts through the section editor (words, hyphens, long words,
// line and paragraph keys, rulers, blocks, block files, the defaults reload,
// the date, stored documents and scraps, overtype, lines of 78 read from the
// file), with the section looked at before every key: its chain and the pool's
// count of free lines hold, the cursor and the block marks stand on lines of
// the section, the lines keep to their widths, and a refilled paragraph is full
// and keeps its characters.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <set>
#include <sstream>

#include "addendum/paragraph_reflow.h"
#include "writer/writer_fixture.h"

namespace writer_test {
namespace {

using addendum::line;

class SectionEditorScriptsTest : public WriterFixture {};

const KeyCode kVerticalKeys[] = {key::kUp,       key::kDown,     key::kPgUp,     key::kPgDn,
                                 key::kCtrlPgUp, key::kCtrlPgDn, key::kCtrlHome, key::kCtrlEnd};
const KeyCode kOtherKeys[] = {key::kReturn,   key::kDel,      key::kBackspace, key::ctrl('t'),
                              key::ctrl('y'), key::kLeft,     key::kRight,     key::kHome,
                              key::kEnd,      key::kTab,      key::kAltM,      key::kAltC,
                              key::kCtrlLeft, key::kCtrlRight};

bool is_vertical(KeyCode k) {
  return std::find(std::begin(kVerticalKeys), std::end(kVerticalKeys), k) !=
         std::end(kVerticalKeys);
}

std::vector<KeyCode> make_script(std::mt19937& rng) {
  std::vector<KeyCode> script;
  auto add = [&](std::initializer_list<KeyCode> keys) { script.insert(script.end(), keys); };
  for (int i = 0; i < 400; ++i) {
    const unsigned r = rng() % 110;
    if (r < 45) {
      const int n =
          rng() % 40 == 0 ? 70 + static_cast<int>(rng() % 30) : 1 + static_cast<int>(rng() % 9);
      for (int c = 0; c < n; ++c) script.push_back(static_cast<KeyCode>('a' + rng() % 5));
      script.push_back(rng() % 6 == 0 ? '-' : ' ');
    } else if (r < 60) {
      script.push_back(kVerticalKeys[rng() % std::size(kVerticalKeys)]);
    } else if (r < 90) {
      script.push_back(kOtherKeys[rng() % std::size(kOtherKeys)]);
    } else if (r < 92) {
      add({key::kAltI, static_cast<KeyCode>("LDR"[rng() % 3]), key::kDown});
    } else if (r < 97) {
      add({key::ctrl('k'), static_cast<KeyCode>("BKCVYH"[rng() % 6])});
    } else if (r < 99) {
      add({key::ctrl('k'), rng() % 2 ? KeyCode{'W'} : KeyCode{'R'}, 'N', 'O', 'T', 'E',
           key::kReturn});
    } else if (r < 100) {
      add({key::kAltZ, 'y'});
    } else if (r < 104) {
      script.push_back(key::kAltT);
    } else if (r < 107) {
      add({rng() % 2 ? key::kF6 : key::shift_fn(6), static_cast<KeyCode>('1' + rng() % 2),
           key::kReturn});
    } else {
      script.push_back(key::kIns);
    }
  }
  return script;
}

// What is wrong with the section now; empty when nothing is.
// Lines of 78 read from the file keep their length until a key changes them.
std::string check_section(int section, bool full_pool, bool after_vertical, int line_before,
                          const std::string& content_before, const std::set<std::string>& loaded,
                          std::string* content) {
  using namespace addendum;
  const SectionEditorState& st = section_editor_state();
  std::ostringstream out;
  std::set<int> chain;
  content->clear();
  for (int cur = section_first(section), prev = -1; cur != -1; prev = cur, cur = line(cur).next) {
    if (!valid_line(cur) || chain.count(cur) != 0 || line(cur).prev != prev) {
      return "the chain is broken";
    }
    chain.insert(cur);
    // The current line's text is in the line editor's buffer while it runs.
    const char* text =
        cur == st.line && st.block_mode == kBlockNone ? work_buffer() : line(cur).text;
    if (!has_flag(cur, LINE_RULER)) {
      for (const char* c = text; *c != '\0'; ++c) {
        if (*c != ' ') *content += *c;
      }
    }
    // Without a free line a line that filled up keeps its 78 characters.
    if (full_pool && !has_flag(cur, LINE_RULER) && line_length(cur) > kFillColumns &&
        loaded.count(line(cur).text) == 0) {
      out << "line " << cur << " is longer than " << kFillColumns << "; ";
    }
  }
  if (chain.count(st.line) == 0) out << "the cursor line " << st.line << " is no line of it; ";
  // ^K Y clears only the begin mark, and a block without one is gone.
  for (int mark : {st.marks.begin_line, st.marks.end_line}) {
    if (st.marks.begin_line != kNoLine && mark != kNoLine && chain.count(mark) == 0)
      out << "a block mark on line " << mark << "; ";
  }
  int free = 0;
  for (int i = 0; i < kPoolLines; ++i) {
    const AddendumLine& l = line(i);
    if (l.prev != -1 || l.next != -1 || is_section_first(i)) continue;
    if (l.text[0] == '\0') {
      ++free;
    } else if (chain.count(i) == 0) {
      out << "free line " << i << " has text; ";
    }
  }
  if (free != free_line_count())
    out << "the free count is " << free_line_count() << ", not " << free << "; ";
  if (after_vertical && content_before != *content) out << "a vertical key changed the text; ";
  if (after_vertical && chain.count(line_before) != 0 && !has_flag(line_before, LINE_RULER)) {
    // The paragraph the key refilled: no line could take the next line's first word.
    for (int cur = paragraph_start(line_before), steps = 0; steps < kPoolLines; ++steps) {
      const int next = line(cur).next;
      if (has_flag(cur, LINE_PARA_END) || next == -1 || has_flag(next, LINE_RULER)) break;
      const std::string a = line(cur).text, b = line(next).text;
      if (a.empty() || b.empty()) {
        out << "an empty line inside a paragraph; ";
        break;
      }
      const std::size_t word = b.find_first_of(" -");
      const std::size_t chunk = word == std::string::npos ? b.size() : word + 1;
      const bool open = a.back() != ' ' && a.back() != '-';
      if (a.back() != ' ' && a.size() + (open ? 1 : 0) + chunk <= kFillColumns) {
        out << "\"" << a << "\" could take the start of \"" << b << "\"; ";
        break;
      }
      cur = next;
    }
  }
  return out.str();
}

TEST_F(SectionEditorScriptsTest, TheSectionHoldsTogetherBeforeEveryKey) {
  std::vector<Lines> defaults(addendum::kSectionCount);
  defaults[kSection] = {{"one two three", LINE_PARA_END}, {"four"}, {"five", LINE_PARA_END}};
  write_file("DEFS/DEFAULTS.LNA", addendum_test::addendum_bytes(2, defaults));
  // The additional comments' documents, and a scrap, for F6 and Shift-F6.
  std::strcpy(addendum::editor_state().field_code, "R-1-1");
  std::string words;
  for (int i = 0; i < 30; ++i) words += i == 0 ? "stock" : " stock";
  write_file("LIB/R-1-1.LND", library_bytes({{"The site is level."}, {words}}));
  write_file("LIB/SCRAP.LND", library_bytes({{"corner lot"}, {repeat('s', 90)}}));
  addendum::set_date_source([] { return addendum::CalendarDate{12, 24, 2026}; });
  // Lines of 78, as a file may hold them: one of words, one word alone.
  std::string full;
  while (full.size() < 72) full += "abcde ";
  full += "abcdef";
  const Lines loaded{{full}, {repeat('w', 78)}, {"tail", LINE_PARA_END}};
  for (int seed = 0; seed < 40; ++seed) {
    SCOPED_TRACE(seed);
    restart_pool();
    platform::host().set_byte(platform::hb::kInsertMode, 1);
    if (seed % 4 < 2) {
      set_section(kSection, {{""}});
    } else {
      set_section(kSection, loaded);
    }
    // Every other script runs with a pool that is all but used up.
    if (seed % 2 == 1) {
      exhaust_pool();
      for (int i = 0; i < seed % 12; ++i) {
        addendum::remove_line(addendum::kBeginningSection,
                              addendum::last_line(addendum::kBeginningSection));
      }
    }
    std::mt19937 rng(static_cast<unsigned>(seed));
    const std::vector<KeyCode> script = make_script(rng);
    console_test::WatchedKeys watched;
    std::size_t next = 0;
    KeyCode last = 0, before_last = 0;
    int line_before = -1;
    std::string content_before, content, problem;
    watched.before_read = [&] {
      const auto& st = addendum::section_editor_state();
      if (problem.empty()) {
        std::string found = check_section(
            kSection, seed % 2 == 0, is_vertical(last) && st.block_mode == addendum::kBlockNone,
            line_before, content_before, {full, repeat('w', 78)}, &content);
        // A character typed in insert mode adds itself or, refused, nothing; the date adds its
        // eight characters or nothing; Tab adds only blanks (a letter after ^K or Alt-Z answers
        // its command).
        const long grew =
            static_cast<long>(content.size()) - static_cast<long>(content_before.size());
        const bool answer = before_last == key::ctrl('k') || before_last == key::kAltZ;
        const bool inserting = platform::host().byte(platform::hb::kInsertMode) != 0;
        if (found.empty() && !answer && last > ' ' && last < 0x7F && inserting && grew != 0 &&
            grew != 1) {
          found = "a typed character changed the text by " + std::to_string(grew) + "; ";
        }
        if (found.empty() && last == key::kAltT && grew != 0 && grew != 8)
          found = "the date changed the text by " + std::to_string(grew) + "; ";
        if (found.empty() && last == key::kTab && !answer && grew != 0)
          found = "Tab changed the text by " + std::to_string(grew) + "; ";
        if (!found.empty()) {
          std::ostringstream keys_before;
          for (std::size_t k = next >= 8 ? next - 8 : 0; k < next && k < script.size(); ++k)
            keys_before << std::hex << script[k] << ' ';
          problem = "after key " + std::to_string(next) +
                    " (the keys up to it: " + keys_before.str() + "): " + found;
        }
      }
      content_before = content;
      line_before = st.line;
      before_last = last;
      last = next < script.size() ? script[next] : key::kF3;
      ++next;
    };
    for (KeyCode k : script) watched.add(k);
    watched.add({key::kF3, key::kF3, key::kF3});
    edit_watched(kSection, 0, 0, watched);
    EXPECT_EQ(problem, "");
  }
  addendum::set_date_source(nullptr);
}

}  // namespace
}  // namespace writer_test
