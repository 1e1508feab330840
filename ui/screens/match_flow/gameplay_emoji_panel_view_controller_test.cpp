// The in-match emoji panel built from a test catalogue on the screen bench: buttons in catalogue order with the
// phrase rows shifted, a choice reaching the owner once and closing, the blocked look and the toggle's order, and
// the panel closing on outside touches (summed per touch, the panel's own not counting, every touch outside without
// an event system).

#include "ui/screens/match_flow/gameplay_emoji_panel_view_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/items/art_tables_test_support.h"
#include "platform/engine/input.h"
#include "platform/ui/event_system.h"
#include "testing/fixtures/fixture_login.h"
#include "testing/screens/screen_bench.h"
#include "ui/screens/match_flow/expression_view_templates.h"
#include "ui/screens/match_flow/view_templates.h"

namespace match_flow {
namespace {

using Lines = std::vector<std::string>;

// Seven phrases in three columns fill two rows and start a third (0 to 2, 3 to 5, then 6), so the
// tests see three different shifts. Identifiers and text keys differ, so a mix-up of the two would
// show.
std::shared_ptr<const assets::EmojiAssetsCollection> TestCatalogue() {
  std::vector<assets::SpeechBubbleData> phrases;
  for (int i = 0; i < 7; ++i) phrases.push_back({"phrase" + std::to_string(i), "speech_" + std::to_string(i)});
  return std::make_shared<assets::EmojiAssetsCollection>(
      std::vector<assets::EmojiData>{{"smile", "smile_sprite"}, {"wow", "wow_sprite"}}, std::move(phrases));
}

class EmojiPanelTest : public ::testing::Test {
 protected:
  // The builders are registered first because the controller makes its view from one of them. The
  // catalogue is already set here, as member initializers run before this body, and the controller
  // and the sprite factory share it.
  EmojiPanelTest() {
    RegisterViewBuilders(bench.World());
    assets::testing::TestBundle pack;
    pack.Sprite("smile_sprite").Sprite("wow_sprite");
    screen = std::make_shared<GameplayEmojiPanelViewController>(
        bench.World(), kGameplayEmojiPanelViewBuilder, catalogue,
        std::make_shared<assets::EmojiAssetsFactory>(pack.Open(), catalogue), texts);
  }
  // Runs before the members are destroyed, so the screen is taken down while the bench and its
  // world still exist.
  ~EmojiPanelTest() override { screen->Destroy(); }

  void Setup(bool muted) {
    // Choices and mute calls go into one journal, so their order can be compared. The mute entry
    // reads ChatBlocked at the moment of the call, which shows whether the flip has already
    // happened.
    screen->Setup([this](const std::string& id) { journal.push_back(id); },
                  [this] { journal.push_back(view().ChatBlocked() ? "mute while blocked" : "mute while on"); }, muted);
    screen->PresentImplementation();
  }
  GameplayEmojiPanelView& view() { return *screen->TView(); }
  // Waits for the opening effect, since PanelIsActive turns true only at its end. A failed
  // ASSERT_TRUE leaves only this helper; the calling test goes on.
  void Open() {
    bench.Tap("chatButton");
    bench.RunSeconds(0.3f);
    ASSERT_TRUE(view().PanelIsActive());
  }
  bool PanelShown() { return bench.IsVisible("emojiPanel"); }
  // On the panel's bottom edge, below its buttons.
  engine::Vector2 PanelPoint() {
    return bench.Driver().ScreenPoint(*bench.Driver().Find("emojiPanel")) - engine::Vector2{0.0f, 420.0f};
  }
  // Far above the panel and the chat button.
  static constexpr engine::Vector2 kOutside{100.0f, 2300.0f};
  void Touch(int finger, engine::Vector2 at) { bench.World().GetInput().BeginTouch(finger, at); }
  void Lift(int finger) { bench.World().GetInput().EndTouch(finger); }

  testing_screens::ScreenBench bench;
  ::testing_support::KeyLocalization texts;
  std::shared_ptr<const assets::EmojiAssetsCollection> catalogue = TestCatalogue();
  std::shared_ptr<GameplayEmojiPanelViewController> screen;
  Lines journal;
};

TEST_F(EmojiPanelTest, ButtonsFollowTheCatalogueAndEachPhraseRowStandsFurtherLeft) {
  Setup(false);
  ASSERT_EQ(view().EmojiButtons().size(), 2u);
  // The second entry is checked because a panel that gave every button the first emoji would pass
  // a check of entry 0.
  EXPECT_EQ(view().EmojiButtons()[1]->EmojiId(), "wow");
  EXPECT_EQ(view().EmojiButtons()[1]->_emojiImage.Get()->GetSprite()->name, "wow_sprite");
  ASSERT_EQ(view().SpeechButtons().size(), 7u);
  // The grid has three columns, so the shift is -25 times i / 3 in whole numbers: 0 for phrases 0
  // to 2, -25 for 3 to 5 and -50 for 6.
  const float rowOffsets[] = {0, 0, 0, -25, -25, -25, -50};
  for (size_t i = 0; i < 7; ++i) {
    const SpeechBubbleButtonView& button = *view().SpeechButtons()[i];
    EXPECT_EQ(button.MessageId(), "phrase" + std::to_string(i));
    EXPECT_EQ(button._message.Get()->GetText(), "speech_" + std::to_string(i));
    EXPECT_FLOAT_EQ(button._btTransform.Get()->GetTransform().LocalPosition().x, rowOffsets[i]) << i;
  }
  EXPECT_FALSE(view()._emojiButtonTemplate.Get()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(view()._speechBubbleButtonTemplate.Get()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(PanelShown()) << "closed until the chat button opens it";
}

TEST_F(EmojiPanelTest, AChoiceReachesTheOwnerOnceAndClosesThePanel) {
  Setup(false);
  // Taps directly instead of calling Open, because the panel's visibility and the button's colour
  // are checked before the opening effect has ended.
  bench.Tap("chatButton");
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(view()._chatButtonImage.Get()->Color(), GameplayEmojiPanelView::kChatButtonOpenColor);
  bench.RunSeconds(0.3f);
  bench.Driver().Tap(view().EmojiButtons()[1]->GetGameObject());
  EXPECT_EQ(journal, Lines{"wow"});
  // The flag and the colour change at the start of closing; the panel object disappears only after
  // the wait below.
  EXPECT_FALSE(view().PanelIsActive());
  EXPECT_EQ(view()._chatButtonImage.Get()->Color(), engine::Color::White());
  bench.RunSeconds(0.3f);
  EXPECT_FALSE(PanelShown()) << "gone once the closing effect ends";

  Open();
  // The tap aims at _btTransform because that is the object the row shift moves. Phrase 4 is in
  // the second row, so this also shows that a shifted button answers, through the same callback as
  // the emojis.
  bench.Driver().Tap(*view().SpeechButtons()[4]->_btTransform.Get());
  EXPECT_EQ(journal, (Lines{"wow", "phrase4"}));
}

TEST_F(EmojiPanelTest, BlockedButtonsStayGreyAndIgnoreTapsAndTheToggleMutesFirstThenFlips) {
  Setup(true);
  // These references stay valid for the whole test because the panel is filled only once; another
  // Setup would destroy the buttons.
  const EmojiButtonView& emoji = *view().EmojiButtons()[0];
  const SpeechBubbleButtonView& phrase = *view().SpeechButtons()[0];
  EXPECT_FALSE(emoji.IsEnabled());
  EXPECT_EQ(emoji._emojiImage.Get()->GetMaterial(), emoji._materialGrayscale);
  EXPECT_EQ(emoji._button.Get()->OnClickSoundType(), assets::ButtonSoundType::kBlocked);
  EXPECT_FLOAT_EQ(phrase._message.Get()->Color().a, 0.4f);
  EXPECT_FLOAT_EQ(phrase._btBg.Get()->Color().a, 0.6f);
  EXPECT_TRUE(bench.IsVisible("chatBlockedIcon"));
  EXPECT_EQ(view()._btToggleOnOff.Get()->AnchorMin(), (engine::Vector2{0.0f, 0.5f}));
  EXPECT_EQ(view()._btToggleOnOff.Get()->Pivot(), (engine::Vector2{0.0f, 0.5f}));
  EXPECT_EQ(view()._btOnOff.Get()->Color(), view()._colorBtOff);

  Open();
  bench.Driver().Tap(emoji.GetGameObject());
  bench.Driver().Tap(*phrase._btTransform.Get());
  EXPECT_EQ(journal, Lines{}) << "blocked buttons answer nothing";
  // The panel stays open because a blocked button never reaches the choice callback, which is also
  // what closes it.
  EXPECT_TRUE(view().PanelIsActive());

  bench.Tap("blockToggle");
  EXPECT_EQ(journal, Lines{"mute while blocked"}) << "the callback runs before the flip";
  EXPECT_FALSE(view().ChatBlocked());
  EXPECT_TRUE(emoji.IsEnabled());
  EXPECT_EQ(emoji._emojiImage.Get()->GetMaterial(), nullptr);
  EXPECT_EQ(emoji._button.Get()->OnClickSoundType(), assets::ButtonSoundType::kDefault);
  EXPECT_FLOAT_EQ(phrase._message.Get()->Color().a, 1.0f);
  EXPECT_FALSE(bench.IsVisible("chatBlockedIcon"));
  EXPECT_EQ(view()._btToggleOnOff.Get()->AnchorMax(), (engine::Vector2{1.0f, 0.5f}));
  EXPECT_EQ(view()._btToggleOnOff.Get()->AnchoredPosition(), (engine::Vector2{0.0f, -4.0f}));
  // The second tap starts from the unblocked state, so the callback records "mute while on" and
  // the flip brings the panel back to blocked.
  bench.Tap("blockToggle");
  EXPECT_EQ(journal, (Lines{"mute while blocked", "mute while on"}));
  EXPECT_TRUE(view().ChatBlocked());
}

TEST_F(EmojiPanelTest, OutsideTouchesCloseAfterTheirSummedTimeAndThePanelsOwnTouchesDoNotCount) {
  Setup(false);
  Open();
  // The checks need a bench frame longer than 0.0125 s and no longer than 0.025 s: one frame must
  // stay within the limit and two must pass it.
  Touch(1, kOutside);
  bench.RunFrames(1);
  EXPECT_TRUE(view().PanelIsActive()) << "one frame of one touch is under the limit";
  // The same finger slides onto the panel. If its time there counted, ten frames would pass the
  // limit many times over; if it reset the sum, TouchTime would read 0 instead of one frame.
  bench.World().GetInput().MoveTouch(1, PanelPoint());
  bench.RunFrames(10);
  EXPECT_TRUE(view().PanelIsActive());
  EXPECT_FLOAT_EQ(view().TouchTime(), testing_screens::ScreenBench::kFrameSeconds) << "neither added nor reset";
  bench.World().GetInput().MoveTouch(1, kOutside);
  bench.RunFrames(1);
  EXPECT_FALSE(view().PanelIsActive()) << "the second outside frame passes the limit";
  Lift(1);

  // Lets the closing effect end before the panel is opened again. Opening sets the summed time
  // back to 0, so the touches above do not count towards the next check.
  bench.RunSeconds(0.5f);
  Open();
  Touch(2, PanelPoint());
  bench.RunFrames(10);
  Lift(2);
  bench.RunFrames(1);
  EXPECT_TRUE(view().PanelIsActive()) << "a touch on the panel from start to end keeps it open";
  EXPECT_EQ(journal, Lines{});

  Touch(4, kOutside);
  // Both fingers are outside, so it makes no difference which of them is the primary pointer.
  // Update adds the frame's time once for each, and the sum passes the limit within one frame.
  Touch(5, {kOutside.x + 200.0f, kOutside.y});
  bench.RunFrames(1);
  EXPECT_FALSE(view().PanelIsActive()) << "two fingers add twice in one frame";
}

TEST_F(EmojiPanelTest, WithoutAnEventSystemEveryTouchIsOutside) {
  Setup(false);
  Open();
  // With the event systems disabled UIClick finds nothing to ask and returns false. The touch
  // below lies on the panel, where it would otherwise keep the panel open, and two frames are
  // enough to close it.
  for (ui::EventSystem* events : bench.World().FindObjectsOfType<ui::EventSystem>()) events->SetEnabled(false);
  Touch(1, PanelPoint());
  bench.RunFrames(2);
  EXPECT_FALSE(view().PanelIsActive());
}

TEST_F(EmojiPanelTest, BackClosesOnlyAnOpenPanelAndATapWhileOpeningRestartsIt) {
  Setup(false);
  EXPECT_TRUE(view()._chatButtonAnimation.Get()->IsPlaying()) << "presenting plays the chat button's appearance";
  screen->Back();
  EXPECT_FALSE(PanelShown());
  bench.Tap("chatButton");
  // The second tap comes before the opening has ended and finds the flag still false, so it starts
  // the opening again; a closing would have left the panel hidden after the wait.
  bench.Tap("chatButton");
  EXPECT_FALSE(view().PanelIsActive()) << "still opening";
  EXPECT_TRUE(PanelShown());
  bench.RunSeconds(0.3f);
  EXPECT_TRUE(view().PanelIsActive());
  screen->Back();
  EXPECT_FALSE(view().PanelIsActive());
  bench.RunSeconds(0.3f);
  EXPECT_FALSE(PanelShown());

  Open();
  // Called on the view itself, because the controller's Dismiss does nothing and so would not
  // close the panel.
  view().HideEmojiPanelView();
  EXPECT_FALSE(view().PanelIsActive()) << "hiding the chat button closes the panel too";
}

}  // namespace
}  // namespace match_flow
