/*
 * Checks title case under the invariant, Turkish, English and Dutch rules, and collation under two
 * default locales. The tests that set ICU's default locale, which the whole process shares, save
 * it first and put it back at the end, so that later tests start from the same locale.
 */
#include "core/string_extensions.h"

#include <gtest/gtest.h>
#include <unicode/locid.h>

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

TEST(TitleCase, BothCasingsFollowTheCulture) {
  struct Case {
    std::string text;
    std::string culture;
    std::string expected;
  };
  // Turkish keeps its dotted and dotless i apart in both directions, whatever the process's culture.
  const Case cases[] = {
      {"istanbul ılık İzmir IĞDIR iyi", "tr", "İstanbul Ilık İzmir Iğdır İyi"},
      {"İZMİR", "tr", "İzmir"},
      {"istanbul", "en", "Istanbul"},
      {"ijssel", "nl", "IJssel"},
  };
  // An explicit culture must win over the default, so each case runs with an English and a Turkish
  // default: "istanbul" in "en" has to give "Istanbul" even under tr_TR.
  for (const char* current : {"en_US", "tr_TR"}) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale saved = icu::Locale::getDefault();
    icu::Locale::setDefault(icu::Locale(current), status);
    for (const Case& c : cases) EXPECT_EQ(ToTitleCase(c.text, c.culture), c.expected) << c.text << " in " << current;
    icu::Locale::setDefault(saved, status);
  }
}

TEST(CompareCultureAware, FollowsTheCurrentCulturesCollation) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Locale saved = icu::Locale::getDefault();
  icu::Locale::setDefault(icu::Locale("en_US"), status);
  // Case and accents weigh less than letters, unlike a byte comparison.
  EXPECT_EQ(CompareCultureAware("apple", "Banana"), -1);
  // The accent counts only when the letters tie; here "ecole2" has one character more, so it sorts
  // after. By bytes, é (0xC3 first) would come after e.
  EXPECT_EQ(CompareCultureAware("école", "ecole2"), -1);
  // Digits compare one at a time, not as numbers: 1 sorts before 7, so 10 comes before 7.
  EXPECT_EQ(CompareCultureAware("coach-10", "coach-7"), -1);
  EXPECT_EQ(CompareCultureAware("b", "a"), 1);
  EXPECT_EQ(CompareCultureAware("same", "same"), 0);
  icu::Locale::setDefault(icu::Locale("sv_SE"), status);
  EXPECT_EQ(CompareCultureAware("ö", "z"), 1) << "Swedish sorts ö after z";
  icu::Locale::setDefault(saved, status);
}

}  // namespace
}  // namespace core
