// The season subscriber popup as the hub's queue holds it: the season
// popup's texts through the interface, and each button reporting its click
// type before the popup plays its exit (the back key reporting none).

#include "ui/screens/progression/battle_pass_subscriber_popup_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/screens/progression/battle_pass_test_support.h"
#include "ui/screens/progression/battle_pass_view_templates.h"
#include "ui/screens/progression/progression_test_support.h"

namespace progression {
namespace {

using ::testing::ElementsAre;

// Sets the popup up through the hub's interface and keeps the concrete pointer beside it, because
// the tests also need the view and the back key.
class SubscriberPopupTest : public testing::ProgressionBench {
 protected:
  SubscriberPopupTest() {
    backend.Caches().SeasonCache->Load({{"currentSeason", testing::SeasonJson("S7", 7, {.tiers = {1, 1}})}});
    bench.Wireframe().ShowOnWindow(*opener);
    opener->PresentImplementation();
    TakeLog();
  }
  // Also runs for a popup that the test has already destroyed, as the pointer stays set.
  ~SubscriberPopupTest() override {
    if (popup) popup->Destroy();
  }

  main_hub::IBattlePassSubscriberPopupViewController& Build() {
    popup = std::make_shared<BattlePassSubscriberPopupViewController>(
        bench.World(), kBattlePassSubscriberPopupViewBuilder, *backend.Caches().SeasonCache->CurrentSeason(), nullptr,
        texts);
    // Calls through this reference reach the overrides that forward to the season popup, so the
    // tests cover the forwarding as well.
    main_hub::IBattlePassSubscriberPopupViewController& asked = *popup;
    asked.SetupCallback([this] { log->push_back("Close"); });
    asked.SetupPopupActionClick([this](const std::string& clickType) { log->push_back("Click " + clickType); });
    return asked;
  }

  std::shared_ptr<BattlePassSubscriberPopupViewController> popup;
};

TEST_F(SubscriberPopupTest, TheInterfaceChoosesTheSeasonStartOrEndTexts) {
  Build().WithSeasonStart();
  // The controller knows its view only as the season popup's type, so the cast is what shows that
  // the template built the subscriber's own view.
  EXPECT_NE(dynamic_cast<BattlePassSubscriberPopupView*>(popup->TView()), nullptr);
  EXPECT_EQ(popup->TView()->_messageLabel->GetText(), "season_start_popup_message(7)");
  EXPECT_EQ(popup->TView()->_seasonView->_seasonNumber->GetText(), "season_title_label(7)");
  popup->Destroy();
  Build().WithSeasonEnd();
  EXPECT_EQ(popup->TView()->_messageLabel->GetText(), "season_end_popup_message(7)");
  EXPECT_EQ(popup->TView()->_buttonLabel->GetText(), "KEEP_PLAYING");
}

TEST_F(SubscriberPopupTest, EachButtonReportsItsClickTypeBeforeTheExitAndTheBackKeyReportsNone) {
  struct Way {
    const char* name;
    std::function<void()> leave;
    // What the log must hold right after the way out, before any frame has run.
    std::vector<std::string> atOnce;
  };
  // The lambdas read the fixture's pointer when they are called, so each one acts on the popup
  // built for its own row.
  const std::vector<Way> ways = {
      {"main button", [this] { popup->TView()->_continueButton->Press(); }, {"Click Continue"}},
      {"close button", [this] { popup->TView()->_closeButton->Press(); }, {"Click Close"}},
      {"back key", [this] { popup->Back(); }, {}},
  };
  for (const Way& way : ways) {
    Build().WithSeasonStart();
    opener->PresentViewController(popup);
    bench.RunSeconds(1.0f);
    // Drops whatever was logged while the popup came in, so the next read holds only what leaving
    // wrote.
    TakeLog();
    way.leave();
    // No frame has run yet: the click is reported from within the press, and the close action is
    // still waiting for the exit effect.
    EXPECT_EQ(TakeLog(), way.atOnce) << way.name;
    bench.RunSeconds(1.0f);
    // Exactly one entry, so the click is not reported again when the exit ends.
    EXPECT_THAT(TakeLog(), ElementsAre("Close")) << way.name;
    opener->DismissViewController(popup);
    popup->Destroy();
  }
}

}  // namespace
}  // namespace progression
