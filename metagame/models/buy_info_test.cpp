/*
 * Covers how a price picks its currency, from a table of JSON inputs, and how an asset reads its
 * defaults, compares, hashes and reports being empty.
 */
#include "metagame/models/buy_info.h"

#include <gtest/gtest.h>

#include "metagame/models/asset.h"

namespace metagame {
namespace {

TEST(BuyInfo, GemsTakePrecedenceAndNothingIsFree) {
  struct Case {
    const char* json;
    BuyInfo::CurrencyType currency;
  };
  // clang-format off
  const Case cases[] = {
      {R"({"hardCurrency": 50, "softCurrency": 1000})", BuyInfo::CurrencyType::Hard},
      {R"({"softCurrency": 1000})",                     BuyInfo::CurrencyType::Soft},
      {R"({"hardCurrency": -1, "softCurrency": 1})",    BuyInfo::CurrencyType::Soft},
      {R"({})",                                         BuyInfo::CurrencyType::None},
      {R"({"hardCurrency": 0, "softCurrency": -5})",    BuyInfo::CurrencyType::None},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Names the failing row by its JSON.
    SCOPED_TRACE(c.json);
    EXPECT_EQ(BuyInfo(core::Json::parse(c.json)).Currency(), c.currency);
  }
  // None is 3, not the next number after Hard; renumbering the enum fails here.
  EXPECT_EQ(static_cast<int>(BuyInfo::CurrencyType::None), 3);
  // Both arguments are int32_t, so only their order tells gems from coins.
  EXPECT_EQ(BuyInfo(0, 7).SoftCurrency(), 7);
}

TEST(Asset, TakesTheCallersDefaultsAndComparesBothParts) {
  const Asset read(core::Json::parse(R"({"name": "banner"})"), "fallback", "offers");
  EXPECT_EQ(read.Name(), "banner");
  // The JSON has no bundle, so the default applies, while the name it does have beats "fallback".
  EXPECT_EQ(read.Bundle(), "offers");
  EXPECT_EQ(read, Asset("banner", "offers"));
  EXPECT_EQ(std::hash<Asset>{}(read), Asset("banner", "offers").GetHashCode());
  EXPECT_NE(read, Asset("banner", std::nullopt));
  EXPECT_EQ(Asset(std::nullopt, std::nullopt), Asset(std::nullopt, std::nullopt));
  // Equality tells an empty name from an absent one, although Empty() below is true for both.
  EXPECT_NE(Asset("", std::nullopt), Asset(std::nullopt, std::nullopt));
  EXPECT_EQ(Asset(std::nullopt, std::nullopt).GetHashCode(), 0u);

  const Asset name_only("banner", std::nullopt);
  EXPECT_FALSE(name_only.Empty());
  EXPECT_FALSE(name_only.HasBundle());
  EXPECT_TRUE(Asset("", "offers").Empty());
  EXPECT_TRUE(Asset(core::Json::object(), std::nullopt, std::nullopt).Empty());
}

}  // namespace
}  // namespace metagame
