/*
 * Keeps the loaded player state and answers questions on names, tours, currencies and matches from
 * it, combining it with the tours configuration where order matters. UpdateCache reads a payload
 * through ReadPayload and then notifies. The setters and the methods that add or remove currency,
 * rewards or trophies change state_ in place and notify, while UpdatePlayerCurrencies,
 * UpdatePlayerTrophies, UpdateInfoPerTour, UpdateMuAndSigma, IncreaseWins, IncreaseLosses and
 * AddTourUnlocked change it silently. A caller of those who needs observers told must cause a
 * notification another way.
 */
#include "metagame/caches/player_cache.h"

#include <algorithm>

#include "metagame/caches/cache_load.h"
#include "metagame/models/json_reading.h"

namespace metagame {
namespace {

constexpr std::string_view kGuest = "guest";

// A member that is not found leaves the field as it was, so a partial payload does not zero the
// rest.
template <typename T>
void ReadOptional(const core::Json& data, std::string_view key, T& field) {
  if (FindOptional(data, key) != nullptr) field = core::Get<T>(data, key);
}

// Null means the member was not found; one that is present goes through RequireObjectMember, so a
// wrong type is not mistaken for absence.
const core::Json* OptionalObject(const core::Json& data, std::string_view key) {
  const core::Json* member = FindOptional(data, key);
  if (member == nullptr) return nullptr;
  return &RequireObjectMember(data, key);
}

std::vector<TourConfig> ToursByMinTrophies(const IToursConfig& tours_configs) {
  std::vector<TourConfig> tours = tours_configs.GetTours();
  // The stable sort keeps tours with equal MinTrophies in configuration order, which makes the
  // walk in HighestAvailableTour and the ids of TourOrder repeatable.
  std::stable_sort(tours.begin(), tours.end(),
                   [](const TourConfig& a, const TourConfig& b) { return a.MinTrophies() < b.MinTrophies(); });
  return tours;
}

}  // namespace

PlayerCache::PlayerCache(const Player* player, IPlayerLifetimeEvents& lifetime_events, const IToursConfig& tours_config,
                         const core::IRuntimeConfiguration& configuration, IMetagameLocalization& localization)
    : lifetime_events_(lifetime_events),
      player_(player),
      configuration_(configuration),
      tours_config_(tours_config),
      localization_(localization) {}

void PlayerCache::ReadPayload(const core::Json& data, State& state) {
  if (!data.is_object()) throw core::JsonInvalidCastError("player: not an object");
  const core::Json* accounts = OptionalObject(data, "accounts");
  // A named local, because linked may refer to it for the rest of the reads.
  const core::Json none = core::Json::object();
  const core::Json& linked = accounts != nullptr ? *accounts : none;
  // Unlike the fields below, a linked id missing from the payload becomes empty, so an account
  // that is no longer listed does not linger.
  state.game_center_id = core::GetWithDefault<std::string>(linked, "gamecenter", "");
  state.facebook_id = core::GetWithDefault<std::string>(linked, "facebook", "");
  state.google_play_id = core::GetWithDefault<std::string>(linked, "googleplay", "");
  state.apple_id = core::GetWithDefault<std::string>(linked, "appleid", "");
  ReadOptional(data, "name", state.name);
  ReadOptional(data, "providerUserPicURL", state.provider_user_pic_url);
  ReadOptional(data, "softCurrency", state.soft_currency);
  ReadOptional(data, "hardCurrency", state.hard_currency);
  ReadOptional(data, "trophies", state.trophies);
  ReadOptional(data, "maxTrophies", state.max_trophies);
  ReadOptional(data, "numberOfWins", state.wins);
  ReadOptional(data, "numberOfLosses", state.losses);
  ReadOptional(data, "totalEarned", state.total_earned);
  ReadOptional(data, "winStreak", state.win_streak);
  ReadOptional(data, "maxWinStreak", state.max_win_streak);
  ReadOptional(data, "remainingAdVideos", state.remaining_ads_videos);
  ReadOptional(data, "mu", state.elo_mu);
  ReadOptional(data, "sigma", state.elo_sigma);
  ReadOptional(data, "payer", state.is_payer);
  ReadOptional(data, "changeNameCount", state.name_change_count);
  ReadOptional(data, "createdAt", state.created_at);
  // Entries are merged by tour id: one the payload names is overwritten, and one it leaves out is
  // not removed here.
  if (const core::Json* tours = OptionalObject(data, "tours")) {
    for (const auto& [tour_id, entry] : tours->items()) {
      const core::Json& info = RequireObjectElement(entry, "tour");
      InsertOrAssign(state.info_per_tour, tour_id,
                     gameplay_data::TourInfo(core::Get<int32_t>(info, "trophies"), core::Get<bool>(info, "relocked")));
    }
  }
  // Cleared even when the payload has no curve, so such a load ends with an empty one and
  // GetSlowdownFactor answers 1. It also keeps ranges from piling up over repeated loads.
  state.slowdown_factor_slope.clear();
  if (FindOptional(data, "slowdownFactorSlope") != nullptr) {
    for (const core::Json& entry : RequireArray(data, "slowdownFactorSlope")) {
      const core::Json& range = RequireObjectElement(entry, "slowdown range");
      state.slowdown_factor_slope.push_back(
          {core::Get<int32_t>(range, "minTrophies"), core::Get<int32_t>(range, "maxTrophies"),
           core::Get<float>(range, "slowdownFactorSlope"), core::Get<float>(range, "slowdownFactor")});
    }
  }
}

void PlayerCache::UpdateCache(const core::Json& data) {
  // The payload is read into the state that LoadAside passes in, not straight into state_, and
  // observers are told after it returns.
  LoadAside(state_, [&data](State& next) { ReadPayload(data, next); });
  NotifyObservers();
}

std::string PlayerCache::PlayerId() const { return player_ != nullptr ? player_->Id() : std::string(); }

std::string PlayerCache::PlayerAccessToken() const {
  return player_ != nullptr ? player_->AccessToken() : std::string();
}

bool PlayerCache::HasSetName() const {
  if (state_.name.empty()) return false;
  // A chosen name may itself contain "guest": "guest42" counts as set after one change and as
  // unset after none. The search is case-sensitive, so "Guest42" counts as set.
  if (state_.name_change_count > 0) return true;
  return state_.name.find(kGuest) == std::string::npos;
}

std::string PlayerCache::TutorialName() const {
  // The change count plays no part here, so a chosen name containing "guest" is still replaced by
  // the localized "you".
  if (state_.name.find(kGuest) == std::string::npos) return state_.name;
  return localization_.GetLocalizedString("you", {});
}

int32_t PlayerCache::TrophiesInTour(const std::string& tour_id) const {
  const auto it = state_.info_per_tour.find(tour_id);
  return it != state_.info_per_tour.end() ? it->second.Trophies() : 0;
}

// Relocked tours count too, and the rank is TourNumber rather than trophies; HighestAvailableTour
// differs on both. None when the player has no tours.
std::optional<TourConfig> PlayerCache::HighestUnlockedTour(const IToursConfig& tours_configs) const {
  std::optional<TourConfig> highest;
  for (const auto& [tour_id, info] : state_.info_per_tour) {
    TourConfig tour = tours_configs.GetTourById(tour_id);
    if (!highest || tour.TourNumber() > highest->TourNumber()) highest = std::move(tour);
  }
  return highest;
}

std::optional<TourConfig> PlayerCache::HighestAvailableTour(const IToursConfig& tours_configs) const {
  std::optional<TourConfig> available;
  // Walks upwards and stops at the first gap: with A open, B relocked and C open, the answer is A.
  // A practice tour that is missing or relocked is stepped over instead of ending the walk.
  for (TourConfig& tour : ToursByMinTrophies(tours_configs)) {
    const auto it = state_.info_per_tour.find(tour.TourId());
    if (it != state_.info_per_tour.end() && !it->second.Relocked()) {
      // Moving out of the element is fine, as the sorted list is a temporary that lives just for
      // this loop.
      available = std::move(tour);
    } else if (!tour.IsPractice()) {
      break;
    }
  }
  return available;
}

float PlayerCache::GetWinPercentage() const {
  const int32_t total = TotalMatches();
  // A fraction from 0 to 1, not a percentage: 3 wins in 4 matches give 0.75. The zero check avoids
  // dividing by zero for a new player.
  return total == 0 ? 0.0f : static_cast<float>(state_.wins) / static_cast<float>(total);
}

bool PlayerCache::IsShopUnlocked() const {
  return TotalMatches() >= configuration_.RemoteConfig()->MinimumMatchesToUnlockShop();
}

std::vector<std::string> PlayerCache::TourOrder() const {
  std::vector<std::string> ids;
  for (const TourConfig& tour : ToursByMinTrophies(tours_config_)) ids.push_back(tour.TourId());
  return ids;
}

float PlayerCache::GetSlowdownFactor(int32_t trophies) const {
  const std::vector<SlowdownFactorSlopeRange>& curve = state_.slowdown_factor_slope;
  if (curve.empty()) return 1.0f;
  // Below the curve the first range's base factor applies. The ranges are used in payload order,
  // so the lowest must come first for this to hold.
  if (trophies < curve.front().MinTrophies) return curve.front().SlowdownFactor;
  for (const SlowdownFactorSlopeRange& range : curve) {
    // The upper end is exclusive, so a value shared by two adjoining ranges belongs to the upper
    // one. For a range 100 to 200 with factor 1 and slope 0.01, 150 trophies give 1 + 0.01 * 50 =
    // 1.5.
    if (range.MinTrophies <= trophies && trophies < range.MaxTrophies) {
      return range.SlowdownFactor + range.SlowdownFactorSlope * static_cast<float>(trophies - range.MinTrophies);
    }
  }
  // Reached past the last range or in a gap between ranges; the base factor is returned without
  // the slope.
  return curve.back().SlowdownFactor;
}

std::string PlayerCache::GetSyncProviderId(SyncProviderType provider) const {
  switch (provider) {
    case SyncProviderType::Facebook:
      return state_.facebook_id;
    case SyncProviderType::GooglePlay:
      return state_.google_play_id;
    case SyncProviderType::GameCenter:
      return state_.game_center_id;
    case SyncProviderType::AppleId:
      return state_.apple_id;
    default:
      return "";
  }
}

void PlayerCache::SetName(std::string name) {
  state_.name = std::move(name);
  NotifyObservers();
}

void PlayerCache::SetHardCurrency(int32_t value) {
  state_.hard_currency = value;
  NotifyObservers();
}

void PlayerCache::AddHardCurrency(int32_t value) {
  // A zero amount returns early to spare observers an empty notification, as in the three sibling
  // methods.
  if (value != 0) SetHardCurrency(state_.hard_currency + value);
}

void PlayerCache::RemoveHardCurrency(int32_t value) {
  if (value != 0) SetHardCurrency(state_.hard_currency - value);
}

void PlayerCache::SetReservedHardCurrency(int32_t value) {
  // Kept outside state_, so a load that replaces the state does not touch the reservation.
  reserved_hard_currency_ = value;
  NotifyObservers();
}

void PlayerCache::SetSoftCurrency(int64_t value) {
  // Soft currency is floored at 0, so removing 50 from 30 leaves 0; hard currency is stored as
  // given.
  state_.soft_currency = std::max<int64_t>(value, 0);
  NotifyObservers();
}

void PlayerCache::AddSoftCurrency(int64_t value) {
  if (value != 0) SetSoftCurrency(state_.soft_currency + value);
}

void PlayerCache::RemoveSoftCurrency(int64_t value) {
  if (value != 0) SetSoftCurrency(state_.soft_currency - value);
}

void PlayerCache::UpdatePlayerWithBagPrize(const BagPrize& prize) {
  // The fields are changed directly rather than through the setters, so observers get one
  // notification and see both currencies updated.
  state_.hard_currency += prize.HardCurrency();
  state_.soft_currency += prize.SoftCurrency();
  NotifyObservers();
}

void PlayerCache::AddReward(const PackReward& reward) {
  state_.hard_currency += reward.HardCurrency();
  state_.soft_currency += reward.SoftCurrency();
  NotifyObservers();
}

void PlayerCache::AddTrophies(int32_t value, const std::string& tour_id) {
  if (!tour_id.empty()) {
    // at throws std::out_of_range for a tour the player lacks, before the totals change. An empty
    // id skips the tour and counts towards the totals alone.
    gameplay_data::TourInfo& info = state_.info_per_tour.at(tour_id);
    info.SetTrophies(info.Trophies() + value);
  }
  state_.trophies += value;
  // The maximum never falls here: with 100 trophies and a maximum of 120, losing 10 leaves 120.
  state_.max_trophies = std::max(state_.max_trophies, state_.trophies);
  NotifyObservers();
}

void PlayerCache::SetSyncProviderId(SyncProviderType provider, std::string id) {
  switch (provider) {
    case SyncProviderType::Facebook:
      state_.facebook_id = std::move(id);
      break;
    case SyncProviderType::GooglePlay:
      state_.google_play_id = std::move(id);
      break;
    case SyncProviderType::GameCenter:
      state_.game_center_id = std::move(id);
      break;
    case SyncProviderType::AppleId:
      state_.apple_id = std::move(id);
      break;
    // An unhandled provider stores nothing, yet observers are still notified below.
    default:
      break;
  }
  NotifyObservers();
}

void PlayerCache::UpdatePlayerCurrencies(int64_t soft_currency, int32_t hard_currency) {
  // Must run before the balance is overwritten. Going from 500 to 800 adds 300 to the total
  // earned; a lower balance adds nothing, which also keeps the unsigned cast from a negative
  // value.
  if (soft_currency > state_.soft_currency)
    state_.total_earned += static_cast<uint64_t>(soft_currency - state_.soft_currency);
  state_.hard_currency = hard_currency;
  state_.soft_currency = soft_currency;
}

void PlayerCache::UpdatePlayerTrophies(const std::string& tour_id, int32_t trophies_total,
                                       int32_t updated_trophies_on_tour, const IToursConfig& /*tours_configs*/) {
  // Both trophy values are new totals, not differences as in AddTrophies. An unknown tour throws
  // here, before anything is changed.
  state_.info_per_tour.at(tour_id).SetTrophies(updated_trophies_on_tour);
  state_.trophies = trophies_total;
  state_.max_trophies = std::max(state_.max_trophies, trophies_total);
}

std::vector<std::string> PlayerCache::UpdateInfoPerTour(const TourInfoMap& tour_info) {
  std::vector<std::string> added;
  for (const auto& [tour_id, info] : tour_info) {
    // The check has to come before the assignment, which inserts the tour; afterwards none would
    // look new.
    if (!HasUnlockedTour(tour_id)) added.push_back(tour_id);
    state_.info_per_tour[tour_id] = info;
  }
  return added;
}

void PlayerCache::UpdateMuAndSigma(float mu, float sigma) {
  state_.elo_mu = mu;
  state_.elo_sigma = sigma;
}

void PlayerCache::IncreaseWins(int32_t amount) {
  state_.wins += amount;
  state_.win_streak += amount;
  // Comes after the streak is raised, so the maximum includes these wins.
  state_.max_win_streak = std::max(state_.max_win_streak, state_.win_streak);
}

void PlayerCache::IncreaseLosses(int32_t amount) {
  state_.losses += amount;
  // The streak ends whatever the amount, while the best streak is left alone.
  state_.win_streak = 0;
}

bool PlayerCache::AddTourUnlocked(const std::string& tour_id) {
  // A tour already held keeps its trophies and relocked flag; a new one starts with 0 trophies and
  // not relocked.
  if (HasUnlockedTour(tour_id)) return false;
  state_.info_per_tour.emplace(tour_id, gameplay_data::TourInfo(0, false));
  return true;
}

}  // namespace metagame
