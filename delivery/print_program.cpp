// The print program's run: host segment, report and addendum, the two files, the printer and
// the message that waits for Enter.
#include "delivery/print_program.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "addendum/work_buffers.h"
#include "app/host_environment.h"
#include "app/logon.h"
#include "delivery/pdf_document.h"
#include "delivery/report_access.h"
#include "delivery/report_pages.h"
#include "delivery/text_copy.h"
#include "form/module_state.h"
#include "form/saving.h"
#include "platform/dos_file_name.h"
#include "platform/dos_files.h"
#include "platform/host_block.h"
#include "platform/host_file_replace.h"
#include "platform/line_printer.h"

namespace delivery {

namespace {

// Turns one named report into a PDF and a text file, offers the PDF to the printer and holds the
// screen until Enter. print_program_main() runs the steps in order, and a failed one leaves
// through stop(), which shows the reason, waits and gives exit code 1. The report name travels
// through the shared form state to build_report_path(), whose result is read from the addendum
// path buffer. Settings come from the host segment, which is replaced by a private copy early in
// the run.
constexpr char kProgramName[] = "landprint";

// The program reads the loader's settings but never changes them: from here on it works on
// a copy of the host segment of its own.
void keep_own_copy_of_host_segment() {
  static std::uint8_t copy[platform::kHostSegmentSize];
  // The copy is filled before attach(), while base() still gives the loader's segment. The array
  // is static so that it outlives this function.
  std::memcpy(copy, platform::host().base(), sizeof copy);
  platform::host().attach(copy);
}

void wait_for_enter() {
  std::cout << "Press Enter to return to the report: " << std::flush;
  std::string ignored;
  // At end of input no Enter was typed, so the line is ended here instead.
  if (!std::getline(std::cin, ignored)) std::cout << '\n';
}

int stop(const std::string& message) {
  std::cout << message << '\n';
  wait_for_enter();
  return 1;
}

// The host directory of C:\PRINT, made when it is missing; empty when it cannot be.
std::string print_directory() {
  // The result of making the directory is not looked at; the attribute test below covers it, and
  // also the case of a plain file that already has this name.
  if (!platform::dos_exists(kPrintDirectory)) platform::dos_make_dir(kPrintDirectory);
  if ((platform::dos_get_attributes(kPrintDirectory) & platform::kAttrDirectory) == 0) return {};
  return platform::dos_host_path(kPrintDirectory);
}

}  // namespace

// The notes are only collected here; print_program_main() shows them under its summary. The
// pointer must not be null when the override can be an unknown name.
platform::Paper chosen_paper(const char* override_name, std::vector<std::string>* notes) {
  const platform::Paper setting =
      platform::paper_of_byte(platform::host().byte(platform::hb::kPaper));
  if (override_name == nullptr || override_name[0] == '\0') return setting;
  platform::Paper paper = setting;
  if (!platform::paper_from_name(override_name, &paper)) {
    notes->push_back(std::string(kPaperVariable) + " is \"" + override_name +
                     "\", which is neither letter nor a4: printed on " +
                     (setting == platform::Paper::a4 ? "A4" : "Letter") + " paper.");
  }
  return paper;
}

// Cuts at the last separator first and then at the first dot of what remains, so dots in directory
// names do no harm: "C:\A.B\smith.old.lnd" gives "smith.old.lnd", then "SMITH". A name such as
// ".lnd" gives an empty string, which the caller must refuse.
std::string print_file_base(const std::string& report_name) {
  const std::size_t cut = report_name.find_last_of("\\/:");
  std::string base = report_name.substr(cut == std::string::npos ? 0 : cut + 1);
  base = base.substr(0, base.find('.'));
  // The cast to unsigned char is needed because toupper() is undefined for the negative values
  // that bytes above 0x7F can have as plain char.
  for (char& c : base) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return base;
}

int print_program_main(int argc, char** argv) {
  app::apply_host_environment();
  start_report_services(kProgramName);
  app::logon_test(app::kPrintProgramIdentifier);
  keep_own_copy_of_host_segment();
  if (argc < 2 || argv[1][0] == '\0') return stop("No report was named: nothing to print.");
  // The same rule for the name as in the module, which handed it over.
  const platform::FileNameCheck checked = platform::check_file_name(argv[1]);
  if (checked.refusal != nullptr)
    return stop(std::string(platform::kRefusedReportName) + checked.refusal);
  const std::string report_name = checked.name;
  // Must come before build_report_path(), which takes no argument and works from the shared state.
  std::snprintf(form::state().report_name, sizeof form::state().report_name, "%s",
                report_name.c_str());
  if (!form::build_report_path())
    return stop("The report name " + report_name + " is too long: nothing printed.");
  const std::string report_path = addendum::path_buffer();
  std::string reason;
  if (!read_report_with_addendum(report_path.c_str(), report_name.c_str(), &reason))
    return stop("Cannot print " + report_name + ": the report file " + report_path + " " + reason +
                ".");

  const std::vector<PrintedPage> pages = report_pages(PageChoice{});
  // An empty report counts as success, with exit code 0, and ends here before the print directory
  // is made.
  if (pages.empty()) {
    std::cout << report_name << " holds no values: nothing to print.\n";
    wait_for_enter();
    return 0;
  }
  std::vector<std::string> notes;
  PdfOptions options;
  options.paper = chosen_paper(std::getenv(kPaperVariable), &notes);
  options.title = "Land Appraisal Report " + report_name;
  options.footer_name = report_name;
  const std::string dir = print_directory();
  if (dir.empty()) return stop("Cannot make the directory " + std::string(kPrintDirectory) + ".");
  const std::string name = print_file_base(report_name);
  // Without this test the files would be called just ".pdf" and ".txt".
  if (name.empty())
    return stop("The report name " + report_name + " names no file: nothing printed.");
  const std::string base = dir + "/" + name;
  const std::string pdf_path = base + ".pdf", text_path = base + ".txt";

  std::string error;
  // Rendered completely in memory before either file is replaced, so a failure here leaves an
  // earlier print of the same report in place.
  const std::string pdf = render_pdf(pages, options, &error);
  if (pdf.empty()) return stop("Cannot make the PDF: " + error + ".");
  if (!platform::replace_host_file(pdf_path, pdf, &error)) return stop(error + ".");
  // Written second: if this fails, the new PDF is already in place and nothing has been sent to
  // the printer.
  if (!platform::replace_host_file(text_path, report_text(pages), &error)) return stop(error + ".");
  // A printer that does not take the job is no error. Both files exist by now, so the outcome only
  // changes a line of the summary and the exit code stays 0.
  const bool printed = platform::run_printer({"-s", "-t", options.title, pdf_path}, -1);

  std::cout << "Land Appraisal Report " << report_name << ": " << pages.size()
            << (pages.size() == 1 ? " page" : " pages") << '\n'
            << "  PDF:  " << pdf_path << '\n'
            << "  Text: " << text_path << '\n'
            << (printed ? "  The PDF was sent to the printer.\n"
                        : "  No printer took the job: nothing was sent to a printer.\n");
  for (const std::string& note : notes) std::cout << "  " << note << '\n';
  wait_for_enter();
  return 0;
}

}  // namespace delivery
