// Where keys come from.  The terminal driver is the real keyboard; tests put a
// scripted keyboard in its place.  This is the BIOS keyboard service: "is a
// key waiting" and "read the next key", nothing more; the push-back stack of
// the module sits above it.
#pragma once
#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <string_view>

#include "platform/key_codes.h"

namespace platform {

class KeyboardDevice {
 public:
  virtual ~KeyboardDevice() = default;
  // True when a real key press is pending (never blocks).
  virtual bool key_waiting() = 0;
  // Waits at most timeout_ms for a key (a negative value waits for ever); the
  // screen memory is shown on the terminal before waiting.  True if a key is
  // pending afterwards.
  virtual bool wait_for_key(int timeout_ms) = 0;
  // Returns the next key, waiting for one if none is pending.  Never 0.
  virtual KeyCode read_key() = 0;
};

// Thrown by the scripted keyboard when a test reads more keys than it gave.
struct KeyScriptExhausted : std::runtime_error {
  KeyScriptExhausted() : std::runtime_error("key script exhausted") {}
};

class ScriptedKeyboard : public KeyboardDevice {
 public:
  void add(KeyCode k) { keys_.push_back(k); }
  void add(std::initializer_list<KeyCode> ks) { keys_.insert(keys_.end(), ks); }
  void add_text(std::string_view text) {
    for (unsigned char c : text) keys_.push_back(c);
  }
  void clear() { keys_.clear(); }
  std::size_t pending() const { return keys_.size(); }

  bool key_waiting() override { return !keys_.empty(); }
  // An empty script would make a waiting reader spin for ever: fail instead.
  bool wait_for_key(int) override {
    if (keys_.empty()) throw KeyScriptExhausted();
    return true;
  }
  KeyCode read_key() override {
    if (keys_.empty()) throw KeyScriptExhausted();
    KeyCode k = keys_.front();
    keys_.pop_front();
    return k;
  }

 private:
  std::deque<KeyCode> keys_;
};

// The keyboard in use.  Until the terminal driver installs itself this is a
// scripted keyboard with no keys.
KeyboardDevice& keyboard();
void set_keyboard(KeyboardDevice* device);  // nullptr puts the empty script back

}  // namespace platform
