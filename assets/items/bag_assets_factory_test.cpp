/*
 * Pins down the look-up rules of four art tables: which entry wins when several match, what stands
 * in when none does, and which misses are logged. The fixture writes its records as JSON beside
 * the sprites, material and templates they name, then reads the bag table and one cup for the
 * tests; other records are read by the tests that need them. Sprites are compared by name through
 * NameOf. The log is checked for silence as well as for messages, so a look-up added to a test can
 * change its expected log.
 */
#include "assets/items/bag_assets_factory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/items/art_tables_test_support.h"
#include "assets/items/card_rarity_assets_collection.h"
#include "assets/items/champion_badge_assets_factory.h"
#include "platform/engine/html_color.h"

namespace assets {
namespace {

using core::Json;
using gameplay_data::ItemRarity;
using testing::NameOf;

// Keys in `extra` are merged last and replace the basic ones. Bag("gold", "gold") has the nameKey
// "gold_name".
Json Bag(const std::string& type, const std::string& sprite, Json extra = Json::object()) {
  Json bag = {{"bagType", type}, {"bagSprite", sprite}, {"nameKey", type + "_name"}};
  bag.update(extra);
  return bag;
}

// Each ranked bag has the same type "t", so tests can tell them apart only by rank and sprite.
Json RankedBag(int32_t rank, const std::string& sprite) { return {{"rank", rank}, {"bag", Bag("t", sprite)}}; }

// The bag, tournament, rarity and badge tables packed into one bundle with
// their art, read back through the registry.
class BagAndBadgeTablesTest : public testing::ArtTablesTest {
 protected:
  BagAndBadgeTablesTest() {
    testing::TestBundle pack;
    // The records below refer to these sprites by name, so a record with a new sprite needs its
    // name added here.
    for (const char* sprite : {"gold", "gold_big", "prism", "t1", "t2", "t3", "f1", "f2", "small_t2", "common_one",
                               "common_many", "rare_one"}) {
      pack.Sprite(sprite);
    }
    // A template has two names: records use the first, look-ups give the second. "GoldTimeline" in
    // the gold bag therefore reads back as "BuildGoldTimeline".
    pack.Material("gold_material").Template("GoldTimeline", "BuildGoldTimeline").Template("Presenter", "BuildCard");
    // "gold" stands before "gold_big" so that a type containing both shows the effect of order,
    // and the null between them makes longer searches pass an empty entry. newCharacterPresenter
    // is left out on purpose of the test that expects none.
    pack.Record(
        "Bags",
        {{"bagAssets",
          {Bag("gold", "gold", {{"bagTimelineTemplate", "GoldTimeline"}, {"bagMaterialOverride", "gold_material"}}),
           nullptr, Bag("gold_big", "gold_big")}},
         {"tournamentBagAssets", {RankedBag(1, "f1"), RankedBag(2, "f2")}},
         {"prismBagAsset", Bag("prism", "prism")},
         {"newCardPresenter", "Presenter"}});
    // Ranks 1 to 3 give a last entry, t3, that differs from the factory's own last entry, f2, so a
    // result shows which list it came from.
    pack.Record("Cup", {{"CustomBagAssets", {RankedBag(1, "t1"), RankedBag(2, "t2"), RankedBag(3, "t3")}}});
    // Json::array keeps this a list of one entry; bare braces around a single value can be read as
    // the value itself.
    pack.Record("CupWithSmallBag",
                {{"CustomBagAssets",
                  Json::array({Json{{"rank", 2}, {"bag", Bag("t", "t2", {{"smallBagSprite", "small_t2"}})}}})}});
    pack.Record("PlainCup", {{"CustomBagAssets", Json::array()}, {"EventPopupBgColor", nullptr}});
    // The colour has no alpha; the gradient test expects it to read as 1.
    pack.Record("PaintedCup",
                Json::parse(R"({"EventPopupBgColor": {"colorKeys": [{"color": {"r": 1, "g": 0, "b": 0}}]}})"));
    // Rarity 0 is listed twice among the single cards to show that the first wins, and rarity 1 is
    // missing from the multiple cards to show that the lists do not stand in for each other.
    pack.Record("Rarities", {{"singleCard",
                              {{{"rarity", 0}, {"nameKey", "common"}, {"sprite", "common_one"}},
                               {{"rarity", 1}, {"nameKey", "rare"}, {"sprite", "rare_one"}},
                               {{"rarity", 0}, {"nameKey", "common_again"}}}},
                             {"multipleCards",
                              Json::array({Json{{"rarity", 0}, {"nameKey", "commons"}, {"sprite", "common_many"}}})}});
    pack.Record("Badges", {{"badgeAssets", {{{"nameKey", "bronze"}}, {{"nameKey", "silver"}}, {{"nameKey", "gold"}}}}});
    bundle_ = pack.Open();
    bags_ = Read<BagAssetsFactory>("Bags");
    cup_ = Read<TournamentAssets>("Cup");
  }

  std::shared_ptr<BagAssetsFactory> bags_;
  std::shared_ptr<TournamentAssets> cup_;
};

// The listed type is searched for inside the requested one, not the reverse. "tour3_prism"
// contains neither "gold" nor "gold_big", so the prism bag is tried; the capital in "Gold_big"
// defeats both.
TEST_F(BagAndBadgeTablesTest, ABagTypeFindsTheFirstListedTypeInsideItThenThePrismBag) {
  struct Case {
    std::string bag_type;
    std::string sprite;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"gold", "gold"},
      {"gold_big_tour3", "gold"},     // both listed types occur inside; the first listed wins
      {"tour3_prism", "prism"},
      {"Gold_big", ""},               // ordinal
      {"silver", ""}};
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(NameOf(bags_->GetBagSprite(c.bag_type)), c.sprite) << c.bag_type;

  EXPECT_EQ(bags_->GetBagTimelineTemplate("gold_tour1"), "BuildGoldTimeline");
  // A fatal check, because the next line dereferences the pointer.
  ASSERT_NE(bags_->GetBagMaterialOverride("gold_tour1"), nullptr);
  EXPECT_EQ(bags_->GetBagMaterialOverride("gold_tour1")->Name(), "gold_material");
  EXPECT_EQ(bags_->GetBagAssetsByType("silver"), nullptr);
  EXPECT_EQ(bags_->GetBagTimelineTemplate("silver"), std::nullopt);
  EXPECT_EQ(bags_->GetBagMaterialOverride("silver"), nullptr);
  EXPECT_EQ(bags_->GetNewCardPresenter(), "BuildCard");
  EXPECT_EQ(bags_->GetNewCharacterPresenter(), std::nullopt);
  // Covers the misses above too: an unknown bag type is a normal answer and leaves no log entry.
  EXPECT_TRUE(log_.Templates().empty());
}

// Rank 0 without a tournament gives f2 by falling to the last entry, while rank 2 gives the same
// sprite by a true match.
TEST_F(BagAndBadgeTablesTest, ATournamentBagIsTheRanksElseTheLastCandidate) {
  const auto plain = Read<TournamentAssets>("PlainCup");
  struct Case {
    int32_t rank;
    const TournamentAssets* tournament;
    std::string sprite;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {2, cup_.get(), "t2"},
      {7, cup_.get(), "t3"},         // no bag of that rank: the last one
      {1, plain.get(), "f1"},        // an empty custom list falls back to the factory's
      {2, nullptr, "f2"},
      {0, nullptr, "f2"}};
  // clang-format on
  for (const Case& c : cases)
    EXPECT_EQ(NameOf(bags_->GetTournamentBagSprite(c.rank, c.tournament)), c.sprite) << c.rank;
  // The tournament is bound once and the rank is passed per call, as a ranking list needs for its
  // rows.
  const auto callback = bags_->GetTournamentBagSpriteCallback(cup_);
  EXPECT_EQ(NameOf(callback(3)), "t3");
  // A null tournament is valid for a callback too and selects the factory's own list, whose first
  // entry has rank 1.
  EXPECT_EQ(bags_->GetTournamentBagAssetsCallback(nullptr)(1)->rank, 1);
}

TEST_F(BagAndBadgeTablesTest, ASmallTournamentBagFallsBackToTheLargeSprite) {
  const auto with_small = Read<TournamentAssets>("CupWithSmallBag");
  EXPECT_EQ(NameOf(bags_->GetTournamentSmallBagSprite(2, with_small.get())), "small_t2");
  EXPECT_EQ(NameOf(bags_->GetTournamentSmallBagSprite(2, cup_.get())), "t2");
  // The bag is chosen before its sprite: rank 9 falls to the cup's only bag, of rank 2, and then
  // that bag's small sprite is used.
  EXPECT_EQ(NameOf(bags_->GetTournamentSmallBagSpriteCallback(with_small)(9)), "small_t2");
}

TEST_F(BagAndBadgeTablesTest, NoCandidateBagGivesNoneAndLogs) {
  const BagAssetsFactory empty;
  EXPECT_EQ(empty.GetTournamentBagAssets(1, cup_.get())->rank, 1);  // the tournament's own list suffices
  EXPECT_TRUE(log_.Templates().empty());
  EXPECT_EQ(empty.GetTournamentBagAssets(1, nullptr), std::nullopt);
  EXPECT_EQ(empty.GetTournamentBagSprite(1, nullptr), std::nullopt);
  EXPECT_EQ(empty.GetTournamentSmallBagSprite(1, nullptr), std::nullopt);
  EXPECT_EQ(empty.GetBagSprite("gold"), std::nullopt);
  // One entry for each of the three tournament look-ups without a list. The failed GetBagSprite
  // adds nothing.
  EXPECT_EQ(log_.Templates().size(), 3u);
  EXPECT_EQ(log_.Templates()[0], "No tournament bag assets to show for rank 1");
}

// Quantities 0 and 1 read the single-card list, 2 and more the other. Five rare cards find nothing
// although a single rare card is listed.
TEST_F(BagAndBadgeTablesTest, ACardRarityComesFromTheListOfItsQuantity) {
  const auto rarities = Read<CardRarityAssetsCollection>("Rarities");
  struct Case {
    ItemRarity rarity;
    int32_t quantity;
    std::string name_key;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {ItemRarity::COMMON, 1, "common"},     // the first of that rarity
      {ItemRarity::COMMON, 0, "common"},
      {ItemRarity::COMMON, 2, "commons"},
      {ItemRarity::RARE, 1, "rare"},
      {ItemRarity::RARE, 5, ""},
      {ItemRarity::EPIC, 1, ""}};
  // clang-format on
  for (const Case& c : cases) {
    const CardRarityAssetPtr found = rarities->GetCardRarityAsset(c.rarity, c.quantity);
    EXPECT_EQ(found ? found->nameKey : "", c.name_key) << static_cast<int>(c.rarity) << " x" << c.quantity;
  }
  EXPECT_EQ(NameOf(rarities->GetCardRarityAsset(ItemRarity::COMMON, 3)->sprite), "common_many");
}

// Levels count from 0, so with three badges the valid range is 0 to 2: level 1000 becomes 2 and -1
// becomes 0.
TEST_F(BagAndBadgeTablesTest, ABadgeLevelIsClampedToTheTable) {
  const auto badges = Read<ChampionBadgeAssetsFactory>("Badges");
  ASSERT_EQ(badges->Count(), 3);
  // clang-format off
  const std::vector<std::pair<int32_t, std::string>> cases = {
      {0, "bronze"}, {2, "gold"}, {3, "gold"}, {1000, "gold"}, {-1, "bronze"}};
  // clang-format on
  for (const auto& [level, name_key] : cases) {
    EXPECT_EQ(badges->GetChampionBadgeAssetsByLevel(level)->nameKey, name_key) << level;
  }
  EXPECT_TRUE(log_.Templates().empty());
  // An empty table has no entry to clamp to, so the result is null and the requested level is
  // logged.
  EXPECT_EQ(ChampionBadgeAssetsFactory{}.GetChampionBadgeAssetsByLevel(0), nullptr);
  EXPECT_EQ(log_.Templates(), std::vector<std::string>{"No champion badge assets for level 0"});
}

TEST_F(BagAndBadgeTablesTest, ATournamentWithoutPopupGradientGetsTheBlueOne) {
  const auto plain = Read<TournamentAssets>("PlainCup");
  // The record's gradient is null, so a value here can only be the default; the check is fatal
  // because the next line dereferences it.
  ASSERT_TRUE(plain->EventPopupBgColor());
  const engine::Gradient& fallback = *plain->EventPopupBgColor();
  ASSERT_EQ(fallback.ColorKeys().size(), 2u);
  EXPECT_EQ(fallback.ColorKeys()[0].color, *engine::ParseHtmlColor("#0274D5"));
  EXPECT_EQ(fallback.ColorKeys()[1].color, *engine::ParseHtmlColor("#0D45D5"));
  EXPECT_EQ(fallback.ColorKeys()[1].time, 1.0f);
  EXPECT_EQ(fallback.Evaluate(0.5f).a, 1.0f);

  const auto painted = Read<TournamentAssets>("PaintedCup");
  EXPECT_EQ(painted->EventPopupBgColor()->ColorKeys().size(), 1u);  // authored: left alone
  EXPECT_EQ(painted->EventPopupBgColor()->Evaluate(0.0f), engine::Color(1, 0, 0, 1));

  // The defaults of a new asset.
  EXPECT_EQ(plain->TimelineFrameStroke(), engine::Color(0, 0, 0, 0));
  EXPECT_EQ(plain->RewardCellBgColor(), engine::Color(0, 0, 0, 0.5f));
  EXPECT_EQ(plain->LeagueCellBgColor(), engine::Color(0, 0, 0, 0.5f));
}

}  // namespace
}  // namespace assets
