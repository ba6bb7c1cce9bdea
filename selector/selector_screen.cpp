// The file selector's screen: list rows, headings, search, messages, hints.
#include "selector/selector_screen.h"

#include <cstdio>

#include "console/colours.h"
#include "console/screen.h"
#include "form/report_dump.h"
#include "platform/screen_memory.h"
#include "selector/report_places.h"

namespace selector {
namespace {

using namespace layout;

// The titles and the search label must stay char arrays, not pointers: their drawn widths come
// from sizeof less one for the closing zero, so the 21 letters here take 21 cells.
constexpr char kTitle[] = "Land Appraisal Report";
constexpr char kProgramTitle[] = "File Selector";
constexpr char kSearchLabel[] = "Search: ";
constexpr std::uint8_t kRuleChar = 0xC4;

// The hint line: each key and what it does, over the list and at the prompt for a name
// (where Enter does what the prompt is for).
struct Hint {
  const char* key;
  const char* action;
};
constexpr Hint kListHints[] = {
    {"Enter", "Open"}, {"Ins", "New"},  {"F5", "Copy"},        {"F2", "Sort"},
    {"Alt-H", "Help"}, {"Esc", "Quit"}, {"Type", "to search"},
};
// Enter has no action of its own here; draw_hints puts in the one passed to draw_name_prompt. With
// "Copy" the line ends after 68 columns, which leaves 12 for a longer action.
constexpr Hint kPromptHints[] = {
    {"Enter", nullptr},  {"Esc", "Cancel"},    {"Backspace", "Erase"},
    {"Ctrl-Y", "Clear"}, {"Type", "the name"},
};

void draw_rule(int row) {
  put_cells(row, 0, std::string(platform::kScreenCols, static_cast<char>(kRuleChar)),
            platform::kScreenCols, colour::kFrame);
}

// Being in use outranks the condition, so a damaged report that is also in use shows '*' and not
// '!'.
char mark_of(const ReportEntry& entry) {
  return entry.in_use ? kMarkInUse : look_of(entry.condition).mark;
}

void draw_row(int row, const ReportEntry& entry, bool lit) {
  const int colour = lit ? colour::kHighlight : colour::kText;
  // The whole row is painted first because the columns leave gaps between them (column 13, for
  // one); without this the highlight bar would have holes.
  put_cells(row, 0, "", platform::kScreenCols, colour);
  for (const ListColumn& c : kColumns) {
    // A mark takes the message colour to stand out, but on the highlighted row it keeps the colour
    // of the bar.
    const bool marked = c.column == Column::kMark && mark_of(entry) != ' ';
    const int cell_colour = marked && !lit ? colour::kMessage : colour;
    put_cells(row, c.col, cell_text(entry, c.column), c.width, cell_colour);
  }
  // Drawn after the cells because it covers columns 24 to 70, from the address to the client; the
  // name, the file number and the date of the save stay visible.
  const std::string condition = condition_text(entry);
  if (!condition.empty()) put_cells(row, kConditionCol, condition, kConditionWidth, colour);
}

// A search that shows nothing, or a data directory without reports.
void draw_empty_list(const SelectorState& st) {
  // With a row shown and more than one report listed there is nothing to say. A list of a single
  // report still gets the line about the directory.
  if (!st.shown.empty() && st.reports.size() > 1) return;
  std::string text;
  int row = kFirstListRow;
  if (st.shown.empty()) {
    text = "No report holds \"" + st.search + "\": Backspace widens the search";
  } else {
    text = "No reports in " + data_directory() + " yet: Ins starts one";
    // The text goes just below the rows already drawn, so one shown report on row 3 puts it on row
    // 4.
    row = kFirstListRow + static_cast<int>(st.shown.size());
  }
  put_cells(row, 1, text, platform::kScreenCols - 1, colour::kEmpty);
}

// The hint line from `hints`; a hint without an action takes `enter_action`.
template <std::size_t N>
void draw_hints(const Hint (&hints)[N], const char* enter_action = "") {
  put_cells(kHintRow, 0, "", platform::kScreenCols, colour::kBackground);
  int col = 0;
  for (const Hint& h : hints) {
    const std::string key = h.key;
    // The blank before the action belongs to the action's text and takes its colour. Two more
    // columns part the hints: "Enter Open" fills columns 0 to 9 and "Ins" starts at 12.
    const std::string action = std::string(" ") + (h.action != nullptr ? h.action : enter_action);
    put_cells(kHintRow, col, key, static_cast<int>(key.size()), colour::kLabel);
    col += static_cast<int>(key.size());
    put_cells(kHintRow, col, action, static_cast<int>(action.size()), colour::kEmpty);
    col += static_cast<int>(action.size()) + 2;
  }
}

// A text on the message row, or over the two message rows when it is longer than a row: cut
// where the first part fits, at the last two blanks that part the text (a report's name,
// place and save), else at the last blank, and the rest on the row below.
void draw_message(const std::string& text, int colour) {
  const std::size_t cols = platform::kScreenCols;
  if (text.size() <= cols) {
    put_cells(kMessageRow, 0, text, platform::kScreenCols, colour);
    return;
  }
  // A match may start at column 80 itself, since the first part then has exactly 80 characters and
  // still fits. A cut at 0 would leave the upper row empty, so it counts as not found, and a text
  // without blanks is split at 80.
  std::size_t cut = text.rfind("  ", cols);
  if (cut == std::string::npos || cut == 0) cut = text.rfind(' ', cols);
  if (cut == std::string::npos || cut == 0) cut = cols;
  // The blanks at the cut are dropped so that the lower row starts with a word. What is longer
  // than that row is cut off by put_cells.
  const std::size_t rest = text.find_first_not_of(' ', cut);
  put_cells(kMessageTopRow, 0, text.substr(0, cut), platform::kScreenCols, colour);
  put_cells(kMessageRow, 0, rest == std::string::npos ? std::string() : text.substr(rest),
            platform::kScreenCols, colour);
}

void draw_search(const SelectorState& st) {
  put_cells(kSearchRow, 0, kSearchLabel, sizeof kSearchLabel - 1, colour::kCaption);
  const int text_col = sizeof kSearchLabel - 1;
  put_cells(kSearchRow, text_col, st.search, static_cast<int>(kMaxSearchLength), colour::kText);
  char counts[48];
  // The fixed words with the longest order name take 26 characters, which leaves 21 digits for the
  // two counts together.
  std::snprintf(counts, sizeof counts, "%zu of %zu  sorted by %s", st.shown.size(),
                st.reports.size(), order_name(st.order));
  const int width = static_cast<int>(std::string(counts).size());
  put_cells(kSearchRow, platform::kScreenCols - width, counts, width, colour::kEmpty);
  // The cursor is placed apart from the text, because put_cells writes cells and does not move it.
  console::set_cursor(kSearchRow, text_col + static_cast<int>(st.search.size()));
}

std::string two_digits(int n) {
  char text[4];
  // The remainder keeps a full year to its last two digits, so 2024 gives "24", and 5 gives "05".
  std::snprintf(text, sizeof text, "%02d", n % 100);
  return text;
}

}  // namespace

void put_cells(int row, int col, const std::string& text, int width, int colour) {
  // A row off the screen or a negative column draws nothing at all, while a width that runs past
  // column 79 is cut by the loop.
  if (row < 0 || row >= platform::kScreenRows || col < 0) return;
  platform::ScreenMemory& screen = platform::screen_memory();
  const std::uint8_t attribute = console::colour_attribute(colour);
  for (int i = 0; i < width && col + i < platform::kScreenCols; ++i) {
    const std::size_t at = static_cast<std::size_t>(i);
    // Cells beyond the text become blanks, which is why an empty text serves to clear a stretch of
    // a row.
    screen.ch(row, col + i) = at < text.size() ? static_cast<std::uint8_t>(text[at]) : ' ';
    screen.attr(row, col + i) = attribute;
  }
}

std::string saved_date(const ReportEntry& entry) {
  if (entry.condition == ReportCondition::kNotYetSaved) return {};
  // The date is packed as in a DOS directory entry: years since 1980 above bit 8, the month in
  // bits 5 to 8, the day in the low five. 22702 gives 44, 5 and 14, shown as "05-14-24".
  const int year = 1980 + (entry.date >> 9);
  return two_digits((entry.date >> 5) & 15) + "-" + two_digits(entry.date & 31) + "-" +
         two_digits(year);
}

std::string saved_date_time(const ReportEntry& entry) {
  if (entry.condition == ReportCondition::kNotYetSaved) return {};
  // Hours stand above bit 10 and minutes in the six bits below them: 19392 gives 9 and 30, so
  // "09:30". The low five bits, the seconds, are not shown.
  return saved_date(entry) + " " + two_digits(entry.time >> 11) + ":" +
         two_digits((entry.time >> 5) & 63);
}

std::string cell_text(const ReportEntry& entry, Column column) {
  for (const ListColumn& c : kColumns) {
    if (c.column != column) continue;
    std::string text;
    // Only the mark and the saved date have no member pointer in kColumns; both are worked out
    // from the entry. A new column without one would fall to the date below.
    if (c.text != nullptr) {
      text = entry.*c.text;
    } else if (column == Column::kMark) {
      text = std::string(1, mark_of(entry));
    } else {
      text = saved_date(entry);
    }
    return text.substr(0, static_cast<std::size_t>(c.width));
  }
  return {};
}

std::string condition_text(const ReportEntry& entry) { return look_of(entry.condition).text; }

std::string status_text(const ReportEntry& entry) {
  const std::string mark(1, mark_of(entry));
  // Tested before the condition, in step with mark_of, so that the mark and the words agree.
  if (entry.in_use) return mark + " " + entry.name + ": Report in use by another program";
  switch (entry.condition) {
    case ReportCondition::kDamaged:
      return mark + " " + entry.name + " " + form::read_failure_text(entry.failure) +
             "; Enter starts it anew";
    case ReportCondition::kOldVersion:
      return mark + " " + entry.name + ": First Run Maint to Convert Old " + form_extension() +
             " File.";
    case ReportCondition::kNewerVersion:
      return mark + " " + entry.name +
             " is a newer version than this program reads: it cannot be opened here";
    case ReportCondition::kNotYetSaved:
      return mark + " " + entry.name + " is not saved yet: Enter starts it";
    case ReportCondition::kReadable:
      break;
  }
  // Two blanks part name, place and save, as in "SMITH  12 Oak St, Salem  saved 05-14-24 09:30".
  // draw_message looks for these pairs when it has to break the line.
  std::string text = entry.name;
  std::string place = entry.address;
  if (!entry.city.empty()) place += (place.empty() ? "" : ", ") + entry.city;
  if (!place.empty()) text += "  " + place;
  return text + "  saved " + saved_date_time(entry);
}

void draw_selector(const SelectorState& st) {
  // Everything is drawn anew on a cleared screen, so list rows without a report and an unused
  // message row need no erasing.
  console::clear_screen(colour::kBackground);
  put_cells(kTitleRow, 0, kProgramTitle, sizeof kProgramTitle - 1, colour::kTitle);
  const int title_col = (platform::kScreenCols - static_cast<int>(sizeof kTitle - 1)) / 2;
  put_cells(kTitleRow, title_col, kTitle, sizeof kTitle - 1, colour::kTitle);
  const std::string dir = data_directory();
  const int dir_width = static_cast<int>(dir.size());
  put_cells(kTitleRow, platform::kScreenCols - dir_width, dir, dir_width, colour::kEmpty);
  for (const ListColumn& c : kColumns) {
    put_cells(kHeadingRow, c.col, c.heading, c.width, colour::kCaption);
  }
  draw_rule(kTopRuleRow);
  for (int i = 0; i < kListRows; ++i) {
    const std::size_t at = static_cast<std::size_t>(st.top + i);
    if (at >= st.shown.size()) break;
    // Two steps lead to a report: the screen row gives a place in `shown`, and that holds an index
    // into `reports`. refresh_view must therefore run after `reports` changes and before drawing.
    const ReportEntry& entry = st.reports[static_cast<std::size_t>(st.shown[at])];
    draw_row(kFirstListRow + i, entry, st.top + i == st.current);
  }
  draw_empty_list(st);
  draw_rule(kBottomRuleRow);
  // A message hides the line about the highlighted report for as long as it is set.
  if (!st.message.empty()) {
    draw_message(st.message, colour::kMessage);
  } else if (const ReportEntry* entry = highlighted(st)) {
    draw_message(status_text(*entry), colour::kEmpty);
  }
  draw_hints(kListHints);
  // Comes last so that the cursor is left after the search text.
  draw_search(st);
}

void draw_name_prompt(const std::string& prompt, const std::string& text,
                      const char* enter_action) {
  // Only the hint and search rows are replaced; the list already on the screen stays as it was.
  draw_hints(kPromptHints, enter_action);
  put_cells(kSearchRow, 0, "", platform::kScreenCols, colour::kBackground);
  const int width = static_cast<int>(prompt.size());
  put_cells(kSearchRow, 0, prompt, width, colour::kCaption);
  put_cells(kSearchRow, width, text, platform::kScreenCols - width, colour::kHighlight);
  console::set_cursor(kSearchRow, width + static_cast<int>(text.size()));
}

}  // namespace selector
