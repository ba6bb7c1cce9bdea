// The fields whose documents fill several consecutive fields, searched by page, sub-screen
// (from 0) and field index; the first row's field (the city of the subject) also has a layout
// of its own in the browser.
#pragma once

namespace library {

struct DocSize {
  char page;
  int subscreen;
  int field;
  int lines;
};

inline constexpr DocSize kDocSizes[] = {
    {'A', 0, 3, 4},   // A-1-4, the city, county, state and zip
    {'A', 0, 16, 2},  // A-1-17, the client
    {'J', 0, 4, 2},   // J-1-5
    {'J', 0, 6, 2},   // J-1-7
    {'M', 0, 1, 6},   // M-1-2
    {'M', 0, 2, 4},   // M-1-3
};

inline bool is_address_field(int page, int subscreen, int field) {
  return page == kDocSizes[0].page && subscreen == kDocSizes[0].subscreen &&
         field == kDocSizes[0].field;
}

}  // namespace library
