#pragma once

// PiggyBankCache holds the player's piggy bank: points that bag openings add
// up to the level's capacity, and once full, a window until it expires in
// which it can be opened for gems. A shop load replaces it whole (read first,
// then committed) and notifies; with the feature off or no "piggyBank" member
// it only reads as not loaded. Filling it starts an expiry timer through the
// injected delayed dispatch; the timer holds the cache weakly and does
// nothing once ExpiresAt changed or the cache is gone. A capacity of 0 reads
// as an empty bank that never fills. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/config/runtime_configuration.h"
#include "core/metagame_cache.h"
#include "metagame/caches/bag_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/models/piggy_bank_config.h"
#include "metagame/models/tours_configs.h"

namespace metagame {

enum class PiggyBankState : int32_t { Empty = 0, PartiallyFull = 1, Full = 2 };

class IPiggyBankCacheReadonly : public core::IMetagameCacheDelegate<IPiggyBankCacheReadonly> {
 public:
  virtual int32_t Level() const = 0;
  virtual bool IsFull() const = 0;
  virtual bool ShouldDisplayPiggyBank() const = 0;
  virtual int32_t GetPercentageFull() const = 0;
  virtual int32_t GetPercentageFullBeforeAdd() const = 0;
  virtual std::vector<PiggyBankReward> GetMaxRewards() const = 0;
  virtual std::vector<PiggyBankReward> GetCurrentRewards() const = 0;
  virtual int32_t GetCostToOpen() const = 0;
  virtual PiggyBankState GetState() const = 0;
  virtual PiggyBankState GetStateBeforeAdd() const = 0;
  virtual int64_t GetRemainingTimeToExpire() const = 0;
  virtual std::string GetBagType() const = 0;
  virtual bool ShouldTriggerAutomaticPopup() const = 0;
  virtual bool HasSeenOfferPopup() const = 0;
  virtual void SeenOfferPopup() = 0;
};

class PiggyBankCache final : public core::MetagameCache<IPiggyBankCacheReadonly> {
 public:
  static constexpr const char* LastSeenPiggyBank = "LastSeenPiggyBank";
  // Runs `action` after `seconds` on the frame loop (the main-thread
  // dispatcher's DispatchAfter in the app).
  using DelayedDispatch = std::function<void(float seconds, std::function<void()> action)>;

  // REQUIRES: every reference outlives the cache.
  PiggyBankCache(const core::IClock& clock, const IPiggyBankConfig& piggy_config, const IToursConfig& tours_config,
                 const IPlayerCacheReadonly& player_cache, const BagCache& bag_cache,
                 const core::IRuntimeConfiguration& runtime_configuration, DelayedDispatch dispatch_after);

  // Throws core::JsonError for a present "piggyBank" missing a member or
  // with a malformed date, leaving the cache unchanged.
  void UpdateCache(const core::Json& data) override;

  int32_t Level() const override { return Level_; }
  bool IsFull() const override;
  bool ShouldDisplayPiggyBank() const override;
  int32_t GetPercentageFull() const override { return static_cast<int32_t>(FillRate(Score_) * 100.0f); }
  int32_t GetPercentageFullBeforeAdd() const override {
    return static_cast<int32_t>(FillRate(_scoreBeforeAddPoints) * 100.0f);
  }
  std::vector<PiggyBankReward> GetMaxRewards() const override { return config_.GetMaxRewards(TourID_, Level_); }
  std::vector<PiggyBankReward> GetCurrentRewards() const override;
  int32_t GetCostToOpen() const override { return config_.GetCostToOpen(TourID_, Level_); }
  PiggyBankState GetState() const override;
  PiggyBankState GetStateBeforeAdd() const override;
  int64_t GetRemainingTimeToExpire() const override;
  std::string GetBagType() const override { return config_.GetBagType(); }
  bool ShouldTriggerAutomaticPopup() const override;
  bool HasSeenOfferPopup() const override;
  void SeenOfferPopup() override;

  int32_t Score() const { return Score_; }
  void SetScore(int32_t value) { Score_ = value; }
  const std::string& TourID() const { return TourID_; }
  void SetTourID(std::string value) { TourID_ = std::move(value); }
  int64_t StartedAt() const { return StartedAt_; }
  void SetStartedAt(int64_t value) { StartedAt_ = value; }
  int64_t ExpiresAt() const { return ExpiresAt_; }
  void SetExpiresAt(int64_t value) { ExpiresAt_ = value; }
  void SetLevel(int32_t value) { Level_ = value; }
  int32_t Resets() const { return _resets; }

  // For an opened bag of `chest_type`; true (and notifies) when points were added.
  bool AddPoints(const std::string& chest_type);
  // Empties the bank for a new start at the bag cache's suitable tour; notifies.
  void ForceExpire();
  void HandlePiggyBankExpired(int64_t scheduled_expires_at);

 private:
  int32_t MaxScore() const { return config_.GetMaxScore(TourID_, Level_); }
  float FillRate(int32_t score) const;
  int32_t OpenThreshold() const;
  bool MinTourReached() const;
  bool AllBanksOpened() const { return Level_ > config_.GetMaxLevel(); }
  int32_t MaxResets() const;
  void ScheduleExpiry();

  // Fixed after construction.
  const core::IClock& clock_;
  const IPiggyBankConfig& config_;
  const IToursConfig& tours_config_;
  const IPlayerCacheReadonly& player_cache_;
  const BagCache& bag_cache_;
  const core::IRuntimeConfiguration& runtime_configuration_;
  DelayedDispatch dispatch_after_;
  // Timers hold this weakly to tell whether the cache still exists.
  std::shared_ptr<PiggyBankCache*> self_ = std::make_shared<PiggyBankCache*>(this);

  // Frame-loop state.
  bool _initialized = false;
  int32_t _resets = 0;
  int32_t _scoreBeforeAddPoints = 0;
  int32_t Score_ = 0;
  std::string TourID_;
  int64_t StartedAt_ = 0;
  int64_t ExpiresAt_ = 0;
  int32_t Level_ = 0;
};

}  // namespace metagame
