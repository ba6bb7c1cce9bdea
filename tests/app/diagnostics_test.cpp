// The diagnostic screen: its lines through standard output, the wait for a
// key, and the cleared screen it leaves.
#include "form/diagnostics.h"

#include <string>

#include "app_fixture.h"

namespace app_test {
namespace {

using DiagnosticsTest = AppFixture;

TEST_F(DiagnosticsTest, WritesItsLinesWaitsForAKeyAndClears) {
  char text[512];
  app::format_diagnostics(text, sizeof text);
  const std::string s(text);
  EXPECT_EQ(s.rfind("Form: Land Appraisal Report\nCompile version: 021892\nRelease version: "
                    "1.63.??\n\nHeap: \n_memavl()=",
                    0),
            0u);
  for (const char* item :
       {"\nstackavail()=", "\nsbrk(0)=", "\n\nFree system memory: ", "\nds=", "\ncs="}) {
    EXPECT_NE(s.find(item), std::string::npos) << item;
  }

  // The screen shows the lines while the key is read; keep a copy then.
  class Snapshot : public console_test::KeyScript {
   public:
    std::string rows[3];
    KeyCode read_key() override {
      for (int r = 0; r < 3; ++r) rows[r] = AppFixture::row_text(r, 27);
      return KeyScript::read_key();
    }
  } snapshot;
  snapshot.add('x');
  platform::set_keyboard(&snapshot);
  app::show_diagnostics();
  platform::set_keyboard(&keys);
  EXPECT_EQ(snapshot.rows[0], "Form: Land Appraisal Report");
  EXPECT_EQ(snapshot.rows[1].substr(0, 23), "Compile version: 021892");
  EXPECT_EQ(snapshot.rows[2].substr(0, 24), "Release version: 1.63.??");
  EXPECT_EQ(snapshot.pending(), 0u);
  EXPECT_EQ(text_at(0, 0, 27), std::string(27, ' '));
  EXPECT_EQ(attr_at(0, 0), console_test::attribute_of(11));
}

}  // namespace
}  // namespace app_test
