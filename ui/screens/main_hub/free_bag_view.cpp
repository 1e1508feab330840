/*
 * Turns two unlock times into a count of openable bags and keeps the widget's looks and bounces in
 * step with it. Setup and the frame update both end in Tick, which reads the clock afresh and
 * compares the new count with the last one to start or stop a bounce. Awake must build the bounces
 * and read the resting heights before Tick can use them.
 */
#include "ui/screens/main_hub/free_bag_view.h"

#include <utility>

#include "metagame/models/metagame_utils.h"
#include "platform/engine/world.h"
#include "platform/ui/tween_shortcuts.h"

namespace main_hub {

namespace {

void SetShown(const engine::Weak<engine::GameObject>& part, bool shown) {
  if (engine::GameObject* live = part.Get()) live->SetActive(shown);
}

// Exactly one picture of the pair shows, provided both are present.
void SetLit(const engine::Weak<ui::Image>& enabled, const engine::Weak<ui::Image>& disabled, bool lit) {
  if (ui::Image* on = enabled.Get()) on->GetGameObject().SetActive(lit);
  if (ui::Image* off = disabled.Get()) off->GetGameObject().SetActive(!lit);
}

void RestoreY(const engine::Weak<ui::RectTransform>& icon, float y) {
  if (ui::RectTransform* rect = icon.Get()) rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
}

}  // namespace

FreeBagView::PlaceholderClock::PlaceholderClock(const engine::World& world)
    : world_(world), start_(world.GetTime().UnscaledTimeAsDouble()) {}

// The cast drops the fraction, so 2.9 elapsed seconds read as 2.
int64_t FreeBagView::PlaceholderClock::Now() const {
  return static_cast<int64_t>(world_.GetTime().UnscaledTimeAsDouble() - start_);
}

void FreeBagView::Setup(int64_t timeToNext, int64_t timeToFarthest, std::function<void()> onClick,
                        const core::IClock& clock) {
  _timeToNext = timeToNext;
  _timeToFarthest = timeToFarthest;
  _onClick = std::move(onClick);
  _clock = &clock;
  Tick();
}

void FreeBagView::ClickedFreeBag() {
  if (_onClick) {
    // Running a local copy keeps the action alive if it calls Setup and so replaces the stored
    // one.
    const std::function<void()> action = _onClick;
    action();
  }
}

void FreeBagView::Awake() {
  _placeholderClock = std::make_unique<PlaceholderClock>(GetWorld());
  // A clock handed over by an earlier Setup is kept.
  if (!_clock) _clock = _placeholderClock.get();
  // Read before any bounce moves the icons, since these heights are what a stopped bounce returns
  // to.
  if (ui::RectTransform* left = _imageLeftBag.Get()) _initialBagLeftY = left->AnchoredPosition().y;
  if (ui::RectTransform* right = _imageRightBag.Get()) _initialBagRightY = right->AnchoredPosition().y;
  if (ui::Text* caption = _txtSponsorBag.Get()) caption->SetColor(engine::Color::White());
  CreateAnimations();
}

void FreeBagView::OnDestroy() {
  _mySequenceOne.Kill();
  _mySequenceTwo.Kill();
}

void FreeBagView::Tick() {
  if (!_clock) return;
  const int64_t next = metagame::MetagameUtils::SecondsToCollect(_timeToNext, *_clock);
  const int64_t far = metagame::MetagameUtils::SecondsToCollect(_timeToFarthest, *_clock);
  // Each time that has run out adds one: 600 and 1200 seconds left give 0, 0 and 600 give 1, 0 and
  // 0 give 2.
  const int32_t available = (next <= 0 ? 1 : 0) + (far <= 0 ? 1 : 0);
  SetShown(_bgOpen, available >= 1);
  SetShown(_lblOpen, available >= 1);
  SetShown(_bgEmpty, available == 0);
  SetShown(_pnTimeLeft, available == 0);
  SetLit(_imageLeftBagEnabled, _imageLeftBagDisabled, available == 2);
  SetLit(_imageRightBagEnabled, _imageRightBagDisabled, available >= 1);
  if (texts) {
    if (ui::Text* label = _lblTimeToNext.Get()) {
      label->SetText(metagame::MetagameUtils::PrettyStringFromSeconds(*texts, next));
    }
  }
  const int32_t previous = _currentAmount;
  // Tick runs every frame, so a bounce starts only when the count changes. A jump from 0 to 2
  // starts both in the same frame, and their lead times of 0.8 and 1.3 seconds set the left one
  // 0.5 behind.
  if (available >= 1 && previous == 0) _mySequenceOne.Play();
  if (available == 2 && previous <= 1) _mySequenceTwo.Play();
  if (available == 1 && previous == 2) PauseAndRestoreBagTwo();
  if (available == 0 && previous == 1) PauseAndRestoreBagOne();
  _currentAmount = available;
}

void FreeBagView::CreateAnimations() {
  if (ui::RectTransform* right = _imageRightBag.Get()) {
    _mySequenceOne = Bounce(*right, kRightLeadSeconds, kRightTailSeconds);
  }
  if (ui::RectTransform* left = _imageLeftBag.Get()) _mySequenceTwo = Bounce(*left, kLeftLeadSeconds, kLeftTailSeconds);
}

ui::Sequence FreeBagView::Bounce(ui::RectTransform& icon, float leadSeconds, float tailSeconds) {
  ui::Sequence bounce = ui::NewSequence(GetWorld());
  bounce.AppendInterval(leadSeconds)
      .Append(ui::TweenAnchoredPositionY(icon, kBounceHeight, kRiseSeconds).SetRelative())
      .Append(
          ui::TweenAnchoredPositionY(icon, -kBounceHeight, kFallSeconds).SetRelative().SetEase(ui::Ease::kOutBounce))
      .AppendInterval(tailSeconds);
  bounce.SetLoops(-1).SetLink(GetGameObject());
  // Left paused so that Tick alone decides when it plays.
  bounce.Pause();
  return bounce;
}

void FreeBagView::PauseAndRestoreBagOne() {
  // Paused before the height is restored, so the tween can't move the icon again.
  _mySequenceOne.Pause();
  RestoreY(_imageRightBag, _initialBagRightY);
}

void FreeBagView::PauseAndRestoreBagTwo() {
  _mySequenceTwo.Pause();
  RestoreY(_imageLeftBag, _initialBagLeftY);
}

}  // namespace main_hub
