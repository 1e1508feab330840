/*
 * Gathers the values that events report and builds the parameter blocks they share; nothing here
 * sends an event. Small getters read the caches, the remembered match values and the world, and a
 * missing cache gives zero, empty text or a null value instead of an error. The block builders
 * call those getters and either return a new ordered list or append to the caller's list. Balances
 * are read after a price has been taken, so an old balance is the present one plus the cost. Most
 * blocks append without looking for an existing key, so joining two that share names would list a
 * key twice.
 */
#include <exception>
#include <limits>
#include <stdexcept>

#include "metagame/models/int_range.h"
#include "services/region.h"
#include "telemetry/game_analytics/analytics_encodings.h"
#include "telemetry/game_analytics/analytics_wrapper.h"

// The sources that the event catalogue reads and the parameter blocks that several events share.

namespace telemetry {
namespace {

// a + b held to the int64 range.
int64_t SaturatingAdd(int64_t a, int32_t b) {
  int64_t sum = 0;
  // The builtin returns true when the sum does not fit, which avoids the undefined behaviour of a
  // signed overflow.
  if (!__builtin_add_overflow(a, int64_t{b}, &sum)) return sum;
  // The sum can leave the range only in the direction of b, so the sign of b picks the limit: the
  // largest int64 plus 1 stays the largest int64.
  return b < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
}

}  // namespace

// Keeps missing text apart from empty text: no string gives a null value, while "" stays a string.
AnalyticsValue AnalyticsWrapper::OrNull(const std::optional<std::string>& text) {
  return text ? AnalyticsValue(*text) : AnalyticsValue();
}

// Valid once the cost has left the cache: 700 coins after paying 300 gives 1000. Called earlier,
// it would count the cost on top of the full balance.
int64_t AnalyticsWrapper::CoinsBefore(int32_t soft_currency_cost) const {
  return SaturatingAdd(Coins(), soft_currency_cost);
}

int32_t AnalyticsWrapper::GemsBefore(int32_t hard_currency_cost) const {
  // The sum is made in 64 bits and then clamped, so a large balance plus a cost cannot wrap round.
  return metagame::ClampToInt32(int64_t{Gems()} + hard_currency_cost);
}

// Without a player cache this gives empty text and the numeric getters below give zero, so an
// event can still be built before a player is known.
std::string AnalyticsWrapper::CurrentPlayerId() const {
  return dependencies_.playerCache ? dependencies_.playerCache->PlayerId() : "";
}
int64_t AnalyticsWrapper::Coins() const {
  return dependencies_.playerCache ? dependencies_.playerCache->SoftCurrency() : 0;
}
int32_t AnalyticsWrapper::Gems() const {
  return dependencies_.playerCache ? dependencies_.playerCache->HardCurrency() : 0;
}
int32_t AnalyticsWrapper::Trophies() const {
  return dependencies_.playerCache ? dependencies_.playerCache->Trophies() : 0;
}
int32_t AnalyticsWrapper::TotalMatches() const {
  return dependencies_.playerCache ? dependencies_.playerCache->TotalMatches() : 0;
}
float AnalyticsWrapper::RatingMean() const {
  return dependencies_.playerCache ? dependencies_.playerCache->EloMu() : 0.0f;
}
float AnalyticsWrapper::RatingDeviation() const {
  return dependencies_.playerCache ? dependencies_.playerCache->EloSigma() : 0.0f;
}

// The tours configuration is passed on when there is one; otherwise the cache answers from its own
// overload. No player cache means no tour.
std::optional<metagame::TourConfig> AnalyticsWrapper::HighestUnlockedTour() const {
  if (dependencies_.playerCache == nullptr) return std::nullopt;
  return dependencies_.toursConfig ? dependencies_.playerCache->HighestUnlockedTour(*dependencies_.toursConfig)
                                   : dependencies_.playerCache->HighestUnlockedTour();
}

// Null, not 0, when no tour is known. Events differ in whether they carry this number or the id
// from the next method, so the two are not interchangeable.
AnalyticsValue AnalyticsWrapper::HighestUnlockedTourNumber() const {
  const auto tour = HighestUnlockedTour();
  return tour ? AnalyticsValue(tour->TourNumber()) : AnalyticsValue();
}

AnalyticsValue AnalyticsWrapper::HighestUnlockedTourId() const {
  const auto tour = HighestUnlockedTour();
  return tour ? AnalyticsValue(tour->TourId()) : AnalyticsValue();
}

// A missing league cache gives a null value, so the key still appears in the event;
// CurrentLeagueId does the same.
AnalyticsValue AnalyticsWrapper::CurrentLeagueType() const {
  if (dependencies_.leagueCache == nullptr) return {};
  return dependencies_.leagueCache->GetCurrentLeague().Type();
}

AnalyticsValue AnalyticsWrapper::CurrentLeagueId() const {
  if (dependencies_.leagueCache == nullptr) return {};
  return dependencies_.leagueCache->GetCurrentLeague().LeagueId();
}

// Goes out as Locale in the match blocks, while MatchRegion goes out as Region; the two are easy
// to swap.
std::string AnalyticsWrapper::RegionId() const {
  try {
    return services::Region::Id(GetWorld());
  } catch (const std::exception&) {
    // The device bridge failed: no region is known, and an event never fails its caller.
    return "";
  }
}

std::string AnalyticsWrapper::MatchRegion() const {
  // Read on each call, before the lookup, and used when no region is remembered under the key.
  std::string fallback = dependencies_.regionCache ? dependencies_.regionCache->MatchmakingRegion() : "";
  return string_memory_.TryGet(kRegionKey, std::move(fallback));
}

AnalyticsValue AnalyticsWrapper::MemoryString(const std::string& key) const { return OrNull(string_memory_.Get(key)); }

// The stored timestamp must come from the same clock as Now(): a start at 12.5 read at 20 gives
// 7.5. Tournaments have a key of their own, so one kind of matchmaking does not overwrite the
// start of the other.
float AnalyticsWrapper::TourElapsed() const { return Now() - float_memory_.Get(kMatchmakingTimestampKey); }

float AnalyticsWrapper::TournamentElapsed() const {
  return Now() - float_memory_.Get(kTournamentMatchmakingTimestampKey);
}

std::string AnalyticsWrapper::PingsText() const {
  if (dependencies_.regionCache == nullptr) return "";
  return AnalyticsEncodings::StringfyDictionary(&dependencies_.regionCache->Pings(), Culture());
}

// Returns copies, so a caller can rebuild an earlier inventory from them without touching the
// cache.
std::vector<gameplay_data::PlayerItemInfo> AnalyticsWrapper::InventoryItems() const {
  std::vector<gameplay_data::PlayerItemInfo> items;
  if (dependencies_.inventoryCache == nullptr) return items;
  items.reserve(dependencies_.inventoryCache->Inventory().size());
  for (const auto& [id, item] : dependencies_.inventoryCache->Inventory()) {
    // The map may hold null entries, so the result can be shorter than the inventory.
    if (item != nullptr) items.push_back(*item);
  }
  return items;
}

// An unknown id or a missing cache gives a default-built item, not an error, so the result alone
// does not prove that the player owns the card.
gameplay_data::PlayerItemInfo AnalyticsWrapper::OwnedItem(const std::string& item_id) const {
  if (dependencies_.inventoryCache == nullptr) return {};
  const gameplay_data::PlayerItemInfoPtr item = dependencies_.inventoryCache->GetPlayerItemInfo(item_id);
  return item ? *item : gameplay_data::PlayerItemInfo();
}

// The pointer refers to the cache's own deck, so use it at once and do not keep it. Null covers
// both a missing cache and no active deck.
const gameplay_data::Deck* AnalyticsWrapper::ActiveDeckOrNull() const {
  if (dependencies_.inventoryCache == nullptr) return nullptr;
  try {
    return &dependencies_.inventoryCache->ActiveDeck();
  } catch (const std::out_of_range&) {
    // No deck is active: events leave the deck out.
    return nullptr;
  }
}

// Null when either the cache or a current season is missing. The track belongs to the season, so
// the pointer must not outlive it.
const metagame::RewardsTrack* AnalyticsWrapper::CurrentRewardsTrack() const {
  if (dependencies_.seasonCache == nullptr) return nullptr;
  const metagame::PlayerSeason* season = dependencies_.seasonCache->CurrentSeason();
  return season ? &season->RewardsTrack() : nullptr;
}

const engine::CultureInfo& AnalyticsWrapper::Culture() const { return engine::CultureInfo::Current(GetWorld()); }

// Unlike the caches, the item configuration has no fallback: it must be set before any deck text
// is built.
const gameplay_data::IItemConfigCollection& AnalyticsWrapper::Catalogue() const { return *dependencies_.itemsConfig; }

// Works back from the inventory after a gain: 5 copies with an amount of 2 gives 3. A card gained
// for the first time stays in the list with 0 copies, and an id that is not in the list changes
// nothing.
std::vector<gameplay_data::PlayerItemInfo> AnalyticsWrapper::InventoryBeforeItemId(
    const std::vector<gameplay_data::PlayerItemInfo>& player_items_after, const std::string& item_id, int32_t amount) {
  std::vector<gameplay_data::PlayerItemInfo> before = player_items_after;
  for (gameplay_data::PlayerItemInfo& item : before) {
    if (item.ItemId() == item_id) {
      item.SetCopiesOwned(metagame::ClampToInt32(int64_t{item.CopiesOwned()} - amount));
    }
  }
  return before;
}

std::vector<gameplay_data::PlayerItemInfo> AnalyticsWrapper::InventoryBeforeItemId(
    const std::vector<gameplay_data::PlayerItemInfo>& player_items_after,
    const std::vector<metagame::BagItemPrize>& items) {
  std::vector<gameplay_data::PlayerItemInfo> before = player_items_after;
  for (gameplay_data::PlayerItemInfo& item : before) {
    // Items without an id are left as they are and take no part in the matching.
    if (!item.ItemId()) continue;
    for (const metagame::BagItemPrize& prize : items) {
      if (prize.Key() == item.ItemId()) {
        // The inner loop goes on after a match, so repeated prizes add up: 10 copies with prizes
        // of 2 and 3 for the same card give 5.
        item.SetCopiesOwned(metagame::ClampToInt32(int64_t{item.CopiesOwned()} - prize.Quantity()));
      }
    }
  }
  return before;
}

// Replaces the value in place, so the key keeps its position, and appends when the key is new. Use
// it where a block may be written over an earlier one.
void AnalyticsWrapper::SetParameter(AnalyticsObjectParameters& parameters, std::string key, AnalyticsValue value) {
  for (auto& [existing, old] : parameters) {
    if (existing == key) {
      old = std::move(value);
      // Returning here keeps the moved-from value from being used again by the append below.
      return;
    }
  }
  parameters.emplace_back(std::move(key), std::move(value));
}

// Without an active deck, PlayerDeck and PlayerSkin are sent as null; without an inventory,
// PlayerOtherDecks is empty text. The keys are present either way.
void AnalyticsWrapper::AddDecksParameters(AnalyticsObjectParameters& parameters) const {
  const engine::CultureInfo& culture = Culture();
  const gameplay_data::Deck* active_deck = ActiveDeckOrNull();
  parameters.emplace_back("PlayerDeck", active_deck ? AnalyticsValue(AnalyticsEncodings::StringfyDeckCards(
                                                          active_deck->Items(), Catalogue(), culture))
                                                    : AnalyticsValue());
  parameters.emplace_back("PlayerSkin", active_deck
                                            ? AnalyticsValue(AnalyticsEncodings::FormatEmptyId(active_deck->Skin()))
                                            : AnalyticsValue());
  const metagame::IInventoryCacheReadonly* inventory = dependencies_.inventoryCache;
  parameters.emplace_back(
      "PlayerOtherDecks",
      inventory ? AnalyticsEncodings::GetPlayerOtherDecksString(*inventory, Catalogue(), culture) : "");
}

// Writes one side's attributes with the prefix in front of each name, so "Player" gives
// PlayerStamina. A second call with the same prefix overwrites the first.
void AnalyticsWrapper::AddAttributes(const std::string& prefix, AnalyticsObjectParameters& parameters,
                                     const gameplay_data::IPlayerGameplayProfile& profile) {
  // Named locals and not temporaries, because the references below may refer to them until the end
  // of the method. A profile without attributes reports these defaults.
  const gameplay_data::PhysicsAttributes no_physics;
  const gameplay_data::DeckDependentAttributes no_deck_dependent;
  const auto& attributes = profile.AttributesWrapper();
  const gameplay_data::PhysicsAttributes& physics =
      attributes && attributes->Physics ? *attributes->Physics : no_physics;
  const gameplay_data::DeckDependentAttributes& deck =
      attributes && attributes->DeckDependent ? *attributes->DeckDependent : no_deck_dependent;

  // Three stroke names differ from their fields: Forehand reads DefenseAttributes, Backhand reads
  // AttackAttributes and Volley reads SettingAttributes. The times at the end are divided by the
  // character speed, so a ResponseTime of 6 at speed 4 goes out as 1.5.
  const auto set = [&](const char* name, float value) { SetParameter(parameters, prefix + name, value); };
  set("Stamina", physics.Stamina);
  set("CharacterSpeed", physics.CharacterSpeed);
  // The wire names of the four strokes.
  set("ForehandPower", physics.DefenseAttributes.Power);
  set("ForehandAccuracy", physics.DefenseAttributes.Accuracy);
  set("BackhandPower", physics.AttackAttributes.Power);
  set("BackhandAccuracy", physics.AttackAttributes.Accuracy);
  set("ServePower", physics.ServeAttributes.Power);
  set("ServeAccuracy", physics.ServeAttributes.Accuracy);
  set("VolleyPower", physics.SettingAttributes.Power);
  set("VolleyAccuracy", physics.SettingAttributes.Accuracy);
  // A speed of 0 gives infinities (or NaN over a zero time): the events carry them as they are.
  const float speed = physics.CharacterSpeed;
  set("ResponseTime", deck.ResponseTime / speed);
  set("UnableToSwing", deck.UnableToSwing / speed);
  set("MinRecoverTime", deck.MinRecoverTime / speed);
  set("MaxRecoverTime", deck.MaxRecoverTime / speed);
  set("ReceiveTimeSurplusThreshold", deck.ReceiveTimeSurplusThreshold / speed);
  set("MaxPenalizedHandicapTime", deck.MaxPenalizedHandicapTime / speed);
}

// Trophies, decks, skins and attributes come from the two profiles; the match type, league, tour
// and regions come from the wrapper's own state and describe the current player.
AnalyticsObjectParameters AnalyticsWrapper::GetMatchParameters(
    const std::string& match_id, const gameplay_data::IPlayerGameplayProfile& player_profile,
    const gameplay_data::IPlayerGameplayProfile& opponent_profile) const {
  const engine::CultureInfo& culture = Culture();
  AnalyticsObjectParameters parameters = {
      {"MatchId", match_id},
      {"MatchCount", TotalMatches()},
      {"MatchType", MemoryString(kMatchTypeKey)},
      {"PlayerTrophies", player_profile.Trophies()},
      {"PlayerDeck", AnalyticsEncodings::StringfyGameplayCards(player_profile.EquippedItems(), Catalogue(), culture)},
      {"PlayerSkin", AnalyticsEncodings::FormatEmptyId(player_profile.EquippedSkin())},
  };
  AddAttributes("Player", parameters, player_profile);
  parameters.emplace_back("OpponentId", opponent_profile.PlayerId());
  parameters.emplace_back("OpponentTrophies", opponent_profile.Trophies());
  parameters.emplace_back("OpponentDeck", AnalyticsEncodings::StringfyGameplayCards(opponent_profile.EquippedItems(),
                                                                                    Catalogue(), culture));
  parameters.emplace_back("OpponentSkin", AnalyticsEncodings::FormatEmptyId(opponent_profile.EquippedSkin()));
  // The prefix must differ from the one used above, or these values would replace the player's.
  AddAttributes("Opponent", parameters, opponent_profile);
  parameters.emplace_back("HighestUnlockedTour", HighestUnlockedTourNumber());
  parameters.emplace_back("PlayerLeague", CurrentLeagueType());
  parameters.emplace_back("PlayerLeagueId", CurrentLeagueId());
  parameters.emplace_back("Region", MatchRegion());
  parameters.emplace_back("Locale", RegionId());
  return parameters;
}

void AnalyticsWrapper::AddTournamentBlock(AnalyticsObjectParameters& parameters,
                                          const metagame::PlayerTournament& tournament) {
  parameters.emplace_back("TournamentId", tournament.Id());
  const metagame::TournamentLeague* league = tournament.League();
  parameters.emplace_back("TournamentLeague", league ? AnalyticsValue(league->Type()) : AnalyticsValue());
  // Starts as null and stays so when there is no bracket to ask.
  AnalyticsValue try_again;
  try {
    try_again = tournament.LastBracket().PlayedAllMatches();
  } catch (const std::logic_error&) {
    // An entry without brackets has no try-again flag.
  }
  // Appended after the try block, so the key is present whether or not a bracket was found.
  parameters.emplace_back("IsTryAgain", std::move(try_again));
}

// For events raised during a match, when no profiles are at hand: the id, type and tour come from
// what was remembered earlier. It shares names such as MatchId and Region with GetMatchParameters,
// so a list should take one or the other.
void AnalyticsWrapper::AddInMatchBlock(AnalyticsObjectParameters& parameters) const {
  parameters.emplace_back("MatchId", MemoryString(kMatchIdKey));
  parameters.emplace_back("MatchType", MemoryString(kMatchTypeKey));
  parameters.emplace_back("MatchCount", TotalMatches());
  parameters.emplace_back("Tour", int_memory_.Get(kTourKey));
  parameters.emplace_back("PlayerLeague", CurrentLeagueType());
  parameters.emplace_back("PlayerLeagueId", CurrentLeagueId());
  parameters.emplace_back("Locale", RegionId());
  parameters.emplace_back("Region", MatchRegion());
}

AnalyticsObjectParameters AnalyticsWrapper::GetOpenBagParameters(const std::string& bag_type, const std::string& tour,
                                                                 int64_t seconds_remaining, int64_t initial_seconds,
                                                                 int32_t hard_currency_cost,
                                                                 bool has_any_other_bag_being_opened) const {
  // Read once, so that the old and new balances agree. With 80 gems left and a price of 20,
  // PlayerHardOld is 100 and PlayerHardNew is 80; the price must already be out of the cache.
  const int32_t gems = Gems();
  return {
      {"BagType", bag_type},
      {"Tour", tour},
      {"SecondsRemaining", seconds_remaining},
      {"InitialSeconds", initial_seconds},
      {"PlayerHardOld", metagame::ClampToInt32(int64_t{gems} + hard_currency_cost)},
      {"PlayerHardNew", gems},
      {"Price", hard_currency_cost},
      {"HighestUnlockedTour", HighestUnlockedTourNumber()},
      {"HasAnyOtherBagBeingOpened", has_any_other_bag_being_opened},
      {"TotalBagsOpened", bags_opened_.GetMatchBagsOpened(CurrentPlayerId())},
      {"PlayerLeague", CurrentLeagueType()},
      {"PlayerLeagueId", CurrentLeagueId()},
      {"Currency", std::string("hard")},
  };
}

// The part of the bag block without price or times. Tour is the caller's text, while
// HighestUnlockedTour is a number or null.
AnalyticsObjectParameters AnalyticsWrapper::GetBagTourParameters(const std::string& bag_type,
                                                                 const std::string& tour) const {
  return {
      {"BagType", bag_type},
      {"Tour", tour},
      {"HighestUnlockedTour", HighestUnlockedTourNumber()},
      {"PlayerLeague", CurrentLeagueType()},
      {"PlayerLeagueId", CurrentLeagueId()},
  };
}

// Takes the tour as a number, where the bag blocks take text; all three numbers are passed on as
// given.
AnalyticsObjectParameters AnalyticsWrapper::GetTourParameters(int32_t tour_number, int32_t trophies_required,
                                                              int32_t total_trophies) const {
  return {
      {"Tour", tour_number},
      {"TrophiesRequired", trophies_required},
      {"TotalTrophies", total_trophies},
      {"PlayerLeague", CurrentLeagueType()},
      {"PlayerLeagueId", CurrentLeagueId()},
  };
}

void AnalyticsWrapper::AddCurrencyChangeParameters(int32_t soft_currency_cost, int32_t hard_currency_cost,
                                                   AnalyticsObjectParameters& parameters) const {
  const int64_t coins = Coins();
  const int32_t gems = Gems();
  // Callers report after the price has left the caches: the old balances are rebuilt.
  parameters.emplace_back("PlayerHardNew", gems);
  // Gems are held to the int32 range and coins below to the int64 range, each matching the type of
  // its balance.
  parameters.emplace_back("PlayerHardOld", metagame::ClampToInt32(int64_t{gems} + hard_currency_cost));
  parameters.emplace_back("PlayerSoftNew", coins);
  parameters.emplace_back("PlayerSoftOld", SaturatingAdd(coins, soft_currency_cost));
}

// Rebuilds balances as AddCurrencyChangeParameters does but under longer names,
// PlayerSoftCurrencyOld against PlayerSoftOld, so one block cannot stand in for the other. With
// 700 coins left after a price of 300, the old balance is 1000.
AnalyticsObjectParameters AnalyticsWrapper::GetUpgradeCardParameters(const std::string& item_id,
                                                                     int32_t soft_currency_cost,
                                                                     int32_t hard_currency_cost) const {
  const int64_t coins = Coins();
  const int32_t gems = Gems();
  // The price has already left the caches: the old balances are rebuilt.
  return {
      {"PlayerSoftCurrencyOld", SaturatingAdd(coins, soft_currency_cost)},
      {"PlayerSoftCurrencyNew", coins},
      {"PlayerHardCurrencyOld", metagame::ClampToInt32(int64_t{gems} + hard_currency_cost)},
      {"PlayerHardCurrencyNew", gems},
      {"CardName", item_id},
      {"SoftCurrencyPrice", soft_currency_cost},
      {"HardCurrencyPrice", hard_currency_cost},
      {"HighestUnlockedTour", HighestUnlockedTourNumber()},
      {"PlayerLeague", CurrentLeagueType()},
      {"PlayerLeagueId", CurrentLeagueId()},
  };
}

}  // namespace telemetry
