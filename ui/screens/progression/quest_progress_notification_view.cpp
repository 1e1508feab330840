/*
 * Runs the banner on one tween sequence for the slides, waits and fill, and on two integer tweens,
 * started midway, for the counting text and the point sound. Setup has to come before a show,
 * which does nothing without progress info. A show kills the tweens of the one before it and
 * starts over. When the sequence ends the view destroys itself, and OnDestroy then runs the
 * completion. The tween callbacks hold the view weakly and do nothing once it is gone.
 */
#include "ui/screens/progression/quest_progress_notification_view.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/engine/world.h"
#include "platform/ui/tween_sequence.h"
#include "platform/ui/tween_shortcuts.h"
#include "ui/screens/progression/quest_names.h"

namespace progression {

namespace {

void SetText(const engine::Weak<ui::Text>& label, const std::string& text) {
  if (ui::Text* live = label.Get()) live->SetText(text);
}

ui::RectTransform* RectOf(const engine::Weak<ui::Image>& image) {
  ui::Image* live = image.Get();
  return live ? ui::RectTransform::Of(live->GetGameObject()) : nullptr;
}

}  // namespace

void QuestProgressNotificationView::Setup(metagame::QuestProgressInfo info) {
  // Read before the move below, which may leave `info` empty.
  _fromScore = info.OldScore();
  _progressInfo = std::move(info);
  if (framework::effects::FxActionPlayer* effect = _questCompleteAnimation.Get()) {
    effect->GetGameObject().SetActive(false);
  }
  const metagame::QuestProgressInfo& progress = *_progressInfo;
  if (texts) SetText(_notificationText, LocalizedQuestName(progress.Quest(), *texts));
  SetText(_questProgress, "+" + std::to_string(progress.DiffScore()));
  // The early return skips the redraw, so the bar text and fill stand as they are until the new
  // show reaches its count. A fill at 3 of 10 then grows straight to 6 of 10.
  if (_isShowing) {
    QuickShow();
    return;
  }
  DrawScore(progress.OldScore());
  if (ui::RectTransform* fill = RectOf(_progressBarFill))
    fill->SetSizeDelta({BarWidth(progress.OldScore()), BarHeight()});
}

void QuestProgressNotificationView::InternalShow(float stay) {
  ui::RectTransform* banner = _notification.Get();
  if (!banner || !_progressInfo) return;
  // The banner takes its parent's height before that height is read for the slides. At 200 high it
  // enters to y -300 and leaves to y 300.
  if (engine::Transform* parent = banner->GetTransform().Parent()) {
    if (const ui::RectTransform* parent_rect = ui::RectTransform::Of(parent->GetGameObject())) {
      banner->SetSizeWithCurrentAnchors(ui::Axis::kVertical, parent_rect->GetRect().height);
    }
  }
  KillTweens();
  const float height = banner->GetRect().height;
  const engine::Weak<QuestProgressNotificationView> self(this);
  ui::Sequence sequence = ui::NewSequence(GetWorld());
  sequence.AppendCallback([self] {
    if (QuestProgressNotificationView* view = self.Get()) view->PlayTranslationSoundCallback.Raise();
  });
  sequence.Append(ui::TweenAnchoredPositionY(*banner, -1.5f * height, kEnteringDuration));
  // The stay is split around the fill: with 1.9 s it is 0.285 s before and 1.615 s after, which
  // makes 4.4 s for the whole show.
  sequence.AppendInterval(0.15f * stay);
  sequence.AppendCallback([self] {
    if (QuestProgressNotificationView* view = self.Get()) view->StartCounting();
  });
  if (ui::RectTransform* fill = RectOf(_progressBarFill)) {
    const engine::Vector2 size{BarWidth(_progressInfo->NewScore()), fill->SizeDelta().y};
    sequence.Append(ui::TweenSizeDelta(*fill, size, kProgressBarFillDuration));
  } else {
    // Without a fill image the sequence still waits out the fill's time, so the count started
    // above has its full duration before OnFillEnded.
    sequence.AppendInterval(kProgressBarFillDuration);
  }
  sequence.AppendCallback([self] {
    if (QuestProgressNotificationView* view = self.Get()) view->OnFillEnded();
  });
  sequence.AppendInterval(0.85f * stay);
  sequence.AppendCallback([self] {
    if (QuestProgressNotificationView* view = self.Get()) view->PlayTranslationSoundCallback.Raise();
  });
  sequence.Append(ui::TweenAnchoredPositionY(*banner, 1.5f * height, kHidingDuration));
  sequence.AppendCallback([self] {
    QuestProgressNotificationView* view = self.Get();
    if (!view) return;
    view->_isShowing = false;
    view->Destroy();
  });
  sequence.SetLink(GetGameObject());
  _sequence = sequence;
  _isShowing = true;
}

void QuestProgressNotificationView::StartCounting() {
  if (!_progressInfo) return;
  const int32_t to = _progressInfo->NewScore();
  const engine::Weak<QuestProgressNotificationView> self(this);
  // Starts at the old score, whereas the text tween starts at `_fromScore`, which follows the
  // drawn value. After Setup the two are equal.
  _soundTween = ui::TweenInt(GetWorld(), _progressInfo->OldScore(), to, kProgressBarFillDuration,
                             [self, last = _progressInfo->OldScore()](int value) mutable {
                               QuestProgressNotificationView* view = self.Get();
                               // Raises once per change of value and not for the starting score: 3
                               // to 5 gives two sounds, and a frame that jumps several points
                               // gives one.
                               if (!view || value == last) return;
                               last = value;
                               view->PlayProgressSoundLoopCallback.Raise();
                             });
  _soundTween.SetLink(GetGameObject());
  _countTween = ui::TweenInt(GetWorld(), _fromScore, to, kProgressBarFillDuration, [self](int value) {
    QuestProgressNotificationView* view = self.Get();
    if (!view) return;
    view->_fromScore = value;
    view->DrawScore(value);
  });
  _countTween.SetLink(GetGameObject());
}

void QuestProgressNotificationView::OnFillEnded() {
  // Only the progress that lands exactly on the target completes; a score past it was completed before.
  if (!_progressInfo || _progressInfo->Quest().TargetScore <= 0 ||
      _progressInfo->NewScore() != _progressInfo->Quest().TargetScore)
    return;
  if (ui::Image* fill = _progressBarFill.Get()) fill->SetSprite(_barFillCompleted);
  framework::effects::FxActionPlayer* effect = _questCompleteAnimation.Get();
  // Setup left the effect's object inactive, so it is switched on before it plays.
  if (effect) effect->GetGameObject().SetActive(true);
  PlayCompletionSoundCallback.Raise();
  if (effect) effect->Play(0.0, nullptr);
}

// With a background 208 wide the inner width is 200, so 3 of 5 gives 120 and 7 of 5 gives 200.
// Without a background the width is 0.
float QuestProgressNotificationView::BarWidth(int32_t score) const {
  const ui::RectTransform* background = _progressBarBG.Get();
  const float inner = background ? background->GetRect().width - kBarInset : 0.0f;
  const int32_t target = _progressInfo ? _progressInfo->Quest().TargetScore : 0;
  // Held to the background; a quest that needs nothing is done.
  const float ratio =
      target > 0 ? std::clamp(static_cast<float>(score) / static_cast<float>(target), 0.0f, 1.0f) : 1.0f;
  return inner * ratio;
}

float QuestProgressNotificationView::BarHeight() const {
  const ui::RectTransform* background = _progressBarBG.Get();
  return background ? background->GetRect().height - kBarInset : 0.0f;
}

// The score is written unclamped, so the text can read 7/5 while the bar stands at full.
void QuestProgressNotificationView::DrawScore(int32_t score) {
  const int32_t target = _progressInfo ? _progressInfo->Quest().TargetScore : 0;
  SetText(_questProgressBar, std::to_string(score) + "/" + std::to_string(target));
}

// The count and sound tweens are not part of the sequence, so killing it alone would leave them
// running.
void QuestProgressNotificationView::KillTweens() {
  _sequence.Kill();
  _countTween.Kill();
  _soundTween.Kill();
}

void QuestProgressNotificationView::OnDestroy() {
  KillTweens();
  _isShowing = false;
  // Runs also when the banner is destroyed in the middle of a show. The member is emptied before
  // the call, so the same completion cannot run twice.
  if (std::function<void()> completion = std::exchange(_completion, nullptr)) completion();
}

}  // namespace progression
