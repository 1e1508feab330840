/*
 * Keeps a button's background, anchors, icon and position in step with the list edge it belongs
 * to, and slides it across that edge. The setters prepare the state that Show and Hide read: the
 * active background gives the height, and height plus offset gives the distance of a slide. Both
 * run through one slide routine, which replaces a slide in progress. Completing a slide-in opens
 * the button to clicks, and completing a slide-out deactivates its object.
 */
#include "ui/framework/widgets/generic_scroller_button.h"

#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/tween_sequence.h"
#include "platform/ui/tween_shortcuts.h"
#include "ui/framework/widgets/ui_flippable.h"

namespace framework::widgets {
namespace {

float SizeDeltaY(const ui::Graphic& graphic) {
  const ui::RectTransform* rect = graphic.GetRectTransform();
  return rect ? rect->SizeDelta().y : 0.0f;
}

}  // namespace

// Looked up on first use and kept. The object must have a RectTransform, because the result is
// dereferenced unchecked.
ui::RectTransform& GenericScrollerButton::Rect() {
  if (_rectTransform == nullptr) _rectTransform = ui::RectTransform::Of(GetGameObject());
  return *_rectTransform;
}

bool GenericScrollerButton::IsHidden() const { return !GetGameObject().ActiveSelf(); }

// An enabled dynamic background wins over an active fixed one; with neither, the button's own
// rectangle counts. The result is cached until SetBgWidth or SetBgDynamicSize marks it stale, so a
// background resized by other means is not noticed before then.
float GenericScrollerButton::Height() {
  if (_heightDirty) {
    if (_dynamicSizedBg != nullptr && _dynamicSizedBg->Enabled()) {
      _height = SizeDeltaY(*_dynamicSizedBg);
    } else if (_fixedSizedBg != nullptr && _fixedSizedBg->GetGameObject().ActiveSelf()) {
      _height = SizeDeltaY(*_fixedSizedBg);
    } else {
      _height = Rect().SizeDelta().y;
    }
    _heightDirty = false;
  }
  return _height;
}

// The fixed background is switched by its object and the dynamic one by its component. Height
// tests these same two switches, so they must change together with the stale mark.
GenericScrollerButton& GenericScrollerButton::SetBgWidth(float width) {
  if (_fixedSizedBg != nullptr) {
    _fixedSizedBg->GetGameObject().SetActive(true);
    if (ui::RectTransform* rect = _fixedSizedBg->GetRectTransform()) {
      rect->SetSizeWithCurrentAnchors(ui::Axis::kHorizontal, width);
    }
  }
  if (_dynamicSizedBg != nullptr) _dynamicSizedBg->SetEnabled(false);
  _heightDirty = true;
  return *this;
}

// Without a minimum width the layout element keeps the one it has.
GenericScrollerButton& GenericScrollerButton::SetBgDynamicSize(std::optional<float> minimumWidth) {
  if (_fixedSizedBg != nullptr) _fixedSizedBg->GetGameObject().SetActive(false);
  if (_dynamicSizedBg != nullptr) _dynamicSizedBg->SetEnabled(true);
  _heightDirty = true;
  if (minimumWidth && _layoutElement != nullptr) _layoutElement->SetMinWidth(*minimumWidth);
  return *this;
}

GenericScrollerButton& GenericScrollerButton::SetText(const std::string& text) {
  if (_text != nullptr) {
    _text->GetGameObject().SetActive(true);
    _text->SetText(text);
  }
  return *this;
}

GenericScrollerButton& GenericScrollerButton::SetIcon(bool shouldFlip, const std::optional<ui::Sprite>& sprite) {
  if (_icon == nullptr) return *this;
  if (sprite) _icon->SetSprite(*sprite);
  _iconScale = _icon->GetGameObject().GetTransform().LocalScale().y;
  _shouldFlip = shouldFlip;
  _icon->GetGameObject().SetActive(true);
  ApplyIconDirection(_currentDirection);
  return *this;
}

// A new button counts as Bottom, so asking for Bottom first does nothing: its anchors and pivot
// must already suit the bottom edge.
GenericScrollerButton& GenericScrollerButton::SetDirection(Direction direction) {
  if (direction == _currentDirection) return *this;
  Apply(direction);
  _currentDirection = direction;
  return *this;
}

// Adds to the listeners instead of replacing them; they are called in the order added.
GenericScrollerButton& GenericScrollerButton::SetClickCallback(std::function<void()> callback) {
  _onClick.push_back(std::move(callback));
  return *this;
}

GenericScrollerButton& GenericScrollerButton::SetOffset(float y) {
  _offsetY = y;
  PlaceAtOffset(_currentDirection);
  return *this;
}

GenericScrollerButton& GenericScrollerButton::SetSlideAnimationTime(float slideIn, std::optional<float> slideOut) {
  _slideInAnimTime = slideIn;
  _slideOutAnimTime = slideOut.value_or(slideIn);
  return *this;
}

void GenericScrollerButton::Apply(Direction direction) {
  const bool top = direction == Direction::Top;
  if (_fixedSizedBg != nullptr) {
    engine::Transform& transform = _fixedSizedBg->GetGameObject().GetTransform();
    engine::Vector3 scale = transform.LocalScale();
    // The sign is set from the absolute value, so applying a direction twice does not flip the
    // image back, and its size is kept: 1 becomes -1 at the top.
    scale.y = top ? -std::fabs(scale.y) : std::fabs(scale.y);
    transform.SetLocalScale(scale);
  }
  if (_dynamicFlippable != nullptr) _dynamicFlippable->SetVertical(top);
  SetAnchor(top ? 1.0f : 0.0f);
  PlaceAtOffset(direction);
  ApplyIconDirection(direction);
}

// Anchors and pivot move together, so an anchored y of 0 puts the button's edge exactly on the
// list's edge. The x values are left alone.
void GenericScrollerButton::SetAnchor(float v) {
  ui::RectTransform& rect = Rect();
  rect.SetAnchorMax({rect.AnchorMax().x, v});
  rect.SetAnchorMin({rect.AnchorMin().x, v});
  rect.SetPivot({rect.Pivot().x, v});
}

void GenericScrollerButton::ApplyIconDirection(Direction direction) {
  if (!_shouldFlip || _icon == nullptr) return;
  engine::Transform& transform = _icon->GetGameObject().GetTransform();
  engine::Vector3 scale = transform.LocalScale();
  scale.y = direction == Direction::Bottom ? _iconScale : -_iconScale;
  transform.SetLocalScale(scale);
}

// Places the button beyond its edge by the offset: for 20, y is -20 at the bottom and 20 at the
// top. Show overwrites this y with one based on the height.
void GenericScrollerButton::PlaceAtOffset(Direction direction) {
  ui::RectTransform& rect = Rect();
  rect.SetAnchoredPosition({rect.AnchoredPosition().x, direction == Direction::Bottom ? -_offsetY : _offsetY});
}

// The end is relative to where the transform stands now, so a slide that interrupts another still
// covers its full distance.
void GenericScrollerButton::Slide(float dy, float seconds, std::function<void()> done) {
  engine::Transform& transform = GetTransform();
  engine::Vector3 end = transform.LocalPosition();
  end.y += dy;
  // Passing false stops the old slide without jumping to its end. The target set below is what
  // lets this call find the slide next time.
  ui::TweenManager::Of(GetWorld()).Kill(&transform, false);
  ui::Sequence slide = ui::Sequence::Create(GetWorld());
  slide.SetTarget(&transform);
  slide.SetLink(GetGameObject());
  slide.Append(ui::TweenLocalPosition(transform, end, seconds));
  slide.OnComplete(std::move(done));
}

// Starts a full height outside and ends the offset inside. At the bottom, with height 60 and
// offset 20, y goes from -60 by 80 to 20; at the top the signs are reversed.
void GenericScrollerButton::Show() {
  const bool bottom = _currentDirection == Direction::Bottom;
  ui::RectTransform& rect = Rect();
  rect.SetAnchoredPosition({rect.AnchoredPosition().x, bottom ? -Height() : Height()});
  GetGameObject().SetActive(true);
  const float distance = Height() + _offsetY;
  Slide(bottom ? distance : -distance, _slideInAnimTime, [this] { _interactable = true; });
}

void GenericScrollerButton::Hide(bool animated) {
  if (!animated) {
    GetGameObject().SetActive(false);
    return;
  }
  // Cleared before the slide starts, so a button on its way out ignores presses.
  _interactable = false;
  const float distance = Height() + _offsetY;
  Slide(_currentDirection == Direction::Bottom ? -distance : distance, _slideOutAnimTime,
        [this] { GetGameObject().SetActive(false); });
}

void GenericScrollerButton::OnClick() {
  if (!_interactable || _onClick.empty()) return;
  // A listener may add another; call the ones set at the click.
  const std::vector<std::function<void()>> listeners = _onClick;
  for (const auto& listener : listeners) {
    if (listener) listener();
  }
}

}  // namespace framework::widgets
