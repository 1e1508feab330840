#pragma once

// ImageEffectBase is what the camera image effects share: a component on a
// camera's object that, while enabled, turns the camera's finished image
// (source) into the image to fill (destination) through one shader and one
// material of its own. The shader is found by name when the component is
// created (unless the template set one); the material is made from it at the
// first render that finds none, hidden and never saved, and kept for the
// component's life. Intermediate images are pooled temporaries without a
// depth buffer, marked discardable right before they are drawn into and all
// returned to the pool by the end of the render. Without a shader an effect
// copies its source unchanged and logs that once. Frame-loop only.

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/material.h"
#include "platform/engine/render_texture.h"
#include "platform/engine/rendering.h"
#include "platform/engine/shader.h"

namespace framework::image_effects {

class ImageEffectBase : public engine::Component, public engine::IImageEffect {
 public:
  // ---- Template field ----
  const engine::Shader* shader = nullptr;

 protected:
  // `always`: replace whatever the template set.
  void FindShader(const std::string& name, bool always = false);
  // Makes the material when it is missing; false (with one warning) without a shader.
  bool EnsureMaterial(engine::MaterialPtr& material);
  engine::Rendering& Render() { return engine::Rendering::Of(GetWorld()); }
  // Copies `source` into `destination` unchanged unless `ready`; answers `ready`.
  bool ReadyElseCopy(bool ready, const engine::RenderTexturePtr& source, const engine::RenderTexturePtr& destination);

  // A pooled temporary of this render (no depth buffer), returned by ReleaseTemporaries.
  engine::RenderTexturePtr TakeTemporary(int width, int height, engine::RenderTextureFormat format,
                                         engine::RenderTextureReadWrite read_write = {});
  void ReleaseTemporaries();
  // Marks `temporary` discardable, then draws `source` into it with `pass`.
  void DrawInto(const engine::RenderTexturePtr& source, const engine::RenderTexturePtr& temporary,
                const engine::MaterialPtr& material, int pass);
  // The chain of BloomDual and OuterGlow: `levels` temporaries, the first at
  // the source size shifted right by 1 (2 when skipping the half size), each
  // next halved, all in the source's format.
  std::vector<engine::RenderTexturePtr> TakeChain(const engine::RenderTexture& source, int levels,
                                                  bool skipHalfResolution);
  // Logs once per spell of a chain too short to draw; false while it is.
  bool ChainLongEnough(int levels, int minimum, const char* effect);

 private:
  std::string shaderName_;
  bool missingShaderLogged_ = false;
  bool shortChainLogged_ = false;
  std::vector<engine::RenderTexturePtr> taken_;
};

}  // namespace framework::image_effects
