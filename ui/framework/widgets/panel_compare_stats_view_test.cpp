// The deck comparison panel over recording rows: deck-power colours and
// scales, and the animated rows' timing under RunFrame.

#include "ui/framework/widgets/panel_compare_stats_view.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/items/attribute_displayers.h"
#include "assets/items/item_attribute_test_support.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "ui/framework/widgets/attribute_compare_view_test_support.h"

namespace framework::widgets {
namespace {

using ::testing::ElementsAre;
using testing::RecordingAttributeCompareView;

// Builds a panel with three recording rows, whose calls lists hold time-stamped text for what the
// panel asked of them. Entries makes attribute lists with a simple, predictable normalisation.
class PanelTest : public ::testing::Test {
 protected:
  PanelTest() {
    engine::GameObject* root = world.Instantiate(
        [&](engine::GameObject& r) {
          auto* p = r.AddComponent<PanelCompareStatsView>();
          // The fields are set inside the builder so that the deck-power object is already known
          // when Awake hides it.
          p->_pnDeckPower = ui::CreateUiObject(world, "DeckPower", &r);
          p->_imgPlayerPower = ui::CreateUiObject(world, "PlayerPower", &r)->AddComponent<ui::Image>();
          p->_imgOpponentPower = ui::CreateUiObject(world, "OpponentPower", &r)->AddComponent<ui::Image>();
          p->_lblPlayerPower = ui::CreateUiObject(world, "PlayerLabel", &r)->AddComponent<ui::Text>();
          p->_lblOpponentPower = ui::CreateUiObject(world, "OpponentLabel", &r)->AddComponent<ui::Text>();
          for (int i = 0; i < 3; ++i) {
            p->_compareView.push_back(ui::CreateUiObject(world, "Row" + std::to_string(i), &r)
                                          ->AddComponent<RecordingAttributeCompareView>());
          }
        },
        "Panel");
    panel = root->GetComponent<PanelCompareStatsView>();
  }
  // Rows of the given start values (out of 100), each normalised to value / 100 x the slowdown factor.
  PanelCompareStatsView::Attributes Entries(std::vector<float> values) {
    PanelCompareStatsView::Attributes out;
    for (float v : values) {
      assets::ItemAttributeData& entry =
          out.emplace_back(displayer, assets::AttributeIdentifierType::SERVE, v, 100.0f, true, localization);
      entry.SetAttributeSprite(engine::Sprite::Named("serve"));
      // Start value 40 with slowdown 0.5 gives 40 / 100 x 0.5 = 0.2, which makes the expected
      // strings easy to work out by hand.
      entry.SubscribeNormalization([](float value, float slowdown) { return value / 100.0f * slowdown; });
    }
    return out;
  }
  RecordingAttributeCompareView& Row(int i) {
    // The cast holds because the constructor puts nothing but recording rows into _compareView.
    return static_cast<RecordingAttributeCompareView&>(*panel->_compareView[i].Get());
  }

  engine::World world;
  PanelCompareStatsView* panel = nullptr;
  assets::testing::FakeLocalization localization;
  std::shared_ptr<const assets::IAttributeDisplayer> displayer = std::make_shared<assets::IntegerDisplayFormatter>();
};

TEST_F(PanelTest, TheStrongerDeckIsGreenAndTheWeakerShrunkEqualPowersKeepTheirScales) {
  EXPECT_FALSE(panel->_pnDeckPower->ActiveSelf()) << "hidden until the first set-up";
  ui::Image& player = *panel->_imgPlayerPower.Get();
  ui::Image& opponent = *panel->_imgOpponentPower.Get();
  // The colours are written out here instead of taken from the panel's constants, so changing a
  // constant fails the test.
  const engine::Color green{85.0f / 255.0f, 254.0f / 255.0f, 87.0f / 255.0f, 1.0f};
  const engine::Color weaker{1, 1, 1, 0.5f};

  panel->SetupDeckPower(12, 10);
  EXPECT_TRUE(panel->_pnDeckPower->ActiveSelf());
  EXPECT_EQ(panel->_lblPlayerPower->GetText(), "12");
  EXPECT_EQ(player.Color(), green);
  EXPECT_EQ(opponent.Color(), weaker);
  EXPECT_EQ(opponent.GetTransform().LocalScale(), (engine::Vector3{-0.65f, 0.65f, 1}));

  // The three set-ups share one panel, so scales carry over: the opponent is still shrunk and
  // mirrored from the 12 to 10 comparison, while the player's scale has not been touched yet.
  panel->SetupDeckPower(10, 10);
  EXPECT_EQ(player.Color(), weaker);
  EXPECT_EQ(opponent.Color(), weaker);
  EXPECT_EQ(player.GetTransform().LocalScale(), (engine::Vector3{1, 1, 1}));
  EXPECT_EQ(opponent.GetTransform().LocalScale(), (engine::Vector3{-0.65f, 0.65f, 1})) << "not restored";

  panel->SetupDeckPower(3, 10);
  EXPECT_EQ(opponent.Color(), green);
  EXPECT_EQ(player.GetTransform().LocalScale(), (engine::Vector3{0.65f, 0.65f, 1}));
}

TEST_F(PanelTest, AnimatedOpponentRowsFillOneAfterAnotherAndShowTheirArrowsLater) {
  // The fractional 12.7 shows that the recorded value is the whole number 12 while the normalised
  // value keeps its fraction, 0.127.
  panel->SetupAttributesOpponent(Entries({12.7f, 30.0f, 50.0f}), 1.0f, true);
  // 60 frames cover a full second, past the last arrows at 0.733 s. The stamps fall on frame
  // times: the 0.066666 s delay is reached on frame 4, at 4 / 60 = 0.067 s.
  for (int frame = 0; frame < 60; ++frame) world.RunFrame(1.0f / 60.0f);
  EXPECT_THAT(Row(0).calls, ElementsAre("0.067 right serve 12 0.127 anim", "0.333 arrows anim"));
  EXPECT_THAT(Row(1).calls, ElementsAre("0.133 right serve 30 0.3 anim", "0.533 arrows anim"));
  EXPECT_THAT(Row(2).calls, ElementsAre("0.200 right serve 50 0.5 anim", "0.733 arrows anim"));
}

TEST_F(PanelTest, UnanimatedSetUpsFillEveryRowAtOnceAndResetWaitsAMoment) {
  const auto player = Entries({10, 20, 30});
  // SetupAttributes runs before any frame, so the expected stamp is 0.000.
  const std::string info = "0.000 info " + player[0].Name() + " / " + player[0].Description();
  panel->SetupAttributes(player, Entries({40, 5, 30}), 0.5f);
  panel->SetupAttributesPlayer(player, 0.5f, false);
  panel->SetupAttributesOpponent(Entries({1, 2}), 0.5f, false);  // shorter than the rows: row 2 left alone
  panel->SetupAttributesPlayerFull(player, 1.0f);
  panel->UpdateArrows();
  // The calls appear in the order they were made. The left side is recorded twice, from
  // SetupAttributes and SetupAttributesPlayer, and the full value is 0.1 rather than 0.05 because
  // that call uses slowdown 1.
  EXPECT_THAT(Row(0).calls,
              ElementsAre("0.000 left serve 10 0.05", "0.000 right serve 40 0.2", info, "0.000 left serve 10 0.05",
                          "0.000 right serve 1 0.005", "0.000 leftFull 10 0.1", "0.000 arrows"));
  // Row 0 has seven calls; row 2 misses the right side from the two-entry opponent list, which
  // leaves six.
  EXPECT_EQ(Row(2).calls.size(), 6u);

  // Clears the earlier records so that the checks below see the reset alone.
  for (auto* row : {&Row(0), &Row(1), &Row(2)}) row->calls.clear();
  panel->ResetAttributes(player);
  // The first 0.01 s frame is short of the 0.02 s delay, so nothing is recorded; the second
  // reaches it, and the reset comes before the info text.
  world.RunFrame(0.01f);
  EXPECT_TRUE(Row(0).calls.empty());
  world.RunFrame(0.01f);
  EXPECT_THAT(Row(0).calls,
              ElementsAre("0.020 reset serve", "0.020 info " + player[0].Name() + " / " + player[0].Description()));
}

}  // namespace
}  // namespace framework::widgets
