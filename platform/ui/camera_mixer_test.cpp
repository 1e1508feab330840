/*
 * Drives a mixer and a brain through whole frames and compares the weights, the mixed shot and the
 * camera picked. The fixture puts three views under one mixer and a brain on a real camera;
 * SwitchTo tweens the weights the way a caller would. Tests that involve the brain run a frame
 * first, since it picks and films only in its late update.
 */
#include "platform/ui/camera_mixer.h"

#include <gtest/gtest.h>

#include "platform/engine/world.h"
#include "platform/ui/tween.h"

namespace ui {
namespace {

// A mixer with three child shots and a brain on a camera.
class CameraMixerTest : public ::testing::Test {
 protected:
  // The views stand at x = 0, 10 and 20 with fields of 40, 50 and 60, so a mixed value shows which
  // views went into it. Only the first has a weight at the start.
  CameraMixerTest() {
    engine::GameObject* rig = world_.CreateGameObject("rig");
    mixer_ = rig->AddComponent<CameraMixer>();
    for (int i = 0; i < 3; ++i) {
      engine::GameObject* child = world_.CreateGameObject("view", rig);
      child->GetTransform().SetLocalPosition({static_cast<float>(i) * 10.0f, 0, 0});
      auto* shot = child->AddComponent<VirtualCamera>();
      shot->SetFieldOfView(40.0f + 10.0f * i);
      views_.push_back(shot);
    }
    mixer_->SetWeight(0, 1.0f);
    engine::GameObject* main = world_.CreateGameObject("camera");
    camera_ = main->AddComponent<engine::Camera>();
    brain_ = main->AddComponent<CameraBrain>();
  }
  // The hub's view switch: blend every weight towards `target` in 0.6 s.
  void SwitchTo(int target) {
    // The old tween has to stop before the weights are read, or both would go on writing them.
    blend_.Kill();
    std::vector<float> from;
    for (int i = 0; i < 3; ++i) from.push_back(mixer_->GetWeight(i));
    blend_ = TweenFloat(world_, 0.0f, 1.0f, 0.6f, [this, from, target](float s) {
               for (int i = 0; i < 3; ++i) {
                 const float w = from[i];
                 // Weights that sum to 1 at the start keep that sum: the target gains (1 - w) * s,
                 // and the others together lose the same amount.
                 mixer_->SetWeight(i, i == target ? w + (1.0f - w) * s : (1.0f - s) * w);
               }
             }).SetEase(Ease::kOutCubic);
  }

  // Declared before blend_, so it is destroyed after it.
  engine::World world_;
  CameraMixer* mixer_ = nullptr;
  std::vector<VirtualCamera*> views_;
  engine::Camera* camera_ = nullptr;
  CameraBrain* brain_ = nullptr;
  Tween blend_;
};

TEST_F(CameraMixerTest, ASecondSwitchBlendsOnFromWhereTheFirstStood) {
  SwitchTo(1);
  world_.RunFrame(0.3f);
  // Halfway through 0.6 s the cubic ease-out stands at 1 - 0.5^3 = 0.875.
  EXPECT_NEAR(mixer_->GetWeight(1), 0.875f, 1e-5f);
  EXPECT_NEAR(mixer_->GetWeight(0), 0.125f, 1e-5f);
  SwitchTo(2);
  world_.RunFrame(0.6f);
  EXPECT_FLOAT_EQ(mixer_->GetWeight(2), 1.0f);
  EXPECT_FLOAT_EQ(mixer_->GetWeight(0), 0.0f);
  EXPECT_FLOAT_EQ(mixer_->GetWeight(1), 0.0f);
  // The third view's own field and position, since it alone has weight left.
  EXPECT_FLOAT_EQ(camera_->FieldOfView(), 60.0f);
  EXPECT_EQ(camera_->GetTransform().Position(), (engine::Vector3{20, 0, 0}));
}

TEST_F(CameraMixerTest, TheMixedShotAveragesByWeight) {
  mixer_->SetWeight(0, 1.0f);
  mixer_->SetWeight(1, 3.0f);
  const CameraShot shot = mixer_->Shot();
  // (1 * 40 + 3 * 50) / 4 = 47.5, and for x (1 * 0 + 3 * 10) / 4 = 7.5.
  EXPECT_FLOAT_EQ(shot.field_of_view, 47.5f);
  EXPECT_FLOAT_EQ(shot.position.x, 7.5f);
}

TEST_F(CameraMixerTest, TheHighestPriorityShotGoesLive) {
  engine::GameObject* stadium = world_.CreateGameObject("stadium");
  auto* stadium_camera = stadium->AddComponent<VirtualCamera>();
  mixer_->SetPriority(12);
  stadium_camera->SetPriority(10);
  world_.RunFrame(0.1f);
  EXPECT_EQ(brain_->ActiveVirtualCamera(), mixer_);
  // The hand-over: one above the larger of the others.
  stadium_camera->SetPriority(std::max(10, mixer_->Priority()) + 1);
  EXPECT_EQ(stadium_camera->Priority(), 13);
  world_.RunFrame(0.1f);
  EXPECT_EQ(brain_->ActiveVirtualCamera(), stadium_camera);
  stadium_camera->SetEnabled(false);
  world_.RunFrame(0.1f);
  EXPECT_EQ(brain_->ActiveVirtualCamera(), mixer_);
}

// The brain keeps the shots it picks from: one made, deactivated, reactivated or destroyed after its first pick
// counts from the next frame.
TEST_F(CameraMixerTest, AShotMadeOrRemovedAfterTheFirstPickCountsAtTheNextFrame) {
  // This frame fills the list of cameras, so the steps below test that it is refreshed.
  world_.RunFrame(0.1f);
  ASSERT_EQ(brain_->ActiveVirtualCamera(), mixer_);
  engine::GameObject* replay = world_.CreateGameObject("replay");
  auto* replay_camera = replay->AddComponent<VirtualCamera>();
  replay_camera->SetPriority(20);
  world_.RunFrame(0.1f);
  EXPECT_EQ(brain_->ActiveVirtualCamera(), replay_camera);
  replay->SetActive(false);
  world_.RunFrame(0.1f);
  EXPECT_EQ(brain_->ActiveVirtualCamera(), mixer_);
  replay->SetActive(true);
  world_.RunFrame(0.1f);
  EXPECT_EQ(brain_->ActiveVirtualCamera(), replay_camera);
  world_.Destroy(replay);
  // With two frames the check does not depend on whether the removal takes effect before or after
  // the first one's pick.
  world_.RunFrame(0.1f);
  world_.RunFrame(0.1f);
  EXPECT_EQ(brain_->ActiveVirtualCamera(), mixer_);
}

TEST_F(CameraMixerTest, TheOrbitTurnsAboutTheFollowTarget) {
  engine::GameObject* hips = world_.CreateGameObject("Hips");
  views_[0]->SetFollow(&hips->GetTransform());
  views_[0]->SetHorizontalAxisValue(90.0f);
  const CameraShot shot = views_[0]->Shot();
  EXPECT_NEAR(shot.position.x, 0.0f, 1e-4f);  // it stood at the target
  views_[1]->SetFollow(&hips->GetTransform());
  views_[1]->SetHorizontalAxisValue(90.0f);
  const CameraShot turned = views_[1]->Shot();
  EXPECT_NEAR(turned.position.x, 0.0f, 1e-4f);
  // The offset of 10 along x ends up along z; the absolute value leaves the direction of the turn
  // open.
  EXPECT_NEAR(std::fabs(turned.position.z), 10.0f, 1e-4f);
}

}  // namespace
}  // namespace ui
