/*
 * Refreshes the material right before the copy, so a changed field shows in the next image drawn.
 */
#include "ui/framework/image_effects/color_grade_effect.h"

namespace framework::image_effects {

void ColorGradeEffect::OnRenderImage(const engine::RenderTexturePtr& source,
                                     const engine::RenderTexturePtr& destination) {
  if (!ReadyElseCopy(EnsureMaterial(material), source, destination)) return;
  // Without a LUT an empty texture is set, overwriting the one an earlier render left.
  material->SetTexture("_LutTex", LUT.value_or(engine::Texture{}));
  material->SetFloat("_Intensity", intensity);
  Render().Blit(source, destination, material);
}

}  // namespace framework::image_effects
