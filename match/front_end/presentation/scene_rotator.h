#pragma once

// SceneRotator turns its object to a playing direction: id 0 unrotated, 1 a
// half turn about the vertical axis, any other id nothing. From its first
// frame it follows the world's scene-rotation event until destroyed.
// RankEntry is a ranking row's parts; it has no behaviour. Frame-loop only.

#include <cstdint>

#include "core/event.h"
#include "platform/engine/color.h"
#include "platform/engine/component.h"

namespace ui {
class Text;
}

namespace front_end {

class SceneRotator final : public engine::Component {
 public:
  void RotateScene(int32_t id);

  bool _initalized = false;

 protected:
  void Update() override;
  void OnDestroy() override { rotation_.Reset(); }

 private:
  core::Subscription rotation_;
};

class RankEntry final : public engine::Component {
 public:
  engine::Color highlightColor = engine::Color::White();
  ui::Text* placeText = nullptr;
  ui::Text* nicknameText = nullptr;
  ui::Text* eloText = nullptr;
};

}  // namespace front_end
