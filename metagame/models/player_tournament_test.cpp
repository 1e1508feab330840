/*
 * Tests a tournament entry together with its brackets and score cards. Each test builds JSON with
 * Bracket, turns it into an entry with Make and moves the shared clock to reach a phase of a
 * round. The entry reads that clock when asked, so setting the time is enough to change its
 * answers. The tests cover the state table, the pairing of brackets with rounds, rank updates,
 * match counting, scores, the dirty mark and the sign-up metadata.
 */
#include "metagame/models/player_tournament.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "metagame/models/tournament_test_support.h"

namespace metagame {
namespace {

using testing::kFinal;
using testing::kIntermediate;
using testing::kQualification;
using testing::kT0;

// Three players compete for two qualifying places. `my_rank` is not checked against the others, so
// "me" may share rank 1 with "rival" or rank 3 with "third". "third" has no "totalMatches", which
// shows that the member is optional.
core::Json Bracket(const std::string& id, int32_t my_rank, int32_t my_matches = 0) {
  return {{"bracketId", id},
          {"qualificationSize", 2},
          {"burnedMatches", 2},
          {"players", core::Json::array({{{"id", "rival"}, {"rank", 1}, {"totalMatches", 4}},
                                         {{"id", "me"}, {"rank", my_rank}, {"totalMatches", my_matches}},
                                         {{"id", "third"}, {"rank", 3}}})}};
}

// Members are built from top to bottom: player_ takes the two stores declared above it, and
// entries made by a test hold on to player_ and clock_, so they must not outlive the fixture.
class PlayerTournamentTest : public ::testing::Test {
 protected:
  // Loads the events before a test calls Make, which passes events_ to the entry's constructor.
  PlayerTournamentTest() { events_.UpdateConfig(testing::EventsFile()); }

  // An entry of the league "rookie" with one bracket per object.
  std::unique_ptr<PlayerTournament> Make(std::vector<core::Json> brackets, core::Json metadata = core::Json()) {
    core::Json data{{"tournament", testing::TournamentJson()}, {"league", "rookie"}, {"brackets", brackets}};
    // Null stands for no metadata: the key is then left out, so the entry goes through its path
    // for a missing member.
    if (!metadata.is_null()) data["metadata"] = metadata;
    return std::make_unique<PlayerTournament>(&player_, data, clock_, events_);
  }

  engine::Preferences preferences_;
  // Just a name for the store to refer to: player_ uses the constructor that takes its values
  // directly and touches no storage.
  native::FileProtectedStore store_{std::filesystem::temp_directory_path() / "dp_player_tournament_unused.json"};
  // The id "me" is the one Bracket gives to the local player, which is how a bracket finds the
  // player's own rank and matches.
  Player player_{{preferences_, store_}, "prod", "token", "me"};
  EventsConfig events_;
  testing::SetClock clock_;
};

TEST_F(PlayerTournamentTest, ThePlayerWalksThroughEveryStateOfTheirLastBracket) {
  // The "promoted" flag marks a bracket as settled; it does not say that the player advanced.
  // Advancing shows as one more bracket behind it.
  core::Json settled = Bracket("q", 2);
  settled["promoted"] = true;
  core::Json claimable = Bracket("f", 1);
  claimable["claimable"] = true;
  core::Json claimed = Bracket("f", 1);
  claimed["claimed"] = true;
  // Each row holds the brackets reached so far and a moment on the clock. Rows just past a limit
  // are paired with different flags, because there the time alone does not settle the state: an
  // unsettled bracket keeps waiting, a settled last one means the player is out.
  struct Case {
    const char* what;
    std::vector<core::Json> brackets;
    int64_t now;
    PlayerTournamentState state;
  };
  using S = PlayerTournamentState;
  // clang-format off
  const std::vector<Case> cases = {
      {"signed up",            {Bracket("q", 2)},                     kT0,                         S::WaitingToStart},
      {"qualifying",           {Bracket("q", 2)},                     kQualification.start + 1,    S::Qualify},
      {"round over",           {Bracket("q", 2)},                     kQualification.end + 1,      S::WaitingResults},
      {"not settled yet",      {Bracket("q", 2)},                     kQualification.limit + 1,    S::WaitingResults},
      {"settled, left behind", {settled},                             kQualification.limit + 1,    S::Disqualified},
      {"qualified",            {settled, Bracket("i", 1)},            kQualification.limit + 1,    S::WaitingToStart},
      {"intermediate",         {settled, Bracket("i", 1)},            kIntermediate.start + 1,     S::Intermediate},
      {"intermediate over",    {settled, Bracket("i", 1)},            kIntermediate.end + 1,       S::WaitingResults},
      {"finalist",             {settled, settled, Bracket("f", 1)},   kIntermediate.limit + 1,     S::WaitingToStart},
      {"final",                {settled, settled, Bracket("f", 1)},   kFinal.start + 1,            S::Final},
      {"final over",           {settled, settled, Bracket("f", 1)},   kFinal.end + 1,              S::WaitingResults},
      {"claimable, waiting",   {settled, settled, claimable},         kFinal.limit,                S::WaitingResults},
      {"claimable, settled",   {settled, settled, claimable},         kFinal.limit + 1,            S::Claim},
      {"claimed",              {settled, settled, claimed},           kFinal.limit + 1,            S::Finished},
      {"not claimed",          {settled, settled, Bracket("f", 1)},   kFinal.limit + 1,            S::WaitingResults},
  };
  // clang-format on
  for (const Case& c : cases) {
    // A new entry is built for each row, so no flag or rank carries over from the row before.
    clock_.now = c.now;
    EXPECT_EQ(Make(c.brackets)->State(), c.state) << c.what;
  }

  core::Json unknown_round{{"tournament", testing::TournamentJson()}, {"brackets", {Bracket("x", 1)}}};
  // The only bracket belongs to the round that starts first, which the JSON holds at index 1: its
  // rounds are not listed in start order. An unrecognized type gives Unknown at any time on the
  // clock.
  unknown_round["tournament"]["rounds"][1]["type"] = "semifinal";
  EXPECT_EQ(PlayerTournament(&player_, unknown_round, clock_, events_).State(), S::Unknown);
}

TEST_F(PlayerTournamentTest, TheLeagueIsTheTournamentLeagueNamedByTheEntry) {
  const auto entry = Make({Bracket("q", 2)});
  ASSERT_NE(entry->League(), nullptr);
  EXPECT_EQ(entry->League()->Type(), "rookie");
  // Bracket sets "burnedMatches" to 2, and the rookie league charges 22 for the match after that.
  EXPECT_EQ(entry->CalculateNextMatchCost(entry->LastBracket()), 22);
  testing::KeyLocalization texts;
  EXPECT_EQ(entry->GetTitle(TournamentRoundType::Final, texts), "tournament_bracket_final_round(LEAGUE_ROOKIE)");

  // No league of the tournament is named "league", so the lookup gives null. The entry can still
  // be built and fails later, when something needs the league.
  const PlayerTournament no_league(&player_, {{"tournament", testing::TournamentJson()}, {"league", "league"}}, clock_,
                                   events_);
  EXPECT_EQ(no_league.League(), nullptr);
  EXPECT_THROW(no_league.GetTitle(TournamentRoundType::Final, texts), std::logic_error);
  // This entry has no brackets either, so there is no last one to return.
  EXPECT_THROW(no_league.LastBracket(), std::logic_error);
}

TEST_F(PlayerTournamentTest, BracketsBelongToTheRoundsInStartOrder) {
  core::Json settled = Bracket("q", 2);
  settled["promoted"] = true;
  const auto entry = Make({settled, Bracket("i", 1)});
  EXPECT_EQ(entry->Brackets()[0]->Round().RoundType(), TournamentRoundType::Qualification);
  EXPECT_EQ(entry->GetBracket(TournamentRoundType::Intermediate).BracketId(), "i");
  // The search starts at the end, passes over "i", which is not promoted, and stops at "q".
  EXPECT_EQ(entry->PromotedBracket().BracketId(), "q");
  EXPECT_THROW(entry->GetBracket(TournamentRoundType::Final), std::logic_error);
  // The tournament has three rounds, so the fourth bracket makes the constructor throw.
  EXPECT_THROW(Make({Bracket("1", 1), Bracket("2", 1), Bracket("3", 1), Bracket("4", 1)}), core::JsonError);
  entry->AddBracket(Bracket("f", 1));
  EXPECT_EQ(entry->LastBracket().Round().RoundType(), TournamentRoundType::Final);
  // "q", "i" and "f" have taken all three rounds by now.
  EXPECT_THROW(entry->AddBracket(Bracket("extra", 1)), core::JsonError);
}

TEST_F(PlayerTournamentTest, TheLocalPlayersRankMovesOnWithEachUpdate) {
  const auto entry = Make({Bracket("q", 2)});
  TournamentBracket& bracket = entry->LastBracket();
  // -1 means that there is no earlier rank yet; the first data fills just the current position.
  EXPECT_EQ(bracket.PreviousPlayerPosition(), -1);
  EXPECT_EQ(bracket.CurrentPlayerPosition(), 2);
  EXPECT_EQ(bracket.Size(), 3u);
  // With a "qualificationSize" of 2, rank 2 is the last that qualifies and rank 3 the first that
  // does not.
  EXPECT_TRUE(bracket.IsQualified(2));
  EXPECT_TRUE(bracket.IsDisqualified(3));
  int updates = 0;
  const core::Subscription subscription = bracket.Updated().Subscribe([&updates] { ++updates; });
  bracket.Update(Bracket("q", 1));
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(bracket.PreviousPlayerPosition(), 2);
  EXPECT_EQ(bracket.CurrentPlayerPosition(), 1);
  // Moves the current rank into the previous one without new data: the pair goes from 2 and 1 to 1
  // and 1, so the rank no longer counts as changed.
  bracket.UpdatePlayerPosition();
  EXPECT_EQ(bracket.PreviousPlayerPosition(), 1);
}

TEST_F(PlayerTournamentTest, AMissedLookupAnswersTheEmptyEntryUntilTheNextUpdate) {
  const auto entry = Make({Bracket("q", 2)});
  TournamentBracket& bracket = entry->LastBracket();
  // An unknown id gives an entry with default values instead of an error, so callers have to look
  // at Id before they use the rest.
  EXPECT_EQ(bracket.GetPlayer("late").Id, "");
  EXPECT_EQ(bracket.GetPlayer("late").Rank, 0);
  core::Json later = Bracket("q", 2);
  later["players"].push_back({{"id", "late"}, {"rank", 4}});
  // Same list through the cache until the data updates.
  bracket.Reset();
  // "rival" is in the bracket's data and still gets the empty entry here, so an empty answer does
  // not prove that a player is missing.
  EXPECT_EQ(bracket.GetPlayer("rival").Id, "");
  bracket.UpdateData(later);
  EXPECT_EQ(bracket.GetPlayer("late").Rank, 4);
}

TEST_F(PlayerTournamentTest, TheNextMatchIsCappedAtTheLast) {
  clock_.now = kQualification.start + 1;
  struct Case {
    int32_t played;
    std::pair<int32_t, int32_t> match;
    bool all_played;
  };
  // The pair is the number of the next match and the total of 5. The number is the smaller of
  // played + 1 and 5: 0 gives 1, 3 gives 4, and both 5 and 7 give 5. Since 5 can mean either the
  // last match or none left, all_played has to tell them apart.
  for (const Case& c :
       std::vector<Case>{{0, {1, 5}, false}, {3, {4, 5}, false}, {5, {5, 5}, true}, {7, {5, 5}, true}}) {
    const auto entry = Make({Bracket("q", 2, c.played)});
    EXPECT_EQ(entry->LastBracket().Match(), c.match) << c.played;
    EXPECT_EQ(entry->LastBracket().PlayedAllMatches(), c.all_played);
    EXPECT_EQ(entry->HasMatchesAvailable(), !c.all_played);
  }
  // No match has been played, but the round is no longer active, and that alone makes matches
  // unavailable.
  clock_.now = kQualification.end + 1;
  EXPECT_FALSE(Make({Bracket("q", 2)})->HasMatchesAvailable());
}

TEST_F(PlayerTournamentTest, TheScoreCardSumsTheMatchesAndFindsTheWorst) {
  struct Case {
    core::Json scores;
    int64_t total, opponent_total;
    int32_t lowest;
  };
  // Each inner pair is the player's score and the opponent's. `lowest` is an index, not a score:
  // it points at the match with the worst difference. In the first row the differences are 2, 1
  // and -1, so it is 2; in the third they are 0, -3 and -3, and the first of the equal ones wins,
  // giving 1. An empty list also gives 0, so check the size before using it as an index.
  const std::vector<Case> cases = {
      {core::Json::parse("[[3, 1], [1, 0], [1, 2]]"), 5, 3, 2},
      {core::Json::parse("[[2, 1], [2, 1]]"), 4, 2, 0},
      {core::Json::parse("[[0, 0], [0, 3], [0, 3]]"), 0, 6, 1},
      {core::Json::parse("[[2.0, 1]]"), 2, 1, 0},
      {core::Json::array(), 0, 0, 0},
  };
  for (const Case& c : cases) {
    const TournamentRoundScoreCard card(core::Json{{"scoreByMatch", c.scores}});
    EXPECT_EQ(card.TotalScore(), c.total) << c.scores.dump();
    EXPECT_EQ(card.OpponentTotalScore(), c.opponent_total);
    EXPECT_EQ(card.LowestScore(), c.lowest);
    EXPECT_EQ(card.Scores().size(), c.scores.size());
  }
  EXPECT_TRUE(TournamentRoundScoreCard(core::Json::object()).Scores().empty());
  // A pair with one score, an element that is no pair and a score that is no number are each
  // rejected, not skipped.
  for (const char* bad : {"[[1]]", "[3]", "[[1, \"x\"]]"}) {
    EXPECT_THROW(TournamentRoundScoreCard(core::Json{{"scoreByMatch", core::Json::parse(bad)}}), core::JsonError)
        << bad;
  }

  core::Json with_scores = Bracket("q", 2);
  with_scores["scoreByMatch"] = core::Json::parse("[[1, 2]]");
  const auto entry = Make({with_scores, Bracket("i", 1)});
  // These pointers are borrowed from the entry, which keeps owning the brackets.
  std::vector<const TournamentBracket*> brackets;
  for (const auto& bracket : entry->Brackets()) brackets.push_back(bracket.get());
  const TournamentScoreCard card(brackets);
  // A bracket without scores still gets its card, so the index of a card matches the index of its
  // bracket.
  ASSERT_EQ(card.Rounds().size(), 2u);
  EXPECT_EQ(card.Rounds()[0].OpponentTotalScore(), 2);
  EXPECT_TRUE(card.Rounds()[1].Scores().empty());
}

TEST_F(PlayerTournamentTest, UpdateBracketClearsTheDirtyMarkFoundOrNot) {
  const auto entry = Make({Bracket("q", 2)});
  EXPECT_TRUE(entry->MarkDirty());
  EXPECT_FALSE(entry->MarkDirty());
  EXPECT_FALSE(entry->UpdateBracket({{"bracket", Bracket("other", 1)}}));
  EXPECT_FALSE(entry->IsDirty());
  // The rank 1 sent for "other" must not reach bracket "q".
  EXPECT_EQ(entry->LastBracket().CurrentPlayerPosition(), 2);

  EXPECT_TRUE(entry->UpdateBracket({{"bracket", Bracket("q", 1)}}));
  EXPECT_EQ(entry->LastBracket().CurrentPlayerPosition(), 1);

  // A malformed answer leaves the bracket as it was.
  core::Json broken = Bracket("q", 3);
  // The rank of 3 in this data is readable and just the scores are not. The position staying at 1
  // below shows that nothing is applied before everything has been read.
  broken["scoreByMatch"] = "lots";
  EXPECT_THROW(entry->UpdateBracket({{"bracket", broken}}), core::JsonError);
  EXPECT_EQ(entry->LastBracket().Size(), 3u);
  EXPECT_EQ(entry->LastBracket().CurrentPlayerPosition(), 1);

  // Marks the reward as claimed on the local bracket, without waiting for new data.
  entry->LastBracket().ClaimedReward();
  EXPECT_TRUE(entry->LastBracket().Claimed());
  EXPECT_FALSE(entry->LastBracket().Claimable());
}

TEST_F(PlayerTournamentTest, TeamIdsDefaultToZeroAndOne) {
  struct Case {
    core::Json metadata;
    bool has_team;
    int32_t mine;
  };
  // A value that cannot be read as a number still counts as having a team, but its id falls back
  // to 0. The opponent gets the other of the two ids, so 0 faces 1 and 1 faces 0.
  const std::vector<Case> cases = {
      {core::Json(), false, 0},
      {{{"teamId", 1}}, true, 1},
      {{{"teamId", "1"}}, true, 1},
      {{{"teamId", {1, 2}}}, true, 0},
  };
  for (const Case& c : cases) {
    const auto entry = Make({Bracket("q", 2)}, c.metadata);
    EXPECT_EQ(entry->PlayerHasTeam(), c.has_team) << c.metadata.dump();
    EXPECT_EQ(entry->GetPlayerTeamID(), c.mine);
    EXPECT_EQ(entry->GetOpponentTeamID(), 1 - c.mine);
  }
}

TEST_F(PlayerTournamentTest, ConcatAppendsTheSourceAfterTheOwnEntries) {
  PlayerTournamentMetadata team({{"teamId", 1}, {"city", "Lyon"}});
  const PlayerTournamentMetadata form({{"nickname", "Ace"}, {"city", "Oslo"}});
  PlayerTournamentMetadataExtensionMethods::Concat(team, nullptr);
  EXPECT_EQ(team.Values().size(), 2u);
  PlayerTournamentMetadataExtensionMethods::Concat(team, &form);
  std::vector<std::string> keys;
  for (const auto& [key, value] : team.Values()) keys.push_back(key);
  // "city" is in both: it keeps its second place and takes the value "Oslo", while the new
  // "nickname" goes to the end.
  EXPECT_EQ(keys, (std::vector<std::string>{"teamId", "city", "nickname"}));
  EXPECT_EQ(team.Values().at("city"), "Oslo");
}

}  // namespace
}  // namespace metagame
