// The screen table (30 rows in page order), the 25 value tables in report-file order, the
// choice strings of box groups and the lookup helpers over them.
#include "form/screen_tables.h"

#include <cstdio>

#include "form/screen_data.h"

namespace form {

namespace {

// Rows store pointers to these titles, so one text can serve several screens: kNeighborhoodTitle
// stands on rows 1 to 3, kSalesComparisonAnalysisTitle on rows 7 to 10 and 16 to 18. A change to
// one changes the heading of all its rows.
constexpr char kSubjectTitle[] = "**** SUBJECT ****";
constexpr char kNeighborhoodTitle[] = "**** NEIGHBORHOOD ****";
constexpr char kSiteTitle[] = "**** SITE ****";
constexpr char kSalesComparisonItemLabelsTitle[] = "**** SALES COMPARISON ITEM LABELS ****";
constexpr char kSalesComparisonAnalysisTitle[] = "**** SALES COMPARISON ANALYSIS ****";
constexpr char kCommentsOnSalesComparisonTitle[] = "**** COMMENTS ON SALES COMPARISON ****";
constexpr char kFinalReconciliationTitle[] = "**** FINAL RECONCILIATION ****";
constexpr char kCommentsTitle[] = "**** COMMENTS ****";
constexpr char kInvoiceTitle[] = "**** Invoice ****";
constexpr char kLetterOfTransmittalTitle[] = "**** LETTER OF TRANSMITTAL ****";
constexpr char kAdditionalCommentsTitle[] = "**** ADDITIONAL COMMENTS ****";
constexpr char kExtraPhotoPagesTitle[] = "*** EXTRA PHOTO PAGES ***";
constexpr char kOptionsTitle[] = "*** OPTIONS ***";
constexpr char kCustomTitle[] = "*** CUSTOM ***";

// Value-table index of every screen row.
constexpr int kValueTableOfRow[kScreenCount] = {0,  2,  3,  4,  5,  6,  7,  8,  8,  8,
                                                8,  9,  10, 1,  11, 12, 13, 13, 13, 14,
                                                15, 16, 17, 18, 19, 20, 21, 22, 23, 24};

}  // namespace

// letter, labels, fields, frame, geometries, title, inner frame, dividers, grid column
// clang-format off
const ScreenEntry screen_table[kScreenCount + 1] = {
    {'A', data::a_labels, data::a_fields, &data::a_frame, data::a_geometries, kSubjectTitle, &data::a_inner_frame, nullptr, 0},  // 0
    {'B', data::b1_labels, data::b1_fields, &data::b1_frame, data::b1_geometries, kNeighborhoodTitle, nullptr, data::b1_dividers, 0},  // 1
    {'B', data::b2_labels, data::b2_fields, &data::b2_frame, data::b2_geometries, kNeighborhoodTitle, nullptr, nullptr, 0},  // 2
    {'B', data::b3_labels, data::b3_fields, &data::b3_frame, data::b3_geometries, kNeighborhoodTitle, nullptr, nullptr, 0},  // 3
    {'C', data::c1_labels, data::c1_fields, &data::c1_frame, data::c1_geometries, kSiteTitle, nullptr, data::c1_dividers, 0},  // 4
    {'C', data::c2_labels, data::c2_fields, &data::c2_frame, data::c2_geometries, kSiteTitle, nullptr, data::c2_dividers, 0},  // 5
    {'D', data::d_labels, data::d_fields, &data::d_frame, data::d_geometries, kSalesComparisonItemLabelsTitle, nullptr, nullptr, 0},  // 6
    {'E', data::grid_labels, data::grid_fields, &data::grid_frame, data::grid_geometries, kSalesComparisonAnalysisTitle, nullptr, data::grid_dividers, 1},  // 7
    {'F', data::grid_labels, data::grid_fields, &data::grid_frame, data::grid_geometries, kSalesComparisonAnalysisTitle, nullptr, data::grid_dividers, 2},  // 8
    {'G', data::grid_labels, data::grid_fields, &data::grid_frame, data::grid_geometries, kSalesComparisonAnalysisTitle, nullptr, data::grid_dividers, 3},  // 9
    {'H', data::grid_labels, data::grid_fields, &data::grid_frame, data::grid_geometries, kSalesComparisonAnalysisTitle, nullptr, data::grid_dividers, 4},  // 10
    {'I', data::i_labels, data::i_fields, &data::i_frame, data::i_geometries, kCommentsOnSalesComparisonTitle, nullptr, data::i_dividers, 0},  // 11
    {'J', data::j_labels, data::j_fields, &data::j_frame, data::j_geometries, kFinalReconciliationTitle, nullptr, nullptr, 0},  // 12
    {'K', data::k_labels, data::k_fields, &data::k_frame, data::k_geometries, kCommentsTitle, nullptr, nullptr, 0},  // 13
    {'L', data::l_labels, data::l_fields, &data::l_frame, data::l_geometries, kInvoiceTitle, nullptr, nullptr, 0},  // 14
    {'M', data::m_labels, data::m_fields, &data::m_frame, data::m_geometries, kLetterOfTransmittalTitle, nullptr, data::m_dividers, 0},  // 15
    {'O', data::grid_other_labels, data::grid_other_fields, &data::grid_frame, data::grid_geometries, kSalesComparisonAnalysisTitle, nullptr, data::grid_dividers, 2},  // 16
    {'P', data::grid_other_labels, data::grid_other_fields, &data::grid_frame, data::grid_geometries, kSalesComparisonAnalysisTitle, nullptr, data::grid_dividers, 3},  // 17
    {'Q', data::grid_other_labels, data::grid_other_fields, &data::grid_frame, data::grid_geometries, kSalesComparisonAnalysisTitle, nullptr, data::grid_dividers, 4},  // 18
    {'R', data::r1_labels, data::r1_fields, &data::r1_frame, data::r1_geometries, kAdditionalCommentsTitle, nullptr, nullptr, 0},  // 19
    {'R', data::r2_labels, data::r2_fields, &data::r2_frame, data::r2_geometries, kAdditionalCommentsTitle, nullptr, nullptr, 0},  // 20
    {'R', data::r3_labels, data::r3_fields, &data::r3_frame, data::r3_geometries, kAdditionalCommentsTitle, nullptr, nullptr, 0},  // 21
    {'R', data::r4_labels, data::r4_fields, &data::r4_frame, data::r4_geometries, kAdditionalCommentsTitle, nullptr, nullptr, 0},  // 22
    {'R', data::r5_labels, data::r5_fields, &data::r5_frame, data::r5_geometries, kAdditionalCommentsTitle, nullptr, nullptr, 0},  // 23
    {'R', data::r6_labels, data::r6_fields, &data::r6_frame, data::r6_geometries, kAdditionalCommentsTitle, nullptr, nullptr, 0},  // 24
    {'S', data::s_labels, data::s_fields, &data::s_frame, data::s_geometries, kExtraPhotoPagesTitle, nullptr, data::s_dividers, 0},  // 25
    {'S', data::s_labels, data::s_fields, &data::s_frame, data::s_geometries, kExtraPhotoPagesTitle, nullptr, data::s_dividers, 0},  // 26
    {'S', data::s_labels, data::s_fields, &data::s_frame, data::s_geometries, kExtraPhotoPagesTitle, nullptr, data::s_dividers, 0},  // 27
    {'T', data::t_labels, data::t_fields, &data::t_frame, data::t_geometries, kOptionsTitle, nullptr, nullptr, 0},  // 28
    {'U', data::u_labels, custom_fields, &data::u_frame, data::u_geometries, kCustomTitle, nullptr, nullptr, 0},  // 29
    {static_cast<char>(kEndMarker), nullptr, nullptr, nullptr, nullptr},
};

// The save walks these tables from first to last, so their order is part of the report file's
// format. It differs from page order: K is table 1 although its screen is row 13. kValueTableOfRow
// holds indexes into this list and must change with it. S1, S2 and S3 share one field list but are
// separate tables, so each page has values of its own, while the four screens E to H share table
// 8.
const ValueTable value_tables[kValueTableCount] = {
    {"A", data::a_fields},
    {"K", data::k_fields},
    {"B1", data::b1_fields},
    {"B2", data::b2_fields},
    {"B3", data::b3_fields},
    {"C1", data::c1_fields},
    {"C2", data::c2_fields},
    {"D", data::d_fields},
    {"E-H", data::grid_fields},
    {"I", data::i_fields},
    {"J", data::j_fields},
    {"L", data::l_fields},
    {"M", data::m_fields},
    {"O-Q", data::grid_other_fields},
    {"R1", data::r1_fields},
    {"R2", data::r2_fields},
    {"R3", data::r3_fields},
    {"R4", data::r4_fields},
    {"R5", data::r5_fields},
    {"R6", data::r6_fields},
    {"S1", data::s_fields},
    {"S2", data::s_fields},
    {"S3", data::s_fields},
    {"T", data::t_fields},
    {"U", custom_fields},
};

// Each string has a fixed slot of 16 bytes, so it can hold at most 15 characters and its zero
// byte.
const char choice_strings[kChoiceStringCount][16] = {
    "YNyn", "12", "123", "1234", "12345", "123456", "1234567", "12345678", "123456789",
    "12N", "1234N", "1234NUP",
};
// clang-format on

int value_table_of_row(int row) {
  // The answer -1 is no valid index, so it must be ruled out before value_tables is indexed with
  // it.
  if (row < 0 || row >= kScreenCount) return -1;
  return kValueTableOfRow[row];
}

// Finds the first row with the letter and steps `subscreen` rows on, counted from 0. This needs
// all rows of one letter to stand together in the table. ('B', 2) starts at row 1 and gives row 3;
// ('B', 3) reaches row 4, which belongs to C, and gives -1.
int screen_row(char letter, int subscreen) {
  // Without this test, ('A', -1) would read the entry before the table.
  if (subscreen < 0) return -1;
  for (int row = 0; row < kScreenCount; ++row) {
    if (screen_table[row].letter != letter) continue;
    int target = row + subscreen;
    // The range is tested first so that no row past the end is read; a matching letter then proves
    // that the step stayed within the same group of screens.
    if (target < kScreenCount && screen_table[target].letter == letter) return target;
    return -1;
  }
  return -1;
}

// The reverse of screen_row: counts the rows directly above that carry the same letter. Row 24 has
// five more R rows above it and gives 5; row 19 gives 0.
int subscreen_of(int row) {
  // A bad row also gives 0, which can't be told from a first subscreen, so callers that care must
  // check the row themselves.
  if (row < 0 || row >= kScreenCount) return 0;
  int sub = 0;
  while (row - sub > 0 && screen_table[row - sub - 1].letter == screen_table[row].letter) ++sub;
  return sub;
}

// Counts up to the end entry, which is not included. The list is walked afresh on every call.
int field_count(const FieldEntry* fields) {
  int n = 0;
  if (fields == nullptr) return 0;
  while (!fields[n].is_end()) ++n;
  return n;
}

// Label lists end at an entry whose colour is kEndMarker, so no real label may use that colour
// value.
int label_count(const LabelEntry* labels) {
  int n = 0;
  if (labels == nullptr) return 0;
  while (labels[n].colour != kEndMarker) ++n;
  return n;
}

// The checked way to a field: a bad row, a negative index or an index at or past the end entry
// gives null.
const FieldEntry* field_at(int row, int field_index) {
  if (row < 0 || row >= kScreenCount || field_index < 0) return nullptr;
  const FieldEntry* fields = screen_table[row].fields;
  // A row without a field list counts as 0 fields, so every index is refused here before the null
  // list is used.
  if (field_index >= field_count(fields)) return nullptr;
  return &fields[field_index];
}

// Counts the head and the unbroken run of FIELD_BOX entries after it: a head followed by two boxes
// gives 3. The head's own type is not looked at, so a field with no boxes after it gives 1.
int group_size(const FieldEntry* fields, int head) {
  if (fields == nullptr || head < 0 || head >= field_count(fields)) return 0;
  int n = 1;
  while (!fields[head + n].is_end() && fields[head + n].type() == FIELD_BOX) ++n;
  return n;
}

// Gives the index just past the last field that is not passed over. Only the tail is trimmed: with
// 10 fields of which the last 3 are passed over it gives 7, even if field 2 is passed over too. It
// gives 0 when no other field is left.
int editable_end(const FieldEntry* fields) {
  int end = field_count(fields);
  while (end > 0 && is_passed_over(fields[end - 1].type())) --end;
  return end;
}

// Writes the code with both numbers counted from 1: row 3, field index 4 becomes "B-3-5". A bad
// row is written as '?' with subscreen 1, and the field index is not checked.
void field_code(int row, int field_index, char* out, std::size_t out_size) {
  if (out == nullptr || out_size == 0) return;
  char letter = (row >= 0 && row < kScreenCount) ? screen_table[row].letter : '?';
  // A buffer that is too small gets a shortened code, still ended by a zero byte.
  std::snprintf(out, out_size, "%c-%d-%d", letter, subscreen_of(row) + 1, field_index + 1);
}

// Reads what field_code writes. The outputs are set only when the code names an existing field; on
// failure they keep their old values. The letter must match in case.
bool parse_field_code(const char* code, int* row, int* field_index) {
  if (code == nullptr) return false;
  char letter = 0, tail = 0;
  int sub = 0, number = 0;
  // The last conversion catches trailing text: "B-3-5" fills three values and passes, "B-3-5x"
  // fills four and is refused.
  if (std::sscanf(code, "%c-%d-%d%c", &letter, &sub, &number, &tail) != 3) return false;
  // Back to counting from 0. A subscreen of 0 becomes -1, for which screen_row gives -1, and
  // field_at then refuses that row.
  const int r = screen_row(letter, sub - 1);
  if (field_at(r, number - 1) == nullptr) return false;
  *row = r;
  *field_index = number - 1;
  return true;
}

// The shape of a field without a layout: its own row and column, with its width in all three width
// places.
TextGeometry one_line_shape(const FieldEntry& field) {
  const auto w = static_cast<std::int16_t>(field.width);
  return TextGeometry{w, field.row, field.col, w, w, 0, 0, 0, 0};
}

// Layout 0 means that the field has no shape of its own, so entry 0 of `geometries` is never
// picked here. Other layouts index the list directly, without subtracting 1, and must lie within
// it, as its length is not known here.
TextGeometry field_geometry(const FieldEntry& field, const TextGeometry* geometries) {
  if (!is_text_like(field.type()) || field.layout == 0 || geometries == nullptr)
    return one_line_shape(field);
  return geometries[field.layout];
}

// The same by screen position; a place without a field gives a shape of all zeros.
TextGeometry field_geometry(int row, int field_index) {
  const FieldEntry* f = field_at(row, field_index);
  if (f == nullptr) return TextGeometry{};
  // field_at has already proved the row valid, so the table can be indexed without another test.
  return field_geometry(*f, screen_table[row].geometries);
}

// The tables defined here are constant and need no restoring; the work is left to the two resets.
void reset_screen_tables() {
  reset_custom_page();
  reset_price_basis_label();
}

}  // namespace form
