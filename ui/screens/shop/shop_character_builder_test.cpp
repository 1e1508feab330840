// The shop's character stage: one character at a time, put back to its
// neutral pose and raised every late frame with the camera aimed at the
// unraised head, visible only while the stage's camera renders, and left
// alone once someone else destroyed it.

#include "ui/screens/shop/shop_character_builder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/engine/world.h"

namespace shop {
namespace {

class StagedCharacter final : public engine::Component, public assets::ICharacterCustomization {
 public:
  engine::GameObject& sceneObject() override { return GetGameObject(); }
  engine::Transform& transform() override { return GetGameObject().GetTransform(); }
  ui::Animator* animator() override { return nullptr; }
  engine::Transform* headGizmo() override { return head; }
  const std::map<std::string, engine::Transform*>& bones() override { return bones_; }
  float UIHeightAdjust() override { return 0.4f; }
  void SetVisible(bool value) override { visible = value; }
  void ForceAlphaOne() override { alphaForced = true; }
  void ToggleShadow(bool) override {}
  void ToggleStringVFX(bool) override {}
  void ScanForBones() override {}

  engine::Transform* head = nullptr;
  bool visible = true;
  bool alphaForced = false;

 private:
  std::map<std::string, engine::Transform*> bones_;
};

class CharacterBuilderTest : public ::testing::Test {
 protected:
  // The eye stays at the stage's origin and the root stands 5 units in front of it, which gives
  // the camera test simple numbers.
  CharacterBuilderTest() {
    engine::GameObject* stage = world.CreateGameObject("Stage");
    builder = stage->AddComponent<ShopCharacterBuilder>();
    builder->_rootCharacterTransform = world.CreateGameObject("Root", stage);
    builder->_rootCharacterTransform->GetTransform().SetLocalPosition({0.0f, 0.0f, 5.0f});
    engine::GameObject* eye = world.CreateGameObject("Eye", stage);
    builder->camera = eye->AddComponent<engine::Camera>();
    builder->visibleDuringRenderSetter = eye->AddComponent<effects::VisibleDuringRenderSetter>();
  }
  StagedCharacter* NewCharacter(const char* name) {
    engine::GameObject* object = world.CreateGameObject(name);
    auto* character = object->AddComponent<StagedCharacter>();
    // The head is a child 1 unit above the character's origin, so it moves, turns and scales with
    // the body.
    character->head = &world.CreateGameObject("Head", object)->GetTransform();
    character->head->SetLocalPosition({0.0f, 1.0f, 0.0f});
    return character;
  }

  engine::World world;
  ShopCharacterBuilder* builder = nullptr;
};

TEST_F(CharacterBuilderTest, EveryLateFrameTheCharacterStandsNeutralRaisedAndTheCameraLooksAtTheUnraisedHead) {
  world.RunFrame(0.02f);  // nothing staged: nothing to do
  StagedCharacter* character = NewCharacter("Character");
  builder->Setup(character);
  EXPECT_TRUE(character->alphaForced);
  EXPECT_EQ(character->GetGameObject().Parent(), builder->_rootCharacterTransform.Get());
  // Position, rotation and scale are all disturbed after Setup, so the expectations below hold
  // only if the late frame itself restores them.
  character->transform().SetLocalPosition({3.0f, 2.0f, 1.0f});
  character->transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
  character->transform().SetLocalScale({2.0f, 2.0f, 2.0f});
  world.RunFrame(0.02f);
  // Only the raise of 0.4 is left; the 3, 2 and 1 set above are gone.
  EXPECT_EQ(character->transform().LocalPosition(), (engine::Vector3{0.0f, 0.4f, 0.0f}));
  EXPECT_EQ(character->transform().LocalScale(), engine::Vector3::One());
  EXPECT_NEAR(character->transform().LocalEulerAngles().y, 0.0f, 1e-3f);
  // The head of the neutral pose is at (0, 1, 5) in the world, straight ahead of the eye's height.
  const engine::Vector3 forward = builder->camera->GetGameObject().GetTransform().Forward();
  EXPECT_NEAR(forward.x, 0.0f, 1e-4f);
  // Looking from the origin at (0, 1, 5), forward.y to forward.z is 1 to 5, so both sides agree.
  // Aimed at the raised head the ratio would be 1.4 to 5 and the check would fail.
  EXPECT_NEAR(forward.y * 5.0f, forward.z * 1.0f, 1e-3f);
}

TEST_F(CharacterBuilderTest, ASecondSetupDestroysTheFirstCharacter) {
  StagedCharacter* first = NewCharacter("First");
  builder->Setup(first);
  StagedCharacter* second = NewCharacter("Second");
  builder->Setup(second);
  // A frame is run before the lookup, so the first object's destruction has taken effect by then.
  world.RunFrame(0.02f);
  EXPECT_EQ(world.Find("First"), nullptr);
  EXPECT_EQ(builder->Character(), second);
}

TEST_F(CharacterBuilderTest, TheCharacterShowsOnlyWhileTheStagesCameraRenders) {
  StagedCharacter* character = NewCharacter("Character");
  builder->Setup(character);
  // The render hooks are called by hand in place of a real camera pass. `visible` starts out true,
  // so the change to false after OnPostRender is what shows that the callback is connected.
  builder->visibleDuringRenderSetter->OnPreCull();
  EXPECT_TRUE(character->visible);
  builder->visibleDuringRenderSetter->OnPostRender();
  EXPECT_FALSE(character->visible);
}

TEST_F(CharacterBuilderTest, ACharacterDestroyedBySomeoneElseIsLeftAlone) {
  StagedCharacter* character = NewCharacter("Character");
  builder->Setup(character);
  // Destroyed through the world, without the builder being told. Its weak reference has to notice,
  // both in the late frames and in the visibility callback that is still registered.
  world.Destroy(&character->GetGameObject());
  world.RunFrame(0.02f);
  world.RunFrame(0.02f);
  EXPECT_EQ(builder->Character(), nullptr);
  builder->visibleDuringRenderSetter->OnPreCull();  // reaches nothing
  // The earlier object is already gone, so Setup has nothing to destroy and must still stage the
  // new character.
  builder->Setup(NewCharacter("Next"));
  EXPECT_NE(builder->Character(), nullptr);
}

}  // namespace
}  // namespace shop
