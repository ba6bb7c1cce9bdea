// The carry handlers of the trigger tables: the subject's address, sale price, date of sale and
// location into the grid's subject column, the client's name and address onto page A, and
// what is noted of the client's address lines on the way in.
#include <cstring>
#include <string>

#include "calc/calc_state.h"
#include "calc/carry_forward.h"
#include "calc/field_helpers.h"
#include "console/keyboard.h"
#include "form/field_editor.h"
#include "form/module_state.h"

namespace calc {

namespace {

constexpr FieldCode kSalePrice = code("A-1-11");
constexpr FieldCode kGridSalesPrice = code("E-1-3");
constexpr FieldCode kSaleDate = code("A-1-12");
constexpr FieldCode kGridSaleDate = code("E-1-6");
constexpr FieldCode kFirstAddressLine = code("A-1-3");  // and A-1-4, into E-1-1 and E-1-2
constexpr FieldCode kGridAddress = code("E-1-1");
constexpr FieldCode kLocation = code("B-1-1");  // B-1-1 ... B-1-3
constexpr FieldCode kAppeal = code("B-2-45");   // B-2-45 ... B-2-48
constexpr FieldCode kGridLocation = code("E-1-7");
constexpr FieldCode kClientName = code("M-1-3");
constexpr FieldCode kClientAddress[3] = {code("M-1-4"), code("M-1-5"), code("M-1-6")};
constexpr FieldCode kSubjectClient = code("A-1-17");
constexpr FieldCode kSubjectClientAddress = code("A-1-18");
constexpr int kLocationBoxes = 3, kRatingBoxes = 4;
// The Location texts are built in 80 places.
constexpr std::size_t kLocationTextLength = 79;

const char* saved_text(int i) { return form::field_editor_state().saved_texts[i]; }

bool acts(FieldCode f, int key) { return is_forced(key) || field_changed(f); }

FieldCode box(FieldCode head, int i) { return {head.letter, head.sub, head.index + i}; }

std::string trimmed(const char* text) {
  std::string out = console::skip_spaces(text);
  trim_blanks(out);
  return out;
}

// The field, without leading blanks, into the destination; the old text is the field's text on
// entry without leading blanks.
void carry_field_text(FieldCode source, FieldCode destination, int key) {
  if (!acts(source, key)) return;
  carry_forward(destination, console::skip_spaces(field_text(source)),
                console::skip_spaces(saved_text(0)), kGridTitle);
}

std::string client_address() {
  return client_address_text(field_text(kClientAddress[0]), field_text(kClientAddress[1]),
                             field_text(kClientAddress[2]));
}

bool in_address_lines(int field) {
  return field >= kClientAddress[0].index && field <= kClientAddress[2].index;
}

}  // namespace

int carry_address(int next, int key) {
  const FieldCode source = current_field_code();
  const FieldCode destination = {kGridAddress.letter, kGridAddress.sub,
                                 source.index - kFirstAddressLine.index + kGridAddress.index};
  carry_field_text(source, destination, key);
  return next;
}

int carry_sale_date(int next, int key) {
  carry_field_text(kSaleDate, kGridSaleDate, key);
  return next;
}

int carry_sale_price(int next, int key) {
  if (form::state().current_page == kSalePrice.letter && acts(kSalePrice, key))
    copy_to_field(kGridSalesPrice, field_text(kSalePrice), false);
  return next;
}

int carry_location(int next, int key) {
  const form::ModuleState& st = form::state();
  const bool on_location = st.current_subscreen == kLocation.sub;
  const FieldCode head = on_location ? kLocation : kAppeal;
  const int boxes = on_location ? kLocationBoxes : kRatingBoxes;
  bool changed = is_forced(key);
  for (int i = 0; i < boxes; ++i)
    changed = changed || std::strcmp(field_text(box(head, i)), saved_text(i)) != 0;
  if (!changed || next == st.current_field) return next;

  const char* location[kLocationBoxes];
  const char* rating[kRatingBoxes];
  const char* old_location[kLocationBoxes];
  const char* old_rating[kRatingBoxes];
  for (int i = 0; i < kLocationBoxes; ++i)
    old_location[i] = location[i] = field_text(box(kLocation, i));
  for (int i = 0; i < kRatingBoxes; ++i) old_rating[i] = rating[i] = field_text(box(kAppeal, i));
  // The group being left had the texts of its boxes on entry.
  const char** old_group = on_location ? old_location : old_rating;
  for (int i = 0; i < boxes; ++i) old_group[i] = saved_text(i);

  const std::string fresh = location_text(location, rating).substr(0, kLocationTextLength);
  const std::string old = location_text(old_location, old_rating).substr(0, kLocationTextLength);
  carry_forward(kGridLocation, fresh, old, kGridTitle);
  return next;
}

int note_client_address(int field, int) {
  // What A-1-18 held is noted afresh whenever no change of the lines is waiting to be carried:
  // a note from an earlier visit would let a changed A-1-18 be replaced without a question.
  std::uint8_t& client = calc_state().client_state;
  if ((client & kClientChanged) != 0) return field;
  client = kClientSeen;
  const int width = field_entry(kSubjectClientAddress).width;
  if (std::strncmp(client_address().c_str(), field_text(kSubjectClientAddress),
                   static_cast<std::size_t>(width)) == 0)
    client |= kClientInStep;
  return field;
}

int carry_client(int next, int key) {
  const FieldCode source = current_field_code();
  if (source.index == kClientName.index) {
    if (acts(source, key))
      carry_forward(kSubjectClient, trimmed(field_text(source)), trimmed(saved_text(0)),
                    kSubjectTitle);
    return next;
  }
  std::uint8_t& client = calc_state().client_state;
  if (acts(source, key)) client |= kClientChanged;
  if (in_address_lines(next) || (client & kClientChanged) == 0) return next;
  const std::string fresh = client_address();
  const std::string old =
      (client & kClientInStep) != 0 ? std::string(field_text(kSubjectClientAddress)) : fresh;
  carry_forward(kSubjectClientAddress, fresh, old, kSubjectTitle);
  client = 0;
  return next;
}

}  // namespace calc
