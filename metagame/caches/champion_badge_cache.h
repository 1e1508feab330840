#pragma once

// ChampionBadgeCache holds the player's champion badge: a per-level jar of
// gems that fills with the match score in tour and tournament matches and,
// once full, expires unless claimed. A shop load replaces it (read first,
// then committed) and notifies; without a "championBadge" member the player
// has no badge. The badge's own tour missing from the badge tables throws
// std::out_of_range; the player's highest tour missing there, or no tour at
// all, leaves no next badge (the badge is at its last level), logged once.
// Frame-loop only.

#include <cstdint>
#include <optional>
#include <string>

#include "core/clock.h"
#include "core/metagame_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/models/champion_badge_config.h"

namespace metagame {

class IChampionBadgeCacheReadonly : public core::IMetagameCacheDelegate<IChampionBadgeCacheReadonly> {
 public:
  virtual bool HasBadge() const = 0;
  // Null without a badge.
  virtual const ChampionBadge* CurrentBadge() const = 0;
  virtual const ChampionBadge* NextBadge() const = 0;
  virtual int32_t HardCurrency() const = 0;
  virtual int32_t Level() const = 0;
  virtual const std::string& TourId() const = 0;
  virtual bool UsedLastChance() const = 0;
  virtual bool HasJustUnlocked() const = 0;
  virtual bool JustBecameFull() const = 0;
  virtual int64_t ExpiresAt() const = 0;
  virtual bool IsExpired() const = 0;
  virtual bool IsLastLevel() const = 0;
  virtual bool IsFirstLevel() const = 0;
  virtual bool IsNewLevel() const = 0;
  virtual std::string Group() const = 0;
  virtual int32_t RefuseCount() const = 0;
  virtual void UpdateAfterClaim() = 0;
  virtual void UpdateAfterLastChance() = 0;
  virtual void UpdateAfterMatch(int32_t player_score) = 0;
  virtual void SetCurrentBadgeFullAsSeen() = 0;
  virtual bool HasSeenCurrentBadgeFull() const = 0;
};

class ChampionBadgeCache final : public core::MetagameCache<IChampionBadgeCacheReadonly> {
 public:
  // REQUIRES: every reference outlives the cache.
  ChampionBadgeCache(const core::IClock& clock, const IChampionBadgeConfig& champion_badge_config,
                     const IPlayerCacheReadonly& player_cache)
      : clock_(clock), config_(champion_badge_config), player_cache_(player_cache) {}

  // Throws core::JsonError for a malformed "championBadge" and
  // std::out_of_range for a badge whose tour has no table, leaving the cache as it was.
  void UpdateCache(const core::Json& data) override;

  bool HasBadge() const override { return HasBadge_; }
  const ChampionBadge* CurrentBadge() const override { return CurrentBadge_ ? &*CurrentBadge_ : nullptr; }
  const ChampionBadge* NextBadge() const override { return NextBadge_ ? &*NextBadge_ : nullptr; }
  int32_t HardCurrency() const override { return HardCurrency_; }
  int32_t Level() const override { return Level_; }
  const std::string& TourId() const override { return TourId_; }
  bool UsedLastChance() const override { return UsedLastChance_; }
  bool HasJustUnlocked() const override { return HasJustUnlocked_; }
  bool JustBecameFull() const override { return JustBecameFull_; }
  int64_t ExpiresAt() const override { return ExpiresAt_; }
  bool IsExpired() const override { return ExpiresAt_ > 0 && clock_.Now() >= ExpiresAt_; }
  bool IsLastLevel() const override;
  bool IsFirstLevel() const override;
  bool IsNewLevel() const override { return RefuseCount_ == 0; }
  std::string Group() const override { return config_.Group(); }
  int32_t RefuseCount() const override { return RefuseCount_; }
  void UpdateAfterClaim() override;
  void UpdateAfterLastChance() override;
  void UpdateAfterMatch(int32_t player_score) override;
  void SetCurrentBadgeFullAsSeen() override;
  bool HasSeenCurrentBadgeFull() const override;

  bool IsUnlocked() const;
  const TourChampionBadges& GetTourChampionBadges(const std::string& tour_id) const;
  const ChampionBadge& GetChampionBadge(int32_t level, const std::string& tour_id) const;
  // With the player's highest unlocked tour.
  const ChampionBadge& GetChampionBadge(int32_t level) const;

  void SetHardCurrency(int32_t value) { HardCurrency_ = value; }
  void SetExpiresAt(int64_t value) { ExpiresAt_ = value; }
  void SetRefuseCount(int32_t value) { RefuseCount_ = value; }

 private:
  // Throws std::logic_error when the player holds no tour.
  std::string HighestTour() const;
  // The badge of `level` in the highest tour; none when there is no such tour or it has no ladder.
  std::optional<ChampionBadge> NextBadgeInHighestTour(int32_t level);
  void SetUpLevel(int32_t level);
  std::string SeenFlag() const;

  const core::IClock& clock_;
  const IChampionBadgeConfig& config_;
  const IPlayerCacheReadonly& player_cache_;

  bool HasBadge_ = false;
  std::optional<ChampionBadge> CurrentBadge_;
  std::optional<ChampionBadge> NextBadge_;
  int32_t HardCurrency_ = 0;
  int32_t Level_ = 0;
  std::string TourId_;
  bool UsedLastChance_ = false;
  bool HasJustUnlocked_ = false;
  bool JustBecameFull_ = false;
  int64_t ExpiresAt_ = 0;
  int32_t RefuseCount_ = 0;
  bool logged_missing_ladder_ = false;
};

}  // namespace metagame
