// The shared string rules: the recommendation over a table of inventories, and the card's action rule.

#include "ui/screens/match_flow/string_suggestion.h"

#include <gtest/gtest.h>

#include <vector>

namespace match_flow {
namespace {

// Two table-driven tests pin down pure decisions about strings: which candidate
// ChooseRecommendedString picks for a gem balance, and which click action ActionOf derives from a
// card's data. Neither needs a fixture or a screen, since the input is plain data. EXPECT_EQ lets
// the remaining rows run after one fails.
constexpr const char* kRookie = gameplay_data::ItemConfigCollection::ROOKIE_STRING_ID;

// A candidate reads as id, copies owned, pack price. List order matters, because the best so far
// is displaced one by one: with a owned at 10 and b unowned at 15, 20 gems move the choice to b,
// while 14 gems leave it at a.
TEST(ChooseRecommendedStringTest, FollowsTheInventoryOrderRule) {
  struct Case {
    const char* name;
    std::vector<StringCandidate> candidates;
    int32_t gems;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {"nothing qualifies", {{"a", 3, std::nullopt}, {kRookie, 9, 1}}, 100, std::nullopt},
      {"the rookie string never, however many copies", {{kRookie, 50, 99}, {"a", 1, 5}}, 0, "a"},
      {"owned: the dearer pack wins", {{"a", 1, 10}, {"b", 2, 30}, {"c", 5, 20}}, 0, "b"},
      {"owned: an equal price keeps the first", {{"a", 1, 10}, {"b", 2, 10}}, 0, "a"},
      {"unowned and affordable, not cheaper, displaces an owned best", {{"a", 1, 10}, {"b", 0, 15}}, 20, "b"},
      {"unowned but unaffordable keeps the owned best", {{"a", 1, 10}, {"b", 0, 15}}, 14, "a"},
      {"unowned but cheaper keeps the owned best", {{"a", 1, 10}, {"b", 0, 5}}, 100, "a"},
      {"the first string is taken unaffordable; a later owned one replaces it", {{"b", 0, 15}, {"a", 1, 10}}, 0, "a"},
      {"10 and 30 unowned with 20 gems: the affordable one", {{"a", 0, 10}, {"b", 0, 30}}, 20, "a"},
      {"exactly affordable counts", {{"a", 0, 10}, {"b", 0, 20}}, 20, "b"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseRecommendedString(c.candidates, c.gems), c.expected) << c.name;
  }
}

TEST(MatchmakingConsumableCardViewTest, ActionFollowsTheData) {
  using Data = IMatchmakingConsumableCardView::ViewData;
  // Four of the five arguments are bools, so swapping two still compiles; their order is quantity,
  // equipped, consumable, pack, confirm.
  auto data = [](int32_t quantity, bool equipped, bool consumable, bool pack, bool confirm) {
    Data d;
    d.Quantity = quantity;
    d.IsEquipped = equipped;
    d.IsConsumable = consumable;
    d.HasPack = pack;
    d.Confirm = confirm;
    return d;
  };
  struct Case {
    Data data;
    CardClickAction expected;
  };
  // The last two rows show that with no copies left, Buy needs both the consumable flag and a
  // pack.
  const Case cases[] = {
      {data(0, false, false, false, true), CardClickAction::Confirm},  // the confirm step comes first
      {data(2, true, true, true, false), CardClickAction::None},       // the equipped label
      {data(2, false, true, true, false), CardClickAction::Equip},
      {data(0, true, true, true, false), CardClickAction::Buy},  // no copies left: buy even if equipped
      {data(0, false, false, true, false), CardClickAction::None},
      {data(0, false, true, false, false), CardClickAction::None},
  };
  for (const Case& c : cases) EXPECT_EQ(IMatchmakingConsumableCardView::ActionOf(c.data), c.expected);
}

}  // namespace
}  // namespace match_flow
