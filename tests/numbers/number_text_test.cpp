// Tests of reading and writing numbers as text: the worked examples, the
// too-wide fallbacks, zero texts and the flag state after every call.
#include "console/number_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/host_block.h"
#include "support/module_fixture.h"

namespace {

using console::number_flags;

// These tests turn text into numbers and back through the shared number_flags. Reading records the
// typed style there (sign, thousands, unpadded), and writing uses that style for one conversion
// and then clears it, so the order of calls matters. The fixture attaches a host segment that
// supplies the zero texts and the sign setting, and its format helper guards the output buffer.
// Tables cover both readers and the writer, and the later tests cover single rules about zero
// texts and signs.
class NumberTextTest : public test_support::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    // segment_ has no initial value, so it is filled before the host gets it. The framework builds
    // a new fixture for each test, so a slot changed in one test does not reach the next.
    platform::fill_default_host_segment(segment_);
    platform::host().attach(segment_);
  }

  void set_zero_text(int number_class, const char* text) {
    char* slot = platform::host().text(platform::hb::kZeroTexts +
                                       platform::hb::kZeroTextSize * number_class);
    // The whole slot is cleared because the copy below brings no terminator: "0" over an old "N/A"
    // would otherwise read "0/A". The text must be shorter than the slot so that a zero byte
    // remains.
    std::memset(slot, 0, platform::hb::kZeroTextSize);
    std::memcpy(slot, text, std::strlen(text));
  }

  // Formats into a buffer of exactly width + 1 bytes followed by guard bytes.
  std::string format(double value, int width, std::uint8_t format_byte, std::uint8_t kind) {
    // The width must stay well below 200 so that guard bytes are left after the text.
    char buffer[200];
    std::memset(buffer, '#', sizeof buffer);
    console::number_to_text(value, buffer, width, format_byte, kind);
    // Index width belongs to the terminator, so the guard starts one later: for width 8 the call
    // may write bytes 0 to 8, and 9 to 199 must still be '#'.
    for (std::size_t i = static_cast<std::size_t>(width) + 1; i < sizeof buffer; ++i) {
      EXPECT_EQ(buffer[i], '#') << "written past width + 1 at " << i;
    }
    EXPECT_LE(std::strlen(buffer), static_cast<std::size_t>(width));
    return buffer;
  }

  std::uint8_t segment_[platform::kHostSegmentSize];
};

struct ReadCase {
  const char* text;
  int width;
  double value;
  // An invalid text can still give a value: "abc.5" reads as 0.5 with valid false. Either typed
  // sign sets sign, so "-3k" sets both sign and thousands.
  bool valid, sign, thousands, unpadded;
};

// Each text read by read gives its value and flags; too_wide is left alone.
template <std::size_t N>
void expect_reads(const ReadCase (&cases)[N], double (*read)(const char*, int)) {
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(std::string("text \"") + c.text + "\" width " + std::to_string(c.width));
    // Set beforehand so that a reader which clears it is caught. The other flags keep what the
    // previous row left, so "k5" after "-3k" also checks that sign and thousands are reset.
    number_flags().too_wide = true;
    EXPECT_DOUBLE_EQ(read(c.text, c.width), c.value);
    const console::NumberFlags& f = number_flags();
    EXPECT_EQ(f.number_valid, c.valid);
    EXPECT_EQ(f.explicit_sign, c.sign);
    EXPECT_EQ(f.thousands, c.thousands);
    EXPECT_EQ(f.unpadded, c.unpadded);
    EXPECT_TRUE(f.too_wide) << "reading leaves too_wide alone";
  }
}

// A 'K' counts only after digits: "12.5K" is 12500, but "k5" is plain 5. Blank text is a valid 0,
// and so is a lone "+". The width bounds the reading, so "5 0" at width 2 is a valid 5.
TEST_F(NumberTextTest, ReadsTypedNumbersAndRecordsTheirStyle) {
  const ReadCase cases[] = {
      {"", 8, 0, true, false, false, false},
      {"     ", 8, 0, true, false, false, false},
      {"  1234.50", 10, 1234.5, true, false, false, false},
      {"1234   ", 8, 1234, true, false, false, false},
      {"12.5K", 8, 12500, true, false, true, false},
      {"+12.5K", 8, 12500, true, true, true, false},
      {"-3k", 8, -3000, true, true, true, false},
      {"k5", 8, 5, true, false, false, false},
      {"1 000", 8, 1, false, false, false, true},
      {"1,000", 8, 1, false, false, false, true},
      {"-.5", 8, -0.5, true, true, false, false},
      {".5", 8, 0.5, true, false, false, false},
      {"abc.5", 8, 0.5, false, false, false, false},
      {"+", 8, 0, true, true, false, false},
      {"5-", 8, 5, false, false, false, true},
      {"12 abc", 3, 12, false, false, false, false},
      {"5 0", 2, 5, true, false, false, false},
      {"$12", 8, 12, false, false, false, false},
      {"12.5.3", 8, 12.5, false, false, false, true},
  };
  expect_reads(cases, console::text_to_number);
}

// A field's number with thousands separators reads whole; any other comma ends the number as
// text_to_number ends it, with the same flags.
TEST_F(NumberTextTest, ReadsThousandsSeparatorsOfAFieldsNumber) {
  // The first group has one to three digits and each later one exactly three. One bad group undoes
  // the whole grouping: "1,000,00" reads as 1, not 1000.
  const ReadCase cases[] = {
      {"92,000", 8, 92000, true, false, false, false},
      {"-1,500", 7, -1500, true, true, false, false},
      {"  +12,345.5 ", 12, 12345.5, true, true, false, false},
      {"1,250,000", 9, 1250000, true, false, false, false},
      {"1,234K", 8, 1234000, true, false, true, false},
      {"$1,250,000.50", 13, 1250000.5, false, false, false, false},  // '$' is no number character
      {"1,000 ft", 8, 1000, false, false, false, true},
      {"1,000 ft", 6, 1000, false, false, false, false},  // the text after it lies at the width
      {"12345", 8, 12345, true, false, false, false},
      // Not thousands groups: read as text_to_number reads them.
      {"1,00", 8, 1, false, false, false, true},
      {"1,0000", 8, 1, false, false, false, true},
      {"1,000,00", 8, 1, false, false, false, true},
      {"1234,567", 8, 1234, false, false, false, true},
      {"12,34,567", 9, 12, false, false, false, true},
      {"1.000,50", 8, 1, false, false, false, true},
      {".5,000", 8, 0.5, false, false, false, true},
      {",500", 8, 500, false, false, false, false},
      {"1,", 8, 1, false, false, false, true},
  };
  expect_reads(cases, console::text_to_grouped_number);
}

struct WriteCase {
  double value;
  int width;
  std::uint8_t format;  // decimals or rounding code in the high nibble
  std::uint8_t kind;    // number-format class in the high nibble
  // The style flags as they stand before the call, in place of an earlier reading.
  bool sign, thousands, unpadded;
  // A text of "0" takes the format's decimals, as in "    0.00"; another text replaces the number
  // and is right-aligned without its own leading blanks; a blank one gives an empty result.
  const char* zero_text;  // for the kind's class
  const char* expected;
  bool too_wide;
  bool valid_after;  // number_valid starts clear; rounding codes read their text back
};

// The narrow rows fix the order of the fallbacks. 1234.5678 at width 6 loses decimals until
// "1234.6" fits. 1234 with a sign at width 4 becomes " +1K", so thousands are tried before the
// sign is dropped. 50 with a sign at width 2 loses only its plus, but -50 gives asterisks because
// a minus is never dropped. 100 at width 2 also gives asterisks, although "0K" would fit, and
// 999.6 at width 3 rounds up to " 1K".
TEST_F(NumberTextTest, FormatsWithDecimalsRoundingStylesAndFallbacks) {
  const WriteCase cases[] = {
      // The worked examples.
      {1234.5, 8, 0x20, 0x05, false, false, false, "0", " 1234.50", false, false},
      {1234.4, 8, 0x00, 0x05, false, false, false, "0", "    1234", false, false},
      {12345678.9, 8, 0x20, 0x05, false, false, false, "0", "12345679", false, false},
      {123456789, 8, 0x00, 0x05, false, false, false, "0", " 123457K", false, false},
      {12600, 8, 0x00, 0x05, false, true, false, "0", "     13K", false, false},
      {5, 8, 0x20, 0x05, true, false, false, "0", "   +5.00", false, false},
      {1260, 8, 0xA0, 0x05, false, false, false, "0", "    1300", false, true},
      {0, 8, 0x20, 0x05, false, false, false, "0", "    0.00", false, false},
      {0, 8, 0x20, 0x05, false, false, false, "   ", "", false, false},
      // Rounding below one step shows the zero text; rounding keeps the style.
      {0.004, 8, 0x90, 0x15, false, false, false, "N/A", "     N/A", false, true},
      {0.004, 8, 0x90, 0x05, false, false, false, "0", "       0", false, true},
      {1260, 8, 0xA0, 0x05, true, false, false, "0", "   +1300", false, true},
      {12345678, 8, 0xC0, 0x05, false, true, false, "0", "  12350K", false, true},
      // Other values and classes; the low nibbles are ignored.
      {-5, 8, 0x27, 0x35, false, false, false, "0", "   -5.00", false, false},
      {2.5, 8, 0x30, 0x05, false, false, false, "0", "   2.500", false, false},
      {0, 8, 0x00, 0x25, false, false, false, "  none", "    none", false, false},
      {+12600, 8, 0x00, 0x05, true, true, false, "0", "    +13K", false, false},
      // Unpadded: the natural length.
      {1234.5, 8, 0x20, 0x05, false, false, true, "0", "1234.50", false, false},
      {12600, 8, 0x00, 0x05, false, true, true, "0", "13K", false, false},
      {0, 8, 0x20, 0x05, false, false, true, "0", "0.00", false, false},
      {0, 8, 0x20, 0x05, false, false, true, "N/A", "N/A", false, false},
      // Too wide: fewer decimals, thousands, the sign dropped, asterisks.
      {-1234567, 6, 0x00, 0x05, false, false, false, "0", "-1235K", false, false},
      {1234.5678, 6, 0x30, 0x05, false, false, false, "0", "1234.6", false, false},
      {50, 2, 0x00, 0x05, true, false, false, "0", "50", false, false},
      {1234, 4, 0x00, 0x05, true, false, false, "0", " +1K", false, false},
      {1e12, 4, 0x00, 0x05, false, false, false, "0", "****", true, false},
      {999.6, 3, 0x00, 0x05, false, false, false, "0", " 1K", false, false},
      {100, 2, 0x00, 0x05, false, false, false, "0", "**", true, false},
      {0, 2, 0x00, 0x05, false, false, false, "N/A", "**", true, false},
      {0, 2, 0x00, 0x05, true, false, false, "N/A", "**", true, false},
      {-50, 2, 0x00, 0x05, true, false, false, "0", "**", true, false},
      {-5, 2, 0x00, 0x05, true, false, false, "0", "-5", false, false},
      {7, 0, 0x00, 0x05, false, false, false, "0", "", true, false},
  };
  for (const WriteCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "value " << c.value << " width " << c.width << " format 0x"
                                    << std::hex << int{c.format});
    // The high nibble of kind picks the slot: 0x15 uses class 1, so its "N/A" is written there.
    set_zero_text(c.kind >> 4, c.zero_text);
    // A reference to the shared flags, so the checks after format see what the call left in them.
    console::NumberFlags& f = number_flags();
    f.number_valid = false;
    f.explicit_sign = c.sign;
    f.thousands = c.thousands;
    f.unpadded = c.unpadded;
    // Starts as the opposite of the expected result, so the call has to write it in both the
    // fitting and the too-wide rows.
    f.too_wide = !c.too_wide;
    EXPECT_EQ(format(c.value, c.width, c.format, c.kind), c.expected);
    EXPECT_EQ(f.too_wide, c.too_wide);
    // The style is cleared even when the result is asterisks; left set, it would shape the next
    // number written.
    EXPECT_FALSE(f.explicit_sign);
    EXPECT_FALSE(f.thousands);
    EXPECT_FALSE(f.unpadded);
    EXPECT_EQ(f.number_valid, c.valid_after);
  }
}

TEST_F(NumberTextTest, TypedStyleComesBackAfterReformatting) {
  // Gives 12600 and sets explicit_sign and thousands. No other reading or writing may come before
  // the first format, or the recorded style would be lost.
  const double x = console::text_to_number("+12.6K", 8);
  EXPECT_EQ(format(x, 8, 0x00, 0x05), "    +13K");
  EXPECT_EQ(format(x, 8, 0x00, 0x05), "   12600") << "the style applies to one conversion";
}

TEST_F(NumberTextTest, ZeroTextsAreReadWithinTheirSlot) {
  // A slot without a terminator is read as its first 15 characters.
  char* slot = platform::host().text(platform::hb::kZeroTexts + 2 * platform::hb::kZeroTextSize);
  // Fills this slot and the next one, so a read past the slot's end would find more Z instead of a
  // terminator. The 15 that count are right-aligned in 20, after five blanks.
  std::memset(slot, 'Z', platform::hb::kZeroTextSize * 2);
  EXPECT_EQ(format(0, 20, 0x00, 0x20), "     ZZZZZZZZZZZZZZZ");

  platform::host().detach();
  EXPECT_EQ(format(0, 8, 0x20, 0x00), "") << "no host block: empty zero text";
  // A value other than zero needs no text from the host, so it formats as usual.
  EXPECT_EQ(format(3, 8, 0x20, 0x00), "    3.00");
}

TEST_F(NumberTextTest, RecognisesTheZeroText) {
  set_zero_text(1, "  N/a");
  console::NumberFlags& f = number_flags();
  f.number_valid = false;
  f.unpadded = true;
  // Zero means a match, as with strcmp. Case and outer blanks do not matter on either side, and a
  // match marks the number valid and clears unpadded.
  EXPECT_EQ(console::is_zero_text("  n/A   ", 0x15), 0);
  EXPECT_TRUE(f.number_valid);
  EXPECT_FALSE(f.unpadded);

  f.number_valid = false;
  f.unpadded = true;
  // Text after the zero text spoils the match, and a mismatch leaves both flags as they were set
  // above.
  EXPECT_NE(console::is_zero_text("N/A x", 0x15), 0);
  EXPECT_NE(console::is_zero_text("N/A", 0x05), 0) << "class 0 has its own zero text";
  EXPECT_FALSE(f.number_valid);
  EXPECT_TRUE(f.unpadded);

  set_zero_text(0, "");
  // With an empty zero text, a blank field counts as the zero text.
  EXPECT_EQ(console::is_zero_text("    ", 0x05), 0);
}

TEST_F(NumberTextTest, AdjustmentsShowTheirSignWhenTheHostAsks) {
  console::NumberFlags& f = number_flags();
  platform::host().set_byte(platform::hb::kAlwaysSignAdjust, 1);
  console::apply_field_sign_style(true);
  EXPECT_TRUE(f.explicit_sign);
  // This conversion uses up the sign flag, which is why it is set again by hand below.
  EXPECT_EQ(format(5, 8, 0x00, 0x09), "      +5");

  platform::host().set_byte(platform::hb::kAlwaysSignAdjust, 0);
  // Set first to show that a host byte of 0 actively clears the flag for an adjustment.
  f.explicit_sign = true;
  console::apply_field_sign_style(true);
  EXPECT_FALSE(f.explicit_sign);

  platform::host().set_byte(platform::hb::kAlwaysSignAdjust, 1);
  // The host byte is 1 again, but with false it is not applied, so the flag stays clear from the
  // call before.
  console::apply_field_sign_style(false);
  EXPECT_FALSE(f.explicit_sign) << "plain number fields keep the flag as it is";
}

}  // namespace
