// landreport: the form's fields and the contents of report files without the loader.
// "landreport fields" lists every field as the module sees it in the current directory (custom
// page applied), "landreport dump FILE" and "landreport json FILE" print a report's values,
// "landreport pdf FILE OUT.pdf" and "landreport text FILE" print the report as the print
// program does, and "landreport load FILE < values.json" writes values into a report.
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "addendum/addendum_file.h"
#include "addendum/addendum_places.h"
#include "delivery/json_import.h"
#include "delivery/json_reader.h"
#include "delivery/pdf_document.h"
#include "delivery/report_access.h"
#include "delivery/report_pages.h"
#include "delivery/text_copy.h"
#include "form/report_dump.h"
#include "platform/dos_files.h"
#include "platform/host_block.h"
#include "platform/host_file_replace.h"
#include "platform/paper.h"

namespace {

namespace fs = std::filesystem;

constexpr char kFileDrive = 'R';    // the drive a report file is reached through
constexpr char kParentDrive = 'W';  // the directory above it (a workspace, when it is DATA)

int usage() {
  std::cerr << "usage: landreport fields\n"
               "       landreport dump FILE\n"
               "       landreport json FILE\n"
               "       landreport pdf FILE OUT.pdf [--all-pages] [--paper a4|letter]\n"
               "       landreport text FILE [--all-pages]\n"
               "       landreport load FILE < values.json\n";
  return 2;
}

// The module's services as the loader would leave them: a host segment with the defaults, C:
// the current directory, the values and buffers allocated and the custom page of the current
// directory applied.
void start_module(std::uint8_t* segment) {
  platform::fill_default_host_segment(segment);
  platform::host().attach(segment);
  std::error_code ec;
  platform::dos_map_drive('C', fs::current_path(ec).string());
  platform::dos_set_current_drive('C');
  delivery::start_report_services("landreport");
}

void set_pair(std::size_t drive_offset, std::size_t dir_offset, char drive, const char* dir) {
  char* d = platform::host().text(drive_offset);
  d[0] = drive;
  d[1] = ':';
  d[2] = '\0';
  std::snprintf(platform::host().text(dir_offset), platform::hb::kDirSize, "%s", dir);
}

struct ReportFile {
  fs::path path;         // on the host
  std::string dos_path;  // through drive R:
  std::string name;      // the file's name, which names the addendum and shows on the pages
};

// Maps the file's directory as R: (and the one above it as W:).  False, with a message, when
// the file must exist and does not, or its directory does not.
bool locate(const std::string& file, bool must_exist, ReportFile* out) {
  std::error_code ec;
  out->path = fs::absolute(file, ec);
  if (ec || (must_exist && !fs::is_regular_file(out->path, ec))) {
    std::cerr << "landreport: " << file << ": no such file\n";
    return false;
  }
  if (!fs::is_directory(out->path.parent_path(), ec)) {
    std::cerr << "landreport: " << file << ": no such directory\n";
    return false;
  }
  out->name = out->path.filename().string();
  platform::dos_map_drive(kFileDrive, out->path.parent_path().string());
  platform::dos_map_drive(kParentDrive, out->path.parent_path().parent_path().string());
  out->dos_path = std::string(1, kFileDrive) + ":\\" + out->name;
  return true;
}

// The addendum is the one beside the report, else the one in the ADDENDUM directory beside a
// workspace's DATA directory; the default text comes from the DEFAULTS directory there.
void use_addendum_places(const ReportFile& report) {
  char name[64];
  const bool beside = addendum::addendum_file_name(report.name.c_str(), name, sizeof name) &&
                      platform::dos_exists((std::string("R:\\") + name).c_str());
  set_pair(platform::hb::kDataDrive, platform::hb::kDataDir, kFileDrive, "\\");
  set_pair(platform::hb::kAddendumDrive, platform::hb::kAddendumDir,
           beside ? kFileDrive : kParentDrive, beside ? "\\" : "\\ADDENDUM\\");
  const bool defaults = addendum::is_defaults_report(report.name.c_str());
  set_pair(platform::hb::kDefaultsDrive, platform::hb::kDefaultsDir,
           defaults ? kFileDrive : kParentDrive, defaults ? "\\" : "\\DEFAULTS\\");
}

int show_report(const std::string& file, form::DumpFormat format) {
  ReportFile report;
  if (!locate(file, true, &report)) return 1;
  return form::print_report(report.dos_path.c_str(), file, format, std::cout, std::cerr);
}

struct PrintArgs {
  std::vector<std::string> files;
  delivery::PageChoice choice;
  platform::Paper paper = platform::Paper::letter;
};

bool parse_print_args(int argc, char** argv, PrintArgs* args) {
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--all-pages") {
      args->choice.all_pages = true;
    } else if (arg == "--paper" && i + 1 < argc) {
      if (!platform::paper_from_name(argv[++i], &args->paper)) {
        std::cerr << "landreport: --paper takes a4 or letter\n";
        return false;
      }
    } else if (arg.size() > 1 && arg[0] == '-') {
      return false;
    } else {
      args->files.push_back(arg);
    }
  }
  return true;
}

int print_report(const std::string& command, const PrintArgs& args) {
  ReportFile report;
  if (!locate(args.files[0], true, &report)) return 1;
  use_addendum_places(report);
  std::string reason;
  if (!delivery::read_report_with_addendum(report.dos_path.c_str(), report.name.c_str(), &reason)) {
    std::cerr << "landreport: " << args.files[0] << ' ' << reason << '\n';
    return 1;
  }
  const std::vector<delivery::PrintedPage> pages = delivery::report_pages(args.choice);
  if (pages.empty()) {
    std::cerr << "landreport: " << args.files[0]
              << " holds no values: no page to print (--all-pages prints the empty form)\n";
    return 1;
  }
  if (command == "text") {
    std::cout << delivery::report_text(pages);
    return std::cout.good() ? 0 : 1;
  }
  delivery::PdfOptions options;
  options.paper = args.paper;
  options.title = "Land Appraisal Report " + report.name;
  options.footer_name = report.name;
  std::string error;
  const std::string pdf = delivery::render_pdf(pages, options, &error);
  if (pdf.empty() || !platform::replace_host_file(args.files[1], pdf, &error)) {
    std::cerr << "landreport: " << error << '\n';
    return 1;
  }
  return 0;
}

// FILE is a host path: the report is written under the name given, also a new one.  The
// module finds names without regard to case, so a new name that a file of the directory
// spells with other case would make a second file of one report: it is refused.
int load_report(const std::string& file) {
  ReportFile report;
  if (!locate(file, false, &report)) return 1;
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(report.path, ec))) {
    const fs::path other = platform::dos_host_path(report.dos_path);
    if (!other.empty() && fs::exists(fs::symlink_status(other, ec))) {
      std::cerr << "landreport: " << file << ": " << other.filename().string()
                << " is there, which the module takes for the same report; nothing was "
                   "written\n";
      return 1;
    }
  }
  std::string json;
  std::cin >> std::noskipws;
  std::istreambuf_iterator<char> in(std::cin), end;
  for (; in != end && json.size() <= delivery::kMaxJsonBytes; ++in) json += *in;
  return delivery::import_report_json(json, report.dos_path.c_str(), file, std::cerr,
                                      report.name.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  const std::string command = argv[1];
  static std::uint8_t segment[platform::kHostSegmentSize];
  if (command == "fields" && argc == 2) {
    start_module(segment);
    form::print_fields(std::cout);
    return 0;
  }
  if ((command == "dump" || command == "json") && argc == 3) {
    start_module(segment);
    return show_report(argv[2],
                       command == "dump" ? form::DumpFormat::lines : form::DumpFormat::json);
  }
  if (command == "load" && argc == 3) {
    start_module(segment);
    return load_report(argv[2]);
  }
  if (command == "pdf" || command == "text") {
    PrintArgs args;
    if (!parse_print_args(argc, argv, &args) || args.files.size() != (command == "pdf" ? 2u : 1u))
      return usage();
    start_module(segment);
    return print_report(command, args);
  }
  return usage();
}
