// Reading keys (with the push-back stack that lets one part of the module
// feed keys to another), choices, the message line, the pick-list menu, the
// shared yes/no prompt, the hooks for Ctrl-C and print-screen, and the small
// character and file utilities.
#pragma once
#include <cstddef>

#include "platform/key_codes.h"

namespace console {

constexpr int kPushBackSize = 51;

KeyCode get_key();
int push_key(KeyCode k);  // 0 pushed, 1 stack full
KeyCode peek_key();
void clear_keys();
int push_keys(const KeyCode* keys);  // zero-terminated; returns the top index
int push_text(const char* text);
int get_choice(const char* set, bool upper);
void beep();
void show_message(const char* text);
int menu_box(int left, int top, int right, int bottom, const char* title, const char* const* items,
             int start);
// Saved rectangle top/left/bottom/right (the box is one row and one column
// smaller, leaving room for its shadow); draws the box in colour 10 with the
// question centred on its middle row, cursor on the question's last
// character (the default letter); Y/y yes, N/n no, RETURN the default, every
// other key ignored without a beep.  The window is restored on the way out.
bool yes_no_prompt(int top, int left, int bottom, int right, const char* question,
                   bool default_yes);
// Ctrl-C and Ctrl-Break (SIGINT, SIGQUIT) ignored and the print-screen
// request cleared; remove_hooks puts the previous signal dispositions back.
void install_hooks();
void remove_hooks();

// Print-screen request: set by the platform's print-screen key, served by
// get_key while it waits.
void request_print_screen();

char to_upper(int c);
bool is_printable(int c);
bool is_digit(int c);
bool is_ascii(int c);
const char* skip_spaces(const char* text);
char* trim_right(char* text);
char* cut_extension(char* name);
long long disk_free(int drive_letter);

// The push-back stack and print-screen request back to their start.
void reset_keyboard_state();

}  // namespace console
