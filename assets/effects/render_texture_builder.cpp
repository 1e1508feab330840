/*
 * Checks the three references once in Awake, then hands one and the same texture to the image and
 * the camera, so the image shows what the camera renders.
 */
#include "assets/effects/render_texture_builder.h"

#include "platform/engine/camera.h"
#include "platform/engine/console.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/image.h"

namespace effects {

void RenderTextureBuilder::Awake() {
  if (!rawImage || !renderTexture || !camera) {
    GetWorld().GetConsole().LogError("RenderTextureBuilder on " + GetGameObject().Name() +
                                     " lacks its raw image, render texture or camera");
    return;
  }
  // A clone takes over the name and descriptor but not the pixels, and the camera then leaves the
  // source texture undrawn.
  texture_ =
      cloneTexture ? engine::RenderTexture::Make(renderTexture->Name(), renderTexture->Descriptor()) : renderTexture;
  rawImage->SetTexture(texture_->AsTexture());
  camera->SetTargetTexture(texture_);
}

}  // namespace effects
