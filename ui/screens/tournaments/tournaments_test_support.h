#pragma once

// Shared by the tournament screens' tests: a bracket of a round of any type
// over a hand-set clock, its players built from compact rows, the local
// player "me".

#include <memory>
#include <string>
#include <vector>

#include "core/json/json_object_extensions.h"
#include "metagame/models/player.h"
#include "metagame/models/player_tournament.h"
#include "metagame/models/tournament_bracket.h"
#include "metagame/models/tournament_round.h"
#include "metagame/models/tournament_test_support.h"
#include "platform/engine/preferences.h"
#include "platform/native/protected_store.h"

namespace tournaments::testing {

struct Row {
  std::string id;
  int rank;
  int score = 0;
  int balance = 0;
  std::string picture = "";
};

class BracketFixture {
 public:
  // A round of `type` ("qualification", "intermediate", "final") whose
  // "pro" league qualifies 40 %.
  explicit BracketFixture(const std::string& type = "qualification") : round_(RoundJson(type), clock_) {}

  // A new bracket of those rows with `qualification_size`, its results final when `promoted`.
  std::unique_ptr<metagame::TournamentBracket> Bracket(const std::vector<Row>& rows, int qualification_size,
                                                       bool promoted = false) {
    core::Json players = core::Json::array();
    for (const Row& row : rows) {
      players.push_back({{"id", row.id},
                         {"rank", row.rank},
                         {"name", "name-" + row.id},
                         {"score", row.score},
                         {"balance", row.balance},
                         {"totalMatches", row.rank},
                         {"providerUserPicURL", row.picture}});
    }
    return std::make_unique<metagame::TournamentBracket>(core::Json{{"bracketId", "b1"},
                                                                    {"qualificationSize", qualification_size},
                                                                    {"promoted", promoted},
                                                                    {"players", players}},
                                                         &player_, round_);
  }

  // The round's clock (0 at first: before the round starts).
  void SetNow(int64_t now) { clock_.now = now; }
  const metagame::TournamentRound& Round() const { return round_; }

 private:
  static core::Json RoundJson(const std::string& type) {
    core::Json round = metagame::testing::RoundJson(type, metagame::testing::kQualification);
    round[metagame::TournamentRound::kSettingsMember]["qualifiedPercentagePerLeague"] = {{"pro", 0.4}};
    round[metagame::TournamentRound::kSettingsMember]["minMatches"] = 3;
    return round;
  }

  metagame::testing::SetClock clock_;
  metagame::TournamentRound round_;
  engine::Preferences preferences_;
  native::MemoryProtectedStore store_;
  metagame::Player player_{{preferences_, store_}, "prod", "token", "me"};
};

// The signed entry of "cup-1" in the rookie league (match fee `fee`, extra matches at 10 x 1.5 ^ burned gems) with
// one bracket "b0": a rival who played 5 matches and `player` with `matches` of the round's 5.
inline std::shared_ptr<metagame::PlayerTournament> SignedTournament(const metagame::Player& player,
                                                                    const core::IClock& clock,
                                                                    const metagame::IEventsConfig& events, int fee,
                                                                    int burned, int matches) {
  core::Json tournament = metagame::testing::TournamentJson("cup-1");
  tournament["leagues"][0]["matchRegistrationFee"] = fee;
  core::Json bracket = {
      {"bracketId", "b0"},
      {"qualificationSize", 2},
      {"burnedMatches", burned},
      {"players", core::Json::array({{{"id", "rival"}, {"rank", 1}, {"totalMatches", 5}},
                                     {{"id", player.Id()}, {"rank", 2}, {"totalMatches", matches}}})}};
  return std::make_shared<metagame::PlayerTournament>(
      &player, core::Json{{"tournament", tournament}, {"league", "rookie"}, {"brackets", core::Json::array({bracket})}},
      clock, events);
}

// Ten rows ranked 1 to 10 with scores 100, 90, ... 10, the player at `me_index`.
inline std::vector<Row> TenRows(size_t me_index) {
  std::vector<Row> rows;
  for (int i = 0; i < 10; ++i) rows.push_back({"p" + std::to_string(i + 1), i + 1, 100 - 10 * i, i});
  rows[me_index].id = "me";
  return rows;
}

}  // namespace tournaments::testing
