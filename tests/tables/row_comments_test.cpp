// The screen data stays readable: every row of a field table in form/screens_*.cpp carries the
// field code of its position as a comment, and the codes name the table the row belongs to.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "form/screen_tables.h"

namespace {

namespace fs = std::filesystem;

struct FieldTableSource {
  std::string file, name;
  std::vector<std::string> codes;  // the comment code of each row, "" when it has none
};

// The field tables of one data file: from "FieldEntry name[...] = {" to the end marker row.
std::vector<FieldTableSource> field_tables_of(const fs::path& path) {
  static const std::regex kStart(R"(FieldEntry\s+(\w+)\s*\[[^\]]*\]\s*=\s*\{)");
  static const std::regex kCode(R"(//\s*([A-Z])-(\d+)-(\d+)\b)");
  std::vector<FieldTableSource> out;
  std::ifstream in(path);
  std::string line;
  bool inside = false;
  while (std::getline(in, line)) {
    std::smatch m;
    if (!inside && std::regex_search(line, m, kStart)) {
      out.push_back({path.filename().string(), m[1], {}});
      inside = true;
      continue;
    }
    if (!inside) continue;
    if (line.find("kEndMarker") != std::string::npos) {
      inside = false;
      continue;
    }
    if (line.find('{') == std::string::npos) continue;
    out.back().codes.push_back(
        std::regex_search(line, m, kCode) ? m.str(1) + "-" + m.str(2) + "-" + m.str(3) : "");
  }
  return out;
}

std::vector<FieldTableSource> all_field_tables() {
  std::vector<FieldTableSource> out;
  for (const auto& entry : fs::directory_iterator(fs::path(LANDFORM_SOURCE_DIR) / "form")) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("screens_", 0) != 0 || entry.path().extension() != ".cpp") continue;
    for (FieldTableSource& t : field_tables_of(entry.path())) out.push_back(std::move(t));
  }
  return out;
}

TEST(RowComments, EveryRowNamesTheCodeOfItsPosition) {
  const std::vector<FieldTableSource> tables = all_field_tables();
  int rows = 0;
  for (const FieldTableSource& t : tables) {
    SCOPED_TRACE(t.file + " " + t.name);
    ASSERT_FALSE(t.codes.empty());
    const std::string& first = t.codes.front();
    ASSERT_EQ(first.substr(first.rfind('-')), "-1");
    const std::string prefix = first.substr(0, first.rfind('-'));
    for (std::size_t i = 0; i < t.codes.size(); ++i)
      EXPECT_EQ(t.codes[i], prefix + "-" + std::to_string(i + 1)) << "row " << i;
    // The prefix names the screen that first shows the table, which holds as many fields.
    int row = -1, field = -1;
    ASSERT_TRUE(form::parse_field_code(first.c_str(), &row, &field));
    EXPECT_EQ(form::field_count(form::screen_table[row].fields), static_cast<int>(t.codes.size()));
    rows += static_cast<int>(t.codes.size());
  }
  // Every field table of the form once: the 25 value tables, with E-H and O-Q one layout and
  // S-1 to S-3 one layout.
  EXPECT_EQ(tables.size(), 22u);
  EXPECT_EQ(rows, form::kFieldCount - 97 - 2 * 43);
}

TEST(RowComments, AMisplacedRowIsFound) {
  const fs::path file =
      fs::temp_directory_path() / ("screens_probe_" + std::to_string(::getpid()) + ".cpp");
  std::ofstream(file) << "const FieldEntry x_fields[] = {\n"
                      << "    { 2, 8, \"One:\", 0, 2, 20, 5, 6, 0},  // X-1-1\n"
                      << "    { 3, 8, \"Two:\", 0, 3, 20, 5, 6, 0},  // X-1-3\n"
                      << "    { 0, 0, \"\", kEndMarker, 0, 0, 0, 0, 0},\n"
                      << "};\n";
  const std::vector<FieldTableSource> tables = field_tables_of(file);
  fs::remove(file);
  ASSERT_EQ(tables.size(), 1u);
  EXPECT_EQ(tables[0].codes, (std::vector<std::string>{"X-1-1", "X-1-3"}));
}

}  // namespace
