#pragma once

// PracticeFactory builds the profiles of the player and of the tutorial coach
// from the player's own items and asks the match factory for the practice
// time trial, the onboarding match and the coach match, each with a new
// default gameplay configuration read from the preferences. Each call builds
// both profiles anew from the caches. Frame-loop only.

#include <memory>

#include "core/config/runtime_configuration.h"
#include "gameplay_data/item_config_collection.h"
#include "gameplay_data/player_profiles.h"
#include "match/descriptors/matchmaking_data_factory.h"
#include "match/front_end/match_factory.h"
#include "metagame/caches/inventory_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/caches/tutorial_cache.h"
#include "metagame/clients/tutorial_client.h"
#include "metagame/models/metagame_localization.h"
#include "platform/engine/preferences.h"

namespace matches {

class PracticeFactory final : public front_end::IPracticeFactory {
 public:
  // The coach's stroke power and accuracy (defense, attack, serve, setting)
  // and its speed.
  static constexpr float kCoachStrokeValue = 0.6f;
  static constexpr float kCoachCharacterSpeed = 3.0f;

  // The player's and the coach's names are the localized texts of "you" and
  // "coach". REQUIRES: no pointer is null; `preferences` outlives the factory.
  PracticeFactory(std::shared_ptr<const metagame::IPlayerCacheReadonly> playerCache,
                  std::shared_ptr<const metagame::IInventoryCacheReadonly> inventoryCache,
                  std::shared_ptr<const metagame::ITutorialCacheReadonly> tutorialCache,
                  std::shared_ptr<match_descriptors::MatchmakingDataFactory> matchmakingDataFactory,
                  std::shared_ptr<front_end::IMatchFactory> matchFactory,
                  std::shared_ptr<metagame::ITutorialClient> tutorialClient,
                  std::shared_ptr<const gameplay_data::IItemConfigCollection> itemsConfig,
                  std::shared_ptr<const core::IRuntimeConfiguration> configuration,
                  std::shared_ptr<metagame::IMetagameLocalization> localization,
                  const engine::Preferences& preferences);

  front_end::Match CreatePracticeTimeTrial(front_end::Action exit) override;
  front_end::Match CreateOnboardingMatch(std::shared_ptr<front_end::ILocalMatchFactory> localMatchFactory,
                                         front_end::TutorialCompleteCallback complete, int32_t tutorialStep,
                                         metagame::Tutorials tutorial) override;
  front_end::Match CreateCoachMatch(std::shared_ptr<front_end::ILocalMatchFactory> localMatchFactory,
                                    front_end::TutorialCompleteCallback complete, int32_t tutorialStep,
                                    metagame::Tutorials tutorial) override;

  // The player's profile (team A, gameplay id 0) and the coach's (team B,
  // gameplay id 1). Throw what the aggregation of the equipped items throws.
  std::shared_ptr<gameplay_data::PlayerGameplayProfile> GetProfile() const;
  std::shared_ptr<gameplay_data::PlayerGameplayProfile> GetTutorialBotProfile() const;

 private:
  std::shared_ptr<gameplay_data::AttributesWrapper> Aggregate(std::span<const gameplay_data::ServerItem> equipped,
                                                              bool coach) const;
  std::shared_ptr<const networking::IGameplayRemoteConfig> DefaultRemoteConfig() const;

  // Fixed after construction.
  const std::shared_ptr<const metagame::IPlayerCacheReadonly> player_cache_;
  const std::shared_ptr<const metagame::IInventoryCacheReadonly> inventory_cache_;
  const std::shared_ptr<const metagame::ITutorialCacheReadonly> tutorial_cache_;
  const std::shared_ptr<match_descriptors::MatchmakingDataFactory> matchmaking_data_factory_;
  const std::shared_ptr<front_end::IMatchFactory> match_factory_;
  const std::shared_ptr<metagame::ITutorialClient> tutorial_client_;
  const std::shared_ptr<const gameplay_data::IItemConfigCollection> items_config_;
  const std::shared_ptr<const core::IRuntimeConfiguration> configuration_;
  const std::shared_ptr<metagame::IMetagameLocalization> localization_;
  const engine::Preferences& preferences_;
};

}  // namespace matches
