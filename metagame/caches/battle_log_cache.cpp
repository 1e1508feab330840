/*
 * Turns a "matchHistory" payload into entries told from the player's side, and keeps parsed
 * replays by URL. UpdateCache reads each match through ReadEntry, which picks one member per team
 * with LastMember, has GetMember read it, and lets the winner's id decide which of the two fills
 * the player's fields. A required value that is missing throws through the whole chain, so the
 * stored list and load time change only after the last match has been read. The replay store works
 * on its own and shares no state with the log.
 */
#include "metagame/caches/battle_log_cache.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

#include "metagame/caches/cache_load.h"

namespace metagame {
namespace {

// The member, or nullptr when missing or null; throws for no object.
const core::Json* Member(const core::Json& object, std::string_view key) {
  // A non-object has to fail here instead of looking like an object without the key, because
  // ReadDeck and the "forfeiters" lookup take nullptr as an empty list.
  if (!object.is_object()) throw core::JsonInvalidCastError("match history: an entry is no object");
  const auto found = object.find(key);
  // An explicit null counts as missing: "forfeiters": null means nobody forfeited, while
  // "winnerTeam": null makes LastMember throw.
  return found == object.end() || found->is_null() ? nullptr : &*found;
}

// The last member of a team array; none for an empty one.
const core::Json* LastMember(const core::Json& match, std::string_view key) {
  const core::Json* team = Member(match, key);
  if (team == nullptr || !team->is_array()) {
    throw core::JsonInvalidCastError("match: " + std::string(key) + " is missing or no array");
  }
  return team->empty() ? nullptr : &team->back();
}

std::vector<BattleLogItem> ReadDeck(const core::Json& member) {
  std::vector<BattleLogItem> deck;
  if (Member(member, "items") == nullptr) return deck;
  for (const core::Json& item : core::GetList<core::Json>(member, "items")) {
    deck.push_back({core::Get<std::string>(item, "id"), core::Get<int32_t>(item, "level")});
  }
  return deck;
}

}  // namespace

BattleLogCache::BattleLogCache(const IPlayerCacheReadonly& player_cache, const IToursConfig& tours_config,
                               const core::IDeviceClock& device_clock, std::string app_version)
    : player_cache_(player_cache),
      tours_config_(tours_config),
      device_clock_(device_clock),
      app_version_(std::move(app_version)) {}

void BattleLogCache::UpdateCache(const core::Json& data) {
  auto history = std::make_shared<std::vector<BattleLogEntry>>();
  // The object check comes first because Member throws for a non-object; a payload that is null or
  // an array therefore empties the history.
  if (data.is_object() && Member(data, "matchHistory") != nullptr) {
    for (const core::Json& match : core::GetList<core::Json>(data, "matchHistory")) {
      history->push_back(ReadEntry(match));
    }
  }
  _lastUpdateMs = device_clock_.UtcMilliseconds();
  _battleHistory = std::move(history);
}

bool BattleLogCache::Expired() const {
  // The comparison is strict: loaded at 1,000,000, the list is still fresh at 1,030,000 and
  // expired at 1,030,001.
  return !_lastUpdateMs || *_lastUpdateMs + kFreshForMilliseconds < device_clock_.UtcMilliseconds();
}

BattleLogPlayer BattleLogCache::GetMember(const core::Json& member) const {
  BattleLogPlayer player;
  player.id = core::Get<std::string>(member, "id");
  player.name = core::Get<std::string>(member, "name");
  player.trophies = core::GetWithDefault<int32_t>(member, "trophies", 0);
  player.tourNumber = tours_config_.GetTourById(core::Get<std::string>(member, "tourId")).TourNumber();
  player.deck = ReadDeck(member);
  // A member without "reward" reads from an empty object, so both amounts fall to 0.
  const auto reward = core::GetWithDefault<core::Json>(member, "reward", core::Json::object());
  player.coinsReward = core::GetWithDefault<int32_t>(reward, "softCurrency", 0);
  player.trophiesReward = core::GetWithDefault<int32_t>(reward, "trophies", 0);
  return player;
}

BattleLogEntry BattleLogCache::ReadEntry(const core::Json& match) const {
  const core::Json* winner_member = LastMember(match, "winnerTeam");
  const core::Json* loser_member = LastMember(match, "loserTeam");
  BattleLogEntry entry;
  entry.createdAt = core::Get<std::string>(match, "createdAt");
  entry.matchReplayUrl = core::Get<std::string>(match, "replayUrl");
  entry.gameplayVersion = core::GetWithDefault<std::string>(match, "gameplayVersion", app_version_);
  entry.isValidReplay = GetRequired<bool>(match, "validReplay", "match");
  std::vector<std::string> forfeiters;
  if (Member(match, "forfeiters") != nullptr) forfeiters = core::GetList<std::string>(match, "forfeiters");
  const auto winner_points = GetRequired<int32_t>(match, "winnerPoints", "match");
  const auto loser_points = GetRequired<int32_t>(match, "loserPoints", "match");

  // An empty team gives a blank member with no id, zero numbers and no deck.
  const BattleLogPlayer winner = winner_member ? GetMember(*winner_member) : BattleLogPlayer{};
  const BattleLogPlayer loser = loser_member ? GetMember(*loser_member) : BattleLogPlayer{};
  // Only the winner's id is compared, so every other case counts as a loss with the loser's member
  // as the player's side.
  entry.victory = player_cache_.PlayerId() == winner.id;
  const auto forfeited = [&](const std::string& id) {
    return std::find(forfeiters.begin(), forfeiters.end(), id) != forfeiters.end();
  };
  entry.isForfeit = forfeited(winner.id) || forfeited(loser.id);

  // From here on own and other replace winner and loser: if "rival" beats the player 7:3, own is
  // the loser and the entry shows 3 for the player and 7 for the opponent.
  const BattleLogPlayer& own = entry.victory ? winner : loser;
  const BattleLogPlayer& other = entry.victory ? loser : winner;
  entry.tourNumber = own.tourNumber;
  entry.playerTeamScore = entry.victory ? winner_points : loser_points;
  entry.opponentTeamScore = entry.victory ? loser_points : winner_points;
  entry.playerTeamId = own.id;
  entry.playerTeamName = own.name;
  entry.playerTeamTrophies = own.trophies;
  entry.playerDeck = own.deck;
  entry.opponentTeamId = other.id;
  entry.opponentTeamName = other.name;
  entry.opponentTeamTrophies = other.trophies;
  entry.opponentDeck = other.deck;
  entry.matchCoinsReward = own.coinsReward;
  entry.matchTrophiesReward = own.trophiesReward;

  entry.tournamentId = core::Get<std::string>(match, "tournamentId");
  const auto metadata = core::GetWithDefault<core::Json>(match, "tournamentMetadata", core::Json::object());
  const auto customization = core::GetWithDefault<core::Json>(metadata, "customization", core::Json::object());
  entry.tournamentCustomization = Asset(customization, std::string(), std::string());
  return entry;
}

std::shared_ptr<const networking::Replay> ReplayCache::GetReplay(const std::string& url) const {
  const auto found = _cache.find(url);
  if (found == _cache.end()) throw std::out_of_range("No replay stored for " + url);
  return found->second;
}

void ReplayCache::UpdateCache(const std::string& url, std::shared_ptr<const networking::Replay> replay) {
  // A stored null would make HasReplay answer true while GetReplay hands out a null pointer.
  assert(replay != nullptr);
  // Assigning through the index inserts or replaces; a reader that already took the earlier replay
  // shares its ownership and keeps it.
  _cache[url] = std::move(replay);
}

}  // namespace metagame
