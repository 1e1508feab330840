#pragma once
// RenderTextureBuilder wires a render texture when its object is created:
// `renderTexture` itself, or with `cloneTexture` a new texture of the same
// description, becomes `rawImage`'s texture and `camera`'s target. A missing
// reference is logged as an error and nothing is wired. Frame-loop only.
#include "platform/engine/component.h"
#include "platform/engine/render_texture.h"

namespace engine {
class Camera;
}  // namespace engine
namespace ui {
class RawImage;
}  // namespace ui

namespace effects {

class RenderTextureBuilder : public engine::Component {
 public:
  ui::RawImage* rawImage = nullptr;
  engine::RenderTexturePtr renderTexture;
  engine::Camera* camera = nullptr;
  bool cloneTexture = false;

  // What was wired (null before, or when a reference was missing).
  const engine::RenderTexturePtr& Texture() const { return texture_; }

 protected:
  void Awake() override;

 private:
  engine::RenderTexturePtr texture_;
};

}  // namespace effects
