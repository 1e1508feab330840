/*
 * Pins the exact texts of the encodings, character by character, including empty, null, unknown
 * and clashing input. Small builders make cards, deals, quests and inventories, and the fixture
 * supplies a catalogue and the invariant culture. In that catalogue itemA and itemC count as
 * coach, itemB as character and itemS as string, while itemA is rare and itemB common; the
 * expected texts depend on this. One test swaps the process-wide logger to count the catalogue's
 * log lines and uninstalls it again.
 */
#include "telemetry/game_analytics/analytics_encodings.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/logging/log_sink.h"
#include "core/logging/logger.h"
#include "telemetry/game_analytics/game_analytics_test_support.h"

namespace telemetry {
namespace {

using gameplay_data::PlayerItemInfo;
using gameplay_data::ServerItem;
using metagame::BagItemPrize;
using E = AnalyticsEncodings;

// The last two flags play no part here: the encodings read the id, copies and level of a card.
PlayerItemInfo Card(const std::string& id, int32_t copies, int32_t level) { return {id, copies, level, false, false}; }

// A gift costs 0; every other deal costs 1.
metagame::PlayerStoreDeal Deal(const std::string& item_id, int32_t limit, int32_t initial, int32_t delta,
                               int32_t multiplier, int32_t bought, bool gift = false) {
  metagame::PackReward reward;
  reward.Items()[item_id] = 1;
  // The constructor takes the limit after the initial price and the delta, so the arguments are in
  // another order than this helper's parameters.
  return {"pack-" + item_id, gift ? 0 : 1, initial, delta, limit, multiplier, bought, reward, ""};
}

// With both gems and coins at 0 the quest has no reward, which the texts show as "unknown:0".
metagame::Quest MakeQuest(int32_t gems, int32_t coins, int32_t score, int32_t target) {
  metagame::Quest quest;
  quest.Id = "q1";
  quest.TemplateId = "winMatches";
  quest.Difficulty = metagame::QuestDifficulty::Medium;
  quest.Rewards.Reward.SetHardCurrency(gems);
  quest.Rewards.Reward.SetSoftCurrency(coins);
  quest.Score = score;
  quest.TargetScore = target;
  return quest;
}

metagame::QuestList Quests(std::initializer_list<metagame::Quest> quests) {
  metagame::QuestList list;
  // Copies each quest into an object of its own, since the initializer list is gone after the
  // call.
  for (const metagame::Quest& quest : quests) list.push_back(std::make_shared<metagame::Quest>(quest));
  return list;
}

metagame::InventoryMap Owned(std::initializer_list<PlayerItemInfo> cards) {
  metagame::InventoryMap owned;
  // Keyed by the card's id, which must be set because it is dereferenced.
  for (const PlayerItemInfo& card : cards) owned[*card.ItemId()] = std::make_shared<PlayerItemInfo>(card);
  return owned;
}

class AnalyticsEncodingsTest : public ::testing::Test {
 protected:
  // Tests that need another catalogue or culture build their own and leave these as they are.
  std::shared_ptr<gameplay_data::ItemConfigCollection> catalogue = testing::SmallCatalogue();
  engine::CultureInfo culture = engine::CultureInfo::Invariant();
};

TEST_F(AnalyticsEncodingsTest, TheWorkedExample) {
  // The coach comes first in the input but the character first in the output, which shows the
  // grouping. itemC is written although it has 0 copies.
  const std::vector<PlayerItemInfo> cards = {Card("itemA", 3, 2), Card("itemB", 1, 1), Card("itemC", 0, 4)};
  EXPECT_EQ(E::StringfyInventoryCards(cards, *catalogue, culture),
            R"({"character":"itemB:1:1","coach":"itemA:3:2|itemC:0:4"})");
  EXPECT_EQ(E::StringfyDeckCards(cards, *catalogue, culture), R"({"character":"itemB:1","coach":"itemA:2|itemC:4"})");

  // itemA already stands for the coach type, so itemC is dropped from the gameplay text.
  const std::vector<ServerItem> equipped = {{"itemA", 2}, {"itemB", 1}, {"itemC", 4}};
  EXPECT_EQ(E::StringfyGameplayCards(equipped, *catalogue, culture), R"({"character":"itemB:1","coach":"itemA:2"})");

  EXPECT_EQ(E::StringfyCards(std::vector<BagItemPrize>{{"itemA", 3}, {"bag1", 1}}, culture), "itemA:3|bag1:1");

  const metagame::InventoryMap owned = Owned({Card("itemA", 1, 1)});
  // itemA is owned and bought twice: 20 + 5 * 2 = 30. itemB is not owned, so its multiplier
  // counts: 10 * 3 = 30. The gift itemC is left out.
  const std::vector<metagame::PlayerStoreDeal> deals = {Deal("itemA", 10, 20, 5, 0, 2), Deal("itemB", 5, 10, 0, 3, 0),
                                                        Deal("itemC", 1, 99, 0, 0, 0, /*gift=*/true)};
  EXPECT_EQ(E::StringfyShopCards(deals, owned, *catalogue, culture), R"({"common":"itemB:5:30","rare":"itemA:10:30"})");

  metagame::PackReward reward;
  reward.SetHardCurrency(5);
  reward.Chests()["bag1"] = 1;
  reward.Items()["itemA"] = 2;
  EXPECT_EQ(E::StringfyRewards(reward, culture), "Hard:5|bag1:1|itemA:2");

  // Without gems the coins are the main reward, hence "soft:100"; a score of 2 out of 5 is not
  // completed.
  EXPECT_EQ(E::StringfyQuest(MakeQuest(0, 100, 2, 5), culture), "q1:winMatches:medium:soft:100:2:5:False:False");

  core::OrderedMap<std::string, double> pings;
  pings["eu"] = 45.5;
  // A whole double is written without a decimal part, as "120".
  pings["us"] = 120;
  EXPECT_EQ(E::StringfyDictionary(&pings, culture), "eu:45.5|us:120");
}

TEST_F(AnalyticsEncodingsTest, FoldsAndJoinsNeverLeaveASeparatorBehind) {
  // clang-format off
  const std::pair<std::string, std::string> cases[] = {
      {E::StringfyCards(std::vector<BagItemPrize>{}, culture),                 ""},
      {E::StringfyCards(std::vector<BagItemPrize>{{"itemA", 1}}, culture),    "itemA:1"},
      {E::StringfyShopCardsInfo({{"itemA", 2}, {"itemB", 1}}, culture),        "itemA:2|itemB:1"},
      {E::StringfyInventoryCards({}, *catalogue, culture),                     "{}"},
      {E::StringfyDeckCards({Card("itemS", 2, 3)}, *catalogue, culture),       R"({"string":"itemS:3"})"},
      {E::StringfyQuests({}, culture),                                         ""},
      {E::StringfyQuests(Quests({MakeQuest(0, 1, 0, 1), MakeQuest(0, 2, 0, 1)}), culture),
       "q1:winMatches:medium:soft:1:0:1:False:False|q1:winMatches:medium:soft:2:0:1:False:False"},
      {E::StringfyRewards(metagame::PackReward{}, culture),                    ""},
      {E::StringfyRewards(std::vector<metagame::PackReward>{}, culture),       ""},
      {E::Stringfy(nullptr, culture),                                          ""},
  };
  // clang-format on
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
  // The null element leaves an empty place between two bars, and the bool is written as "True".
  const std::vector<AnalyticsValue> values = {std::string("a"), std::monostate{}, 1, true};
  EXPECT_EQ(E::Stringfy(&values, culture), "a||1|True");
  // The pointer needs a type because the template deduces Map from it; a bare nullptr would not
  // compile.
  const core::OrderedMap<std::string, int32_t>* no_map = nullptr;
  EXPECT_EQ(E::StringfyDictionary(no_map, culture), "");
}

TEST_F(AnalyticsEncodingsTest, GameplayCardsKeepTheFirstItemOfEachType) {
  // The reverse order of the coaches in the worked example, so what decides is the place in the
  // input, not the id.
  const std::vector<ServerItem> equipped = {{"itemC", 4}, {"itemA", 2}};
  EXPECT_EQ(E::StringfyGameplayCards(equipped, *catalogue, culture), R"({"coach":"itemC:4"})");
}

TEST_F(AnalyticsEncodingsTest, ShopCardsSkipGiftsAndPriceByOwnership) {
  // itemA is in the catalogue, so the gift flag alone keeps this deal out.
  const std::vector<metagame::PlayerStoreDeal> gifts = {Deal("itemA", 1, 5, 0, 0, 0, true)};
  EXPECT_EQ(E::StringfyShopCards(gifts, {}, *catalogue, culture), "{}");
  // Not owned: 20 * 3 = 60.
  const std::vector<metagame::PlayerStoreDeal> deal = {Deal("itemA", 4, 20, 5, 3, 1)};
  EXPECT_EQ(E::StringfyShopCards(deal, {}, *catalogue, culture), R"({"rare":"itemA:4:60"})");
  // Owned with 0 copies still counts as owned: 20 + 5 * 1 = 25.
  const metagame::InventoryMap owned = Owned({Card("itemA", 0, 1)});
  EXPECT_EQ(E::StringfyShopCards(deal, owned, *catalogue, culture), R"({"rare":"itemA:4:25"})");
}

TEST_F(AnalyticsEncodingsTest, QuestFieldsFollowTheRewardAndTheScore) {
  // clang-format off
  const std::pair<metagame::Quest, std::string> cases[] = {
      {MakeQuest(7, 100, 5, 5), "q1:winMatches:medium:hard:7:5:5:True:False"},
      {MakeQuest(0, 0, 6, 5),   "q1:winMatches:medium:unknown:0:6:5:True:False"},
  };
  // clang-format on
  for (const auto& [quest, expected] : cases) EXPECT_EQ(E::StringfyQuest(quest, culture), expected);
  // Covers the fields that MakeQuest fills: empty ids and an unset difficulty leave empty places,
  // the chest becomes "bag:2", and a score of 0 out of 0 counts as completed.
  metagame::Quest bare;
  bare.Claimed = true;
  bare.Rewards.Reward.Chests()["bag1"] = 2;
  EXPECT_EQ(E::StringfyQuest(bare, culture), ":::bag:2:0:0:True:True");
}

TEST_F(AnalyticsEncodingsTest, AnItemNamedLikeABagTakesTheBagsPlaceWithItsCount) {
  metagame::PackReward reward;
  reward.SetSoftCurrency(3);
  // "same" gets its place here, between bag0 and the items, and keeps it when the item of that
  // name sets the count to 9.
  reward.Chests()["bag0"] = 1;
  reward.Chests()["same"] = 1;
  reward.Items()["itemA"] = 2;
  reward.Items()["same"] = 9;
  EXPECT_EQ(E::StringfyRewards(reward, culture), "Soft:3|bag0:1|same:9|itemA:2");
  // The second reward is empty, which is why the expected text ends with a bar.
  EXPECT_EQ(E::StringfyRewards(std::vector<metagame::PackReward>{reward, metagame::PackReward{}}, culture),
            "Soft:3|bag0:1|same:9|itemA:2|");
}

TEST_F(AnalyticsEncodingsTest, EmptyIdsBecomeTheAllZeroIdentifier) {
  EXPECT_EQ(E::FormatEmptyId(""), "00000000-0000-0000-0000-000000000000");
  EXPECT_EQ(E::FormatEmptyId(std::nullopt), "00000000-0000-0000-0000-000000000000");
  EXPECT_EQ(E::FormatEmptyId("skin-1"), "skin-1");
}

TEST_F(AnalyticsEncodingsTest, OtherDecksSkipTheActiveDeckByIdentityNotByContent) {
  const std::vector<testing::OwnedCard> cards = {{"itemB", 1, 1}, {"itemA", 1, 2}};
  const testing::DeckPayload character{{{"character", "itemB"}}};
  // Differs from `character` in the equipped flag alone, so a comparison by content would drop
  // both decks, while the expected text still holds one.
  testing::DeckPayload active = character;
  active.equipped = true;
  testing::InventoryFixture three(testing::InventoryPayload(cards, {active, character, {{{"coach", "itemA"}}}}));
  // Empty slots are left out.
  EXPECT_EQ(E::GetPlayerOtherDecksString(three.cache, *catalogue, culture),
            R"({"character":"itemB:1"};{"coach":"itemA:2"})");
  // With the active deck as the sole deck nothing is left to join, and the text is empty rather
  // than "{}".
  testing::InventoryFixture one(testing::InventoryPayload(cards, {active}));
  EXPECT_EQ(E::GetPlayerOtherDecksString(one.cache, *catalogue, culture), "");
}

TEST_F(AnalyticsEncodingsTest, NumbersFollowTheCulture) {
  engine::CultureInfo german = culture;
  german.decimal_separator = ",";
  // A minus sign of three UTF-8 bytes, so the sign cannot be handled as one character.
  german.negative_sign = "\u2212";
  core::OrderedMap<std::string, double> pings;
  pings["eu"] = 45.5;
  EXPECT_EQ(E::StringfyDictionary(&pings, german), "eu:45,5");
  EXPECT_EQ(E::StringfyCards(std::vector<BagItemPrize>{{"itemA", -2}}, german), "itemA:\u22122");
  // The lowest int32_t has no positive counterpart in its own type, so its magnitude needs the
  // wider arithmetic.
  EXPECT_EQ(E::StringfyShopCardsInfo({{"x", std::numeric_limits<int32_t>::min()}}, culture), "x:-2147483648");
}

TEST_F(AnalyticsEncodingsTest, CardsAndDealsTheCatalogueLacksAreLeftOut) {
  // Records the catalogue's warnings so that the end of the test can count them.
  auto sink = std::make_shared<core::RecordingLogSink>();
  auto level = core::LoggerFactory::CreateLoggingLevelSwitch(core::LogEventLevel::Warning);
  core::Logger::Install(core::LoggerConfiguration(level).WriteTo(sink).CreateLogger());
  EXPECT_EQ(E::StringfyInventoryCards({Card("ghost", 1, 1), Card("itemB", 1, 1)}, *catalogue, culture),
            R"({"character":"itemB:1:1"})");
  EXPECT_EQ(E::StringfyGameplayCards({{"ghost", 1}}, *catalogue, culture), "{}");
  // An empty deck slot names no card: left out without a lookup, so without a log line.
  EXPECT_EQ(E::StringfyGameplayCards({{"", 0}, {"itemA", 2}, {"", 0}}, *catalogue, culture), R"({"coach":"itemA:2"})");
  // The reward holds no item, so the deal is dropped before any lookup and logs nothing.
  metagame::PlayerStoreDeal no_item("pack-empty", 5, 5, 0, 1, 1, 0, metagame::PackReward{}, "");
  EXPECT_EQ(E::StringfyShopCards({Deal("ghost", 1, 1, 1, 1, 0), no_item}, {}, *catalogue, culture), "{}");
  // The logger is global, so it is taken out before the test ends.
  core::Logger::Install(nullptr);
  // One line for each "ghost": in the inventory, the gameplay cards and the shop deal. The empty
  // ids and the deal without an item add none.
  EXPECT_EQ(sink->Lines().size(), 3u);
}

TEST_F(AnalyticsEncodingsTest, IdsAreWrittenUnescapedInsideTheirTextButTheJsonStaysValid) {
  // Separators inside an id stay as they are, so such a text cannot be split back reliably.
  EXPECT_EQ(E::StringfyCards(std::vector<BagItemPrize>{{"a:b|c", 1}}, culture), "a:b|c:1");
  auto odd = std::make_shared<gameplay_data::ItemConfigCollection>();
  // The id contains a quote character; type 1 files it under "coach".
  odd->UpdateConfig(core::Json::parse(R"({"hash": "h", "content": {
      "q\"uote": {"metagame": {"rarity": 0, "type": 1, "category": 3, "upgrades": []}, "physics": [{}]}}})"));
  // The quote is escaped once, by the JSON writer, and not by the card formatter.
  EXPECT_EQ(E::StringfyDeckCards({Card("q\"uote", 1, 2)}, *odd, culture), R"({"coach":"q\"uote:2"})");
}

}  // namespace
}  // namespace telemetry
