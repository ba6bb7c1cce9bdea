// The browser's state for one call and the steps its keys take: drawing a page, the prompt,
// paging, blanking, printing, renumbering and sorting behind a question, and the search.
#pragma once
#include <string>

#include "library/browser_layout.h"
#include "library/document_file.h"
#include "platform/key_codes.h"

namespace library {

constexpr std::size_t kSearchTextSize = 40;

class Browser {
 public:
  Browser(const char* path, bool scraps);
  // Runs until RETURN or Esc (or an empty file); the chosen number.
  int run();

  const BrowserBox& box() const { return box_; }
  int page() const { return page_; }

 private:
  // Draws the page shown (stepping back over pages past the end); false when the file holds
  // no document, after saying so.
  bool draw_page();
  void draw_entry(int k, int number, const DocLines& lines);
  void draw_prompt() const;
  // Acts on one key; true when the browser ends with *result.
  bool act(KeyCode key, int* result);

  // Tools (browser_tools.cpp).
  bool claimed() const;
  bool blank_listed();  // false when a listed document could not be blanked
  void print_file() const;
  bool confirm(const char* question, int cursor_col) const;
  void find();
  void find_next();
  void find_from_window();

  std::string path_;
  bool scraps_;
  BrowserBox box_;
  BrowserField field_;
  DocumentFile file_;
  int page_ = 0;
  bool end_ = false;  // the last document read for the page was missing
  int found_ = 0;     // where the last search succeeded, or where the next one starts
  bool hit_ = false;  // the found document's number is highlighted at the next drawing
  std::string search_;
};

}  // namespace library
