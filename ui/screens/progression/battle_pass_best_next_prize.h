#pragma once

// BattlePassBestNextPrize is the teaser card at the edge of the reward
// track: the picture and text of the pro prize that closes the current
// tier. Its holder slides down out of sight (SlideOut) and back (SlideIn);
// a slide started while another runs replaces it, whose completion is then
// never run, and sliding out a hidden card completes at once. A press
// raises OnNextBestPrizeClicked. Whenever the card becomes active, and on
// every Setup, the bag holder is moved onto the bag spacer (after the
// frame's layout). Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "assets/items/sprite_promise_image_wrapper.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/tween.h"
#include "ui/framework/widgets/circular_loader_view.h"
#include "ui/screens/progression/reward_track_cells.h"

namespace progression {

class BattlePassBestNextPrize : public engine::Component {
 public:
  // Seconds of one slide.
  static constexpr float kInOutAnimDuration = 0.5f;
  // The holder's local height when out of sight.
  static constexpr float kSlideOutY = -200.0f;

  // ---- Template fields ----
  engine::Weak<ui::Image> _prizeImage;
  engine::Weak<framework::widgets::CircularLoaderView> _loaderView;
  engine::Weak<ui::Text> _prizeLabel;
  engine::Weak<ui::RectTransform> _cardHolder;
  engine::Weak<ui::RectTransform> _bagSpacer;
  engine::Weak<ui::RectTransform> _bagHolder;
  engine::Weak<ui::Button> _button;

  engine::Event<> OnNextBestPrizeClicked;

  // The picture of `data` and `label` (the localized description); every
  // click listener is removed (the caller adds its own afterwards).
  void Setup(const TrackPrizeData& data, const std::string& label);
  // Each completion may be empty.
  void SlideIn(std::function<void()> completion);
  void SlideOut(std::function<void()> completion);
  bool IsShown() const { return GetGameObject().ActiveSelf(); }

 protected:
  void Awake() override;
  void OnEnable() override { _alignBag = true; }
  void LateUpdate() override;
  void OnDestroy() override { _slide.Kill(); }

 private:
  void Clicked() { OnNextBestPrizeClicked.Raise(); }
  void AlignBag();
  void Slide(float y, std::function<void()> completion);

  // Frame-loop state.
  std::unique_ptr<assets::SpritePromiseImageWrapper> _imageWrapper;
  ui::Tween _slide;
  bool _alignBag = false;
};

}  // namespace progression
