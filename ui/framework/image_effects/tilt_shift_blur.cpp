/*
 * Alternates the blur between two temporaries of equal size, so that each round ends in the first
 * one, which the composite then reads. The band's values are set on the material before the debug
 * branch, so the mask draw has them as well as the composite. Both ways out after the temporaries
 * are taken release them.
 */
#include "ui/framework/image_effects/tilt_shift_blur.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/vector4.h"

namespace framework::image_effects {

void TiltShiftBlur::OnRenderImage(const engine::RenderTexturePtr& source, const engine::RenderTexturePtr& destination) {
  if (!ReadyElseCopy(source && EnsureMaterial(material), source, destination)) return;
  const float radians = angle * 3.1415927f / 180.0f;
  material->SetVector("_Direction", engine::Vector4(std::cos(radians), std::sin(radians), 0, 0));
  material->SetFloat("_Offset", offset);
  // Begin, end and reciprocal length of the transition: start 0.1 and range 0.8 give 0.1, 0.9 and
  // 1.25.
  material->SetVector("_Ranges", engine::Vector4(start, start + range, 1.0f / range, 0));
  if (smoothstep) {
    material->EnableKeyword("_SMOOTHSTEP_ON");
  } else {
    material->DisableKeyword("_SMOOTHSTEP_ON");
  }
  // A template's divisor of 0 would divide by zero, and a zero-pixel side
  // would make the texel steps infinite.
  const int divisor = std::max(1, static_cast<int>(resolution));
  const int w = std::max(1, source->Width() / divisor);
  const int h = std::max(1, source->Height() / divisor);
  const engine::RenderTexturePtr a = TakeTemporary(w, h, source->Format());
  const engine::RenderTexturePtr b = TakeTemporary(w, h, source->Format());
  if (debug) {
    Render().Blit(source, destination, material, 0);
    ReleaseTemporaries();
    return;
  }
  a->DiscardContents();
  Render().Blit(source, a);
  const int rounds = passes == Passes::kDouble ? 2 : passes == Passes::kSingle ? 1 : 0;
  const float fw = static_cast<float>(w);
  const float fh = static_cast<float>(h);
  for (int round = 1; round <= rounds; ++round) {
    // Later rounds reach further: intensity 3 on a 480-pixel width steps 3/480 in round one and
    // 6/480 in round two.
    const float step = static_cast<float>(round) * intensity;
    material->SetVector("_BlurOffsets", engine::Vector4(step / fw, 0, 0, 0));
    DrawInto(a, b, material, 1);
    material->SetVector("_BlurOffsets", engine::Vector4(0, step / fh, 0, 0));
    DrawInto(b, a, material, 1);
  }
  material->SetTexture("_SourceTex", source->AsTexture());
  Render().Blit(a, destination, material, 2);
  ReleaseTemporaries();
}

}  // namespace framework::image_effects
