// The tournament tab bar and the character art: clicks move the buttons
// between the two looks under RunFrame, and the art follows its placement's
// override.

#include "ui/screens/tournaments/tournament_tab_bar_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/selectable.h"
#include "platform/ui/tween.h"
#include "ui/screens/tournaments/tournament_character.h"

namespace tournaments {
namespace {

using Look = framework::widgets::TabButtonLook;

constexpr const char* kButton = "test.TournamentTabButton";

// Compares channel by channel with a small tolerance, since a colour that went through a tween
// need not match bit for bit.
void ExpectColor(engine::Color actual, engine::Color expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-4f);
  EXPECT_NEAR(actual.g, expected.g, 1e-4f);
  EXPECT_NEAR(actual.b, expected.b, 1e-4f);
  EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

// Starts each test with a bar of two tabs, "ranking" (0) selected and "prizes" (1) deselected.
// `actions` collects the name of a tab each time its action runs, so it shows both the order and
// the number of runs.
class TournamentTabBarTest : public ::testing::Test {
 protected:
  TournamentTabBarTest() {
    // Must be registered before the first AddTab, which instantiates the button by this name.
    world.RegisterTemplate(kButton, [this](engine::GameObject& root) {
      auto* view = root.AddComponent<TournamentTabBarItemView>();
      view->_rectTransform = root.AddComponent<ui::RectTransform>();
      view->_rectTransform->SetSizeDelta({300.0f, Look::kUnhighlightedHeight});
      view->_image = root.AddComponent<ui::Image>();
      auto* button = root.AddComponent<ui::Button>();
      button->SetTargetGraphic(view->_image.Get());
      view->buttonClick = button;
      view->labelName = ui::CreateUiObject(world, "Label", &root)->AddComponent<ui::Text>();
    });
    engine::GameObject* root =
        world.Instantiate([](engine::GameObject& r) { r.AddComponent<TournamentTabBarView>(); }, "Bar");
    bar = root->GetComponent<TournamentTabBarView>();
    // rootPanel stays unset, so AddTab puts the buttons directly under the bar's own object.
    bar->tabTemplate = kButton;
    for (const char* name : {"ranking", "prizes"}) {
      // `name` is captured by value because the loop variable changes; it points to a string
      // literal, so it stays valid for later clicks.
      bar->AddTab(name, [this, name] { actions.push_back(name); });
    }
    // No frame runs after these two calls before the first test reads sizes and colours, so both
    // looks have to be in place at once, without an animation.
    bar->SelectTabInitial(0);
    bar->DeselectTab(1);
  }

  float Height(int index) { return bar->GetItemViewAtIndex(index)->_rectTransform->SizeDelta().y; }
  engine::Color Background(int index) { return bar->GetItemViewAtIndex(index)->_image->Color(); }
  engine::Color Label(int index) { return bar->GetItemViewAtIndex(index)->labelName->Color(); }
  void Click(int index) { bar->GetItemViewAtIndex(index)->OnItemClick(); }
  // Steps of 0.05 s: two frames make 0.1 s, half of the 0.2 s animation, and four frames complete
  // it.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.RunFrame(0.05f);
  }

  engine::World world;
  TournamentTabBarView* bar = nullptr;
  std::vector<std::string> actions;
};

TEST_F(TournamentTabBarTest, AClickAnimatesBothButtonsOverAFifthOfASecondAndRunsTheAction) {
  EXPECT_FLOAT_EQ(Height(0), Look::kHighlightedHeight);
  ExpectColor(Background(0), engine::Color::White());
  ExpectColor(Label(0), Look::kHighlightedLabelColor);
  EXPECT_FLOAT_EQ(Height(1), Look::kUnhighlightedHeight);
  ExpectColor(Background(1), Look::kUnhighlightedBackgroundColor);
  ExpectColor(Label(1), engine::Color::White());

  Click(1);
  // Checked before any frame has run: the action belongs to the click itself and does not wait for
  // the animation.
  EXPECT_EQ(actions, std::vector<std::string>{"prizes"});
  Frames(2);
  // Halfway through, the old tab is strictly between the two heights, which rules out a jump to
  // either end.
  EXPECT_GT(Height(0), Look::kUnhighlightedHeight);
  EXPECT_LT(Height(0), Look::kHighlightedHeight);
  EXPECT_LT(Height(1), Look::kHighlightedHeight);
  Frames(2);
  EXPECT_FLOAT_EQ(Height(0), Look::kUnhighlightedHeight);
  ExpectColor(Background(0), Look::kUnhighlightedBackgroundColor);
  ExpectColor(Label(0), engine::Color::White());
  EXPECT_FLOAT_EQ(Height(1), Look::kHighlightedHeight);
  ExpectColor(Background(1), engine::Color::White());
  ExpectColor(Label(1), Look::kHighlightedLabelColor);
  // The animation changes the height only; the width is still the 300 set by the template.
  EXPECT_FLOAT_EQ(bar->GetItemViewAtIndex(1)->_rectTransform->SizeDelta().x, 300.0f);

  // The selected tab again: the action, no animation.
  Click(1);
  EXPECT_EQ(actions, (std::vector<std::string>{"prizes", "prizes"}));
  // The earlier tweens ended within the four frames, so any tween counted here would have been
  // started by the second click.
  EXPECT_EQ(ui::TweenManager::Of(world).ActiveCount(), 0);
}

// Reverses the selection halfway, which shows that a new animation starts from the current height
// and not from the end value of the one it replaces.
TEST_F(TournamentTabBarTest, AClickDuringAnAnimationGoesOnFromWhereItStood) {
  Click(1);
  Frames(2);
  const float midway = Height(1);
  Click(0);
  // The click alone moves nothing; the height first changes in the next frame.
  EXPECT_FLOAT_EQ(Height(1), midway);
  Frames(1);
  EXPECT_LT(Height(1), midway);
  // With the frame above this makes five, or 0.25 s since the second click, enough for a full 0.2
  // s animation to settle both buttons.
  Frames(4);
  EXPECT_FLOAT_EQ(Height(1), Look::kUnhighlightedHeight);
  EXPECT_FLOAT_EQ(Height(0), Look::kHighlightedHeight);

  // A button destroyed mid-animation stops its tweens.
  Click(1);
  // The buttons are children of the bar's object and go with it, and their OnDestroy stops the
  // look.
  world.Destroy(&bar->GetGameObject());
  world.RunFrame(0.05f);
  EXPECT_EQ(ui::TweenManager::Of(world).ActiveCount(), 0);
}

// Gives the same art to two characters that differ only in placement, so any difference between
// them comes from the override.
TEST(TournamentCharacter, ThePlacementsOverrideWinsAndArtWithoutASpriteIsHidden) {
  engine::World world;
  // "Off" is created under "Art" while "Glow" is its sibling, so the object of _imageRect holds
  // the deactivated image but not the glow.
  auto make = [&](assets::CharacterCustomizationOverrideLocation location) {
    engine::GameObject* root = world.Instantiate(
        [&](engine::GameObject& r) {
          auto* character = r.AddComponent<TournamentCharacter>();
          character->_mask = r.AddComponent<ui::Mask>();
          engine::GameObject* art = ui::CreateUiObject(world, "Art", &r);
          character->_imageRect = ui::RectTransform::Of(*art);
          character->_image = art->AddComponent<ui::Image>();
          character->_deactivatedImage = ui::CreateUiObject(world, "Off", art)->AddComponent<ui::Image>();
          character->_glow = ui::CreateUiObject(world, "Glow", &r)->AddComponent<ui::Image>();
          character->overrideLocation = location;
        },
        "Character");
    return root->GetComponent<TournamentCharacter>();
  };
  TournamentCharacter* entry = make(assets::CharacterCustomizationOverrideLocation::TournamentEntry);
  TournamentCharacter* reward = make(assets::CharacterCustomizationOverrideLocation::TournamentReward);

  assets::TournamentAssets::Fields fields;
  fields.CharacterImage = engine::Sprite::Named("base");
  fields.CharacterSize = {400.0f, 500.0f};
  fields.CharacterOffset = {10.0f, -20.0f};
  fields.CharacterGlowColor = engine::Color::Red();
  assets::CharacterCustomizable override_art;
  // Matches `reward` but not `entry`, which therefore has to keep the base values set above.
  override_art.overrideLocation = assets::CharacterCustomizationOverrideLocation::TournamentReward;
  override_art.characterImage = engine::Sprite::Named("reward");
  override_art.characterSize = {200.0f, 250.0f};
  override_art.characterGlow = engine::Color::Blue();
  // Seen below as the enabled mask on `reward`; the base fields set no fade, and the mask of
  // `entry` is off.
  override_art.characterFade = true;
  fields.OverrideCharacter = {override_art};
  const assets::TournamentAssets art(fields);
  entry->SetCustomization(art);
  reward->SetCustomization(art);

  EXPECT_EQ(entry->_image->GetSprite(), engine::Sprite::Named("base"));
  EXPECT_EQ(entry->_deactivatedImage->GetSprite(), engine::Sprite::Named("base"));
  EXPECT_EQ(entry->_imageRect->SizeDelta(), (engine::Vector2{400.0f, 500.0f}));
  EXPECT_EQ(entry->_imageRect->AnchoredPosition(), (engine::Vector2{10.0f, -20.0f}));
  EXPECT_FALSE(entry->_mask->Enabled());
  EXPECT_EQ(entry->_glow->Color(), engine::Color::Red());
  EXPECT_EQ(reward->_image->GetSprite(), engine::Sprite::Named("reward"));
  EXPECT_EQ(reward->_imageRect->SizeDelta(), (engine::Vector2{200.0f, 250.0f}));
  EXPECT_TRUE(reward->_mask->Enabled());
  EXPECT_EQ(reward->_glow->Color(), engine::Color::Blue());

  // The deactivated image is the inverse of the active state: shown for false, hidden for true.
  entry->SetActive(false);
  EXPECT_TRUE(entry->_deactivatedImage->GetGameObject().ActiveSelf());
  entry->SetActive(true);
  EXPECT_FALSE(entry->_deactivatedImage->GetGameObject().ActiveSelf());

  // Assets without a sprite hide the art object but do not clear the image, so the sprite set
  // earlier is still there.
  entry->SetCustomization(assets::TournamentAssets{});
  EXPECT_FALSE(entry->_imageRect->GetGameObject().ActiveSelf());
  EXPECT_EQ(entry->_image->GetSprite(), engine::Sprite::Named("base"));
}

}  // namespace
}  // namespace tournaments
