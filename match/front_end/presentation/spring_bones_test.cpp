#include "match/front_end/presentation/spring_bones.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"

namespace front_end {
namespace {

constexpr float kBoneFrame = 1.0f / 60.0f;

// A net of two bones in a row (x 0 and 1 below its root) and two colliders of radius 0.5: only `listed` is given
// to the net; `other` stands in the same place.
class SpringBonesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::GameObject* net = world.CreateGameObject("Net");
    engine::GameObject* root = world.CreateGameObject("Bones", net);
    for (float x : {0.0f, 1.0f}) {
      bones.push_back(&world.CreateGameObject("Bone", root)->GetTransform());
      bones.back()->SetLocalPosition({x, 0.0f, 0.0f});
    }
    animation = net->AddComponent<SpringBones>();
    animation->root = &root->GetTransform();
    animation->radius = 0.1f;
    animation->SetEnabled(false);
    listed = world.CreateGameObject("Ball")->AddComponent<BoneCollider>();
    other = world.CreateGameObject("Player")->AddComponent<BoneCollider>();
    animation->colliders.push_back(listed);
  }

  void Place(BoneCollider* collider, engine::Vector3 at) { collider->GetTransform().SetPosition(at); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.RunFrame(kBoneFrame);
  }
  engine::Vector3 Bone(int i) const { return bones[i]->Position(); }

  engine::World world;
  std::vector<engine::Transform*> bones;
  SpringBones* animation = nullptr;
  BoneCollider* listed = nullptr;
  BoneCollider* other = nullptr;
};

TEST_F(SpringBonesTest, OnlyAListedColliderPushesTheBonesItReaches) {
  // Just behind bone 0, within reach of it (0.5 + 0.1) and out of reach of bone 1.
  Place(listed, {0.0f, 0.0f, 0.3f});
  Place(other, {1.0f, 0.0f, 0.3f});
  animation->SetEnabled(true);
  Frames(1);
  EXPECT_NEAR((Bone(0) - engine::Vector3(0.0f, 0.0f, 0.3f)).Magnitude(), 0.6f, 1e-4f) << "pushed to the reach";
  EXPECT_LT(Bone(0).z, 0.0f) << "away from the collider";
  EXPECT_EQ(Bone(1), engine::Vector3(1.0f, 0.0f, 0.0f)) << "the unlisted collider is not felt";
}

TEST_F(SpringBonesTest, TheBonesSpringBackAndStandAtRestWhileOff) {
  Place(listed, {0.0f, 0.0f, 0.3f});
  animation->SetEnabled(true);
  // Thrown back by the push, it settles against the collider.
  Frames(600);
  ASSERT_NEAR(Bone(0).z, -0.3f, 1e-3f);
  // The collider leaves: the bone swings back towards its rest place and settles there.
  Place(listed, {0.0f, 10.0f, 0.0f});
  Frames(1);
  const float afterOne = Bone(0).z;
  EXPECT_GT(afterOne, -0.3f);
  EXPECT_LT(afterOne, 0.0f) << "part of the way in one step";
  Frames(600);
  EXPECT_NEAR(Bone(0).z, 0.0f, 1e-3f);

  // Off, a collider on the bones moves nothing, and switching off puts a pushed bone back at once.
  Place(listed, {0.0f, 0.0f, 0.3f});
  Frames(3);
  ASSERT_LT(Bone(0).z, -0.2f);
  animation->SetEnabled(false);
  EXPECT_EQ(Bone(0), engine::Vector3(0.0f, 0.0f, 0.0f));
  Frames(3);
  EXPECT_EQ(Bone(0), engine::Vector3(0.0f, 0.0f, 0.0f));
}

TEST_F(SpringBonesTest, ADestroyedColliderIsSkipped) {
  Place(listed, {0.0f, 0.0f, 0.3f});
  world.Destroy(&listed->GetGameObject());
  Frames(1);
  animation->SetEnabled(true);
  Frames(3);
  EXPECT_EQ(Bone(0), engine::Vector3(0.0f, 0.0f, 0.0f));
}

}  // namespace
}  // namespace front_end
