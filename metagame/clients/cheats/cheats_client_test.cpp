/*
 * Runs one CheatsClient against a fake backend that records what is queued and what is sent, and
 * answers when a test tells it to. A test usually calls a cheat, looks at the caches while the
 * request still waits, then delivers the answers and compares the bodies, the callbacks and the
 * caches again. That split matters, because it separates changes made at the call from changes
 * made by the answer. The lists of asked and sent requests grow through a whole test, so
 * expectations use the last entry, a fixed index or a count taken earlier. Expected numbers build
 * on the fixture login, and within a test on the cheats that ran before.
 */
#include "metagame/clients/cheats/cheats_client.h"

#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/config/remote_config.h"
#include "core/logging/log_sink.h"
#include "core/logging/logger.h"
#include "metagame/models/tutorial_utils.h"
#include "testing/fixtures/fake_backend.h"

namespace metagame {
namespace {

using core::Json;
using gameplay_data::ItemType;
using testing_support::FakeBackend;

// The fixture login: the practice tour Practice1 not held, Tour1 (400/400) and
// Tour2 (112/800) held, Tour3 (from 400, limit 1200) and Tour4 (from 1000,
// limit 1600) not; 512 trophies; match-bag slots 1 and 3 empty; league "gold"
// (difficulty 3 of 3); the second active quest, once sorted, is q-life.
class CheatsClientTest : public ::testing::Test {
 protected:
  // The members, client_ among them, are built before this body runs. The client therefore already
  // holds references to the caches and configs when the login is loaded, and LoadAll has to fill
  // those same objects, not put new ones in their place.
  CheatsClientTest() {
    backend_.Login().LoadAll();
    // The switch sits at Warning, so a message that a test looks for with Logged must be written
    // at that level or above.
    core::Logger::Install(
        core::LoggerConfiguration(core::LoggerFactory::CreateLoggingLevelSwitch(core::LogEventLevel::Warning))
            .WriteTo(log_)
            .CreateLogger());
  }
  // Takes away the logger that writes to this test's sink, so that a later test does not add lines
  // to it.
  ~CheatsClientTest() override { core::Logger::Install(nullptr); }

  const CacheCollection& Caches() const { return backend_.Caches(); }
  // Gives a mutable cache although the method is const, so that tests can arrange a state, such as
  // reserved gems or an extra tour, before they call a cheat.
  PlayerCache& Player() const { return *Caches().PlayerCache; }

  // Routes asked for, in queue order; each must be queued without options.
  std::vector<std::string> Routes() const {
    // Reads what was asked for, not what was sent, so it works before any delivery. The checks in
    // the loop are EXPECTs: a request queued in another way is reported and its route is still
    // listed.
    std::vector<std::string> routes;
    for (const FakeBackend::Asked& asked : backend_.AskedRequests()) {
      EXPECT_EQ(asked.way, FakeBackend::Way::Queued) << asked.route;
      EXPECT_FALSE(asked.options.has_value()) << asked.route;
      routes.push_back(asked.route);
    }
    return routes;
  }
  // Answers everything, then the bodies that went out, in order.
  std::vector<Json> DeliveredBodies() {
    // Delivering comes first because the bodies are read from the requests that went out. The
    // result starts at the beginning of the test: a second call returns the earlier bodies again,
    // with the new ones after them.
    backend_.Deliver();
    std::vector<Json> bodies;
    for (const FakeBackend::Sent& sent : backend_.SentRequests()) bodies.push_back(sent.body);
    return bodies;
  }
  // Captures the fixture and adds to one shared counter, so callbacks of several cheats in a test
  // are summed. Tests that need a separate count set successes_ back to 0.
  ICheatsClient::Success Count() {
    return [this] { ++successes_; };
  }
  // Looks for a part of a line, so whatever the sink puts around the message does not matter.
  bool Logged(const std::string& text) const {
    for (const std::string& line : log_->Lines()) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }
  // Signs the login into a tournament with a single bracket, b1, holding the given ids in their
  // order. With one bracket, it is also the last one, which is the one the cheats read. The
  // players have equal rank and no matches, so nothing but their position and id tells them apart.
  void SignTournament(std::vector<std::string> player_ids) {
    Json players = Json::array();
    for (const std::string& id : player_ids) players.push_back({{"id", id}, {"rank", 1}, {"totalMatches", 0}});
    const Json tournament = testing_support::FixtureLogin::Payload("event_tournament")["nextTournament"];
    Caches().UpdateTournamentCache(
        {{"signedTournament",
          {{"tournament", tournament},
           {"league", "rookie"},
           {"brackets",
            Json::array(
                {{{"bracketId", "b1"}, {"promoted", false}, {"qualificationSize", 1}, {"players", players}}})}}}});
    // A failed ASSERT leaves only this helper, not the test that called it, so the test would go
    // on without a signed tournament and fail again further down.
    ASSERT_TRUE(Caches().TournamentCache->HasSignedTournament());
  }

  // Must stay the first member: configs_ and client_ are built from it, and since members are
  // destroyed in reverse order, it also outlives the client, as the client's constructor requires.
  FakeBackend backend_;
  std::shared_ptr<core::RecordingLogSink> log_ = std::make_shared<core::RecordingLogSink>();
  // The client keeps a reference to this generator. A test that copies it before calling a cheat
  // can repeat the same draws and work out the expected pick.
  engine::Random random_;
  const ConfigCollection& configs_ = backend_.Configs();
  // The arguments follow the constructor's order. Requests go out through Queue(), while
  // GetQueueSize reads RealQueue(). Dereferencing the caches at this point means that they must
  // exist as soon as backend_ is built.
  CheatsClient client_{
      backend_.Queue(),          backend_.RealQueue(),    *configs_.ItemsConfig(),      *Caches().PlayerCache,
      *Caches().InventoryCache,  *Caches().BagCache,      *Caches().LeagueCache,        *Caches().TournamentCache,
      *configs_.LeaguesConfig(), *configs_.ToursConfig(), *configs_.BagsConfig(),       *Caches().TutorialCache,
      *Caches().QuestsCache,     *Caches().SeasonCache,   *Caches().ChampionBadgeCache, random_};
  int successes_ = 0;
};

// ---- One request, its body and one success ----

struct OneRequestCase {
  const char* name;
  // Takes the client and the success callback as arguments, so the table can be written without
  // capturing the fixture.
  std::function<void(CheatsClient&, ICheatsClient::Success)> call;
  const char* route;
  // Compared as a whole with the body sent, so an additional or missing field fails the case as
  // well.
  Json body;
};

// The cases share one fixture and run in table order, so a cheat sees what the earlier ones left
// in the caches. The differences come from cached values: SetGems(300) with 340 held sends -40,
// and SetLosses(20) with 17 held sends 3. ReallocateTours still expects 112 for Tour2 although
// UnlockAllTours sent 800 just before, since sending the tours leaves the cached trophies alone.
// Take care when moving or adding a case that changes a value read further down.
TEST_F(CheatsClientTest, EachSimpleCheatQueuesOneRouteWithItsBodyAndCallsSuccessOnItsAnswer) {
  using S = ICheatsClient::Success;
  // clang-format off
  const std::vector<OneRequestCase> cases = {
      {"SetCoins to the cached value", [](CheatsClient& c, S s) { c.SetCoins(12500, s); },
       "metagame.playerCheatsHandler.currencies", {{"softCurrency", 0}, {"hardCurrency", 0}}},
      {"GiveCoins", [](CheatsClient& c, S s) { c.GiveCoins(5000000000, s); },
       "metagame.playerCheatsHandler.currencies", {{"softCurrency", 5000000000}, {"hardCurrency", 0}}},
      {"SetGems", [](CheatsClient& c, S s) { c.SetGems(300, s); },
       "metagame.playerCheatsHandler.currencies", {{"softCurrency", 0}, {"hardCurrency", -40}}},
      {"SetLosses", [](CheatsClient& c, S s) { c.SetLosses(20, s); },
       "metagame.playerCheatsHandler.stats", {{"wins", 0}, {"losses", 3}}},
      {"GiveLosses", [](CheatsClient& c, S s) { c.GiveLosses(2, s); },
       "metagame.playerCheatsHandler.stats", {{"wins", 0}, {"losses", 2}}},
      {"SkipTutorial", [](CheatsClient& c, S s) { c.SkipTutorial(s); },
       "metagame.playerCheatsHandler.skipTutorial", Json::object()},
      {"ResetInAppMigrations", [](CheatsClient& c, S s) { c.ResetInAppMigrations(s); },
       "metagame.playerCheatsHandler.resetInAppMigrations", Json::object()},
      {"UnlockNextTour after Tour2", [](CheatsClient& c, S s) { c.UnlockNextTour(s); },
       "metagame.playerCheatsHandler.unlockTour", {{"tourId", "Tour3"}}},
      {"UnlockAllTours, practice included", [](CheatsClient& c, S s) { c.UnlockAllTours(s); },
       "metagame.playerCheatsHandler.reallocateTours",
       {{"tours", {{"Practice1", 0}, {"Tour1", 400}, {"Tour2", 800}, {"Tour3", 1200}, {"Tour4", 1600}}}}},
      {"ReallocateTours: config ids only, else cached", [](CheatsClient& c, S s) {
         // Tour9 is not in the config and is dropped. Tour1 and Tour3 take the values given, Tour2
         // falls back to its cached 112, and Practice1 and Tour4, which hold no trophies, are sent
         // as 0. The body lists the tours of the config, whatever the order of the argument.
         c.ReallocateTours({{"Tour9", 5}, {"Tour3", 700}, {"Tour1", 10}}, s); },
       "metagame.playerCheatsHandler.reallocateTours",
       {{"tours", {{"Practice1", 0}, {"Tour1", 10}, {"Tour2", 112}, {"Tour3", 700}, {"Tour4", 0}}}}},
      {"ChangeLeague", [](CheatsClient& c, S s) { c.ChangeLeague("silver", s, {}); },
       "metagame.playerCheatsHandler.changeLeague", {{"leagueType", "silver"}}},
      {"GivePendingChest", [](CheatsClient& c, S s) { c.GivePendingChest("gold", 2, s); },
       "metagame.playerCheatsHandler.addPendingChest", {{"bagType", "gold"}, {"rerolls", 2}}},
      {"UnlockAllCards", [](CheatsClient& c, S s) { c.UnlockAllCards(s); },
       "metagame.playerCheatsHandler.unlockCards", Json::object()},
      {"UnlockAllCardsOnMaxLevel", [](CheatsClient& c, S s) { c.UnlockAllCardsOnMaxLevel(s); },
       "metagame.playerCheatsHandler.unlockCardsOnMaxLevel", Json::object()},
      {"MaximizeCard", [](CheatsClient& c, S s) { c.MaximizeCard("char_b", s); },
       "metagame.playerCheatsHandler.cheatMaximizeCard", {{"itemId", "char_b"}}},
      {"LockCurrentCharacter", [](CheatsClient& c, S s) { c.LockCurrentCharacter(s); },
       "metagame.playerCheatsHandler.lockCharacter", {{"itemId", "char_a"}}},
      {"ConsumeActiveString", [](CheatsClient& c, S s) { c.ConsumeActiveString(s); },
       "metagame.playerCheatsHandler.consumeItem",
       {{"itemId", "33cdfa58-11a7-472b-a409-c3ce53375b6b"}, {"amount", 1}}},
      {"ConsumeAllActiveString", [](CheatsClient& c, S s) { c.ConsumeAllActiveString(s); },
       "metagame.playerCheatsHandler.consumeItem",
       {{"itemId", "33cdfa58-11a7-472b-a409-c3ce53375b6b"}, {"amount", 1}}},
      {"DeleteActiveQuests", [](CheatsClient& c, S s) { c.DeleteActiveQuests(s); },
       "metagame.questsCheatsHandler.deleteActiveQuests", Json::object()},
      {"SetQuestScoreByListIndex", [](CheatsClient& c, S s) { c.SetQuestScoreByListIndex(1, 4, s); },
       "metagame.playerCheatsHandler.setQuestScore", {{"questId", "q-life"}, {"score", 4}}},
      {"UnlockFreeAndVictoryChest", [](CheatsClient& c, S s) { c.UnlockFreeAndVictoryChest(s); },
       "metagame.playerCheatsHandler.unlockChests", Json::object()},
      {"FillQuestChest", [](CheatsClient& c, S s) { c.FillQuestChest(s); },
       "metagame.chestCheatsHandler.fillCurrentQuestChest", Json::object()},
      {"SetChampionBadgeEmpty", [](CheatsClient& c, S s) { c.SetChampionBadgeEmpty(s); },
       "metagame.championBadgeCheatsHandler.setChampionBadgeHardCurrency", {{"hardCurrency", 0}}},
      {"ExpireChampionBadge", [](CheatsClient& c, S s) { c.ExpireChampionBadge(s); },
       "metagame.championBadgeCheatsHandler.expireChampionBadge", Json::object()},
      {"ResetChampionBadge", [](CheatsClient& c, S s) { c.ResetChampionBadge(s); },
       "metagame.championBadgeCheatsHandler.resetChampionBadge", Json::object()},
  };
  // clang-format on
  for (const OneRequestCase& one : cases) {
    // Puts the case's name into each failure message; without it, a failure would show only the
    // line in the loop shared by the whole table.
    SCOPED_TRACE(one.name);
    // Both lists keep the requests of earlier cases, so the case is judged by growth of exactly
    // one.
    const size_t before = backend_.AskedRequests().size();
    const size_t sent_before = backend_.SentRequests().size();
    successes_ = 0;
    one.call(client_, Count());
    // The answer has not been delivered yet, so a success counted at this point would have come
    // from the call itself.
    EXPECT_EQ(successes_, 0) << "success before the answer";
    // Fatal on purpose: if nothing was queued, the checks on the last entry would look at the
    // previous case's request. It also ends the test, so the cases after a failing one do not run.
    ASSERT_EQ(backend_.AskedRequests().size(), before + 1);
    EXPECT_EQ(Routes().back(), one.route);
    // Delivers before the next case starts, so each case begins with its predecessor's request
    // answered.
    const std::vector<Json> bodies = DeliveredBodies();
    ASSERT_EQ(bodies.size(), sent_before + 1);
    EXPECT_EQ(bodies.back(), one.body);
    EXPECT_EQ(successes_, 1);
  }
}

// ---- Readers and the player record ----

TEST_F(CheatsClientTest, ReadersAnswerFromThePlayerCache) {
  // The cache holds 340 gems. With 40 reserved, GetGems answers 300, which is what the next checks
  // and the SetGems call rely on.
  Player().SetReservedHardCurrency(40);
  EXPECT_EQ(client_.GetCoins(), 12500);
  EXPECT_EQ(client_.GetGems(), 300);
  EXPECT_EQ(client_.GetTrophies(), 512);
  EXPECT_EQ(client_.GetWins(), 31);
  EXPECT_EQ(client_.GetLosses(), 17);
  // Set sends the difference from the gems less the reserved ones.
  client_.SetGems(300, {});
  // 300 wanted less (340 held - 40 reserved) gives 0. Taking the difference from the full 340
  // would send -40, as in the table above, where nothing is reserved.
  EXPECT_EQ(DeliveredBodies().back()["hardCurrency"], 0);
}

TEST_F(CheatsClientTest, GivingChangesTheCacheBeforeTheAnswerAndARefusalKeepsIt) {
  // Set for the route, which both gifts below share, before anything is delivered.
  backend_.Answer("metagame.playerCheatsHandler.currencies", FakeBackend::Reply::Error("ZET-403"));
  client_.GiveCoins(500, Count());
  client_.GiveGems(10, Count());
  // Checked before Deliver, so these sums come from the local change: 12500 + 500 = 13000 coins
  // and 340 + 10 = 350 gems.
  EXPECT_EQ(Player().SoftCurrency(), 13000);
  EXPECT_EQ(Player().HardCurrency(), 350);
  backend_.Deliver();
  // Refused: the queue's abort path alone; nothing rolled back, no callback.
  EXPECT_EQ(successes_, 0);
  // An ASSERT, because front() on an empty list would be undefined behaviour.
  ASSERT_FALSE(backend_.Aborts().empty());
  EXPECT_EQ(backend_.Aborts().front().second, "ZET-403");
  EXPECT_EQ(Player().SoftCurrency(), 13000);
}

TEST_F(CheatsClientTest, SetWinsBelowTheCurrentSendsANegativeDifferenceAndLowersTheCache) {
  // Read before the cheat because the win streak moves together with the wins: 25 - 31 = -6 is
  // applied to both.
  const int32_t streak = Player().WinStreak();
  // The success is left empty, and the answer is still delivered below, so the client has to
  // accept a callback that is not set.
  client_.SetWins(25, {});
  EXPECT_EQ(Player().Wins(), 25);
  EXPECT_EQ(Player().WinStreak(), streak - 6);
  EXPECT_EQ(DeliveredBodies().back(), (Json{{"wins", -6}, {"losses", 0}}));
}

// ---- Trophies ----

TEST_F(CheatsClientTest, GiveTrophiesWithinTheLowestTourSendsOneRequestAndTheZeroPassAddsReachedTours) {
  // Tour1 is full at 400 of 400, so Tour2 is the first tour with room. It goes from 112 to 142,
  // and the total from 512 to 542. The pass that adds reached tours queues nothing of its own,
  // which is why one route is expected.
  client_.GiveTrophies(30, Count());
  EXPECT_EQ(Routes(), std::vector<std::string>{"metagame.playerCheatsHandler.tourTrophies"});
  EXPECT_EQ(Player().TrophiesInTour("Tour2"), 142);
  EXPECT_EQ(Player().TrophiesInTour("Tour1"), 400);
  EXPECT_EQ(Player().TrophiesInTour("Practice1"), 0);  // practice: never a target
  EXPECT_EQ(Player().Trophies(), 542);
  // The pass credits every tour whose minimum the total reaches: Tour3 (400) joins empty, Tour4 (1000) not.
  EXPECT_TRUE(Player().HasUnlockedTour("Tour3"));
  // TrophiesInTour also answers 0 for a tour that is not held, as for Practice1 above, so the
  // check on HasUnlockedTour is what proves that Tour3 has joined.
  EXPECT_EQ(Player().TrophiesInTour("Tour3"), 0);
  EXPECT_FALSE(Player().HasUnlockedTour("Tour4"));
  EXPECT_EQ(DeliveredBodies().back(), (Json{{"tourId", "Tour2"}, {"trophies", 30}}));
  EXPECT_EQ(successes_, 1);
}

// Follows one large gift through the tours. Tour2 takes 800 - 112 = 688, Tour3 takes 1200 and
// Tour4 takes 1600, together 3488; the remaining 512 find no room and are dropped with a log
// message.
TEST_F(CheatsClientTest, GiveTrophiesFillsTourAfterTourAndDropsWhatNoTourHasRoomFor) {
  // Room: Tour2 688, Tour3 1200 (not held: credited after joining), Tour4 1600.
  client_.GiveTrophies(4000, Count());
  EXPECT_EQ(Routes(), std::vector<std::string>(3, "metagame.playerCheatsHandler.tourTrophies"));
  EXPECT_EQ(Player().TrophiesInTour("Tour2"), 800);
  EXPECT_EQ(Player().TrophiesInTour("Tour3"), 1200);
  EXPECT_EQ(Player().TrophiesInTour("Tour4"), 1600);
  // The sum is 4000, the same as the amount asked for, but only by chance: the 512 dropped happen
  // to equal the 512 held at the start. The gift itself added 3488.
  EXPECT_EQ(Player().Trophies(), 512 + 688 + 1200 + 1600);
  EXPECT_TRUE(Logged(CheatsClient::kNoTourWithRoomMessage));
  const std::vector<Json> bodies = DeliveredBodies();
  ASSERT_EQ(bodies.size(), 3u);
  EXPECT_EQ(bodies[0], (Json{{"tourId", "Tour2"}, {"trophies", 688}}));
  EXPECT_EQ(bodies[1], (Json{{"tourId", "Tour3"}, {"trophies", 1200}}));
  EXPECT_EQ(bodies[2], (Json{{"tourId", "Tour4"}, {"trophies", 1600}}));
  // Only the first request carries the caller's success.
  EXPECT_EQ(successes_, 1);

  // Every tour full: logged, nothing sent.
  log_->Clear();
  client_.GiveTrophies(1, Count());
  // Still the three requests from the first gift, as the list is never emptied within a test.
  EXPECT_EQ(backend_.AskedRequests().size(), 3u);
  // Means something only because the log was cleared: the first gift had already written the same
  // message.
  EXPECT_TRUE(Logged(CheatsClient::kNoTourWithRoomMessage));
  EXPECT_FALSE(client_.GetLowestTourWithTrophies().has_value());
}

TEST_F(CheatsClientTest, SetTrophiesBelowTheTotalGivesTheNegativeDifferenceToTheLowestTourWithRoom) {
  // 500 - 512 = -12. The tour is chosen as for a gift, the first with room, so Tour2 drops from
  // 112 to 100 and the full Tour1 keeps its 400.
  client_.SetTrophies(500, {});
  EXPECT_EQ(Player().TrophiesInTour("Tour2"), 100);
  EXPECT_EQ(Player().Trophies(), 500);
  EXPECT_EQ(DeliveredBodies().back(), (Json{{"tourId", "Tour2"}, {"trophies", -12}}));
}

TEST_F(CheatsClientTest, UnlockNextTourFromTheLastTourSendsNothing) {
  // Tour4 is the last tour of the config, so once it is held there is none after it to unlock.
  Player().AddTourUnlocked("Tour4");
  client_.UnlockNextTour(Count());
  EXPECT_TRUE(backend_.AskedRequests().empty());
}

// ---- Tutorial and leagues ----

TEST_F(CheatsClientTest, SkipTutorialStepTwiceSendsTheNextTwoStepsAndStoresEachAtOnce) {
  // The two calls run without a delivery in between. The second can send step + 2 only because the
  // first has already stored step + 1 in the cache; if the step were stored on the answer, both
  // requests would carry step + 1.
  TutorialCache& tutorials = *Caches().TutorialCache;
  const std::string id = TutorialUtils::GetTutorialId(tutorials.GetCurrentTutorial());
  const int32_t step = tutorials.GetTutorialStep(id);
  int notified = 0;
  const auto observer = core::MakeCacheObserver<ITutorialCacheReadonly>([&](const auto&) { ++notified; });
  tutorials.AddCacheObserverCallback(observer, true);
  client_.SkipTutorialStep({});
  EXPECT_EQ(tutorials.GetTutorialStep(id), step + 1);
  // One step notifies the observer once, and before any answer, so screens can follow the skipped
  // step at once.
  EXPECT_EQ(notified, 1);
  client_.SkipTutorialStep({});
  const std::vector<Json> bodies = DeliveredBodies();
  EXPECT_EQ(Routes(), std::vector<std::string>(2, "metagame.playerHandler.finishTutorialStep"));
  ASSERT_EQ(bodies.size(), 2u);
  EXPECT_EQ(bodies[0], (Json{{"id", id}, {"step", step + 1}}));
  EXPECT_EQ(bodies[1], (Json{{"id", id}, {"step", step + 2}}));
}

TEST_F(CheatsClientTest, ChangeToNextLeagueTakesTheFirstHarderLeagueInConfigOrderAndReportsARefusal) {
  // Collects the codes of both calls below. The exact comparison at the end therefore also proves
  // that the first call, from the hardest league, reported no error.
  std::vector<std::string> errors;
  const ICheatsClient::Error error = [&](const std::string& code) { errors.push_back(code); };
  // From the hardest league: nothing sent, no callback.
  client_.ChangeToNextLeague(Count(), error);
  EXPECT_TRUE(backend_.AskedRequests().empty());

  // From bronze (1): silver (2) is the first harder one.
  Caches().LeagueCache->UpdateCache(
      {{"type", "bronze"}, {"leaderboardId", "lb"}, {"validUntil", "2026-04-06T00:00:00+00:00"}, {"rank", 3}});
  // Guards the setup: had the update not been taken, the cached league would still be gold, and
  // the cheat would send nothing for the wrong reason.
  ASSERT_EQ(Caches().LeagueCache->Type(), "bronze");
  backend_.AnswerOnce("metagame.playerCheatsHandler.changeLeague", FakeBackend::Reply::Error("ZET-409"));
  client_.ChangeToNextLeague(Count(), error);
  // Gold is harder than bronze too, so the body shows that the search stops at the first match and
  // does not jump to the hardest league.
  EXPECT_EQ(DeliveredBodies().back(), (Json{{"leagueType", "silver"}}));
  EXPECT_EQ(errors, std::vector<std::string>{"ZET-409"});
  EXPECT_EQ(successes_, 0);
}

// ---- Bags ----

TEST_F(CheatsClientTest, GiveAndOpenChestFillTheFirstEmptySlotAtOnceAndNothingWhenAllAreFull) {
  // Slots count from 0 and only 1 and 3 are empty, so the first chest lands in slot 1 and the
  // second in slot 3. The two calls after that find no empty slot.
  BagCache& bags = *Caches().BagCache;
  client_.GiveChest("gold", Count());
  ASSERT_FALSE(bags.MatchBags()[1].IsEmpty());
  EXPECT_EQ(bags.MatchBags()[1].Type(), "gold");
  // The body carries just the bag type, so the tour of the new bag is filled in locally.
  EXPECT_EQ(bags.MatchBags()[1].TourId(), "Tour2");
  client_.OpenChest("silver", "ignored", Count());
  EXPECT_FALSE(bags.MatchBags()[3].IsEmpty());
  EXPECT_EQ(bags.MatchBags()[3].Type(), "silver");
  client_.GiveChest("gold", Count());
  client_.OpenChest("gold", "", Count());
  // Four calls, two requests: the later two are stopped before queuing. OpenChest uses the same
  // route as GiveChest, and the bodies show that its sub type stays behind.
  EXPECT_EQ(Routes(), std::vector<std::string>(2, "metagame.playerCheatsHandler.addMatchChest"));
  const std::vector<Json> bodies = DeliveredBodies();
  EXPECT_EQ(bodies[0], (Json{{"bagType", "gold"}}));
  EXPECT_EQ(bodies[1], (Json{{"bagType", "silver"}}));
  EXPECT_EQ(successes_, 2);
}

TEST_F(CheatsClientTest, GiveVictoryChestSendsOneMoreThanTheClosestBagsPointsUntilItCanOpen) {
  BagCache& bags = *Caches().BagCache;
  const VictoryBag* closest = bags.ClosestToOpenVictoryBag();
  ASSERT_NE(closest, nullptr);
  // Copied before the call, since the cheat raises the points in the cache at once and a later
  // read would no longer give the number that the body is based on.
  const int32_t points = closest->Points();
  // Keeps the case in range: from at most 8 points, one more gives at most 9, still short of the
  // 10 needed to unlock.
  ASSERT_LT(points, 9);  // pointsToUnlock is 10
  client_.GiveVictoryChest(Count());
  EXPECT_EQ(DeliveredBodies().back(), (Json{{"victories", points + 1}}));
  EXPECT_EQ(successes_, 1);
}

// Each cache change is checked before any answer is delivered, but the quest chest's, which waits for its answer.
TEST_F(CheatsClientTest, TheBagCheatsChangeTheBagCacheAtOnceAndFillTheQuestChestOnItsAnswer) {
  BagCache& bags = *Caches().BagCache;
  const int32_t to_unlock = configs_.BagsConfig()->GetVictoryBagConfig().PointsToUnlock;
  // Adds up both bags and fetches them afresh at each call, because new points can change which
  // bag counts as the closest. The sum rises whichever one takes the points.
  const auto victory_points = [&] {
    return bags.ClosestToOpenVictoryBag()->Points() + bags.FarthestToOpenVictoryBag()->Points();
  };
  const int32_t points = bags.ClosestToOpenVictoryBag()->Points();
  const int32_t before = victory_points();
  client_.GiveVictoryChest(Count());
  EXPECT_GT(victory_points(), before) << "the bag cache adds the points sent";

  client_.UnlockFreeAndVictoryChest(Count());
  // Both victory bags are raised, not just the closest, which leaves the next GiveVictoryChest
  // with no bag below its limit.
  EXPECT_EQ(bags.ClosestToOpenVictoryBag()->Points(), to_unlock);
  EXPECT_EQ(bags.FarthestToOpenVictoryBag()->Points(), to_unlock);
  // Taken after the cheat, so an unlock time set to the moment of the call is never later than
  // this one, even if the clock moves on to the next second in between.
  const int64_t now = static_cast<int64_t>(std::time(nullptr));
  EXPECT_LE(bags.FarthestToOpenVictoryBag()->UnlockAt(), now);
  EXPECT_LE(bags.FarthestToOpenFreeBag()->UnlockAt(), now);
  client_.GiveVictoryChest(Count());  // at its points to unlock: nothing

  ASSERT_NE(bags.GetQuestChest(), nullptr);
  ASSERT_FALSE(bags.GetQuestChest()->IsFilled());
  client_.FillQuestChest(Count());
  // The request is queued but unanswered. Unlike the two cheats above, this one leaves its cache
  // alone until the delivery on the next line.
  EXPECT_FALSE(bags.GetQuestChest()->IsFilled()) << "the quest chest waits for the answer";
  const std::vector<Json> bodies = DeliveredBodies();
  EXPECT_TRUE(bags.GetQuestChest()->IsFilled());
  // Four cheats were called and three were sent: the second GiveVictoryChest is the one left out,
  // and the count of successes agrees.
  ASSERT_EQ(bodies.size(), 3u);
  EXPECT_EQ(bodies[0], (Json{{"victories", points + 1}}));
  EXPECT_EQ(successes_, 3);
}

TEST_F(CheatsClientTest, TheOpenImmediateCheatsHandTheirPrizeOrTheErrorCode) {
  const std::string route = "metagame.playerCheatsHandler.openVictoryChest";
  std::vector<int32_t> coins;
  std::vector<std::string> errors;
  const auto prize = [&](const BagPrize& p) { coins.push_back(p.SoftCurrency()); };
  const auto error = [&](const std::string& code) { errors.push_back(code); };
  // Kept to show at the end that a prize is handed to the callback alone: the 20 coins of the
  // readable answer never reach the player cache.
  const int64_t soft = Player().SoftCurrency();

  // The two prepared answers are used up in order: the first call gets a prize of 20 coins, the
  // second a reward that is a text and not an object.
  backend_.AnswerOnce(route, FakeBackend::Reply::Success(
                                 {{"reward", {{"softCurrency", 20}, {"hardCurrency", 1}, {"items", Json::array()}}}}));
  backend_.AnswerOnce(route, FakeBackend::Reply::Success({{"reward", "not a prize"}}));
  client_.OpenImmediateVictoryChest("Tour2", prize, error);
  client_.OpenImmediateVictoryChest("Tour2", prize, error);
  client_.OpenImmediateFreeChest("Tour1", prize, error);  // answered {}: no prize either
  // Both callbacks are empty and the answer holds no prize, so the client must also cope with
  // having no error callback to report to.
  client_.OpenImmediateMatchChest("Tour1", {}, {});
  std::vector<Json> bodies = DeliveredBodies();
  EXPECT_EQ(bodies[0], (Json{{"tourId", "Tour2"}}));
  EXPECT_EQ(Routes()[2], "metagame.playerCheatsHandler.openFreeChest");
  EXPECT_EQ(Routes()[3], "metagame.playerCheatsHandler.openOrderedMatchChest");
  EXPECT_EQ(coins, std::vector<int32_t>{20});
  // A prize that does not read is a failure, never an empty prize.
  EXPECT_EQ(errors, std::vector<std::string>(2, CheatsClient::kMalformedAnswerCode));
  // A refusal (last: it blocks the queue) reaches `error` with its code.
  backend_.AnswerOnce(route, FakeBackend::Reply::Error("ZET-404"));
  client_.OpenImmediateVictoryChest("Tour2", prize, error);
  backend_.Deliver();
  // The refusal passes on the server's own code, whereas an answer that does not read is reported
  // with the client's fixed one.
  EXPECT_EQ(errors.back(), "ZET-404");
  EXPECT_EQ(coins.size(), 1u);
  EXPECT_EQ(Player().SoftCurrency(), soft);
}

// ---- Cards, consumables and decks ----

TEST_F(CheatsClientTest, CardLevelCheatsStayWithinZeroAndTheMaximumAndForceEachSentLevel) {
  // The level is forced at the call, so the increases below build on each other without a
  // delivery: the first sends 1, the second reads 1 and sends 2, and the third is stopped because
  // 3 would exceed the maximum of 2.
  InventoryCache& inventory = *Caches().InventoryCache;
  // Level 0 of 2: nothing below it.
  client_.DecreaseCardLevel(ItemType::Character, Count());
  EXPECT_TRUE(backend_.AskedRequests().empty());
  client_.IncreaseCardLevel(ItemType::Character, Count());
  EXPECT_EQ(inventory.GetPlayerItemInfo("char_a")->Level(), 1);
  client_.IncreaseCardLevel(ItemType::Character, Count());
  client_.IncreaseCardLevel(ItemType::Character, Count());  // at 2 of 2
  EXPECT_EQ(inventory.GetPlayerItemInfo("char_a")->Level(), 2);
  const std::vector<Json> bodies = DeliveredBodies();
  // Four calls, two requests: the decrease from 0 and the increase from 2 are refused before
  // anything is queued, and their success is never called.
  ASSERT_EQ(bodies.size(), 2u);
  EXPECT_EQ(bodies[0], (Json{{"itemId", "char_a"}, {"level", 1}}));
  EXPECT_EQ(bodies[1], (Json{{"itemId", "char_a"}, {"level", 2}}));
  EXPECT_EQ(successes_, 2);
}

TEST_F(CheatsClientTest, ChangingAllCardsSendsOneRequestPerQualifyingItemAndSuccessPerAnswer) {
  InventoryCache& inventory = *Caches().InventoryCache;
  // Coaches (type 1): coach_1 at 0 of 1 rises, coach_2 at 1 of 1 is at its maximum.
  client_.IncreaseAllCardsLevel(ItemType::Coach, Count());
  EXPECT_EQ(inventory.GetPlayerItemInfo("coach_1")->Level(), 1);
  // The whole list is compared, so a request for coach_2 would fail the test. Raising it would
  // mean level 2 with a maximum of 1.
  EXPECT_EQ(DeliveredBodies(), std::vector<Json>{(Json{{"itemId", "coach_1"}, {"level", 1}})});
  EXPECT_EQ(successes_, 1);
  // Both at their maximum now: nothing sent, no callback.
  client_.IncreaseAllCardsLevel(ItemType::Coach, Count());
  EXPECT_EQ(backend_.AskedRequests().size(), 1u);

  // An item listed twice is read from the list taken first: both requests send 0.
  const gameplay_data::PlayerItemInfo coach = *inventory.GetPlayerItemInfo("coach_1");
  successes_ = 0;
  // Each entry is worked out from its own copy: 1 - 1 = 0, twice. Were the level read again from
  // the cache, the second entry would start from 0, reach -1 and be skipped.
  client_.ChangeAllCardsLevel(-1, {coach, coach}, Count());
  const std::vector<Json> bodies = DeliveredBodies();
  // The body from the first increase is still at the front of the list, so the two new ones are at
  // 1 and 2.
  ASSERT_EQ(bodies.size(), 3u);
  EXPECT_EQ(bodies[1], (Json{{"itemId", "coach_1"}, {"level", 0}}));
  EXPECT_EQ(bodies[2], (Json{{"itemId", "coach_1"}, {"level", 0}}));
  EXPECT_EQ(inventory.GetPlayerItemInfo("coach_1")->Level(), 0);
  EXPECT_EQ(successes_, 2);
}

TEST_F(CheatsClientTest, DecreaseAllCardsWithoutATypeSkipsItemsAtZeroAndUnknownItems) {
  client_.DecreaseAllCardsLevel(Count());
  // Only coach_2 (level 1) is above 0.
  EXPECT_EQ(DeliveredBodies(), std::vector<Json>{(Json{{"itemId", "coach_2"}, {"level", 0}})});
  // The level forced locally matches the one sent, 1 - 1 = 0.
  EXPECT_EQ(Caches().InventoryCache->GetPlayerItemInfo("coach_2")->Level(), 0);
}

TEST_F(CheatsClientTest, ConsumeItemLowersTheCopiesAtOnce) {
  client_.ConsumeItem("string_silver", 4, {});
  // Six copies less the four consumed leave 2, read before the answer is delivered.
  EXPECT_EQ(Caches().InventoryCache->GetCopiesOwned("string_silver"), 2);
  EXPECT_EQ(DeliveredBodies().back(), (Json{{"itemId", "string_silver"}, {"amount", 4}}));
}

TEST_F(CheatsClientTest, UnlockPremadeDecksQueuesTheCurrencyAndTrophyCheatsFirstAndSucceedsOnceFromTheSets) {
  // Unlocks to the last request: the sets' success must wait for it.
  backend_.AnswerOnce("metagame.playerCheatsHandler.unlockSets", FakeBackend::Reply::Silence());
  client_.UnlockPremadeDecks(Count());
  // Taken before any delivery: the currency and trophy requests and the sets are queued together
  // in one call, with no waiting for answers in between.
  const std::vector<std::string> routes = Routes();
  // Two currency requests, at least one for trophies and the sets make four. This also keeps the
  // fixed indexes below within the list.
  ASSERT_GE(routes.size(), 4u);
  EXPECT_EQ(routes[0], "metagame.playerCheatsHandler.currencies");
  EXPECT_EQ(routes[1], "metagame.playerCheatsHandler.currencies");
  // Written as i + 1 < size so that the last route, the sets, is left out without subtracting from
  // an unsigned size.
  for (size_t i = 2; i + 1 < routes.size(); ++i) EXPECT_EQ(routes[i], "metagame.playerCheatsHandler.tourTrophies");
  EXPECT_EQ(routes.back(), "metagame.playerCheatsHandler.unlockSets");
  EXPECT_EQ(Player().HardCurrency(), 2000000);
  EXPECT_EQ(Player().SoftCurrency(), 1000000);
  // From 512 the target needs 3288 more: Tour2 takes 688, Tour3 takes 1200 and Tour4 the remaining
  // 1400. One trophy cheat thus turns into several requests, which is why the loop above does not
  // fix their number.
  EXPECT_EQ(Player().Trophies(), 3800);

  std::vector<Json> bodies = DeliveredBodies();
  // The requests before the sets have been answered by now, so a success passed to one of them
  // would show up in this count.
  EXPECT_EQ(successes_, 0);
  const Json& sets = bodies.back();
  ASSERT_EQ(sets.size(), 3u);
  EXPECT_EQ(sets["itemSet1"][0], "b750eb14-77ed-425d-a8a8-e70c31be1653");
  EXPECT_EQ(sets["itemSet2"][1], "7b967ba7-8de0-4503-b542-7a4f1d4df4f6");
  EXPECT_EQ(sets["itemSet3"][6], "7d887323-b147-4506-b480-c212e65ca22d");
  EXPECT_EQ(sets["itemSet3"].size(), 7u);
  // Answers the silent request by its place in the sent list; the sets were queued last, so it is
  // the final entry.
  backend_.AnswerSent(backend_.SentRequests().size() - 1, FakeBackend::Reply::Success(Json::object()));
  backend_.Deliver();
  EXPECT_EQ(successes_, 1);
}

// ---- Tournament ----

TEST_F(CheatsClientTest, TournamentCheatsNeedASignedTournament) {
  client_.AddPlayersToTournament(3, Count());
  client_.AddWinOnTournament(Count());
  client_.AddRandomWinOnTournament(Count());
  client_.AddAllWinsForAllPlayersOnTournament(Count());
  // One check covers the four cheats: without a signed tournament, none of them may queue
  // anything.
  EXPECT_TRUE(backend_.AskedRequests().empty());
}

TEST_F(CheatsClientTest, TournamentCheatsSendTheLeagueThePlayerAndTheLastBracket) {
  // The player stands second among the three, so a cheat that simply took the first id of the
  // bracket would not match the expected body.
  SignTournament({"p1", backend_.Login().PlayerId(), "p3"});
  // Must be copied before the first cheat runs. From then on, the copy and the client's generator
  // give the same sequence, provided that both draw equally often and in the same order.
  engine::Random same = random_;
  client_.AddPlayersToTournament(3, Count());
  client_.AddWinOnTournament(Count());
  client_.AddRandomWinOnTournament(Count());
  client_.AddAllWinsForAllPlayersOnTournament(Count());

  // The random pick: the id of the lowest of one key per id, then a score in [1, 7).
  const std::vector<std::string> ids = {"p1", backend_.Login().PlayerId(), "p3"};
  size_t pick = 0;
  // Starts above the keys drawn, so that the first one is taken.
  float lowest = 2.0f;
  for (size_t i = 0; i < ids.size(); ++i) {
    // Draws for each id, even once a low key has been found, since a skipped draw would shift the
    // score that follows. On equal keys, the strict comparison keeps the earlier id.
    const float key = same.Value();
    if (key < lowest) pick = i, lowest = key;
  }
  // Drawn after the keys, as the client does. The upper bound is excluded, so the score is 1 to 6
  // and stays below the fixed 7 that the player's own win sends.
  const int32_t score = same.Range(1, 7);
  ASSERT_GE(score, 1);
  ASSERT_LT(score, 7);

  const std::vector<Json> bodies = DeliveredBodies();
  ASSERT_EQ(bodies.size(), 4u);
  EXPECT_EQ(bodies[0], (Json{{"league", "rookie"}, {"playersQuantity", 3}}));
  EXPECT_EQ(
      bodies[1],
      (Json{{"playerId", backend_.Login().PlayerId()}, {"score", 7}, {"matchesQuantity", 1}, {"burnMatches", true}}));
  EXPECT_EQ(bodies[2],
            (Json{{"playerId", ids[pick]}, {"score", score}, {"matchesQuantity", 1}, {"burnMatches", true}}));
  // The ids go out in bracket order, the player's own included.
  EXPECT_EQ(bodies[3], (Json{{"playerIds", ids}}));
  EXPECT_EQ(Routes()[2], "metagame.playerCheatsHandler.winTournamentMatches");
  EXPECT_EQ(Routes()[3], "metagame.playerCheatsHandler.winAllTournamentMatches");
  EXPECT_EQ(successes_, 4);
}

// ---- Reward track, quests and champion badge ----

TEST_F(CheatsClientTest, RewardTrackCheatsRebuildTheCallsSeasonFromAReadableAnswerOnly) {
  const PlayerSeason* season = Caches().SeasonCache->CurrentSeason();
  ASSERT_NE(season, nullptr);
  const std::string route = "metagame.rewardTrackCheatsHandler.setRewardTrackScore";
  // Takes the fixture's own track and changes nothing but the score, from 10 to 15, so the answer
  // is one that reads.
  Json track = testing_support::FixtureLogin::Payload("season")["currentSeason"]["rewardsTrack"];
  track["score"] = 15;
  // Used up in order: the first SetRewardTrackScore gets the unreadable answer and the second the
  // track.
  backend_.AnswerOnce(route, FakeBackend::Reply::Success({{"milestones", "not a track"}}));
  backend_.AnswerOnce(route, FakeBackend::Reply::Success(track));
  client_.SetRewardTrackScore(15, Count());
  backend_.Deliver();
  // Does not read: the track stays and no success.
  EXPECT_EQ(season->RewardsTrack().Score(), 10);
  EXPECT_EQ(successes_, 0);
  // The same cheat again, so the difference in outcome can come only from the answer. Its body is
  // the second in the list, which is why the milestone bodies start at index 2.
  client_.SetRewardTrackScore(15, Count());
  backend_.Answer("metagame.rewardTrackCheatsHandler.setLastClaimedMilestone", FakeBackend::Reply::Success(track));
  backend_.Answer("metagame.rewardTrackCheatsHandler.setLastUnlockedMilestone", FakeBackend::Reply::Success(track));
  client_.SetLastClaimedMilestone("free", 1, {});
  client_.SetLastUnlockedMilestone("premium", 2, {});
  const std::vector<Json> bodies = DeliveredBodies();
  EXPECT_EQ(Caches().SeasonCache->CurrentSeason()->RewardsTrack().Score(), 15);
  // Only the second score call counts: the first got an unreadable answer, and the milestone
  // cheats were given no callback.
  EXPECT_EQ(successes_, 1);
  EXPECT_EQ(bodies[0], (Json{{"score", 15}, {"instanceId", season->Id()}}));
  EXPECT_EQ(bodies[2], (Json{{"track", "free"}, {"milestone", 1}, {"instanceId", season->Id()}}));
  EXPECT_EQ(bodies[3], (Json{{"track", "premium"}, {"milestone", 2}, {"instanceId", season->Id()}}));
  EXPECT_EQ(Routes()[2], "metagame.rewardTrackCheatsHandler.setLastClaimedMilestone");
  EXPECT_EQ(Routes()[3], "metagame.rewardTrackCheatsHandler.setLastUnlockedMilestone");
}

TEST_F(CheatsClientTest, SetQuestScoreOutsideTheActiveQuestsSendsNothing) {
  // The number of quests is one past the last valid index, so this and -1 test the nearest wrong
  // value on either side.
  const int32_t count = static_cast<int32_t>(Caches().QuestsCache->ActiveQuests().size());
  client_.SetQuestScoreByListIndex(count, 1, Count());
  client_.SetQuestScoreByListIndex(-1, 1, Count());
  EXPECT_TRUE(backend_.AskedRequests().empty());
}

TEST_F(CheatsClientTest, ChampionBadgeCheatsReadTheCurrentBadgeAndApplyOnlyAReadableAnswer) {
  ChampionBadgeCache& cache = *Caches().ChampionBadgeCache;
  // An empty object leaves the cache without a badge, the state that the first part of the test
  // needs.
  cache.UpdateCache(Json::object());
  ASSERT_EQ(cache.CurrentBadge(), nullptr);
  // No badge: the min and max cheats send nothing.
  client_.SetChampionBadgeMin(Count());
  client_.SetChampionBadgeMax(Count());
  EXPECT_TRUE(backend_.AskedRequests().empty());

  backend_.Login().Runtime().UpdateRemoteConfiguration(
      core::RemoteConfig::FromJson({{"ChampionBadge", {{"Enabled", true}, {"Group", "A"}}}}));
  const auto badge = [](int32_t gems) {
    return Json{{"championBadge",
                 {{"hardCurrency", gems},
                  {"level", 3},
                  {"tourID", "Tour1"},
                  {"usedLastChance", false},
                  {"expiresAt", "2026-01-02T00:00:00.250Z"},
                  {"refuseCount", 0}}}};
  };
  cache.UpdateCache(badge(5));
  // Confirms that the cache took the badge under the configuration set above. Without one, the min
  // and max cheats would send nothing and the later checks would say nothing about answers.
  ASSERT_NE(cache.CurrentBadge(), nullptr);
  const std::string route = "metagame.championBadgeCheatsHandler.setChampionBadgeHardCurrency";
  // The amount is a text, which makes the badge unreadable; the second answer, with 30 gems, is
  // for the max cheat.
  backend_.AnswerOnce(route, FakeBackend::Reply::Success({{"championBadge", {{"hardCurrency", "many"}}}}));
  backend_.AnswerOnce(route, FakeBackend::Reply::Success(badge(30)));
  client_.SetChampionBadgeMin(Count());
  backend_.Deliver();
  // The unreadable answer changed nothing and called nothing.
  EXPECT_EQ(cache.HardCurrency(), 5);
  EXPECT_EQ(successes_, 0);
  client_.SetChampionBadgeMax(Count());
  const std::vector<Json> bodies = DeliveredBodies();
  EXPECT_EQ(bodies[0], (Json{{"hardCurrency", 3}}));
  EXPECT_EQ(bodies[1], (Json{{"hardCurrency", 30}}));
  EXPECT_EQ(cache.HardCurrency(), 30);
  EXPECT_EQ(successes_, 1);
}

TEST_F(CheatsClientTest, ARewardTrackAnswerNeverReachesASeasonThatReplacedTheCallsSeason) {
  // Left waiting in the queue while the season changes below; the order of these steps is the
  // point of the test.
  client_.SetRewardTrackScore(15, Count());
  Json season = testing_support::FixtureLogin::Payload("season");
  // Changes the id alone, so the new season starts with the same track and score 10, and it is the
  // id that tells it apart from the season of the call.
  season["currentSeason"]["season"]["id"] = "S3";
  Caches().UpdateSeasonCache(season);
  ASSERT_EQ(Caches().SeasonCache->CurrentSeason()->Id(), "S3");
  Json track = season["currentSeason"]["rewardsTrack"];
  track["score"] = 15;
  // Prepared after the request was queued but before Deliver, which is when the reply is needed.
  backend_.Answer("metagame.rewardTrackCheatsHandler.setRewardTrackScore", FakeBackend::Reply::Success(track));
  backend_.Deliver();
  EXPECT_EQ(Caches().SeasonCache->CurrentSeason()->RewardsTrack().Score(), 10);
  // The answer itself was readable, so the caller still gets its success; only the change to the
  // cache is left out, and the new season keeps its 10.
  EXPECT_EQ(successes_, 1);
}

}  // namespace
}  // namespace metagame
