/*
 * Checks when the pool reuses a texture and how a texture's storage and discard marks change. A
 * test's own pointer counts as a holder, so the pool tests reset their pointers after a release
 * wherever they expect reuse. Textures are compared by id, which stays meaningful after the
 * pointer is gone.
 */
#include "platform/engine/render_texture.h"

#include <gtest/gtest.h>

#include "platform/engine/material.h"
#include "platform/engine/shader_values.h"
#include "platform/engine/world.h"

namespace engine {
namespace {

const RenderTextureDescriptor kQuarter{270, 480, 0, FilterMode::kBilinear, RenderTextureFormat::kDefault};

TEST(RenderTexturePool, AReleasedTextureIsHandedOutAgainForTheSameDescriptorOnly) {
  World world;
  RenderTexturePool& pool = RenderTexturePool::Of(world);
  RenderTexturePtr a = pool.GetTemporary(kQuarter);
  EXPECT_FALSE(a->IsCreated());  // storage comes with the first draw
  EXPECT_EQ(pool.InUseCount(), 1);
  const uint64_t id = a->Id();
  pool.ReleaseTemporary(a);
  // Without this reset the use count would stay at 2 and the later kQuarter request would make a
  // new texture.
  a.reset();
  EXPECT_EQ(pool.InUseCount(), 0);

  RenderTextureDescriptor deeper = kQuarter;
  deeper.depthBits = 24;
  RenderTextureDescriptor point = kQuarter;
  point.filter = FilterMode::kPoint;
  // The released texture is free during both of these requests, but each differs from it in one
  // field, so neither may take it.
  RenderTexturePtr b = pool.GetTemporary(deeper);
  RenderTexturePtr c = pool.GetTemporary(point);
  RenderTexturePtr d = pool.GetTemporary(kQuarter);
  EXPECT_NE(b->Id(), id);
  EXPECT_NE(c->Id(), id);
  EXPECT_EQ(d->Id(), id);
  // Three were made, for a, b and c; d is the first one again.
  EXPECT_EQ(pool.CreatedCount(), 3);
  EXPECT_EQ(pool.InUseCount(), 3);
  EXPECT_TRUE(pool.IsInUse(*d));
}

TEST(RenderTexturePool, ATextureAMaterialStillHoldsIsNeverHandedOutAgain) {
  World world;
  RenderTexturePool& pool = RenderTexturePool::Of(world);
  const MaterialPtr backdrop = Material::Create("Backdrop");
  RenderTexturePtr blurred = pool.GetTemporary(kQuarter);
  // The Texture value holds a shared pointer to the render texture, so the material becomes a
  // holder that the pool knows only through the use count.
  backdrop->SetTexture("_UIBlurTex", blurred->AsTexture());
  const uint64_t shown = blurred->Id();
  pool.ReleaseTemporary(blurred);
  blurred.reset();

  RenderTexturePtr next = pool.GetTemporary(kQuarter);
  EXPECT_NE(next->Id(), shown);
  EXPECT_EQ(backdrop->GetTexture("_UIBlurTex")->renderTexture->Id(), shown);
  pool.ReleaseTemporary(next);
  // With next dropped as well, both textures can be free once the material changes its value.
  next.reset();

  // Once the material lets go, the texture circulates again.
  backdrop->SetTexture("_UIBlurTex", Texture{"white", 4, 4});
  // Either free texture may be found first, so two are requested. Holding a while asking for b
  // ensures that they differ.
  RenderTexturePtr a = pool.GetTemporary(kQuarter);
  RenderTexturePtr b = pool.GetTemporary(kQuarter);
  EXPECT_TRUE(a->Id() == shown || b->Id() == shown);
  EXPECT_EQ(pool.CreatedCount(), 2);
}

TEST(RenderTexturePool, OddRequestsAreHandledWithoutHarm) {
  World world;
  RenderTexturePool& pool = RenderTexturePool::Of(world);
  // A size of 0 (or less) pixels is made one pixel, and pooled as such.
  RenderTexturePtr tiny = pool.GetTemporary({0, -3, -1, FilterMode::kBilinear, RenderTextureFormat::kDefault});
  EXPECT_EQ(tiny->Width(), 1);
  EXPECT_EQ(tiny->Height(), 1);
  EXPECT_EQ(tiny->DepthBits(), 0);
  const uint64_t tiny_id = tiny->Id();

  // Null, foreign and twice-released textures are ignored.
  pool.ReleaseTemporary(nullptr);
  // The pool has no entry for this texture, so it must not be adopted as a free one.
  pool.ReleaseTemporary(RenderTexture::Make("Mine", kQuarter));
  pool.ReleaseTemporary(tiny);
  pool.ReleaseTemporary(tiny);
  tiny.reset();
  EXPECT_EQ(pool.InUseCount(), 0);
  // One free entry shows that neither the foreign texture nor the second release added anything.
  EXPECT_EQ(pool.FreeCount(), 1);
  // The request for 0 by -3 with depth -1 was stored as 1 by 1 with depth 0, so this plain request
  // matches it.
  EXPECT_EQ(pool.GetTemporary({1, 1, 0, FilterMode::kBilinear, RenderTextureFormat::kDefault})->Id(), tiny_id);
}

TEST(RenderTexture, StorageComesWithADrawAndGoesWithRelease) {
  RenderTexturePtr rt = RenderTexture::Make("Target", kQuarter);
  EXPECT_FALSE(rt->IsTemporary());
  // A draw makes the storage by itself; Create has not been called.
  rt->MarkDrawn();
  EXPECT_TRUE(rt->IsCreated());
  rt->DiscardContents();
  EXPECT_TRUE(rt->ContentsDiscarded());
  // Drawing again makes the contents valid, which clears the discard mark.
  rt->MarkDrawn();
  EXPECT_FALSE(rt->ContentsDiscarded());
  rt->Release();
  EXPECT_FALSE(rt->IsCreated());
  EXPECT_TRUE(rt->Create());
  EXPECT_TRUE(rt->IsCreated());
  const Texture seen = rt->AsTexture();
  EXPECT_EQ(seen.name, "Target");
  EXPECT_EQ(seen.width, 270);
  // Compares pointers: the value refers to this very object, not to a copy.
  EXPECT_EQ(seen.renderTexture, rt);
}

}  // namespace
}  // namespace engine
