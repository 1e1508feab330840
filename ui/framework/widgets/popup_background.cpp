/*
 * Keeps a popup hidden while one blurred render is made, then reveals it from the render's
 * callback. Start resolves the canvas group and the material before it calls UpdateBlurTexture,
 * because the hiding and the callback use them. The callback holds the component weakly, so a
 * popup destroyed in the meantime is skipped.
 */
#include "ui/framework/widgets/popup_background.h"

#include "core/logging/logger.h"
#include "platform/engine/render_texture.h"

namespace framework::widgets {

void PopupBackground::Start() {
  engine::Transform* parent = GetGameObject().GetTransform().Parent();
  engine::GameObject* root = parent ? &parent->GetGameObject() : &GetGameObject();
  _parentObject = root;
  ui::CanvasGroup* group = root->GetComponent<ui::CanvasGroup>();
  _canvasGroup = group ? group : root->AddComponent<ui::CanvasGroup>();
  // The copy keeps this popup's blur texture out of the shared material.
  if (ui::Image* image = _image.Get()) image->SetMaterial(_staticBlurMaterial ? _staticBlurMaterial->Copy() : nullptr);
  UpdateBlurTexture();
}

void PopupBackground::UpdateBlurTexture() {
  ui::CanvasGroup* group = _canvasGroup.Get();
  if (group) group->SetAlpha(0.0f);
  image_effects::BlurCamera* blur = _blurCamera.Get();
  // Without a camera to blur the ready callback never comes.
  if (!blur || !blur->BlurCameraInst()) {
    core::Logger::LogError("Popup background {Name} has no blur camera; shown unblurred", GetGameObject().Name());
    if (group) group->SetAlpha(1.0f);
    return;
  }
  engine::Weak<PopupBackground> self(this);
  blur->RunStatic("", [self](const engine::RenderTexturePtr& blurred) {
    PopupBackground* background = self.Get();
    if (!background) return;
    // Alpha is restored before the image checks, so a missing image, material or result cannot
    // leave the popup hidden.
    if (ui::CanvasGroup* shown = background->_canvasGroup.Get()) shown->SetAlpha(1.0f);
    ui::Image* image = background->_image.Get();
    if (image && image->GetMaterial() && blurred) {
      image->GetMaterial()->SetTexture(kBlurTextureProperty, blurred->AsTexture());
      image->SetMaterialDirty();
    }
  });
}

}  // namespace framework::widgets
