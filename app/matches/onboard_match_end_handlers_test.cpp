/*
 * Tests both halves of the match end separately. The router tests run the handler over a real
 * tutorial client and a fake backend, where End plays a finished match, Deliver lets the queued
 * request be answered and answers_ collects what the room would hear. ResponseOf is also tested
 * directly with a table of odd answers. The server tests feed hand-made replies and scores to
 * Parse and check the message for each side. The order of calls matters in the router tests, since
 * a request stays unanswered until Deliver.
 */
#include "app/matches/onboard_match_end_handlers.h"

#include <gtest/gtest.h>

#include <optional>

#include "app/matches/match_reward_test_support.h"
#include "testing/fixtures/fake_backend.h"

namespace matches {
namespace {

using core::Json;
using gameplay_data::Team;
using networking::EndMatchPlayerResult;
using networking::MatchEndedMessage;
using Reply = testing_support::FakeBackend::Reply;

constexpr const char* kRoute = metagame::TutorialClient::kFinishTutorialStepRoute;

// The handler compares only PlayerId(), so the id is the one value that varies; the rest is filler
// to satisfy the constructors.
std::shared_ptr<gameplay_data::IPlayerServerGameplayProfile> Seat(const std::string& id) {
  auto profile = std::make_shared<gameplay_data::PlayerServerMatchmakingProfile>(
      id, id, "Tour1", "name", "", 0, std::vector<std::string>{}, Team::A, nullptr,
      std::vector<gameplay_data::ServerItem>{}, "", 0, "", 0, 0, 0, 0, "SoftCurrency");
  return std::make_shared<gameplay_data::PlayerServerGameplayProfile>(1, profile);
}

// The router end handler over the real tutorial client and queue, answering through the fake backend.
class RouterEndHandlerTest : public ::testing::Test {
 protected:
  RouterEndHandlerTest() { backend_.Login().LoadAll(); }

  // Step 1 is the step the route carries, so the handler passes step 0 to the client.
  OnboardLocalRouterMatchEndHandler Handler(bool proceed_on_loss) {
    return OnboardLocalRouterMatchEndHandler(client_, me(), 1, metagame::Tutorials::GameplayStartupTutorial,
                                             proceed_on_loss);
  }
  // Each reply is appended and none replaced, so the size of answers_ shows how often the room was
  // answered. Only the winner matters to the handler, which lets the loser team and the stats stay
  // empty.
  void End(OnboardLocalRouterMatchEndHandler& handler, const std::string& winner) {
    handler.MatchEnded("m", "", {Seat(winner)}, {}, {}, 7, 3, "", {}, 1,
                       [this](const protocol::MatchEndedReply& reply) { answers_.push_back(reply.response); });
  }
  const std::string& me() { return backend_.Login().PlayerId(); }

  // Must stay above client_, whose initializer takes the caches, the config and the queue from it.
  // Members are built in the order of declaration.
  testing_support::FakeBackend backend_;
  std::shared_ptr<metagame::TutorialClient> client_ = std::make_shared<metagame::TutorialClient>(
      *backend_.Caches().TutorialCache, *backend_.Caches().PlayerCache, *backend_.Caches().BagCache,
      *backend_.Configs().BagsConfig(), backend_.Queue());
  std::vector<protos::MatchEndedResponse> answers_;
};

TEST_F(RouterEndHandlerTest, ALostMatchAnswersTheEmptyResponseAtOnceWithoutARequest) {
  // The bot wins and proceed-on-loss is off, the one combination that skips the client.
  auto handler = Handler(false);
  End(handler, gameplay_data::kBotPlayerId);
  ASSERT_EQ(answers_.size(), 1u);
  // The payload is there but has no players, which is how the handler's fallback reply looks.
  EXPECT_TRUE(answers_[0].has_payload());
  EXPECT_TRUE(answers_[0].payload().players().empty());
  EXPECT_TRUE(backend_.AskedRequests().empty());
}

TEST_F(RouterEndHandlerTest, AWinFinishesTheStepAndCarriesTheAnswersRewardUnderTheLocalId) {
  // The chest names Tour4 on purpose, so that the Tour1 expected below can only come from the
  // handler's constant.
  backend_.Answer(kRoute,
                  Reply::Success({{"reward",
                                   {{"trophies", 7},
                                    {"softCurrency", 30},
                                    {"chest", {{"position", 2}, {"subType", "silver"}, {"tourId", "Tour4"}}}}}}));
  // A loss with proceed-on-loss goes the same way.
  for (const auto& [proceed, winner] :
       {std::pair{false, me()}, std::pair{true, std::string(gameplay_data::kBotPlayerId)}}) {
    SCOPED_TRACE(winner);
    // The fixture is shared by both rounds, so the first round's answer is dropped before the
    // second is counted.
    answers_.clear();
    auto handler = Handler(proceed);
    End(handler, winner);
    // The cached step has already moved to 1 here, before Deliver, so the client does not wait for
    // the backend to update it.
    EXPECT_EQ(backend_.Caches().TutorialCache->GetTutorialStep(metagame::Tutorials::GameplayStartupTutorial), 1);
    EXPECT_TRUE(answers_.empty());  // not before the answer
    backend_.Deliver();
    // The handler passed step 0 to the client, and the request on the wire carries 1.
    EXPECT_EQ(backend_.SentRequests().back().body,
              (Json{{"id", "gameplay_startup_tutorial"}, {"step", 1}, {"useGem", false}}));
    ASSERT_EQ(answers_.size(), 1u);
    const auto& players = answers_[0].payload().players();
    ASSERT_EQ(players.size(), 1u);
    const protos::MatchEndedPlayer& player = players.at(me());
    EXPECT_EQ(player.trophiesdelta(), 7);
    EXPECT_EQ(player.softcurrencydelta(), 30);
    EXPECT_EQ(player.matchchest().position(), 2);
    EXPECT_EQ(player.matchchest().subtype(), "silver");
    EXPECT_EQ(player.matchchest().tourid(), "Tour1");
  }
}

// The queue gives the request up: the room hears the empty response once; the success after a resume adds nothing.
TEST_F(RouterEndHandlerTest, AFailedRequestAnswersTheEmptyResponseOnceAndALaterSuccessNothing) {
  // The error is used up by the first delivery, so the request sent again after Reconnect gets a
  // different answer.
  backend_.AnswerOnce(kRoute, Reply::Error("500", "down"));
  auto handler = Handler(false);
  End(handler, me());
  backend_.Deliver();
  // The failure path has answered the room by now. This emptied the shared callback, which is why
  // the count is still 1 at the end.
  ASSERT_EQ(answers_.size(), 1u);
  EXPECT_TRUE(answers_[0].payload().players().empty());

  backend_.Reconnect();
  backend_.Deliver();
  // A lower bound is enough: it proves that the request went out again, without fixing how many
  // requests a reconnect sends.
  EXPECT_GE(backend_.SentRequests().size(), 2u);  // sent again, and answered
  EXPECT_EQ(answers_.size(), 1u);
}

// Calls the static ResponseOf without a client or a queue. The expected values sit beside each
// input, and all cases share one set of checks.
TEST(OnboardRouterEndResponse, AnswersThatDoNotReadGiveZeroDeltasAndNoChest) {
  struct Case {
    const char* name;
    Json data;
    int32_t trophies, coins;
    bool chest;
  };
  // The 16-bit case has a readable trophies value of 3 but still expects 0, because position 70000
  // is above 32767 and discards the whole reward. The case without a chest keeps its 3 and 4,
  // since a missing chest is no error.
  const Case cases[] = {
      {"no payload", Json(), 0, 0, false},
      {"no reward", Json{{"other", 1}}, 0, 0, false},
      {"reward without chest", Json{{"reward", {{"trophies", 3}, {"softCurrency", 4}}}}, 3, 4, false},
      {"reward not an object", Json{{"reward", 5}}, 0, 0, false},
      {"position beyond 16 bits", Json{{"reward", {{"trophies", 3}, {"chest", {{"position", 70000}}}}}}, 0, 0, false},
      {"trophies of another type", Json{{"reward", {{"trophies", "many"}}}}, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const protos::MatchEndedResponse response = OnboardLocalRouterMatchEndHandler::ResponseOf(c.data, "me");
    // The entry must exist even for a null answer; the at() below relies on it.
    ASSERT_EQ(response.payload().players().count("me"), 1u);
    const protos::MatchEndedPlayer& player = response.payload().players().at("me");
    EXPECT_EQ(player.trophiesdelta(), c.trophies);
    EXPECT_EQ(player.softcurrencydelta(), c.coins);
    EXPECT_EQ(player.has_matchchest(), c.chest);
  }
}

// The fixture player against the tutorial bot, the player as P2 so that it is found by id, not by seat.
class ServerEndHandlerTest : public ::testing::Test {
 protected:
  // 300 coins are fewer than the 500 a loss costs, so the loss test reaches the floor at 0. A win
  // gives 800.
  ServerEndHandlerTest() {
    login_.LoadAll();
    login_.Caches().PlayerCache->UpdatePlayerCurrencies(300, 20);
  }

  // Builds a reply as the router handler would and runs it through Parse. The bot's score goes
  // under Team A and the player's under Team B, matching their seats as P1 and P2.
  MatchEndedMessage Parse(int32_t mine, int32_t bots, bool chest = true) {
    protos::MatchEndedResponse response;
    protos::MatchEndedPlayer& entry = (*response.mutable_payload()->mutable_players())[login_.PlayerId()];
    // 99 differs from each fixed reward, so a delta taken from the reply would show up in the
    // checks.
    entry.set_trophiesdelta(99);  // never used
    entry.set_softcurrencydelta(99);
    if (chest) {
      entry.mutable_matchchest()->set_position(2);
      entry.mutable_matchchest()->set_subtype("silver");
      entry.mutable_matchchest()->set_tourid("Tour1");
    }
    server::rooms::Scores scores;
    scores.Set(Team::A, bots);
    scores.Set(Team::B, mine);
    // Returns a copy, so the result does not depend on the shared pointer, which ends with this
    // statement.
    return *std::static_pointer_cast<const MatchEndedMessage>(
        handler_.Parse(protocol::MatchEndedReply{response, {}}, scores));
  }
  // The reference points into `m`, so the message has to outlive it. Tests keep the message in a
  // variable or use the result within one expression.
  const EndMatchPlayerResult& Mine(const MatchEndedMessage& m) { return *m.Result.Find(login_.PlayerId()); }
  const EndMatchPlayerResult& Bots(const MatchEndedMessage& m) { return *m.Result.Find(gameplay_data::kBotPlayerId); }

  // Declared first because match_ needs its player id and handler_ its player cache.
  testing_support::FixtureLogin login_;
  // The match is played on Tour2 while the chest names Tour1, so the tests can tell the result's
  // tour from the prize's.
  std::shared_ptr<const gameplay_data::MatchData> match_ = std::make_shared<gameplay_data::MatchData>(
      "m-1", "eu", "Tour2", 7, 0, 1.0f, testing::Profile(1, gameplay_data::kBotPlayerId),
      testing::Profile(2, login_.PlayerId()), 5, true, "botMatch");
  OnboardServerMatchEndHandler handler_{match_, login_.Caches().PlayerCache};
};

TEST_F(ServerEndHandlerTest, AWinGivesThePlayerTheFixedRewardsAndThePrize) {
  // Taken from the cache instead of written as a number, so the test does not depend on the
  // fixture's trophies.
  const int32_t trophies = login_.Caches().PlayerCache->Trophies();
  const MatchEndedMessage message = Parse(7, 3);
  ASSERT_EQ(message.Result.size(), 2u);
  EXPECT_EQ(message.Result.begin()->first, login_.PlayerId());  // the player's first
  const EndMatchPlayerResult& mine = Mine(message);
  EXPECT_EQ(mine.PlayerName, "name-" + login_.PlayerId());
  EXPECT_EQ(mine.Score, 7);
  // This is the profile's number, not the text id by which the result was found.
  EXPECT_EQ(mine.PlayerId, 2);
  EXPECT_EQ(mine.TourId, "Tour2");
  EXPECT_EQ(mine.SoftCurrencyDelta, 500);
  // 300 cached coins plus the reward of 500.
  EXPECT_EQ(mine.SoftCurrency, 800);
  EXPECT_EQ(mine.HardCurrency, 20);
  EXPECT_EQ(mine.TrophiesDelta, 5);
  EXPECT_EQ(mine.Trophies, trophies + 5);
  EXPECT_EQ(mine.Prize, networking::EndMatchPrize(2, "silver", "Tour1"));
  EXPECT_EQ(mine.Mu, 0);
  EXPECT_EQ(mine.Sigma, 9);
  // The offer is set but holds nothing, as ResultOf leaves it.
  EXPECT_TRUE(mine.Offer.has_value() && !mine.Offer->HasOffer());
  EXPECT_TRUE(mine.ArenaOffer.has_value());
  const EndMatchPlayerResult& bots = Bots(message);
  EXPECT_EQ(bots.Score, 3);
  EXPECT_EQ(bots.SoftCurrencyDelta, 0);
  // The bot's balance stays at its default because the win branch touches only the player.
  EXPECT_EQ(bots.SoftCurrency, 0);
  EXPECT_TRUE(bots.Prize.IsEmpty());
  EXPECT_EQ(bots.Sigma, 0);
}

// A draw is a loss: the bot takes the coins, trophies and prize; the player's coins never go below 0.
TEST_F(ServerEndHandlerTest, ADrawOrALossGivesTheBotTheRewardsAndCostsThePlayer500Coins) {
  const int32_t trophies = login_.Caches().PlayerCache->Trophies();
  // 2:2 and 1:4 must give identical results apart from the scores.
  for (const auto& [mine_score, bots_score] : {std::pair{2, 2}, std::pair{1, 4}}) {
    SCOPED_TRACE(mine_score);
    const MatchEndedMessage message = Parse(mine_score, bots_score);
    const EndMatchPlayerResult& mine = Mine(message);
    EXPECT_EQ(mine.SoftCurrencyDelta, -500);
    // 300 - 500 would be -200 and is cut to 0, while the delta above still says -500.
    EXPECT_EQ(mine.SoftCurrency, 0);
    EXPECT_EQ(mine.TrophiesDelta, 0);
    EXPECT_EQ(mine.Trophies, trophies);
    EXPECT_TRUE(mine.Prize.IsEmpty());
    const EndMatchPlayerResult& bots = Bots(message);
    EXPECT_EQ(bots.SoftCurrencyDelta, 500);
    EXPECT_EQ(bots.SoftCurrency, 500);
    EXPECT_EQ(bots.TrophiesDelta, 5);
    EXPECT_EQ(bots.Trophies, 5);
    EXPECT_EQ(bots.Prize, networking::EndMatchPrize(2, "silver", "Tour1"));
  }
  // The temporary message lives until the end of the full expression, so the reference from Mine
  // is still valid here.
  EXPECT_TRUE(Mine(Parse(5, 1, false)).Prize.IsEmpty());  // no chest, no prize
  EXPECT_EQ(handler_.BuildReplayUrl("m-1"), "");
}

}  // namespace
}  // namespace matches
