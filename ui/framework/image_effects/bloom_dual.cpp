/*
 * Draws bloom by filtering the source into the first of a chain of temporary textures, drawing
 * down the chain and back up, then combining the result with the source.
 */
#include "ui/framework/image_effects/bloom_dual.h"

#include <vector>

namespace framework::image_effects {

void BloomDual::OnRenderImage(const engine::RenderTexturePtr& source, const engine::RenderTexturePtr& destination) {
  const int levels = skipHalfResolution ? blurLevels : blurLevels + 1;
  if (!ReadyElseCopy(source && EnsureMaterial(bloom) && ChainLongEnough(levels, 1, "BloomDual"), source, destination)) {
    return;
  }
  const std::vector<engine::RenderTexturePtr> chain = TakeChain(*source, levels, skipHalfResolution);
  bloom->SetFloat("_BloomIntensity", bloomIntensity);
  bloom->SetFloat("_Threshold", threshold);
  bloom->SetFloat("_Softness", softness);
  // The prefilter mode picks the shader pass.
  DrawInto(source, chain[0], bloom, prefilterMode == PrefilterMode::kColor ? 0 : 1);
  for (size_t i = 0; i + 1 < chain.size(); ++i) DrawInto(chain[i], chain[i + 1], bloom, 2);
  // Four textures give 3 to 2, 2 to 1, 1 to 0; stopping at 1 keeps the unsigned index in range.
  for (size_t j = chain.size() - 1; j >= 1; --j) DrawInto(chain[j], chain[j - 1], bloom, 3);
  bloom->SetTexture("_SourceTex", source->AsTexture());
  Render().Blit(chain[0], destination, bloom, debug ? 5 : 4);
  ReleaseTemporaries();
}

}  // namespace framework::image_effects
