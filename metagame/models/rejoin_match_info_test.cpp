/*
 * Checks how RejoinMatchInfo picks the tour, fills absent members and rejects malformed matches,
 * and covers a few small rules of the battle log, highscore and profile models. The rejoin tests
 * start from one valid match and alter a copy for each failure.
 */
#include "metagame/models/rejoin_match_info.h"

#include <gtest/gtest.h>

#include "metagame/models/battle_log_entry.h"
#include "metagame/models/player_highscore.h"
#include "metagame/models/player_profile.h"

namespace metagame {
namespace {

// Team A has two players so that the last-element rule shows. The region, match type and gameplay
// config are left out to exercise their defaults.
core::Json Match() {
  return core::Json::parse(R"({"matchId": "m1", "ip": "10.0.0.1", "port": 7000, "proxyAddress": "proxy",
      "teamA": [{"id": "X", "tourId": "T0"}, {"id": "P", "tourId": "TA"}],
      "teamB": [{"id": "Q", "tourId": "TB"}],
      "protocolConfig": {"mtu": 1200}})");
}

TEST(RejoinMatchInfo, TakesTheTourOfThePlayersTeam) {
  const RejoinMatchInfo for_p(Match(), "P");
  EXPECT_EQ(for_p.TourId(), "TA");
  EXPECT_EQ(RejoinMatchInfo(Match(), "Q").TourId(), "TB");
  // "X" is in team A but not its last element, so the tour comes from team B.
  EXPECT_EQ(RejoinMatchInfo(Match(), "X").TourId(), "TB");
  EXPECT_EQ(for_p.MatchId(), "m1");
  EXPECT_EQ(for_p.Region(), "");
  EXPECT_EQ(for_p.Ip(), "10.0.0.1");
  EXPECT_EQ(for_p.Port(), 7000);
  EXPECT_EQ(for_p.ProxyAddress(), "proxy");
  EXPECT_EQ(for_p.MatchType(), "");
  EXPECT_EQ(for_p.ProtocolConfig()["mtu"], 1200);
  EXPECT_TRUE(for_p.GameplayConfig().is_null());
  EXPECT_EQ(for_p.MatchmakingData(), Match());
}

TEST(RejoinMatchInfo, MissingTeamsOrABadPortFail) {
  const auto without = [](const char* key) {
    core::Json match = Match();
    match.erase(key);
    return match;
  };
  const auto with_port = [](core::Json port) {
    core::Json match = Match();
    match["port"] = std::move(port);
    return match;
  };
  // The team is an array, but its element is a text and not an object.
  const core::Json bad_team = [] {
    core::Json match = Match();
    match["teamB"] = core::Json::array({"Q"});
    return match;
  }();
  // The port 1 << 40 is a JSON integer and passes the type check, but 1099511627776 does not fit
  // in 32 bits.
  for (const core::Json& match : {without("teamA"), without("teamB"), without("port"), with_port("7000"),
                                  with_port(7000.5), with_port(int64_t{1} << 40), bad_team}) {
    SCOPED_TRACE(match.dump());
    EXPECT_THROW(RejoinMatchInfo(match, "P"), core::JsonError);
  }
}

TEST(BattleLogEntry, AnAllZeroOrEmptyTournamentIdIsNoTournament) {
  BattleLogEntry entry;
  EXPECT_FALSE(entry.IsTournament());
  entry.tournamentId = "00000000-0000-0000-0000-000000000000";
  EXPECT_FALSE(entry.IsTournament());
  entry.tournamentId = "t-1";
  EXPECT_TRUE(entry.IsTournament());
  // The displayed level is one above the stored one: 2 shows as 3.
  EXPECT_EQ((BattleLogItem{"ball", 2}).DisplayLevel(), 3);
}

TEST(PlayerHighscore, KeepsTheLargerScoreAndOpensOnlinePlayAt600) {
  engine::Preferences preferences;
  PlayerHighscore highscore(preferences);
  EXPECT_EQ(highscore.GetHighscore(), 0);
  // One point short of the 600 that opens online play.
  highscore.SetHighscore(599);
  EXPECT_FALSE(highscore.CanPlayOnline());
  highscore.SetHighscore(700);
  // The lower score is dropped, so the preferences still hold 700 below.
  highscore.SetHighscore(500);
  EXPECT_EQ(preferences.GetInt("highscore"), 700);
  EXPECT_TRUE(highscore.CanPlayOnline());
  EXPECT_TRUE(highscore.HasNewHighscore(701));
  // Equalling the highscore is not a new one; it has to be exceeded.
  EXPECT_FALSE(highscore.HasNewHighscore(700));
  // Written straight to the preferences, because SetHighscore would keep the larger 700.
  preferences.SetInt("highscore", 600);
  EXPECT_TRUE(highscore.CanPlayOnline());
}

TEST(PlayerProfile, EarlyAccessEndsAtTheReleaseDateAndTheNameCanBeOverridden) {
  // Only the creation time varies. The eight counts are all different, so a mixed-up argument
  // would show, as with the 8 expected from MaxWinStreak.
  const auto profile = [](int64_t created) {
    return PlayerProfile("Ann", "", nullptr, 1, 2, 3, 4, 5, 6, 7, 8, 0.5f,
                         core::DateTime(std::chrono::seconds(created)), gameplay_data::Deck(nullptr));
  };
  EXPECT_TRUE(profile(1571788799).IsEarlyAccess());
  // One second later than the case above: the release moment itself no longer counts as early
  // access.
  EXPECT_FALSE(profile(1571788800).IsEarlyAccess());
  const PlayerProfile renamed = PlayerProfileUtils::CloneWithNameOverride(profile(0), "Bob");
  EXPECT_EQ(renamed.Name(), "Bob");
  EXPECT_EQ(renamed.MaxWinStreak(), 8);
  EXPECT_EQ(renamed.WinRatio(), 0.5f);
}

}  // namespace
}  // namespace metagame
