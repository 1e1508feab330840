#pragma once

// BackdropInputBlock is an invisible screen-canvas view (a MainCanvasView)
// that swallows touches: a press on it is marked used and reaches no view
// behind it; a click on it calls its click callback when one is set. Its
// template decides the area it covers and its look; BuildTemplate makes the
// one the effect player uses: the whole screen, transparent, stacked in
// front of the screens. It keeps no state besides the callback; its owner
// destroys it. Frame-loop only.

#include <functional>

#include "platform/engine/game_object.h"
#include "platform/ui/event_system.h"
#include "ui/framework/main_canvas_view.h"

namespace framework::effects {

class BackdropInputBlock : public MainCanvasView, public ui::IPointerDownHandler, public ui::IPointerClickHandler {
 public:
  // The camera depth of BuildTemplate's backdrop. Why 100: above any stack
  // of presented screens, which climb one depth per screen.
  static constexpr float kFrontDepth = 100.0f;

  // Fills a template root: a BackdropInputBlock at kFrontDepth with one
  // full-screen child that takes touches and draws nothing.
  static void BuildTemplate(engine::GameObject& root);

  void SetClickCallback(std::function<void()> callback) { _clickCallback = std::move(callback); }

  void OnPointerDown(ui::PointerEventData& data) override { data.Use(); }
  void OnPointerClick(ui::PointerEventData& data) override;

 private:
  std::function<void()> _clickCallback;
};

}  // namespace framework::effects
