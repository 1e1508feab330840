#pragma once

// The champion-badge config: per A/B group and tour the ladder of champion
// badges, the wins a new player needs before badges start and how long a
// badge lasts. Whether the feature is on and the player's group are read
// from the remote configuration at each call, so a new login's values show
// at once. Built empty and filled by UpdateConfig; a failed update keeps what
// the config had; the file's hash is not kept. Main thread only.

#include <cstdint>
#include <string>

#include "core/config/runtime_configuration.h"
#include "core/json/json_object_extensions.h"
#include "core/metagame_config.h"
#include "metagame/models/metagame_utils.h"
#include "metagame/models/tour_champion_badges.h"

namespace metagame {

using TourChampionBadgesMap = core::OrderedMap<std::string, TourChampionBadges>;
using TourChampionBadgesPerGroupMap = core::OrderedMap<std::string, TourChampionBadgesMap>;

class IChampionBadgeConfig {
 public:
  virtual ~IChampionBadgeConfig() = default;
  virtual const TourChampionBadgesPerGroupMap& TourChampionBadgesPerGroup() const = 0;
  virtual int32_t MinWinCountOnboarding() const = 0;
  virtual TimeSpan ExpireTime() const = 0;
  // The tours of the current Group. Throws std::out_of_range when the file has no such group.
  virtual const TourChampionBadgesMap& ChampionBadgesPerTour() const = 0;
  virtual bool Enabled() const = 0;
  virtual std::string Group() const = 0;
};

class ChampionBadgeConfig final : public IChampionBadgeConfig, public core::MetagameConfig {
 public:
  // REQUIRES: `runtime_configuration` outlives the config.
  explicit ChampionBadgeConfig(const core::IRuntimeConfiguration& runtime_configuration)
      : _runtimeConfiguration(runtime_configuration) {}

  // Throws core::JsonError for a missing "championBadges" or "timeToExpire", a group that is not
  // an object, a tour that is not an array of badges, or a duration that does not parse; the
  // config then keeps what it had. A file without "content" changes nothing.
  void UpdateConfig(const core::Json& data) override;

  const TourChampionBadgesPerGroupMap& TourChampionBadgesPerGroup() const override {
    return TourChampionBadgesPerGroup_;
  }
  void SetTourChampionBadgesPerGroup(TourChampionBadgesPerGroupMap value) {
    TourChampionBadgesPerGroup_ = std::move(value);
  }
  int32_t MinWinCountOnboarding() const override { return MinWinCountOnboarding_; }
  void SetMinWinCountOnboarding(int32_t value) { MinWinCountOnboarding_ = value; }
  TimeSpan ExpireTime() const override { return ExpireTime_; }
  void SetExpireTime(TimeSpan value) { ExpireTime_ = value; }
  const TourChampionBadgesMap& ChampionBadgesPerTour() const override;
  bool Enabled() const override;
  std::string Group() const override;

 private:
  const core::IRuntimeConfiguration& _runtimeConfiguration;
  TourChampionBadgesPerGroupMap TourChampionBadgesPerGroup_;
  int32_t MinWinCountOnboarding_ = 0;
  TimeSpan ExpireTime_{0};
};

}  // namespace metagame
