/*
 * Runs the character's visual controller, its parameter data and the ball-facing component in a
 * real world, frame by frame, and checks what reaches the animator and the transforms. The fixture
 * wires a model under an offset parent while the model is inactive, then activates it, so each
 * fixture test starts with an enabled controller. Step sets the shared state, runs one frame and
 * returns the action code, while the event subscriptions append names to a log that the tests
 * compare in order.
 */
#include "match/front_end/presentation/character_visual_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/front_end/presentation/look_at_component.h"
#include "platform/engine/console.h"
#include "platform/engine/game_object.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "platform/ui/animation_player.h"

namespace front_end {
namespace {

using Type = ScopeAnimatorParameter::ParameterType;
using State = CharacterStatesEnum;

// With this frame length the blend ramp climbs 5 × 0.02 = 0.1 a frame, the step the ramp test
// counts in.
constexpr float kFrame = 0.02f;

class CharacterVisualControllerTest : public ::testing::Test {
 protected:
  CharacterVisualControllerTest() {
    // The order of the first three entries matters, because the controller addresses them by
    // index. Kick and Armed only show how a trigger and a bool are treated.
    params.AnimatorParameters = {
        {"Action", Type::Int, false, 0, 0.0f, false},    {"Right", Type::Float, false, 0, 0.0f, false},
        {"Forward", Type::Float, false, 0, 0.0f, false}, {"Kick", Type::Trigger, false, 0, 0.0f, false},
        {"Armed", Type::Bool, false, 0, 0.0f, true},
    };
    engine::GameObject* parent = world.CreateGameObject("Character");
    parent->GetTransform().SetPosition({2, 0, 3});
    engine::GameObject* model = world.CreateGameObject("Model", parent);
    // Starts away from the seat, so the position check fails unless enabling really moves the
    // model.
    model->GetTransform().SetLocalPosition({1, 1, 1});
    animator = model->AddComponent<ui::Animator>();
    // Kept inactive until the fields below are set, so that enabling finds the parameters and the
    // animator already there.
    model->SetActive(false);
    controller = model->AddComponent<CharacterVisualController>();
    controller->_VisualParameters = &params;
    controller->_Animator = animator;
    for (auto [event, name] : {std::pair{&controller->_OnDash, "dash"}, std::pair{&controller->_OnCatch, "catch"},
                               std::pair{&controller->_OnThrow, "throw"}}) {
      // The handler takes its own copy of the name, since the loop variable is gone when the event
      // is raised. Dropping the returned subscription would end the listening.
      subscriptions.push_back(event->Subscribe([this, n = std::string(name)] { events.push_back(n); }));
    }
    model->SetActive(true);
  }

  // Runs one frame in `state`; answers the action code the animator got.
  int Step(State state) {
    params._CurrentState = state;
    world.RunFrame(kFrame);
    return animator->GetInteger("Action");
  }

  engine::World world;
  CharacterVisualParameters params;
  ui::Animator* animator = nullptr;
  CharacterVisualController* controller = nullptr;
  std::vector<std::string> events;
  // Declared last and so destroyed first: the handlers leave while the log they write to and the
  // world holding the controller still exist.
  std::vector<core::Subscription> subscriptions;
};

// The model goes from local (1, 1, 1) to (0, -0.2, 0), measured against its parent, and gains an
// aim object as its child.
TEST_F(CharacterVisualControllerTest, EnablingWiresTheAnimatorAndSeatsTheModel) {
  EXPECT_EQ(params._Animator, animator);
  ASSERT_NE(controller->Aim, nullptr);
  EXPECT_EQ(controller->Aim->Name(), "DestinyDir");
  EXPECT_EQ(controller->Aim->GetTransform().Parent(), &controller->GetTransform());
  const engine::Vector3 p = controller->GetTransform().LocalPosition();
  EXPECT_NEAR(p.x, 0.0f, 1e-5f);
  EXPECT_NEAR(p.y, -0.2f, 1e-5f);
  EXPECT_NEAR(p.z, 0.0f, 1e-5f);
}

// The rows form one continuous run, so each depends on the state left by the row before it;
// reordering them changes the expected codes and events.
TEST_F(CharacterVisualControllerTest, ActionCodesLastOneFrameAndLeavingTheDiscThrows) {
  struct StepCase {
    State state;
    int code;  // what the animator holds after the next frame
    std::vector<std::string> events;
  };
  // The code set on a change reaches the animator on the frame after it.
  // clang-format off
  const StepCase steps[] = {
      {State::IDLE_STATE,         0, {}},
      {State::DASHING_STATE,      0, {"dash"}},
      {State::DASHING_STATE,      3, {}},                 // same state: no event
      {State::DASHING_STATE,      0, {}},                 // reset after one frame
      {State::HOLDING_DISC_STATE, 0, {"catch"}},
      {State::HOLDING_DISC_STATE, 1, {}},
      {State::DASHING_STATE,      0, {"dash", "throw"}},
      {State::MOVING_STATE,       2, {}},                 // throw wins over dash
      {State::MOVING_STATE,       0, {}},
  };
  // clang-format on
  for (size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(i);
    // Cleared per row, so a row sees just the events of its own frame.
    events.clear();
    EXPECT_EQ(Step(steps[i].state), steps[i].code);
    EXPECT_EQ(events, steps[i].events);
  }
  // The Kick entry was in the list for the whole run yet never fired, while the Armed bool was
  // written through.
  EXPECT_TRUE(animator->TriggerLog().empty());
  EXPECT_TRUE(animator->GetBool("Armed"));
}

TEST_F(CharacterVisualControllerTest, MovingRampsTheBlendAndWritesTheDirection) {
  // Two units straight ahead of the seated model, so the squared distance is 4 and the sideways
  // part is zero.
  params._Destination = controller->GetTransform().Position() + engine::Vector3{0, 0, 2};
  Step(State::MOVING_STATE);  // change: ramp restarts
  EXPECT_FLOAT_EQ(controller->blendTreeTime, 0.0f);
  Step(State::MOVING_STATE);  // blend 0, ramp +0.1
  EXPECT_NEAR(controller->blendTreeTime, 0.1f, 1e-5f);
  Step(State::MOVING_STATE);  // blend lerp(0, 15, 0.1)
  EXPECT_NEAR(controller->blendTree, 1.5f, 1e-4f);
  // dir = forward × d² = (0, 0, 4): forward blend 4 × 1.5, sideways 0.
  EXPECT_NEAR(animator->GetFloat("Forward"), 6.0f, 1e-3f);
  EXPECT_NEAR(animator->GetFloat("Right"), 0.0f, 1e-3f);
  // Enough frames to finish the ramp. The bound below allows it to pass 1 by one step, up to 1.1,
  // while the blend must settle at 15.
  for (int i = 0; i < 20; ++i) Step(State::MOVING_STATE);
  EXPECT_LE(controller->blendTreeTime, 1.0f + 5.0f * kFrame);
  EXPECT_NEAR(controller->blendTree, 15.0f, 1e-3f);
}

// One entry is too few for the three indexed roles. The dash state is never taken over as the last
// state, and two frames produce a single log entry, not one per frame.
TEST(CharacterVisualParametersTest, ShortParameterListsAreSkippedWithALog) {
  engine::World world;
  CharacterVisualParameters params;
  params.AnimatorParameters = {{"Action", Type::Int, false, 3, 0.0f, false}};
  auto* controller = world.CreateGameObject("Model")->AddComponent<CharacterVisualController>();
  controller->_VisualParameters = &params;
  params._CurrentState = State::DASHING_STATE;
  world.RunFrame(kFrame);
  world.RunFrame(kFrame);
  EXPECT_EQ(controller->_LastState, State::IDLE_STATE);
  size_t errors = 0;
  for (const auto& entry : world.GetConsole().Entries()) {
    if (entry.message.find("at least three") != std::string::npos) ++errors;
  }
  EXPECT_EQ(errors, 1u);
}

// The ball's height of 5 must not tilt the object, so the expected turn is about the vertical axis
// alone.
TEST(LookAtComponentTest, TurnsTowardsTheBallWithAnAllowanceGrowingWithUptime) {
  engine::World world;
  engine::GameObject* ball = world.CreateGameObject("Ball");
  auto* look = world.CreateGameObject("Character")->AddComponent<LookAtComponent>();
  look->_ball = &ball->GetTransform();
  look->m_Speed = 100.0f;
  ball->GetTransform().SetPosition({10, 5, 0});  // 90° to the right
  world.RunFrame(0.1f);                          // 0.1 s × 100 = 10°
  EXPECT_NEAR(look->GetTransform().EulerAngles().y, 10.0f, 0.05f);
  // The allowances of the following frames are 20°, 30° and 40°, so 10° becomes 30°, 60° and then
  // 90°, where it stays for the remaining frames.
  for (int i = 0; i < 20; ++i) world.RunFrame(0.1f);
  EXPECT_NEAR(look->GetTransform().EulerAngles().y, 90.0f, 0.05f);

  ball->GetTransform().SetPosition({0, 5, 0});  // straight above: unrotated
  // After 22 frames of 0.1 s the allowance is about 220°, so the 90° turn back completes in this
  // one frame.
  world.RunFrame(0.1f);
  EXPECT_NEAR(engine::Quaternion::Angle(look->GetTransform().Rotation(), engine::Quaternion::Identity()), 0.0f, 0.05f);
}

}  // namespace
}  // namespace front_end
