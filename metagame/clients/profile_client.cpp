/*
 * Builds a player profile from one of two sources, chosen by comparing the requested id with the
 * cached player's id. The local path reads the caches and calls back before returning; the other
 * asks the server and turns its answer into the same PlayerProfile. Both paths look the league up
 * in the same config and share one win ratio rule, so a screen can show either result alike. A
 * league type that the config lacks is thrown while the profile is built and turned into a failure
 * callback in GetPlayerProfile.
 */
#include "metagame/clients/profile_client.h"

#include <cassert>
#include <optional>
#include <stdexcept>
#include <utility>

#include "metagame/clients/client_request.h"

namespace metagame {
namespace {

// The code an answer that does not read is reported with, like a server error.
constexpr const char* kUnreadableCode = "ZET-500";

// A player without matches gets 0 instead of a division by zero. The casts keep the fraction: 3
// wins of 4 give 0.75, where integer division would give 0.
float WinRatio(int32_t wins, int32_t total) {
  return total < 1 ? 0.0f : static_cast<float>(wins) / static_cast<float>(total);
}

}  // namespace

// The two config pointers are kept as given and handed on to the inventory cache that ReadProfile
// builds; just the item collection is asserted.
ProfileClient::ProfileClient(core::IMetagameClientQueue& client, const PlayerCache& playerCache,
                             const IInventoryCacheReadonly& inventoryCache, const ILeagueCacheReadonly& leagueCache,
                             const ILeaguesConfig& leaguesConfig,
                             std::shared_ptr<const gameplay_data::IItemConfigCollection> itemConfigCollection,
                             const ISkinConfigCollection& skinConfigCollection, const IPlayerConfig* playerConfig,
                             const IPremiumConfig* premiumConfig)
    : _client(client),
      _playerCache(playerCache),
      _inventoryCache(inventoryCache),
      _leagueCache(leagueCache),
      _leaguesConfig(leaguesConfig),
      _itemConfigCollection(std::move(itemConfigCollection)),
      _skinConfigCollection(skinConfigCollection),
      _playerConfig(playerConfig),
      _premiumConfig(premiumConfig) {
  assert(_itemConfigCollection != nullptr);
}

void ProfileClient::GetPlayerProfile(const std::string& playerId, Success success, Failure failure) {
  if (playerId == _playerCache.PlayerId()) {
    std::optional<PlayerProfile> profile;
    try {
      profile = LocalProfile();
    } catch (const std::out_of_range&) {
      // A league type the config lacks: a screen gets a failure, not a crash.
      core::Logger::LogError("The local profile names an unknown league {type}", _leagueCache.Type());
    }
    // The callbacks run outside the try block, so a std::out_of_range thrown by a caller's own
    // code is not taken for an unknown league.
    if (!profile) {
      if (failure) failure(kUnreadableCode);
    } else if (success) {
      success(*profile);
    }
    return;
  }
  // Guard keeps both callbacks from running once the client is destroyed. The first one needs that
  // because it uses `this`; the second captures just `failure`, but is guarded so that the same
  // promise holds for callers.
  _client.RequestOffQueue(kGetPublicProfileRoute, BodyOf({{"playerId", playerId}}),
                          life_.Guard([this, success, failure](const core::Json& payload) {
                            std::optional<PlayerProfile> profile;
                            try {
                              // An unknown league leaves ReadProfile as std::out_of_range and is
                              // caught below with its own log line. Either way `profile` stays
                              // empty and the shared failure branch runs.
                              profile = TryRead(kGetPublicProfileRoute, [&] { return ReadProfile(payload); });
                            } catch (const std::out_of_range&) {
                              core::Logger::LogError("The answer of {route} names an unknown league",
                                                     std::string(kGetPublicProfileRoute));
                            }
                            if (!profile) {
                              LogRefused(kUnreadableCode, "");
                              if (failure) failure(kUnreadableCode);
                              return;
                            }
                            if (success) success(*profile);
                          }),
                          life_.Guard([failure](const std::string& code, const core::Json& data) {
                            LogRefused(code, FailureMessage(data));
                            if (failure) failure(code);
                          }));
}

// Any read that throws abandons the whole profile, so a caller gets a complete one or none.
PlayerProfile ProfileClient::ReadProfile(const core::Json& answer) const {
  const core::Json league = core::Get<core::Json>(answer, "league");
  // A null "league" is replaced by an empty object, so that "type" is looked up in an object and
  // not in null.
  auto league_info = std::make_shared<const LeagueInfoHolder>(
      _leaguesConfig.GetLeagueInfo(core::Get<std::string>(league.is_null() ? core::Json::object() : league, "type")));
  const int32_t wins = core::Get<int32_t>(answer, "numberOfWins");
  // The sum is made in 64 bits and checked before it is narrowed: 2147483647 wins and 1 loss would
  // not fit an int32_t, so such an answer is rejected.
  const int64_t total = static_cast<int64_t>(wins) + core::Get<int32_t>(answer, "numberOfLosses");
  if (total > INT32_MAX) throw core::JsonOverflowError("numberOfWins + numberOfLosses");
  // A local cache parses the deck, so the other player's items do not touch the player's own
  // inventory.
  InventoryCache deck_reader(_itemConfigCollection, _skinConfigCollection, _playerConfig, _premiumConfig);
  deck_reader.UpdateCache(core::Get<core::Json>(answer, "inventory"));
  // Several neighbouring arguments are plain int32_t, such as total before wins, so a swapped pair
  // would still compile. Keep the order equal to that in LocalProfile.
  return PlayerProfile(core::Get<std::string>(answer, "name"), core::Get<std::string>(answer, "providerUserPicURL"),
                       std::move(league_info), core::Get<int32_t>(answer, "trophies"),
                       core::Get<int32_t>(answer, "maxTrophies"), core::Get<int64_t>(answer, "softCurrency"),
                       core::Get<uint64_t>(answer, "totalEarned"), static_cast<int32_t>(total), wins,
                       core::Get<int32_t>(answer, "winStreak"), core::Get<int32_t>(answer, "maxWinStreak"),
                       WinRatio(wins, static_cast<int32_t>(total)), core::Get<core::DateTime>(answer, "createdAt"),
                       deck_reader.ActiveDeck());
}

// Takes the total from wins and losses: 7 and 3 give 10 matches and a ratio of 0.7. It throws
// std::out_of_range for an unknown league type, which a direct caller has to handle.
PlayerProfile ProfileClient::LocalProfile() const {
  const int32_t wins = _playerCache.Wins();
  const int32_t total = wins + _playerCache.Losses();
  return PlayerProfile(_playerCache.Name(), _playerCache.ProviderUserPicUrl(),
                       std::make_shared<const LeagueInfoHolder>(_leaguesConfig.GetLeagueInfo(_leagueCache.Type())),
                       _playerCache.Trophies(), _playerCache.MaxTrophies(), _playerCache.SoftCurrency(),
                       _playerCache.TotalEarned(), total, wins, _playerCache.WinStreak(), _playerCache.MaxWinStreak(),
                       WinRatio(wins, total), _playerCache.CreatedAt(), _inventoryCache.ActiveDeck());
}

}  // namespace metagame
