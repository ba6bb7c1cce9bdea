// What the section editor's files share: the cursor as a point of the
// section, showing it after a change, and the edits behind the editor's keys.
#pragma once
#include <cstdint>
#include <string>

#include "addendum/section_editor.h"

namespace addendum::section {

// The cursor (current line and column).
TextPoint cursor();
// The position in the section of the line shown on the first text row.
int top_position();
// Makes a point current, on its row of the view that started at `top` (the
// first or last text row when it lies outside), and redraws the text area.
void show_point(TextPoint point, int top);
// The current line's paragraph refilled (before the vertical motions).
void reflow_current_paragraph();

// The edits.
void split_line();
void delete_line();
void join_after_delete();
void insert_ruler();
void toggle_paragraph_flag(std::uint8_t flag);
void zap_section();
void tab_key();
void insert_documents(bool scrap);
// Pours a text in at the cursor (the documents of F6 and Shift-F6); false when the pool ran
// out before all of it was in.
bool pour_at_cursor(const std::string& text);
void show_section_information();

}  // namespace addendum::section
