// Fixture for the text buffer and editor tests: the console fixture's host and
// screen, the work buffers, fresh buffer and editor state, and helpers that lay
// out a field of the form, run the editor over a key script and read cells.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "addendum/text_buffer.h"
#include "addendum/text_editor.h"
#include "addendum/work_buffers.h"
#include "console/keyboard.h"
#include "form/module_state.h"
#include "form/screen_tables.h"
#include "platform/host_block.h"
#include "platform/screen_memory.h"
#include "platform/teletype.h"
#include "support/console_fixture.h"

namespace textedit_test {

// A key script that never reports a key waiting to the renderer, so that every
// redraw runs to its end as it does while the user types slowly.  get_key still
// gets its keys: waiting for one arms the next "key waiting" answer.
class SlowTypist : public console_test::KeyScript {
 public:
  bool key_waiting() override { return armed_ && pending() > 0; }
  bool wait_for_key(int) override {
    if (pending() == 0) throw platform::KeyScriptExhausted();
    armed_ = true;
    return true;
  }
  KeyCode read_key() override {
    armed_ = false;
    return KeyScript::read_key();
  }

 private:
  bool armed_ = false;
};

class TextEditTest : public console_test::ConsoleFixture {
 protected:
  void SetUp() override {
    ConsoleFixture::SetUp();
    addendum::alloc_work_buffers();
    platform::host().set_byte(platform::hb::kInsertMode, 1);
  }

  // The geometry of a field of the form (page letter, sub-screen from 0, field index from 0).
  static form::TextGeometry form_field(char letter, int subscreen, int field) {
    return form::field_geometry(form::screen_row(letter, subscreen), field);
  }
  static form::TextGeometry one_line(int capacity, int row, int col) {
    return form::TextGeometry{static_cast<std::int16_t>(capacity),
                              static_cast<std::uint8_t>(row),
                              static_cast<std::uint8_t>(col),
                              static_cast<std::int16_t>(capacity),
                              static_cast<std::int16_t>(capacity),
                              0,
                              0,
                              0,
                              0};
  }
  // Lays the field out with a text, as the field editor does before editing.
  static void open(const form::TextGeometry& g, const char* text = "") {
    addendum::screen_convert(g);
    addendum::init_text(text);
  }
  // Runs the editor over the keys; gives back the key it pushed back (0 none).
  KeyCode edit(const std::u16string& key_list, int start = 0, bool restricted = false) {
    for (char16_t k : key_list) script_->add(static_cast<KeyCode>(k));
    addendum::edit_text(start, restricted);
    return console::peek_key() != 0 ? console::get_key() : 0;
  }
  // Types text, then the ending key.
  KeyCode type(const std::string& text, KeyCode end = key::kReturn, int start = 0) {
    script_->add_text(text);
    script_->add(end);
    addendum::edit_text(start, false);
    return console::peek_key() != 0 ? console::get_key() : 0;
  }
  // From here on the renderer never sees a key waiting.
  void use_slow_typist() {
    script_ = &slow_;
    platform::set_keyboard(&slow_);
  }
  console_test::KeyScript& script() { return *script_; }

  static std::string text() { return addendum::work_buffer(); }
  // Colour indexes of n cells as hexadecimal digits ("7776").
  static std::string colours_at(int row, int col, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) {
      const int c = attr_at(row, col + i) - 0x20;
      out += (c >= 0 && c < 16) ? "0123456789ABCDEF"[c] : '?';
    }
    return out;
  }
  static std::string repeat(char c, int n) { return std::string(static_cast<std::size_t>(n), c); }
  static unsigned long bells() { return platform::bells_rung(); }
  static void mark(int row, int col, char c) {
    platform::screen_memory().ch(row, col) = static_cast<std::uint8_t>(c);
    platform::screen_memory().attr(row, col) = console_test::attribute_of(6);
  }

 private:
  SlowTypist slow_;
  console_test::KeyScript* script_ = &keys;
};

}  // namespace textedit_test
