// The player comparison on a world with the shipped card texts: the result
// and its colours, a side set up without an avatar, a string icon or a
// template's optional parts, and the deck rows read back with their arrows.

#include "ui/screens/team/compare_player_view_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testing/fixtures/fake_backend.h"
#include "ui/screens/economy/card_parts.h"
#include "ui/screens/economy/economy_test_support.h"
#include "ui/screens/team/attribute_compare_view.h"
#include "ui/screens/team/view_templates.h"

namespace team {
namespace {

using gameplay_data::AttributeIdentifierType;

// Gives each test its own world, logged-in backend and screen, so widget state set by one test
// cannot leak into the next.
class ComparePlayerTest : public economy::testing::CardWorld {
 protected:
  ComparePlayerTest() {
    // The builders must be registered before the screen is made, because its constructor builds
    // the view from the builder's name.
    RegisterViewBuilders(World());
    // The caches are loaded first, since the next statement dereferences PlayerCache and the
    // screen keeps a reference to it.
    backend.Login().LoadAll();
    screen = std::make_shared<ComparePlayerViewController>(World(), kComparePlayerViewBuilder,
                                                           *backend.Caches().PlayerCache);
  }
  ComparePlayerView& View() { return *screen->TView(); }
  // The cast is unchecked, so it holds only while the template puts AttributeCompareView rows into
  // the panel, and the index must be one of its rows.
  AttributeCompareView& Row(size_t i) {
    return static_cast<AttributeCompareView&>(*View()._stats.Get()->_compareView[i].Get());
  }

  // Declared before the screen so that it is destroyed after it; members go in reverse order, and
  // the screen refers to a cache owned by the backend.
  testing_support::FakeBackend backend;
  std::shared_ptr<ComparePlayerViewController> screen;
};

TEST_F(ComparePlayerTest, TheResultColoursTheScoreAndTheWinnerLabelMoves) {
  // Read before any setter is called, so it checks the state that the view's Awake leaves behind.
  EXPECT_FALSE(View()._tournamentCap.Get()->ActiveSelf());
  screen->ScoreSetupVictory(3, 1);
  EXPECT_EQ(View()._resultText.Get()->GetText(), economy::Localized(World(), "matchlog_victory_label"));
  EXPECT_EQ(View()._scoreText.Get()->GetText(), "3 - 1");
  EXPECT_EQ(View()._scoreBackground.Get()->Color(), ComparePlayerView::kVictoryColor.ToColor());
  // Runs on the same view as the victory, so the defeat has to overwrite both the text and the
  // colour.
  screen->ScoreSetupDefeat(0, 2);
  EXPECT_EQ(View()._scoreText.Get()->GetText(), "0 - 2");
  EXPECT_EQ(View()._scoreBackground.Get()->Color(), ComparePlayerView::kDefeatColor.ToColor());

  // Each switch reads both labels, which catches a version that shows the new winner without
  // hiding the old one.
  screen->SetOpponentWinner();
  EXPECT_TRUE(View()._opponent.winner.Get()->ActiveSelf());
  EXPECT_FALSE(View()._player.winner.Get()->ActiveSelf());
  screen->SetPlayerWinner();
  EXPECT_TRUE(View()._player.winner.Get()->ActiveSelf());
  EXPECT_FALSE(View()._opponent.winner.Get()->ActiveSelf());
  screen->SetTrophiesActive(false);
  EXPECT_FALSE(View()._player.trophiesGroup.Get()->ActiveSelf());
  EXPECT_FALSE(View()._opponent.trophiesGroup.Get()->ActiveSelf());
}

TEST_F(ComparePlayerTest, MissingPartsAreSkippedAndAMissingAvatarOrIconKeepsOrHidesItsImage) {
  screen->PlayerSetup(engine::Sprite::Named("ana"), engine::Sprite::Named("char_a"), {}, "Ana", 1200);
  // The second setup has no avatar: "ana" must survive, while the new character and 1250 prove
  // that the rest of the call took effect.
  screen->PlayerSetup(std::nullopt, engine::Sprite::Named("char_b"), {}, "Ana", 1250);
  EXPECT_EQ(View()._player.avatar.Get()->GetSprite()->name, "ana");
  EXPECT_EQ(View()._player.character.Get()->GetSprite()->name, "char_b");
  EXPECT_EQ(View()._player.trophies.Get()->GetText(), "1250");
  screen->PlayerStringSetup("Silk", std::nullopt, engine::Color::White(), engine::Color::Black());
  EXPECT_EQ(View()._player.stringName.Get()->GetText(), "Silk");
  EXPECT_FALSE(View()._player.stringIcon.Get()->GetGameObject().ActiveSelf());
  screen->PlayerAvatarSetup(engine::Sprite::Named("late"));
  EXPECT_EQ(View()._player.avatar.Get()->GetSprite()->name, "late");

  // A template without winner labels or trophies.
  World().Destroy(View()._opponent.winner.Get());
  World().Destroy(&View()._opponent.trophies.Get()->GetGameObject());
  // A frame passes so that the destruction takes effect before the setters meet the lost parts.
  driver_.RunFrames(1);
  screen->SetPlayerWinner();
  screen->OpponentSetup(std::nullopt, std::nullopt, {}, "Bo", 90);
  // The name must still arrive although the side's trophies label is gone.
  EXPECT_EQ(View()._opponent.name.Get()->GetText(), "Bo");
}

TEST_F(ComparePlayerTest, TheDeckRowsAreRealRowsWithTheirArrows) {
  const auto list = [&](std::vector<float> values) {
    std::vector<assets::ItemAttributeData> rows;
    // Identifiers start at 1, so {40, 10} becomes attribute 1 with 40 and attribute 2 with 10.
    // Both decks get the same identifiers in the same order and pair up row by row.
    for (size_t i = 0; i < values.size(); ++i)
      rows.push_back(Attribute(static_cast<AttributeIdentifierType>(i + 1), values[i]));
    return rows;
  };
  screen->SetupDeckPower(120, 90);
  screen->SetupAttributes(list({40, 10}), list({20, 30}));
  // The panel fills the rows on its tweens.
  driver_.RunFrames(90);
  EXPECT_FLOAT_EQ(Row(0).LeftValue(), 40.0f);
  EXPECT_FLOAT_EQ(Row(1).RightValue(), 30.0f);
  // Row 0 compares 40 with 20, so only the left arrow shows; row 1 compares 10 with 30, so the
  // right one does.
  EXPECT_TRUE(Row(0)._left.arrow.Get()->GetGameObject().ActiveSelf());
  EXPECT_FALSE(Row(0)._right.arrow.Get()->GetGameObject().ActiveSelf());
  EXPECT_TRUE(Row(1)._right.arrow.Get()->GetGameObject().ActiveSelf());
  // The right side's arrow is mirrored by a negative x scale.
  EXPECT_FLOAT_EQ(Row(1)._right.arrow.Get()->GetGameObject().GetTransform().LocalScale().x, -1.0f);
}

}  // namespace
}  // namespace team
