/*
 * Lays out, scales and shows a player's emoji and speech bubbles through weak pointers to their
 * template parts. A part that is gone is skipped, and the rest of the call still runs. A setup
 * arranges the parts, after which the per-frame callback can move the root and scale one part.
 * Showing sets the content before the object is reactivated, so the bubble appears with its new
 * content.
 */
#include "ui/screens/match_flow/expression_bubbles.h"

#include "platform/engine/game_object.h"

namespace match_flow {

namespace {

// The position is set last, once the pivot and anchors it is read against are in place.
void Layout(ui::RectTransform* rect, engine::Vector2 pivot, engine::Vector2 anchorMax, engine::Vector2 anchorMin,
            engine::Vector2 anchoredPosition) {
  if (!rect) return;
  rect->SetPivot(pivot);
  rect->SetAnchorMax(anchorMax);
  rect->SetAnchorMin(anchorMin);
  rect->SetAnchoredPosition(anchoredPosition);
}

void PivotAndPosition(ui::RectTransform* rect, engine::Vector2 pivot, engine::Vector2 anchoredPosition) {
  if (!rect) return;
  rect->SetPivot(pivot);
  rect->SetAnchoredPosition(anchoredPosition);
}

void ScaleTo(ui::RectTransform* rect, float scale) {
  if (rect) rect->GetTransform().SetLocalScale({scale, scale, 1.0f});
}

}  // namespace

void ExpressionBubble::SetAnchor(engine::Vector2 anchor) {
  if (ui::RectTransform* root = Root()) root->SetAnchoredPosition(anchor);
}

void ExpressionBubble::Hide() { GetGameObject().SetActive(false); }

void ExpressionBubble::SetParent(engine::Transform& parent) { GetTransform().SetParent(&parent, false); }

void ExpressionBubble::Reshow() {
  engine::GameObject& object = GetGameObject();
  // Activating an active object would change nothing, so a shown bubble goes off and on again,
  // while a hidden one is just switched on.
  if (object.ActiveSelf()) object.SetActive(false);
  object.SetActive(true);
}

void ExpressionBubble::Update() {
  // Calling an empty std::function throws, and the callback is empty before the first placement
  // and after the handler clears it.
  if (_updatePosition) _updatePosition();
}

void EmojiBubble::SetScale(float scale) { ScaleTo(_background.Get(), scale); }

void EmojiBubble::ShowEmoji(const engine::Sprite& sprite) {
  if (ui::Image* emoji = _emoji.Get()) emoji->SetSprite(sprite);
  Reshow();
}

void EmojiBubble::SetForfeit() {
  if (ui::Image* emoji = _emoji.Get()) emoji->GetTransform().SetLocalScale({kForfeitScale, kForfeitScale, 1.0f});
}

void EmojiBubble::ApplySetup(const EmojiBubbleSetup& setup) {
  // For a bubble that is already following a calculator, the root position set here lasts until
  // the next update, when SetAnchor overwrites it.
  Layout(_root.Get(), setup.rootPivot, setup.rootAnchorMax, setup.rootAnchorMin, setup.rootAnchoredPosition);
  Layout(_background.Get(), setup.backgroundPivot, setup.backgroundAnchorMax, setup.backgroundAnchorMin,
         setup.backgroundAnchoredPosition);
  if (ui::RectTransform* triangle = _triangle.Get()) {
    triangle->GetTransform().SetRotation(setup.triangleRotation);
    triangle->SetAnchoredPosition({setup.triangleAnchoredPosition.x, setup.triangleAnchoredPosition.y});
  }
}

void SpeechBubble::SetScale(float scale) { ScaleTo(_speechPanel.Get(), scale); }

void SpeechBubble::ShowText(const std::string& text) {
  if (ui::Text* message = _message.Get()) message->SetText(text);
  Reshow();
}

void SpeechBubble::ApplySetup(const SpeechBubbleSetup& setup) {
  Layout(_root.Get(), setup.rootPivot, setup.rootAnchorMax, setup.rootAnchorMin, setup.rootAnchoredPosition);
  PivotAndPosition(_speechPanel.Get(), setup.speechPanelPivot, setup.speechPanelAnchoredPosition);
  if (ui::RectTransform* background = _background.Get()) {
    PivotAndPosition(background, setup.backgroundPivot, setup.backgroundAnchoredPosition);
    background->GetTransform().SetLocalScale(setup.backgroundLocalScale);
  }
  if (ui::Text* message = _message.Get()) {
    if (auto* rect = ui::RectTransform::Of(message->GetGameObject())) {
      Layout(rect, setup.messagePivot, setup.messageAnchorMax, setup.messageAnchorMin, setup.messageAnchoredPosition);
    }
    message->SetColor(setup.messageColor.ToColor());
  }
}

}  // namespace match_flow
