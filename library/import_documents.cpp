// F6 completed in a field: the values of the field (and of the fields its documents span)
// stored as a document, or the chosen documents brought into them.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "addendum/text_buffer.h"
#include "addendum/text_editor.h"
#include "console/colours.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "form/field_editor.h"
#include "form/module_state.h"
#include "form/page_draw.h"
#include "form/recalc.h"
#include "form/report_file.h"
#include "form/screen_tables.h"
#include "library/doc_sizes.h"
#include "library/documents.h"
#include "library/field_values.h"
#include "library/library_state.h"
#include "library/number_list.h"

namespace library {

// Moves text between form fields and a document file, field f and the fields after it each holding
// one line of a document. import_documents takes the pending choice from the library state and
// works out how many fields a document spans there. It then has store_fields write their texts, or
// lets fill_values build new values in copies before any field changes. The copies are written
// back and redrawn; after that the editor stays at the cursor, or the triggers run for each filled
// field.
int doc_lines_for_field(int page, int subscreen, int field) {
  for (const DocSize& row : kDocSizes) {
    if (row.page == page && row.subscreen == subscreen && row.field == field) return row.lines;
  }
  // A field without a row in the table takes one line, so its document never reaches into the next
  // field.
  return 1;
}

namespace {

constexpr int kSavedRow = 24, kSavedCol = 50, kSavedColour = colour::kEmpty;

// The field's number in the report header when it is one whose last document travels there.
int last_document_slot(int page, int subscreen, int field) {
  if (subscreen != 0) return -1;
  // Fields and subscreens count from 0 here but from 1 in the constant names: field 16 of
  // subscreen 0 is A_1_17.
  if (page == 'A' && field == 16) return form::LAST_DOC_A_1_17;
  if (page == 'J' && field == 4) return form::LAST_DOC_J_1_5;
  if (page == 'J' && field == 6) return form::LAST_DOC_J_1_7;
  return -1;
}

void store_fields(const char* path, int f, int n, int chosen) {
  if (!form::field_editor_state().docs_claimed) {
    console::beep();
    return;
  }
  DocLines lines;
  for (int k = 0; k < n; ++k) lines.push_back(field_text(f + k));
  // A negative choice, meaning a new document, is passed as 0. The result counts from 0, so 4 is
  // reported as document 5, and a negative one gives only the beep.
  const int result = write_doc(path, lines, chosen < 0 ? 0 : chosen);
  if (result < 0) {
    console::beep();
    return;
  }
  char text[32];
  std::snprintf(text, sizeof text, "<Doc saved as %d>", result + 1);
  console::put_text(kSavedRow, kSavedCol, text, kSavedColour);
}

// Adds text after a blank, as far as the field's width lets it.
void append_text(std::string& value, const std::string& text, std::size_t width) {
  // There must be room for the blank and at least one character. With width 10, a value of 7
  // characters gains the blank and up to 2 more, while one of 9 is left alone.
  if (text.empty() || value.size() + 1 >= width) return;
  value += ' ';
  value.append(text, 0, width - value.size());
}

// Where the documents went: the values of the fields, how many were filled, and the text
// position after what was put into the field's text at the cursor (-1 when nothing was).
struct Filled {
  std::vector<std::string> values;
  int fields = 0;
  int cursor = -1;
};

Filled fill_values(const char* path, int f, int n, const std::vector<int>& numbers) {
  Filled out;
  for (int k = 0; k < n; ++k) out.values.push_back(field_text(f + k));
  std::vector<std::size_t> widths;
  for (int k = 0; k < n; ++k) widths.push_back(field_entry(f + k)->width);
  int pos = std::min<int>(addendum::text_state().cur.pos, static_cast<int>(out.values[0].size()));
  const bool insert = addendum::insert_mode();
  int docs = 0;
  for (int number : numbers) {
    const std::optional<DocLines> lines = read_doc(path, number);
    // A document that is missing or empty does not count, so the next readable one is still
    // treated as the first.
    if (!lines || lines->empty()) continue;
    const int m = std::min<int>(static_cast<int>(lines->size()), n);
    // In insert mode a one-line document goes in at the cursor, and so does the first line of each
    // later document. A first document of several lines replaces the values instead, as every
    // first document does outside insert mode.
    if (insert && (docs > 0 || lines->size() == 1)) {
      const std::string add = (docs > 0 ? " " : "") + (*lines)[0];
      std::string& v = out.values[0];
      // The sizes are unsigned, so a full value must give 0 rather than wrap round. With width 20
      // and 17 characters present, only 3 of the new ones are taken.
      const std::size_t room = widths[0] > v.size() ? widths[0] - v.size() : 0;
      const std::size_t take = std::min(room, add.size());
      v.insert(static_cast<std::size_t>(pos), add, 0, take);
      pos += static_cast<int>(take);
      out.cursor = pos;
      for (int k = 1; k < m; ++k)
        append_text(out.values[k], (*lines)[k], widths[static_cast<std::size_t>(k)]);
    } else {
      for (int k = 0; k < m; ++k) {
        std::string& v = out.values[static_cast<std::size_t>(k)];
        if (docs == 0)
          v = (*lines)[k].substr(0, widths[static_cast<std::size_t>(k)]);
        else
          append_text(v, (*lines)[k], widths[static_cast<std::size_t>(k)]);
      }
    }
    out.fields = std::max(out.fields, m);
    ++docs;
  }
  return out;
}

void redraw_field(int field) {
  const form::TextGeometry g = form::field_geometry(*field_entry(field), current_geometries());
  addendum::screen_convert(g);
  form::draw_text_blank(g);
  addendum::init_text(field_text(field).c_str());
}

}  // namespace

int import_documents(int f) {
  using form::FieldEditorState;
  DocCommandState& c = library_state().command;
  // The choice is cleared before the first return, so one choice is acted on once even when
  // nothing can be done with it.
  const int chosen = c.chosen;
  c.chosen = 0;
  form::ModuleState& st = form::state();
  char path[addendum::kPathBufferSize];
  if (chosen == 0 || field_entry(f) == nullptr ||
      !document_file_path(addendum::editor_state().field_code, path, sizeof path))
    return f;
  // The span stops at the form's last field: with 10 fields and f at 8, a four-line document
  // covers 2.
  const int n =
      std::min(doc_lines_for_field(st.current_page, st.current_subscreen, f), field_total() - f);
  if ((c.mode & kModeStore) != 0) {
    store_fields(path, f, n, chosen);
    return f;
  }
  const int slot = last_document_slot(st.current_page, st.current_subscreen, f);
  if (slot >= 0)
    form::report_file_state().last_documents[slot] = static_cast<std::uint16_t>(chosen);
  // Fetching works through the whole typed list; chosen itself only opens the way here and is
  // noted for the report header.
  const Filled filled = fill_values(path, f, n, list_numbers(c.number_text));
  FieldEditorState& es = form::field_editor_state();
  for (int k = 0; k < filled.fields; ++k) {
    set_field_text(f + k, filled.values[static_cast<std::size_t>(k)]);
    redraw_field(f + k);
  }
  // Text inserted into a single field leaves the user editing there, right after the new text, and
  // no triggers run yet.
  const bool at_cursor = filled.fields == 1 && filled.cursor >= 0;
  if (at_cursor) {
    es.text_start = filled.cursor;
    st.current_field = f;
    return f;
  }
  // Every filled field is recalculated, and the editor moves on past them.
  es.text_start = 0;
  for (int k = 0; k < filled.fields; ++k) {
    st.current_field = f + k;
    es.saved_texts[0][0] = '\0';
    calc::run_exit_triggers(f + k + 1, key::kReturn);
    calc::run_entry_triggers(f + k + 1, key::kReturn);
  }
  // The loop left current_field on the last filled field. It goes back to f because one Return is
  // queued for each filled field, counting from there.
  st.current_field = f;
  for (int k = 0; k < filled.fields; ++k) console::push_key(key::kReturn);
  return f;
}

}  // namespace library
