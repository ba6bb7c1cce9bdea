// Drawing the file selector into screen memory: the title, the column
// headings, one row per report shown, the search row, the message row and
// the hint line; and the texts each report shows.
#pragma once
#include <string>

#include "selector/selector_layout.h"
#include "selector/selector_state.h"

namespace selector {

// The whole screen from the state.  The cursor stands after the search text.
void draw_selector(const SelectorState& st);

// The prompt for a name on the search row, the text typed so far after it
// and the cursor after that; the hint line shows the keys of the prompt, Enter
// with `enter_action` ("Copy").
void draw_name_prompt(const std::string& prompt, const std::string& text, const char* enter_action);

// What a report shows in a column, at most the column's width.
std::string cell_text(const ReportEntry& entry, layout::Column column);
// The last save as "MM-DD-YY", and as "MM-DD-YY HH:MM".
std::string saved_date(const ReportEntry& entry);
std::string saved_date_time(const ReportEntry& entry);
// Why a report's values are not shown ("(cannot be read as a report)"), or
// empty for a readable report.
std::string condition_text(const ReportEntry& entry);
// The line about the highlighted report on the message row.
std::string status_text(const ReportEntry& entry);

// `width` cells of a row from `col` (never past the row's end): the text,
// then blanks.  Every byte is shown as its glyph; nothing goes to the
// terminal itself.
void put_cells(int row, int col, const std::string& text, int width, int colour);

}  // namespace selector
