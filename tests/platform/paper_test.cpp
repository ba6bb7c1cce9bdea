// Paper names as the settings file and the command line give them, and the HostBlock byte.
#include "platform/paper.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(PaperNames, LetterAndA4InAnyCase) {
  struct Case {
    const char* name;
    bool ok;
    Paper paper;
  } cases[] = {{"letter", true, Paper::letter}, {"A4", true, Paper::a4},
               {"Letter", true, Paper::letter}, {"a5", false, Paper::a4},
               {"", false, Paper::a4},          {"a4 ", false, Paper::a4}};
  for (const Case& c : cases) {
    Paper paper = Paper::a4;  // a refused name leaves what was there
    EXPECT_EQ(paper_from_name(c.name, &paper), c.ok) << c.name;
    EXPECT_EQ(paper, c.paper) << c.name;
  }
}

TEST(PaperNames, NamesAndBytesGoBothWays) {
  for (Paper paper : {Paper::letter, Paper::a4}) {
    Paper back = paper == Paper::a4 ? Paper::letter : Paper::a4;
    EXPECT_TRUE(paper_from_name(paper_name(paper), &back));
    EXPECT_EQ(back, paper);
    EXPECT_EQ(paper_of_byte(static_cast<std::uint8_t>(paper)), paper);
  }
  EXPECT_EQ(paper_of_byte(7), Paper::letter);  // no paper of its own
}

}  // namespace
}  // namespace platform
