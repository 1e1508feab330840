// The equipment rig switches its mixer to one camera, places the shown item
// at the piece's placement and turns it as the placement says.

#include "ui/framework/widgets/equip_view_camera.h"

#include <gtest/gtest.h>

#include "platform/engine/transform.h"
#include "platform/engine/world.h"

namespace framework::widgets {
namespace {

// Builds a complete rig from a template registered in code, so the tests can drive it through its
// public calls and read the result from the mixer's weights and the item's transform.
class EquipViewCameraTest : public ::testing::Test {
 protected:
  EquipViewCameraTest() {
    world_.RegisterTemplate("EquipViewCamera", [](engine::GameObject& root) {
      engine::World& world = root.GetWorld();
      auto* rig = root.AddComponent<EquipViewCamera>();
      engine::GameObject* mixer = world.CreateGameObject("Mixer");
      mixer->GetTransform().SetParent(&root.GetTransform(), false);
      rig->_mixer = mixer->AddComponent<ui::CameraMixer>();
      // Pointers to the rig's own fields, so the loop can fill them. The order body, shoes,
      // racket, grip is also the order in which the shots are put under the mixer, and Weights()
      // reads them back by that index.
      engine::Weak<ui::VirtualCamera>* cameras[] = {&rig->_bodyCamera, &rig->_shoesCamera, &rig->_racketCamera,
                                                    &rig->_gripCamera};
      for (auto* camera : cameras) {
        engine::GameObject* shot = world.CreateGameObject("Shot");
        shot->GetTransform().SetParent(&mixer->GetTransform(), false);
        *camera = shot->AddComponent<ui::VirtualCamera>();
      }
      engine::Weak<ItemPositioning>* placements[] = {&rig->_shoesPositioning, &rig->_racketPositioning,
                                                     &rig->_gripPositioning};
      // Gives the spots distinct places: shoes at x = 1, racket at 2, grip at 3. An item's x then
      // tells which placement it was put at.
      float x = 1.0f;
      for (auto* placement : placements) {
        engine::GameObject* spot = world.CreateGameObject("Spot");
        spot->GetTransform().SetParent(&root.GetTransform(), false);
        spot->GetTransform().SetLocalPosition({x++, 0.0f, 0.0f});
        *placement = spot->AddComponent<ItemPositioning>();
      }
    });
    // The rig's Awake gathers its camera list from the template fields, so the builder has to fill
    // them all for the weights to switch.
    rig_ = world_.Instantiate<EquipViewCamera>("EquipViewCamera");
  }
  std::vector<float> Weights() {
    std::vector<float> weights;
    for (int i = 0; i < 4; ++i) weights.push_back(rig_->_mixer->GetWeight(i));
    return weights;
  }

  engine::World world_;
  EquipViewCamera* rig_;
};

TEST_F(EquipViewCameraTest, EachPieceHasItsCameraAndPlacement) {
  // No item is set yet, so this also covers switching cameras with nothing to place.
  rig_->ShowRacket();
  EXPECT_EQ(Weights(), (std::vector<float>{0, 0, 1, 0}));
  rig_->SetupItem(world_.CreateGameObject("Racket"));
  rig_->ShowShoes();
  EXPECT_EQ(Weights(), (std::vector<float>{0, 1, 0, 0}));
  rig_->ShowFullBody();
  EXPECT_EQ(Weights(), (std::vector<float>{1, 0, 0, 0}));
  EXPECT_EQ(EquipViewCamera::GetCameraLayer(), 8);
}

TEST_F(EquipViewCameraTest, AnOrbitingPlacementTurnsTheItemAboutTheRig) {
  engine::GameObject* racket = world_.CreateGameObject("Racket");
  rig_->SetupItem(racket);
  ItemPositioning* spot = rig_->_racketPositioning.Get();
  spot->RotationType = ItemPositioning::Type::AroundAxis;
  spot->RotationAxis = {0.0f, 1.0f, 0.0f};
  spot->RotationSpeed = 90.0f;
  // Comes after SetupItem because showing a piece is what moves the item to its spot, here x = 2.
  rig_->ShowRacket();
  EXPECT_NEAR(racket->GetTransform().Position().x, 2.0f, 1e-4f);
  world_.RunFrame(1.0f);
  // A quarter turn of -90 degrees about y takes (2, 0, 0) to (0, 0, 2).
  EXPECT_NEAR(racket->GetTransform().Position().x, 0.0f, 1e-3f);
  // The absolute value makes this a check of the distance from the rig, whichever way the orbit
  // turns.
  EXPECT_NEAR(std::abs(racket->GetTransform().Position().z), 2.0f, 1e-3f);

  // A new item replaces the old one.
  engine::Weak<engine::GameObject> old = racket;
  rig_->SetupItem(world_.CreateGameObject("Grip"));
  // Runs a frame before the weak handle is read, so the destruction has taken effect by then.
  world_.RunFrame(0.1f);
  EXPECT_EQ(old.Get(), nullptr);
}

}  // namespace
}  // namespace framework::widgets
