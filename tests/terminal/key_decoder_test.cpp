// The key decoder: one row per terminal sequence, then the cases that depend
// on timing (the Esc delay), cut-off input and bracketed paste.
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/key_codes.h"
#include "platform/key_table.h"
#include "support/module_fixture.h"

namespace platform {
namespace {

// One input and the single key it must give. The bytes are a std::string because Ctrl-Space is a
// lone zero byte, which a C string would read as empty.
struct SequenceCase {
  const char* name;
  std::string bytes;
  KeyCode expected;
};

// The test framework prints a failing parameter through this operator, so the report shows the
// name and not raw escape bytes.
std::ostream& operator<<(std::ostream& os, const SequenceCase& c) { return os << c.name; }

class SequenceTable : public test_support::ModuleParamFixture<SequenceCase> {};

// Every row is decoded with a fresh state and with the second argument false, meaning that the Esc
// delay has not run out. A complete sequence must therefore be recognised at once, without
// waiting.
TEST_P(SequenceTable, DecodesToOneKey) {
  const SequenceCase& c = GetParam();
  KeyDecoderState state;
  const DecodedKey d = decode_key(c.bytes, false, state);
  ASSERT_NE(d.kind, KeyEventKind::kIncomplete);
  // Bytes left over would come out as extra typed characters on the next call.
  EXPECT_EQ(d.consumed, c.bytes.size());
  // Print Screen is reported through the event kind rather than the key, so it is turned into
  // kPrintScreenKey here to let the table treat it like the others.
  const KeyCode got = d.kind == KeyEventKind::kPrintScreen ? kPrintScreenKey : d.key;
  EXPECT_EQ(got, c.expected) << std::hex << "got 0x" << got << " want 0x" << c.expected;
}

using namespace key;
// Kept apart from the text that follows because a hex escape takes in every hex digit after it:
// "\x1ba" would be read as one character, not as Esc and the letter a.
const std::string E = "\x1b";

// Control letters arrive as 1 to 26, but several bytes are claimed by keys: CR and LF are both
// Enter, and 0x7F and 0x08 are both Backspace. UTF-8 text ends up as its code page 437 byte, so
// the two bytes of é become 0x82.
INSTANTIATE_TEST_SUITE_P(
    Characters, SequenceTable,
    ::testing::Values(SequenceCase{"letter", "a", 'a'}, SequenceCase{"capital", "Q", 'Q'},
                      SequenceCase{"digit", "7", '7'}, SequenceCase{"space", " ", ' '},
                      SequenceCase{"ctrl_a", "\x01", 1}, SequenceCase{"ctrl_c", "\x03", 3},
                      SequenceCase{"ctrl_z", "\x1a", 26}, SequenceCase{"tab", "\t", kTab},
                      SequenceCase{"enter_cr", "\r", kReturn},
                      SequenceCase{"enter_lf", "\n", kReturn},
                      SequenceCase{"backspace_del", "\x7f", kBackspace},
                      SequenceCase{"backspace_bs", "\x08", kBackspace},
                      SequenceCase{"ctrl_space", std::string(1, '\0'), scan(0x03)},
                      SequenceCase{"e_acute", "\xc3\xa9", 0x82},
                      SequenceCase{"one_half", "\xc2\xbd", 0xAB},
                      SequenceCase{"box_line", "\xe2\x94\x82", 0xB3},
                      SequenceCase{"ctrl_backslash_prints", "\x1c", kPrintScreenKey}));

// The same Alt key can arrive in three forms: Esc before the character, the character code with a
// modifier and a final u, or 27, modifier and code with a final ~. The modifier is one more than
// its bits, with Shift 1, Alt 2 and Ctrl 4, so 3 is Alt and 5 is Ctrl. Ctrl with code 109, the
// letter m, gives 13.
INSTANTIATE_TEST_SUITE_P(
    AltKeys, SequenceTable,
    ::testing::Values(SequenceCase{"alt_a", E + "a", kAltA}, SequenceCase{"alt_p", E + "p", kAltP},
                      SequenceCase{"alt_shift_p", E + "P", kAltP},
                      SequenceCase{"alt_x", E + "x", kAltX},
                      SequenceCase{"alt_1", E + "1", alt_digit(1)},
                      SequenceCase{"alt_6", E + "6", alt_digit(6)},
                      SequenceCase{"alt_0", E + "0", alt_digit(0)},
                      SequenceCase{"alt_equals", E + "=", kAltEquals},
                      SequenceCase{"alt_minus", E + "-", kAltMinus},
                      SequenceCase{"alt_backspace", E + "\x7f", scan(0x0E)},
                      SequenceCase{"alt_enter", E + "\r", scan(0x1C)},
                      SequenceCase{"kitty_alt_a", E + "[97;3u", kAltA},
                      SequenceCase{"kitty_alt_equals", E + "[61;3u", kAltEquals},
                      SequenceCase{"kitty_ctrl_c", E + "[99;5u", 3},
                      SequenceCase{"kitty_escape", E + "[27u", kEsc},
                      SequenceCase{"kitty_enter", E + "[13u", kReturn},
                      SequenceCase{"kitty_shift_tab", E + "[9;2u", kShiftTab},
                      SequenceCase{"kitty_plain_char", E + "[97u", 'a'},
                      SequenceCase{"kitty_print_screen", E + "[57361u", kPrintScreenKey},
                      SequenceCase{"other_keys_alt_a", E + "[27;3;97~", kAltA},
                      SequenceCase{"other_keys_alt_6", E + "[27;3;54~", alt_digit(6)},
                      SequenceCase{"other_keys_shift_tab", E + "[27;2;9~", kShiftTab},
                      SequenceCase{"other_keys_ctrl_m", E + "[27;5;109~", 13}));

// The numbers before ~ have gaps, with F5 at 15, F6 at 17, F10 at 21 and F11 at 23, so a function
// key cannot be worked out by one subtraction. A second number is the modifier; with 6, Ctrl and
// Shift together, Ctrl wins. The rxvt forms mark Ctrl by a final ^, Alt by a second Esc, and Shift
// by numbers of their own.
INSTANTIATE_TEST_SUITE_P(
    FunctionKeys, SequenceTable,
    ::testing::Values(SequenceCase{"f1_ss3", E + "OP", kF1}, SequenceCase{"f2_ss3", E + "OQ", kF2},
                      SequenceCase{"f3_ss3", E + "OR", kF3}, SequenceCase{"f4_ss3", E + "OS", kF4},
                      SequenceCase{"f1_rxvt", E + "[11~", kF1},
                      SequenceCase{"f4_rxvt", E + "[14~", kF4},
                      SequenceCase{"f1_linux", E + "[[A", kF1},
                      SequenceCase{"f5_linux", E + "[[E", kF5}, SequenceCase{"f5", E + "[15~", kF5},
                      SequenceCase{"f6", E + "[17~", kF6}, SequenceCase{"f7", E + "[18~", kF7},
                      SequenceCase{"f8", E + "[19~", kF8}, SequenceCase{"f9", E + "[20~", kF9},
                      SequenceCase{"f10", E + "[21~", kF10},
                      SequenceCase{"f11", E + "[23~", scan(0x85)},
                      SequenceCase{"f12_prints", E + "[24~", kPrintScreenKey},
                      SequenceCase{"shift_f1", E + "[1;2P", shift_fn(1)},
                      SequenceCase{"shift_f4", E + "[1;2S", shift_fn(4)},
                      SequenceCase{"shift_f1_konsole", E + "O2P", shift_fn(1)},
                      SequenceCase{"shift_f5", E + "[15;2~", shift_fn(5)},
                      SequenceCase{"shift_f6", E + "[17;2~", shift_fn(6)},
                      SequenceCase{"shift_f10", E + "[21;2~", shift_fn(10)},
                      SequenceCase{"shift_f3_rxvt", E + "[25~", shift_fn(3)},
                      SequenceCase{"shift_f6_rxvt", E + "[29~", shift_fn(6)},
                      SequenceCase{"shift_f10_rxvt", E + "[34~", shift_fn(10)},
                      SequenceCase{"ctrl_f1", E + "[1;5P", ctrl_fn(1)},
                      SequenceCase{"ctrl_f5", E + "[15;5~", ctrl_fn(5)},
                      SequenceCase{"ctrl_f6", E + "[17;5~", ctrl_fn(6)},
                      SequenceCase{"ctrl_f10", E + "[21;5~", ctrl_fn(10)},
                      SequenceCase{"ctrl_f1_rxvt", E + "[11^", ctrl_fn(1)},
                      SequenceCase{"ctrl_f6_rxvt", E + "[17^", ctrl_fn(6)},
                      SequenceCase{"alt_f6", E + "[17;3~", alt_fn(6)},
                      SequenceCase{"alt_f1", E + "[1;3P", alt_fn(1)},
                      SequenceCase{"alt_f6_rxvt", E + E + "[17~", alt_fn(6)},
                      SequenceCase{"ctrl_shift_f6", E + "[17;6~", ctrl_fn(6)},
                      SequenceCase{"shift_f12", E + "[24;2~", scan(0x88)}));

// Terminals disagree on Home and End, so the letter forms and the numbers 1, 4, 7 and 8 all have
// to be accepted. Shift is dropped from the cursor keys and Del and they act as the plain key,
// while Alt-Up and Ctrl-Up have codes of their own.
INSTANTIATE_TEST_SUITE_P(
    CursorAndEditingKeys, SequenceTable,
    ::testing::Values(
        SequenceCase{"up", E + "[A", kUp}, SequenceCase{"down", E + "[B", kDown},
        SequenceCase{"right", E + "[C", kRight}, SequenceCase{"left", E + "[D", kLeft},
        SequenceCase{"up_app", E + "OA", kUp}, SequenceCase{"left_app", E + "OD", kLeft},
        SequenceCase{"home", E + "[H", kHome}, SequenceCase{"end", E + "[F", kEnd},
        SequenceCase{"home_app", E + "OH", kHome}, SequenceCase{"end_app", E + "OF", kEnd},
        SequenceCase{"home_tmux", E + "[1~", kHome}, SequenceCase{"end_tmux", E + "[4~", kEnd},
        SequenceCase{"home_rxvt", E + "[7~", kHome}, SequenceCase{"end_rxvt", E + "[8~", kEnd},
        SequenceCase{"pgup", E + "[5~", kPgUp}, SequenceCase{"pgdn", E + "[6~", kPgDn},
        SequenceCase{"ins", E + "[2~", kIns}, SequenceCase{"del", E + "[3~", kDel},
        SequenceCase{"shift_tab", E + "[Z", kShiftTab},
        SequenceCase{"ctrl_left", E + "[1;5D", kCtrlLeft},
        SequenceCase{"ctrl_right", E + "[1;5C", kCtrlRight},
        SequenceCase{"ctrl_left_rxvt", E + "Od", kCtrlLeft},
        SequenceCase{"ctrl_right_rxvt", E + "Oc", kCtrlRight},
        SequenceCase{"ctrl_home", E + "[1;5H", kCtrlHome},
        SequenceCase{"ctrl_end", E + "[1;5F", kCtrlEnd},
        SequenceCase{"ctrl_home_rxvt", E + "[7^", kCtrlHome},
        SequenceCase{"ctrl_end_rxvt", E + "[8^", kCtrlEnd},
        SequenceCase{"ctrl_pgup", E + "[5;5~", kCtrlPgUp},
        SequenceCase{"ctrl_pgdn", E + "[6;5~", kCtrlPgDn},
        SequenceCase{"ctrl_pgup_rxvt", E + "[5^", kCtrlPgUp},
        SequenceCase{"shift_up_rxvt", E + "[a", kUp},
        SequenceCase{"shift_del_rxvt", E + "[3$", kDel},
        SequenceCase{"shift_left", E + "[1;2D", kLeft},
        SequenceCase{"alt_up", E + "[1;3A", scan(0x98)},
        SequenceCase{"ctrl_up", E + "[1;5A", scan(0x8D)},
        SequenceCase{"keypad_enter", E + "OM", kReturn}, SequenceCase{"keypad_7", E + "Ow", '7'}));

TEST(KeyDecoder, RxvtNumbersShiftF1AndF2LikeF11AndF12) {
  // The numbers 23 and 24 are ambiguous. Without this option they decode as F11 and as the F12
  // that prints; with it they are Shift-F1 and Shift-F2.
  KeyDecoderOptions rxvt;
  rxvt.rxvt_keys = true;
  EXPECT_EQ(decode_all("\x1b[23~\x1b[24~", rxvt),
            (std::vector<KeyCode>{key::shift_fn(1), key::shift_fn(2)}));
}

// A single Esc may be the key or the start of a sequence, and the bytes alone cannot tell. The
// second argument says whether the delay has passed: false keeps the decoder waiting, true settles
// it as the Esc key.
TEST(KeyDecoder, LoneEscWaitsThenIsEsc) {
  KeyDecoderState state;
  EXPECT_EQ(decode_key("\x1b", false, state).kind, KeyEventKind::kIncomplete);
  const DecodedKey d = decode_key("\x1b", true, state);
  EXPECT_EQ(d.kind, KeyEventKind::kKey);
  EXPECT_EQ(d.key, key::kEsc);
}

TEST(KeyDecoder, SequenceStartsWaitForTheRest) {
  KeyDecoderState state;
  // The starts cover an open parameter list, a missing final letter, two Escs that may yet become
  // an Alt sequence, and UTF-8 characters lacking their last byte. Taking any of them as finished
  // would turn the rest into stray characters.
  for (const char* start :
       {"\x1b[", "\x1b[1;", "\x1b[1;5", "\x1bO", "\x1b[17", "\xc3", "\xe2\x94", "\x1b\x1b"}) {
    EXPECT_EQ(decode_key(start, false, state).kind, KeyEventKind::kIncomplete) << start;
  }
}

// Here the input ends for good, so the decoder has to decide what the unfinished bytes were. A
// start that is also an Alt key becomes that key, two Escs become two presses, and a half-received
// parameter list or character gives nothing.
TEST(KeyDecoder, CutOffInputAfterTheDelay) {
  // What the user typed alone: Alt-[ and Alt-O; a broken sequence is dropped.
  struct Case {
    const char* bytes;
    std::vector<KeyCode> keys;
  } cases[] = {
      {"\x1b[", {key::scan(0x1A)}},         {"\x1bO", {key::kAltO}}, {"\x1b[1;5", {}}, {"\xc3", {}},
      {"\x1b\x1b", {key::kEsc, key::kEsc}},
  };
  for (const Case& c : cases) EXPECT_EQ(decode_all(c.bytes), c.keys) << c.bytes;
}

// The x after a sequence guards both ends: if too little is swallowed, the remainder shows up as
// keys before it, and if too much, the x is lost. The row broken off by 0x03 has no x, because the
// control byte itself must come through as a key.
TEST(KeyDecoder, UnknownSequencesAreSwallowedWhole) {
  struct Case {
    const char* bytes;
    std::vector<KeyCode> keys;
  } cases[] = {
      {"\x1b[99~x", {'x'}},                  // unknown number
      {"\x1b[?1;2cx", {'x'}},                // a terminal report
      {"\x1b[1 qx", {'x'}},                  // intermediate byte
      {"\x1b[Ix", {'x'}},                    // focus in
      {"\x1bOEx", {'x'}},                    // keypad 5
      {"\x1b[<0;1;1Mx", {'x'}},              // mouse report
      {"\x1b[97;3:3ux", {'x'}},              // kitty key release
      {"\x1b[27;5;49~x", {'x'}},             // Ctrl-1 has no code
      {"\x1b[1;5\x03", {3}},                 // broken off by a control byte
      {"\xe2\x98\xba\xe2\x82\xacx", {'x'}},  // a control glyph and the euro sign
      {"\xff\x80x", {'x'}},                  // stray bytes
  };
  // The smiling face is a glyph of the code page, but its byte is 1, the same as Ctrl-A. Passing
  // it on would trigger a command from plain text, so it is dropped like the euro sign, which has
  // no byte at all.
  for (const Case& c : cases) EXPECT_EQ(decode_all(c.bytes), c.keys) << c.bytes;
}

// The keys of input arriving in reads, each decoded before the next came
// (what is incomplete at the end of a read waits for the next).
std::vector<KeyCode> keys_of_reads(const std::vector<std::string>& reads, KeyDecoderState& state) {
  std::vector<KeyCode> keys;
  // Holds the bytes not yet decoded. An unfinished tail stays here and the next read is appended
  // to it, so the decoder sees the sequence again from its start.
  std::string pending;
  for (const std::string& r : reads) {
    pending += r;
    std::string_view rest = pending;
    while (!rest.empty()) {
      // The delay is never reported as over, so anything still incomplete after the last read
      // gives no key.
      const DecodedKey d = decode_key(rest, false, state);
      if (d.kind == KeyEventKind::kIncomplete) break;
      // An event that consumed nothing would make this loop run forever, so it is reported as a
      // failure and the keys found so far are returned.
      if (d.consumed == 0) {
        ADD_FAILURE() << "no progress";
        return keys;
      }
      // Other events, such as ignored sequences, still use up their bytes but add no key.
      if (d.kind == KeyEventKind::kKey) keys.push_back(d.key);
      rest.remove_prefix(d.consumed);
    }
    // The rest is a view into pending, so it is copied into a new string before pending is
    // overwritten.
    pending = std::string(rest);
  }
  return keys;
}

// A sequence can be too long to keep waiting for. The decoder then has to throw it away while
// remembering that it is still inside it, or the digits of the next read would be taken as typed
// text. The first check does this within one input, the second over three reads.
TEST(KeyDecoder, OverlongSequenceIsDroppedWholeAcrossReads) {
  EXPECT_EQ(decode_all("\x1b[" + std::string(200, '1') + "~a"), std::vector<KeyCode>{'a'});
  // The same sequence arriving in pieces, each read before the rest came.
  KeyDecoderState state;
  EXPECT_EQ(keys_of_reads({"\x1b[" + std::string(60, '2'), std::string(60, ';'), "5~b"}, state),
            std::vector<KeyCode>{'b'});
  // The flag must be cleared by the final ~, otherwise the keys that follow would be swallowed as
  // well.
  EXPECT_FALSE(state.skipping);
}

TEST(KeyDecoder, SeveralKeysInOneRead) {
  // The expected vector stands in parentheses because the preprocessor would split the macro's
  // arguments at the commas inside the braces.
  EXPECT_EQ(decode_all("\x1bOPab\x1b[1;5D\r"),
            (std::vector<KeyCode>{key::kF1, 'a', 'b', key::kCtrlLeft, key::kReturn}));
}

// The Esc inside the paste is dropped and leaves "[A" as two characters, and the 0x03 vanishes, so
// pasted text cannot act as a command. After the end marker the same bytes are keys again: Esc [ A
// is Up and the Tab is a real Tab.
TEST(KeyDecoder, BracketedPasteArrivesAsText) {
  // Escapes inside the paste are not keys; CR LF is one Enter; é is its byte;
  // a Tab is a blank (it would move the cursor to the field's start).
  EXPECT_EQ(decode_all("\x1b[200~a\x1b[Ab\r\nc\xc3\xa9\x03\t\x1b[201~\x1b[A\t"),
            (std::vector<KeyCode>{'a', '[', 'A', 'b', key::kReturn, 'c', 0x82, ' ', key::kUp,
                                  key::kTab}));
}

// The terminal's answers to the start's queries: the cursor style report and
// the device attributes, which are never keys.
TEST(KeyDecoder, AnswersToQueries) {
  struct Case {
    const char* name;
    std::string bytes;
    KeyEventKind kind;
    KeyCode style;
  } cases[] = {
      {"style, ST", "\x1bP1$r2 q\x1b\\", KeyEventKind::kCursorStyle, 2},
      {"style, BEL", "\x1bP0$r4 q\x07", KeyEventKind::kCursorStyle, 4},
      {"style 0", "\x1bP1$r0 q\x1b\\", KeyEventKind::kCursorStyle, 0},
      {"request refused", "\x1bP0$r\x1b\\", KeyEventKind::kIgnored, 0},
      {"style out of range", "\x1bP1$r7 q\x1b\\", KeyEventKind::kIgnored, 0},
      {"another setting", "\x1bP1$r0;1m\x1b\\", KeyEventKind::kIgnored, 0},
      {"device attributes", "\x1b[?62;22c", KeyEventKind::kDeviceAttributes, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KeyDecoderState state;
    // Set in advance so that the last check can see which answer clears it. The device attributes
    // end the wait; a style report or a refused request leaves the flag standing because more may
    // follow.
    state.answers_expected = true;
    const DecodedKey d = decode_key(c.bytes, false, state);
    EXPECT_EQ(d.kind, c.kind);
    EXPECT_EQ(d.consumed, c.bytes.size());
    // A cursor style report has no key of its own and uses this member for the style number.
    EXPECT_EQ(d.key, c.style);
    EXPECT_EQ(state.answers_expected, c.kind != KeyEventKind::kDeviceAttributes);
  }
  // Answers among keys leave the keys alone.
  EXPECT_EQ(decode_all("a\x1bP1$r2 q\x1b\\b\x1b[?1;2cc"), (std::vector<KeyCode>{'a', 'b', 'c'}));
}

// Esc P is both Alt-Shift-P and the start of an answer. Waiting each time would delay the key, so
// the decoder holds it back only while answers_expected is set.
TEST(KeyDecoder, EscPWaitsForAnAnswerOnlyWhileOneIsExpected) {
  KeyDecoderState state;
  EXPECT_EQ(decode_key("\x1bP", false, state).key, key::kAltP);  // Alt-Shift-P at once
  state.answers_expected = true;
  for (const char* start : {"\x1bP", "\x1bP1", "\x1bP1$", "\x1bP1$r2 ", "\x1bP1$r2 q\x1b"}) {
    // The + 1 skips the Esc, so that a failure message does not send one to the terminal.
    EXPECT_EQ(decode_key(start, false, state).kind, KeyEventKind::kIncomplete) << start + 1;
  }
  // No more came within the Esc delay: the key it was.
  const DecodedKey d = decode_key("\x1bP1", true, state);
  EXPECT_EQ(d.key, key::kAltP);
  // Only Esc and P are used up, which leaves the 1 to be decoded as an ordinary character on the
  // next call.
  EXPECT_EQ(d.consumed, 2u);
  EXPECT_EQ(decode_all("\x1bPx"), (std::vector<KeyCode>{key::kAltP, 'x'}));
}

TEST(KeyDecoder, BrokenOrOverlongAnswersAreDroppedWithoutEatingKeys) {
  // An Esc that breaks off an answer starts the next key.
  EXPECT_EQ(decode_all("\x1bP1$r2\x1b[Ax"), (std::vector<KeyCode>{key::kUp, 'x'}));
  // Longer than any answer: dropped up to its terminator, across reads.
  KeyDecoderState state;
  EXPECT_EQ(
      keys_of_reads({"\x1bP1$r" + std::string(60, 'z'), std::string(30, 'z'), "z\x1b\\k"}, state),
      std::vector<KeyCode>{'k'});
  // Left set, this flag would make the decoder go on discarding what the user types.
  EXPECT_FALSE(state.in_report);
  // An overlong answer ended by the Esc of a key: the key comes through.
  KeyDecoderState waiting;
  waiting.answers_expected = true;
  // While an overlong answer is skipped, an Esc may open its terminator or belong to a new key.
  // The byte after it decides: here it is x and not a backslash, so the pair is decoded as Alt-X.
  EXPECT_EQ(keys_of_reads({"\x1bP1$r" + std::string(60, 'z') + "\x1bx"}, waiting),
            std::vector<KeyCode>{key::kAltX});
}

// Inside a paste an Esc is normally dropped, but one that may begin the end marker has to wait.
// The third call passes the marker again from its start, as a caller does that keeps unconsumed
// bytes, and all 6 bytes are then used up. Dropping the early part would leave the decoder in
// paste mode.
TEST(KeyDecoder, PasteEndMarkerSplitAcrossReads) {
  KeyDecoderState state;
  EXPECT_EQ(decode_key("\x1b[200~", false, state).kind, KeyEventKind::kIgnored);
  EXPECT_TRUE(state.in_paste);
  EXPECT_EQ(decode_key("\x1b[20", false, state).kind, KeyEventKind::kIncomplete);
  EXPECT_EQ(decode_key("\x1b[201~", false, state).consumed, 6u);
  EXPECT_FALSE(state.in_paste);
}

}  // namespace
}  // namespace platform
