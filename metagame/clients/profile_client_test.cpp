/*
 * Drives ProfileClient against a fake backend and checks both sources of a profile: the local
 * player's is built from the caches with no request, another player's from the answer to one. The
 * fixture's Get routes both callbacks into members, which the tests then inspect. Asking and
 * answering are separate steps here, because a queued reply arrives only when a test calls
 * Deliver, so a test can look at the state in between or destroy the client there.
 */
#include "metagame/clients/profile_client.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "metagame/clients/client_test_support.h"
#include "metagame/clients/log_capture_test_support.h"

namespace metagame {
namespace {

using core::Json;
using testing_support::FakeBackend;
using testing_support::FixtureLogin;
using Reply = FakeBackend::Reply;

// Another player's answer: the fixture player's own shape under a new name.
Json RivalAnswer() {
  Json answer = FixtureLogin::Payload("player");
  answer["id"] = "rival-1";
  answer["name"] = "Rival";
  answer["league"]["type"] = "silver";
  // Differs from the local player's "Main", so a profile that took its deck from the wrong
  // inventory would show up.
  answer["inventory"]["decks"][0]["name"] = "Rival deck";
  return answer;
}

class ProfileClientTest : public ::testing::Test, protected testing::ClientTestSession {
 protected:
  // The session is a base class, so backend_ and caches_ are already constructed when this
  // initialiser reads them.
  ProfileClient client_{backend_.Queue(),
                        *caches_.PlayerCache,
                        *caches_.InventoryCache,
                        *caches_.LeagueCache,
                        *backend_.Configs().LeaguesConfig(),
                        backend_.Configs().ItemsConfig(),
                        *backend_.Configs().SkinsConfig(),
                        backend_.Configs().PlayerConfig().get(),
                        backend_.Configs().PremiumConfig().get()};
  // Empty until a success callback runs, which is how the tests tell that none did. Get does not
  // reset it, so it keeps the latest profile.
  std::optional<PlayerProfile> profile_;
  std::vector<std::string> codes_;

  void Get(const std::string& id) {
    client_.GetPlayerProfile(
        id, [this](const PlayerProfile& p) { profile_ = p; }, [this](const std::string& c) { codes_.push_back(c); });
  }
};

TEST_F(ProfileClientTest, TheLocalPlayersProfileComesFromTheCachesBeforeTheCallReturns) {
  Get(backend_.Login().PlayerId());
  ASSERT_TRUE(profile_.has_value());
  // Nothing is delivered in this test: the callback has to run inside the call itself.
  EXPECT_TRUE(backend_.AskedRequests().empty());
  const PlayerCache& player = *caches_.PlayerCache;
  EXPECT_EQ(profile_->Name(), player.Name());
  EXPECT_EQ(profile_->TotalMatches(), player.Wins() + player.Losses());
  // The cast makes this a float division. With integers, 31 wins out of 48 matches would give 0.
  EXPECT_FLOAT_EQ(profile_->WinRatio(), static_cast<float>(player.Wins()) / (player.Wins() + player.Losses()));
  EXPECT_EQ(profile_->League()->Type(), caches_.LeagueCache->Type());
  EXPECT_EQ(profile_->CreatedAt(), player.CreatedAt());
  EXPECT_EQ(profile_->ActiveDeck().Name(), caches_.InventoryCache->ActiveDeck().Name());
}

TEST_F(ProfileClientTest, AnotherPlayersProfileIsReadFromTheAnswerWithItsOwnDeck) {
  backend_.Answer(ProfileClient::kGetPublicProfileRoute, Reply::Success(RivalAnswer()));
  Get("rival-1");
  EXPECT_EQ(LastAsked().way, FakeBackend::Way::OffQueue);
  EXPECT_FALSE(LastAsked().options.has_value());
  // Asked but not yet delivered, so nothing may have been reported.
  EXPECT_FALSE(profile_.has_value());
  backend_.Deliver();
  EXPECT_EQ(LastBody(), Json({{"playerId", "rival-1"}}));
  ASSERT_TRUE(profile_.has_value());
  EXPECT_EQ(profile_->Name(), "Rival");
  EXPECT_EQ(profile_->League()->Type(), "silver");
  // RivalAnswer leaves the fixture's counts alone: 31 wins of 48 matches, so 17 losses.
  EXPECT_EQ(profile_->Wins(), 31);
  EXPECT_EQ(profile_->TotalMatches(), 48);
  EXPECT_EQ(profile_->TotalEarned(), 98000u);
  EXPECT_EQ(profile_->ActiveDeck().Name(), "Rival deck");
  // The throw-away inventory cache left the player's own untouched.
  EXPECT_EQ(caches_.InventoryCache->ActiveDeck().Name(), "Main");
}

TEST_F(ProfileClientTest, TotalIsWinsPlusLossesAndTheRatioZeroWithoutMatches) {
  struct Case {
    int wins, losses, total;
    float ratio;
  };
  // No matches at all must not divide by zero, 3 of 4 gives 0.75, and five losses give a ratio of
  // zero although the total is not.
  for (const Case& c : {Case{0, 0, 0, 0.0f}, Case{3, 1, 4, 0.75f}, Case{0, 5, 5, 0.0f}}) {
    Json answer = RivalAnswer();
    answer["numberOfWins"] = c.wins;
    answer["numberOfLosses"] = c.losses;
    backend_.AnswerOnce(ProfileClient::kGetPublicProfileRoute, Reply::Success(answer));
    Get("rival-1");
    backend_.Deliver();
    ASSERT_TRUE(profile_.has_value());
    EXPECT_EQ(profile_->TotalMatches(), c.total) << c.wins << "/" << c.losses;
    EXPECT_FLOAT_EQ(profile_->WinRatio(), c.ratio) << c.wins << "/" << c.losses;
  }
}

TEST_F(ProfileClientTest, ARefusalOrAnAnswerThatDoesNotReadIsLoggedByCodeAndMessageAndFails) {
  testing::LogCapture logs;
  // The refusal carries a token in its details so that the log can be searched for it at the end.
  backend_.AnswerOnce(ProfileClient::kGetPublicProfileRoute,
                      Reply::Error("ZET-404", "no such player", {{"accessToken", "secret-token"}}));
  Get("nobody");
  backend_.Deliver();
  // Each of the three answers breaks one field: a league type the config does not know, text where
  // a number belongs, and an unknown card in the deck.
  Json unknown_league = RivalAnswer();
  unknown_league["league"]["type"] = "platinum";
  Json bad_wins = RivalAnswer();
  bad_wins["numberOfWins"] = "many";
  Json unknown_card = RivalAnswer();
  unknown_card["inventory"]["decks"][0]["character"] = "no_such_card";
  for (const Json& answer : {unknown_league, bad_wins, unknown_card}) {
    backend_.AnswerOnce(ProfileClient::kGetPublicProfileRoute, Reply::Success(answer));
    Get("rival-1");
    backend_.Deliver();
  }
  EXPECT_FALSE(profile_.has_value());
  // A refusal keeps the backend's own code, while an answer that arrives but does not read is
  // reported as ZET-500.
  EXPECT_EQ(codes_, (std::vector<std::string>{"ZET-404", "ZET-500", "ZET-500", "ZET-500"}));
  EXPECT_NE(logs.All().find("ZET-404 - no such player"), std::string::npos) << logs.All();
  EXPECT_EQ(logs.All().find("secret-token"), std::string::npos);
}

TEST_F(ProfileClientTest, AnAnswerAfterTheClientIsGoneReachesNobody) {
  // Held by pointer, unlike the fixture's client_, so that it can be destroyed while its request
  // is still open.
  auto client = std::make_unique<ProfileClient>(
      backend_.Queue(), *caches_.PlayerCache, *caches_.InventoryCache, *caches_.LeagueCache,
      *backend_.Configs().LeaguesConfig(), backend_.Configs().ItemsConfig(), *backend_.Configs().SkinsConfig(),
      backend_.Configs().PlayerConfig().get(), backend_.Configs().PremiumConfig().get());
  backend_.Answer(ProfileClient::kGetPublicProfileRoute, Reply::Success(RivalAnswer()));
  client->GetPlayerProfile(
      "rival-1", [this](const PlayerProfile& p) { profile_ = p; }, nullptr);
  // Has to come between the request and Deliver; that order is what the test is about.
  client.reset();
  backend_.Deliver();
  EXPECT_FALSE(profile_.has_value());
}

}  // namespace
}  // namespace metagame
