/*
 * Sends the events around a match: its start, its end, the points and hits within it, and the
 * balance changes that follow. Tour and tournament variants build their own parameter lists from
 * shared helpers, and the four end methods finish in SendMatchEnd, which sends the result and then
 * the currency events. Values that belong to the running match, such as its id, type, tour and
 * start time, are not passed in but read from the wrapper's memory stores, so these must still
 * hold the current match when an event is sent.
 */
#include <locale>
#include <sstream>

#include "telemetry/game_analytics/analytics_wrapper.h"

// Match events: start, end, currency and trophy changes, the tournament refresh and the re-sync check.

namespace telemetry {
namespace {

// a + b in 32 bits, wrapping as the two's-complement sum does.
int32_t WrappingAdd(int32_t a, int32_t b) {
  // Signed overflow is undefined in C++, so the sum is made on unsigned values: 2147483647 + 1
  // gives -2147483648.
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

// The four ratings before the match.
void AddRatingsBefore(AnalyticsObjectParameters& parameters, const gameplay_data::IPlayerGameplayProfile& player,
                      const gameplay_data::IPlayerGameplayProfile& opponent) {
  // These come from the profiles handed in by the caller, which must therefore still hold the
  // ratings from before the match.
  parameters.emplace_back("PlayerMuBefore", player.Mu());
  parameters.emplace_back("PlayerSigmaBefore", player.Sigma());
  parameters.emplace_back("OpponentMuBefore", opponent.Mu());
  parameters.emplace_back("OpponentSigmaBefore", opponent.Sigma());
}

// The engine's text form of a vector, the same on every device whatever its culture.
std::string VectorText(const engine::Vector3& v) {
  std::ostringstream text;
  // A new stream takes the global locale, which could write a decimal comma or group digits. The
  // classic locale has to be set before the first write.
  text.imbue(std::locale::classic());
  text << v;
  return text.str();
}

}  // namespace

// Adds the block shared by all four match ends. The caller passes the time in, so the elapsed time
// does not depend on how long the earlier parameters took to gather.
void AnalyticsWrapper::AddMatchStanding(AnalyticsObjectParameters& parameters, float now) const {
  // Both times must come from the same clock: a start at 12.5 and an end at 100 give 87.5.
  parameters.emplace_back("ElapsedTime", now - float_memory_.Get(kStartTimestampKey));
  parameters.emplace_back("MatchCount", TotalMatches());
  parameters.emplace_back("Tour", int_memory_.Get(kTourKey));
  parameters.emplace_back("HighestUnlockedTour", HighestUnlockedTourNumber());
  parameters.emplace_back("PlayerLeague", CurrentLeagueType());
  parameters.emplace_back("PlayerLeagueId", CurrentLeagueId());
}

// Adds the region, trophies and current ratings for tour matches; tournament matches use
// AddTournamentMatchTail instead.
void AnalyticsWrapper::AddTourMatchRatings(AnalyticsObjectParameters& parameters,
                                           const gameplay_data::IPlayerGameplayProfile& player_profile,
                                           const gameplay_data::IPlayerGameplayProfile& opponent_profile) const {
  parameters.emplace_back("Region", MatchRegion());
  parameters.emplace_back("PlayerTrophies", player_profile.Trophies());
  parameters.emplace_back("OpponentTrophies", opponent_profile.Trophies());
  // The player's rating is read from the wrapper's own getters and not from player_profile, whose
  // values are reported apart as PlayerMuBefore and PlayerSigmaBefore.
  parameters.emplace_back("PlayerMu", RatingMean());
  parameters.emplace_back("PlayerSigma", RatingDeviation());
}

// The tour is taken from the argument here, whereas the later match events read it from memory
// under kTourKey.
void AnalyticsWrapper::StartMatchEvent(int32_t tour_number, const std::string& match_id,
                                       const gameplay_data::IPlayerGameplayProfile& player_profile,
                                       const gameplay_data::IPlayerGameplayProfile& opponent_profile) {
  AnalyticsObjectParameters parameters = GetMatchParameters(match_id, player_profile, opponent_profile);
  parameters.emplace_back("Tour", tour_number);
  SendEvent("StartMatch", parameters);
  // The first match is reported twice with equal parameters, under both names. This works only
  // while the running match is not yet counted in TotalMatches.
  if (TotalMatches() == 0) SendEvent("StartMatchFirst", parameters);
}

// Sends the same event name as a tour match, with the tournament block in place of Tour. No
// first-match event is sent from here, even when the match count is 0.
void AnalyticsWrapper::StartTournamentMatchEvent(const metagame::PlayerTournament& tournament,
                                                 const std::string& match_id,
                                                 const gameplay_data::IPlayerGameplayProfile& player_profile,
                                                 const gameplay_data::IPlayerGameplayProfile& opponent_profile) {
  AnalyticsObjectParameters parameters = GetMatchParameters(match_id, player_profile, opponent_profile);
  AddTournamentBlock(parameters, tournament);
  SendEvent("StartMatch", parameters);
}

// Here forfeited means that the opponent gave up. It is reported only as OpponentAbandoned and
// does not lead to an AbandonedMatch event.
void AnalyticsWrapper::WonMatch(const gameplay_data::IPlayerGameplayProfile& player_profile,
                                const gameplay_data::IPlayerGameplayProfile& opponent_profile, float opponent_score,
                                bool forfeited, int32_t soft_currency_delta, int32_t hard_currency_delta,
                                int32_t opponent_mu_after, int32_t opponent_sigma_after) {
  // The clock is read before anything else, so that gathering the parameters adds nothing to the
  // elapsed time.
  const float now = Now();
  AnalyticsObjectParameters parameters = {
      {"MatchId", MemoryString(kMatchIdKey)},
      {"MatchType", MemoryString(kMatchTypeKey)},
      {"OpponentScore", opponent_score},
      {"OpponentAbandoned", forfeited},
  };
  AddMatchStanding(parameters, now);
  AddTourMatchRatings(parameters, player_profile, opponent_profile);
  // The order of these appends is the order of the event's parameters, and it differs on purpose
  // from call to call among the four end methods; keep it when sharing more code.
  AddRatingsBefore(parameters, player_profile, opponent_profile);
  parameters.emplace_back("OpponentMu", opponent_mu_after);
  parameters.emplace_back("OpponentSigma", opponent_sigma_after);
  parameters.emplace_back("Locale", RegionId());
  AddAttributes("Player", parameters, player_profile);
  AddAttributes("Opponent", parameters, opponent_profile);
  // The false is deliberate: the winner did not abandon the match, whatever forfeited says.
  SendMatchEnd("WonMatch", false, parameters, "MatchWon", soft_currency_delta, hard_currency_delta);
}

// Here forfeited means that the player gave up. It adds no parameter of its own and shows only in
// the extra AbandonedMatch event.
void AnalyticsWrapper::LostMatch(const gameplay_data::IPlayerGameplayProfile& player_profile,
                                 const gameplay_data::IPlayerGameplayProfile& opponent_profile, float player_score,
                                 bool forfeited, int32_t soft_currency_delta, int32_t hard_currency_delta,
                                 int32_t opponent_mu_after, int32_t opponent_sigma_after) {
  const float now = Now();
  AnalyticsObjectParameters parameters = {
      {"MatchId", MemoryString(kMatchIdKey)},
      {"MatchType", MemoryString(kMatchTypeKey)},
      {"PlayerScore", player_score},
  };
  AddMatchStanding(parameters, now);
  AddTourMatchRatings(parameters, player_profile, opponent_profile);
  // Unlike the won match, the opponent's rating after comes before the four ratings before.
  parameters.emplace_back("OpponentMu", opponent_mu_after);
  parameters.emplace_back("OpponentSigma", opponent_sigma_after);
  AddRatingsBefore(parameters, player_profile, opponent_profile);
  parameters.emplace_back("Locale", RegionId());
  AddAttributes("Player", parameters, player_profile);
  AddAttributes("Opponent", parameters, opponent_profile);
  // The flag is passed through, so a forfeit sends AbandonedMatch, LostMatch and MatchFinished, in
  // that order.
  SendMatchEnd("LostMatch", forfeited, parameters, "MatchLost", soft_currency_delta, hard_currency_delta);
}

// Has no rating arguments, unlike WonMatch, and the rating helpers are not called, so the explicit
// Mu and Sigma entries of tour matches are not added here.
void AnalyticsWrapper::WonTournamentMatch(const metagame::PlayerTournament& tournament,
                                          const gameplay_data::IPlayerGameplayProfile& player_profile,
                                          const gameplay_data::IPlayerGameplayProfile& opponent_profile,
                                          float opponent_score, bool forfeited, int32_t soft_currency_delta,
                                          int32_t hard_currency_delta) {
  const float now = Now();
  AnalyticsObjectParameters parameters = {
      {"MatchId", MemoryString(kMatchIdKey)},
      {"MatchType", MemoryString(kMatchTypeKey)},
  };
  // The tournament block follows the match id and type here, but comes before them in
  // LostTournamentMatch.
  AddTournamentBlock(parameters, tournament);
  parameters.emplace_back("OpponentScore", opponent_score);
  parameters.emplace_back("OpponentAbandoned", forfeited);
  AddMatchStanding(parameters, now);
  AddTournamentMatchTail(parameters, player_profile, opponent_profile);
  SendMatchEnd("WonMatch", false, parameters, "MatchWon", soft_currency_delta, hard_currency_delta);
}

// Follows LostMatch in how a forfeit is handled, and WonTournamentMatch in how the list ends.
void AnalyticsWrapper::LostTournamentMatch(const metagame::PlayerTournament& tournament,
                                           const gameplay_data::IPlayerGameplayProfile& player_profile,
                                           const gameplay_data::IPlayerGameplayProfile& opponent_profile,
                                           float player_score, bool forfeited, int32_t soft_currency_delta,
                                           int32_t hard_currency_delta) {
  const float now = Now();
  AnalyticsObjectParameters parameters;
  // The list starts empty so that the tournament block can come first.
  AddTournamentBlock(parameters, tournament);
  parameters.emplace_back("MatchId", MemoryString(kMatchIdKey));
  parameters.emplace_back("MatchType", MemoryString(kMatchTypeKey));
  parameters.emplace_back("PlayerScore", player_score);
  AddMatchStanding(parameters, now);
  AddTournamentMatchTail(parameters, player_profile, opponent_profile);
  SendMatchEnd("LostMatch", forfeited, parameters, "MatchLost", soft_currency_delta, hard_currency_delta);
}

// Ends the parameter list of both tournament results. Trophies come before the region here, the
// reverse of AddTourMatchRatings, so the two helpers cannot be swapped without changing the order.
void AnalyticsWrapper::AddTournamentMatchTail(AnalyticsObjectParameters& parameters,
                                              const gameplay_data::IPlayerGameplayProfile& player_profile,
                                              const gameplay_data::IPlayerGameplayProfile& opponent_profile) const {
  parameters.emplace_back("PlayerTrophies", player_profile.Trophies());
  parameters.emplace_back("OpponentTrophies", opponent_profile.Trophies());
  parameters.emplace_back("Region", MatchRegion());
  parameters.emplace_back("Locale", RegionId());
  AddAttributes("Player", parameters, player_profile);
  AddAttributes("Opponent", parameters, opponent_profile);
}

// Common last step of the four end methods. The same parameters go out under each name, so
// MatchFinished can be counted without regard to the result; the balance events come last.
void AnalyticsWrapper::SendMatchEnd(const char* result_event, bool abandoned,
                                    const AnalyticsObjectParameters& parameters, const char* coins_kind,
                                    int32_t soft_currency_delta, int32_t hard_currency_delta) {
  if (abandoned) SendEvent("AbandonedMatch", parameters);
  SendEvent(result_event, parameters);
  SendEvent("MatchFinished", parameters);
  // Sent even when the delta is 0, so each finished match has a coin event. Gems differ: their
  // event is skipped when nothing changed.
  CoinsVariation(soft_currency_delta, coins_kind);
  if (hard_currency_delta != 0) GemsVariation(hard_currency_delta, "MatchCost");
}

// The balance is read at the time of the call and reported as the one after the change, so the
// change must already be applied to the player. With 1200 coins after winning 200, BalanceAfter is
// 1200 and Delta 200.
void AnalyticsWrapper::CoinsVariation(int64_t delta, const std::string& kind) {
  SendEvent("SoftCurrencyVar", {{"BalanceAfter", Coins()}, {"Delta", delta}, {"Kind", kind}});
}

// As with coins, the balance must already include the delta. A negative delta stands for gems
// spent.
void AnalyticsWrapper::GemsVariation(int32_t delta, const std::string& kind) {
  SendEvent("HardCurrencyVar", {{"BalanceAfter", Gems()}, {"Delta", delta}, {"Kind", kind}});
}

// Unlike the two currency events, the balance comes from the caller and not from the wrapper's own
// trophy count. The tour is the one remembered for the match.
void AnalyticsWrapper::TrophiesVariation(int32_t balance_after, int32_t delta) {
  SendEvent("TrophyVar", {{"BalanceAfter", balance_after}, {"Delta", delta}, {"Tour", int_memory_.Get(kTourKey)}});
}

// Reports local balances, remote balances and the balances expected from the deltas side by side.
// It compares nothing itself and sends the event even when all of them agree.
void AnalyticsWrapper::CurrencyReSyncEvent(const std::string& tour_id, int32_t trophies_delta,
                                           int32_t soft_currency_delta, int32_t hard_currency_delta,
                                           int32_t trophies_absolute, int64_t soft_currency_absolute,
                                           int32_t hard_currency_absolute, bool won_match) {
  const std::optional<std::string> match_type = string_memory_.Get(kMatchTypeKey);
  // An empty optional never equals a value, so a match without a remembered type gets past this
  // check and is still reported.
  if (match_type == kFriendMatch) return;

  // The expected balances: only bet and tournament matches charge a fee.
  int64_t expected_coins = 0;
  // For the other match types both expected values stay 0 in the event; there the 0 means that
  // nothing was worked out, not that an empty balance was expected.
  int64_t expected_gems = 0;
  if (match_type == kBetMatch || match_type == kTournamentMatch) {
    int32_t fee = 0;
    if (match_type == kBetMatch) {
      // Without a tours configuration the fee stays 0 and the expected balance follows from the
      // delta alone.
      if (dependencies_.toursConfig) fee = dependencies_.toursConfig->GetTourById(tour_id).EntryFee();
    } else if (dependencies_.tournamentCache) {
      // No signed tournament (or no league in it) charges nothing.
      const auto signed_tournament = dependencies_.tournamentCache->SignedTournament();
      // The tournament is tested before its league, because the league is reached through it.
      if (signed_tournament && signed_tournament->League()) fee = signed_tournament->League()->EntryCost();
    }
    // The fee counts only for a won match. With 1000 coins, a delta of 200 and a fee of 50, a win
    // expects 1150 and a loss 1200.
    expected_coins = Coins() + soft_currency_delta - (won_match ? fee : 0);
    // The gem sum is made in 32 bits and only then widened, so a sum past the 32-bit range shows
    // up wrapped even though the variable is 64 bits wide.
    expected_gems = WrappingAdd(Gems(), hard_currency_delta);
  }

  // MatchType keeps the difference between no remembered type, sent as a default AnalyticsValue,
  // and a type that is an empty string.
  SendEvent("CurrencyResync", {
                                  {"LocalSoft", Coins()},
                                  {"LocalHard", Gems()},
                                  {"LocalTrophies", Trophies()},
                                  {"RemoteSoft", soft_currency_absolute},
                                  {"RemoteHard", hard_currency_absolute},
                                  {"RemoteTrophies", trophies_absolute},
                                  {"RemoteDiffSoft", soft_currency_delta},
                                  {"RemoteDiffHard", hard_currency_delta},
                                  {"RemoteDiffTrophies", trophies_delta},
                                  {"MatchId", MemoryString(kMatchIdKey)},
                                  {"MatchType", match_type ? AnalyticsValue(*match_type) : AnalyticsValue()},
                                  {"ExpectedLocalSoft", expected_coins},
                                  {"ExpectedLocalHard", expected_gems},
                                  {"TourId", tour_id},
                              });
}

// All values come from the caller; the match memory is not used, so this can be sent when no match
// is running.
void AnalyticsWrapper::RefreshedTournament(int32_t total_matches, const std::string& round_type, bool qualifying,
                                           int64_t remaining_time) {
  SendEvent("RefreshedTournament", {{"MatchCount", total_matches},
                                    {"TournamentRound", round_type},
                                    {"Qualifying", qualifying},
                                    {"RemainingTime", remaining_time}});
}

// PointType is a plain boolean here: true when the ball hit the opponent's court, false for a
// point won in another way.
void AnalyticsWrapper::WonPoint(bool hit_opponent_court) {
  SendEvent("WonPoint", {{"MatchId", MemoryString(kMatchIdKey)},
                         {"MatchCount", TotalMatches()},
                         {"Tour", int_memory_.Get(kTourKey)},
                         {"PointType", hit_opponent_court}});
}

// Mirrors WonPoint, but PointType now speaks of the player's own court, so its value can be read
// only together with the event name.
void AnalyticsWrapper::LostPoint(bool hit_self_court) {
  SendEvent("LostPoint", {{"MatchId", MemoryString(kMatchIdKey)},
                          {"MatchCount", TotalMatches()},
                          {"Tour", int_memory_.Get(kTourKey)},
                          {"PointType", hit_self_court}});
}

void AnalyticsWrapper::SwipeToMoveBlock(int32_t stance, int32_t delayed_stance) {
  SendEvent("SwipeToMoveBlock", {{"BlockStance", stance}, {"DelayedBlockStance", delayed_stance}});
}

// Needs the match memory to be filled, as the match id, tour and opponent id are taken from it.
// Vectors are sent as text, made by VectorText so that it does not vary with the device's culture.
void AnalyticsWrapper::HitBall(bool is_service, bool is_block, int32_t character_id, float ball_speed_in,
                               float ball_speed_out, float ball_distance, float ball_height, float swipe_speed,
                               float swipe_length, const engine::Vector3& swipe_direction,
                               const engine::Vector3& character_position, const engine::Vector3& opponent_position_a,
                               const engine::Vector3& opponent_position_b, const engine::Vector3& landing_position,
                               bool landed_in_bounds) {
  SendEvent("HitBall", {{"IsService", is_service},
                        {"IsBlock", is_block},
                        {"PlayerId", CurrentPlayerId()},
                        {"CharacterId", character_id},
                        {"MatchId", MemoryString(kMatchIdKey)},
                        {"MatchCount", TotalMatches()},
                        {"Tour", int_memory_.Get(kTourKey)},
                        {"OpponentId", MemoryString(kOpponentIdKey)},
                        {"BallSpeed", ball_speed_in},
                        {"BallSpeedOut", ball_speed_out},
                        {"Distance", ball_distance},
                        {"BallHeight", ball_height},
                        {"SwipeSpeed", swipe_speed},
                        {"SwipeLength", swipe_length},
                        {"SwipeDirection", VectorText(swipe_direction)},
                        {"CharacterPosition", VectorText(character_position)},
                        {"OpponentPosition", VectorText(opponent_position_a) + VectorText(opponent_position_b)},
                        {"BallLandingPosition", VectorText(landing_position)},
                        {"BallLandedInBounds", landed_in_bounds}});
}

// Carries no match id or tour, unlike HitBall, so the event alone does not say which match it
// belongs to. The opponent positions are joined in the same way as there.
void AnalyticsWrapper::TapToMove(const engine::Vector3& player_position, const engine::Vector3& opponent_position_a,
                                 const engine::Vector3& opponent_position_b, const engine::Vector3& input_position) {
  SendEvent("TapToMove", {{"PlayerInitialPosition", VectorText(player_position)},
                          {"OpponentPosition", VectorText(opponent_position_a) + VectorText(opponent_position_b)},
                          {"InputPosition", VectorText(input_position)}});
}

}  // namespace telemetry
