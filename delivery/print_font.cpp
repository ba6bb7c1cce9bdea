// Loading the print font through FreeType.
#include "delivery/print_font.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace delivery {

// Finds the first font file that FreeType can open, wraps it as a cairo face and keeps the result
// for the run. print_font() triggers load() on its first call and afterwards hands out the same
// face or the same error. The list ends with a null pointer, which is what stops the search.
const char* const kPrintFontFiles[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",  // Debian, Ubuntu
    "/usr/share/fonts/dejavu/DejaVuSansMono.ttf",           // Fedora
    "/usr/share/fonts/TTF/DejaVuSansMono.ttf",              // Arch
    nullptr,
};

namespace {

struct LoadedFont {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  cairo_font_face_t* cairo_face = nullptr;
  std::string error;
};

LoadedFont load() {
  LoadedFont font;
  if (FT_Init_FreeType(&font.library) != 0) {
    font.error = "the font library cannot be started";
    return font;
  }
  for (const char* const* file = kPrintFontFiles; *file != nullptr; ++file)
    if (FT_New_Face(font.library, *file, 0, &font.face) == 0) break;
  if (font.face == nullptr) {
    font.error = "the font DejaVu Sans Mono is not installed (Debian package fonts-dejavu-core)";
    return font;
  }
  // The cairo face goes on using the FreeType face, so neither that face nor its library is
  // released here.
  font.cairo_face = cairo_ft_font_face_create_for_ft_face(font.face, 0);
  if (cairo_font_face_status(font.cairo_face) != CAIRO_STATUS_SUCCESS) {
    font.error = cairo_status_to_string(cairo_font_face_status(font.cairo_face));
    font.cairo_face = nullptr;
  }
  return font;
}

}  // namespace

cairo_font_face_t* print_font(std::string* error) {
  // Initialised once, on the first call; a failure is kept as well, so a font installed later is
  // not noticed until the next run.
  static const LoadedFont font = load();
  if (font.cairo_face == nullptr && error != nullptr) *error = font.error;
  return font.cairo_face;
}

}  // namespace delivery
