/*
 * Turns analytics calls into text that tests can compare, and builds the inputs that lead to them.
 * The overrides append one line each to `events`, with their arguments turned into text by Add and
 * the Text overloads; calls not overridden fall to the null base and leave no trace. Named then
 * picks lines by event name, keeping call order. The match descriptor and the results share one
 * tour, so a test sets only the fields it is about.
 */
#pragma once

// Test helpers of the reward handlers and the match handler: analytics that record the match-end events as
// "Name(arguments)" lines, results in the fixture player's terms, and a match descriptor of the fixture player
// against one opponent.

#include <memory>
#include <string>
#include <vector>

#include "gameplay_data/match_data.h"
#include "match/networking/match_ended_message.h"
#include "telemetry/analytics_interface/null_analytics.h"

namespace matches::testing {

// Has to differ from the fixture player's id, since the opponent is found as the first result with
// another id.
inline constexpr const char* kOpponentId = "opponent-1";

class RewardAnalytics : public telemetry::NullAnalytics {
 public:
  // Kept in call order and never cleared here; a test that wants only its last run clears it
  // first.
  std::vector<std::string> events;

  // Lines whose name is `name`.
  std::vector<std::string> Named(const std::string& name) const {
    std::vector<std::string> found;
    for (const std::string& event : events) {
      // The text has to start the line and includes the parenthesis, so an event whose longer name
      // merely begins the same way is not taken.
      if (event.rfind(name + "(", 0) == 0) found.push_back(event);
    }
    return found;
  }

  void IncrementVictoryBag(int32_t tour, int32_t remaining) override { Add("IncrementVictoryBag", tour, remaining); }
  void TourUnlocked(int32_t tour, int32_t required, int32_t total) override {
    Add("TourUnlocked", tour, required, total);
  }
  void ConsumedItem(const gameplay_data::PlayerItemInfo& item, const std::string& location) override {
    // The item arrives after its update, so the count is the amount left.
    Add("ConsumedItem", item.ItemId().value_or(""), item.CopiesOwned(), location);
  }
  void WonMatch(const gameplay_data::IPlayerGameplayProfile& p, const gameplay_data::IPlayerGameplayProfile& o,
                float score, bool forfeited, int32_t soft, int32_t hard, int32_t mu, int32_t sigma) override {
    // Only the id of each profile is printed, which is enough to show that player and opponent
    // were not swapped.
    Add("WonMatch", p.PlayerId(), o.PlayerId(), score, forfeited, soft, hard, mu, sigma);
  }
  void LostMatch(const gameplay_data::IPlayerGameplayProfile& p, const gameplay_data::IPlayerGameplayProfile& o,
                 float score, bool forfeited, int32_t soft, int32_t hard, int32_t mu, int32_t sigma) override {
    Add("LostMatch", p.PlayerId(), o.PlayerId(), score, forfeited, soft, hard, mu, sigma);
  }
  void WonTournamentMatch(const metagame::PlayerTournament&, const gameplay_data::IPlayerGameplayProfile& p,
                          const gameplay_data::IPlayerGameplayProfile& o, float score, bool forfeited, int32_t soft,
                          int32_t hard) override {
    // The tournament itself is not printed, and the event has no rating values, so the line ends
    // with the two currencies.
    Add("WonTournamentMatch", p.PlayerId(), o.PlayerId(), score, forfeited, soft, hard);
  }
  void LostTournamentMatch(const metagame::PlayerTournament&, const gameplay_data::IPlayerGameplayProfile& p,
                           const gameplay_data::IPlayerGameplayProfile& o, float score, bool forfeited, int32_t soft,
                           int32_t hard) override {
    Add("LostTournamentMatch", p.PlayerId(), o.PlayerId(), score, forfeited, soft, hard);
  }
  void TrophiesVariation(int32_t after, int32_t delta) override { Add("TrophiesVariation", after, delta); }
  void BattlePassProgress(telemetry::SeasonPointsSource source, const metagame::RewardsTrack::Progress&) override {
    // Prints the numeric value of the source and drops the progress, so tests can tell where
    // points came from but not how many there were.
    Add("BattlePassProgress", static_cast<int>(source));
  }
  void NewBag(const std::string& type, const std::string& tour) override { Add("NewBag", type, tour); }
  void BagSlotsAreFull() override { events.push_back("BagSlotsAreFull()"); }
  void ChampionBadgeReceived(int32_t level, const std::string& group, const std::string& tour,
                             const std::string& location) override {
    Add("ChampionBadgeReceived", level, group, tour, location);
  }
  void ChampionBadgeGemsReceived(int32_t level, const std::string& group, const std::string& tour, int32_t before,
                                 int32_t after, int32_t intended, int32_t added, const std::string& location) override {
    Add("ChampionBadgeGemsReceived", level, group, tour, before, after, intended, added, location);
  }
  void ChampionBadgeHalfMilestoneReached(int32_t level, const std::string& group, const std::string& tour,
                                         const std::string& location) override {
    Add("ChampionBadgeHalfMilestoneReached", level, group, tour, location);
  }
  void ChampionBadgeFilled(int32_t level, const std::string& group, const std::string& tour,
                           const std::string& location) override {
    Add("ChampionBadgeFilled", level, group, tour, location);
  }

 protected:
  // Builds lines such as "TourUnlocked(3, 400, 900)". The fold over the comma operator runs left
  // to right, so arguments keep their order, and `first` leaves out the separator before the first
  // one.
  template <typename... Args>
  void Add(const std::string& name, const Args&... args) {
    std::string line = name + "(";
    bool first = true;
    ((line += (first ? "" : ", ") + Text(args), first = false), ...);
    events.push_back(line + ")");
  }

 private:
  static std::string Text(const std::string& value) { return value; }
  // Without this overload a bool would go to the template below and print as 1 or 0.
  static std::string Text(bool value) { return value ? "true" : "false"; }
  // Drops the fraction, so a score of 1.0 prints as 1 and not as 1.000000; 1.9 would print as 1
  // too.
  static std::string Text(float value) { return std::to_string(static_cast<int>(value)); }
  // Takes the integer arguments. A string literal would land here as well and not compile, since
  // std::to_string accepts no text, so text arguments have to be std::string.
  template <typename T>
  static std::string Text(const T& value) {
    return std::to_string(value);
  }
};

// The id also picks the team: 1 gives team A, any other id team B.
inline std::shared_ptr<gameplay_data::IPlayerGameplayProfile> Profile(int16_t id, const std::string& player_id) {
  auto matchmaking = std::make_shared<gameplay_data::PlayerMatchmakingProfile>(
      player_id, "name-" + player_id, "", 0, id == 1 ? gameplay_data::Team::A : gameplay_data::Team::B, nullptr,
      std::vector<gameplay_data::ServerItem>{}, "", 0, "", 0, 0, 0, 0);
  return std::make_shared<gameplay_data::PlayerGameplayProfile>(id, matchmaking);
}

// The opponent is P1, so the player's profile has to be found as P2.
inline gameplay_data::MatchData MatchAgainstOpponent(const std::string& player_id) {
  return gameplay_data::MatchData("m-1", "eu", "Tour1", 7, 0, 1.0f, Profile(1, kOpponentId), Profile(2, player_id), 5,
                                  true, "normalMatch");
}

// Fields not set here keep their defaults; the prize, for example, stays empty and leads to the
// full-slots report.
inline networking::EndMatchPlayerResult Result(const std::string& id, int16_t score, bool forfeited = false) {
  networking::EndMatchPlayerResult result;
  result.Id = id;
  result.Score = score;
  result.Forfeited = forfeited;
  // The tour of MatchAgainstOpponent, and one the fixture player holds an entry for.
  result.TourId = "Tour1";
  return result;
}

}  // namespace matches::testing
