// Numbers as the form keeps them: as text.  text_to_number reads a typed
// number and records how it was written; number_to_text writes a value into
// a field of a given width with its decimals or rounding, in thousands when
// needed, and with the field's zero text for 0.
#pragma once
#include <cstdint>

namespace console {

// Widths above this are formatted as this width (numbers never use them).
constexpr int kMaxNumberWidth = 127;

// The style and result flags shared by the two conversions.  unpadded,
// explicit_sign and thousands describe one conversion: text_to_number sets
// them from the text, number_to_text applies them and clears them.
struct NumberFlags {
  bool number_valid = false;   // the last text read was a clean number
  bool explicit_sign = false;  // show the sign (+ or -)
  bool thousands = false;      // show the number in thousands with a trailing K
  bool unpadded = false;       // pad to width 0 (natural length)
  bool too_wide = false;       // the last formatted number did not fit its width

  void reset() { *this = NumberFlags{}; }
};

NumberFlags& number_flags();
void reset_number_state();

// Clears unpadded, explicit_sign and thousands: a plain conversion follows.
void clear_number_style();

// Reads the number in text.  Sets number_valid, explicit_sign, thousands and
// unpadded; characters at or beyond width are not looked at for trailing text.
double text_to_number(const char* text, int width);

// Reads the number in a field's text as text_to_number does, except that a whole part written
// with thousands separators ("92,000", "-1,500", "$1,250,000.50": one to three digits, then
// groups of three digits each after a comma) reads as its whole value, with the flags of the
// same text without those commas.  Any other comma ends the number, as in text_to_number.
// Every reading of a field as a number goes through here; lists and files whose commas
// separate items read with text_to_number.
double text_to_grouped_number(const char* text, int width);

// Writes value into destination, which holds width + 1 bytes.  The decimals
// (0-8) or rounding code (9-15: to a multiple of 10^(code - 8)) are the high
// nibble of format; the number-format class choosing the zero text is the
// high nibble of kind.  Sets too_wide; clears unpadded, explicit_sign and
// thousands on every path.
void number_to_text(double value, char* destination, int width, std::uint8_t format,
                    std::uint8_t kind);

// 0 when text, without leading and trailing blanks, equals the zero text of
// kind's number-format class (without its leading blanks), case ignored; then
// number_valid is set and unpadded cleared.  1 otherwise.
int is_zero_text(const char* text, std::uint8_t kind);

// For an adjustment field, explicit_sign becomes whether the host block asks
// for adjustments always to show their sign; other fields leave the flag as
// it is.
void apply_field_sign_style(bool adjustment);

}  // namespace console
