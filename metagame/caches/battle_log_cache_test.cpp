/*
 * Checks the battle log and the replay store against hand-built JSON. Member, Match and History
 * build a payload from the inside out, and several tests then spoil or drop single fields before
 * loading it. The manual device clock moves only when a test advances it, which makes the
 * freshness limit exact. Comparing the shared list pointers shows whether a load replaced the
 * list, and holding one keeps that list alive across later loads.
 */
#include "metagame/caches/battle_log_cache.h"

#include <gtest/gtest.h>

#include <memory>

#include "metagame/caches/season_bag_test_support.h"

namespace metagame {
namespace {

using core::Json;
using testing::CountingObserver;

// The trophies reward is derived by whole division, so 100 coins give 10 trophies and 20 give 2.
Json Member(const std::string& id, const std::string& tour, int trophies, int coins) {
  return {{"id", id},
          {"name", id + "-name"},
          {"trophies", trophies},
          {"tourId", tour},
          {"items", Json::array({{{"id", id + "-char"}, {"level", 2}}})},
          {"reward", {{"softCurrency", coins}, {"trophies", coins / 10}}}};
}

// "p1" is the player; "rival" won 7:3 unless `player_won`.
Json Match(bool player_won, Json forfeiters = nullptr) {
  Json player = Member("p1", "Tour2", 410, 100);
  Json rival = Member("rival", "Tour3", 900, 20);
  // The winner team gets an extra first member so that reading the front instead of the back would
  // show up; the counted winner sits at index 1, the loser at index 0.
  Json match = {{"winnerTeam", Json::array({Member("earlier", "Tour1", 1, 1), player_won ? player : rival})},
                {"loserTeam", Json::array({player_won ? rival : player})},
                {"createdAt", "2025-12-30T10:00:00Z"},
                {"replayUrl", "https://replays/m1.vrp"},
                {"validReplay", true},
                {"winnerPoints", 7},
                {"loserPoints", 3},
                {"tournamentId", "t-1"},
                {"tournamentMetadata", {{"customization", {{"name", "cup"}, {"bundle", "cups"}}}}}};
  // Left at null, the key is absent altogether, which stands for nobody having forfeited.
  if (!forfeiters.is_null()) match["forfeiters"] = std::move(forfeiters);
  return match;
}

Json History(std::vector<Json> matches) {
  // The array is created up front so that no matches still give an empty "matchHistory" rather
  // than none.
  Json history = {{"matchHistory", Json::array()}};
  for (Json& match : matches) history["matchHistory"].push_back(std::move(match));
  return history;
}

class BattleLogCacheTest : public testing::SeasonWorld {
 protected:
  // Declared before the cache, which is built with a reference to it; members are initialised in
  // declaration order.
  core::ManualDeviceClock device_clock_{1'000'000};
  BattleLogCache cache_{player_cache_, tours_, device_clock_, "9.9.9"};
};

TEST_F(BattleLogCacheTest, EachMatchIsSeenFromThePlayersSide) {
  cache_.UpdateCache(History({Match(true), Match(false)}));
  const auto history = cache_.GetHistory();
  ASSERT_EQ(history->size(), 2u);

  const BattleLogEntry& won = (*history)[0];
  EXPECT_TRUE(won.victory);
  EXPECT_EQ(won.playerTeamId, "p1");  // the last member of the winner team counts
  EXPECT_EQ(won.playerTeamScore, 7);
  EXPECT_EQ(won.opponentTeamScore, 3);
  EXPECT_EQ(won.opponentTeamId, "rival");
  EXPECT_EQ(won.tourNumber, tours_.GetTourById("Tour2").TourNumber());
  EXPECT_EQ(won.matchCoinsReward, 100);

  // The same two members with the roles swapped: the scores turn around to 3:7, while the player's
  // own tour, trophies and rewards stay the same.
  const BattleLogEntry& lost = (*history)[1];
  EXPECT_FALSE(lost.victory);
  EXPECT_EQ(lost.playerTeamId, "p1");
  EXPECT_EQ(lost.playerTeamName, "p1-name");
  EXPECT_EQ(lost.playerTeamTrophies, 410);
  EXPECT_EQ(lost.playerTeamScore, 3);
  EXPECT_EQ(lost.opponentTeamScore, 7);
  EXPECT_EQ(lost.opponentTeamId, "rival");
  EXPECT_EQ(lost.opponentTeamTrophies, 900);
  ASSERT_EQ(lost.playerDeck.size(), 1u);
  EXPECT_EQ(lost.playerDeck[0].id, "p1-char");
  EXPECT_EQ(lost.playerDeck[0].level, 2);
  EXPECT_EQ(lost.opponentDeck[0].id, "rival-char");
  EXPECT_EQ(lost.matchCoinsReward, 100);
  EXPECT_EQ(lost.matchTrophiesReward, 10);
  EXPECT_EQ(lost.tourNumber, won.tourNumber);
  EXPECT_EQ(lost.tournamentId, "t-1");
  EXPECT_EQ(lost.tournamentCustomization, Asset(std::string("cup"), std::string("cups")));
  EXPECT_EQ(lost.matchReplayUrl, "https://replays/m1.vrp");
  EXPECT_TRUE(lost.isValidReplay);
}

TEST_F(BattleLogCacheTest, ForfeitByEitherSideAndDefaults) {
  Json bare = Match(false);
  bare.erase("tournamentMetadata");
  // The winner keeps only an id and an unknown tour, so its trophies and deck must come from
  // defaults.
  bare["winnerTeam"] = Json::array({{{"id", "rival"}, {"tourId", "NoSuchTour"}}});
  cache_.UpdateCache(
      History({Match(true, {"rival"}), Match(false, {"p1"}), Match(true, Json::array({"other"})), bare}));
  // The cache alone keeps this list alive, so the reference is good only until the next load; the
  // check after that load fetches the list again.
  const auto& history = *cache_.GetHistory();
  EXPECT_TRUE(history[0].isForfeit);
  EXPECT_TRUE(history[1].isForfeit);
  EXPECT_FALSE(history[2].isForfeit);
  EXPECT_FALSE(history[3].isForfeit);
  EXPECT_EQ(history[3].gameplayVersion, "9.9.9");  // the application's own version
  EXPECT_EQ(history[2].gameplayVersion, "9.9.9");
  EXPECT_EQ(history[3].tournamentCustomization, Asset(std::string(), std::string()));
  EXPECT_EQ(history[3].opponentTeamTrophies, 0);
  EXPECT_TRUE(history[3].opponentDeck.empty());

  // The entry carries the player's tour number, so the unknown tour has to sit on the player's
  // side, here the loser.
  Json unknown_tour = Match(false);
  unknown_tour["loserTeam"][0]["tourId"] = "NoSuchTour";
  cache_.UpdateCache(History({unknown_tour}));
  EXPECT_EQ((*cache_.GetHistory())[0].tourNumber, 0);
}

TEST_F(BattleLogCacheTest, AnEmptyTeamLeavesThatSideEmpty) {
  Json match = Match(true);
  // An empty array is accepted, unlike a missing team, which throws.
  match["loserTeam"] = Json::array();
  cache_.UpdateCache(History({match}));
  const BattleLogEntry& entry = (*cache_.GetHistory())[0];
  EXPECT_TRUE(entry.victory);
  EXPECT_EQ(entry.opponentTeamId, "");
  EXPECT_TRUE(entry.opponentDeck.empty());
}

TEST_F(BattleLogCacheTest, ABadMatchKeepsTheOldListAndExpiry) {
  cache_.UpdateCache(History({Match(true)}));
  const auto before = cache_.GetHistory();
  // 31 s puts the clock past the limit, so a failing load that renewed the load time would turn
  // Expired false.
  device_clock_.AdvanceMilliseconds(31'000);
  for (const char* required : {"winnerTeam", "loserTeam", "validReplay", "winnerPoints", "loserPoints"}) {
    Json bad = Match(true);
    bad.erase(required);
    // A good match goes first, so the failure comes when one entry has already been read.
    EXPECT_THROW(cache_.UpdateCache(History({Match(false), bad})), core::JsonError) << required;
    EXPECT_EQ(cache_.GetHistory(), before) << required;
    EXPECT_TRUE(cache_.Expired()) << required;
  }
  Json bad_deck = Match(true);
  // Index 1 is the winner that counts; a fault in the member before it would go unnoticed, as that
  // one is not read.
  bad_deck["winnerTeam"][1]["items"][0].erase("level");
  EXPECT_THROW(cache_.UpdateCache(History({bad_deck})), core::JsonError);
  EXPECT_EQ(cache_.GetHistory(), before);
}

TEST_F(BattleLogCacheTest, LoadsReplaceTheListWithoutNotifyingAndReadersKeepTheirs) {
  CountingObserver<IBattleLogCacheReadonly> observer(cache_);
  cache_.UpdateCache(History({Match(true), Match(false)}));
  const auto first = cache_.GetHistory();
  cache_.UpdateCache(History({Match(false)}));
  EXPECT_EQ(first->size(), 2u);
  EXPECT_EQ(cache_.GetHistory()->size(), 1u);
  // A payload without the key empties the list; it does not mean "no change".
  cache_.UpdateCache(Json::object());
  EXPECT_TRUE(cache_.GetHistory()->empty());
  EXPECT_EQ(observer.Count(), 0);
}

TEST_F(BattleLogCacheTest, FreshForThirtySecondsOfTheDeviceClock) {
  EXPECT_TRUE(cache_.Expired());  // before the first load
  cache_.UpdateCache(History({}));
  EXPECT_FALSE(cache_.Expired());
  device_clock_.AdvanceMilliseconds(30'000);
  EXPECT_FALSE(cache_.Expired());
  device_clock_.AdvanceMilliseconds(1);
  EXPECT_TRUE(cache_.Expired());
}

TEST(ReplayCache, HandsOutTheStoredReplayByUrl) {
  ReplayCache cache;
  const auto replay = std::make_shared<const networking::Replay>(
      1, "2110", "h", gameplay_data::BasicMatchData{}, networking::GameplayRemoteConfig(1, 1, 1, 1, 1, 1),
      std::vector<networking::Replay::Input>{}, networking::InputMessageHistory{});
  EXPECT_FALSE(cache.HasReplay("u"));
  EXPECT_THROW(cache.GetReplay("u"), std::out_of_range);
  cache.UpdateCache("u", replay);
  EXPECT_TRUE(cache.HasReplay("u"));
  EXPECT_EQ(cache.GetReplay("u"), replay);
  // A copy with its own address, so the pointer comparison proves the replacement.
  const auto other = std::make_shared<const networking::Replay>(*replay);
  cache.UpdateCache("u", other);
  EXPECT_EQ(cache.GetReplay("u"), other);
}

}  // namespace
}  // namespace metagame
