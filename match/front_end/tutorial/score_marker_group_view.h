#pragma once

// The tutorial's row of goal markers under an objective line.
// ScoreMarkerItem is one marker: its mark image takes the on or the off
// colour. ScoreMarkerGroupView builds the row from a marker template
// (replacing any markers before) and turns the markers on one by one; an
// increment past the last marker does nothing. Frame-loop only.

#include <string>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace front_end {

class ScoreMarkerItem final : public engine::Component {
 public:
  // Not owned; null: nothing is coloured.
  void SetMarkImage(ui::Image* image) { _markImage = image; }
  void SetColors(engine::Color on, engine::Color off) {
    _onColor = on;
    _offColor = off;
  }
  void SetOn(bool isOn);
  bool IsOn() const { return isOn_; }

 private:
  ui::Image* _markImage = nullptr;
  engine::Color _onColor = engine::Color::White();
  engine::Color _offColor = engine::Color(1, 1, 1, 0.3f);
  bool isOn_ = false;
};

class ScoreMarkerGroupView final : public engine::Component {
 public:
  // The world template of one marker (its root holds a ScoreMarkerItem), the
  // markers' parent (null: this object) and the objective text (may be null).
  void Setup(std::string itemTemplate, engine::GameObject* markersRoot, ui::Text* objective) {
    _itemTemplate = std::move(itemTemplate);
    _markersRoot = markersRoot;
    _objective = objective;
  }

  // The objective set, the old markers removed, `markersCount` new ones off.
  void Initialize(int32_t markersCount, const std::string& objective);
  // Turns the next marker on; nothing once all are on.
  void IncrementScore();

  int32_t ScoredCount() const { return _scoredCount; }
  const std::vector<ScoreMarkerItem*>& Markers() const { return markers_; }

 private:
  std::string _itemTemplate;
  engine::GameObject* _markersRoot = nullptr;
  ui::Text* _objective = nullptr;
  std::vector<ScoreMarkerItem*> markers_;
  int32_t _scoredCount = 0;
};

}  // namespace front_end
