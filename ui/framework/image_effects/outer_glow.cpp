/*
 * Draws the glow with one four-pass material: pass 0 fills the first image from the source, pass 1
 * goes down the chain, pass 2 climbs back and pass 3 composites.
 */
#include "ui/framework/image_effects/outer_glow.h"

#include <vector>

namespace framework::image_effects {

void OuterGlow::OnRenderImage(const engine::RenderTexturePtr& source, const engine::RenderTexturePtr& destination) {
  // Keeping the half-resolution level costs one more: blurLevels 4 gives 5.
  const int levels = skipHalfResolution ? blurLevels : blurLevels + 1;
  // The composite reads level 1.
  if (!ReadyElseCopy(source && EnsureMaterial(material) && ChainLongEnough(levels, 2, "OuterGlow"), source,
                     destination)) {
    return;
  }
  const std::vector<engine::RenderTexturePtr> chain = TakeChain(*source, levels, skipHalfResolution);
  material->SetFloat("_GlowIntensity", 1.0f + intensity * 3.0f);
  material->SetColor("_GlowColor", glowColor);
  DrawInto(source, chain[0], material, 0);
  for (size_t i = 0; i + 1 < chain.size(); ++i) DrawInto(chain[i], chain[i + 1], material, 1);
  // Four levels draw 3 into 2, then 2 into 1; a chain of two skips this.
  for (size_t j = chain.size() - 1; j >= 2; --j) DrawInto(chain[j], chain[j - 1], material, 2);
  material->SetTexture("_SourceTex", source->AsTexture());
  Render().Blit(chain[1], destination, material, 3);
  ReleaseTemporaries();
}

}  // namespace framework::image_effects
