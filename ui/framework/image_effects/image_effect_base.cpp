/*
 * Gives image effects their shader, material and temporaries. An effect finds its shader at
 * creation, ensures its material at render, and copies the source when it is not ready.
 * Temporaries are recorded as they are taken, so that one release call at the end of the render
 * returns them together.
 */
#include "ui/framework/image_effects/image_effect_base.h"

#include <utility>

#include "platform/engine/world.h"

namespace framework::image_effects {

void ImageEffectBase::FindShader(const std::string& name, bool always) {
  // Stored even when the template's shader is kept, because the missing-shader warning quotes it.
  shaderName_ = name;
  if (shader && !always) return;
  shader = engine::ShaderLibrary::Of(GetWorld()).Find(name);
}

bool ImageEffectBase::EnsureMaterial(engine::MaterialPtr& material) {
  // An existing material is kept as it is, so changing the shader afterwards does not rebuild it.
  if (material) return true;
  if (!shader) {
    if (!missingShaderLogged_) {
      missingShaderLogged_ = true;
      // A warning: copying the image unchanged is the effect's designed fallback, not a fault.
      GetWorld().GetConsole().LogWarning("Image effect on \"" + GetGameObject().Name() + "\": no shader \"" +
                                         shaderName_ + "\"; the image is copied unchanged");
    }
    return false;
  }
  material = engine::ShaderLibrary::CreateMaterial(*shader);
  material->SetHideFlags(engine::HideFlags::kHideAndDontSave);
  return true;
}

// On false the destination has already been filled, so the caller only has to return.
bool ImageEffectBase::ReadyElseCopy(bool ready, const engine::RenderTexturePtr& source,
                                    const engine::RenderTexturePtr& destination) {
  if (!ready) Render().Blit(source, destination);
  return ready;
}

engine::RenderTexturePtr ImageEffectBase::TakeTemporary(int width, int height, engine::RenderTextureFormat format,
                                                        engine::RenderTextureReadWrite read_write) {
  engine::RenderTexturePtr texture =
      engine::RenderTexturePool::Of(GetWorld())
          .GetTemporary({width, height, 0, engine::FilterMode::kBilinear, format, read_write});
  taken_.push_back(texture);
  return texture;
}

void ImageEffectBase::ReleaseTemporaries() {
  engine::RenderTexturePool& pool = engine::RenderTexturePool::Of(GetWorld());
  for (const engine::RenderTexturePtr& texture : taken_) pool.ReleaseTemporary(texture);
  // Without clearing, the next release would return the same textures a second time.
  taken_.clear();
}

void ImageEffectBase::DrawInto(const engine::RenderTexturePtr& source, const engine::RenderTexturePtr& temporary,
                               const engine::MaterialPtr& material, int pass) {
  // The old contents are given up before the draw, so the pass must not rely on what the temporary
  // held.
  temporary->DiscardContents();
  Render().Blit(source, temporary, material, pass);
}

std::vector<engine::RenderTexturePtr> ImageEffectBase::TakeChain(const engine::RenderTexture& source, int levels,
                                                                 bool skipHalfResolution) {
  // A 1920x1080 source starts the chain at 960x540, or at 480x270 when the half size is skipped.
  // Shifting rounds down, so 135 rows become 67.
  const int shift = (skipHalfResolution ? 1 : 0) + 1;
  int width = source.Width() >> shift;
  int height = source.Height() >> shift;
  std::vector<engine::RenderTexturePtr> chain;
  // `levels` must not be negative, as the cast would turn it into a huge size.
  chain.reserve(static_cast<size_t>(levels));
  for (int i = 0; i < levels; ++i) {
    chain.push_back(TakeTemporary(width, height, source.Format()));
    width >>= 1;
    height >>= 1;
  }
  return chain;
}

bool ImageEffectBase::ChainLongEnough(int levels, int minimum, const char* effect) {
  if (levels >= minimum) {
    // A long enough chain ends the spell, so a later short one is logged again.
    shortChainLogged_ = false;
    return true;
  }
  if (!shortChainLogged_) {
    shortChainLogged_ = true;
    GetWorld().GetConsole().LogError(std::string(effect) + " on \"" + GetGameObject().Name() +
                                     "\": " + std::to_string(levels) + " levels, at least " + std::to_string(minimum) +
                                     " needed; the image is copied unchanged");
  }
  return false;
}

}  // namespace framework::image_effects
