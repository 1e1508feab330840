#pragma once

// The bags config: every kind of bag the player can hold. The match bags, one
// per sub-type in file order with unlock time, rarity shares and contents per
// tour (and per tutorial); the victory bag filled by wins; the free bag; the
// quest bag with its cycle of sub-types; the gem price tiers of opening a
// match bag early; and the per-tour limit on card rerolls. Built empty and
// filled by UpdateConfig from the merged bag files; a failed update keeps
// what the config had. The price tiers must start at 0 hours and every tier
// must sell a positive number of seconds per gem, so the gem arithmetic never
// divides by zero. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/json/json_object_extensions.h"
#include "core/metagame_config.h"
#include "metagame/models/bag_prize_distribution.h"
#include "metagame/models/pack_reward.h"
#include "metagame/models/quest_utils.h"
#include "metagame/models/quests_config.h"

namespace metagame {

using PrizePerTourMap = core::OrderedMap<std::string, BagPrizeDistribution>;
using RarityToProbabilityMap = core::OrderedMap<std::string, float>;

class IBagConfig {
 public:
  virtual ~IBagConfig() = default;
  // Contents by tour id, and by tutorial id.
  virtual const PrizePerTourMap& PrizePerTour() const = 0;
  // Share of the random items per rarity id.
  virtual const RarityToProbabilityMap& RarityToProbability() const = 0;
};

class MatchBagConfig final : public IBagConfig {
 public:
  MatchBagConfig(std::string type, std::string sub_type, int64_t seconds_to_open,
                 RarityToProbabilityMap rarity_to_probability, PrizePerTourMap prize_per_tour)
      : type_(std::move(type)),
        sub_type_(std::move(sub_type)),
        seconds_to_open_(seconds_to_open),
        prize_per_tour_(std::move(prize_per_tour)),
        rarity_to_probability_(std::move(rarity_to_probability)) {}

  // Always "match".
  const std::string& Type() const { return type_; }
  const std::string& SubType() const { return sub_type_; }
  int64_t SecondsToOpen() const { return seconds_to_open_; }
  const PrizePerTourMap& PrizePerTour() const override { return prize_per_tour_; }
  const RarityToProbabilityMap& RarityToProbability() const override { return rarity_to_probability_; }

 private:
  std::string type_;
  std::string sub_type_;
  int64_t seconds_to_open_;
  PrizePerTourMap prize_per_tour_;
  RarityToProbabilityMap rarity_to_probability_;
};

using MatchBagConfigPtr = std::shared_ptr<const MatchBagConfig>;

// A value whose copies share the two maps.
class FreeBagConfig final : public IBagConfig {
 public:
  int32_t ClaimInterval() const { return claim_interval_; }
  void SetClaimInterval(int32_t value) { claim_interval_ = value; }
  // Share of a tour's trophy ceiling the player must hold there.
  float TourTrophiesThreshold() const { return tour_trophies_threshold_; }
  void SetTourTrophiesThreshold(float value) { tour_trophies_threshold_ = value; }
  int32_t MaxNumberOfRerolls() const { return max_number_of_rerolls_; }
  void SetMaxNumberOfRerolls(int32_t value) { max_number_of_rerolls_ = value; }
  const PrizePerTourMap& PrizePerTour() const override { return *prize_per_tour_; }
  void SetPrizePerTour(std::shared_ptr<const PrizePerTourMap> value) { prize_per_tour_ = std::move(value); }
  const RarityToProbabilityMap& RarityToProbability() const override { return *rarity_to_probability_; }
  void SetRarityToProbability(std::shared_ptr<const RarityToProbabilityMap> value) {
    rarity_to_probability_ = std::move(value);
  }

 private:
  int32_t claim_interval_ = 0;
  float tour_trophies_threshold_ = 0.0f;
  int32_t max_number_of_rerolls_ = 0;
  std::shared_ptr<const PrizePerTourMap> prize_per_tour_ = std::make_shared<PrizePerTourMap>();
  std::shared_ptr<const RarityToProbabilityMap> rarity_to_probability_ = std::make_shared<RarityToProbabilityMap>();
};

struct VictoryBagConfig {
  int32_t PointsToUnlock = 0;
  QuestDifficulty QuestChestPointsDifficulty = QuestDifficulty::Easy;
  int32_t RewardTrackClaimScore = 0;

  // The quest-chest points of a daily quest of QuestChestPointsDifficulty;
  // throws what the quests config throws.
  int32_t GetQuestChestPoints(const IQuestsConfig& quests_config) const {
    return quests_config.GetQuestChestPoints(QuestType::Daily, QuestChestPointsDifficulty);
  }
};

struct QuestBagTypeSpec {
  explicit QuestBagTypeSpec(int32_t points_to_claim) : PointsToClaim(points_to_claim) {}
  int32_t PointsToClaim;
};

struct QuestsBagConfig {
  // None until a file with "content" has been read; a null sub-type name of
  // the cycle reads as the empty string.
  std::optional<std::vector<std::string>> Cycle;
  std::optional<core::OrderedMap<std::string, QuestBagTypeSpec>> Types;
};

struct MatchChestAccelerationCost {
  // The tier covers the remaining time above this many hours.
  int32_t HoursRemaining = 0;
  // Seconds of unlock time one gem buys within the tier.
  int32_t SecondsPerGem = 0;
};

class IBagsConfig {
 public:
  virtual ~IBagsConfig() = default;
  // The first match bag of that sub-type; null when none.
  virtual MatchBagConfigPtr GetMatchBagConfigWithType(const std::string& type) const = 0;
  virtual VictoryBagConfig GetVictoryBagConfig() const = 0;
  virtual FreeBagConfig GetFreeBagConfig() const = 0;
  virtual std::shared_ptr<const QuestsBagConfig> GetQuestBagConfig() const = 0;
  // In rising order of HoursRemaining, the first at 0 hours.
  virtual const std::vector<MatchChestAccelerationCost>& GetMatchChestAccelerationCosts() const = 0;
  // The smaller of the reward's rerolls and its tour's limit.
  virtual int32_t GetChestsRerolls(const PackReward& reward) const = 0;
  // 2147483647 for a tour without a limit.
  virtual int32_t GetMaxChestRerolls(const std::string& tour_id) const = 0;
  // 0 for an unknown sub-type.
  virtual int64_t GetTotalSecondsToOpen(const std::string& subtype) const = 0;
};

class BagsConfig final : public IBagsConfig, public core::MetagameConfig {
 public:
  BagsConfig() = default;

  // Throws core::JsonError for a missing or ill-kinded required member, an
  // unconvertible value, or price tiers that do not start at 0 hours or sell
  // no seconds per gem; the config then keeps what it had. A file without
  // "content" empties the match bags, resets the victory and quest-bag
  // settings and keeps the free bag, price tiers and reroll limits.
  void UpdateConfig(const core::Json& data) override;

  MatchBagConfigPtr GetMatchBagConfigWithType(const std::string& type) const override;
  VictoryBagConfig GetVictoryBagConfig() const override { return _victoryBagConfig; }
  FreeBagConfig GetFreeBagConfig() const override { return _freeBagConfig; }
  std::shared_ptr<const QuestsBagConfig> GetQuestBagConfig() const override { return _questsBagConfig; }
  const std::vector<MatchChestAccelerationCost>& GetMatchChestAccelerationCosts() const override {
    return _accelerationCosts;
  }
  int32_t GetChestsRerolls(const PackReward& reward) const override;
  int32_t GetMaxChestRerolls(const std::string& tour_id) const override;
  int64_t GetTotalSecondsToOpen(const std::string& subtype) const override;

  // Match-bag sub-types in file order.
  const std::vector<MatchBagConfigPtr>& MatchBagConfigs() const { return _bagConfigs; }

 private:
  std::vector<MatchChestAccelerationCost> _accelerationCosts;
  core::OrderedMap<std::string, int32_t> _maxRerolls;
  std::vector<MatchBagConfigPtr> _bagConfigs;
  FreeBagConfig _freeBagConfig;
  std::shared_ptr<const QuestsBagConfig> _questsBagConfig = std::make_shared<QuestsBagConfig>();
  VictoryBagConfig _victoryBagConfig;
};

}  // namespace metagame
