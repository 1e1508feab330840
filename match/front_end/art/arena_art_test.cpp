/*
 * Tests the arena's art components, each in a fresh world, through what they leave behind: static
 * batches, mesh channels, shader globals, render settings and digit materials. Most components are
 * added to an inactive object, wired up and then activated, so that their start-up code sees its
 * references. Frames are stepped by hand with RunFrame, which makes the timed ball speed
 * repeatable. The score tests share a fixture that builds the displays and reads back the numbers
 * shown.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "match/front_end/art/arena_static_batching.h"
#include "match/front_end/art/color_corrector.h"
#include "match/front_end/art/fog_settings.h"
#include "match/front_end/art/score_visual.h"
#include "match/front_end/presentation/game_events.h"
#include "platform/engine/game_object.h"
#include "platform/engine/light.h"
#include "platform/engine/mesh.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/renderer.h"
#include "platform/engine/shader_values.h"
#include "platform/engine/static_batching.h"
#include "platform/engine/transform.h"
#include "platform/engine/vector4.h"
#include "platform/engine/world.h"

namespace front_end {
namespace {

// One arena covers the whole path: the bake at start, the repeated bake, the quad copies, the
// empty list and the flip.
TEST(ArenaStaticBatchingTest, BakesOnceWritesQuadPositionsAndFlips) {
  engine::World world;
  engine::GameObject* root = world.CreateGameObject("Arena");
  engine::GameObject* stand = world.CreateGameObject("Stand", root);
  engine::GameObject* quadRoot = world.CreateGameObject("Boards", root);
  quadRoot->AddComponent<LocalSpaceToUV>();
  engine::GameObject* quad = world.CreateGameObject("Board", quadRoot);
  // Three different coordinates, so that a swapped or local position would show in the uv2 check.
  quad->GetTransform().SetPosition({3, 1, -2});
  engine::MeshPtr shared = engine::Mesh::Create();
  shared->vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  shared->triangles = {0, 1, 2, 0, 2, 3};
  shared->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  quad->AddComponent<engine::MeshFilter>()->SetSharedMesh(shared);
  // With three vertices this mesh is not a quad, so it must keep its shared mesh although it lies
  // under the same LocalSpaceToUV.
  engine::GameObject* tri = world.CreateGameObject("Tri", quadRoot);
  engine::MeshPtr triangle = engine::Mesh::Create();
  triangle->vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
  tri->AddComponent<engine::MeshFilter>()->SetSharedMesh(triangle);

  root->SetActive(false);
  auto* batching = root->AddComponent<ArenaStaticBatching>();
  // The null entry must be dropped: the batch is expected to list the stand alone.
  batching->gameObjects = {stand, nullptr};
  root->SetActive(true);
  world.RunFrame(0.02f);  // Start bakes
  // The second bake must add nothing, so there is still exactly one batch.
  batching->Bake();
  ASSERT_EQ(engine::StaticBatching::Batches(world).size(), 1u);
  EXPECT_EQ(engine::StaticBatching::Batches(world)[0].root, root);
  EXPECT_EQ(engine::StaticBatching::Batches(world)[0].objects, std::vector<engine::GameObject*>{stand});

  const engine::MeshPtr& written = quad->GetComponent<engine::MeshFilter>()->SharedMesh();
  // The quad must get a new mesh. The shared one may serve other objects, so its uv2 has to stay
  // empty.
  ASSERT_NE(written, shared);
  EXPECT_EQ(written->triangles, shared->triangles);
  EXPECT_EQ(written->uv2, std::vector<engine::Vector3>(4, engine::Vector3{3, 1, -2}));
  EXPECT_TRUE(shared->uv2.empty());
  EXPECT_EQ(tri->GetComponent<engine::MeshFilter>()->SharedMesh(), triangle);

  // Nothing is listed here, so the batch count stays at one while baked still becomes true.
  auto* empty = world.CreateGameObject("Other")->AddComponent<ArenaStaticBatching>();
  empty->Bake();
  EXPECT_TRUE(empty->baked);
  EXPECT_EQ(engine::StaticBatching::Batches(world).size(), 1u);

  batching->SetFlip(true);
  EXPECT_NEAR(root->GetTransform().EulerAngles().y, 180.0f, 1e-3f);
  batching->SetFlip(false);
  // Exact equality works because unflipping assigns the identity instead of turning back by 180
  // degrees.
  EXPECT_EQ(root->GetTransform().Rotation(), engine::Quaternion::Identity());
}

TEST(ColorCorrectorTest, AdjustedLightDirectionIsMirroredInDepthWhenFlipped) {
  engine::World world;
  engine::GameObject* lightGo = world.CreateGameObject("Sun");
  lightGo->GetTransform().SetRotation(engine::Quaternion::Euler(30, 0, 0));
  auto* light = lightGo->AddComponent<engine::Light>();
  engine::GameObject* go = world.CreateGameObject("Arena");
  // Kept inactive until the light and the fog factor are set. The globals are then checked without
  // running a frame, so activation itself must have written them.
  go->SetActive(false);
  auto* corrector = go->AddComponent<ColorCorrector>();
  corrector->directionalLight = light;
  corrector->heightFogFactor = 0.3f;
  go->SetActive(true);
  engine::ShaderGlobals& globals = engine::ShaderGlobals::Of(world);
  EXPECT_FLOAT_EQ(globals.GetFloat("_HeightFogFactor"), 0.3f);
  // Without extra turns: towards the light, unflipped.
  const engine::Vector3 towards = lightGo->GetTransform().Forward() * -1.0f;
  engine::Vector4 dir = globals.GetVector("_AdjustedLighDir");
  EXPECT_NEAR(dir.x, towards.x, 1e-5f);
  EXPECT_NEAR(dir.y, towards.y, 1e-5f);
  EXPECT_NEAR(dir.z, towards.z, 1e-5f);
  EXPECT_FLOAT_EQ(dir.w, 0.0f);

  // The flip reverses z.
  corrector->SetupAdjustedLightDirection(true);
  EXPECT_NEAR(globals.GetVector("_AdjustedLighDir").z, -towards.z, 1e-5f);

  // A left-right turn of 180° in the light's frame reverses the x-z direction.
  corrector->rotationLeftRight = 180.0f;
  // Setting the field alone writes no global; the direction has to be set up again.
  corrector->SetupAdjustedLightDirection(false);
  dir = globals.GetVector("_AdjustedLighDir");
  // The extra turn comes first, in the light's frame, then the light's own rotation. The half turn
  // makes (0, 0, -1) into (0, 0, 1), and the 30 degree pitch takes that to about (0, -0.5, 0.87),
  // the light's forward direction.
  const engine::Vector3 expected =
      lightGo->GetTransform().Rotation() * (engine::Quaternion::Euler(0, 180, 0) * engine::Vector3{0, 0, -1});
  EXPECT_NEAR(dir.x, expected.x, 1e-5f);
  EXPECT_NEAR(dir.y, expected.y, 1e-5f);
  EXPECT_NEAR(dir.z, expected.z, 1e-5f);

  corrector->SetQualityHigh();
  EXPECT_TRUE(globals.IsKeywordEnabled("QUALITY_HIGH"));
  // Choosing a level must also switch off the keyword of the level before it.
  corrector->SetQualityMedium();
  EXPECT_FALSE(globals.IsKeywordEnabled("QUALITY_HIGH"));
  EXPECT_TRUE(globals.IsKeywordEnabled("QUALITY_MEDIUM"));
  corrector->SetQualityLow();
  EXPECT_FALSE(globals.IsKeywordEnabled("QUALITY_MEDIUM"));
}

TEST(FogSettingsTest, AppliesOnTheObjectsSceneEventWhileEnabled) {
  engine::World world;
  auto* fog = world.CreateGameObject("Fog")->AddComponent<FogSettings>();
  engine::RenderSettings& render = engine::RenderSettings::Of(world);
  EXPECT_TRUE(render.Fog());
  fog->density = 0.05f;
  // The new density reaches the render settings through this event, not through the assignment.
  GameEvents::current(world).LegacyGameplayObjectsSceneLoaded();
  EXPECT_FLOAT_EQ(render.FogDensity(), 0.05f);
  EXPECT_EQ(render.GetFogMode(), engine::FogMode::kExponentialSquared);
  EXPECT_FLOAT_EQ(render.FogEndDistance(), 300.0f);
  // Disabling turns the fog off and must also stop the event from applying: the density of 0.5 set
  // below never arrives, and 0.05 remains.
  fog->SetEnabled(false);
  EXPECT_FALSE(render.Fog());
  fog->density = 0.5f;
  GameEvents::current(world).LegacyGameplayObjectsSceneLoaded();
  EXPECT_FLOAT_EQ(render.FogDensity(), 0.05f);
  EXPECT_FALSE(render.Fog());
}

class ScoreVisualTest : public ::testing::Test {
 protected:
  // Home has three places with the middle one missing, speed has two, and the opponent's display
  // stays null. The displays are assigned before the score object is activated, and the tests then
  // expect both to start at 12 in each present place.
  ScoreVisualTest() {
    engine::GameObject* go = world.CreateGameObject("Board");
    go->SetActive(false);
    home = Display(3, /*missing=*/1);
    speed = Display(2, -1);
    score = go->AddComponent<ScoreVisual>();
    score->homeScore = home;
    score->ballSpeed = speed;
    go->SetActive(true);
  }

  // A missing index of -1 matches no place, so the display is complete.
  NumberDisplay* Display(int places, int missing) {
    engine::GameObject* go = world.CreateGameObject("Digits");
    go->SetActive(false);
    auto* display = go->AddComponent<NumberDisplay>();
    for (int i = 0; i < places; ++i) {
      if (i == missing) {
        display->_numbers.push_back(nullptr);
        continue;
      }
      auto* renderer = world.CreateGameObject("Digit", go)->AddComponent<engine::MeshRenderer>();
      renderer->SetSharedMaterial(engine::Material::Create("Digit"));
      display->_numbers.push_back(renderer);
    }
    go->SetActive(true);
    return display;
  }

  // Gives -1 for a missing place and -2 for a digit whose number was never written, so neither can
  // pass for a shown value.
  static std::vector<int> Shown(NumberDisplay* display) {
    std::vector<int> shown;
    for (engine::Renderer* renderer : display->_numbers) {
      shown.push_back(renderer == nullptr ? -1 : renderer->GetMaterial()->GetInt("_DisplayNumber", -2));
    }
    return shown;
  }

  engine::World world;
  NumberDisplay* home = nullptr;
  NumberDisplay* speed = nullptr;
  ScoreVisual* score = nullptr;
};

// 105 splits into 5, 0, 1. Zero splits into no digits, yet the display must show zeros, because
// places beyond the digits are filled with 0. After a reset the places hold 12 again.
TEST_F(ScoreVisualTest, DigitsAreLeastSignificantFirstAndMissingPlacesAreSkipped) {
  EXPECT_EQ(Shown(home), (std::vector<int>{12, -1, 12}));
  EXPECT_EQ(score->GetDigits(105), (std::vector<int32_t>{5, 0, 1}));
  EXPECT_TRUE(score->GetDigits(0).empty());
  score->SetHomeScore(7);
  EXPECT_EQ(Shown(home), (std::vector<int>{7, -1, 0}));
  score->SetHomeScore(0);
  EXPECT_EQ(Shown(home), (std::vector<int>{0, -1, 0}));
  score->SetOpponentScore(3);  // no display: nothing
  score->ResetDisplays();
  EXPECT_EQ(Shown(home), (std::vector<int>{12, -1, 12}));
}

// The frames reach 0.3 s, before the 0.5 s delay, then 0.6 s, where 37.9 shows as 7 and 3. Five
// more reach 2.1 s and the display is blank, so the 2 s run from the call, not from the end of the
// delay.
TEST_F(ScoreVisualTest, BallSpeedShowsTruncatedFromTheDelayUntilTheDuration) {
  score->SetBallSpeed(37.9f, 0.5f, 2.0f);
  world.RunFrame(0.3f);
  EXPECT_EQ(Shown(speed), (std::vector<int>{12, 12}));
  world.RunFrame(0.3f);
  EXPECT_EQ(Shown(speed), (std::vector<int>{7, 3}));
  for (int i = 0; i < 5; ++i) world.RunFrame(0.3f);
  EXPECT_EQ(Shown(speed), (std::vector<int>{12, 12}));

  // With a duration of zero the speed is still shown after ten frames, 3 seconds in all.
  score->SetBallSpeed(12.0f, 0.0f, 0.0f);  // stays until a reset
  for (int i = 0; i < 10; ++i) world.RunFrame(0.3f);
  EXPECT_EQ(Shown(speed), (std::vector<int>{2, 1}));
  score->ResetBallSpeed();
  EXPECT_EQ(Shown(speed), (std::vector<int>{12, 12}));

  // Not a number has no digits to show and must come out as zeros.
  score->SetBallSpeed(std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f);
  world.RunFrame(0.3f);
  EXPECT_EQ(Shown(speed), (std::vector<int>{0, 0}));
}

}  // namespace
}  // namespace front_end
