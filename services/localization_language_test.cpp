// Language ids: matching against the known languages, the build's entries, file-safe tags.

#include "services/localization_language.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace services {
namespace {

// nullopt marks ids that no known row may claim. "zh-Hans-TW" is the subtle row: it names the
// Simplified script but must resolve to Traditional.
TEST(LocalizationLanguageTest, FirstMatchingKnownRowWins) {
  const std::vector<std::pair<const char*, std::optional<Language>>> cases{
      {"en-US", Language::English},
      {"en-GB", Language::English},
      {"EN-us", Language::English},
      {"es-419", Language::Spanish},
      {"es-MX", Language::Spanish},
      {"pt-PT", Language::Portuguese},
      {"ar", Language::Arabic},
      {"zh-Hans", Language::ChineseSimplified},
      {"zh-Hans-CN", Language::ChineseSimplified},
      {"zh-Hant", Language::ChineseTraditional},
      {"zh-TW", Language::ChineseTraditional},
      {"zh-HK", Language::ChineseTraditional},
      {"zh-MO", Language::ChineseTraditional},
      {"zh-Hans-TW", Language::ChineseTraditional},
      {"zh-CN", std::nullopt},
      {"xx", std::nullopt},
  };
  for (const auto& [id, expected] : cases) {
    const LocalizationLanguage* found = FindLanguage(KnownLanguages(), id);
    // This has to stop the test on a mismatch: a row found where none is expected would lead to
    // dereferencing an empty optional below.
    ASSERT_EQ(found != nullptr, expected.has_value()) << id;
    if (found) {
      EXPECT_EQ(found->GetLanguage(), *expected) << id;
    }
  }
}

// Both ids match the one Portuguese row, so the test shows that each call returns its own copy
// with its own id.
TEST(LocalizationLanguageTest, EachBuildIdGetsItsOwnEntry) {
  const LocalizationLanguage brazil = LanguageForBuildId("pt-BR");
  const LocalizationLanguage portugal = LanguageForBuildId("pt-PT");
  EXPECT_EQ(brazil.Id(), "pt-BR");
  EXPECT_EQ(portugal.Id(), "pt-PT");
  EXPECT_EQ(brazil.GetLanguage(), Language::Portuguese);
  EXPECT_EQ(brazil.DisplayName(), "Português");
  // The known table itself is not touched.
  EXPECT_EQ(FindLanguage(KnownLanguages(), "pt-BR")->Id(), "");
}

// An id outside the table is matched ignoring case, but only from its first character, hence the
// refusal of "axx-YY".
TEST(LocalizationLanguageTest, UnknownBuildIdMatchesItselfLiterally) {
  const LocalizationLanguage unknown = LanguageForBuildId("xx-YY");
  EXPECT_EQ(unknown.GetLanguage(), Language::Unknown);
  EXPECT_EQ(unknown.DisplayName(), "xx-YY");
  EXPECT_EQ(unknown.CultureInfo(), "xx");
  EXPECT_TRUE(unknown.Matches("xx-yy"));
  EXPECT_FALSE(unknown.Matches("axx-YY"));
  // Unescaped, the '.' would also match the "x" in "axb(", and the lone '(' would make the pattern
  // invalid.
  const LocalizationLanguage dotted = LanguageForBuildId("a.b(");
  EXPECT_TRUE(dotted.Matches("a.b("));
  EXPECT_FALSE(dotted.Matches("axb("));
  EXPECT_EQ(LanguageForBuildId("qq").CultureInfo(), "qq");
}

// "abcdefghi" has nine letters, one more than a subtag may have. The last bad tag has valid
// subtags throughout and is refused only for its total of 37 characters, over the limit of 35.
TEST(LocalizationLanguageTest, OnlyWellFormedTagsMayNameFiles) {
  for (const char* good : {"en", "en-US", "es-419", "zh-Hans-TW", "pt-BR"}) {
    EXPECT_TRUE(IsWellFormedLanguageTag(good)) << good;
  }
  for (const char* bad : {"", "../en", "en/US", "en_US", "en-", "-en", "en--US", "1en", "en US", "en.json", "abcdefghi",
                          "en-US-abcdefgh-abcdefgh-abcdefgh-abcd"}) {
    EXPECT_FALSE(IsWellFormedLanguageTag(bad)) << bad;
  }
}

}  // namespace
}  // namespace services
