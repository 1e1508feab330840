/*
 * Checks the tutorial's small display parts without playing a match. Each test makes its own
 * world, builds the part by hand or from the registered onboarding templates, and runs frames of
 * 1/60 s where time matters. The results are read from the scene itself: child counts, texts,
 * colours and positions. The marker tests also tie the templates to the moving step's first point.
 */
#include <gtest/gtest.h>

#include "match/front_end/input/tap_to_move_indicator_tutorial.h"
#include "match/front_end/tutorial/onboarding_view_templates.h"
#include "match/front_end/tutorial/onboarding_widgets.h"
#include "match/front_end/tutorial/score_marker_group_view.h"
#include "match/front_end/tutorial/tap_to_move_onboarding_step.h"
#include "platform/engine/world.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace front_end {
namespace {

TEST(ScoreMarkerGroupViewTest, RebuildsTheRowAndIgnoresIncrementsPastTheLastMarker) {
  engine::World world;
  const engine::Color on(0, 1, 0, 1);
  const engine::Color off(1, 0, 0, 1);
  // The builder captures the two colours by reference, so they must outlive every marker made from
  // it; here both last until the test ends.
  world.RegisterTemplate("Marker", [&](engine::GameObject& root) {
    auto* image = root.AddComponent<ui::Image>();
    auto* item = root.AddComponent<ScoreMarkerItem>();
    item->SetMarkImage(image);
    item->SetColors(on, off);
  });
  engine::GameObject* group = world.CreateGameObject("Markers");
  auto* text = world.CreateGameObject("Objective", group)->AddComponent<ui::Text>();
  engine::GameObject* root = world.CreateGameObject("Root", group);
  auto* view = group->AddComponent<ScoreMarkerGroupView>();
  view->Setup("Marker", root, text);

  view->Initialize(5, "old");
  // The second call must replace the row of five, not add to it: two markers are expected, not
  // seven. The frame after it lets a removal that waits for the frame's end take effect before the
  // children are counted.
  view->Initialize(2, "Score 2 goals");
  world.RunFrame(1.0f / 60.0f);
  EXPECT_EQ(root->ChildCount(), 2) << "the old markers removed";
  EXPECT_EQ(text->GetText(), "Score 2 goals");
  ASSERT_EQ(view->Markers().size(), 2u);
  EXPECT_EQ(view->Markers()[0]->GetGameObject().GetComponent<ui::Image>()->Color(), off);

  // Four increments meet two markers: the first two switch them on, the other two must leave the
  // count at 2 and not reach past the row.
  for (int i = 0; i < 4; ++i) view->IncrementScore();
  EXPECT_EQ(view->ScoredCount(), 2);
  EXPECT_TRUE(view->Markers()[1]->IsOn());
  EXPECT_EQ(view->Markers()[1]->GetGameObject().GetComponent<ui::Image>()->Color(), on);
}

TEST(ShowAfterTimeTest, FadesInAfterThePauseAndCompletesWhenHidden) {
  engine::World world;
  engine::GameObject* object = world.CreateGameObject("Hint");
  auto* text = object->AddComponent<ui::Text>();
  // The object is off while the component is added and given its times, so the pause starts from
  // the activation below with the text already transparent.
  object->SetActive(false);
  auto* show = object->AddComponent<ShowAfterTime>();
  show->Setup(text, 1.0f, 0.5f);
  object->SetActive(true);
  EXPECT_FLOAT_EQ(text->Color().a, 0.0f);
  // 72 frames are 1.2 s: the 1.0 s pause, then 0.2 s of the 0.5 s fade, so the alpha has to lie
  // strictly between 0 and 1.
  for (int i = 0; i < 72; ++i) world.RunFrame(1.0f / 60.0f);  // 0.2 s into the fade
  EXPECT_GT(text->Color().a, 0.0f);
  EXPECT_LT(text->Color().a, 1.0f);
  // Hiding in the middle of the fade must leave the text opaque, not stuck at a partial alpha.
  object->SetActive(false);
  EXPECT_FALSE(show->Fading());
  EXPECT_FLOAT_EQ(text->Color().a, 1.0f) << "completed at once";
}

// The marker the moving step shows carries the tutorial's tap indicator: its circle pulses in once shown.
TEST(OnboardingTapMarkerTest, TheShippedTapMarkerPulsesWhileShown) {
  engine::World world;
  RegisterOnboardingTemplates(world);
  engine::GameObject* marker = world.Instantiate(kOnboardingTapMarkerTemplate);
  ASSERT_NE(marker, nullptr);
  auto* indicator = marker->GetComponent<TapToMoveIndicatorTutorial>();
  ASSERT_NE(indicator, nullptr);
  ASSERT_NE(indicator->_outterCircle, nullptr);
  ASSERT_NE(indicator->_handRotator, nullptr);
  for (int i = 0; i < 30; ++i) world.RunFrame(1.0f / 60.0f);  // past the lead-in and reset
  // Only the rise from 0.5 s to 0.75 s is compared, so the test doesn't depend on the exact curve
  // of the pulse.
  const float early = indicator->_outterCircle->Color().a;
  for (int i = 0; i < 15; ++i) world.RunFrame(1.0f / 60.0f);
  EXPECT_GT(indicator->_outterCircle->Color().a, early) << "the circle fades in";
}

// The moving step shows its first point where the marker's template places it, with the joystick or without, and
// both markers show it by their pulsing circle.
TEST(OnboardingTapMarkerTest, TheShippedMoveMarkersStandOnTheMovingStepsFirstPoint) {
  engine::World world;
  RegisterOnboardingTemplates(world);
  for (const char* markerTemplate : {kOnboardingTapMarkerTemplate, kOnboardingJoystickMarkerTemplate}) {
    engine::GameObject* marker = world.Instantiate(markerTemplate);
    ASSERT_NE(marker, nullptr) << markerTemplate;
    // The comparison is exact: if the step's first position changes, both templates have to stand
    // on the new one, or the player is shown a spot other than the one that counts.
    EXPECT_EQ(marker->GetTransform().Position(), TapToMoveOnboardingStep::kGoToPositions[0]) << markerTemplate;
    auto* indicator = marker->GetComponent<TapToMoveIndicatorTutorial>();
    ASSERT_NE(indicator, nullptr) << markerTemplate;
    EXPECT_NE(indicator->_outterCircle, nullptr) << markerTemplate;
  }
}

}  // namespace
}  // namespace front_end
