#pragma once

// PaginatorBehaviour is a row of page markers: a window of full-size
// markers, the current page enlarged in the selected colour, the two
// markers past each side of the window shrinking in two steps and the rest
// hidden. Moving to a far page walks the window one marker at a time. It is
// set up once; later set-ups and pages outside the markers are ignored.
// Frame-loop only.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/color.h"
#include "platform/ui/ui_behaviour.h"

namespace engine {
class GameObject;
}
namespace ui {
class Image;
class RectTransform;
}  // namespace ui

namespace framework::widgets {

class PaginatorBehaviour final : public ui::UiBehaviour {
 public:
  static constexpr float _ballChosenSize = 1.2f;
  static constexpr float _ballSecondSize = 0.5f;
  static constexpr float _ballThirdSize = 0.2f;
  // Why 0.3 s: the fade of the whole row when a view shows or hides it.
  static constexpr float kFadeSeconds = 0.3f;

  void SetTotalAmount(int32_t count, int32_t selected);
  void UpdateCurrentActive(int32_t page);
  void ForcePosition(int32_t page) { UpdateCurrentActive(page); }
  void HideAll();
  void ShowAll();

  const std::vector<ui::Image*>& Markers() const { return markers; }

  // Template values: the marker is built from `_referenceMarkerTemplate` for each page (it must carry an image);
  // `_referenceMarker` is the template's own object in the view, hidden once the markers exist.
  std::string _referenceMarkerTemplate;
  engine::GameObject* _referenceMarker = nullptr;
  // Holds the markers; carries a canvas group.
  ui::RectTransform* _container = nullptr;
  engine::Color _selectedColor = engine::Color::White();
  engine::Color _unactiveColor = engine::Color::White();
  int32_t _maxShownBig = 3;

 private:
  bool Valid(int32_t i) const { return i >= 0 && i < static_cast<int32_t>(markers.size()); }
  void Scale(int32_t i, float scale);
  void Activate(int32_t i, bool active);
  void Fade(float alpha);

  std::vector<ui::Image*> markers;
  int32_t _bigLeftIndex = 0;
  int32_t _bigRightIndex = 0;
  int32_t _lastIndex = 0;
  bool _loaded = false;
};

}  // namespace framework::widgets
