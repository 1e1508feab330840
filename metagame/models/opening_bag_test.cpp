/*
 * Builds openings from one JSON helper and checks the translated content type, the plain members
 * and the two removals that must throw.
 */
#include "metagame/models/opening_bag.h"

#include <gtest/gtest.h>

namespace metagame {
namespace {

using core::Json;

// Takes Json rather than a string so that a row can pass null.
Json Opening(Json content_type) {
  return {{"openingChestId", "op-1"},
          {"tour", "Tour2"},
          {"contentType", content_type},
          {"rerollsLeft", 2},
          {"reward", {{"softCurrency", 40}, {"hardCurrency", 1}, {"items", Json::array()}}}};
}

TEST(OpeningBagTest, FreeAndVictoryOpenAsTheirBagTypes) {
  // The null row must read as the empty string instead of throwing.
  const std::pair<Json, const char*> rows[] = {
      {"free", "sponsor"}, {"victory", "gold"}, {"gold", "gold"}, {nullptr, ""}};
  for (const auto& [wire, content_type] : rows) {
    EXPECT_EQ(OpeningBag(Opening(wire)).ContentType(), content_type) << wire;
  }
}

TEST(OpeningBagTest, ReadsTheInterruptedOpening) {
  const OpeningBag bag(Opening("gold"));
  EXPECT_EQ(bag.Id(), "op-1");
  EXPECT_EQ(bag.TourId(), "Tour2");
  EXPECT_EQ(bag.RerollsLeft(), 2);
  // The prize is built from the same object, so it shares the opening's id.
  EXPECT_EQ(bag.Reward().Id(), "op-1");
  EXPECT_EQ(bag.Reward().SoftCurrency(), 40);
}

TEST(OpeningBagTest, NoRerollCountOrNoPrizeFails) {
  Json no_rerolls = Opening("gold");
  no_rerolls.erase("rerollsLeft");
  EXPECT_THROW(OpeningBag{no_rerolls}, core::JsonError);
  Json no_reward = Opening("gold");
  no_reward.erase("reward");
  EXPECT_THROW(OpeningBag{no_reward}, core::JsonError);
}

}  // namespace
}  // namespace metagame
