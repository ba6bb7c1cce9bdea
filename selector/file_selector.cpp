// The file selector's keys: moving, searching, sorting, opening, starting
// and copying reports.
#include "selector/file_selector.h"

#include "app/report_lock.h"
#include "console/keyboard.h"
#include "platform/dos_files.h"
#include "selector/name_prompt.h"
#include "selector/report_copy.h"
#include "selector/report_places.h"
#include "selector/selector_help.h"
#include "selector/selector_layout.h"
#include "selector/selector_screen.h"

namespace selector {
namespace {

// The modal question over a damaged report.
constexpr int kQuestionTop = 10, kQuestionLeft = 16, kQuestionBottom = 14, kQuestionRight = 64;

// More rows than any list has: Home and End move this far.
constexpr int kAllRows = 1 << 20;

// The list read again, `keep` highlighted; the search is kept when it shows
// `keep`, else dropped.
void relist(SelectorState& st, const std::string& keep) {
  st.reports = list_reports();
  refresh_view(st, keep);
  if (highlighted_name(st) != keep && !st.search.empty()) {
    st.search.clear();
    refresh_view(st, keep);
  }
}

// Enter: the highlighted report, looked at again now (another copy may have
// taken it or let it go since the list was made).
bool may_open(SelectorState& st, ReportEntry& entry) {
  if (entry.condition != ReportCondition::kNotYetSaved) {
    read_report_entry(report_path(entry.name), entry);
  } else {
    entry.in_use = app::report_in_use(report_path(entry.name).c_str(), entry.name.c_str());
  }
  if (entry.in_use || entry.condition == ReportCondition::kOldVersion ||
      entry.condition == ReportCondition::kNewerVersion) {
    st.message = status_text(entry);
    return false;
  }
  if (entry.condition != ReportCondition::kDamaged) return true;
  draw_selector(st);
  const std::string question = "Open " + entry.name + " anyway <Y/N>? N";
  return console::yes_no_prompt(kQuestionTop, kQuestionLeft, kQuestionBottom, kQuestionRight,
                                question.c_str(), false);
}

// Ins: a new report.  True with `name` set when it is to be opened.
bool new_report(SelectorState& st, std::string& name) {
  const std::optional<std::string> typed = ask_report_name(st, "New report name: ", "Start it", "");
  if (!typed) return false;
  const std::string path = report_path(*typed);
  if (path.empty()) {
    st.message = "Report name too long";
    return false;
  }
  if (platform::dos_exists(path.c_str())) {
    relist(st, *typed);
    st.message = *typed + " already exists: Enter opens it";
    return false;
  }
  if (app::report_in_use(path.c_str(), typed->c_str())) {
    st.message = *typed + ": Report in use by another program";
    return false;
  }
  name = *typed;
  return true;
}

// F5: the highlighted report copied to a new name.  A copy that is refused (the name is
// taken, say) keeps the prompt open with the name typed, until a copy is made or Esc.
void copy_highlighted(SelectorState& st) {
  const ReportEntry* entry = highlighted(st);
  if (entry == nullptr) {
    console::beep();
    return;
  }
  if (entry->condition != ReportCondition::kReadable) {
    st.message = entry->name + " cannot be copied: " + condition_text(*entry);
    return;
  }
  const std::string from = entry->name;
  std::string typed;
  for (;;) {
    const std::optional<std::string> to =
        ask_report_name(st, "Copy " + from + " to: ", "Copy", typed);
    if (!to) return;
    const std::string error = copy_report(from, *to);
    if (error.empty()) {
      relist(st, *to);
      st.message = from + " copied to " + *to;
      return;
    }
    st.message = error;
    typed = *to;
  }
}

}  // namespace

SelectorChoice run_file_selector(const std::string& highlight) {
  SelectorState st;
  st.reports = list_reports();
  refresh_view(st, highlight);
  // The module came back because another copy holds the report: say so.
  if (const ReportEntry* entry = highlighted(st);
      entry != nullptr && entry->name == highlight && entry->in_use) {
    st.message = status_text(*entry);
  }
  const int page = layout::kListRows;
  for (;;) {
    draw_selector(st);
    const KeyCode k = console::get_key();
    st.message.clear();
    switch (k) {
      case key::kUp:
        move_highlight(st, -1);
        break;
      case key::kDown:
        move_highlight(st, 1);
        break;
      case key::kPgUp:
        move_highlight(st, -page);
        break;
      case key::kPgDn:
        move_highlight(st, page);
        break;
      case key::kHome:
      case key::kCtrlHome:
        move_highlight(st, -kAllRows);
        break;
      case key::kEnd:
      case key::kCtrlEnd:
        move_highlight(st, kAllRows);
        break;
      case key::kF2: {
        // The data directory is read again, so that reports saved, added or removed since
        // the list was made show as they are now.
        const std::string keep = highlighted_name(st);
        st.reports = list_reports();
        st.order = next_order(st.order);
        refresh_view(st, keep);
        break;
      }
      case key::kAltH:
        show_selector_help();
        break;
      case key::kEsc:
      case key::kF10:
        return {};
      case key::kReturn:
        if (ReportEntry* entry = highlighted(st)) {
          if (may_open(st, *entry)) return {true, entry->name};
        } else {
          console::beep();
        }
        break;
      case key::kIns: {
        std::string name;
        if (new_report(st, name)) return {true, name};
        break;
      }
      case key::kF5:
        copy_highlighted(st);
        break;
      case key::kBackspace:
        if (st.search.empty()) {
          console::beep();
        } else {
          st.search.pop_back();
          refresh_view(st, highlighted_name(st));
        }
        break;
      case key::ctrl('y'):
        st.search.clear();
        refresh_view(st, highlighted_name(st));
        break;
      default:
        if (is_typed_character(k) && st.search.size() < kMaxSearchLength) {
          st.search += static_cast<char>(k);
          refresh_view(st, highlighted_name(st));
        } else {
          console::beep();
        }
        break;
    }
  }
}

}  // namespace selector
