#pragma once

// PlayerCache is one login's copy of the player's profile: identity, name,
// coins and gems (part of the gems can be reserved), trophies overall and per
// tour, match statistics, rating, linked accounts and the slowdown curve.
// A load reads the whole payload aside and commits it only when every member
// has read; a failing load changes nothing and notifies nobody. Writers change
// it at once; the write table of each operation says whether it notifies.
// The access token is readable for other subsystems but no text form of the
// cache carries it. Frame-loop only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/config/runtime_configuration.h"
#include "core/metagame_cache.h"
#include "gameplay_data/player_item_info.h"
#include "metagame/models/bag_prize.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/pack_reward.h"
#include "metagame/models/player.h"
#include "metagame/models/player_lifetime_events.h"
#include "metagame/models/tours_configs.h"

namespace metagame {

enum class SyncProviderType : int32_t { Null = 0, Facebook = 1, GooglePlay = 2, GameCenter = 3, AppleId = 4 };

struct SlowdownFactorSlopeRange {
  int32_t MinTrophies = 0;
  int32_t MaxTrophies = 0;
  float SlowdownFactorSlope = 0.0f;
  float SlowdownFactor = 0.0f;
};

using TourInfoMap = core::OrderedMap<std::string, gameplay_data::TourInfo>;

class IPlayerCacheReadonly : public core::IMetagameCacheDelegate<IPlayerCacheReadonly> {
 public:
  // Empty when the cache holds no account record.
  virtual std::string PlayerId() const = 0;
  virtual std::string PlayerAccessToken() const = 0;
  virtual const std::string& Name() const = 0;
  virtual bool HasSetName() const = 0;
  // The name, or the localized "you" for a guest name; empty for no name.
  virtual std::string TutorialName() const = 0;
  virtual const std::string& ProviderUserPicUrl() const = 0;
  virtual int64_t SoftCurrency() const = 0;
  // Gems held minus those reserved.
  virtual int32_t HardCurrency() const = 0;
  virtual int32_t Trophies() const = 0;
  virtual int32_t MaxTrophies() const = 0;
  virtual int32_t TotalMatches() const = 0;
  virtual int32_t Wins() const = 0;
  virtual int32_t Losses() const = 0;
  virtual int32_t WinStreak() const = 0;
  virtual int32_t MaxWinStreak() const = 0;
  virtual uint64_t TotalEarned() const = 0;
  virtual bool IsPayer() const = 0;
  virtual int32_t NameChangeCount() const = 0;
  virtual IPlayerLifetimeEvents& LifetimeEvents() const = 0;
  virtual float EloMu() const = 0;
  virtual float EloSigma() const = 0;
  virtual const TourInfoMap& InfoPerTour() const = 0;
  virtual const std::string& GameCenterId() const = 0;
  virtual const std::string& FacebookId() const = 0;
  virtual const std::string& GooglePlayId() const = 0;
  virtual const std::string& AppleId() const = 0;
  virtual bool SeenCapLevel() const = 0;
  virtual void SetSeenCapLevel(bool value) = 0;
  virtual bool CanEnterMatchMaking() const = 0;
  virtual float SlowdownFactor() const = 0;
  // Null when the cache holds no record.
  virtual const Player* GetPlayer() const = 0;
  virtual int32_t TrophiesInTour(const std::string& tour_id) const = 0;
  // Nullopt when no tour was reached.
  virtual std::optional<TourConfig> HighestUnlockedTour() const = 0;
  virtual std::optional<TourConfig> HighestUnlockedTour(const IToursConfig& tours_configs) const = 0;
  virtual std::optional<TourConfig> HighestAvailableTour(const IToursConfig& tours_configs) const = 0;
  virtual float GetWinPercentage() const = 0;
  virtual bool IsShopUnlocked() const = 0;
  virtual bool HasUnlockedTour(const std::string& tour_id) const = 0;
};

class PlayerCache final : public core::MetagameCache<IPlayerCacheReadonly> {
 public:
  static constexpr const char* kCapLevelEvent = "cap_level_popup";

  // REQUIRES: every reference outlives the cache; `player` may be null.
  PlayerCache(const Player* player, IPlayerLifetimeEvents& lifetime_events, const IToursConfig& tours_config,
              const core::IRuntimeConfiguration& configuration, IMetagameLocalization& localization);

  // Throws core::JsonError on a malformed payload, leaving the cache unchanged.
  void UpdateCache(const core::Json& data) override;

  std::string PlayerId() const override;
  std::string PlayerAccessToken() const override;
  const std::string& Name() const override { return state_.name; }
  bool HasSetName() const override;
  std::string TutorialName() const override;
  const std::string& ProviderUserPicUrl() const override { return state_.provider_user_pic_url; }
  int64_t SoftCurrency() const override { return state_.soft_currency; }
  int32_t HardCurrency() const override { return state_.hard_currency - reserved_hard_currency_; }
  int32_t Trophies() const override { return state_.trophies; }
  int32_t MaxTrophies() const override { return state_.max_trophies; }
  int32_t TotalMatches() const override { return state_.wins + state_.losses; }
  int32_t Wins() const override { return state_.wins; }
  int32_t Losses() const override { return state_.losses; }
  int32_t WinStreak() const override { return state_.win_streak; }
  int32_t MaxWinStreak() const override { return state_.max_win_streak; }
  uint64_t TotalEarned() const override { return state_.total_earned; }
  bool IsPayer() const override { return state_.is_payer; }
  int32_t NameChangeCount() const override { return state_.name_change_count; }
  IPlayerLifetimeEvents& LifetimeEvents() const override { return lifetime_events_; }
  float EloMu() const override { return state_.elo_mu; }
  float EloSigma() const override { return state_.elo_sigma; }
  const TourInfoMap& InfoPerTour() const override { return state_.info_per_tour; }
  const std::string& GameCenterId() const override { return state_.game_center_id; }
  const std::string& FacebookId() const override { return state_.facebook_id; }
  const std::string& GooglePlayId() const override { return state_.google_play_id; }
  const std::string& AppleId() const override { return state_.apple_id; }
  bool SeenCapLevel() const override { return lifetime_events_.HasSeen(kCapLevelEvent); }
  void SetSeenCapLevel(bool value) override { lifetime_events_.MarkSeen(kCapLevelEvent, value); }
  bool CanEnterMatchMaking() const override { return SoftCurrency() >= 0 && HardCurrency() >= 0; }
  float SlowdownFactor() const override { return GetSlowdownFactor(state_.max_trophies); }
  const Player* GetPlayer() const override { return player_; }
  int32_t TrophiesInTour(const std::string& tour_id) const override;
  std::optional<TourConfig> HighestUnlockedTour() const override { return HighestUnlockedTour(tours_config_); }
  std::optional<TourConfig> HighestUnlockedTour(const IToursConfig& tours_configs) const override;
  std::optional<TourConfig> HighestAvailableTour(const IToursConfig& tours_configs) const override;
  float GetWinPercentage() const override;
  bool IsShopUnlocked() const override;
  bool HasUnlockedTour(const std::string& tour_id) const override {
    return state_.info_per_tour.find(tour_id) != state_.info_per_tour.end();
  }

  // Reads beside the interface.
  int32_t RemainingAdsVideos() const { return state_.remaining_ads_videos; }
  core::DateTime CreatedAt() const { return state_.created_at; }
  std::vector<std::string> TourOrder() const;
  float GetSlowdownFactor(int32_t trophies) const;
  std::string GetSyncProviderId(SyncProviderType provider) const;
  const std::vector<SlowdownFactorSlopeRange>& SlowdownFactorSlope() const { return state_.slowdown_factor_slope; }

  // Plain setters: store without notifying.
  void SetRemainingAdsVideos(int32_t value) { state_.remaining_ads_videos = value; }
  void SetCreatedAt(core::DateTime value) { state_.created_at = value; }
  void SetProviderUserPicUrl(std::string value) { state_.provider_user_pic_url = std::move(value); }
  void SetTrophies(int32_t value) { state_.trophies = value; }
  void SetMaxTrophies(int32_t value) { state_.max_trophies = value; }
  void SetWins(int32_t value) { state_.wins = value; }
  void SetLosses(int32_t value) { state_.losses = value; }
  void SetWinStreak(int32_t value) { state_.win_streak = value; }
  void SetMaxWinStreak(int32_t value) { state_.max_win_streak = value; }
  void SetTotalEarned(uint64_t value) { state_.total_earned = value; }
  void SetIsPayer(bool value) { state_.is_payer = value; }
  void SetEloMu(float value) { state_.elo_mu = value; }
  void SetEloSigma(float value) { state_.elo_sigma = value; }
  void SetNameChangeCount(int32_t value) { state_.name_change_count = value; }

  // Notifying writes.
  void SetName(std::string name);
  void SetHardCurrency(int32_t value);
  void AddHardCurrency(int32_t value);
  void RemoveHardCurrency(int32_t value);
  void SetReservedHardCurrency(int32_t value);
  void ClearReservedHardCurrency() { SetReservedHardCurrency(0); }
  void SetSoftCurrency(int64_t value);
  void AddSoftCurrency(int64_t value);
  void RemoveSoftCurrency(int64_t value);
  void UpdatePlayerWithBagPrize(const BagPrize& prize);
  void AddReward(const PackReward& reward);
  // Throws std::out_of_range for a tour not in InfoPerTour.
  void AddTrophies(int32_t value, const std::string& tour_id);
  void SetSyncProviderId(SyncProviderType provider, std::string id);

  // Silent writes of the match end.
  void UpdatePlayerCurrencies(int64_t soft_currency, int32_t hard_currency);
  // Throws std::out_of_range for a tour not in InfoPerTour.
  void UpdatePlayerTrophies(const std::string& tour_id, int32_t trophies_total, int32_t updated_trophies_on_tour,
                            const IToursConfig& tours_configs);
  // Returns the ids that were new, in the map's order.
  std::vector<std::string> UpdateInfoPerTour(const TourInfoMap& tour_info);
  void UpdateMuAndSigma(float mu, float sigma);
  void IncreaseWins(int32_t amount);
  void IncreaseLosses(int32_t amount);
  bool AddTourUnlocked(const std::string& tour_id);

 private:
  // What a load writes.
  struct State {
    std::vector<SlowdownFactorSlopeRange> slowdown_factor_slope;
    int32_t hard_currency = 0;
    std::string name;
    int32_t remaining_ads_videos = 0;
    core::DateTime created_at = core::kMinDateTime;
    std::string provider_user_pic_url;
    int64_t soft_currency = 0;
    int32_t trophies = 0;
    int32_t max_trophies = 0;
    int32_t wins = 0;
    int32_t losses = 0;
    int32_t win_streak = 0;
    int32_t max_win_streak = 0;
    uint64_t total_earned = 0;
    TourInfoMap info_per_tour;
    std::string game_center_id;
    std::string facebook_id;
    std::string google_play_id;
    std::string apple_id;
    bool is_payer = false;
    float elo_mu = 0.0f;
    float elo_sigma = 0.0f;
    int32_t name_change_count = 0;
  };

  static void ReadPayload(const core::Json& data, State& state);

  IPlayerLifetimeEvents& lifetime_events_;
  const Player* player_;
  const core::IRuntimeConfiguration& configuration_;
  const IToursConfig& tours_config_;
  IMetagameLocalization& localization_;
  int32_t reserved_hard_currency_ = 0;
  State state_;
};

}  // namespace metagame
