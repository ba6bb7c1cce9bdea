// A page of the form as it prints: drawn by the module's own page drawing into screen memory
// and read back cell by cell, so paper and screen never disagree.
#pragma once
#include "delivery/printed_page.h"
#include "platform/screen_memory.h"

namespace delivery {

// Draws screen-table row `row` (0..29) with the current values and reads it back.  Needs an
// attached host segment, allocated values and buffers and the report name in the module
// state; the host's colour table is left as it was.
PrintedPage capture_form_page(int row);

// The reading alone: the ink of each cell of a screen drawn for row `row` while every colour
// index was its own attribute byte.  Values (colour 7) print black; empty marks (colour 6:
// the underscores, "-" and "+" of empty fields) and the background print nothing, except a
// "-" that ends a word broken at the line end; labels, titles and frames print grey.  A
// computed field prints its value black and nothing behind it, whatever its colour.
PrintedPage read_form_page(const platform::ScreenMemory& screen, int row);

}  // namespace delivery
