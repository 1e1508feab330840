#pragma once

// The onboarding tutorials: their enumeration, server id strings and step
// counts. A tutorial is done when its stored step equals its step count; ids
// are matched exactly (case-sensitive). Stateless.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "gameplay_data/item_config.h"

namespace metagame {

enum class Tutorials : int32_t {
  GameplayStartupTutorial = 0,
  MetagameUpgradeTutorial = 1,
  GameplayMatchTutorial = 2,
  MetagameWrapupTutorial = 3,
  ChampionBadgeTutorial = 4,
  FinishedOnboarding = 5,
};

enum class MetagameUpgradeTutorialSteps : int32_t { OpenBag = 0, UpgradeCard = 1, Done = 2 };
enum class GameplayMatchTutorialSteps : int32_t { PlayMatch = 0, Done = 1 };
enum class MetagameWrapupTutorialSteps : int32_t { ChangeName = 0, PresentedTours = 1, Done = 2 };

class TutorialUtils {
 public:
  struct TutorialInfo {
    Tutorials Type;
    std::string_view Id;
    int32_t Steps;
  };

  static constexpr std::string_view kGameplayStartupTutorialId = "gameplay_startup_tutorial";
  static constexpr std::string_view kMetagameUpgradeTutorialId = "metagame_upgrade_tutorial";
  static constexpr std::string_view kGameplayMatchTutorialId = "gameplay_match_tutorial";
  static constexpr std::string_view kMetagameWrapUpTutorialId = "metagame_wrapup_tutorial";
  static constexpr std::string_view kChampionBadgeTutorialId = "champion_badge_tutorial";
  static constexpr std::string_view kFinishedTutorialId = "finished_tutorial";

  // clang-format off
  static constexpr std::array<TutorialInfo, 6> kTutorials{{
      {Tutorials::GameplayStartupTutorial, kGameplayStartupTutorialId, 1},
      {Tutorials::MetagameUpgradeTutorial, kMetagameUpgradeTutorialId, 2},
      {Tutorials::GameplayMatchTutorial,   kGameplayMatchTutorialId,   1},
      {Tutorials::MetagameWrapupTutorial,  kMetagameWrapUpTutorialId,  2},
      {Tutorials::ChampionBadgeTutorial,   kChampionBadgeTutorialId,   2},
      {Tutorials::FinishedOnboarding,      kFinishedTutorialId,        1},
  }};
  // clang-format on

  static constexpr gameplay_data::ItemType TUTORIAL_CARD_TYPE = gameplay_data::ItemType::Coach;
  static constexpr std::string_view TUTORIAL_CARD = "37f7510d-42fc-473c-b90d-60f4cf59480b";
  static constexpr std::string_view NYLON_STRING = "33cdfa58-11a7-472b-a409-c3ce53375b6b";

  // The step count of the row with this id; 0 when no row has it.
  static int32_t GetSteps(std::string_view tutorial_id);
  static int32_t GetLastStepIndex(std::string_view tutorial_id) { return GetSteps(tutorial_id) - 1; }
  // The id string of the tutorial; "unknown" for a value outside the table.
  static std::string GetTutorialId(Tutorials tutorial);
};

}  // namespace metagame
