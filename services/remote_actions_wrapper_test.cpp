/*
 * Drives the two offer executors through a real RemoteActionExecutorDelegator and checks what
 * reaches the recording fakes for offers, analytics and the shop. Further tests cover the
 * field-fetcher delegator's choice among several candidates and the wrapper's disposal. The
 * fixture is built anew for each test, so recorded requests and offers start empty and the counts
 * in one test don't depend on another.
 */
#include "services/remote_actions_wrapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "platform/engine/world.h"
#include "services/remote_actions_game_fakes.h"

namespace services {
namespace {

using namespace testing_support;

class RemoteActionsWrapperTest : public ::testing::Test {
 protected:
  RemoteActionsWrapperTest() {
    executors.Add(std::make_shared<ContextualOfferRemoteActionExecutor>(analytics, offers))
        .Add(std::make_shared<PiggyBankContextualOfferRemoteActionExecutor>(piggy_bank, shop));
  }

  // Must stay declared before `executors`, which keeps a reference to it: members are built in
  // declaration order and destroyed in reverse.
  engine::World world;
  std::shared_ptr<RecordingGameAnalytics> analytics = std::make_shared<RecordingGameAnalytics>();
  std::shared_ptr<RecordingOffersClient> offers = std::make_shared<RecordingOffersClient>();
  std::shared_ptr<FakePiggyBank> piggy_bank = std::make_shared<FakePiggyBank>();
  std::shared_ptr<RecordingShop> shop = std::make_shared<RecordingShop>();
  RemoteActionExecutorDelegator executors{world};
};

// The two payloads complement each other: the first has no "params" and must yield an empty array,
// the second has no "offerInstanceID" and must yield an empty string. The action type alone
// decides between "dynamic" and "static".
TEST_F(RemoteActionsWrapperTest, ContextualOffersAreBuiltFromThePayload) {
  executors.ExecuteLiveOpsAction("dynamic-offer", R"({"offerInstanceID": "o-1", "model_name": "bundle"})", 7);
  executors.ExecuteLiveOpsAction("contextualOffer", R"({"model_name": "m", "params": [1, "x"]})", 8);
  ASSERT_EQ(offers->requests.size(), 2u);
  EXPECT_EQ(offers->requests[0].ID, "o-1");
  EXPECT_EQ(offers->requests[0].ModelName, "bundle");
  EXPECT_EQ(offers->requests[0].Parameters, core::Json::array());
  EXPECT_EQ(offers->requests[0].Type, "dynamic");
  EXPECT_EQ(offers->requests[1].ID, "");
  EXPECT_EQ(offers->requests[1].Parameters, core::Json::parse(R"([1, "x"])"));
  EXPECT_EQ(offers->requests[1].Type, "static");
  ASSERT_EQ(analytics->created.size(), 2u);
  EXPECT_EQ(analytics->created[1].offer, offers->offer.get());
  EXPECT_EQ(analytics->created[1].action_id, 8);
  EXPECT_EQ(analytics->created[1].location, "RemoteActionExecutor");

  // Without an offer in the answer there is nothing to report, so the count stays at the 2 events
  // of the earlier actions.
  offers->answer = false;
  executors.ExecuteLiveOpsAction("contextualOffer", "{}", 9);
  EXPECT_EQ(analytics->created.size(), 2u);
}

// The cases stop at different stages. The first two types match no executor, the wrong capital
// letter included. "not json" and "[1]" are accepted by type but are not JSON objects, so the
// executor returns quietly. The nested object throws while the request is being filled in, which
// is the case that produces the logged error checked at the end.
TEST_F(RemoteActionsWrapperTest, UnknownTypesAndBadPayloadsDoNothingAndNeverThrow) {
  // clang-format off
  const std::pair<std::string, std::string> cases[] = {
      {"ContextualOffer", "{}"}, {"other", "{}"},
      {"contextualOffer", "not json"}, {"contextualOffer", "[1]"},
      {"contextualOffer", R"({"offerInstanceID": {"nested": 1}})"},
  };
  // clang-format on
  for (const auto& [type, payload] : cases) EXPECT_NO_THROW(executors.ExecuteLiveOpsAction(type, payload, 1)) << type;
  EXPECT_TRUE(offers->requests.empty());
  EXPECT_TRUE(shop->offers.empty());
  EXPECT_TRUE(world.GetConsole().Contains(engine::LogType::kError, "[RemoteActions] action (1) failed: "));
}

// The payload plays no part, so arbitrary text and an empty string both work. The level is read at
// each action: raising it from 1 to 4 between the two calls changes the second offer only.
TEST_F(RemoteActionsWrapperTest, PiggyBankOfferIsReplacedByOneForTheCurrentLevel) {
  executors.ExecuteLiveOpsAction("piggyBankContextualOffer", "ignored", 1);
  piggy_bank->level = 4;
  executors.ExecuteLiveOpsAction("piggyBankContextualOffer", "", 2);
  EXPECT_EQ(shop->offers, (std::vector<PiggyBankContextualOffer>{{1, "piggy_1"}, {4, "piggy_4"}}));
}

// Two fetchers share the name "a" with values 1 and 2, so getting 1 proves that the earlier
// registration wins.
TEST_F(RemoteActionsWrapperTest, FieldFetcherDelegatorAsksTheFirstThatAccepts) {
  class Fixed final : public ICriteriaFieldFetcher {
   public:
    Fixed(std::string name, int64_t value) : name_(std::move(name)), value_(value) {}
    bool CanFetchField(const std::string& field_id) override { return field_id == name_; }
    std::optional<CriteriaField> Fetch(const std::string&) override { return CriteriaField(value_); }
    std::optional<std::vector<CriteriaField>> FetchArray(const std::string&) override {
      return std::vector<CriteriaField>{CriteriaField(value_)};
    }
    std::shared_ptr<const LiveOpsObject> AutoFetch(const std::string&) override { return nullptr; }

   private:
    std::string name_;
    int64_t value_;
  };
  CriteriaFieldFetcherDelegator fetchers;
  // With nothing registered the lookup gives an empty result rather than failing.
  EXPECT_FALSE(fetchers.Fetch("a").has_value());
  fetchers.Add(std::make_shared<Fixed>("a", 1))
      .Add(std::make_shared<Fixed>("a", 2))
      .Add(std::make_shared<Fixed>("b", 3));
  EXPECT_EQ(fetchers.Fetch("a"), CriteriaField(int64_t{1}));
  EXPECT_EQ(fetchers.FetchArray("b")->front(), CriteriaField(int64_t{3}));
  EXPECT_FALSE(fetchers.Fetch("c").has_value());
  // The delegator answers AutoFetch itself without asking a fetcher, so even the registered "a"
  // gives nullptr.
  EXPECT_EQ(fetchers.AutoFetch("a"), nullptr);
}

// The engine exists right after construction, with no call to Initialize. The second Dispose finds
// the pointer already cleared and must return without touching it.
TEST_F(RemoteActionsWrapperTest, DisposeForgetsTheEngineOnce) {
  auto config = std::make_shared<core::RCConfig>();
  RemoteActionsWrapper wrapper(world, std::make_shared<CriteriaFieldFetcherDelegator>(),
                               std::make_shared<RemoteActionExecutorDelegator>(world), "p", config);
  ASSERT_NE(wrapper.Engine(), nullptr);
  wrapper.Dispose();
  EXPECT_EQ(wrapper.Engine(), nullptr);
  wrapper.Dispose();
}

}  // namespace
}  // namespace services
