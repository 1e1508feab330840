/*
 * Carries one champion badge through shop loads, matches, claims and last chances. A load takes
 * the badge from the payload, finding its current step in the badge's own tour and its next step
 * in the player's highest tour. A claim, or the match that unlocks the badge, goes through
 * SetUpLevel, which takes both steps from the highest tour and empties the jar.
 * NextBadgeInHighestTour tolerates a missing ladder, while GetChampionBadge throws. HasBadge_ must
 * not be true without a CurrentBadge_, because UpdateAfterMatch dereferences the badge on the
 * strength of that flag.
 */
#include "metagame/caches/champion_badge_cache.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <utility>

#include "core/logging/logger.h"
#include "metagame/caches/cache_load.h"
#include "metagame/models/metagame_utils.h"

namespace metagame {

void ChampionBadgeCache::UpdateCache(const core::Json& data) {
  const core::Json* badge = data.is_object() && data.contains("championBadge") ? &data["championBadge"] : nullptr;
  if (badge == nullptr || badge->is_null()) {
    CurrentBadge_.reset();
    HasBadge_ = false;
    return;
  }
  // The reads and both lookups fill locals, so a missing member or an unknown tour throws before a
  // field below is written. The current badge is looked up before tour_id is moved away.
  const auto hard_currency = GetRequired<int32_t>(*badge, "hardCurrency", "championBadge");
  const auto level = GetRequired<int32_t>(*badge, "level", "championBadge");
  auto tour_id = GetRequired<std::string>(*badge, "tourID", "championBadge");
  const auto used_last_chance = GetRequired<bool>(*badge, "usedLastChance", "championBadge");
  const int64_t expires_at =
      MetagameUtils::SecondsSinceStringDateWithMillis(GetRequired<std::string>(*badge, "expiresAt", "championBadge"));
  const auto refuse_count = GetRequired<int32_t>(*badge, "refuseCount", "championBadge");
  ChampionBadge current = GetChampionBadge(level, tour_id);
  std::optional<ChampionBadge> next = NextBadgeInHighestTour(level + 1);

  HasBadge_ = true;
  // Both flags describe the latest match, so a load clears them.
  HasJustUnlocked_ = false;
  JustBecameFull_ = false;
  HardCurrency_ = hard_currency;
  Level_ = level;
  TourId_ = std::move(tour_id);
  UsedLastChance_ = used_last_chance;
  ExpiresAt_ = expires_at;
  RefuseCount_ = refuse_count;
  CurrentBadge_ = std::move(current);
  NextBadge_ = std::move(next);
  NotifyObservers();
}

bool ChampionBadgeCache::IsLastLevel() const {
  // Above the top of a ladder the lookup gives the top badge again: at level 5 of 5 the badge for
  // level 6 is level 5, and the equal levels mark the end.
  return CurrentBadge_ && (!NextBadge_ || CurrentBadge_->Level() == NextBadge_->Level());
}

bool ChampionBadgeCache::IsFirstLevel() const {
  return CurrentBadge_ && CurrentBadge_->Level() == GetTourChampionBadges(TourId_).MinLevel();
}

void ChampionBadgeCache::UpdateAfterClaim() {
  // The gems were credited: without a ladder to move on to, the player holds no badge until the next load.
  SetUpLevel(Level_ + 1);
  NotifyObservers();
}

void ChampionBadgeCache::UpdateAfterLastChance() {
  // A repeated call changes nothing and so notifies nobody.
  if (UsedLastChance_) return;
  UsedLastChance_ = true;
  NotifyObservers();
}

void ChampionBadgeCache::UpdateAfterMatch(int32_t player_score) {
  if (!IsUnlocked()) return;
  HasJustUnlocked_ = false;
  JustBecameFull_ = false;
  if (!HasBadge_) {
    // Level 0 lies below the ladder and resolves to its first level. SetUpLevel leaves HasBadge_
    // for this method to set.
    SetUpLevel(0);
    if (!CurrentBadge_) return;
    HasJustUnlocked_ = true;
    HasBadge_ = true;
  }
  const int32_t max = CurrentBadge_->MaxHardCurrency();
  // Widened before multiplying, so a large score cannot overflow 32 bits. A score of zero or less
  // ends at the next check, without a notification.
  const int64_t gems = static_cast<int64_t>(player_score) * CurrentBadge_->HardCurrencyPerPoint();
  if (gems < 1 || HardCurrency_ >= max) return;
  // The jar is capped at the level's maximum: with 16 of 20 gems, 3 points at 2 gems each would
  // make 22 and leave 20.
  HardCurrency_ = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(HardCurrency_) + gems, max));
  JustBecameFull_ = HardCurrency_ == max;
  if (JustBecameFull_) {
    // The time to claim starts at the match that fills the jar, replacing the expiry a load
    // brought.
    ExpiresAt_ = clock_.Now() + std::chrono::duration_cast<std::chrono::seconds>(config_.ExpireTime()).count();
  }
  NotifyObservers();
}

void ChampionBadgeCache::SetCurrentBadgeFullAsSeen() { player_cache_.LifetimeEvents().MarkSeen(SeenFlag(), true); }

bool ChampionBadgeCache::HasSeenCurrentBadgeFull() const { return player_cache_.LifetimeEvents().HasSeen(SeenFlag()); }

bool ChampionBadgeCache::IsUnlocked() const {
  return config_.Enabled() && player_cache_.Wins() >= config_.MinWinCountOnboarding();
}

const TourChampionBadges& ChampionBadgeCache::GetTourChampionBadges(const std::string& tour_id) const {
  return config_.ChampionBadgesPerTour().at(tour_id);
}

const ChampionBadge& ChampionBadgeCache::GetChampionBadge(int32_t level, const std::string& tour_id) const {
  return GetTourChampionBadges(tour_id).GetChampionBadgeForLevel(level);
}

const ChampionBadge& ChampionBadgeCache::GetChampionBadge(int32_t level) const {
  return GetChampionBadge(level, HighestTour());
}

std::optional<ChampionBadge> ChampionBadgeCache::NextBadgeInHighestTour(int32_t level) {
  const std::optional<TourConfig> highest = player_cache_.HighestUnlockedTour();
  const TourChampionBadgesMap& ladders = config_.ChampionBadgesPerTour();
  const auto found = highest ? ladders.find(highest->TourId()) : ladders.end();
  // An empty ladder counts as a missing one.
  if (found != ladders.end() && !found->second.championBadges().empty()) {
    try {
      return found->second.GetChampionBadgeForLevel(level);
    } catch (const std::out_of_range&) {
      // A ladder with gaps may have no entry at the level's position: the same as no ladder.
    }
  }
  // Backend data without the ladder (or without a tour) must not fail every shop load, match end or claim.
  if (!logged_missing_ladder_) {
    core::Logger::LogWarning(
        "Champion badge: the highest tour {TourId} has no badge ladder; the badge shows as complete",
        highest ? highest->TourId() : std::string("(none)"));
    logged_missing_ladder_ = true;
  }
  return std::nullopt;
}

std::string ChampionBadgeCache::HighestTour() const {
  const auto tour = player_cache_.HighestUnlockedTour();
  if (!tour) throw std::logic_error("Champion badge without an unlocked tour");
  return tour->TourId();
}

// The badge of `level` in the highest tour's ladder (the one after it next) with an empty jar; without that
// ladder (or without a tour) no badge, and nothing thrown: the same rule as a load's next badge.
void ChampionBadgeCache::SetUpLevel(int32_t level) {
  std::optional<ChampionBadge> current = NextBadgeInHighestTour(level);
  // The old jar is emptied on both paths, so no gems remain when no badge follows.
  HardCurrency_ = 0;
  ExpiresAt_ = 0;
  UsedLastChance_ = false;
  if (!current) {
    HasBadge_ = false;
    CurrentBadge_.reset();
    NextBadge_.reset();
    return;
  }
  // Counts from the level found, not the one asked for: a request for 0 finds level 1, whose next
  // is 2, whereas 0 + 1 would give level 1 again and look like the last level.
  NextBadge_ = NextBadgeInHighestTour(current->Level() + 1);
  // A badge was found, so a highest tour exists and the optional can be dereferenced.
  TourId_ = player_cache_.HighestUnlockedTour()->TourId();
  Level_ = current->Level();
  CurrentBadge_ = std::move(current);
}

std::string ChampionBadgeCache::SeenFlag() const {
  // Level and refusals are both part of the key, so a new level or another refusal makes the full
  // badge unseen again.
  return "championBadgeFullPopupDisplayed_" + std::to_string(Level_) + "_" + std::to_string(RefuseCount_);
}

}  // namespace metagame
