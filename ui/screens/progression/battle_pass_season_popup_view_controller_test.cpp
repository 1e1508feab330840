// The season popup on the screen bench: the start and end texts, Presented
// at once, every way out playing the exit before the close action, and the
// season's look (the default first, the downloaded one on arrival).

#include "ui/screens/progression/battle_pass_season_popup_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/screens/progression/battle_pass_test_support.h"
#include "ui/screens/progression/battle_pass_view_templates.h"
#include "ui/screens/progression/progression_test_support.h"
#include "ui/screens/shared/view_templates.h"

namespace progression {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Look = std::shared_ptr<const assets::SeasonAssets>;

// Holds one popup at a time above a presented opener. The popup's events go into the bench's log,
// so the tests check order by reading that log.
class SeasonPopupTest : public testing::ProgressionBench {
 protected:
  // The season must be loaded before Build, which dereferences the cache's current season. TakeLog
  // at the end empties the log, so that a test sees nothing the opener wrote.
  SeasonPopupTest() {
    backend.Caches().SeasonCache->Load({{"currentSeason", testing::SeasonJson("S4", 4, {.tiers = {1, 1}})}});
    bench.Wireframe().ShowOnWindow(*opener);
    opener->PresentImplementation();
    TakeLog();
  }
  // The pointer is null when a test built no popup. A test that destroys its popup leaves the
  // pointer set, so Destroy then runs a second time here.
  ~SeasonPopupTest() override {
    if (popup) popup->Destroy();
  }

  // Replaces the fixture's popup and subscription, so a test that builds twice destroys the
  // earlier popup first. With no look given, the block stays as the template drew it.
  BattlePassSeasonPopupViewController& Build(shared::CustomizationPromisePtr<assets::SeasonAssets> look = nullptr) {
    popup = std::make_shared<BattlePassSeasonPopupViewController>(bench.World(), kBattlePassSeasonPopupViewBuilder,
                                                                  *backend.Caches().SeasonCache->CurrentSeason(),
                                                                  std::move(look), texts);
    popup->SetupCallback([this] { log->push_back("Close"); });
    subscription = popup->Presented().Subscribe([this] { log->push_back("Presented"); });
    return *popup;
  }
  void Present() { opener->PresentViewController(popup); }
  // Checks nothing on the way to the block, so it may be used only while the popup's view exists.
  // A dismissed popup that is not yet destroyed still has one.
  BattlePassPopupView& Block() { return *popup->TView()->_seasonView.Get(); }

  std::shared_ptr<BattlePassSeasonPopupViewController> popup;
  engine::Subscription subscription;
};

TEST_F(SeasonPopupTest, TheStartAndEndPopupsShowTheirTexts) {
  struct Row {
    bool start;
    const char* message;
    const char* button;
  };
  // The bench's texts answer with the key and its arguments in parentheses: the message carries
  // the season's number, 4, while the button's key takes no argument and comes back bare.
  for (const Row& row : {Row{true, "season_start_popup_message(4)", "START_SEASON"},
                         Row{false, "season_end_popup_message(4)", "KEEP_PLAYING"}}) {
    BattlePassSeasonPopupViewController& built = Build();
    row.start ? built.WithSeasonStart() : built.WithSeasonEnd();
    EXPECT_EQ(popup->TView()->_messageLabel->GetText(), row.message);
    EXPECT_EQ(popup->TView()->_buttonLabel->GetText(), row.button);
    EXPECT_EQ(Block()._seasonNumber->GetText(), "season_title_label(4)");
    // The wording depends on the clock, so only the presence of a text is checked.
    EXPECT_FALSE(Block()._remainingTime->GetText().empty());
    popup->Destroy();
  }
}

TEST_F(SeasonPopupTest, PresentedIsRaisedAtOnceAndEveryWayOutPlaysTheExitFirst) {
  struct Way {
    const char* name;
    std::function<void(BattlePassSeasonPopupViewController&)> leave;
  };
  // Each way takes the popup as a parameter, because the loop builds a new one for every row.
  const std::vector<Way> ways = {
      {"back key", [](BattlePassSeasonPopupViewController& p) { p.Back(); }},
      {"main button", [](BattlePassSeasonPopupViewController& p) { p.TView()->_continueButton->Press(); }},
      {"close button", [](BattlePassSeasonPopupViewController& p) { p.TView()->_closeButton->Press(); }},
  };
  for (const Way& way : ways) {
    Build().WithSeasonStart();
    Present();
    // No frame has run since Present, so the entry proves that the event is raised inside the call
    // and not when the enter effect ends.
    EXPECT_THAT(TakeLog(), ElementsAre("Presented")) << way.name;
    // Lets the enter effect play out before the popup is left.
    bench.RunSeconds(1.0f);
    way.leave(*popup);
    bench.RunFrames(1);
    EXPECT_THAT(TakeLog(), IsEmpty()) << way.name;  // the exit plays first
    bench.RunSeconds(1.0f);
    EXPECT_THAT(TakeLog(), ElementsAre("Close")) << way.name;
    // The close action here only writes to the log, so the test itself takes the popup off the
    // opener.
    opener->DismissViewController(popup);
    popup->Destroy();
  }
}

TEST_F(SeasonPopupTest, TheSeasonsLookDrawsTheDefaultFirstAndTheDownloadedOneOnArrival) {
  auto look = std::make_shared<assets::AssetPromise<Look>>();
  // The default has a fallback name but no sprites, which makes the block show the name and hide
  // both the logo and the character.
  look->SetDefault([] {
    auto plain = std::make_shared<assets::SeasonAssets>();
    plain->logo.fallbackTextKey = "season_four";
    return Look(plain);
  });
  Build(look).WithSeasonStart();
  EXPECT_TRUE(Block()._seasonName->GetGameObject().ActiveSelf());
  EXPECT_EQ(Block()._seasonName->GetText(), "SEASON_FOUR");
  EXPECT_FALSE(Block()._seasonLogo->GetGameObject().ActiveSelf());
  EXPECT_FALSE(Block()._characterImage->GetGameObject().ActiveSelf());

  const engine::Color title{0.9f, 0.1f, 0.1f, 1.0f};
  auto season = std::make_shared<assets::SeasonAssets>();
  season->logo.sprite = engine::Sprite::Named("season_logo");
  season->character.sprite = engine::Sprite::Named("season_character");
  season->background.sprite = engine::Sprite::Named("season_background");
  // The pair is the size, then the offset: 300 by 400 is what SizeDelta must give below.
  season->popupCustomization.characterOverride = {{300.0f, 400.0f}, {20.0f, -10.0f}};
  season->textColors.titleTextColor = title;
  // The checks follow without a frame in between, so completing the promise must redraw the block
  // within this call.
  look->Complete(season);
  EXPECT_FALSE(Block()._seasonName->GetGameObject().ActiveSelf());
  EXPECT_TRUE(Block()._seasonLogo->GetGameObject().ActiveSelf());
  EXPECT_EQ(Block()._characterImage->GetSprite(), engine::Sprite::Named("season_character"));
  EXPECT_EQ(ui::RectTransform::Of(Block()._characterImage->GetGameObject())->SizeDelta(),
            (engine::Vector2{300.0f, 400.0f}));
  EXPECT_EQ(Block()._backgroundImage->GetSprite(), engine::Sprite::Named("season_background"));
  EXPECT_EQ(Block()._seasonNumber->Color(), title);

  // Dismissed, the popup takes no later look.
  popup->Dismiss();
  // This look has no logo sprite. Had it been applied, the logo would be hidden and the name
  // shown, as with the default, so a logo that is still active shows that it was not taken.
  auto later = std::make_shared<assets::SeasonAssets>();
  look->Complete(later);
  EXPECT_TRUE(Block()._seasonLogo->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace progression
