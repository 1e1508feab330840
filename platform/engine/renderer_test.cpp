/*
 * Checks the state that renderers, materials, property blocks, shader globals, fog and lights
 * keep, since that state is all there is to observe. The tests on sharing change a value through
 * one holder and read it through another, to tell a shared object from a copy. The last test does
 * the same with two worlds, writing to one and reading the other.
 */
#include "platform/engine/renderer.h"

#include <gtest/gtest.h>

#include "platform/engine/light.h"
#include "platform/engine/render_settings.h"
#include "platform/engine/shader_values.h"
#include "platform/engine/world.h"

namespace engine {
namespace {

TEST(Renderer, SharedMaterialsStaySharedUntilTheRendererAsksForItsOwn) {
  World world;
  const MaterialPtr body = Material::Create("Body");
  const MaterialPtr outline = Material::Create("Outline");
  auto* a = world.CreateGameObject("a")->AddComponent<MeshRenderer>();
  auto* b = world.CreateGameObject("b")->AddComponent<MeshRenderer>();
  a->SetSharedMaterials({body, outline});
  b->SetSharedMaterials({body, outline});
  // Both renderers hold the same Material object, so a change made through body shows through b.
  body->SetColor("_Color", Color::Red());
  EXPECT_EQ(b->SharedMaterial()->GetColor("_Color"), Color::Red());

  // A reference to the renderer's own slots, not a copy of the list: a later change to slot 0
  // would show in own[0].
  const std::vector<MaterialPtr>& own = a->Materials();
  ASSERT_EQ(own.size(), 2u);
  EXPECT_NE(own[0], body);
  EXPECT_EQ(own[1]->Name(), "Outline (Instance)");
  EXPECT_EQ(own[0]->GetColor("_Color"), Color::Red());  // copied with its values
  // Written after the copy was made, so the shared outline must not receive it.
  own[1]->SetFloat("_Width", 2.0f);
  EXPECT_FALSE(outline->HasProperty("_Width"));
  // Asking again must give the same object; a second copy would lose changes made through the
  // first and have \"(Instance)\" in its name twice.
  EXPECT_EQ(a->GetMaterial(), a->Materials()[0]);  // copied once
  // Only a's slots were repointed; b still holds the originals.
  EXPECT_EQ(b->SharedMaterials()[1], outline);

  const MaterialPtr transparent = Material::Create("Transparent");
  a->SetMaterial(transparent);
  // SetMaterial marks the slot as owned, so the same pointer comes back and no copy is made.
  EXPECT_EQ(a->GetMaterial(), transparent);
  // Only slot 0 was replaced; the slot of the outline copy remains.
  EXPECT_EQ(a->MaterialCount(), 2u);
}

TEST(Renderer, AMaterialRecordsAnyValueAndKeywordItIsGiven) {
  const MaterialPtr ring = Material::Create("Ring");
  ring->SetFloat("_Arc1", 360.0f);
  ring->SetInt("_DisplayNumber", 12);
  ring->SetVector("_Offset", Vector4(1, 2, 3, 4));
  ring->SetTexture("_MainTex", {"ring", 64, 64});
  // No shader declares which names are valid here; the material records whatever it is given.
  ring->SetFloat("_NotInTheShader", 1.0f);
  EXPECT_EQ(ring->GetFloat("_Arc1"), 360.0f);
  EXPECT_EQ(ring->GetInt("_DisplayNumber"), 12);
  EXPECT_EQ(ring->GetVector("_Offset"), Vector4(1, 2, 3, 4));
  EXPECT_EQ(ring->GetTexture("_MainTex")->name, "ring");
  EXPECT_TRUE(ring->HasProperty("_NotInTheShader"));
  // Another kind under the name, or no value: the fallback.
  EXPECT_EQ(ring->GetColor("_Arc1", Color::Black()), Color::Black());
  EXPECT_FALSE(ring->GetTexture("_Arc1").has_value());
  EXPECT_EQ(ring->GetFloat("_Missing", -1.0f), -1.0f);

  ring->EnableKeyword("GLOW");
  ring->EnableKeyword("GLOW");
  // Keywords form a set, not a count: enabling twice leaves one entry, and a single disable
  // removes it.
  EXPECT_EQ(ring->Keywords().size(), 1u);
  ring->DisableKeyword("GLOW");
  EXPECT_FALSE(ring->IsKeywordEnabled("GLOW"));
}

TEST(Renderer, PropertyBlocksAndSpritesAreTheRenderersOwn) {
  World world;
  auto* ring = world.CreateGameObject("ring")->AddComponent<SpriteRenderer>();
  EXPECT_EQ(ring->GetColor(), Color::White());
  ring->SetSprite(Sprite::Named("ring", 128, 128));
  ring->SetColor(Color::Yellow());
  EXPECT_EQ(ring->GetSprite().size, Vector2(128, 128));
  EXPECT_EQ(ring->GetColor(), Color::Yellow());

  EXPECT_FALSE(ring->HasPropertyBlock());
  MaterialPropertyBlock block;
  block.SetInt("_VertexCount", 6);
  block.SetVectorArray("_Offsets", std::vector<Vector4>(18));
  ring->SetPropertyBlock(block);
  // Emptying the caller's block after it was set shows that the renderer kept its own copy of the
  // values.
  block.Clear();
  MaterialPropertyBlock read;
  ring->GetPropertyBlock(read);
  EXPECT_EQ(read.GetInt("_VertexCount"), 6);
  EXPECT_EQ(read.GetVectorArray("_Offsets").size(), 18u);
  // Setting an empty block is how a block is removed; HasPropertyBlock only asks whether the
  // stored one is empty.
  ring->SetPropertyBlock(MaterialPropertyBlock{});
  EXPECT_FALSE(ring->HasPropertyBlock());
}

TEST(Renderer, GlobalsFogAndLightsArePerWorldState) {
  World a, b;
  ShaderGlobals::Of(a).SetVector("_AdjustedLighDir", Vector4(0, 1, 0, 0));
  ShaderGlobals::Of(a).EnableKeyword("QUALITY_HIGH");
  EXPECT_EQ(ShaderGlobals::Of(a).GetVector("_AdjustedLighDir"), Vector4(0, 1, 0, 0));
  // Nothing was set in b, so a name or keyword found there would mean that the two worlds share
  // their globals.
  EXPECT_FALSE(ShaderGlobals::Of(b).HasProperty("_AdjustedLighDir"));
  EXPECT_FALSE(ShaderGlobals::Of(b).IsKeywordEnabled("QUALITY_HIGH"));

  RenderSettings& fog = RenderSettings::Of(a);
  EXPECT_FALSE(fog.Fog());
  EXPECT_EQ(fog.GetFogMode(), FogMode::kExponentialSquared);
  EXPECT_EQ(fog.FogEndDistance(), 300.0f);
  fog.SetFog(true);
  fog.SetFogMode(FogMode::kLinear);
  // Asks for the settings again instead of using fog, to show that Of answers with the same object
  // each time.
  EXPECT_TRUE(RenderSettings::Of(a).Fog());
  EXPECT_FALSE(RenderSettings::Of(b).Fog());

  GameObject* sun = a.CreateGameObject("Sun");
  sun->GetTransform().SetEulerAngles({90, 0, 0});
  auto* light = sun->AddComponent<Light>();
  light->SetType(LightType::kDirectional);
  // The search covers one world only: a finds its light, while b has none and gets null.
  EXPECT_EQ(a.FindObjectOfType<Light>(), light);
  EXPECT_EQ(b.FindObjectOfType<Light>(), nullptr);
  // A turn of 90 degrees about x points forward straight down, so y is -1 apart from rounding in
  // the rotation.
  EXPECT_NEAR(light->GetTransform().Forward().y, -1.0f, 1e-5f);
}

}  // namespace
}  // namespace engine
