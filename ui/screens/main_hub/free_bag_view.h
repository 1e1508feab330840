#pragma once

// FreeBagView is the home tab's free-bag widget: from the unlock times of
// the free bag that opens first and of the one that opens last it counts
// the bags openable now (0, 1 or 2), shows the open or the countdown look,
// lights the right icon from one bag and the left one at two, and bounces
// each lit icon in an endless 2.6 s loop (the left one 0.5 s after the
// right). A bounce that stops puts its icon back at its resting height.
// The bounces are built, paused, and the resting heights read when the
// widget wakes; until Setup hands it the real clock it counts seconds from
// its own creation on the world's unscaled time. Refreshed every frame.
// Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>

#include "core/clock.h"
#include "metagame/models/metagame_localization.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/tween_sequence.h"

namespace main_hub {

class FreeBagView : public engine::Component {
 public:
  // Why these: the bounce's beats; both loops last 2.6 s.
  static constexpr float kBounceHeight = 10.0f;
  static constexpr float kRiseSeconds = 0.1f;
  static constexpr float kFallSeconds = 0.5f;
  static constexpr float kRightLeadSeconds = 0.8f;
  static constexpr float kRightTailSeconds = 1.2f;
  static constexpr float kLeftLeadSeconds = 1.3f;
  static constexpr float kLeftTailSeconds = 0.7f;

  // ---- Template fields ----
  engine::Weak<engine::GameObject> _bgOpen;
  engine::Weak<engine::GameObject> _lblOpen;
  engine::Weak<engine::GameObject> _bgEmpty;
  engine::Weak<engine::GameObject> _pnTimeLeft;
  engine::Weak<ui::Text> _lblTimeToNext;
  engine::Weak<ui::RectTransform> _imageLeftBag;
  engine::Weak<ui::RectTransform> _imageRightBag;
  engine::Weak<ui::Image> _imageLeftBagEnabled;
  engine::Weak<ui::Image> _imageLeftBagDisabled;
  engine::Weak<ui::Image> _imageRightBagEnabled;
  engine::Weak<ui::Image> _imageRightBagDisabled;
  engine::Weak<ui::Text> _txtSponsorBag;
  // The countdown's texts; null leaves it as it is. Outlives the widget.
  metagame::IMetagameLocalization* texts = nullptr;

  // Stores the two unlock times (Unix seconds), the tap action and the
  // clock, then refreshes. REQUIRES: `clock` outlives the widget.
  void Setup(int64_t timeToNext, int64_t timeToFarthest, std::function<void()> onClick, const core::IClock& clock);
  // Bound to the widget's button.
  void ClickedFreeBag();

  // ---- Test hooks ----
  int32_t CurrentAmount() const { return _currentAmount; }
  bool RightBouncing() const { return _mySequenceOne.IsPlaying(); }
  bool LeftBouncing() const { return _mySequenceTwo.IsPlaying(); }

 protected:
  void Awake() override;
  void Update() override { Tick(); }
  void OnDestroy() override;

 private:
  // Seconds since the widget woke, on the world's unscaled time.
  class PlaceholderClock final : public core::IClock {
   public:
    PlaceholderClock(const engine::World& world);
    int64_t Now() const override;

   private:
    const engine::World& world_;
    const double start_;
  };

  void Tick();
  void CreateAnimations();
  ui::Sequence Bounce(ui::RectTransform& icon, float leadSeconds, float tailSeconds);
  void PauseAndRestoreBagOne();
  void PauseAndRestoreBagTwo();

  // Fixed after Awake.
  std::unique_ptr<PlaceholderClock> _placeholderClock;
  float _initialBagLeftY = 0.0f;
  float _initialBagRightY = 0.0f;
  ui::Sequence _mySequenceOne;  // the right icon's
  ui::Sequence _mySequenceTwo;  // the left icon's
  // Frame-loop state.
  const core::IClock* _clock = nullptr;
  int32_t _currentAmount = 0;
  std::function<void()> _onClick;
  int64_t _timeToNext = 0;
  int64_t _timeToFarthest = 0;
};

}  // namespace main_hub
