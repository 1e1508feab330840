/*
 * Turns bag openings into points for one bank and decides when it is full, shown or expired.
 * UpdateCache commits a load and AddPoints raises the score; both lead to ScheduleExpiry, whose
 * timer ends in HandlePiggyBankExpired and ForceExpire. Fullness is not stored but worked out from
 * score, capacity and clock at each query, so Score_ and ExpiresAt_ must be set before anything
 * asks for it. Capacity depends on tour and level, so changing either also shifts the state and
 * percentages.
 */
#include "metagame/caches/piggy_bank_cache.h"

#include <algorithm>

#include "metagame/caches/cache_load.h"
#include "metagame/models/metagame_utils.h"

namespace metagame {

PiggyBankCache::PiggyBankCache(const core::IClock& clock, const IPiggyBankConfig& piggy_config,
                               const IToursConfig& tours_config, const IPlayerCacheReadonly& player_cache,
                               const BagCache& bag_cache, const core::IRuntimeConfiguration& runtime_configuration,
                               DelayedDispatch dispatch_after)
    : clock_(clock),
      config_(piggy_config),
      tours_config_(tours_config),
      player_cache_(player_cache),
      bag_cache_(bag_cache),
      runtime_configuration_(runtime_configuration),
      dispatch_after_(std::move(dispatch_after)) {}

void PiggyBankCache::UpdateCache(const core::Json& data) {
  const bool enabled = runtime_configuration_.RemoteConfig()->PiggyBank().Enabled();
  const core::Json* bank = data.is_object() && data.contains("piggyBank") ? &data["piggyBank"] : nullptr;
  if (!enabled || bank == nullptr || !bank->is_object()) {
    // Just the flag is cleared: score, level and dates keep their earlier values, and observers
    // are not told.
    _initialized = false;
    return;
  }
  const auto points = GetRequired<int32_t>(*bank, "points", "piggyBank");
  const auto level = GetRequired<int32_t>(*bank, "level", "piggyBank");
  const auto resets = GetRequired<int32_t>(*bank, "resets", "piggyBank");
  auto tour_id = GetRequired<std::string>(*bank, "tourID", "piggyBank");
  const int64_t started_at =
      MetagameUtils::SecondsSinceStringDateWithMillis(GetRequired<std::string>(*bank, "startedAt", "piggyBank"));
  const int64_t expires_at =
      MetagameUtils::SecondsSinceStringDateWithMillis(GetRequired<std::string>(*bank, "expiresAt", "piggyBank"));

  _initialized = true;
  Score_ = points;
  // Starting level with the score makes the before-add queries show no gain until AddPoints runs.
  _scoreBeforeAddPoints = points;
  Level_ = level;
  _resets = resets;
  TourID_ = std::move(tour_id);
  StartedAt_ = started_at;
  ExpiresAt_ = expires_at;
  NotifyObservers();
  if (!AllBanksOpened()) ScheduleExpiry();
}

bool PiggyBankCache::IsFull() const {
  const int32_t max = MaxScore();
  // Without the check on max, a score of 0 would count as full at a capacity of 0.
  return max > 0 && Score_ >= max && clock_.Now() < ExpiresAt_;
}

bool PiggyBankCache::ShouldDisplayPiggyBank() const {
  return _initialized && MinTourReached() && _resets < MaxResets() && !AllBanksOpened();
}

std::vector<PiggyBankReward> PiggyBankCache::GetCurrentRewards() const {
  std::vector<PiggyBankReward> rewards = GetMaxRewards();
  const float rate = FillRate(Score_);
  // The cast drops the fraction: an amount of 120 at 60 of 100 points gives 72, and 25 at half
  // full gives 12.
  for (auto& reward : rewards) reward.Amount = static_cast<int32_t>(static_cast<float>(reward.Amount) * rate);
  return rewards;
}

PiggyBankState PiggyBankCache::GetState() const {
  if (IsFull()) return PiggyBankState::Full;
  // A bank at capacity whose window has passed fails IsFull and lands here, so it reads as
  // PartiallyFull if it meets the threshold.
  return MaxScore() > 0 && Score_ >= OpenThreshold() ? PiggyBankState::PartiallyFull : PiggyBankState::Empty;
}

PiggyBankState PiggyBankCache::GetStateBeforeAdd() const {
  const int32_t max = MaxScore();
  if (max <= 0) return PiggyBankState::Empty;
  // Unlike GetState, this ignores the expiry, since it describes the score alone.
  if (_scoreBeforeAddPoints >= max) return PiggyBankState::Full;
  return _scoreBeforeAddPoints >= OpenThreshold() ? PiggyBankState::PartiallyFull : PiggyBankState::Empty;
}

int64_t PiggyBankCache::GetRemainingTimeToExpire() const { return std::max<int64_t>(0, ExpiresAt_ - clock_.Now()); }

bool PiggyBankCache::ShouldTriggerAutomaticPopup() const {
  return ShouldDisplayPiggyBank() && IsFull() && !HasSeenOfferPopup();
}

bool PiggyBankCache::HasSeenOfferPopup() const {
  const std::string stored = player_cache_.LifetimeEvents().GetStringData(LastSeenPiggyBank);
  int64_t seen = 0;
  try {
    size_t used = 0;
    // std::stoll throws on text without a leading number but accepts "12abc" as 12, so the used
    // length is compared as well. Either way the stored value counts as 0.
    seen = std::stoll(stored, &used);
    if (used != stored.size()) seen = 0;
  } catch (const std::exception&) {
    seen = 0;
  }
  // The stored value is the expiry of the bank last seen, so a later bank with a later expiry
  // counts as unseen again.
  return seen >= ExpiresAt_;
}

void PiggyBankCache::SeenOfferPopup() {
  player_cache_.LifetimeEvents().SetStringData(LastSeenPiggyBank, std::to_string(ExpiresAt_));
}

bool PiggyBankCache::AddPoints(const std::string& chest_type) {
  // Refusing a full bank also keeps further bags from pushing its running expiry back.
  if (!_initialized || !config_.IsValidChest(chest_type) || !MinTourReached() || AllBanksOpened() || IsFull()) {
    return false;
  }
  const int32_t max = MaxScore();
  if (max <= 0) return false;
  _scoreBeforeAddPoints = Score_;
  // The sum is taken in 64 bits so it cannot overflow before the cap: 96 + 5 = 101 is stored as
  // 100.
  const int64_t sum = static_cast<int64_t>(Score_) + config_.GetChestPoints(chest_type);
  Score_ = static_cast<int32_t>(std::min<int64_t>(max, sum));
  if (Score_ >= max) {
    // The expiry must be set first, because ScheduleExpiry asks IsFull and captures this value for
    // its timer.
    ExpiresAt_ = clock_.Now() + config_.TimeToExpire();
    ScheduleExpiry();
  }
  NotifyObservers();
  return true;
}

void PiggyBankCache::ForceExpire() {
  // Level_ is kept, so the new start is at the same level; the raised reset count can hide the
  // bank through MaxResets.
  ExpiresAt_ = 0;
  Score_ = 0;
  StartedAt_ = clock_.Now();
  ++_resets;
  TourID_ = bag_cache_.GetFreeChestSuitableTour();
  NotifyObservers();
}

void PiggyBankCache::HandlePiggyBankExpired(int64_t scheduled_expires_at) {
  // A reload or refill that moved the expiry makes an older timer fail this comparison, so it
  // cannot empty the newer bank.
  if (ExpiresAt_ == scheduled_expires_at) ForceExpire();
}

float PiggyBankCache::FillRate(int32_t score) const {
  const int32_t max = MaxScore();
  if (max <= 0) return 0.0f;
  return std::min(1.0f, static_cast<float>(score) / static_cast<float>(max));
}

int32_t PiggyBankCache::OpenThreshold() const { return static_cast<int32_t>(config_.ThresholdToOpen() * MaxScore()); }

bool PiggyBankCache::MinTourReached() const {
  const auto tour = player_cache_.HighestUnlockedTour();
  return tour && tours_config_.IsTourEqualOrHigherThan(tour->TourId(), config_.MinTourID());
}

int32_t PiggyBankCache::MaxResets() const {
  const core::RemoteConfigPtr record = runtime_configuration_.RemoteConfig();
  const auto& piggy = record->PiggyBank();
  const auto& per_level = piggy.MaxResetsPerLevel();
  // The per-level limits are keyed by the level as decimal text, "2" for level 2.
  const auto found = per_level.find(std::to_string(Level_));
  return found != per_level.end() ? found->second : piggy.DefaultMaxResets();
}

void PiggyBankCache::ScheduleExpiry() {
  if (!IsFull() || !dispatch_after_) return;
  const int64_t scheduled = ExpiresAt_;
  // The callback captures no bare this, so it can run after the cache is destroyed: lock then
  // yields null.
  std::weak_ptr<PiggyBankCache*> self = self_;
  dispatch_after_(static_cast<float>(GetRemainingTimeToExpire()), [self, scheduled] {
    if (const auto cache = self.lock()) (*cache)->HandlePiggyBankExpired(scheduled);
  });
}

}  // namespace metagame
