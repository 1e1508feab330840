#include "core/string_extensions.h"

#include <gtest/gtest.h>

#include <string>

namespace core {
namespace {

TEST(TitleCase, EmptyTextGivesEmpty) {
  EXPECT_EQ(ToTitleCase("", "en"), "");
  EXPECT_EQ(ToTitleCase(""), "");
  EXPECT_EQ(ToInvariantTitleCase(""), "");
}

TEST(TitleCase, InvariantCapitalisesEachWordAndLowersTheRest) {
  struct Case {
    std::string text;
    std::string expected;
  };
  const Case cases[] = {
      {"hELLO wORLD", "Hello World"},       {"WEEKEND CUP", "Weekend Cup"},
      {"éCOLE  nORMALE", "École  Normale"}, {"it's a WELL-known fact", "It's A Well-Known Fact"},
      {"tour 2 final", "Tour 2 Final"},
  };
  for (const Case& c : cases) EXPECT_EQ(ToInvariantTitleCase(c.text), c.expected) << c.text;
  EXPECT_EQ(ToTitleCase("hELLO wORLD", "und"), "Hello World");
  EXPECT_EQ(ToTitleCase("hELLO wORLD", ""), "Hello World");
}

TEST(TitleCase, FirstLettersFollowTheCulture) {
  EXPECT_EQ(ToTitleCase("istanbul", "tr"), "İstanbul");
  EXPECT_EQ(ToTitleCase("istanbul", "en"), "Istanbul");
  EXPECT_EQ(ToTitleCase("ijssel", "nl"), "IJssel");
}

}  // namespace
}  // namespace core
