#pragma once

// Configs for the descriptor tests of client and match server: the items file of the gameplay-data tests, a bots
// config with one skill that overrides physics ("easy") and one that does not ("plain"), and points to win for
// two match types.

#include <memory>

#include "gameplay_data/bot_profile.h"
#include "gameplay_data/item_config_collection.h"
#include "gameplay_data/item_test_support.h"
#include "gameplay_data/matches_config.h"

namespace match_descriptors::testing {

// The four decision members of a bot entry, all parseable.
inline core::Json BotDecisions() {
  return core::Json::parse(R"({
      "receiveServeDecision": {"mode": {"standStill": 1, "advance": 0, "random": 0, "stepBack": 0},
                               "parameters": {"walkMagnitude": 1}},
      "movementDecision": {"mode": {"autoWalk": 1, "fastWalk": 0, "randomWalk": 0},
                           "parameters": {"fastWalkDistanceThreshold": 2, "advanceOnPowerDumpChance": 0.5}},
      "strokeDecision": {"mode": {"returnBall": 1, "randomTarget": 0, "nobleTarget": 0},
                         "parameters": {"minNormalizedSwipeSpeed": 0.2, "maxNormalizedSwipeSpeed": 0.8,
                                        "dumbStrokeHundredPercentRange": 1, "dumbStrokeFarRange": 3,
                                        "dumbStrokeFarChance": 0.1, "missStrokeChance": 0.05,
                                        "missStrokeOutboundRange": 2}},
      "emojiDecision": {"parameters": {"matchBegin": 0.5, "scorePoint": 0.5, "longRallyChance": 0.1,
                                       "longRallyCount": 6, "deuce": 0.2, "matchBeginEmojis": ["hi"],
                                       "scorePointEmojis": [], "deuceEmojis": []}}})");
}

struct DescriptorConfigs {
  DescriptorConfigs() {
    items->UpdateConfig(gameplay_data::testing::ItemsFile());
    const core::Json decisions = BotDecisions();
    core::Json easy = decisions;
    easy["physics"] = core::Json::parse(R"({"defenseAccuracy": 1, "agility": 2, "forwardSpeedMultiplier": 1,
      "backwardSpeedMultiplier": 1, "height": 1, "reach": 1, "verticalReachFactor": 1, "maxShotSpeed": 1,
      "servePower": 1, "attackPower": 1, "blocking": 1, "setting": 1, "serveAccuracy": 1, "attackAccuracy": 1,
      "defense": 1, "settingAccuracy": 1})");
    bots->UpdateConfig({{"content", {{"botsPerSkill", {{"easy", easy}, {"plain", decisions}}}}}});
    matches->UpdateConfig(core::Json::parse(R"({"content": {"pointsToWinMatch": {
      "tournamentMatch": {"T1": 5}, "friendMatch": {"default": 3}, "default": {"T1": 9}}}})"));
  }

  std::shared_ptr<gameplay_data::ItemConfigCollection> items = std::make_shared<gameplay_data::ItemConfigCollection>();
  std::shared_ptr<gameplay_data::BotsConfig> bots = std::make_shared<gameplay_data::BotsConfig>();
  std::shared_ptr<gameplay_data::MatchesConfig> matches = std::make_shared<gameplay_data::MatchesConfig>();
};

}  // namespace match_descriptors::testing
