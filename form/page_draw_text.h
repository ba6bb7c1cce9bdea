// The text of a text-like field drawn over the lines of its geometry, for page drawing.
#pragma once
#include "form/screen_types.h"

namespace form {

// Draws value over the lines of the geometry (first line, the second part of a split first
// line, then every continuation line), in colour 7, never past the geometry's capacity.
// Positions the text does not reach are left as they are (draw_text_blank drew them empty).
void draw_text_value(const TextGeometry& geometry, const char* value);

}  // namespace form
