/*
 * Builds one marker per page and keeps a sliding window of full-size markers around the current
 * page. SetTotalAmount lays out the first window at the left end, then UpdateCurrentActive walks
 * it to the selected page. Both work on the same window bounds and last page, so a step must find
 * the markers as the previous step left them.
 */
#include "ui/framework/widgets/paginator_behaviour.h"

#include "core/logging/logger.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/tween_shortcuts.h"

namespace framework::widgets {

void PaginatorBehaviour::SetTotalAmount(int32_t count, int32_t selected) {
  if (_loaded) return;
  _bigLeftIndex = 0;
  _bigRightIndex = _maxShownBig - 1;
  _lastIndex = 0;
  markers.clear();
  engine::GameObject* parent = _container ? &_container->GetGameObject() : &GetGameObject();
  for (int32_t i = 0; i < count; ++i) {
    engine::GameObject* copy = GetWorld().Instantiate(_referenceMarkerTemplate, parent);
    ui::Image* marker = copy ? copy->GetComponentInChildren<ui::Image>(true) : nullptr;
    if (marker == nullptr) {
      // A copy without an image is destroyed before the loop stops, so no stray object stays in
      // the row.
      if (copy) GetWorld().Destroy(copy);
      core::Logger::LogError("Page marker template {template} is missing or has no image", _referenceMarkerTemplate);
      break;
    }
    markers.push_back(marker);
    marker->SetColor(_unactiveColor);
    // Distance past the window's right edge: with a window of 3, marker 3 gets 0.5, marker 4 gets
    // 0.2 and markers from 5 on are hidden.
    const int32_t d = i - _bigRightIndex;
    if (d <= 0) {
      Scale(i, 1.0f);
    } else if (d == 1) {
      Scale(i, _ballSecondSize);
    } else if (d == 2) {
      Scale(i, _ballThirdSize);
    } else {
      Activate(i, false);
    }
  }
  if (_referenceMarker != nullptr) _referenceMarker->SetActive(false);
  UpdateCurrentActive(selected);
  _loaded = true;
}

void PaginatorBehaviour::UpdateCurrentActive(int32_t p) {
  if (!Valid(p)) return;
  // Each inner call moves one page and updates _lastIndex, so the recursion goes one level deep
  // and the code below sees a distance of at most 1.
  while (p - _lastIndex > 1 || _lastIndex - p > 1)
    UpdateCurrentActive(p > _lastIndex ? _lastIndex + 1 : _lastIndex - 1);
  // The old page is reset before the new one is styled, so choosing the same page again leaves it
  // enlarged.
  Scale(_lastIndex, 1.0f);
  markers[static_cast<size_t>(_lastIndex)]->SetColor(_unactiveColor);
  Scale(p, _ballChosenSize);
  markers[static_cast<size_t>(p)]->SetColor(_selectedColor);
  if (p > _bigRightIndex) {
    // These lines need the old left edge. Moving from window 0..2 to page 3 shrinks marker 0 to
    // 0.5, makes the window 1..3, and shows markers 4 and 5 at 0.5 and 0.2.
    if (_bigLeftIndex - 2 >= 0) Activate(_bigLeftIndex - 2, false);
    if (_bigLeftIndex - 1 >= 0) Scale(_bigLeftIndex - 1, _ballThirdSize);
    Scale(_bigLeftIndex, _ballSecondSize);
    _bigLeftIndex += 1;
    _bigRightIndex = p;
    if (Valid(p + 2)) {
      Activate(p + 2, true);
      Scale(p + 2, _ballThirdSize);
    }
    if (Valid(p + 1)) Scale(p + 1, _ballSecondSize);
  } else if (p < _bigLeftIndex) {
    if (Valid(_bigRightIndex + 2)) Activate(_bigRightIndex + 2, false);
    if (Valid(_bigRightIndex + 1)) {
      Activate(_bigRightIndex + 1, true);
      Scale(_bigRightIndex + 1, _ballThirdSize);
    }
    Scale(_bigRightIndex, _ballSecondSize);
    _bigLeftIndex = p;
    _bigRightIndex -= 1;
    if (p - 2 >= 0) {
      Activate(p - 2, true);
      Scale(p - 2, _ballThirdSize);
    }
    if (p - 1 >= 0) Scale(p - 1, _ballSecondSize);
  }
  _lastIndex = p;
}

void PaginatorBehaviour::Scale(int32_t i, float scale) {
  if (Valid(i)) markers[static_cast<size_t>(i)]->GetGameObject().GetTransform().SetLocalScale({scale, scale, scale});
}

void PaginatorBehaviour::Activate(int32_t i, bool active) {
  if (Valid(i)) markers[static_cast<size_t>(i)]->GetGameObject().SetActive(active);
}

void PaginatorBehaviour::Fade(float alpha) {
  ui::CanvasGroup* group = _container ? _container->GetGameObject().GetComponent<ui::CanvasGroup>() : nullptr;
  // Only the group's alpha changes; the markers stay active.
  if (group != nullptr) ui::TweenAlpha(*group, alpha, kFadeSeconds);
}

void PaginatorBehaviour::HideAll() { Fade(0.0f); }

void PaginatorBehaviour::ShowAll() { Fade(1.0f); }

}  // namespace framework::widgets
