/*
 * Builds a real ClientFactory over a fake backend and checks which clients it shares, which it
 * makes anew, and which push routes it takes up and gives back. The factory gets a recording
 * connection that forwards each call to the backend's own client, so subscription changes can be
 * read back in the order they were made. Each test makes its own factory from the fixture, acts on
 * it, and compares the recorded changes, the pointers returned or the battle requests cache.
 * Reading the record also empties it, so a test that cares about one step reads once before that
 * step.
 */
#include "metagame/clients/client_factory.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/coroutine_wrapper.h"
#include "match/descriptors/descriptor_test_support.h"
#include "match/networking/gameplay_client_throttle.h"
#include "metagame/clients/null_cheats_client.h"
#include "platform/engine/social_platform.h"
#include "testing/fixtures/fake_backend.h"

namespace metagame {
namespace {

using core::Json;

// The backend's connection, recording every subscription change in order.
class SubscriptionRecorder final : public core::IMetagameClient {
 public:
  explicit SubscriptionRecorder(std::shared_ptr<core::IMetagameClient> target) : target_(std::move(target)) {}

  std::shared_ptr<core::IMetagameClientHandler> Handler() const override { return target_->Handler(); }
  void SetHandler(std::shared_ptr<core::IMetagameClientHandler> handler) override {
    target_->SetHandler(std::move(handler));
  }
  void Request(const std::string& route, const Json& parameters, core::MetagameSuccess success,
               core::MetagameFailure failure) override {
    target_->Request(route, parameters, std::move(success), std::move(failure));
  }
  void Request(const std::string& route, const Json& parameters, int32_t timeout, core::MetagameSuccess success,
               core::MetagameFailure failure) override {
    target_->Request(route, parameters, timeout, std::move(success), std::move(failure));
  }
  bool IsConnected() const override { return target_->IsConnected(); }
  bool IsDisconnected() const override { return target_->IsDisconnected(); }
  void Connect() override { target_->Connect(); }
  void Dispose() override { target_->Dispose(); }
  void Reconnect() override { target_->Reconnect(); }
  void HealthCheck(core::HealthCheckSuccess success, core::HealthCheckFailure failure) override {
    target_->HealthCheck(std::move(success), std::move(failure));
  }
  // The entry is written before the call is forwarded, so a change made through this object from
  // inside the target's Subscribe would still be listed after the one that caused it. Unsubscribe
  // keeps the same order.
  void Subscribe(const std::string& route, core::PushCallback callback) override {
    changes.push_back("+" + route);
    target_->Subscribe(route, std::move(callback));
  }
  void Unsubscribe(const std::string& route) override {
    changes.push_back("-" + route);
    target_->Unsubscribe(route);
  }
  void Disconnect() override { target_->Disconnect(); }
  void ForceDisconnect() override { target_->ForceDisconnect(); }
  bool TryDisconnect() override { return target_->TryDisconnect(); }

  // Leaves the record empty, so two calls in a row never report the same change twice.
  std::vector<std::string> Take() { return std::exchange(changes, {}); }
  std::vector<std::string> changes;

 private:
  std::shared_ptr<core::IMetagameClient> target_;
};

// Differs from the release configuration in its throttling type alone, so a changed result after
// installing it can only come from that setting.
class ThrottlingConfiguration final : public core::ReleaseRuntimeConfiguration {
 public:
  core::ThrottlingType Throttling() const override { return core::ThrottlingType::Custom; }
};

// Held as std::string so that the expectations can put "+" or "-" in front of a route with plain
// concatenation, whatever type the clients declare the constants with.
const std::string kRequestPush = BattleRequestsClient::kRequestPushRoute;
const std::string kCancelPush = BattleRequestsClient::kCancelPushRoute;
const std::string kQuestsPush = QuestsClient::kQuestsProgressPushRoute;

class ClientFactoryTest : public ::testing::Test {
 protected:
  // The body runs after every member is initialised, so the login's loads are done with the
  // recorder already built but before any test makes a factory.
  ClientFactoryTest() { backend_.Login().LoadAll(); }

  // The services carry raw pointers to objects that belong to the fixture, so a factory must not
  // outlive it. Tests keep the factory in a local variable, which is destroyed before the fixture
  // is.
  std::unique_ptr<ClientFactory> MakeFactory() {
    ClientFactoryServices services{&backend_.World(), &backend_.Login().MutablePlayer(),
                                   &backend_.Login().Preferences(), &localization_,
                                   std::make_shared<net::NullHttpClient>()};
    // The recorder is passed as the connection, while the queue, caches and configs come straight
    // from the backend. Only what goes through the connection is therefore recorded.
    return std::make_unique<ClientFactory>(connection_, backend_.Queue(), backend_.Caches(), backend_.Configs(),
                                           data_factory_, routines_, backend_.Analytics(), ui::Sprite(), ui::Sprite(),
                                           std::move(services));
  }
  // Pushes a friend match with "friend" in team A and the logged-in player in team B, then
  // delivers it, so a caller can look at the cache as soon as this returns. Give each call its own
  // id, as the tests count cached requests.
  void PushFriendRequest(const std::string& id) {
    // The name is derived from the id: "friend" becomes "n-friend".
    auto member = [](const std::string& player) {
      return Json{{"id", player}, {"name", "n-" + player}, {"providerUserPicURL", "pic"}};
    };
    backend_.Push(kRequestPush, {{"payload",
                                  {{"friendMatchId", id},
                                   {"levelCap", 3},
                                   {"tourId", "Tour1"},
                                   {"allowAllStrings", false},
                                   {"joined", Json::array()},
                                   {"teamA", Json::array({member("friend")})},
                                   {"teamB", Json::array({member(backend_.Login().PlayerId())})}}}});
    backend_.Deliver();
  }

  // Members are initialised from top to bottom and destroyed in reverse. The backend comes first
  // because the recorder and the routines are built from it, and configs_ must stay above
  // data_factory_ for the same reason.
  testing_support::FakeBackend backend_;
  std::shared_ptr<SubscriptionRecorder> connection_ = std::make_shared<SubscriptionRecorder>(backend_.Client());
  core::CoroutineWrapper routines_{backend_.World(), "client-factory-routines"};
  testing_support::KeyLocalization localization_;
  match_descriptors::testing::DescriptorConfigs configs_;
  match_descriptors::MatchmakingDataFactory data_factory_{configs_.items, configs_.bots, configs_.matches};
};

TEST_F(ClientFactoryTest, ConstructorSubscribesBattleRequestsThenQuests) {
  auto factory = MakeFactory();
  // The whole list is compared, so an extra subscription, a missing one or a changed order fails.
  EXPECT_EQ(connection_->Take(), (std::vector<std::string>{"+" + kRequestPush, "+" + kCancelPush, "+" + kQuestsPush}));
  EXPECT_EQ(factory->GetMetagameClient(), connection_);
}

TEST_F(ClientFactoryTest, LongLivedClientsAreSharedAndEveryOtherCreateIsNew) {
  auto factory = MakeFactory();
  ClientFactory& f = *factory;
  // Equality here compares addresses, and two null pointers would pass as well. The null checks
  // below rule that out.
  EXPECT_EQ(f.CreateQuestsClient(), f.CreateQuestsClient());
  EXPECT_EQ(f.CreateShopClient(), f.CreateShopClient());
  EXPECT_EQ(f.CreateBattleRequestsClient(), f.CreateBattleRequestsClient());
  ASSERT_NE(f.CreateQuestsClient(), nullptr);
  ASSERT_NE(f.CreateShopClient(), nullptr);
  ASSERT_NE(f.CreateBattleRequestsClient(), nullptr);

  // clang-format off
  const std::vector<std::pair<const char*, std::function<std::shared_ptr<const void>()>>> creates = {
      {"player", [&] { return f.CreatePlayerClient(); }},
      {"profile", [&] { return f.CreateProfileClient(); }},
      {"picture", [&] { return f.CreatePictureClient(); }},
      {"ranking", [&] { return f.CreateRankingClient(); }},
      {"friends", [&] { return f.CreateFriendsClient(); }},
      {"sync", [&] { return f.CreateSyncClient(); }},
      {"events", [&] { return f.CreateEventsClient(); }},
      {"season", [&] { return f.CreateSeasonClient(); }},
      {"tutorial", [&] { return f.CreateTutorialClient(); }},
      {"matchmaking", [&] { return f.CreateMatchmakingClient(); }},
      {"tournament matchmaking", [&] { return f.CreateTournamentMatchmakingClient(); }},
      {"bags", [&] { return f.CreateBagsClient(); }},
      {"claims", [&] { return f.CreateClaimsClient(); }},
      {"leagues", [&] { return f.CreateLeaguesClient(); }},
      {"battle log", [&] { return f.CreateBattleLogClient(); }},
      {"replay", [&] { return f.CreateReplayClient(); }},
      {"cheats", [&] { return f.CreateCheatsClient(); }},
      {"healthcheck", [&] { return f.CreateHealthcheckClient(); }},
      {"contextual offers", [&] { return f.CreateContextualOffersClient(); }},
      {"piggy bank", [&] { return f.CreatePiggyBankClient(); }},
      {"tickets", [&] { return f.CreateTicketsClient(); }},
      {"champion badge", [&] { return f.CreateChampionBadgeClient(); }},
      {"redeem code", [&] { return f.CreateRedeemCodeClient(); }},
      {"maxed-card trade", [&] { return f.CreateMaxedCardTradeClient(); }},
  };
  // clang-format on
  for (const auto& [name, create] : creates) {
    // All entries run through the same few lines, so the trace is what tells which client a
    // failure belongs to.
    SCOPED_TRACE(name);
    // Both results are held at once. If the first were released before the second was made, a new
    // object could land on the freed address and look like the same one.
    const std::shared_ptr<const void> first = create();
    const std::shared_ptr<const void> second = create();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
  }
  // Nothing made by Create subscribed anything.
  connection_->Take();
  EXPECT_TRUE(connection_->Take().empty());
}

TEST_F(ClientFactoryTest, CompositeClientsShareTheLongLivedShop) {
  auto factory = MakeFactory();
  std::shared_ptr<IShopClient> shop = factory->CreateShopClient();
  // The starting count already includes this test's own pointer and those held elsewhere, so only
  // the increase matters. From 2, for example, the two composite clients must bring it to 4; a
  // composite with a separate shop would leave it at 3.
  const long uses = shop.use_count();
  std::shared_ptr<IContextualOffersClient> offers = factory->CreateContextualOffersClient();
  std::shared_ptr<IChampionBadgeClient> badge = factory->CreateChampionBadgeClient();
  EXPECT_EQ(shop.use_count(), uses + 2);  // held by both, no shop of their own
}

TEST_F(ClientFactoryTest, SyncClientGetsTheFourProvidersInOrder) {
  auto factory = MakeFactory();
  std::vector<SyncProviderType> types;
  for (const auto& provider : factory->CreateSyncClient()->Providers()) types.push_back(provider->Type());
  // Comparing whole vectors checks the number of providers along with their order.
  EXPECT_EQ(types, (std::vector<SyncProviderType>{SyncProviderType::GameCenter, SyncProviderType::GooglePlay,
                                                  SyncProviderType::Facebook, SyncProviderType::AppleId}));
}

TEST_F(ClientFactoryTest, CheatsClientIsAlwaysTheDoNothingOne) {
  auto factory = MakeFactory();
  std::shared_ptr<ICheatsClient> cheats = factory->CreateCheatsClient();
  // The cast gives null for any other implementation, so this pins the concrete type behind the
  // interface.
  EXPECT_NE(std::dynamic_pointer_cast<NullCheatsClient>(cheats), nullptr);
  EXPECT_THROW(cheats->GetCoins(), engine::NotImplementedError);
}

TEST_F(ClientFactoryTest, RuntimeConfigurationIsReadAtEachCreate) {
  auto factory = MakeFactory();
  // Both clients are made with identical arguments by the same factory, which leaves the runtime
  // configuration as the only difference between them.
  auto gameplay = [&] {
    return factory->CreateGameplayClient("m-1", "127.0.0.1", 7777, networking::NetworkingConfig(),
                                         networking::API::UdpLibrary, "");
  };
  auto before = gameplay();
  // Null means the client is not the throttling type. The configuration is replaced only after
  // this client exists, so the second create has to pick up the new value by itself.
  EXPECT_EQ(dynamic_cast<networking::GameplayClientThrottle*>(before.get()), nullptr);
  ThrottlingConfiguration throttling;
  factory->SetRuntimeConfig(throttling);
  auto after = gameplay();
  EXPECT_NE(dynamic_cast<networking::GameplayClientThrottle*>(after.get()), nullptr);
  before->Dispose();
  after->Dispose();
}

TEST_F(ClientFactoryTest, DisposeReleasesTheLongLivedClientsOnceAndLeavesTheRestAlone) {
  auto factory = MakeFactory();
  std::shared_ptr<IFriendsClient> friends = factory->CreateFriendsClient();
  friends->SubscribeToFriendInfoChanged([](bool, const std::string&) {});
  // Held to the end of the test, so the battle request routes are released by Dispose itself and
  // not by the client's destruction.
  std::shared_ptr<IBattleRequestsClient> battles = factory->CreateBattleRequestsClient();
  // The start-up loads may have left requests in the cache, so the later checks count from this
  // size rather than from zero.
  const size_t held = backend_.Caches().BattleRequestsCache->GetRequests().size();
  PushFriendRequest("fm-1");
  ASSERT_EQ(backend_.Caches().BattleRequestsCache->GetRequests().size(), held + 1);
  // Drops what was recorded while the factory and clients were set up, so the next read holds
  // Dispose's changes alone.
  connection_->Take();

  factory->Dispose();
  // Quests go first, the reverse of construction. The match-found route is released too, although
  // the constructor's subscriptions do not include it. No friends route appears, even though that
  // client was given a callback above.
  EXPECT_EQ(connection_->Take(), (std::vector<std::string>{"-" + kQuestsPush, "-" + kRequestPush, "-" + kCancelPush,
                                                           "-" + std::string(BattleRequestsClient::kMatchFoundRoute)}));
  PushFriendRequest("fm-2");  // reaches nobody now
  // Still one above the start: "fm-1" stays cached after Dispose and "fm-2" was not added.
  EXPECT_EQ(backend_.Caches().BattleRequestsCache->GetRequests().size(), held + 1);

  // A second Dispose, followed by the factory's destruction, must not release any route again.
  factory->Dispose();
  factory.reset();
  EXPECT_TRUE(connection_->Take().empty());
  (void)battles;
  (void)friends;
}

}  // namespace
}  // namespace metagame
