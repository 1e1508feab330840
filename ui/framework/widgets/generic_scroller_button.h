#pragma once

// GenericScrollerButton lives at the top or bottom edge of a scroll list and
// slides in from beyond that edge and back out, with a text, an optional
// icon that can point away from the edge, and click listeners. Clicks reach
// the listeners only after a slide-in has completed; a slide-out turns them
// off at once, while a hide without animation leaves them as they are. A
// slide started during another stops that one where it stands. The setters
// return the button so that calls chain. Frame-loop only.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/assets.h"
#include "platform/ui/ui_behaviour.h"

namespace ui {
class Image;
class LayoutElement;
class RectTransform;
class Text;
}  // namespace ui

namespace framework::widgets {

class UIFlippable;

class GenericScrollerButton final : public ui::UiBehaviour {
 public:
  enum class Direction : int32_t { Top = 0, Bottom = 1 };

  bool IsHidden() const;
  float Height();

  GenericScrollerButton& SetBgWidth(float width);
  GenericScrollerButton& SetBgDynamicSize(std::optional<float> minimumWidth);
  GenericScrollerButton& SetText(const std::string& text);
  GenericScrollerButton& SetIcon(bool shouldFlip, const std::optional<ui::Sprite>& sprite);
  GenericScrollerButton& SetDirection(Direction direction);
  GenericScrollerButton& SetClickCallback(std::function<void()> callback);
  GenericScrollerButton& SetOffset(float y);
  GenericScrollerButton& SetSlideAnimationTime(float slideIn, std::optional<float> slideOut = std::nullopt);
  void Show();
  void Hide(bool animated);
  // Bound to the button's press.
  void OnClick();

  Direction CurrentDirection() const { return _currentDirection; }
  bool IsInteractable() const { return _interactable; }

  // Template values.
  ui::Image* _fixedSizedBg = nullptr;
  ui::Image* _dynamicSizedBg = nullptr;
  ui::LayoutElement* _layoutElement = nullptr;
  UIFlippable* _dynamicFlippable = nullptr;
  ui::Image* _icon = nullptr;
  ui::Text* _text = nullptr;

 private:
  ui::RectTransform& Rect();
  void Apply(Direction direction);
  void SetAnchor(float v);
  void ApplyIconDirection(Direction direction);
  void PlaceAtOffset(Direction direction);
  // Kills the running slide and moves the local y by `dy` over `seconds`, then runs `done`.
  void Slide(float dy, float seconds, std::function<void()> done);

  Direction _currentDirection = Direction::Bottom;
  float _height = 0.0f;
  bool _heightDirty = true;
  float _iconScale = 1.0f;
  bool _interactable = false;
  float _offsetY = 0.0f;
  std::vector<std::function<void()>> _onClick;
  ui::RectTransform* _rectTransform = nullptr;
  bool _shouldFlip = false;
  float _slideInAnimTime = 1.0f;
  float _slideOutAnimTime = 1.0f;
};

}  // namespace framework::widgets
