// The box in which an extract asks its questions: the report name and the one-letter answers,
// each typed with the text editor over one line, and the messages that refuse an answer.
#pragma once
#include <string>

#include "console/screen.h"
#include "form/screen_types.h"

namespace form {

// The box (top, left, bottom, right) and where its questions and messages stand.
constexpr WindowRect kExtractBox{9, 11, 15, 67};
constexpr int kQuestionRow = kExtractBox.top + 3;   // 12
constexpr int kQuestionCol = kExtractBox.left + 2;  // 13
constexpr int kMessageRow = kExtractBox.top + 4;    // 13
constexpr int kMessageEndCol = 66;                  // a message is erased up to here
constexpr int kBadReportCol = 22;                   // on the question row

constexpr char kExtractCompTitle[] = "Extract Comp From Report";
constexpr char kExtractAllCompsTitle[] = "Extract All Comps From Report";
constexpr char kExtractSectionTitle[] = "Extract Section From Report";

// One question of the box: its text, the column and width of its answer, the answer it shows
// first.
struct ExtractQuestion {
  const char* text;
  int col;
  int width;
  const char* default_answer;
};
constexpr ExtractQuestion kReportNameQuestion{"Report Name:", 26, 40, ""};
constexpr ExtractQuestion kComparableQuestion{"Comparable Number:", 32, 1, ""};
constexpr ExtractQuestion kAdjustmentsQuestion{"Extract Adjustments (y/n):", 40, 1, "Y"};
constexpr ExtractQuestion kPlacementQuestion{"Insert/Append/Replace (I/A/R):", 44, 1, ""};
constexpr ExtractQuestion kAddendumQuestion{"Extract Addendum with Section (Y/N):", 50, 1, ""};

// The messages and their columns on the message row.
struct ExtractMessage {
  const char* text;
  int col;
};
constexpr ExtractMessage kFileNotFound{"Error...File not found!", 28};
constexpr ExtractMessage kInvalidComparable{"Error...Invalid Comparable Number!", 22};
constexpr ExtractMessage kInvalidResponse{"Error...Invalid Response!", 22};
constexpr char kBadReport[] = "Error...Incompatible or Bad Report!";
// The other report's addendum file is there but does not read whole: none of it is taken.
constexpr char kBadAddendum[] = "Error...Incompatible or Bad Addendum!";

// The box on the screen for as long as it lives (saved one row and one column larger for its
// shadow, drawn in colour 11 with its title); the status row is kept too, since the text editor
// shows its type and mode words there while an answer is typed.
class ExtractBox {
 public:
  explicit ExtractBox(const char* title);
  // Gives the screen back now instead of at the end of the scope.
  void close();

  // Asks the question; *answer gets what was typed (at most its width).  False for Esc or an
  // empty answer, which give up the extract.  One-letter questions first clear the inside of
  // the box below its title.
  bool ask(const ExtractQuestion& question, std::string* answer);
  // A message on the message row, a beep and a key; then the message is erased and the keys
  // still waiting are dropped.
  void show(const ExtractMessage& message);

  // "Report Name:" until the name names a file: the path of the source report into `path`
  // (kPathBufferSize bytes).  False when the appraiser gave up.
  bool ask_report_name(char* path);
  // "Comparable Number:" until it reads as 0 to 6 ("S" for 0, the subject): -1 to give up.
  int ask_comparable_number();
  // A one-letter question whose answer is one of `letters` (either case), asked again after
  // "Error...Invalid Response!": the capital letter, or 0 to give up.
  char ask_letter(const ExtractQuestion& question, const char* letters);

 private:
  console::SavedWindow status_row_;
  console::SavedWindow window_;
};

// The path of the source report for a typed report name: blanks around it dropped, cut at its
// first '.', then '.' and the form extension; a name with a backslash is the path itself, one
// with a drive ("D:JONES") is looked for on that drive in the data directory, any other in the
// data directory.  False (path empty) when nothing is left of the name or the path does not
// fit.  `path` is kPathBufferSize bytes.
bool source_report_path(const char* typed, char* path);

// "Error...Incompatible or Bad Report!" (or the message given) in the box opened again with
// its title, a beep and a key: the source was refused.
void show_bad_report(const char* title, const char* message = kBadReport);

}  // namespace form
