/*
 * Blurs a camera's image at quarter size and combines it with the full-size image in a last pass.
 * A first step fills a with the reduced picture and coc with the mask the shader reads as
 * "_CocTexture". Directional blurs then pass the picture between the temporaries, in a pattern set
 * by blurMode, and end in a, and in c as well unless the mode is kBox. Where the device can draw
 * to two targets, pairs of blurs share one draw.
 */
#include "ui/framework/image_effects/dof.h"

#include <array>

#include "platform/engine/camera.h"
#include "platform/engine/system_info.h"
#include "platform/engine/world.h"

namespace framework::image_effects {

namespace {
// As the shader contract writes the diagonal, not 1 / sqrt(2) in full.
constexpr float kDiagonal = 0.7071f;
constexpr engine::Vector4 Dir(float x, float y) { return {x, y, 0.0f, 0.0f}; }
}  // namespace

// Adds the depth flag to the modes the camera already has, so other users of its depth texture
// keep theirs.
void DOF::Start() {
  if (engine::Camera* camera = GetComponent<engine::Camera>()) {
    camera->SetDepthTextureMode(camera->GetDepthTextureMode() | engine::DepthTextureMode::kDepth);
  }
}

// Neither target may be the source or a texture the material reads, since both are discarded
// before the draw. The target active before the call is put back afterwards.
void DOF::DrawTwo(const engine::RenderTexturePtr& source, const engine::RenderTexturePtr& first,
                  const engine::RenderTexturePtr& second, int pass) {
  engine::Rendering& rendering = Render();
  const engine::RenderTexturePtr remembered = rendering.ActiveTarget();
  first->DiscardContents();
  second->DiscardContents();
  const std::array<engine::RenderTexturePtr, 2> targets{first, second};
  // Every two-target draw of the effect binds A's depth buffer; A is the first texture taken.
  rendering.SetRenderTargets(targets, firstTaken_);
  rendering.DrawFullScreen(source, dof, pass);
  rendering.SetRenderTarget(remembered);
}

// The first output is the source blurred along dir, the second is blurTexture blurred along dir2;
// the single-target branches below spell out the same pairs.
void DOF::BlurTwo(const engine::RenderTexturePtr& source, const engine::RenderTexturePtr& first,
                  const engine::RenderTexturePtr& second, engine::Vector4 dir, engine::Vector4 dir2,
                  const engine::RenderTexturePtr& blurTexture) {
  dof->SetVector("_BlurDir", dir);
  dof->SetVector("_BlurDir2", dir2);
  dof->SetTexture("_BlurTexture", blurTexture->AsTexture());
  DrawTwo(source, first, second, 8);
}

void DOF::Blur(const engine::RenderTexturePtr& from, const engine::RenderTexturePtr& into, engine::Vector4 dir) {
  dof->SetVector("_BlurDir", dir);
  DrawInto(from, into, dof, 2);
}

void DOF::OnRenderImage(const engine::RenderTexturePtr& source, const engine::RenderTexturePtr& destination) {
  if (!ReadyElseCopy(source && EnsureMaterial(dof), source, destination)) return;
  dof->SetFloat("_FocusDistance", focusDistance);
  dof->SetFloat("_FocusSize", focusSize);
  dof->SetFloat("_FocusFade", focusFade);
  dof->SetFloat("_BlurRange", blurRange);
  dof->SetInt("_BlurSamples", blurSamples);

  // Whole-number division: 1080 x 1920 becomes 270 x 480.
  const int w = source->Width() / 4;
  const int h = source->Height() / 4;
  const engine::RenderTextureFormat format = source->Format();
  constexpr engine::RenderTextureReadWrite kLinear = engine::RenderTextureReadWrite::kLinear;
  const bool box = blurMode == BlurMode::kBox;
  const engine::RenderTexturePtr a = TakeTemporary(w, h, format, kLinear);
  const engine::RenderTexturePtr b = TakeTemporary(w, h, format, kLinear);
  // The box blur goes from a to b and back, so it needs neither c nor d.
  const engine::RenderTexturePtr c = box ? nullptr : TakeTemporary(w, h, format, kLinear);
  const engine::RenderTexturePtr d = box ? nullptr : TakeTemporary(w, h, format, kLinear);
  const engine::RenderTexturePtr coc = TakeTemporary(w, h, engine::RenderTextureFormat::kR8, kLinear);
  // Must be set before the first DrawTwo, which binds this texture's depth buffer.
  firstTaken_ = a;

  const bool twoTargets = engine::SystemInfo::Of(GetWorld()).Facts().supportedRenderTargetCount >= 2;
  if (twoTargets) {
    // Pass 7 fills both textures at once; the other branch needs passes 1 and 0 for the same two.
    DrawTwo(source, a, coc, 7);
  } else {
    DrawInto(source, coc, dof, 1);
    DrawInto(source, a, dof, 0);
  }
  dof->SetTexture("_CocTexture", coc->AsTexture());

  int composite = 3;
  switch (blurMode) {
    case BlurMode::kBox:
      Blur(a, b, Dir(kDiagonal, kDiagonal));
      Blur(b, a, Dir(-kDiagonal, kDiagonal));
      break;
    case BlurMode::kHexagon:
      composite = 4;
      Blur(a, b, Dir(1, 0));
      if (twoTargets) {
        BlurTwo(b, a, c, Dir(-0.5f, 1), Dir(0.5f, 1), b);
      } else {
        // Both blurs read b, so their order does not matter, and b must stay untouched until the
        // second is done.
        Blur(b, a, Dir(-0.5f, 1));
        Blur(b, c, Dir(0.5f, 1));
      }
      break;
    case BlurMode::kOctagon:
      composite = 4;
      if (twoTargets) {
        BlurTwo(a, b, d, Dir(1, 0), Dir(kDiagonal, kDiagonal), a);
        BlurTwo(b, a, c, Dir(0, 1), Dir(-kDiagonal, kDiagonal), d);
      } else {
        Blur(a, b, Dir(1, 0));
        // Has to come before the blur from b into a, which overwrites the picture read here.
        Blur(a, d, Dir(kDiagonal, kDiagonal));
        Blur(b, a, Dir(0, 1));
        Blur(d, c, Dir(-kDiagonal, kDiagonal));
      }
      break;
    case BlurMode::kStar:
      composite = 5;
      if (twoTargets) {
        BlurTwo(a, b, d, Dir(1, 0), Dir(0, 1), a);
        BlurTwo(b, a, c, Dir(kDiagonal, kDiagonal), Dir(-kDiagonal, kDiagonal), d);
      } else {
        Blur(a, b, Dir(1, 0));
        Blur(a, d, Dir(0, 1));
        Blur(b, a, Dir(kDiagonal, kDiagonal));
        Blur(d, c, Dir(-kDiagonal, kDiagonal));
      }
      break;
  }

  dof->SetTexture("_BlurTexture", a->AsTexture());
  if (!box) dof->SetTexture("_BlurTexture2", c->AsTexture());
  // The debug pass takes the place of the composite chosen above, after all blurs have run as
  // usual.
  Render().Blit(source, destination, dof, debug ? 6 : composite);
  firstTaken_ = nullptr;
  // The temporaries go back only now, because the final copy still reads them.
  ReleaseTemporaries();
}

}  // namespace framework::image_effects
