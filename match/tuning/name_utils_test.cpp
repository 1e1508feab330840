// The bot nickname table and its random draw.

#include "match/tuning/name_utils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace tuning {
namespace {

// Pins the table's exact make-up, so an edit to the names has to update these counts.
TEST(NameUtils, TableHoldsSingleWordAsciiNicknames) {
  const auto names = NameUtils::RandomNames();
  ASSERT_EQ(names.size(), 2231u);
  std::map<std::string_view, int> copies;
  int with_digits = 0;
  int with_full_stop = 0;
  for (std::string_view name : names) {
    EXPECT_GE(name.size(), 2u) << name;
    EXPECT_LE(name.size(), 19u) << name;
    // std::isalnum is undefined for negative values, which a plain char can hold, hence the cast.
    for (char c : name) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '.') << name;
    // The comparison adds 1 or 0, so this counts names and not digits.
    with_digits += name.find_first_of("0123456789") != std::string_view::npos;
    with_full_stop += name.find('.') != std::string_view::npos;
    ++copies[name];
  }
  int repeated = 0;
  for (const auto& [name, count] : copies) repeated += count > 1;
  // 2231 entries less 2121 distinct names leaves 110 extra copies, spread over 101 repeated names.
  EXPECT_EQ(copies.size(), 2121u);
  EXPECT_EQ(repeated, 101);
  EXPECT_EQ(with_digits, 34);
  EXPECT_EQ(with_full_stop, 1);
}

TEST(NameUtils, DrawsTheEntryAtTheIndexTheGeneratorGives) {
  const auto names = NameUtils::RandomNames();
  std::vector<std::pair<int32_t, int32_t>> asked;
  // The first, an inner and the last valid index.
  for (int32_t index : {0, 1234, 2230}) {
    // Stands in for the generator: it records the bounds asked for and answers a fixed index.
    auto range = [&](int32_t min, int32_t max) {
      asked.emplace_back(min, max);
      return index;
    };
    EXPECT_EQ(NameUtils::GetRandomBotName(range), names[index]);
  }
  for (const auto& bounds : asked) EXPECT_EQ(bounds, (std::pair<int32_t, int32_t>{0, 2231}));
}

TEST(NameUtils, ARandomDrawIsANonEmptyTableEntry) {
  // A fixed seed, so that repeated runs draw alike.
  std::mt19937 generator(7);
  auto range = [&](int32_t min, int32_t max) {
    // This distribution includes its upper bound, so the exclusive max is lowered by one.
    return std::uniform_int_distribution<int32_t>(min, max - 1)(generator);
  };
  const auto names = NameUtils::RandomNames();
  for (int i = 0; i < 100; ++i) {
    const std::string_view name = NameUtils::GetRandomBotName(range);
    EXPECT_FALSE(name.empty());
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end());
  }
}

}  // namespace
}  // namespace tuning
