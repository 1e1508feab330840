/*
 * Drives crowd animation, the manager, seat grids and sector colours in a small engine world whose
 * time moves only through RunFrame. People are built on a three-clip sheet and triggered, then
 * judged by their public fields, their renderer's property block and the loop flag in the world's
 * shader globals. Start delays, idle clips and tints are drawn at random, so checks on them use
 * ranges or exclusions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "match/front_end/art/audience_animator.h"
#include "match/front_end/art/audience_manager.h"
#include "platform/engine/console.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/renderer.h"
#include "platform/engine/shader_clock.h"
#include "platform/engine/shader_values.h"
#include "platform/engine/transform.h"
#include "platform/engine/vector4.h"
#include "platform/engine/world.h"

namespace front_end {
namespace {

// The starts agree with running sums of the resolutions over the 100 frames: 20 / 100 puts the
// second clip at 0.2 and 60 / 100 the third at 0.6.
std::shared_ptr<AnimationSheet> Sheet() {
  auto sheet = std::make_shared<AnimationSheet>();
  sheet->frameCount = 100.0;
  // Idle, Idle2, ClappingSit: start, duration, resolution.
  sheet->animations = {{0.0f, 2.0f, 20}, {0.2f, 4.0f, 40}, {0.6f, 1.0f, 10}};
  return sheet;
}

class AudienceTest : public ::testing::Test {
 protected:
  // The fixed seed makes the draws repeat from run to run; the world is a member, so it already
  // exists when this body runs.
  AudienceTest() { engine::Random::Of(world).InitState(7); }

  AudiencePerson* Person(std::shared_ptr<const AnimationSheet> sheet = Sheet()) {
    engine::GameObject* go = world.CreateGameObject("Fan");
    // Kept inactive until the renderer and sheet are set, because enabling a person already
    // triggers a clip.
    go->SetActive(false);
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    auto* person = go->AddComponent<AudiencePerson>();
    person->meshRenderer = renderer;
    person->animationSheet = std::move(sheet);
    go->SetActive(true);
    return person;
  }

  static engine::Vector4 Param(AudienceAnimator* a, const char* name) {
    engine::MaterialPropertyBlock block;
    a->MeshRenderer()->GetPropertyBlock(block);
    return block.GetVector(name);
  }
  // The fallback of -1 tells a flag that was never written from one written as 0 or 1.
  int GlobalLoop() { return engine::ShaderGlobals::Of(world).GetInt("_LoopCustomAnimation", -1); }

  engine::World world;
};

TEST_F(AudienceTest, TriggerWritesClipVectorsOnTheShaderClockAndWrapsTracks) {
  AudiencePerson* person = Person();
  EXPECT_EQ(GlobalLoop(), 1);  // enabling triggers a looping clip
  world.RunFrame(0.5f);
  const float now = engine::ShaderTime(world).y;
  EXPECT_FLOAT_EQ(now, 0.5f);

  person->StartIdleTrack();
  EXPECT_EQ(GlobalLoop(), 0);          // its last write was looping: switched off again
  person->TriggerAnimation(5, false);  // 5 mod 3 = ClappingSit
  EXPECT_EQ(person->currentTrack, 2);
  const engine::Vector4 custom = Param(person, AudienceAnimator::CustomAnimParams);
  // The start is drawn up to 1.5 s ahead of the shader clock, so only its range can be checked.
  EXPECT_GE(custom.x, now);
  EXPECT_LE(custom.x, now + 1.5f);
  EXPECT_FLOAT_EQ(custom.y, 1.0f);
  EXPECT_FLOAT_EQ(custom.z, 0.6f);
  EXPECT_FLOAT_EQ(custom.w, 0.1f);
  const engine::Vector4 idle = Param(person, AudienceAnimator::IdleAnimParams);
  EXPECT_FLOAT_EQ(idle.x, custom.x + 1.0f);  // idle resumes when the clip ends
  // The idle clip is drawn too: 2 s would give 0.5 and 4 s 0.25, so the expected value comes from
  // the clip the person holds.
  EXPECT_FLOAT_EQ(idle.y, 1.0f / static_cast<float>(person->idleAnim->duration));
  const engine::Vector4 tint = [&] {
    engine::MaterialPropertyBlock block;
    person->MeshRenderer()->GetPropertyBlock(block);
    return engine::Vector4{block.GetColor("_TintColor").r, block.GetColor("_TintColor").g,
                           block.GetColor("_TintColor").b, 0.0f};
  }();
  EXPECT_FLOAT_EQ(tint.z, 0.5f);
  EXPECT_FALSE(tint.x == 1.0f && tint.y == 1.0f);  // one of three variants
}

TEST_F(AudienceTest, OneShotClipsGuardUntilTheirDurationAndLoopsAlwaysApply) {
  AudiencePerson* person = Person();
  person->StartIdleTrack();
  person->TriggerAnimation(2, false);  // 1 s clip
  const float firstStart = Param(person, AudienceAnimator::CustomAnimParams).x;
  person->TriggerAnimation(1, false);  // ignored
  EXPECT_EQ(person->currentTrack, 2);
  EXPECT_FLOAT_EQ(Param(person, AudienceAnimator::CustomAnimParams).x, firstStart);
  // Two frames of 0.6 s straddle the 1 s clip: the guard still holds at 0.6 s and has cleared by
  // 1.2 s.
  world.RunFrame(0.6f);
  EXPECT_TRUE(person->_runningCustomAnimation);
  world.RunFrame(0.6f);
  EXPECT_FALSE(person->_runningCustomAnimation);

  person->TriggerAnimation(7, false);  // wraps to 1, but its own duration is 0: guard clears next frame
  EXPECT_EQ(person->currentTrack, 1);
  world.RunFrame(0.02f);
  EXPECT_FALSE(person->_runningCustomAnimation);

  person->TriggerAnimation(2, false);
  // No frame has passed since the one-shot above, so its guard is still up and it takes a looping
  // request to replace the clip.
  person->TriggerAnimation(0, true);
  EXPECT_EQ(person->currentTrack, 0);
  EXPECT_EQ(GlobalLoop(), 1);
}

TEST_F(AudienceTest, ASheetWithoutClipsAnimatesNothingWithOneLog) {
  auto empty = std::make_shared<AnimationSheet>();
  AudiencePerson* person = Person(empty);
  // Enabling the person has already met the empty sheet once, so the single log counted below
  // shows that this second trigger adds none.
  person->TriggerAnimation(1, false);
  EXPECT_EQ(Param(person, AudienceAnimator::IdleAnimParams).y, 0.0f);
  int logs = 0;
  for (const auto& entry : world.GetConsole().Entries()) logs += entry.message.find("no clips") != std::string::npos;
  EXPECT_EQ(logs, 1);
}

TEST_F(AudienceTest, ManagerReachesTheAffectedShareAndRestartsIdle) {
  auto* manager = world.CreateGameObject("Crowd")->AddComponent<AudienceManager>();
  for (int i = 0; i < 6; ++i) manager->peopleArray.push_back(Person());
  manager->TriggerAnimation({AudienceAnimationType::ClappingSit}, 1.0f, false, true);
  for (AudiencePerson* person : manager->peopleArray) {
    EXPECT_EQ(person->currentTrack, 2);
    EXPECT_TRUE(person->_runningCustomAnimation);
  }
  // Outlasts the 1 s clip, so a guard found up after the next call could only come from that call.
  world.RunFrame(2.0f);
  manager->TriggerAnimation({AudienceAnimationType::Idle2}, 0.0f, false, false);
  for (AudiencePerson* person : manager->peopleArray) EXPECT_FALSE(person->_runningCustomAnimation);
  manager->TriggerAnimation({}, 1.0f, true, true);  // no tracks: nothing
  for (AudiencePerson* person : manager->peopleArray) EXPECT_EQ(person->currentTrack, 2);
}

TEST_F(AudienceTest, GridRowsAndOnlyTheOutermostSectorColours) {
  engine::GameObject* outer = world.CreateGameObject("Sector");
  engine::GameObject* inner = world.CreateGameObject("Inner", outer);
  auto* grid = inner->AddComponent<AudienceGrid>();
  grid->_rowCount = 2;
  grid->CreateGrid();
  ASSERT_EQ(grid->Grid().size(), 40u);
  // Seats are stored row by row: index 21 is 1 * 20 + 1, so row 1, seat 1.
  EXPECT_EQ(grid->Grid()[21]->GetGameObject().Name(), "AudienceGridPosition1,1");
  float lowest = 100.0f;
  float highest = -100.0f;
  for (int j = 0; j < 20; ++j) {
    const engine::Vector3 p = grid->Grid()[static_cast<size_t>(j)]->Position();
    lowest = std::min(lowest, p.z);
    highest = std::max(highest, p.z);
    EXPECT_FLOAT_EQ(p.y, 0.0f);
  }
  // Seat 0 sits near 0 - 10 and seat 19 near 19 - 10; 0.21 allows for the default 0.2 of jitter
  // plus rounding.
  EXPECT_NEAR(lowest, -10.0f, 0.21f);
  EXPECT_NEAR(highest, 9.0f, 0.21f);
  EXPECT_FLOAT_EQ(grid->Grid()[20]->Position().x, -1.0f);
  EXPECT_FLOAT_EQ(grid->Grid()[20]->Position().y, 1.0f);
  grid->CreateGrid();  // rebuilt, not added to
  EXPECT_EQ(inner->ChildCount(), 40);

  for (engine::Transform* seat : grid->Grid()) seat->GetGameObject().AddComponent<engine::MeshRenderer>();
  // Both colours are set before the frame below runs Start, which applies them. A blue seat shows
  // that the red inner sector held back.
  inner->AddComponent<AudienceSector>()->seatColor = engine::Color{1, 0, 0, 1};
  outer->AddComponent<AudienceSector>()->seatColor = engine::Color{0, 0, 1, 1};
  world.RunFrame(0.02f);
  engine::MaterialPropertyBlock block;
  grid->Grid()[5]->GetGameObject().GetComponent<engine::MeshRenderer>()->GetPropertyBlock(block);
  EXPECT_EQ(block.GetColor("_Color"), (engine::Color{0, 0, 1, 1}));

  grid->ClearGrid();
  EXPECT_TRUE(grid->Grid().empty());
  EXPECT_EQ(inner->ChildCount(), 0);
}

}  // namespace
}  // namespace front_end
