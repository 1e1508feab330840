/*
 * Checks tree generation and drawing by running real frames in a small world. The fixture builds a
 * tree whose settings a test may still change, because generation waits for the first frame. Tests
 * then inspect the branch list and buffer, replay the random draws on a second generator, or
 * compare the recorded draws. Later changes to the recipe need an explicit OnValidate to take
 * effect.
 */
#include "assets/effects/tree_branches.h"

#include <gtest/gtest.h>

#include <cmath>

#include "assets/effects/tree_particles.h"
#include "platform/engine/game_object.h"
#include "platform/engine/mathf.h"
#include "platform/engine/random.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "platform/native/graphics_device.h"

namespace effects {
namespace {

using engine::Vector3;

constexpr float kFrame = 1.0f / 60.0f;

// Both variations are 0.5, so a length or angle v lands between v / 2 and v; tests that need exact
// values set them to 0 or use an angle of 0.
TreeData Level(int count, float spread, float angle, float length) {
  TreeData d;
  d.branchCount = count;
  d.spread = spread;
  d.angle = angle;
  d.randomAngle = 0.5f;
  d.length = length;
  d.randomLength = 0.5f;
  d.thickness = 0.5f;
  return d;
}

class TreeTest : public ::testing::Test {
 protected:
  // A tree (with particles when asked) that starts on the first frame.
  TreeBranches* AddTree(std::vector<TreeData> levels, int seed = 9) {
    object_ = world_.CreateGameObject("Tree");
    tree_ = object_->AddComponent<TreeBranches>();
    tree_->data = std::move(levels);
    tree_->randomSeed = seed;
    // LateUpdate draws nothing without a material, so every tree gets one.
    tree_->material = engine::Material::Create("Bark");
    return tree_;
  }
  // Runs one frame and returns the draws recorded for it; the first call also runs Start and thus
  // generates the tree.
  const std::vector<engine::ProceduralDraw>& Frame() {
    world_.RunFrame(kFrame);
    return engine::Graphics::Of(world_).Draws();
  }

  // Owns the objects and components that the raw pointers below refer to.
  engine::World world_;
  engine::GameObject* object_ = nullptr;
  TreeBranches* tree_ = nullptr;
};

// The levels give 1 trunk, 2 children and 2 x 2 grandchildren, 7 in all. The radius is the base
// radius 1 times thickness 0.5.
TEST_F(TreeTest, BranchesAreDepthFirstWithParentsFirst) {
  AddTree({Level(1, 1, 0, 4), Level(2, 1, 30, 2), Level(2, 0, 20, 1)});
  Frame();
  const std::vector<TreeBranch>& b = tree_->branches;
  ASSERT_EQ(b.size(), 7u);
  // Entry 1 is followed by its own children 2 and 3 before its sibling 4, whose children are 5 and
  // 6.
  const int parents[] = {-1, 0, 1, 1, 0, 4, 4};
  for (size_t i = 0; i < b.size(); ++i) EXPECT_EQ(b[i].parent, parents[i]) << i;
  EXPECT_EQ(tree_->densities.size(), b.size());
  for (const TreeBranch& branch : b) EXPECT_FLOAT_EQ(branch.radius, 0.5f);
  // Spread 0 and every first child: the start is the parent's tip.
  for (size_t i : {1u, 2u, 3u, 5u, 6u}) {
    // Entry 4 is left out of the loop: as a second child with spread 1 it may start anywhere along
    // the trunk.
    const TreeBranch& parent = b[size_t(b[i].parent)];
    EXPECT_NEAR(Vector3::Distance(b[i].pos, parent.pos + parent.dir), 0.0f, 1e-4f) << i;
  }
  // The buffer holds the list.
  ASSERT_TRUE(tree_->computebuffer());
  EXPECT_EQ(tree_->computebuffer()->Count(), 7);
  EXPECT_EQ(tree_->computebuffer()->Element<TreeBranch>(3).parent, 1);
}

TEST_F(TreeTest, EachBranchDrawsLengthTiltTwistAndSpreadInOrder) {
  AddTree({Level(1, 1, 40, 4), Level(2, 1, 30, 2)}, 1234);
  Frame();
  // A generator with the same seed must be asked for the same ranges in the same order as
  // SpawnBranch; values that are not checked still have to be drawn, or all later ones would
  // shift.
  engine::Random model;
  model.InitState(1234);
  const auto vary = [&](float value, float intensity) {
    return model.Range(engine::mathf::Clamp01(1.0f - intensity) * value, value);
  };
  // The trunk: tilted about x, then twisted about y; its start is the origin.
  const float len0 = vary(4, 0.5f), tilt0 = vary(40, 0.5f);
  model.Range(0.0f, 360.0f);
  // The trunk has no parent length, so its offset is 0, yet the draw is still consumed.
  EXPECT_EQ(vary(0, 1), 0.0f);
  const TreeBranch& trunk = tree_->branches[0];
  EXPECT_NEAR(trunk.dir.Magnitude(), len0, 1e-4f);
  // The tilt takes the trunk off the y axis by tilt0, leaving len0 x cos(tilt0) upwards; the twist
  // about y does not alter that height.
  EXPECT_NEAR(trunk.dir.y / len0, std::cos(tilt0 * engine::kDeg2Rad), 1e-4f);
  EXPECT_EQ(trunk.pos, Vector3::Zero());
  // First child: starts at the tip (parentLen 0); second: `off` along the trunk.
  const float len1 = vary(2, 0.5f);
  vary(30, 0.5f);
  model.Range(0.0f, 360.0f);
  // The first child's offset range is empty as well, since it is given a parent length of 0.
  vary(0, 1);
  EXPECT_NEAR(tree_->branches[1].dir.Magnitude(), len1, 1e-4f);
  const float len2 = vary(2, 0.5f);
  vary(30, 0.5f);
  model.Range(0.0f, 360.0f);
  const float off = vary(len0, 1);
  EXPECT_NEAR(tree_->branches[2].dir.Magnitude(), len2, 1e-4f);
  // The trunk starts at the origin, so stepping back len0 - off from its tip leaves a point off
  // along its direction.
  EXPECT_NEAR(Vector3::Distance(tree_->branches[2].pos, trunk.dir.Normalized() * off), 0.0f, 1e-4f);
}

TEST_F(TreeTest, TheSameSeedGrowsTheSameTreeAndLeavesTheWorldsRandomAlone) {
  AddTree({Level(1, 1, 10, 3), Level(3, 1, 35, 1.5f), Level(2, 0.5f, 25, 0.7f)}, 77);
  // Gives the world's generator a known state before the tree first uses it.
  engine::Random::Of(world_).InitState(5);
  Frame();
  // A copy, because OnValidate clears and refills the list.
  const std::vector<TreeBranch> first = tree_->branches;
  tree_->OnValidate();
  ASSERT_EQ(tree_->branches.size(), first.size());
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(tree_->branches[i].pos, first[i].pos);
    EXPECT_EQ(tree_->branches[i].dir, first[i].dir);
  }
  engine::Random untouched;
  untouched.InitState(5);
  // After two generations the next value must still be the first one that seed 5 yields.
  EXPECT_EQ(engine::Random::Of(world_).Value(), untouched.Value());
}

TEST_F(TreeTest, BoundsHoldEveryBranchAndTheOriginGrownByATenth) {
  AddTree({Level(1, 1, 0, 4)});
  // Set before the first frame, so the trunk is exactly vertical and 4 long.
  tree_->data[0].randomLength = 0;
  tree_->data[0].randomAngle = 0;
  Frame();
  EXPECT_NEAR(tree_->bounds.Min().y, -0.05f, 1e-6f);
  EXPECT_NEAR(tree_->bounds.Max().y, 4.05f, 1e-5f);
  // The branch has no width along x, so only the margin of 0.1 remains there.
  EXPECT_NEAR(tree_->bounds.Size().x, 0.1f, 1e-5f);
}

TEST_F(TreeTest, NoLevelsOrNoBranchesOrAWeakDeviceDrawNothing) {
  // An empty recipe yields no branches, so neither the tree nor its particles have anything to
  // draw.
  AddTree({});
  object_->AddComponent<TreeParticles>()->material = engine::Material::Create("Leaves");
  EXPECT_TRUE(Frame().empty());
  EXPECT_FALSE(tree_->computebuffer());

  // The trunk is made, but the second level's loop runs zero times, so the recursion never reaches
  // the third.
  tree_->data = {Level(1, 1, 0, 1), Level(0, 1, 0, 1), Level(3, 1, 0, 1)};
  tree_->OnValidate();
  EXPECT_EQ(tree_->branches.size(), 1u);  // a level of 0 stops the tree

  // Level 44 is the highest without buffers; OnValidate releases the old one and builds no other.
  native::GraphicsDevice::Of(world_).SetGraphicsShaderLevel(44);
  tree_->OnValidate();
  EXPECT_FALSE(tree_->computebuffer());
  EXPECT_TRUE(Frame().empty());
}

TEST_F(TreeTest, DetailCutsTubeSidesAndParticlesWithDistance) {
  engine::GameObject* camera = world_.CreateGameObject("Camera");
  // The tag and camera must be in place before the first frame, because the tree looks up the main
  // camera once, in Start.
  camera->SetTag(engine::Camera::kMainCameraTag);
  camera->AddComponent<engine::Camera>();
  AddTree({Level(1, 1, 0, 4)});
  // Layer densities default to 0, which would leave the particles without a buffer.
  tree_->data[0].layer1 = 1;
  tree_->baseSegments = 10;
  tree_->lodMinParticles = 0.5f;
  TreeParticles* leaves = object_->AddComponent<TreeParticles>();
  leaves->material = engine::Material::Create("Leaves");
  leaves->count = 100;
  Frame();
  struct Case {
    float distance;
    int segments;
    int particles;
  };
  // Half-way: 3 + floor(0.5 x 7) = 6 sides and floor(0.75 x 100) particles;
  // far: 3 sides and floor(0.5 x 100), not none.
  const Case cases[] = {{5, 10, 100}, {10, 10, 100}, {30, 6, 75}, {50, 3, 50}, {80, 3, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    // The tree stands at the origin, so z is the distance; no regeneration is needed, as the
    // factor is computed every frame.
    camera->GetTransform().SetPosition({0, 0, c.distance});
    const std::vector<engine::ProceduralDraw>& draws = Frame();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].properties.GetInt("_BaseSegments"), c.segments);
    EXPECT_EQ(draws[0].vertexCount, 1 * c.segments * 6);
    // A particle is drawn as two triangles of three vertices.
    EXPECT_EQ(draws[1].vertexCount, c.particles * 2 * 3);
    EXPECT_EQ(draws[1].layer, 0);
  }
  // The camera is still 80 away, so the full count shows that distance no longer matters.
  tree_->lodEnabled = false;
  EXPECT_EQ(Frame()[1].vertexCount, 100 * 6);
  EXPECT_EQ(tree_->lodFactor, 1.0f);
}

TEST_F(TreeTest, TreeParticlesFollowTheChosenLayersDensities) {
  // An angle of 0 stays 0 under variation, and spread 0 starts both children at the trunk's tip,
  // so the second level lies wholly above the trunk.
  AddTree({Level(1, 1, 0, 4), Level(2, 0, 0, 1)});  // vertical, children on the tip
  tree_->data[1].layer4 = 2;                        // only the second level
  TreeParticles* leaves = object_->AddComponent<TreeParticles>();
  leaves->material = engine::Material::Create("Leaves");
  leaves->particleLayer = TreeParticles::ParticleLayer::Layer4;
  leaves->count = 500;
  Frame();
  ASSERT_TRUE(leaves->computebuffer());
  const float trunk_top = tree_->branches[0].dir.y;
  for (int i = 0; i < 500; ++i) {
    // With the trunk's layer 4 density at 0, no particle may sit below its top; the tolerance
    // absorbs rounding.
    EXPECT_GE(leaves->computebuffer()->Element<TreeParticles::Point>(size_t(i)).pos.y, trunk_top - 1e-4f);
  }
  EXPECT_EQ(leaves->block->GetVector("_BoxMax").XYZ(), tree_->bounds.Max());

  leaves->particleLayer = TreeParticles::ParticleLayer::Layer2;  // all zero
  // No branch has a density in this layer, so regenerating must leave the particles without a
  // buffer.
  leaves->OnValidate();
  EXPECT_FALSE(leaves->computebuffer());
}

}  // namespace
}  // namespace effects
