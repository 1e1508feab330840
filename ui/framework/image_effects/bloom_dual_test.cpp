/*
 * Renders frames of a test world with BloomDual or OuterGlow on a camera and compares the recorded
 * draws with stories such as "S > t1 p0": from the source into the first temporary with shader
 * pass 0. The table tests change the fields of one component between frames, so a setting or
 * texture left over from the previous case would show. The other tests look at the material's
 * values and life, at the choice of shader, and at the plain copy that replaces the effect when it
 * cannot run.
 */
#include "ui/framework/image_effects/bloom_dual.h"

#include <gtest/gtest.h>

#include "ui/framework/image_effects/image_effect_test_support.h"
#include "ui/framework/image_effects/outer_glow.h"

namespace framework::image_effects {
namespace {

using BloomDualTest = ImageEffectTest;

// Passes 0 and 1 prefilter, 2 goes down, 3 goes up, 4 composites and 5 shows the bloom alone. The
// sizes come from a 1920x1080 source: a shift by 2 gives 480x270, and each further level halves
// with truncation, so 135 becomes 67, then 33, 16 and 8. In the last case blurLevels is 0, yet the
// level added without the skip still makes a chain of one.
TEST_F(BloomDualTest, DrawsDownAndUpTheChainOfItsLevels) {
  // clang-format off
  const struct { bool skip; int levels; PrefilterMode prefilter; bool debug; Story story; Story sizes; } cases[] = {
    {true, 6, PrefilterMode::kColor, false,
     {"S > t1 p0", "t1 > t2 p2", "t2 > t3 p2", "t3 > t4 p2", "t4 > t5 p2", "t5 > t6 p2",
      "t6 > t5 p3", "t5 > t4 p3", "t4 > t3 p3", "t3 > t2 p3", "t2 > t1 p3", "t1 > screen p4"},
     {"480x270", "240x135", "120x67", "60x33", "30x16", "15x8"}},
    // Without the skip one level more, from half the source down to 1/128.
    {false, 6, PrefilterMode::kColor, false,
     {"S > t1 p0", "t1 > t2 p2", "t2 > t3 p2", "t3 > t4 p2", "t4 > t5 p2", "t5 > t6 p2", "t6 > t7 p2",
      "t7 > t6 p3", "t6 > t5 p3", "t5 > t4 p3", "t4 > t3 p3", "t3 > t2 p3", "t2 > t1 p3", "t1 > screen p4"},
     {"960x540", "480x270", "240x135", "120x67", "60x33", "30x16", "15x8"}},
    {true, 1, PrefilterMode::kAlpha, true, {"S > t1 p1", "t1 > screen p5"}, {"480x270"}},
    {false, 0, PrefilterMode::kColor, false, {"S > t1 p0", "t1 > screen p4"}, {"960x540"}},
  };
  // clang-format on
  BloomDual* bloom = object->AddComponent<BloomDual>();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.skip << " " << c.levels);
    bloom->skipHalfResolution = c.skip;
    bloom->blurLevels = c.levels;
    bloom->prefilterMode = c.prefilter;
    bloom->debug = c.debug;
    const auto draws = Frame();
    EXPECT_EQ(Tell(draws), c.story);
    // The way up draws into the textures of the way down, so the first case lists 6 sizes for its
    // 12 draws.
    EXPECT_EQ(Sizes(), c.sizes);
    ExpectTemporariesDiscardedAndReturned(draws);
  }
}

// The shader is there as soon as the component is added, but the material waits for the first
// render, so fields set in between are already in the first draw.
TEST_F(BloomDualTest, SetsItsValuesOnOneHiddenMaterialMadeAtTheFirstRender) {
  BloomDual* bloom = object->AddComponent<BloomDual>();
  EXPECT_EQ(bloom->shader, engine::ShaderLibrary::Of(world).Find("Hidden/BloomDual"));
  EXPECT_EQ(bloom->bloom, nullptr);
  bloom->threshold = 0.8f;
  bloom->softness = 0.5f;
  bloom->bloomIntensity = 2.0f;
  const auto draws = Frame();
  const engine::MaterialPtr material = bloom->bloom;
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(material->GetHideFlags(), engine::HideFlags::kHideAndDontSave);
  EXPECT_EQ(draws.front().material, material);
  EXPECT_EQ(draws.front().values.GetFloat("_Threshold"), 0.8f);
  EXPECT_EQ(draws.front().values.GetFloat("_Softness"), 0.5f);
  EXPECT_EQ(draws.front().values.GetFloat("_BloomIntensity"), 2.0f);
  // Values are recorded per draw: the prefilter runs before the source is bound as _SourceTex, and
  // the last draw needs it to composite the glow over.
  EXPECT_FALSE(draws.front().values.HasProperty("_SourceTex"));
  EXPECT_EQ(draws.back().values.GetTexture("_SourceTex")->name, SceneName());
  // A second frame must go on with the same material instead of making another.
  Frame();
  EXPECT_EQ(bloom->bloom, material);
}

// Adding the component already looks up the hidden shader. Assigning another one before the first
// render is enough, because the material is made from whatever the field holds then.
TEST_F(BloomDualTest, AShaderSetByTheTemplateIsKept) {
  const engine::Shader& own = engine::ShaderLibrary::Of(world).Register("Custom/Bloom", 6);
  BloomDual* bloom = object->AddComponent<BloomDual>();
  bloom->shader = &own;
  Frame();
  EXPECT_EQ(bloom->bloom->Shader(), "Custom/Bloom");
}

// With the skip on, as by default, blurLevels 0 leaves no level at all, unlike the table case
// above that has the skip off.
TEST_F(BloomDualTest, WithoutAShaderOrAChainTheImageIsCopiedUnchangedWithOneLog) {
  BloomDual* bloom = object->AddComponent<BloomDual>();
  bloom->blurLevels = 0;
  EXPECT_EQ(FrameStory(), Story{"S > screen"});
  // The second frame copies again but adds no second error, which the count of 1 below proves.
  EXPECT_EQ(FrameStory(), Story{"S > screen"});
  EXPECT_EQ(world.GetConsole().ErrorCount(), 1u);
  EXPECT_TRUE(world.GetConsole().Contains(engine::LogType::kError, "0 levels, at least 1"));
  bloom->blurLevels = 2;
  // The effect recovers once the chain is long enough: two levels take a prefilter, one step down,
  // one step up and the composite, 4 draws.
  EXPECT_EQ(FrameStory().size(), 4u);
  EXPECT_EQ(Pool().InUseCount(), 0);

  // A separate world in which the hidden shader is not registered, so the lookup leaves the field
  // null and no material can be made.
  engine::World bare;
  engine::GameObject* cam = bare.CreateGameObject("Bare");
  cam->AddComponent<engine::Camera>();
  BloomDual* unshaded = cam->AddComponent<BloomDual>();
  EXPECT_EQ(unshaded->shader, nullptr);
  bare.RunFrame(kFrame);
  bare.RunFrame(kFrame);
  const auto draws = engine::Rendering::Of(bare).Draws();
  // Two frames give one draw each, and the null material marks it as a plain copy.
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws.back().material, nullptr);
  // Copying unchanged is the designed fallback: a warning, once, and no error.
  EXPECT_EQ(bare.GetConsole().ErrorCount(), 0u);
  EXPECT_EQ(bare.GetConsole().WarningCount(), 1u);
  EXPECT_TRUE(bare.GetConsole().Contains(engine::LogType::kWarning, "Hidden/BloomDual"));
}

using OuterGlowTest = ImageEffectTest;

// OuterGlow numbers its passes differently: 0 prefilters, 1 goes down, 2 goes up and 3 composites.
// The way up ends at t2, so t1 is written by the prefilter alone; four levels therefore need two
// steps up, t4 to t3 and t3 to t2, and two levels need none.
TEST_F(OuterGlowTest, UpsamplesOnlyToLevelOneAndCompositesFromThere) {
  // clang-format off
  const struct { bool skip; int levels; Story story; Story sizes; } cases[] = {
    {true, 4, {"S > t1 p0", "t1 > t2 p1", "t2 > t3 p1", "t3 > t4 p1", "t4 > t3 p2", "t3 > t2 p2", "t2 > screen p3"},
     {"480x270", "240x135", "120x67", "60x33"}},
    // Two levels: no upsampling, the composite reads the once-downsampled level.
    {true, 2, {"S > t1 p0", "t1 > t2 p1", "t2 > screen p3"}, {"480x270", "240x135"}},
    {false, 1, {"S > t1 p0", "t1 > t2 p1", "t2 > screen p3"}, {"960x540", "480x270"}},
  };
  // clang-format on
  OuterGlow* glow = object->AddComponent<OuterGlow>();
  glow->intensity = 0.25f;
  glow->glowColor = {1, 0.5f, 0, 1};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.levels);
    glow->skipHalfResolution = c.skip;
    glow->blurLevels = c.levels;
    const auto draws = Frame();
    EXPECT_EQ(Tell(draws), c.story);
    EXPECT_EQ(Sizes(), c.sizes);
    ExpectTemporariesDiscardedAndReturned(draws);
    // The shader gets a value derived from the field, not the field itself: an intensity of 0.25
    // arrives as 1.75.
    EXPECT_EQ(draws.front().values.GetFloat("_GlowIntensity"), 1.75f);
    EXPECT_EQ(draws.front().values.GetColor("_GlowColor"), (engine::Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(draws.back().values.GetTexture("_SourceTex")->name, SceneName());
  }
  EXPECT_EQ(glow->material->GetHideFlags(), engine::HideFlags::kHideAndDontSave);
}

// One level leaves no t2 to composite from. The same blurLevels of 1 does draw in the table above,
// where the skip is off and adds the second level.
TEST_F(OuterGlowTest, AChainOfOneLevelIsCopiedUnchangedWithALog) {
  OuterGlow* glow = object->AddComponent<OuterGlow>();
  glow->blurLevels = 1;
  EXPECT_EQ(FrameStory(), Story{"S > screen"});
  EXPECT_TRUE(world.GetConsole().Contains(engine::LogType::kError, "1 levels, at least 2"));
  EXPECT_EQ(Pool().InUseCount(), 0);
}

}  // namespace
}  // namespace framework::image_effects
