/*
 * Builds the template of a full-screen click catcher and passes its clicks on to the callback its
 * owner has stored.
 */
#include "ui/framework/effects/backdrop_input_block.h"

#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace framework::effects {

void BackdropInputBlock::BuildTemplate(engine::GameObject& root) {
  root.AddComponent<ui::RectTransform>();
  root.AddComponent<BackdropInputBlock>()->SetInitialDepth(kFrontDepth);
  engine::GameObject* cover = ui::CreateUiObject(root.GetWorld(), "Cover", &root);
  auto* rect = ui::RectTransform::Of(*cover);
  // Anchors on the parent's opposite corners with a zero size delta keep the cover exactly as
  // large as the root at any screen size.
  rect->SetAnchors(engine::Vector2::Zero(), engine::Vector2::One());
  rect->SetSizeDelta(engine::Vector2::Zero());
  cover->AddComponent<ui::EmptyGraphic>();
}

void BackdropInputBlock::OnPointerClick(ui::PointerEventData&) {
  // A copy: the callback may replace itself.
  if (std::function<void()> callback = _clickCallback) callback();
}

}  // namespace framework::effects
