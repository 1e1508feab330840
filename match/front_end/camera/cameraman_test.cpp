/*
 * Drives Cameraman, its guides and two components that feed them through an engine::World, then
 * compares the camera's pose and field of view with expected values. The fixture supplies a 1920
 * by 1080 screen, one camera and one Cameraman; a test adds guides, sets fields, runs frames and
 * checks. Smoothing is 0 unless a test sets it, so a single frame lands on the final pose. Several
 * tests build on the pose an earlier frame left, so the order of their steps matters.
 */
#include "match/front_end/camera/cameraman.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "match/front_end/camera/adjust_camera.h"
#include "match/front_end/camera/cameraman_guide.h"
#include "match/front_end/camera/kestrum_camera_guide.h"
#include "match/tuning/world_tuning.h"
#include "platform/engine/camera.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"

namespace front_end {
namespace {

using engine::Vector3;

constexpr float kFrame = 1.0f / 60.0f;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameramanTest : public ::testing::Test {
 protected:
  CameramanTest() {
    world.GetScreen().SetSize(1920, 1080);
    engine::GameObject* cam = world.CreateGameObject("Camera");
    camera = cam->AddComponent<engine::Camera>();
    // This differs from the base of 45, so a frame that skipped framing can be told from one that
    // ran.
    camera->SetFieldOfView(40.0f);
    cameraman = world.CreateGameObject("Cameraman")->AddComponent<Cameraman>();
    cameraman->camera = camera;
    cameraman->baseFov = 45.0f;
    cameraman->minFov = 35.0f;
    cameraman->maxFov = 55.0f;
  }

  CameramanAnchor* Anchor(Vector3 at, float weight, std::vector<std::string> states = {}) {
    engine::GameObject* go = world.CreateGameObject("Anchor");
    go->GetTransform().SetPosition(at);
    auto* anchor = go->AddComponent<CameramanAnchor>();
    // Weight and states can be set after the component is added, because each framing pass reads
    // them anew.
    anchor->weight = weight;
    anchor->states = std::move(states);
    return anchor;
  }

  CameramanTarget* Target(Vector3 at, float weight, bool mustBeVisible = false, std::vector<std::string> states = {}) {
    engine::GameObject* go = world.CreateGameObject("Target");
    go->GetTransform().SetPosition(at);
    auto* target = go->AddComponent<CameramanTarget>();
    target->weight = weight;
    target->mustBeVisible = mustBeVisible;
    target->states = std::move(states);
    return target;
  }

  Vector3 Position() const { return camera->GetTransform().Position(); }
  void Frame() { world.RunFrame(kFrame); }

  engine::World world;
  engine::Camera* camera = nullptr;
  Cameraman* cameraman = nullptr;
};

TEST_F(CameramanTest, StandsAtTheWeightedAnchorsOfTheStateAndLooksAtTheTargets) {
  Anchor({0, 5, -10}, 1, {"Player0"});
  Anchor({0, 5, -30}, 1, {"Player0Defense"});
  Anchor({10, 5, -10}, 3);
  Target({0, 0, 0}, 1, false, {"Player0", "Player0Defense"});
  Target({4, 0, 0}, 1, false, {"Player0Defense"});

  // For Player0 the listed anchor and the unrestricted one count: x = (0 · 1 + 10 · 3) / 4 = 7.5.
  // With the filter off all three count: x = 30 / 5 = 6 and z = (-10 - 30 - 30) / 5 = -14.
  struct Case {
    const char* state;
    bool smart;
    Vector3 position;
    Vector3 lookAt;
  };
  // clang-format off
  const Case cases[] = {
      {"Player0",        true,  {7.5f, 5, -10}, {0, 0, 0}},
      {"Player0Defense", true,  {7.5f, 5, -15}, {2, 0, 0}},
      {"player0",        true,  {10, 5, -10},   {0, 0, 0}},  // ordinal: no target, pose kept
      {"Player0",        false, {6, 5, -14},    {2, 0, 0}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state + std::string(c.smart ? " smart" : " all"));
    // Each row starts at (10, 5, -10) looking at the origin, which is the pose the unmatched state
    // must leave unchanged.
    camera->GetTransform().SetPositionAndRotation({10, 5, -10}, engine::Quaternion::LookRotation(Vector3{-10, -5, 10}));
    cameraman->useSmartController = c.smart;
    cameraman->SetState(c.state);
    Frame();
    ExpectNear(Position(), c.position);
    const Vector3 toTarget = (c.lookAt - Position()).Normalized();
    ExpectNear(camera->GetTransform().Forward(), toTarget);
    // The unmatched state skips the pass, so its 45 is the value left by the row before it.
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 45.0f);
  }
}

TEST_F(CameramanTest, KeepsThePoseWithoutAValidGuideOrWithWeightsSummingToZero) {
  CameramanAnchor* anchor = Anchor({0, 5, -10}, 1);
  CameramanTarget* target = Target({0, 0, 0}, 1, false, {"Player1"});
  const engine::Quaternion start = engine::Quaternion::Euler(10, 20, 0);
  camera->GetTransform().SetPositionAndRotation({1, 2, 3}, start);
  cameraman->SetState("Player0");
  Frame();
  ExpectNear(Position(), {1, 2, 3});
  EXPECT_EQ(camera->GetTransform().Rotation(), start);
  // A skipped pass leaves the field of view at the fixture's starting value too.
  EXPECT_FLOAT_EQ(camera->FieldOfView(), 40.0f);

  // With its states cleared the target is valid again, so the zero weight sum is now what stops
  // the pass.
  target->states.clear();
  anchor->weight = 0.0f;
  Frame();
  ExpectNear(Position(), {1, 2, 3});
  EXPECT_FLOAT_EQ(camera->FieldOfView(), 40.0f);

  anchor->weight = 1.0f;
  // The anchors now average well and the targets do not: each list has to have a usable sum.
  target->weight = 0.0f;
  Frame();
  ExpectNear(Position(), {1, 2, 3});
}

TEST_F(CameramanTest, PullsBackUntilEveryMustBeVisibleTargetIsInFrameAndNeverPushesForward) {
  Anchor({0, 10, -10}, 1);
  Target({0, 0, 0}, 1);
  // Weight 0 keeps these two out of the look-at average while they still count for spacing, so the
  // camera goes on aiming at the origin.
  CameramanTarget* right = Target({12, 0, 8}, 0, true);
  CameramanTarget* left = Target({-12, 0, -4}, 0, true);
  // Without influence the field of view stays at the base, so pulling back is the one way left to
  // fit the targets.
  cameraman->fovIncluence = 0.0f;
  Frame();
  EXPECT_FLOAT_EQ(camera->FieldOfView(), 45.0f);
  EXPECT_GT((Position() - Vector3{0, 10, -10}).Magnitude(), 1.0f);
  // Pulled straight back along the look direction.
  ExpectNear((Vector3{0, 0, 0} - Position()).Normalized(), camera->GetTransform().Forward());
  for (Vector3 p : {Vector3{12, 0, 8}, Vector3{-12, 0, -4}}) {
    const Vector3 v = camera->WorldToViewportPoint(p);
    // Viewport coordinates run from 0 to 1 across the frame; the tolerance absorbs rounding for a
    // target that lands on the edge.
    EXPECT_GE(v.x, -1e-3f);
    EXPECT_LE(v.x, 1.0f + 1e-3f);
    EXPECT_GE(v.y, -1e-3f);
    EXPECT_LE(v.y, 1.0f + 1e-3f);
  }

  // A target already in frame: no spacing, the camera stays on the anchor.
  world.DestroyImmediate(&right->GetGameObject());
  world.DestroyImmediate(&left->GetGameObject());
  // An offset of 0.5 needs a depth of about 0.5 / 1.78 / 0.414 = 0.68 and has 14.1, so the spacing
  // stays 0.
  Target({0.5f, 0, 0}, 0, true);
  Frame();
  ExpectNear(Position(), {0, 10, -10});
}

TEST_F(CameramanTest, FieldOfViewBlendsTheRequiredAngleAndIsClamped) {
  Anchor({0, 0, -10}, 1);
  Target({0, 0, 0}, 1);
  // Without a visible target the required angle is 0, so 45 · 0.5 = 22.5 rises to the minimum of
  // 30. The third row gives 22.5 + 11.31 = 33.81, and the last takes 22.62 alone, which is lifted
  // to 30 again.
  struct Case {
    float influence;
    bool visibleTarget;
    float expected;
  };
  // The visible target at (0, 2, 0) seen from 10 m: 2·atan(2/10) = 22.62°.
  const float required = 2.0f * std::atan(0.2f) * 57.29578f;
  // clang-format off
  const Case cases[] = {
      {0.0f, true,  45.0f},
      {0.5f, false, 30.0f},                                  // 22.5 clamped up
      {0.5f, true,  45.0f * 0.5f + required * 0.5f},
      {1.0f, true,  30.0f},
  };
  // clang-format on
  cameraman->minFov = 30.0f;
  // Weight 0 leaves the view direction level, so this target sits 2 up at a depth of 10.
  CameramanTarget* visible = Target({0, 2, 0}, 0, true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.influence);
    // Deactivating the object takes the target out of its set, which brings the required angle to
    // 0.
    visible->GetGameObject().SetActive(c.visibleTarget);
    cameraman->fovIncluence = c.influence;
    Frame();
    EXPECT_NEAR(camera->FieldOfView(), c.expected, 1e-3f);
  }
}

TEST_F(CameramanTest, SmoothingCarriesThePreviousPoseAndCutLandsExactly) {
  Anchor({0, 0, -10}, 1);
  Target({0, 0, 0}, 1);
  camera->GetTransform().SetPositionAndRotation({0, 0, -20}, engine::Quaternion::Identity());
  // Half of the old pose is kept: z goes from -20 halfway to -10, and the field of view from 40
  // halfway to 45.
  cameraman->transitionSmoothness = 0.5f;
  Frame();
  ExpectNear(Position(), {0, 0, -15});
  EXPECT_NEAR(camera->FieldOfView(), 42.5f, 1e-4f);

  cameraman->transitionSmoothness = 3.0f;  // clamped to 1: frozen
  Frame();
  ExpectNear(Position(), {0, 0, -15});

  // Cut needs no world frame. It sets the freezing value of 3 aside for its own pass and puts it
  // back afterwards.
  cameraman->Cut();
  ExpectNear(Position(), {0, 0, -10});
  EXPECT_FLOAT_EQ(camera->FieldOfView(), 45.0f);
  EXPECT_FLOAT_EQ(cameraman->transitionSmoothness, 3.0f);
}

TEST_F(CameramanTest, InclinationPitchesAboutTheCameraAxis) {
  Anchor({0, 0, -10}, 1);
  Target({0, 0, 0}, 1);
  cameraman->inclination = 10.0f;
  Frame();
  // The view is level before the tilt, so forward.y becomes -sin 10°: a positive inclination
  // pitches the camera down.
  const Vector3 forward = camera->GetTransform().Forward();
  EXPECT_NEAR(std::asin(-forward.y) * 57.29578f, 10.0f, 1e-3f);
}

TEST_F(CameramanTest, DeactivatedGuidesLeaveOnTheSameFrameAndReturn) {
  Anchor({0, 0, -10}, 1);
  CameramanAnchor* second = Anchor({0, 0, -30}, 1);
  Target({0, 0, 0}, 1);
  Frame();
  // Equal weights put the camera midway between z = -10 and z = -30.
  ExpectNear(Position(), {0, 0, -20});
  second->GetGameObject().SetActive(false);
  Frame();
  ExpectNear(Position(), {0, 0, -10});
  second->GetGameObject().SetActive(true);
  Frame();
  ExpectNear(Position(), {0, 0, -20});
  // The returning guide must be listed once; a duplicate would make the size 3.
  EXPECT_EQ(CameramanAnchor::All(world).size(), 2u);
}

TEST_F(CameramanTest, InstanceIsTheLastCreatedAndPerWorld) {
  EXPECT_EQ(Cameraman::Instance(world), cameraman);
  Cameraman* second = world.CreateGameObject("Second")->AddComponent<Cameraman>();
  EXPECT_EQ(Cameraman::Instance(world), second);
  // Another world starts with an empty slot and empty guide sets of its own.
  engine::World other;
  EXPECT_EQ(Cameraman::Instance(other), nullptr);
  EXPECT_TRUE(CameramanAnchor::All(other).empty());
  world.Destroy(&second->GetGameObject());
  Frame();
  // The slot does not fall back to the first Cameraman, which still exists but registers in Awake
  // alone.
  EXPECT_EQ(Cameraman::Instance(world), nullptr);
}

TEST_F(CameramanTest, GuidePlacementReadsTheTuningStoreEveryFrame) {
  tuning::CheatsPreferences& prefs = tuning::CheatsMenuOf(world).Preferences();
  prefs.SetCameraPositionHeightAttack(7.0f);
  prefs.SetCameraPositionOffsetAttack(20.0f);
  prefs.SetCameraTargetHeightDefense(1.0f);
  prefs.SetCameraTargetOffsetDefense(28.0f);

  engine::GameObject* parent = world.CreateGameObject("cameraGuides");
  // With the parent at x = 5, local and world positions differ, so the checks below would notice a
  // mix-up.
  parent->GetTransform().SetPosition({5, 0, 0});
  engine::GameObject* anchorGo = world.CreateGameObject("AnchorGuide", parent);
  anchorGo->AddComponent<CameramanAnchor>();
  auto* anchorGuide = anchorGo->AddComponent<KestrumCameraGuide>();
  anchorGuide->isAttack = true;
  anchorGuide->invertZ = true;
  engine::GameObject* targetGo = world.CreateGameObject("TargetGuide", parent);
  targetGo->AddComponent<CameramanTarget>();
  targetGo->AddComponent<KestrumCameraGuide>();
  // This object has no anchor or target beside the KestrumCameraGuide, so its position must stay
  // as set.
  engine::GameObject* bare = world.CreateGameObject("Bare", parent);
  bare->GetTransform().SetLocalPosition({1, 2, 3});
  bare->AddComponent<KestrumCameraGuide>();

  Frame();
  // The stored offset is a positive 20 and invertZ flips its sign; the height is not affected.
  ExpectNear(anchorGo->GetTransform().LocalPosition(), {0, 7, -20});
  // isAttack was left false on this guide, so it reads the defence values.
  ExpectNear(targetGo->GetTransform().LocalPosition(), {0, 1, 28});
  ExpectNear(bare->GetTransform().LocalPosition(), {1, 2, 3});

  prefs.SetCameraPositionOffsetAttack(22.0f);
  Frame();
  ExpectNear(anchorGo->GetTransform().LocalPosition(), {0, 7, -22});
}

TEST_F(CameramanTest, AdjustCameraSetsTheLimitsAroundTheCalibrationFieldOfView) {
  auto* adjust = world.CreateGameObject("Adjust")->AddComponent<AdjustCamera>();
  adjust->_cameraman = cameraman;
  Frame();
  EXPECT_FLOAT_EQ(cameraman->baseFov, 45.0f);
  EXPECT_FLOAT_EQ(cameraman->minFov, 35.0f);
  EXPECT_FLOAT_EQ(cameraman->maxFov, 55.0f);
  // The limits lie 10 below and 10 above the supplied value, so 60 gives 50 and 70.
  adjust->SetCameraFovSource([] { return 60.0f; });
  Frame();
  EXPECT_FLOAT_EQ(cameraman->minFov, 50.0f);
  EXPECT_FLOAT_EQ(cameraman->maxFov, 70.0f);
}

}  // namespace
}  // namespace front_end
