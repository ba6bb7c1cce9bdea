// The layers point down only: every #include of the module's folders names a header of its
// own folder or of a folder below it, each layer's library links only to layers below it, and
// a library calls a function of a layer above it only through a header of its own or lower.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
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

std::string folder_of(const std::string& target) {
  const std::size_t slash = target.find('/');
  return slash == std::string::npos ? std::string() : target.substr(0, slash);
}

bool is_source(const fs::path& path) {
  const std::string ext = path.extension().string();
  return (ext == ".h" || ext == ".cpp") && fs::is_regular_file(path);
}

// Every #include of the files of one folder and its subfolders: each quoted one, and each one
// in angle brackets that names a folder of the tree (the tree's root is on the include path,
// so <form/page_draw.h> reaches the form as "form/page_draw.h" does).
std::vector<Include> includes_of(const fs::path& root, const std::string& folder) {
  static const std::regex kInclude(R"re(^\s*#\s*include\s*(["<])([^">]+)[">])re");
  std::vector<Include> out;
  const fs::path dir = root / folder;
  if (!fs::is_directory(dir)) return out;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    if (!is_source(entry.path())) continue;
    std::ifstream in(entry.path());
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
      ++number;
      std::smatch m;
      if (!std::regex_search(text, m, kInclude)) continue;
      const std::string target = m[2];
      const std::string to = folder_of(target);
      if (m[1] == "<" && (to.empty() || !fs::is_directory(root / to))) continue;  // a system header
      out.push_back({fs::relative(entry.path(), root).string(), number, target});
    }
  }
  return out;
}

// Edges that break the order, as "file:line includes target", sorted.
std::vector<std::string> upward_includes(const fs::path& root) {
  std::vector<std::string> bad;
  for (const auto& [folder, rank] : kRank) {
    for (const Include& inc : includes_of(root, folder)) {
      if (!allowed(folder, folder_of(inc.target)))
        bad.push_back(inc.file + ":" + std::to_string(inc.line) + " includes " + inc.target);
    }
  }
  std::sort(bad.begin(), bad.end());
  return bad;
}

// The link lists of a CMakeLists.txt text: set(LANDFORM_LAYER_BELOW_<layer> <layers>...), and
// any target_link_libraries(lf_<layer> ...) that names lf_<layer> libraries of its own.
struct LinkLists {
  std::vector<std::string> bad;  // "layer -> layer" against the order
  std::set<std::string> listed;  // the layers with a LANDFORM_LAYER_BELOW_ list
};

LinkLists link_lists(const std::string& text) {
  static const std::regex kBelow(R"re(set\(LANDFORM_LAYER_BELOW_(\w+)\s+([^)]*)\))re");
  static const std::regex kTargetLinks(R"re(target_link_libraries\(\s*lf_(\w+)\s+([^)]*)\))re");
  static const std::regex kLayerLibrary(R"re(\blf_(\w+))re");
  LinkLists out;
  auto check = [&out](const std::string& layer, const std::string& name) {
    if (!allowed(layer, name) || layer == name) out.bad.push_back(layer + " -> " + name);
  };
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kBelow);
       it != std::sregex_iterator(); ++it) {
    out.listed.insert((*it)[1]);
    std::istringstream below((*it)[2].str());
    std::string name;
    while (below >> name) check((*it)[1], name);
  }
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kTargetLinks);
       it != std::sregex_iterator(); ++it) {
    const std::string args = (*it)[2];
    for (auto lib = std::sregex_iterator(args.begin(), args.end(), kLayerLibrary);
         lib != std::sregex_iterator(); ++lib)
      check((*it)[1], (*lib)[1]);
  }
  return out;
}

// What one layer's library defines (code and data) and what it takes from elsewhere, by the
// names nm gives them ("app::exit_with_message(int, char const*)").
struct LibrarySymbols {
  std::set<std::string> defined, undefined;
};

// The namespace and the plain name of a symbol: {"app", "exit_with_message"}.
struct SymbolName {
  std::string space, name;
};

SymbolName name_of(const std::string& symbol) {
  std::string plain;
  int depth = 0;  // template arguments and ABI tags ("[abi:cxx11]") are left out
  for (char c : symbol.substr(0, symbol.find('('))) {
    if (c == '<' || c == '[') ++depth;
    if (depth == 0) plain += c;
    if (c == '>' || c == ']') --depth;
  }
  const std::size_t first = plain.find("::"), last = plain.rfind("::");
  if (first == std::string::npos) return {"", plain};
  return {plain.substr(0, first), plain.substr(last + 2)};
}

bool is_word_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Whether the text holds `name` as a word of its own.
bool holds_word(const std::string& text, const std::string& name) {
  for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
    const std::size_t end = at + name.size();
    if ((at == 0 || !is_word_char(text[at - 1])) &&
        (end == text.size() || !is_word_char(text[end])))
      return true;
  }
  return false;
}

// The texts of the headers of each layer.
using LayerHeaders = std::map<std::string, std::vector<std::string>>;

// Whether a header of a layer of rank `rank` or lower declares the symbol in its namespace: the
// way a layer calls a feature defined above it (console/exit.h, form/recalc.h ...).
bool declared_at_or_below(const LayerHeaders& headers, int rank, const SymbolName& symbol) {
  if (symbol.space.empty()) return false;
  for (const auto& [layer, texts] : headers) {
    if (kRank.at(layer) > rank) continue;
    for (const std::string& text : texts) {
      const std::string opening = "namespace " + symbol.space;
      const bool opens = text.find(opening + " {") != std::string::npos ||
                         text.find(opening + "::") != std::string::npos;
      if (opens && holds_word(text, symbol.name)) return true;
    }
  }
  return false;
}

// The symbols each layer takes from a layer that is not below it, as "layer needs symbol of
// layer"; `declared` gets those that a header at or below the needing layer declares (the
// features declared low and defined high), `bad` every other one.
struct UpwardCalls {
  std::vector<std::string> declared, bad;
};

UpwardCalls upward_calls(const std::map<std::string, LibrarySymbols>& libraries,
                         const LayerHeaders& headers) {
  UpwardCalls out;
  for (const auto& [low, low_symbols] : libraries) {
    for (const auto& [high, high_symbols] : libraries) {
      if (high == low || allowed(low, high)) continue;
      for (const std::string& symbol : low_symbols.undefined) {
        if (!high_symbols.defined.count(symbol)) continue;
        const std::string edge = low + " needs " + symbol + " of " + high;
        if (declared_at_or_below(headers, kRank.at(low), name_of(symbol)))
          out.declared.push_back(edge);
        else
          out.bad.push_back(edge);
      }
    }
  }
  return out;
}

std::string output_of(const std::string& command) {
  std::string out;
  const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return out;
  char chunk[4096];
  for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, pipe.get())) > 0;)
    out.append(chunk, n);
  return out;
}

// nm's lines: "<address> <type> <name>" for a definition, "U <name>" (after blanks) for a need.
LibrarySymbols symbols_of(const fs::path& archive) {
  LibrarySymbols out;
  std::istringstream lines(output_of("nm -C '" + archive.string() + "' 2>/dev/null"));
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string first, type, name;
    fields >> first;
    if (first == "U") {
      std::getline(fields >> std::ws, name);
      out.undefined.insert(name);
      continue;
    }
    fields >> type;
    // Strong definitions only: an inline function or a template instance is in every library
    // that uses it.
    if (type.size() == 1 && std::string("TDBRGS").find(type[0]) != std::string::npos) {
      std::getline(fields >> std::ws, name);
      out.defined.insert(name);
    }
  }
  return out;
}

LayerHeaders headers_of(const fs::path& root) {
  LayerHeaders out;
  for (const auto& [layer, rank] : kRank) {
    if (!fs::is_directory(root / layer)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / layer)) {
      if (entry.path().extension() != ".h" || !entry.is_regular_file()) continue;
      std::ifstream in(entry.path());
      out[layer].emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
  }
  return out;
}

// Where the libraries were built: the build directory ctest names, else the one above this
// test program's folder.
fs::path build_dir() {
  if (const char* dir = std::getenv("LANDFORM_BUILD_DIR"); dir != nullptr && *dir != '\0')
    return dir;
  return fs::canonical("/proc/self/exe").parent_path().parent_path();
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
  fs::create_directories(root / "console" / "parts");
  fs::create_directories(root / "form");
  std::ofstream(root / "console" / "screen.cpp") << "// A screen.\n"
                                                 << "#include \"console/screen.h\"\n"
                                                 << "#include \"platform/screen_memory.h\"\n"
                                                 << "  #  include \"form/page_draw.h\"\n";
  std::ofstream(root / "console" / "parts" / "rows.h") << "#include <sys/stat.h>\n"
                                                       << "#include <vector>\n"
                                                       << "#include <form/screen_types.h>\n";
  std::ofstream(root / "form" / "page.h") << "#include \"console/screen.h\"\n#include <map>\n";
  EXPECT_EQ(upward_includes(root), (std::vector<std::string>{
                                       "console/parts/rows.h:3 includes form/screen_types.h",
                                       "console/screen.cpp:4 includes form/page_draw.h",
                                   }));
  fs::remove_all(root);
}

TEST(Layering, EveryIncludeOfTheTreePointsDown) {
  const std::vector<std::string> bad = upward_includes(LANDFORM_SOURCE_DIR);
  std::ostringstream list;
  for (const std::string& b : bad) list << "\n  " << b;
  EXPECT_TRUE(bad.empty()) << "includes against the layer order:" << list.str();
}

TEST(Layering, AnUpwardLinkIsFound) {
  const LinkLists lists = link_lists(
      "set(LANDFORM_LAYER_BELOW_form addendum)\n"
      "set(LANDFORM_LAYER_BELOW_calc form library)\n"
      "target_link_libraries(lf_${layer} PUBLIC ${links})\n"
      "target_link_libraries(lf_platform PUBLIC PkgConfig::NCURSESW)\n"
      "target_link_libraries(lf_console PUBLIC lf_platform lf_app)\n");
  EXPECT_EQ(lists.bad, (std::vector<std::string>{"calc -> library", "console -> app"}));
  EXPECT_EQ(lists.listed, (std::set<std::string>{"calc", "form"}));
}

TEST(Layering, EachLibraryLinksOnlyToLayersBelowIt) {
  std::ifstream in(fs::path(LANDFORM_SOURCE_DIR) / "CMakeLists.txt");
  const LinkLists lists = link_lists(std::string((std::istreambuf_iterator<char>(in)), {}));
  EXPECT_EQ(lists.bad, std::vector<std::string>{});
  for (const auto& [layer, rank] : kRank) {
    if (rank > 0 && layer != "tools") {
      EXPECT_TRUE(lists.listed.count(layer)) << layer << " has no link list";
    }
  }
}

TEST(Layering, ACallUpThatNoLowHeaderDeclaresIsFound) {
  const std::map<std::string, LibrarySymbols> libraries = {
      {"console", {{}, {"app::exit_with_message(int, char const*)", "app::secret()", "strlen"}}},
      {"addendum",
       {{},
        {"app::alloc_mem(unsigned long)", "form::field_at(int, int)",
         "library::names[abi:cxx11](char const*)"}}},
      {"calc", {{}, {"library::doc_command(unsigned short*, bool)", "library::browse()"}}},
      {"form", {{"form::field_at(int, int)"}, {}}},
      {"library",
       {{"library::doc_command(unsigned short*, bool)", "library::browse()",
         "library::names[abi:cxx11](char const*)"},
        {}}},
      {"app",
       {{"app::exit_with_message(int, char const*)", "app::secret()",
         "app::alloc_mem(unsigned long)"},
        {}}},
  };
  const LayerHeaders headers = {
      {"console",
       {"namespace app {\nvoid exit_with_message(int code, const char* text);\n"
        "void* alloc_mem(std::size_t size);\nvoid secret_word();\n}\n"}},
      {"addendum",
       {"namespace library {\nint doc_command(KeyCode* key, bool scrap);\n"
        "std::vector<std::string> names(const char* path);\n}\n"}},
      {"app", {"namespace app {\nvoid secret();\n}\n"}},  // above console: no way down
  };
  const UpwardCalls calls = upward_calls(libraries, headers);
  EXPECT_EQ(calls.bad, (std::vector<std::string>{
                           "addendum needs form::field_at(int, int) of form",
                           "calc needs library::browse() of library",
                           "console needs app::secret() of app",
                       }));
  // exit_with_message, alloc_mem, doc_command, and names behind its ABI tag
  EXPECT_EQ(calls.declared.size(), 4u);
}

// An extern declaration, a header of the layer above included by another name, a global: what
// the includes do not show, the libraries do.
TEST(Layering, NoLibraryCallsUpButThroughADeclaredFeature) {
  const fs::path build = build_dir();
  ASSERT_TRUE(fs::exists(build / "liblf_platform.a")) << "no libraries in " << build;
  std::map<std::string, LibrarySymbols> libraries;
  for (const auto& [layer, rank] : kRank) {
    const fs::path archive = build / ("liblf_" + layer + ".a");
    if (fs::exists(archive)) libraries[layer] = symbols_of(archive);
  }
  const UpwardCalls calls = upward_calls(libraries, headers_of(LANDFORM_SOURCE_DIR));
  // The fatal exits of console/exit.h reach app from below: the libraries were read.
  EXPECT_FALSE(calls.declared.empty());
  std::ostringstream list;
  for (const std::string& b : calls.bad) list << "\n  " << b;
  EXPECT_TRUE(calls.bad.empty()) << "calls against the layer order:" << list.str();
}

}  // namespace
