/*
 * Checks that a premium config takes its values from a fixture and its on/off switch from the
 * runtime's remote configuration, and that a rejected update changes nothing. The runtime is built
 * before the config, which holds a reference to it and so must be destroyed first.
 */
#include "metagame/models/premium_config.h"

#include <gtest/gtest.h>

#include "metagame/models/config_test_support.h"

namespace metagame {
namespace {

TEST(PremiumConfigTest, FillsFromTheFixtureAndFollowsTheRemoteSwitch) {
  core::ReleaseRuntimeConfiguration runtime;
  PremiumConfig config(runtime);
  EXPECT_FALSE(config.Enabled());
  runtime.UpdateRemoteConfiguration(core::RemoteConfig::FromJson(core::Json{{"Premium", {{"Enabled", true}}}}));
  EXPECT_TRUE(config.Enabled());
  config.UpdateConfig(testing::ReadFixture("premium.json"));
  EXPECT_EQ(config.Hash(), "");
  EXPECT_EQ(config.ExtraDecksQty(), 2);
  EXPECT_EQ(config.FreeEntryTicketsPerDay(), 1);
  const PremiumPerks perks = config.Perks();
  EXPECT_TRUE(perks.FreeEntryEnabled);
  EXPECT_FALSE(perks.BagRerollEnabled);
  EXPECT_TRUE(perks.QuestRerollEnabled);
  EXPECT_TRUE(perks.QuestPremiumEnabled);
  EXPECT_TRUE(perks.ExtraDeckEnabled);
}

TEST(PremiumConfigTest, TicketsDefaultToZeroAndAFailedUpdateKeepsTheConfig) {
  core::ReleaseRuntimeConfiguration runtime;
  PremiumConfig config(runtime);
  core::Json file = testing::ReadFixture("premium.json");
  config.UpdateConfig(file);
  core::Json no_tickets = file;
  no_tickets["content"].erase("freeEntryTicketsAmount");
  // The fixture has 2 extra decks, so a 3 proves that this update went through and gives the
  // failing ones below a value to be compared with.
  no_tickets["content"]["extraDecksQty"] = 3;
  config.UpdateConfig(no_tickets);
  EXPECT_EQ(config.FreeEntryTicketsPerDay(), 0);
  core::Json no_bool = file;
  no_bool["content"]["perks"].erase("bagRerollEnabled");
  core::Json no_decks = file;
  no_decks["content"].erase("extraDecksQty");
  // The last input has a deck count of 1 but no perks: reading 1 afterwards would mean that the
  // count was stored before the perks were checked.
  for (const core::Json& bad : {no_bool, no_decks, core::Json{{"content", {{"extraDecksQty", 1}}}}}) {
    EXPECT_THROW(config.UpdateConfig(bad), core::JsonError) << bad.dump();
    EXPECT_EQ(config.ExtraDecksQty(), 3);
    EXPECT_TRUE(config.Perks().ExtraDeckEnabled);
  }
}

}  // namespace
}  // namespace metagame
