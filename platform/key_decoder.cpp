// The key decoder: control bytes, UTF-8 characters, Alt-prefixed keys, CSI
// sequences (xterm modifier forms, rxvt forms, kitty CSI u, modifyOtherKeys),
// SS3 sequences, bracketed paste and the terminal's answers to queries.
#include "platform/key_decoder.h"

#include <algorithm>
#include <array>

#include "platform/cp437.h"
#include "platform/key_table.h"

namespace platform {
namespace {

constexpr unsigned char kEscByte = 0x1B;
// A sequence longer than this is not one any terminal sends for a key.
constexpr std::size_t kMaxSequence = 48;
constexpr std::string_view kPasteEnd = "\x1b[201~";
constexpr unsigned char kBelByte = 0x07;
constexpr int kMaxCursorStyle = 6;  // DECSCUSR styles 0 to 6

DecodedKey incomplete() { return {KeyEventKind::kIncomplete, 0, 0}; }
DecodedKey ignored(std::size_t n) { return {KeyEventKind::kIgnored, 0, n}; }
DecodedKey key_event(KeyCode k, std::size_t n) {
  if (k == kPrintScreenKey) return {KeyEventKind::kPrintScreen, 0, n};
  if (k == 0) return ignored(n);
  return {KeyEventKind::kKey, k, n};
}

unsigned char byte_at(std::string_view s, std::size_t i) {
  return static_cast<unsigned char>(s[i]);
}

// A character for the module: its code page byte, or nothing when the code
// page lacks it or it would arrive as a control key.
// A sequence still open after n bytes: wait for the rest, unless it is
// already longer than any key's; then its bytes are dropped from here up to
// and including its final byte, however long it runs.
DecodedKey unfinished(std::size_t n, KeyDecoderState& state) {
  if (n < kMaxSequence) return incomplete();
  state.skipping = true;
  return ignored(n);
}

// Pre: state.skipping.  Drops the rest of an overlong sequence.
DecodedKey skip_sequence_rest(std::string_view in, KeyDecoderState& state) {
  std::size_t i = 0;
  while (i < in.size() && byte_at(in, i) >= 0x20 && byte_at(in, i) <= 0x3F) ++i;
  if (i == in.size()) return ignored(i);
  state.skipping = false;
  const unsigned char f = byte_at(in, i);
  return ignored(f >= 0x40 && f <= 0x7E ? i + 1 : i);
}

DecodedKey character(char32_t cp, std::size_t n) {
  const int b = cp < 0x80 ? static_cast<int>(cp) : unicode_to_cp437(cp);
  if (b < 0x20 || b == 0x7F) return ignored(n);
  return key_event(static_cast<KeyCode>(b), n);
}

DecodedKey character_with_mods(char32_t cp, int mods, std::size_t n) {
  const CharKey k = key_for_character(cp, mods);
  if (k.key != 0) return key_event(k.key, n);
  if (k.code_point != 0) return character(k.code_point, n);
  return ignored(n);
}

// Pre: input[0] is a UTF-8 lead byte or a stray byte above 0x7F.
DecodedKey utf8_character(std::string_view in, bool ended) {
  const unsigned char lead = byte_at(in, 0);
  std::size_t len;
  char32_t cp;
  if (lead >= 0xC2 && lead <= 0xDF) {
    len = 2, cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    len = 3, cp = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    len = 4, cp = lead & 0x07;
  } else {
    return ignored(1);
  }
  for (std::size_t i = 1; i < len; ++i) {
    if (i >= in.size()) return ended ? ignored(in.size()) : incomplete();
    const unsigned char b = byte_at(in, i);
    if ((b & 0xC0) != 0x80) return ignored(i);
    cp = (cp << 6) | (b & 0x3F);
  }
  const bool overlong = (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000);
  if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return ignored(len);
  return character(cp, len);
}

DecodedKey control_byte(unsigned char b) {
  switch (b) {
    case 0x00:
      return key_event(key::scan(0x03), 1);  // Ctrl-2 / Ctrl-Space
    case 0x08:
    case 0x7F:
      return key_event(key::kBackspace, 1);
    case 0x0A:
    case 0x0D:
      return key_event(key::kReturn, 1);
    case 0x1C:
      return key_event(kPrintScreenKey, 1);  // Ctrl-backslash
    default:
      return key_event(b, 1);
  }
}

// The numeric parameters of a CSI sequence: up to four fields separated by
// ';', each with up to two ':' sub-values.  Values are capped so that long
// digit runs cannot overflow.
struct CsiParams {
  std::array<std::array<int, 2>, 4> field{};
  std::array<bool, 4> present{};
  int count = 0;
  bool private_marker = false;  // '<', '=', '>' or '?': a report, not a key
  int value(int i, int def) const { return i < count && present[i] ? field[i][0] : def; }
  int sub(int i) const { return i < count ? field[i][1] : 0; }
  // The modifier bits of the xterm parameter in field i (absent: none).
  int mods(int i) const {
    const int m = value(i, 1);
    return m > 1 ? (m - 1) & 0x0F : 0;
  }
};

CsiParams parse_params(std::string_view p) {
  CsiParams out;
  int f = 0, s = 0;
  out.count = p.empty() ? 0 : 1;
  for (char c : p) {
    if (c >= '0' && c <= '9') {
      if (f < 4 && s < 2) {
        int& v = out.field[f][s];
        v = v >= 100000 ? v : v * 10 + (c - '0');
        if (s == 0) out.present[f] = true;
      }
    } else if (c == ';') {
      ++f, s = 0;
      if (f < 4) out.count = f + 1;
    } else if (c == ':') {
      ++s;
    } else {
      out.private_marker = true;
    }
  }
  return out;
}

DecodedKey csi_key(const CsiParams& p, char final_byte, int extra_mods, std::size_t n,
                   KeyDecoderState& state, const KeyDecoderOptions& options) {
  if (p.private_marker) return ignored(n);  // a report, not a key
  switch (final_byte) {
    case '~':
    case '$':
    case '^':
    case '@': {
      const int num = p.value(0, 0);
      if (num == 200 && final_byte == '~') {
        state.in_paste = true;
        state.after_cr = false;
        return ignored(n);
      }
      if (num == 27 && final_byte == '~') {  // modifyOtherKeys: CSI 27 ; m ; k ~
        return character_with_mods(static_cast<char32_t>(p.value(2, 0)), p.mods(1) | extra_mods, n);
      }
      const ModifiedKey* k = key_for_number(num, options.rxvt_keys);
      if (k == nullptr) return ignored(n);
      int mods = extra_mods;
      if (final_byte == '~') mods |= p.mods(1);
      if (final_byte == '$') mods |= kModShift;
      if (final_byte == '^') mods |= kModCtrl;
      if (final_byte == '@') mods |= kModCtrl | kModShift;
      return key_event(apply_modifiers(*k, mods), n);
    }
    case 'u': {                              // kitty: CSI code[:shifted] ; mods[:event] u
      if (p.sub(1) == 3) return ignored(n);  // key release
      const int code = p.value(0, 0);
      if (code == 57361) return key_event(kPrintScreenKey, n);
      return character_with_mods(static_cast<char32_t>(code), p.mods(1) | extra_mods, n);
    }
    case 'Z':
      return key_event(key::kShiftTab, n);
    case 'a':
    case 'b':
    case 'c':
    case 'd':  // rxvt Shift-cursor keys
      return key_event(apply_modifiers(*key_for_letter(final_byte - 'a' + 'A'), extra_mods), n);
    default: {
      const ModifiedKey* k = key_for_letter(final_byte);
      if (k == nullptr) return ignored(n);
      return key_event(apply_modifiers(*k, p.mods(1) | extra_mods), n);
    }
  }
}

// Pre: "ESC [" starts the input.
DecodedKey decode_csi(std::string_view in, bool ended, int extra_mods, KeyDecoderState& state,
                      const KeyDecoderOptions& options) {
  if (in.size() == 2) return ended ? key_event(key::scan(0x1A), 2) : incomplete();  // Alt-[
  if (in[2] == '[') {  // Linux console F1-F5: ESC [ [ A .. E
    if (in.size() == 3) return ended ? ignored(3) : incomplete();
    const char f = in[3];
    if (f >= 'A' && f <= 'E') {
      return key_event(
          apply_modifiers(*key_for_number(f == 'E' ? 15 : 11 + (f - 'A'), false), extra_mods), 4);
    }
    return ignored(4);
  }
  std::size_t i = 2;
  while (i < in.size() && byte_at(in, i) >= 0x30 && byte_at(in, i) <= 0x3F) ++i;
  const std::size_t params_end = i;
  // rxvt ends Shift-key sequences with '$', which is otherwise an
  // intermediate byte.
  if (i < in.size() && in[i] == '$') {
    return csi_key(parse_params(in.substr(2, params_end - 2)), '$', extra_mods, i + 1, state,
                   options);
  }
  while (i < in.size() && byte_at(in, i) >= 0x20 && byte_at(in, i) <= 0x2F) ++i;
  if (i == in.size()) return ended ? ignored(i) : unfinished(i, state);
  const unsigned char f = byte_at(in, i);
  if (f < 0x40 || f > 0x7E) return ignored(i);  // broken off by another byte
  if (i != params_end) return ignored(i + 1);   // intermediates: no key uses them
  if (f == 'c' && in[2] == '?') {               // the device attributes answer
    state.answers_expected = false;
    return {KeyEventKind::kDeviceAttributes, 0, i + 1};
  }
  return csi_key(parse_params(in.substr(2, params_end - 2)), static_cast<char>(f), extra_mods,
                 i + 1, state, options);
}

// Pre: "ESC O" starts the input.
DecodedKey decode_ss3(std::string_view in, bool ended, int extra_mods, KeyDecoderState& state) {
  const KeyCode alt_o = key::alt('o');
  if (in.size() == 2) return ended ? key_event(alt_o, 2) : incomplete();
  std::size_t i = 2;
  int m = 0;
  for (; i < in.size() && in[i] >= '0' && in[i] <= '9'; ++i)
    m = m < 1000 ? m * 10 + (in[i] - '0') : m;
  if (i == in.size()) return ended ? ignored(i) : unfinished(i, state);
  const unsigned char f = byte_at(in, i);
  if (f < 0x40 || f > 0x7E) return i == 2 ? key_event(alt_o, 2) : ignored(i);
  const int mods = (m > 1 ? (m - 1) & 0x0F : 0) | extra_mods;
  if (const ModifiedKey* k = key_for_letter(static_cast<char>(f))) {
    return key_event(apply_modifiers(*k, mods), i + 1);
  }
  if (f >= 'a' && f <= 'd') {  // rxvt Ctrl-cursor keys
    return key_event(
        apply_modifiers(*key_for_letter(static_cast<char>(f - 'a' + 'A')), mods | kModCtrl), i + 1);
  }
  return key_event(keypad_key(static_cast<char>(f)), i + 1);
}

// The text of a setting's report: "n SP q" is the cursor style n.
DecodedKey setting_report(std::string_view text, std::size_t n) {
  if (text.size() < 3 || text.substr(text.size() - 2) != " q") return ignored(n);
  int style = 0;
  for (char c : text.substr(0, text.size() - 2)) {
    if (c < '0' || c > '9') return ignored(n);
    style = style * 10 + (c - '0');
    if (style > kMaxCursorStyle) return ignored(n);
  }
  return {KeyEventKind::kCursorStyle, static_cast<KeyCode>(style), n};
}

// Pre: state.in_report.  Drops the rest of a report up to its terminator.  An
// Esc that does not end it ends the report and starts the next key; the
// result then consumes the bytes before it, which may be none.
DecodedKey skip_report_rest(std::string_view in, bool ended, KeyDecoderState& state) {
  for (std::size_t i = 0; i < in.size(); ++i) {
    const unsigned char b = byte_at(in, i);
    if (b == kBelByte) {
      state.in_report = false;
      return ignored(i + 1);
    }
    if (b != kEscByte) continue;
    if (i + 1 < in.size() && in[i + 1] == '\\') {
      state.in_report = false;
      return ignored(i + 2);
    }
    if (i + 1 == in.size() && !ended) return i > 0 ? ignored(i) : incomplete();
    state.in_report = false;
    return ignored(i);
  }
  return ignored(in.size());
}

// Pre: "ESC P" starts the input.  ESC P, digits, "$r", a text and the string
// terminator (ESC \ or BEL) is the terminal's report of a setting (DECRPSS);
// anything else is Alt-P.
DecodedKey decode_report(std::string_view in, bool ended, KeyDecoderState& state) {
  const DecodedKey alt_p = character_with_mods('P', kModAlt, 2);
  const bool wait = !ended && state.answers_expected;
  std::size_t i = 2;
  while (i < in.size() && i < kMaxSequence && in[i] >= '0' && in[i] <= '9') ++i;
  if (i == in.size()) return wait ? incomplete() : alt_p;
  if (i == 2 || in[i] != '$') return alt_p;
  if (i + 1 == in.size()) return wait ? incomplete() : alt_p;
  if (in[i + 1] != 'r') return alt_p;
  const std::size_t text = i + 2;
  for (std::size_t j = text; j < in.size() && j < kMaxSequence; ++j) {
    const unsigned char b = byte_at(in, j);
    if (b == kBelByte) return setting_report(in.substr(text, j - text), j + 1);
    if (b != kEscByte) continue;
    if (j + 1 == in.size()) break;
    if (in[j + 1] == '\\') return setting_report(in.substr(text, j - text), j + 2);
    return ignored(j);  // broken off: the Esc starts the next key
  }
  if (!ended && in.size() < kMaxSequence) return incomplete();
  // Cut off or longer than any report of ours: dropped up to its end.
  const std::size_t n = std::min(in.size(), kMaxSequence);
  state.in_report = true;
  return ignored(in[n - 1] == '\x1b' ? n - 1 : n);
}

// Pre: input[0] is ESC.
DecodedKey decode_escape(std::string_view in, bool ended, int extra_mods, KeyDecoderState& state,
                         const KeyDecoderOptions& options) {
  if (in.size() == 1) return ended ? key_event(key::kEsc, 1) : incomplete();
  const unsigned char b = byte_at(in, 1);
  if (b == '[') return decode_csi(in, ended, extra_mods, state, options);
  if (b == 'O') return decode_ss3(in, ended, extra_mods, state);
  if (b == 'P' && extra_mods == 0) return decode_report(in, ended, state);
  if (b == kEscByte) {
    // ESC ESC [ ... is an Alt-modified key (rxvt); ESC ESC alone is two Esc keys.
    if (extra_mods != 0) return key_event(key::kEsc, 1);
    if (in.size() == 2) return ended ? key_event(key::kEsc, 1) : incomplete();
    if (in[2] == '[' || in[2] == 'O') {
      DecodedKey inner = decode_escape(in.substr(1), ended, kModAlt, state, options);
      if (inner.kind != KeyEventKind::kIncomplete) inner.consumed += 1;
      return inner;
    }
    return key_event(key::kEsc, 1);
  }
  if ((b >= 0x20 && b <= 0x7E) || b == 0x7F || b == 0x08 || b == 0x09 || b == 0x0D) {
    return character_with_mods(b, kModAlt, 2);
  }
  if (b == 0x0A) return character_with_mods(0x0D, kModAlt, 2);
  return key_event(key::kEsc, 1);  // Esc, then the byte on its own
}

// Inside a bracketed paste: text only, until the end marker.
DecodedKey decode_pasted(std::string_view in, bool ended, KeyDecoderState& state) {
  const unsigned char b = byte_at(in, 0);
  if (b == kEscByte) {
    if (in.substr(0, kPasteEnd.size()) == kPasteEnd) {
      state.in_paste = false;
      return ignored(kPasteEnd.size());
    }
    if (in.size() < kPasteEnd.size() && kPasteEnd.substr(0, in.size()) == in && !ended) {
      return incomplete();
    }
    return ignored(1);  // an escape inside pasted text is not a key
  }
  const bool after_cr = state.after_cr;
  state.after_cr = b == '\r';
  if (b == '\r') return key_event(key::kReturn, 1);
  if (b == '\n') return after_cr ? ignored(1) : key_event(key::kReturn, 1);
  if (b == '\t') return key_event(' ', 1);  // a pasted Tab would move the cursor
  if (b < 0x20 || b == 0x7F) return ignored(1);
  if (b < 0x80) return key_event(b, 1);
  return utf8_character(in, ended);
}

}  // namespace

DecodedKey decode_key(std::string_view in, bool ended, KeyDecoderState& state,
                      const KeyDecoderOptions& options) {
  if (in.empty()) return incomplete();
  if (state.skipping) {
    const DecodedKey d = skip_sequence_rest(in, state);
    if (d.consumed > 0 || state.skipping) return d;
  }
  if (state.in_report) {
    const DecodedKey d = skip_report_rest(in, ended, state);
    if (d.consumed > 0 || d.kind == KeyEventKind::kIncomplete) return d;
  }
  if (state.in_paste) return decode_pasted(in, ended, state);
  const unsigned char b = byte_at(in, 0);
  if (b == kEscByte) return decode_escape(in, ended, 0, state, options);
  if (b < 0x20 || b == 0x7F) return control_byte(b);
  if (b < 0x80) return key_event(b, 1);
  return utf8_character(in, ended);
}

std::vector<KeyCode> decode_all(std::string_view input, const KeyDecoderOptions& options) {
  std::vector<KeyCode> keys;
  KeyDecoderState state;
  while (!input.empty()) {
    const DecodedKey d = decode_key(input, true, state, options);
    if (d.kind == KeyEventKind::kKey) keys.push_back(d.key);
    if (d.kind == KeyEventKind::kPrintScreen) keys.push_back(kPrintScreenKey);
    input.remove_prefix(d.consumed);
  }
  return keys;
}

}  // namespace platform
