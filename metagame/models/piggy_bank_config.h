#pragma once

// The piggy-bank config: per tour the ladder of piggy-bank levels (gem price
// of opening, points capacity, the most of each reward it pays), the points
// each bag type adds, how long a full piggy bank lasts, the tour from which
// it is offered and the share of capacity from which it opens. Built empty
// (no tours, no bag types) and filled by UpdateConfig; a failed update keeps
// what the config had. The file's hash is not kept. Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/json/json_object_extensions.h"
#include "core/metagame_config.h"

namespace metagame {

struct PiggyBankReward {
  std::string Type;
  std::optional<std::string> SubType;
  // The most of that reward the level pays.
  int32_t Amount = 0;
};

class IPiggyBankConfig {
 public:
  virtual ~IPiggyBankConfig() = default;
  virtual int64_t TimeToExpire() const = 0;
  virtual void SetTimeToExpire(int64_t seconds) = 0;
  virtual const std::string& MinTourID() const = 0;
  virtual void SetMinTourID(std::string value) = 0;
  virtual double ThresholdToOpen() const = 0;
  virtual void SetThresholdToOpen(double value) = 0;
  // The level lookups count levels from 1; they throw std::out_of_range for a tour without
  // levels or a level outside 1 to the tour's level count.
  virtual int32_t GetMaxScore(const std::string& tour_id, int32_t level) const = 0;
  virtual int32_t GetCostToOpen(const std::string& tour_id, int32_t level) const = 0;
  virtual bool IsValidChest(const std::string& chest_id) const = 0;
  // Throws std::out_of_range for a bag type without points; check IsValidChest first.
  virtual int32_t GetChestPoints(const std::string& chest_id) const = 0;
  virtual const std::vector<PiggyBankReward>& GetMaxRewards(const std::string& tour_id, int32_t level) const = 0;
  virtual std::string GetBagType() const = 0;
  // The level count of the first tour of the file. Throws std::out_of_range when there is none.
  virtual int32_t GetMaxLevel() const = 0;
};

class PiggyBankConfig final : public IPiggyBankConfig, public core::MetagameConfig {
 public:
  static constexpr const char* BagType = "piggyBank";

  struct PiggyBank {
    int32_t CostToOpen = 0;
    int32_t MaxPoints = 0;
    std::vector<PiggyBankReward> Rewards;
  };

  PiggyBankConfig() = default;

  // Throws core::JsonError for a missing required member, a tour that is not an array, a level
  // that is not an object, a points value that is not a JSON integer, or a "timeToExpire" that is
  // not a compact duration ("Invalid time format"); the config then keeps what it had. A file
  // without "content" changes nothing.
  void UpdateConfig(const core::Json& data) override;

  int64_t TimeToExpire() const override { return TimeToExpire_; }
  void SetTimeToExpire(int64_t seconds) override { TimeToExpire_ = seconds; }
  const std::string& MinTourID() const override { return MinTourID_; }
  void SetMinTourID(std::string value) override { MinTourID_ = std::move(value); }
  double ThresholdToOpen() const override { return ThresholdToOpen_; }
  void SetThresholdToOpen(double value) override { ThresholdToOpen_ = value; }
  int32_t GetMaxScore(const std::string& tour_id, int32_t level) const override {
    return Level(tour_id, level).MaxPoints;
  }
  int32_t GetCostToOpen(const std::string& tour_id, int32_t level) const override {
    return Level(tour_id, level).CostToOpen;
  }
  bool IsValidChest(const std::string& chest_id) const override { return _pointsPerChest.count(chest_id) != 0; }
  int32_t GetChestPoints(const std::string& chest_id) const override;
  const std::vector<PiggyBankReward>& GetMaxRewards(const std::string& tour_id, int32_t level) const override {
    return Level(tour_id, level).Rewards;
  }
  std::string GetBagType() const override { return BagType; }
  int32_t GetMaxLevel() const override;

 private:
  const PiggyBank& Level(const std::string& tour_id, int32_t level) const;

  core::OrderedMap<std::string, std::vector<PiggyBank>> _piggyBanks;
  core::OrderedMap<std::string, int32_t> _pointsPerChest;
  int64_t TimeToExpire_ = 0;
  std::string MinTourID_;
  double ThresholdToOpen_ = 0.0;
};

}  // namespace metagame
