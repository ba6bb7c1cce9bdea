// The font of printed pages, DejaVu Sans Mono (Debian's fonts-dejavu-core), loaded from its
// file once for the whole run without asking fontconfig.
#pragma once
#include <cairo.h>

#include <string>

namespace delivery {

// Where the font file is looked for, in order.
extern const char* const kPrintFontFiles[];

// The font face, or null with the reason in *error when no font file can be loaded.  The
// face lives until the program ends; callers do not release it.
cairo_font_face_t* print_font(std::string* error);

}  // namespace delivery
