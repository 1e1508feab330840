// The profile tooltip beside a list's rows: which buttons show for each
// set-up, a second tap on the row closing it and another row moving it, and
// a row that drifts more than 5 units closing it.

#include "ui/screens/shared/profile_tooltip_view.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/world.h"
#include "platform/ui/canvas.h"

namespace shared {
namespace {

class ProfileTooltipViewTest : public ::testing::Test {
 protected:
  ProfileTooltipViewTest() {
    engine::GameObject* canvas = ui::CreateUiObject(world, "Canvas");
    canvas->AddComponent<ui::Canvas>();
    tooltip = BuildProfileTooltipView(*canvas);
    row_a = &ui::CreateUiObject(world, "RowA", canvas)->GetTransform();
    row_b = &ui::CreateUiObject(world, "RowB", canvas)->GetTransform();
    row_b->SetPosition({0.0f, -165.0f, 0.0f});
  }
  // Which of the four buttons show: profile, greyed profile, play, greyed play.
  std::vector<bool> Buttons() const {
    return {tooltip->viewProfileButton->GetGameObject().ActiveSelf(), tooltip->disabledViewProfileButton->ActiveSelf(),
            tooltip->playButton->GetGameObject().ActiveSelf(), tooltip->disabledPlayButton->ActiveSelf()};
  }

  engine::World world;
  ProfileTooltipView* tooltip = nullptr;
  engine::Transform* row_a = nullptr;
  engine::Transform* row_b = nullptr;
};

TEST_F(ProfileTooltipViewTest, ButtonsFollowTheActionsGiven) {
  const std::function<void()> act = [] {};
  struct Case {
    bool can_play;
    bool play;
    bool profile;
    std::vector<bool> shown;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {false, false, true,  {true,  false, false, false}},  // the league ranking's: no play button at all
      {true,  false, true,  {true,  false, false, false}},  // the global ranking's: allowed, but no action
      {true,  true,  false, {false, true,  true,  false}},
      {false, true,  false, {false, true,  false, true}},
  };
  // clang-format on
  for (const Case& c : cases) {
    tooltip->Setup(c.can_play, c.play ? act : nullptr, c.profile ? act : nullptr);
    EXPECT_EQ(Buttons(), c.shown) << c.can_play << c.play << c.profile;
  }
  std::vector<std::string> pressed;
  tooltip->Setup(
      true, [&] { pressed.push_back("play"); }, [&] { pressed.push_back("profile"); });
  tooltip->CellClicked(*row_a);
  tooltip->viewProfileButton->Press();
  tooltip->playButton->Press();
  EXPECT_EQ(pressed, (std::vector<std::string>{"profile", "play"}));
}

TEST_F(ProfileTooltipViewTest, TheSameRowTwiceClosesItAndAnotherRowMovesIt) {
  EXPECT_FALSE(tooltip->IsOpen());
  EXPECT_TRUE(tooltip->CellClicked(*row_a));
  EXPECT_TRUE(tooltip->IsOpen());
  EXPECT_FLOAT_EQ(tooltip->dialog->GetTransform().Position().x, row_a->Position().x + 420.0f) << "beside the row";

  EXPECT_TRUE(tooltip->CellClicked(*row_b));
  EXPECT_FLOAT_EQ(tooltip->dialog->GetTransform().Position().y, row_b->Position().y);
  EXPECT_FALSE(tooltip->CellClicked(*row_b));
  EXPECT_FALSE(tooltip->dialog->ActiveSelf());
  tooltip->Hide();  // what the list does on false
  EXPECT_TRUE(tooltip->CellClicked(*row_b)) << "hidden forgets the row";
}

TEST_F(ProfileTooltipViewTest, ARowThatDriftsPastFiveUnitsClosesIt) {
  tooltip->CellClicked(*row_a);
  row_a->SetPosition(row_a->Position() + engine::Vector3{0.0f, 5.0f, 0.0f});
  world.RunFrame(1.0f / 60.0f);
  EXPECT_TRUE(tooltip->IsOpen()) << "5 units is still beside it";
  row_a->SetPosition(row_a->Position() + engine::Vector3{0.0f, 0.5f, 0.0f});
  world.RunFrame(1.0f / 60.0f);
  EXPECT_FALSE(tooltip->IsOpen());
  EXPECT_TRUE(tooltip->CellClicked(*row_a)) << "the next tap opens it again";
}

}  // namespace
}  // namespace shared
