// landreport: shows the form's fields and the contents of report files
// without the loader.  "landreport fields" lists every field as the module
// sees it in the current directory (custom page applied), "landreport dump
// FILE" and "landreport json FILE" print a report's values.
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "addendum/work_buffers.h"
#include "app/program_exit.h"
#include "form/custom_page.h"
#include "form/report_dump.h"
#include "form/value_store.h"
#include "platform/dos_files.h"
#include "platform/host_block.h"

namespace {

namespace fs = std::filesystem;

constexpr char kFileDrive = 'R';  // the drive a report file is reached through

int usage() {
  std::cerr << "usage: landreport fields\n"
               "       landreport dump FILE\n"
               "       landreport json FILE\n";
  return 2;
}

// The module's services as the loader would leave them: a host segment with
// the defaults, C: the current directory, the values and buffers allocated
// and the custom page of the current directory applied.
void start_module(std::uint8_t* segment) {
  platform::fill_default_host_segment(segment);
  platform::host().attach(segment);
  app::set_terminate_handler([](int code, const std::string& message) {
    std::cerr << "landreport: " << message << '\n';
    std::exit(code == 0 ? 1 : code);
  });
  std::error_code ec;
  platform::dos_map_drive('C', fs::current_path(ec).string());
  platform::dos_set_current_drive('C');
  addendum::alloc_work_buffers();
  form::alloc_values();
  form::load_custom_page();
}

int show_report(const std::string& file, form::DumpFormat format) {
  std::error_code ec;
  fs::path path = fs::absolute(file, ec);
  if (ec || !fs::is_regular_file(path, ec)) {
    std::cerr << "landreport: " << file << ": no such file\n";
    return 1;
  }
  platform::dos_map_drive(kFileDrive, path.parent_path().string());
  std::string dos_path = std::string(1, kFileDrive) + ":\\" + path.filename().string();
  return form::print_report(dos_path.c_str(), file, format, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  std::string command = argv[1];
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
  return usage();
}
