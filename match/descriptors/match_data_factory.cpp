/*
 * Turns a matchmaking result into a match descriptor by pairing each player's profile with a game
 * id. The public creators are thin: they choose the source of ids, seed and delay and the forfeit
 * flag, then hand over to one client-side and one server-side helper. Both helpers look up the ids
 * before building the descriptor, so a missing id throws and leaves nothing half made. The way to
 * a replay starts here too, by flattening a finished descriptor into a plain record. No state is
 * kept between calls, but the clock-made seed differs from one moment to the next.
 */
#include "match/descriptors/match_data_factory.h"

#include <chrono>
#include <ctime>

namespace match_descriptors {

namespace {

using gameplay_data::MatchData;
using gameplay_data::ServerMatchData;

// Ticks from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochTicks = 621355968000000000;

// Find gives null for an unknown player. Throwing here keeps a match from starting with a made-up
// id, which other code could not tell from a real one.
int16_t GameIdOf(const MatchDataFactory::GameIds& gameIds, const std::string& playerId) {
  const int16_t* id = gameIds.Find(playerId);
  if (id == nullptr) throw std::out_of_range("no game id for a player of the match");
  return *id;
}

std::shared_ptr<MatchData> ClientMatchData(const gameplay_data::MatchmakingData& data,
                                           const MatchDataFactory::GameIds& gameIds, int32_t seed, int32_t delay,
                                           bool forfeitAllowed) {
  auto p1 = std::make_shared<gameplay_data::PlayerGameplayProfile>(GameIdOf(gameIds, data.P1()->PlayerId()), data.P1());
  auto p2 = std::make_shared<gameplay_data::PlayerGameplayProfile>(GameIdOf(gameIds, data.P2()->PlayerId()), data.P2());
  // A matchmaking result may have no region, and the descriptor then carries an empty text. The
  // server variant takes its region from the caller instead.
  return std::make_shared<MatchData>(data.MatchId(), data.Region().value_or(""), data.TourId(), seed, delay,
                                     data.TimeScale(), std::move(p1), std::move(p2), data.Points(), forfeitAllowed,
                                     data.MatchType());
}

std::shared_ptr<ServerMatchData> ServerData(const gameplay_data::ServerMatchmakingData& data, const std::string& region,
                                            const MatchDataFactory::GameIds& gameIds, int32_t seed, int32_t delay,
                                            bool forfeitAllowed) {
  auto p1 =
      std::make_shared<gameplay_data::PlayerServerGameplayProfile>(GameIdOf(gameIds, data.P1()->PlayerId()), data.P1());
  auto p2 =
      std::make_shared<gameplay_data::PlayerServerGameplayProfile>(GameIdOf(gameIds, data.P2()->PlayerId()), data.P2());
  return std::make_shared<ServerMatchData>(data.MatchId(), region, data.TourId(), seed, delay, data.TimeScale(),
                                           std::move(p1), std::move(p2), data.Points(), forfeitAllowed,
                                           data.MatchType());
}

// Ids follow the side, not the player: P1 gets 1 and P2 gets 2. Both players are entered, so the
// lookups in ServerData find an id for each.
MatchDataFactory::GameIds DefaultGameIds(const gameplay_data::ServerMatchmakingData& data) {
  MatchDataFactory::GameIds ids;
  ids.Set(data.P1()->PlayerId(), 1);
  ids.Set(data.P2()->PlayerId(), 2);
  return ids;
}

// Dereferences the attributes wrapper, so the profile must have one.
gameplay_data::BasicGameplayProfile BasicProfile(const gameplay_data::IPlayerGameplayProfile& p) {
  return gameplay_data::BasicGameplayProfile(p.Id(), p.PlayerId(), p.ProviderUserPicUrl(), p.Team(), p.Name(),
                                             p.Trophies(), p.MaxTrophies(), p.EquippedItems(), p.EquippedSkin(),
                                             *p.AttributesWrapper(), p.Mu(), p.Sigma());
}

}  // namespace

std::shared_ptr<MatchData> MatchDataFactory::CreateMatchData(const gameplay_data::MatchmakingData& data,
                                                             const networking::PrepareMatchMessage& prepare) {
  return CreateMatchData(data, prepare.GameIds, prepare.Seed, prepare.StartDelay);
}

std::shared_ptr<MatchData> MatchDataFactory::CreateMatchData(const gameplay_data::MatchmakingData& data,
                                                             const GameIds& gameIds, int32_t seed, int32_t delay) {
  return ClientMatchData(data, gameIds, seed, delay, true);
}

std::shared_ptr<MatchData> MatchDataFactory::CreateTournamentMatchData(const gameplay_data::MatchmakingData& data,
                                                                       const networking::PrepareMatchMessage& prepare) {
  return ClientMatchData(data, prepare.GameIds, prepare.Seed, prepare.StartDelay, false);
}

std::shared_ptr<ServerMatchData> MatchDataFactory::CreateServerMatchData(
    const gameplay_data::ServerMatchmakingData& data, const std::string& region) {
  // Delay 0 and a seed read from the clock: two calls for the same data can give different seeds.
  // Use the overload with an explicit seed when a match has to be repeatable.
  return CreateServerMatchData(data, region, DefaultGameIds(data), LocalTicksSeed(), 0);
}

std::shared_ptr<ServerMatchData> MatchDataFactory::CreateServerMatchData(
    const gameplay_data::ServerMatchmakingData& data, const std::string& region, const GameIds& gameIds, int32_t seed,
    int32_t delay) {
  return ServerData(data, region, gameIds, seed, delay, true);
}

std::shared_ptr<ServerMatchData> MatchDataFactory::CreateTournamentServerMatchData(
    const gameplay_data::ServerMatchmakingData& data, const std::string& region) {
  return CreateTournamentServerMatchData(data, region, DefaultGameIds(data), LocalTicksSeed(), 0);
}

std::shared_ptr<ServerMatchData> MatchDataFactory::CreateTournamentServerMatchData(
    const gameplay_data::ServerMatchmakingData& data, const std::string& region, const GameIds& gameIds, int32_t seed,
    int32_t delay) {
  return ServerData(data, region, gameIds, seed, delay, false);
}

// The region and the forfeit flag are not copied, so a descriptor rebuilt from the record has to
// get them from its caller or creator.
gameplay_data::BasicMatchData MatchDataFactory::CreateBasicMatchData(const MatchData& data) {
  gameplay_data::BasicMatchData record;
  record.seed = data.Seed;
  record.delay = data.Delay;
  record.poinsToWinMatch = data.PointsToWinGame;
  record.matchId = data.MatchId;
  record.timeScale = data.TimeScale;
  record.tourId = data.TourId;
  record.profiles = {BasicProfile(*data.P1()), BasicProfile(*data.P2())};
  record.matchType = data.MatchType;
  record.isBotMatch = data.IsBotMatch();
  return record;
}

int32_t MatchDataFactory::LocalTicksSeed() {
  const auto now = std::chrono::system_clock::now();
  // The whole seconds serve just to find the local UTC offset; the ticks below come from `now`
  // itself and keep the fraction of a second.
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // tm_gmtoff is in seconds east of UTC and one second is 10,000,000 ticks, so UTC+2 adds 7200 *
  // 10,000,000 = 72,000,000,000. The sum is near 6.4e17, well inside int64_t.
  const int64_t ticks = std::chrono::duration_cast<core::DateTicks>(now.time_since_epoch()).count() +
                        int64_t(local.tm_gmtoff) * 10'000'000 + kUnixEpochTicks;
  // Going through uint32_t drops the high half, and the result may be negative: low bits of
  // 0xFFFFFFFF become -1. The kept bits wrap after 2^32 ticks, about 429 seconds, so seeds do not
  // grow with time.
  return static_cast<int32_t>(static_cast<uint32_t>(ticks));
}

}  // namespace match_descriptors
