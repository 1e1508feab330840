/*
 * Runs a full client against a scripted fake backend and checks both the requests it makes and
 * what the answers do to the shared caches. A test primes the caches, scripts replies by route,
 * calls the client and then runs Deliver so that the answers arrive. What holds at call time is
 * checked before Deliver: AskedRequests shows how a request was made, while bodies are read from
 * SentRequests afterwards. Silence together with AnswerSent keeps a request open, so that a second
 * call or a reload can happen before its answer.
 */
#include "metagame/clients/events_client.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "metagame/clients/clients_test_support.h"
#include "testing/fixtures/fake_backend.h"

namespace metagame {
namespace {

using core::Json;
using testing_support::FakeBackend;
using Reply = FakeBackend::Reply;
using Way = FakeBackend::Way;

// The client under test works on the backend's own caches, so a test can set a balance or a
// tournament directly and read the result back from the same objects.
class EventsClientTest : public ::testing::Test {
 protected:
  // The body runs after both members are built, so client_ already holds its cache references when
  // LoadAll fills in the login data.
  EventsClientTest() { backend_.Login().LoadAll(); }

  const CacheCollection& Caches() const { return backend_.Caches(); }
  TournamentCache& Tournaments() const { return *Caches().TournamentCache; }

  // One round with the local player as its sole entrant. The qualification size of 1 is the
  // baseline that a refreshed bracket is told apart from.
  Json Bracket(const std::string& id, bool claimable = false) const {
    return {{"bracketId", id},
            {"claimable", claimable},
            {"qualificationSize", 1},
            {"players", Json::array({{{"id", Caches().PlayerCache->PlayerId()}, {"rank", 1}, {"totalMatches", 0}}})}};
  }
  // The fixture's tournament, signed with these brackets; with or without the next tournament.
  Json Payload(std::vector<Json> brackets, bool with_next) const {
    // The signed tournament reuses the fixture's next tournament, which is why the request bodies
    // below carry its id, cup-1. Without with_next the key is absent, and a cache updated from
    // this payload has no next tournament.
    const Json next = testing_support::FixtureLogin::Payload("event_tournament")["nextTournament"];
    Json payload{{"signedTournament", {{"tournament", next}, {"league", "rookie"}, {"brackets", std::move(brackets)}}}};
    if (with_next) payload["nextTournament"] = next;
    return payload;
  }
  // Writes the cache directly instead of signing up through the client, so no request is recorded
  // and index 0 stays free for the call under test.
  void Sign(std::vector<Json> brackets, bool with_next = true) {
    Tournaments().UpdateCache(Payload(std::move(brackets), with_next));
  }
  size_t CountSent(const std::string& route) const {
    size_t count = 0;
    for (const auto& sent : backend_.SentRequests()) count += sent.route == route ? 1 : 0;
    return count;
  }

  // Must stay declared before client_: the client takes references into the backend, and members
  // are destroyed in reverse order, so the client is disposed while the queue and caches still
  // exist.
  FakeBackend backend_;
  EventsClient client_{backend_.Login().Player(), backend_.Client(),        backend_.Queue(),
                       *Caches().PlayerCache,     *Caches().InventoryCache, *Caches().ShopCache,
                       *Caches().TournamentCache, *Caches().RegionCache};
};

TEST_F(EventsClientTest, SignUpPaysBeforeQueueingAndTheAnswerReloadsTheTournaments) {
  PlayerCache& player = *Caches().PlayerCache;
  // Held: the answer replaces the cache's tournaments.
  const std::shared_ptr<const Tournament> next = Tournaments().NextTournament();
  const TournamentLeague* pro = next->GetLeague("pro");
  ASSERT_NE(pro, nullptr);
  // Pins the price that the sums below rest on: 50 coins against 200 leave 150 to be covered by
  // gems.
  ASSERT_EQ(pro->EntryCost(), 200);
  player.SetSoftCurrency(50);
  const int32_t gems_before = player.HardCurrency();
  backend_.AnswerOnce(EventsClient::kSignUpToTournamentRoute, Reply::Success(Payload({Bracket("q")}, false)));

  std::optional<std::pair<int32_t, int32_t>> paid;
  client_.SignUpToTournament(*pro, true, nullptr, [&](int32_t coins, int32_t gems) { paid.emplace(coins, gems); });
  // Paid at call time: every coin, and gems for the other 150.
  EXPECT_EQ(player.SoftCurrency(), 0);
  // The gem price is read from the balance rather than written as a number, so the test does not
  // depend on the coin to gem rate.
  const int32_t gems_taken = gems_before - player.HardCurrency();
  EXPECT_GT(gems_taken, 0);
  ASSERT_EQ(backend_.AskedRequests().size(), 1u);
  EXPECT_EQ(backend_.AskedRequests()[0].way, Way::Queued);
  EXPECT_FALSE(backend_.AskedRequests()[0].options.has_value());
  // The entry is already gone from the balance, but the callback waits for the backend's answer.
  EXPECT_FALSE(paid);

  backend_.Deliver();
  EXPECT_EQ(backend_.SentRequests()[0].body,
            (Json{{"league", "pro"}, {"forceGems", true}, {"metadata", Json::object()}}));
  ASSERT_TRUE(paid);
  // The callback reports the amounts taken at call time, here 50 coins and the gems measured
  // above.
  EXPECT_EQ(*paid, std::make_pair(50, gems_taken));
  EXPECT_TRUE(Tournaments().HasSignedTournament());
  // The answer was built without a next tournament, so its absence here shows that the reload
  // replaced the old state instead of merging into it.
  EXPECT_FALSE(Tournaments().HasAvailableTournament());
}

TEST_F(EventsClientTest, SignUpSendsTheMetadataAndAnEntryThatCannotBePaidSendsNothing) {
  PlayerCache& player = *Caches().PlayerCache;
  const std::shared_ptr<const Tournament> next = Tournaments().NextTournament();
  const TournamentLeague& pro = *next->GetLeague("pro");
  PlayerTournamentMetadata metadata(Json{{"teamId", 1}});
  // Gems are not allowed here, so the fixture's balance itself has to cover the 200 coins. The
  // empty success callback must be tolerated when the answer arrives.
  client_.SignUpToTournament(pro, false, &metadata, nullptr);
  backend_.Deliver();
  EXPECT_EQ(backend_.SentRequests().at(0).body["metadata"], (Json{{"teamId", 1}}));

  // With 50 of 200 coins and no gems allowed the entry cannot be paid. The count of sent requests
  // stays at the 1 from the first sign-up, and neither currency is touched, not even the 50 coins
  // that were there.
  player.SetSoftCurrency(50);
  const int32_t gems = player.HardCurrency();
  client_.SignUpToTournament(pro, false, nullptr, [](int32_t, int32_t) { FAIL(); });
  backend_.Deliver();
  EXPECT_EQ(backend_.SentRequests().size(), 1u);
  EXPECT_EQ(player.SoftCurrency(), 50);
  EXPECT_EQ(player.HardCurrency(), gems);
}

TEST_F(EventsClientTest, ARefusedSignUpGivesTheEntryBackToAFailureActionOnly) {
  PlayerCache& player = *Caches().PlayerCache;
  const std::shared_ptr<const Tournament> next = Tournaments().NextTournament();
  const TournamentLeague& pro = *next->GetLeague("pro");
  player.SetSoftCurrency(50);
  const int32_t gems = player.HardCurrency();
  backend_.AnswerOnce(EventsClient::kSignUpToTournamentRoute, Reply::Error("E_FULL"));
  std::vector<std::string> codes;
  client_.SignUpToTournament(
      pro, true, nullptr, [](int32_t, int32_t) { FAIL(); }, [&](const std::string& code) { codes.push_back(code); });
  // The entry is taken before the refusal is known. Checking this first gives the equal balances
  // after Deliver their meaning: they show a refund, not a payment that never happened.
  EXPECT_EQ(player.SoftCurrency(), 0);
  EXPECT_LT(player.HardCurrency(), gems);
  backend_.Deliver();
  EXPECT_EQ(codes, std::vector<std::string>{"E_FULL"});
  EXPECT_EQ(player.SoftCurrency(), 50);
  EXPECT_EQ(player.HardCurrency(), gems);
  EXPECT_FALSE(Tournaments().HasSignedTournament());
}

TEST_F(EventsClientTest, TheDirtyMarkGuardsTheBracketRefresh) {
  Sign({Bracket("q")});
  // Leaves the request unanswered, so the dirty mark is still set when the second refresh is
  // tried.
  backend_.AnswerOnce(EventsClient::kGetTournamentCurrentBracketRoute, Reply::Silence());
  std::vector<int32_t> refreshed;
  // Records the qualification size because it tells the brackets apart: 1 in the signed one, 4 in
  // the answer.
  const auto success = [&](const PlayerTournament& t) { refreshed.push_back(t.LastBracket().QualificationZoneSize()); };

  client_.RefreshTournament(success);
  ASSERT_EQ(backend_.AskedRequests().size(), 1u);
  const FakeBackend::Asked& asked = backend_.AskedRequests()[0];
  EXPECT_EQ(asked.way, Way::OffQueue);
  ASSERT_TRUE(asked.options.has_value());
  // Written as a number, not as kBracketRefreshRetries, so a change of the constant shows up here.
  EXPECT_EQ(asked.options->MaxRetries, 5);
  EXPECT_FALSE(asked.options->ErrorHandlingStrategy.has_value());
  backend_.Deliver();
  EXPECT_EQ(backend_.SentRequests()[0].body, (Json{{"tournamentId", "cup-1"}}));

  // Unanswered: a next tournament is known, so nothing more is sent.
  client_.RefreshTournament(success);
  backend_.Deliver();
  EXPECT_EQ(backend_.AskedRequests().size(), 1u);

  // The id must match a bracket the tournament holds. An unknown id takes the other path, which
  // reloads the events and does not call back.
  Json answer{{"bracket", Bracket("q")}};
  answer["bracket"]["qualificationSize"] = 4;
  backend_.AnswerSent(0, Reply::Success(answer));
  // A single entry shows two things: the callback received the updated bracket, and the callback
  // of the guarded second call was dropped.
  EXPECT_EQ(refreshed, std::vector<int32_t>{4});
  EXPECT_FALSE(Tournaments().SignedTournament()->IsDirty());
}

TEST_F(EventsClientTest, WhileARefreshIsUnderWayWithoutANextTournamentTheEventsReload) {
  Sign({Bracket("q")}, false);
  backend_.AnswerOnce(EventsClient::kGetTournamentCurrentBracketRoute, Reply::Silence());
  // The first call marks the tournament and asks for its bracket. The second finds the mark set
  // and no next tournament, so it falls through to the events, giving one request on each route.
  client_.RefreshTournament(nullptr);
  client_.RefreshTournament(nullptr);
  backend_.Deliver();
  EXPECT_EQ(CountSent(EventsClient::kGetTournamentCurrentBracketRoute), 1u);
  EXPECT_EQ(CountSent(EventsClient::kGetTournamentsRoute), 1u);
}

TEST_F(EventsClientTest, AnUnknownBracketReloadsTheEventsWithoutNotifying) {
  Sign({Bracket("q")});
  // Created after Sign, so the notification from that update is not counted and the expected 0
  // covers the refresh and reload alone.
  testing::NotificationCounter<ITournamentCacheReadonly> notified(Tournaments());
  backend_.AnswerOnce(EventsClient::kGetTournamentCurrentBracketRoute, Reply::Success({{"bracket", Bracket("zz")}}));
  // Two brackets instead of the signed one, so a size of 2 proves that the reload was written to
  // the cache although nobody was notified.
  backend_.AnswerOnce(EventsClient::kGetTournamentsRoute, Reply::Success(Payload({Bracket("q"), Bracket("i")}, true)));
  bool called = false;
  client_.RefreshTournament([&](const PlayerTournament&) { called = true; });
  backend_.Deliver();
  EXPECT_FALSE(called);
  ASSERT_EQ(CountSent(EventsClient::kGetTournamentsRoute), 1u);
  // The reload is asked for once the bracket answer has been read, so it is the last request sent.
  const Json reload = backend_.SentRequests().back().body;
  EXPECT_EQ(reload["playerId"], backend_.Login().PlayerId());
  EXPECT_EQ(reload["accessToken"], "fixture-token");
  EXPECT_EQ(Tournaments().SignedTournament()->Brackets().size(), 2u);
  EXPECT_EQ(notified.Take(), 0);
}

// Covers both bad ends of a refresh: an error that outlasts the retries, and a successful answer
// whose bracket is not an object. A mark left set by either would block later bracket refreshes of
// this tournament.
TEST_F(EventsClientTest, ABracketRefreshThatFailsForGoodOrDoesNotReadClearsTheMark) {
  // clang-format off
  const std::vector<Reply> failures{Reply::Error("500", "down"), Reply::Success({{"bracket", "no object"}})};
  // clang-format on
  for (const Reply& failure : failures) {
    Sign({Bracket("q")});
    // Answer, not AnswerOnce, so that the retries and the second refresh below meet the same
    // failure.
    backend_.Answer(EventsClient::kGetTournamentCurrentBracketRoute, failure);
    const size_t before = CountSent(EventsClient::kGetTournamentCurrentBracketRoute);
    client_.RefreshTournament(nullptr);
    // Time has to pass here, since the refresh allows up to five retries before it fails for good.
    // The number sent is therefore checked only as a minimum.
    backend_.RunFor(40);
    EXPECT_GE(CountSent(EventsClient::kGetTournamentCurrentBracketRoute), before + 1);
    EXPECT_FALSE(Tournaments().SignedTournament()->IsDirty());
    // So the next match refreshes again.
    const size_t after = backend_.AskedRequests().size();
    client_.RefreshTournament(nullptr);
    EXPECT_EQ(backend_.AskedRequests().size(), after + 1);
    // Lets the second refresh end as well, so that none of its requests fall into the next round's
    // counts.
    backend_.RunFor(40);
  }
  EXPECT_TRUE(backend_.Aborts().empty());
}

TEST_F(EventsClientTest, AClaimMarksTheBracketAndCreditsThePrize) {
  Sign({Bracket("q", true)});
  PlayerCache& player = *Caches().PlayerCache;
  const int64_t coins = player.SoftCurrency();
  const int32_t gems = player.HardCurrency();
  testing::NotificationCounter<IInventoryCacheReadonly> inventory(*Caches().InventoryCache);
  // The item list is empty on purpose: crediting the prize still notifies the inventory exactly
  // once.
  const Json prize{{"openingChestId", "op-9"},
                   {"reward", {{"softCurrency", 30}, {"hardCurrency", 4}, {"items", Json::array()}}}};
  backend_.AnswerOnce(EventsClient::kClaimTournamentsRoute, Reply::Success(prize));

  std::optional<std::string> got;
  client_.ClaimTournamentRewards([&](const BagPrize& p) { got = p.Id(); }, [](const std::string&) { FAIL(); });
  const FakeBackend::Asked& asked = backend_.AskedRequests().at(0);
  EXPECT_EQ(asked.way, Way::Queued);
  EXPECT_EQ(asked.options->ErrorHandlingStrategy, core::MetagameErrorHandlingStrategy::Recover);
  backend_.Deliver();
  EXPECT_EQ(backend_.SentRequests()[0].body, (Json{{"tournamentId", "cup-1"}}));
  EXPECT_EQ(got, "op-9");
  const TournamentBracket& last = Tournaments().SignedTournament()->LastBracket();
  // The answer carries no bracket, so the client itself turns the bracket from claimable to
  // claimed.
  EXPECT_TRUE(last.Claimed());
  EXPECT_FALSE(last.Claimable());
  EXPECT_EQ(player.SoftCurrency(), coins + 30);
  EXPECT_EQ(player.HardCurrency(), gems + 4);
  EXPECT_EQ(inventory.Take(), 1);
}

TEST_F(EventsClientTest, AClaimAnsweredAfterAReloadCreditsButLeavesTheNewEntryAlone) {
  Sign({Bracket("q", true)});
  const int32_t gems = Caches().PlayerCache->HardCurrency();
  backend_.AnswerOnce(EventsClient::kClaimTournamentsRoute, Reply::Silence());
  client_.ClaimTournamentRewards(nullptr, nullptr);
  backend_.Deliver();
  // Replaces the cache's entry while the claim is open. The ids are equal but the object is new;
  // the claim belongs to the entry held at call time, so the new one stays claimable while the 4
  // gems are still credited.
  Sign({Bracket("q", true)});
  backend_.AnswerSent(
      0, Reply::Success({{"reward", {{"softCurrency", 0}, {"hardCurrency", 4}, {"items", Json::array()}}}}));
  EXPECT_TRUE(Tournaments().SignedTournament()->LastBracket().Claimable());
  EXPECT_EQ(Caches().PlayerCache->HardCurrency(), gems + 4);
}

TEST_F(EventsClientTest, AClaimWithoutASignedTournamentOrWithABadAnswerChangesNothing) {
  // The fixture starts without a signed tournament, so nothing is asked.
  client_.ClaimTournamentRewards([](const BagPrize&) { FAIL(); }, nullptr);
  EXPECT_TRUE(backend_.AskedRequests().empty());

  Sign({Bracket("q", true)});
  const int64_t coins = Caches().PlayerCache->SoftCurrency();
  // A text in place of the reward object makes the answer unreadable. The bracket must then stay
  // claimable and the coins unchanged, so the prize can still be claimed.
  backend_.AnswerOnce(EventsClient::kClaimTournamentsRoute, Reply::Success({{"reward", "none"}}));
  client_.ClaimTournamentRewards([](const BagPrize&) { FAIL(); }, nullptr);
  backend_.Deliver();
  EXPECT_TRUE(Tournaments().SignedTournament()->LastBracket().Claimable());
  EXPECT_EQ(Caches().PlayerCache->SoftCurrency(), coins);
}

TEST_F(EventsClientTest, TheOwnScoreCardAnswersAtOnceAndOthersAreAsked) {
  Sign({Bracket("q"), Bracket("i")});
  std::vector<size_t> rounds;
  const auto success = [&](const TournamentScoreCard& card) { rounds.push_back(card.Rounds().size()); };
  client_.GetTournamentScoreCard(backend_.Login().PlayerId(), "cup-1", success, nullptr);
  EXPECT_EQ(rounds, std::vector<size_t>{2});
  EXPECT_TRUE(backend_.AskedRequests().empty());

  // The second round is the number 7, not an object. It must read as a round without scores
  // instead of failing the card, so two rounds come back. The first totals 3, the first number of
  // the pair, not 4.
  const Json scores{{"scoresByRound", Json::array({{{"scoreByMatch", Json::array({Json::array({3, 1})})}}, 7})}};
  backend_.AnswerOnce(EventsClient::kGetTournamentScoreCardRoute, Reply::Success(scores));
  std::vector<TournamentScoreCard> cards;
  client_.GetTournamentScoreCard(
      "rival", "cup-1", [&](const TournamentScoreCard& c) { cards.push_back(c); }, nullptr);
  backend_.Deliver();
  EXPECT_EQ(backend_.AskedRequests().at(0).way, Way::OffQueue);
  // This route spells its keys tournamentID and playerID, unlike the tournamentId of the bracket
  // and claim requests.
  EXPECT_EQ(backend_.SentRequests().at(0).body, (Json{{"tournamentID", "cup-1"}, {"playerID", "rival"}}));
  ASSERT_EQ(cards.size(), 1u);
  ASSERT_EQ(cards[0].Rounds().size(), 2u);
  EXPECT_EQ(cards[0].Rounds()[0].TotalScore(), 3);
  EXPECT_TRUE(cards[0].Rounds()[1].Scores().empty());

  int failures = 0;
  // Here the whole list is a number, so no card can be read and the failure callback runs, even
  // though the backend reported success.
  backend_.AnswerOnce(EventsClient::kGetTournamentScoreCardRoute, Reply::Success({{"scoresByRound", 5}}));
  client_.GetTournamentScoreCard("rival", "cup-1", success, [&] { ++failures; });
  backend_.Deliver();
  EXPECT_EQ(failures, 1);
}

TEST_F(EventsClientTest, TheLoadInstanceOnlyCallsBack) {
  EventsClient load(backend_.Login().Player(), backend_.Client(), backend_.Queue());
  backend_.AnswerOnce(EventsClient::kGetTournamentsRoute, Reply::Success(Payload({Bracket("q")}, false)));
  std::optional<Json> answer;
  load.UpdateTournament([&](const Json& a) { answer = a; }, nullptr);
  backend_.Deliver();
  ASSERT_TRUE(answer);
  EXPECT_TRUE(answer->contains("signedTournament"));
  // The answer holds a signed tournament, yet the cache has none: the load instance hands the raw
  // answer to its caller.
  EXPECT_FALSE(Tournaments().HasSignedTournament());
  EXPECT_EQ(backend_.AskedRequests().at(0).way, Way::Direct);

  std::optional<std::string> code;
  backend_.AnswerOnce(EventsClient::kGetTournamentsRoute, Reply::Error("ZET-401"));
  load.UpdateTournament(nullptr, [&](const std::string& c, const Json&) { code = c; });
  backend_.Deliver();
  EXPECT_EQ(code, "ZET-401");
}

TEST_F(EventsClientTest, TheRoundPushReloadsWithOrWithoutACallback) {
  for (const bool with_callback : {false, true}) {
    // Each pass has its own hub, and its destructor disposes it at the end of the pass. client_
    // never subscribes, so a single reload per push comes from the hub alone.
    EventsClient hub(backend_.Login().Player(), backend_.Client(), backend_.Queue(), *Caches().PlayerCache,
                     *Caches().InventoryCache, *Caches().ShopCache, *Caches().TournamentCache, *Caches().RegionCache);
    int called = 0;
    hub.SubscribeToPromotion(with_callback ? std::function<void()>([&] { ++called; }) : nullptr);
    const size_t before = CountSent(EventsClient::kGetTournamentsRoute);
    backend_.AnswerOnce(EventsClient::kGetTournamentsRoute, Reply::Success(Payload({Bracket("q")}, false)));
    backend_.Push(EventsClient::kPushTournamentQualifiedRoute, Json::object());
    backend_.Deliver();
    EXPECT_EQ(CountSent(EventsClient::kGetTournamentsRoute), before + 1);
    EXPECT_TRUE(Tournaments().HasSignedTournament());
    EXPECT_EQ(called, with_callback ? 1 : 0);
    // Removes the signed tournament, so that the next pass can find one only through its own
    // reload.
    Tournaments().UpdateCache(Json::object());
  }
  // A disposed hub no longer reloads.
  const size_t before = CountSent(EventsClient::kGetTournamentsRoute);
  backend_.Push(EventsClient::kPushTournamentQualifiedRoute, Json::object());
  backend_.Deliver();
  EXPECT_EQ(CountSent(EventsClient::kGetTournamentsRoute), before);
}

}  // namespace
}  // namespace metagame
