#pragma once

// Converts the players' aggregated item attributes into their soccer stats
// by fixed linear ranges: an attribute is clamped to its item-scale range and
// mapped onto the soccer range whose ends the tuning store holds, read at the
// moment of each conversion (agility also scaled by the remote BaseAgility).
// The table is a process-wide constant; the tuning values come from the
// store passed in. Single precision throughout, as both clients must compute
// the same stats.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/config/runtime_configuration.h"
#include "gameplay_data/match_data.h"
#include "match/simulation/match_data_wrapper.h"
#include "match/tuning/cheats_menu.h"

namespace simulation {

struct StatsConversion {
  using Getter = float (tuning::CheatsMenu::*)() const;

  float VolderMinValue;
  float VolderMaxValue;
  Getter SoccerMinValueGetter;
  Getter SoccerMaxValueGetter;
};

class VolderMatchDataToSoccerTransformer {
 public:
  static constexpr std::string_view kStamina = "stamina";
  static constexpr std::string_view kCurve = "curve";
  static constexpr std::string_view kAgility = "agility";
  static constexpr std::string_view kAttack = "attack";
  static constexpr std::string_view kDefense = "defense";
  static constexpr std::string_view kDive = "dive";

  static const std::map<std::string_view, StatsConversion>& StatsConvertionTable();

  // P1 into Player1, then P2 into Player2. REQUIRES: both profiles and their
  // physics records are present.
  static std::shared_ptr<SoccerMatchData> Transform(const tuning::CheatsMenu& cheats,
                                                    const core::IRuntimeConfiguration& configuration,
                                                    const gameplay_data::MatchData& matchData);
  static std::shared_ptr<SoccerGameplayProfile> TransformGameplayProfile(
      const tuning::CheatsMenu& cheats, const core::IRuntimeConfiguration& configuration,
      const gameplay_data::IPlayerGameplayProfile& profile);
  static SoccerGameplayStats TransformGameplayStats(const tuning::CheatsMenu& cheats,
                                                    const core::IRuntimeConfiguration& configuration,
                                                    const gameplay_data::AttributesWrapper& attributesWrapper);

  // The linear conversion. Throws std::out_of_range for a key not in the table.
  static float NormalizeAttribute(const tuning::CheatsMenu& cheats, std::string_view key, float value);
  // The same scaled by the remote BaseAgility; used for "agility".
  static float NormalizeAttribute(const tuning::CheatsMenu& cheats, const core::IRuntimeConfiguration& configuration,
                                  std::string_view key, float value);
};

}  // namespace simulation
