// The presentation of a claimed reward against the fake backend, with
// recording bag openings and the real new-character reveal: the fixed
// prize screen, then one bag opening per pending bag (opened on the server,
// its prize counted and credited), then each new skin in order, then the
// wallet's fly-in of everything granted from the old balance; the cases
// that show nothing; and a failed or unreadable opening that leaves the
// screen to the player with a short message.

#include "ui/screens/factory/reward_handler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "metagame/models/echo_localization_test_support.h"
#include "testing/factory/factory_fixture.h"
#include "testing/main_hub/recording_main_menu_screens.h"
#include "testing/main_hub/recording_tabs.h"
#include "testing/screens/fake_item_assets_factory.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/economy/new_character_timeline_player.h"
#include "ui/screens/economy/view_templates.h"

namespace screens {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using Reply = testing_support::FakeBackend::Reply;

// Writes each call as one line, such as "Gems 100 +11 @7,8": starting balance, amount added,
// origin. Gems and coins share one list, so their order can be checked too. The completion
// callbacks are dropped unrun.
class RecordingAnimator final : public main_hub::ICurrencyAnimator {
 public:
  void RunCoinsAnimation(int64_t coins, int32_t delta, engine::Vector3 origin, std::function<void()>) override {
    calls.push_back("Coins " + std::to_string(coins) + " +" + std::to_string(delta) + At(origin));
  }
  void RunGemsAnimation(int32_t gems, int32_t delta, engine::Vector3 origin, std::function<void()>) override {
    calls.push_back("Gems " + std::to_string(gems) + " +" + std::to_string(delta) + At(origin));
  }
  std::vector<std::string> calls;

 private:
  // Drops z and cuts the fractions off, so positions in these tests should be whole numbers to be
  // told apart.
  static std::string At(engine::Vector3 p) {
    return " @" + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
  }
};

// Keeps the message texts only; the callback passed with a message is not run.
class MessageWireframe final : public framework::NullSceneWireframe {
 public:
  void ShowMessage(const std::string& message, std::function<void()>) override { messages.push_back(message); }
  std::vector<std::string> messages;
};

// Holds everything a handler refers to, so that handlers made by Make can use it for the whole
// test. Bag openings are recorded in `screens` and in the shared log, the reveals are real objects
// found in the world, and the wallet's fly-ins land in the animator's list.
class RewardHandlerTest : public ::testing::Test {
 protected:
  using Host = framework::EmptyViewController<framework::MainCanvasView>;
  static constexpr const char* kHostTemplate = "testing.RewardHost";

  RewardHandlerTest() {
    economy::RegisterViewBuilders(World());
    testing_main_hub::RegisterRecordingTabTemplates(World());
    // Has to be registered before the host is built from it a few lines below.
    World().RegisterTemplate(kHostTemplate,
                             [](engine::GameObject& root) { root.AddComponent<framework::MainCanvasView>(); });
    World().RegisterTemplate("TestCharacter", testing_screens::FakeItemAssetsFactory::BuildCharacter);
    // Both models lead to the same test character, since the tests check which reveal is running
    // and not what it looks like.
    art.models["char_a"] = "TestCharacter";
    art.models["char_b"] = "TestCharacter";
    bagArt.newCharacterPresenter = economy::kNewCharacterTimelinePlayerBuilder;
    host = std::make_shared<Host>(World(), kHostTemplate);
    host->Present();
    // Only the bags a test adds are pending.
    while (Caches().BagCache->DequePendingBag()) {
    }
  }

  engine::World& World() { return fx.Bench().World(); }
  const metagame::CacheCollection& Caches() { return fx.Backend().Caches(); }

  // Returns a handler already bound to the host, so tests can show prizes at once. Only the fixed
  // prize rule varies between them.
  std::shared_ptr<RewardHandler> Make(bool alwaysShowFixedPrizes) {
    const metagame::ConfigCollection& configs = fx.Backend().Configs();
    auto handler = std::make_shared<RewardHandler>(RewardHandlerServices{
        .world = World(),
        .wireframe = wireframe,
        .playerCache = *Caches().PlayerCache,
        .inventoryCache = *Caches().InventoryCache,
        .bagsClient = fx.Clients().CreateBagsClient(),
        .createBagOpenViewController = [this]() -> std::shared_ptr<main_hub::IBagOpenViewController> {
          // Named by its place in `screens` before it is added, so the first screen is BagOpen0
          // and the log lines tell the openings apart. The list holds the screens strongly, which
          // keeps the handler's weak pointers to them valid until a test clears it.
          auto screen = std::make_shared<testing_main_hub::RecordingBagOpenScreen>(
              World(), "BagOpen" + std::to_string(screens.size()), log);
          screens.push_back(screen);
          return screen;
        },
        .bagAssetsFactory = bagArt,
        .metagameAudioPlayer = fx.Bench().AudioPlayer(),
        .skinConfigCollection = *configs.SkinsConfig(),
        .bagsConfig = *configs.BagsConfig(),
        .itemAssetsFactory = &art,
        .texts = texts,
        .alwaysShowFixedPrizes = alwaysShowFixedPrizes,
    });
    // The position that "@7,8" in the expectations refers to, used when a test gives none of its
    // own.
    handler->Bind(*host, animator, {7.0f, 8.0f, 0.0f});
    // Kept in a member, since the subscription is needed after Make returns; a later Make in the
    // same test replaces it.
    bagOpened = handler->BagOpened().Subscribe([this](const metagame::BagPrize& prize) {
      log->push_back("BagOpened " + std::to_string(prize.HardCurrency()) + "/" + std::to_string(prize.SoftCurrency()));
    });
    return handler;
  }
  void AddPendingBags(int count) {
    // The ids run from 100 upwards so that no two bags of one call share one.
    for (int i = 0; i < count; ++i) Caches().BagCache->InsertPendingChest(metagame::MatchBag(100 + i, "gold", "Tour1"));
  }
  static metagame::ClaimedReward Reward(int32_t gems, int32_t coins, int32_t chests,
                                        std::vector<std::string> skins = {}) {
    metagame::ClaimedReward claimed;
    claimed.PackReward.SetHardCurrency(gems);
    claimed.PackReward.SetSoftCurrency(coins);
    // No entry at all for zero chests: an entry with a count of 0 would make the map non-empty,
    // and the handler would take the reward for one that brought bags.
    if (chests > 0) claimed.PackReward.Chests()["gold"] = chests;
    claimed.NewSkins = std::move(skins);
    return claimed;
  }
  // Null when no reveal is in the world, which is how the tests see that the skins are done.
  economy::NewCharacterTimelinePlayer* Reveal() {
    return World().FindObjectOfType<economy::NewCharacterTimelinePlayer>(true);
  }
  // Empties the log as it reads it, so each expectation covers only what happened since the last
  // one.
  std::vector<std::string> Take() { return std::exchange(*log, {}); }

  // Declared first because the art below is built over its world, and so destroyed last, after
  // everything that uses it.
  testing_factory::FactoryFixture fx;
  MessageWireframe wireframe;
  metagame::testing::EchoLocalization texts;
  testing_screens::FakeItemAssetsFactory art{World()};
  assets::BagAssetsFactory bagArt;
  RecordingAnimator animator;
  std::shared_ptr<Host> host;
  testing_main_hub::TabLog log = std::make_shared<std::vector<std::string>>();
  std::vector<std::shared_ptr<testing_main_hub::RecordingBagOpenScreen>> screens;
  core::Subscription bagOpened;
};

TEST_F(RewardHandlerTest, TwoPendingBagsOpenInTurnThenTheSkinsThenTheWalletCountsUpEverything) {
  const core::Json prize = {{"openingChestId", "o"},
                            {"reward", {{"softCurrency", 25}, {"hardCurrency", 3}, {"items", core::Json::array()}}}};
  // The same answer serves both openings, so each bag grants 3 gems and 25 coins.
  fx.Backend().Answer(metagame::BagsClient::kOpenPendingChestRoute, Reply::Success(prize));
  AddPendingBags(2);
  auto handler = Make(true);
  handler->ShowPrizes(Reward(5, 10, 2, {"skin_blue", "skin_gold"}), std::nullopt);

  ASSERT_EQ(screens.size(), 1u) << "the fixed prize first: currency, and always shown";
  // The prizes are given to the screen before it is presented.
  EXPECT_THAT(Take(), ElementsAre("BagOpen0.ShowFinalPrizes", "BagOpen0.Present"));
  EXPECT_EQ(screens[0]->drawn->HardCurrency(), 5);
  screens[0]->dismiss();

  // Starts at 1 because screen 0 was the fixed prize.
  for (size_t bag = 1; bag <= 2; ++bag) {
    SCOPED_TRACE("bag " + std::to_string(bag));
    const std::string name = "BagOpen" + std::to_string(bag);
    ASSERT_EQ(screens.size(), bag + 1) << "one screen per pending bag, each after the last closed";
    EXPECT_THAT(Take(), Contains(name + ".Present"));
    // Runs the handler's open callback, which sends the request and returns the bag at once; the
    // prize comes only with Deliver.
    const main_hub::BagData data = screens[bag]->open();
    EXPECT_EQ(data.AssetBagType(), "gold");
    fx.Backend().Deliver();
    // The event comes before the prizes are drawn, and reports gems before coins.
    EXPECT_THAT(Take(), ElementsAre("BagOpened 3/25", name + ".ShowDrawnPrizes"));
    EXPECT_TRUE(animator.calls.empty());
    screens[bag]->LeavePrizes();
  }
  fx.Backend().Deliver();
  EXPECT_EQ(screens.size(), 3u) << "no pending bag is left";
  EXPECT_EQ(Caches().BagCache->CountPendingChests(), 0);
  const std::vector<testing_support::FakeBackend::Sent> sent = fx.Backend().SentRequests();
  // One credit request per opened bag; the fixed prize sends none, as it was granted already.
  EXPECT_EQ(
      std::count_if(sent.begin(), sent.end(),
                    [](const auto& s) { return s.route == metagame::BagsClient::kApplyOpeningChestRewardsRoute; }),
      2);

  for (int skin = 0; skin < 2; ++skin) {
    SCOPED_TRACE("skin " + std::to_string(skin));
    economy::NewCharacterTimelinePlayer* reveal = Reveal();
    ASSERT_NE(reveal, nullptr) << "each new skin is revealed in turn";
    EXPECT_TRUE(animator.calls.empty());
    // Runs a little past the end of the reveal, so that the click dismisses it.
    fx.Bench().RunSeconds(static_cast<float>(economy::kRevealFinishedSeconds) + 0.1f);
    reveal->Clicked();
    fx.Bench().RunFrames(1);
    // After the first skin the second reveal has taken its place, and after the second there is
    // none; either way the old pointer must no longer be found.
    EXPECT_NE(Reveal(), reveal);
  }
  EXPECT_EQ(Reveal(), nullptr);
  const int32_t gems = Caches().PlayerCache->HardCurrency();
  const int64_t coins = Caches().PlayerCache->SoftCurrency();
  // Gems are 5 from the reward and 3 from each of two bags, 11 in all; coins are 10 and twice 25,
  // 60 in all. The balances are read after crediting, so subtracting gives the old ones.
  EXPECT_THAT(animator.calls, ElementsAre("Gems " + std::to_string(gems - 11) + " +11 @7,8",
                                          "Coins " + std::to_string(coins - 60) + " +60 @7,8"))
      << "the reward's and both bags' gems and coins, from the bound position";
}

// An offer popup's purchase owns its presenter and goes with the popup: the
// presentation it started still opens its bags and flies the currencies in,
// then lets the presenter go.
TEST_F(RewardHandlerTest, APresentationRunsToItsEndWhenItsOwnerHasLetThePresenterGo) {
  const core::Json prize = {{"openingChestId", "o"},
                            {"reward", {{"softCurrency", 25}, {"hardCurrency", 3}, {"items", core::Json::array()}}}};
  fx.Backend().Answer(metagame::BagsClient::kOpenPendingChestRoute, Reply::Success(prize));
  AddPendingBags(1);
  // Watches the handler without keeping it alive; once the block below ends, only the running
  // presentation owns it.
  std::weak_ptr<RewardHandler> presenter;
  {
    auto handler = Make(true);
    presenter = handler;
    handler->ShowPrizes(Reward(5, 10, 1), std::nullopt);
  }
  ASSERT_EQ(screens.size(), 1u);
  screens[0]->dismiss();
  ASSERT_EQ(screens.size(), 2u) << "the pending bag opens after the fixed prize";
  screens[1]->open();
  fx.Backend().Deliver();
  EXPECT_THAT(Take(), Contains("BagOpened 3/25"));
  screens[1]->LeavePrizes();
  fx.Backend().Deliver();
  const int32_t gems = Caches().PlayerCache->HardCurrency();
  const int64_t coins = Caches().PlayerCache->SoftCurrency();
  // One bag this time: 5 + 3 gems and 10 + 25 coins.
  EXPECT_THAT(animator.calls, ElementsAre("Gems " + std::to_string(gems - 8) + " +8 @7,8",
                                          "Coins " + std::to_string(coins - 35) + " +35 @7,8"));
  // Lets go of the recorded screens, and with them the callbacks they were given, before asking
  // whether anything still owns the handler.
  screens.clear();
  EXPECT_TRUE(presenter.expired()) << "the finished presentation holds the presenter no more";
}

TEST_F(RewardHandlerTest, WithoutItemsOrPendingBagsNothingIsShownBeforeTheCompletion) {
  // Each case fails a different condition: the first has currency but not the flag, the second
  // passes the chest check but finds nothing pending, the third has a pending bag but no chests in
  // the reward.
  const struct {
    const char* name;
    bool alwaysShowFixedPrizes;
    int32_t chests;
    int pendingBags;
  } cases[] = {
      {"currency only, fixed prizes not always shown", false, 0, 0},
      {"chests in the reward but none pending", false, 2, 0},
      {"a pending bag the reward did not bring", false, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AddPendingBags(c.pendingBags);
    auto handler = Make(c.alwaysShowFixedPrizes);
    std::vector<std::string> completions;
    handler->ShowPrizesWithoutCurrenciesAnimation(Reward(4, 6, c.chests), [&](int32_t gems, int32_t coins) {
      completions.push_back(std::to_string(gems) + "/" + std::to_string(coins));
    });
    // Already there without a Deliver or a frame, because steps with nothing to show call each
    // other directly. The totals are the reward's own.
    EXPECT_THAT(completions, ElementsAre("4/6"));
    EXPECT_TRUE(screens.empty());
    EXPECT_TRUE(animator.calls.empty()) << "the caller animates the wallet itself";
    while (Caches().BagCache->DequePendingBag()) {
    }
  }
}

TEST_F(RewardHandlerTest, AGivenPositionIsTheFlyInsOrigin) {
  auto handler = Make(false);
  // Differs from the bound 7,8, so the result shows which one was used. The coins still get a call
  // with an amount of 0.
  handler->ShowPrizes(Reward(2, 0, 0), engine::Vector3{1.0f, 2.0f, 3.0f});
  const int32_t gems = Caches().PlayerCache->HardCurrency();
  const int64_t coins = Caches().PlayerCache->SoftCurrency();
  EXPECT_THAT(animator.calls, ElementsAre("Gems " + std::to_string(gems - 2) + " +2 @1,2",
                                          "Coins " + std::to_string(coins) + " +0 @1,2"));
}

// A failed opening holds the request queue, so each case runs in a session of its own.
class FailedOpeningTest : public RewardHandlerTest,
                          public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(FailedOpeningTest, AFailedOrUnreadableOpeningShowsTheCodeAndLeavesTheScreenToThePlayer) {
  const bool unreadable = std::string(GetParam().first) == "unreadable";
  // The unreadable case is a reply that succeeds but carries text where the prize object belongs,
  // so the failure arises while it is read and not from the server's refusal.
  fx.Backend().AnswerOnce(metagame::BagsClient::kOpenPendingChestRoute,
                          unreadable ? Reply::Success({{"reward", "not a prize"}}) : Reply::Error("ZET-427"));
  AddPendingBags(1);
  auto handler = Make(false);
  // Neither currency nor items, so the fixed prize is skipped and screen 0 is the bag opening
  // itself.
  handler->ShowPrizes(Reward(0, 0, 1), std::nullopt);
  ASSERT_EQ(screens.size(), 1u);
  screens[0]->open();
  fx.Backend().Deliver();
  EXPECT_THAT(wireframe.messages, ElementsAre(GetParam().second));
  EXPECT_EQ(screens.size(), 1u) << "the sequence waits for the player";
  EXPECT_TRUE(screens[0]->Shown());
  // No prize was drawn, so the callback that leads to the next step was never handed over and the
  // completion does not run.
  EXPECT_FALSE(screens[0]->drawn.has_value());
  EXPECT_TRUE(animator.calls.empty());
}

// Each pair is the case name, which also picks the reply, and the expected message: the key with
// its argument in brackets. A refusal passes the server's code on, while the unreadable reply ends
// in a code that the reply itself does not contain.
INSTANTIATE_TEST_SUITE_P(Answers, FailedOpeningTest,
                         ::testing::Values(std::pair{"refused", "generic_error(ZET-427)"},
                                           std::pair{"unreadable", "generic_error(ZET-500)"}));

}  // namespace
}  // namespace screens
