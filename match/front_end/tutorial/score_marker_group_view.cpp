#include "match/front_end/tutorial/score_marker_group_view.h"

#include "platform/engine/world.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace front_end {

void ScoreMarkerItem::SetOn(bool isOn) {
  isOn_ = isOn;
  if (_markImage) _markImage->SetColor(isOn ? _onColor : _offColor);
}

void ScoreMarkerGroupView::Initialize(int32_t markersCount, const std::string& objective) {
  if (_objective) _objective->SetText(objective);
  engine::GameObject& root = _markersRoot ? *_markersRoot : GetGameObject();
  const std::vector<engine::GameObject*> old = root.Children();
  for (engine::GameObject* child : old) GetWorld().Destroy(child);
  markers_.clear();
  for (int32_t i = 0; i < markersCount; ++i) {
    ScoreMarkerItem* marker = GetWorld().Instantiate<ScoreMarkerItem>(_itemTemplate, &root);
    if (!marker) {
      GetWorld().GetConsole().LogError("Score marker template '" + _itemTemplate + "' builds no marker");
      break;
    }
    marker->SetOn(false);
    markers_.push_back(marker);
  }
  _scoredCount = 0;
}

void ScoreMarkerGroupView::IncrementScore() {
  // More increments than markers would read past the row.
  if (_scoredCount >= static_cast<int32_t>(markers_.size())) return;
  markers_[static_cast<size_t>(_scoredCount)]->SetOn(true);
  ++_scoredCount;
}

}  // namespace front_end
