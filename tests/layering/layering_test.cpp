// The layers point down only: every #include of the module's folders names a header of its
// own folder or of a folder below it, and each layer's library links only to layers below it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The order of the layers, lowest first; folders of one rank may not include one another.
const std::map<std::string, int> kRank = {
    {"platform", 0}, {"console", 1}, {"addendum", 2}, {"form", 3},
    {"calc", 4},     {"library", 4}, {"app", 5},      {"delivery", 6},
    {"loader", 7},   {"tools", 7},   {"selector", 7},
};

bool allowed(const std::string& from, const std::string& to) {
  if (from == to) return true;
  const auto f = kRank.find(from), t = kRank.find(to);
  return f != kRank.end() && t != kRank.end() && t->second < f->second;
}

struct Include {
  std::string file;  // relative to the source tree
  int line;
  std::string target;  // "folder/name.h"
};

// Every quoted #include of the files of one folder.
std::vector<Include> includes_of(const fs::path& root, const std::string& folder) {
  static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<Include> out;
  const fs::path dir = root / folder;
  if (!fs::is_directory(dir)) return out;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    std::ifstream in(entry.path());
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
      ++number;
      std::smatch m;
      if (std::regex_search(text, m, kInclude))
        out.push_back({folder + "/" + entry.path().filename().string(), number, m[1]});
    }
  }
  return out;
}

std::string folder_of(const std::string& target) {
  const std::size_t slash = target.find('/');
  return slash == std::string::npos ? std::string() : target.substr(0, slash);
}

// Edges that break the order, as "file:line includes target".
std::vector<std::string> upward_includes(const fs::path& root) {
  std::vector<std::string> bad;
  for (const auto& [folder, rank] : kRank) {
    for (const Include& inc : includes_of(root, folder)) {
      if (!allowed(folder, folder_of(inc.target)))
        bad.push_back(inc.file + ":" + std::to_string(inc.line) + " includes " + inc.target);
    }
  }
  return bad;
}

TEST(Layering, TheRulesOfTheOrder) {
  EXPECT_TRUE(allowed("form", "form"));
  EXPECT_TRUE(allowed("form", "addendum"));
  EXPECT_TRUE(allowed("app", "calc"));
  EXPECT_TRUE(allowed("tools", "platform"));
  EXPECT_FALSE(allowed("addendum", "form"));
  EXPECT_FALSE(allowed("platform", "console"));
  EXPECT_FALSE(allowed("calc", "library"));  // one rank: neither includes the other
  EXPECT_FALSE(allowed("app", "loader"));
  EXPECT_TRUE(allowed("delivery", "app"));
  EXPECT_TRUE(allowed("tools", "delivery"));
  EXPECT_FALSE(allowed("app", "delivery"));
  EXPECT_FALSE(allowed("app", "selector"));
  EXPECT_FALSE(allowed("selector", "loader"));  // the programs' layers stand side by side
  EXPECT_TRUE(allowed("selector", "app"));
  EXPECT_FALSE(allowed("form", "support"));  // test helpers are no layer
}

TEST(Layering, AnUpwardIncludeIsFound) {
  const fs::path root = fs::temp_directory_path() / ("layering_" + std::to_string(::getpid()));
  fs::create_directories(root / "console");
  fs::create_directories(root / "form");
  std::ofstream(root / "console" / "screen.cpp") << "// A screen.\n"
                                                 << "#include \"console/screen.h\"\n"
                                                 << "#include \"platform/screen_memory.h\"\n"
                                                 << "  #  include \"form/page_draw.h\"\n";
  std::ofstream(root / "form" / "page.h") << "#include \"console/screen.h\"\n#include <map>\n";
  EXPECT_EQ(upward_includes(root),
            std::vector<std::string>{"console/screen.cpp:4 includes form/page_draw.h"});
  fs::remove_all(root);
}

TEST(Layering, EveryIncludeOfTheTreePointsDown) {
  const std::vector<std::string> bad = upward_includes(LANDFORM_SOURCE_DIR);
  std::ostringstream list;
  for (const std::string& b : bad) list << "\n  " << b;
  EXPECT_TRUE(bad.empty()) << "includes against the layer order:" << list.str();
}

// The link lists of CMakeLists.txt: set(LANDFORM_LAYER_BELOW_<layer> <layers>...).
TEST(Layering, EachLibraryLinksOnlyToLayersBelowIt) {
  std::ifstream in(fs::path(LANDFORM_SOURCE_DIR) / "CMakeLists.txt");
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  static const std::regex kBelow(R"re(set\(LANDFORM_LAYER_BELOW_(\w+)\s+([^)]*)\))re");
  std::set<std::string> seen;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kBelow);
       it != std::sregex_iterator(); ++it) {
    const std::string layer = (*it)[1];
    seen.insert(layer);
    std::istringstream below((*it)[2].str());
    std::string name;
    while (below >> name)
      EXPECT_TRUE(allowed(layer, name) && layer != name) << layer << " -> " << name;
  }
  for (const auto& [layer, rank] : kRank) {
    if (rank > 0 && layer != "tools") {
      EXPECT_TRUE(seen.count(layer)) << layer << " has no link list";
    }
  }
}

}  // namespace
