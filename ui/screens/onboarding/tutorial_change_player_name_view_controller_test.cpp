// The tutorial name entry on the screen bench over the fake backend: the
// unchanged name and a new one settle the wrap-up tutorial's first step,
// a refused name does not, and the back key and the wallet bar stay out.

#include "ui/screens/onboarding/tutorial_change_player_name_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testing/factory/factory_fixture.h"
#include "testing/fixtures/fake_backend.h"
#include "testing/main_hub/recording_hub_neighbours.h"
#include "testing/main_hub/recording_tour_selection_screens.h"
#include "ui/screens/economy/card_parts.h"
#include "ui/screens/economy/gems_promotion_view_controller.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/factory/view_controller_factory.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/social/view_templates.h"

namespace onboarding {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;
using Reply = testing_support::FakeBackend::Reply;

// The tutorial's id as the cache and the request bodies spell it; the controller names it by enum
// value.
constexpr const char* kWrapupId = "metagame_wrapup_tutorial";

// Keeps the text of each message, so a test can tell a refused name from a general failure.
class Messages final : public framework::NullSceneWireframe {
 public:
  std::vector<std::string> shown;
  void ShowMessage(const std::string& message, std::function<void()>) override { shown.push_back(message); }
};

// Presents the popup over a plain host screen, with requests answered by the fake backend, and
// judges the outcome by the host's presented screen, the cached step and the requests sent.
class TutorialNameEntryTest : public ::testing::Test {
 protected:
  using Host = framework::EmptyViewController<framework::MainCanvasView>;

  TutorialNameEntryTest() {
    social::RegisterViewBuilders(bench.World());
    testing_main_hub::RegisterRecordingTabTemplates(bench.World());
    wallet = std::make_shared<testing_main_hub::RecordingWallet>(bench.World(), log);
    host = std::make_shared<Host>(bench.World(), shared::kWindowViewBuilder);
    // "Keeper" is the current name: confirming it takes the unchanged path, any other text the
    // request path.
    Player().SetName("Keeper");
    // Starts the tutorial at step 0, so a 1 afterwards can only come from finishing that step.
    backend.Caches().TutorialCache->SetTutorialStep(kWrapupId, 0);
  }
  metagame::PlayerCache& Player() { return *backend.Caches().PlayerCache; }
  int32_t WrapupStep() { return backend.Caches().TutorialCache->GetTutorialStep(kWrapupId); }

  // Builds the popup directly with the fixture's own message recorder and wallet, then waits until
  // it has entered.
  void Open() {
    popup = std::make_shared<TutorialChangePlayerNameViewController>(
        bench.World(), bench.Builder(social::kChangePlayerNameViewTemplate),
        social::ChangePlayerNameServices{fx.Clients().CreatePlayerClient(), fx.Clients().CreateSyncClient(), Player(),
                                         backend.Configs().PacksConfig()->GetNameChangeConfig(), wireframe, nullptr,
                                         wallet.get(), backend.Analytics()},
        fx.Clients().CreateTutorialClient());
    // Set before presenting; "Dismissed" in the log then shows that the popup closed through its
    // dismiss path.
    popup->SetDismissCallback([this] { log->push_back("Dismissed"); });
    host->PresentViewController(popup);
    // The small extra time carries the clock past the end of the enter animation.
    bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
    // Drops the events of opening, so those read later come from confirming.
    backend.AnalyticsEvents().clear();
  }
  // Types a name, confirms it and lets the backend answer, so the outcome can be checked on
  // return.
  void Confirm(const std::string& name) {
    auto& field = *bench.Driver().Get<ui::InputField>("ChangeNameInput");
    if (!field.IsFocused()) bench.Tap("ChangeNameInput");
    // Emptied first, so that the typed text is the whole name and not an addition to the one
    // already there.
    field.SetText("");
    field.TypeText(name);
    // The paid button is tried only when the free one can't be tapped, so one helper serves both
    // prices.
    ASSERT_TRUE(bench.Tap("ChangeNameConfirm") || bench.Tap("ChangeNamePaidConfirm"));
    // Requests wait in the fake backend until this call; the frames after it let the popup act on
    // the replies and leave.
    backend.Deliver();
    bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
  }
  bool IsOpen() { return host->PresentedViewController() != nullptr; }
  // Bodies of the requests sent to one route, in sending order; empty when there were none.
  std::vector<core::Json> Sent(const char* route) {
    std::vector<core::Json> bodies;
    for (const auto& sent : backend.SentRequests()) {
      if (sent.route == route) bodies.push_back(sent.body);
    }
    return bodies;
  }
  std::vector<std::string> Events() {
    std::vector<std::string> names;
    for (const auto& event : backend.AnalyticsEvents()) names.push_back(event.event_id);
    return names;
  }

  // Comes before the two references below because they are bound to its parts during construction.
  testing_factory::FactoryFixture fx;
  testing_screens::ScreenBench& bench = fx.Bench();
  testing_support::FakeBackend& backend = fx.Backend();
  Messages wireframe;
  testing_main_hub::TabLog log = std::make_shared<std::vector<std::string>>();
  std::shared_ptr<testing_main_hub::RecordingWallet> wallet;
  std::shared_ptr<Host> host;
  std::shared_ptr<TutorialChangePlayerNameViewController> popup;
};

TEST_F(TutorialNameEntryTest, TheUnchangedNameFinishesTheFirstWrapupStepWithoutANameRequest) {
  Open();
  Confirm("Keeper");
  EXPECT_FALSE(IsOpen());
  EXPECT_THAT(*log, Contains("Dismissed"));
  EXPECT_EQ(WrapupStep(), 1);
  // The controller finishes step 0, yet the request and the cache both say 1: they hold the step
  // reached, not the one finished.
  EXPECT_THAT(Sent(metagame::TutorialClient::kFinishTutorialStepRoute),
              ElementsAre(core::Json({{"id", kWrapupId}, {"step", 1}})));
  EXPECT_TRUE(Sent(metagame::PlayerClient::kChangeNameRoute).empty());
  // Only an accepted new name is reported, so keeping the old one leaves no such event.
  EXPECT_THAT(Events(), Not(Contains("TutorialChangeName")));
}

TEST_F(TutorialNameEntryTest, ANewNameGoesWithoutGemsAndItsAcceptanceFinishesTheStep) {
  Open();
  Confirm("Striker");
  // One request with `useGems` false: the popup doesn't spend gems here.
  EXPECT_THAT(Sent(metagame::PlayerClient::kChangeNameRoute),
              ElementsAre(core::Json({{"name", "Striker"}, {"useGems", false}})));
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(WrapupStep(), 1);
  // Asserted first, because the loop below would pass without checking anything if the event were
  // absent.
  ASSERT_THAT(Events(), Contains("TutorialChangeName"));
  for (const auto& event : backend.AnalyticsEvents()) {
    if (event.event_id == "TutorialChangeName") {
      EXPECT_THAT(event.parameters, ElementsAre(std::pair<std::string, std::string>{"NewNick", "Striker"}));
    }
  }
}

TEST_F(TutorialNameEntryTest, ARefusedNameKeepsTheEntryOpenAtStepZero) {
  Open();
  // The request itself succeeds but the answer calls the name invalid, which reaches the
  // controller as a rejection rather than a general error.
  backend.AnswerOnce(metagame::PlayerClient::kChangeNameRoute, Reply::Success({{"isvalid", false}}));
  Confirm("Rude");
  // This text proves that the rejected branch ran; a general failure shows a different message.
  EXPECT_THAT(wireframe.shown, ElementsAre(economy::Localized(bench.World(), "change_name_invalid")));
  EXPECT_TRUE(bench.IsVisible("ChangeNameConfirm")) << "confirm is live again";
  EXPECT_TRUE(IsOpen());
  EXPECT_EQ(WrapupStep(), 0);
  // The step's request belongs to acceptance alone, so a refusal sends none.
  EXPECT_TRUE(Sent(metagame::TutorialClient::kFinishTutorialStepRoute).empty());
}

TEST_F(TutorialNameEntryTest, TheBackKeyAndThePriceLeaveItAsItIs) {
  // Past the free changes: a price, and still no wallet bar.
  Player().SetNameChangeCount(5);
  Player().SetHardCurrency(10000);
  Open();
  // Goes through the general back-key entry point rather than calling Back directly, as a real key
  // press would.
  popup->OnApplicationBackKeyPressed();
  bench.RunSeconds(1.0f);
  EXPECT_TRUE(IsOpen());
  EXPECT_FALSE(popup->ShouldShowWallet());
  // The recording wallet would have logged this line had the popup put the wallet bar on screen.
  EXPECT_THAT(*log, Not(Contains("Wallet.AddOnView")));
}

// With a price due and a balance of 0, success shows that the unchanged name is accepted before
// any cost matters.
TEST_F(TutorialNameEntryTest, KeepingTheNameNeedsNoGemsPastTheFreeChange) {
  Player().SetNameChangeCount(5);
  Player().SetHardCurrency(0);
  Open();
  Confirm("Keeper");
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(WrapupStep(), 1);
  EXPECT_TRUE(Sent(metagame::PlayerClient::kChangeNameRoute).empty());
  EXPECT_EQ(Player().HardCurrency(), 0);
}

// Past the free change and short of gems, the factory's entry offers gems instead of leaving the player stuck.
TEST_F(TutorialNameEntryTest, TheFactorysEntryOffersGemsToAPlayerWhoCannotAffordTheChange) {
  // Registered in this test alone, because only here does a gem offer have to be built.
  economy::RegisterViewBuilders(bench.World());
  Player().SetNameChangeCount(5);
  Player().SetHardCurrency(0);
  const std::shared_ptr<screens::ViewControllerFactory> factory = fx.MakeFactory();
  // Made by the factory instead of Open, so the services it wires in are the ones under test.
  popup = factory->CreateTutorialChangePlayerNameViewController(wallet.get());
  host->PresentViewController(popup);
  bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f);
  Confirm("Striker");
  // The missing gems stop the change before anything is sent.
  EXPECT_TRUE(Sent(metagame::PlayerClient::kChangeNameRoute).empty());
  EXPECT_TRUE(IsOpen());
  EXPECT_NE(std::dynamic_pointer_cast<economy::GemsPromotionViewController>(popup->PresentedViewController()), nullptr)
      << "the gem offer over the entry";
  // The entry is still waiting for a name, so the tutorial stays where it was.
  EXPECT_EQ(WrapupStep(), 0);
}

}  // namespace
}  // namespace onboarding
