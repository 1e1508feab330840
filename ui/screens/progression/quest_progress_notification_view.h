#pragma once

// QuestProgressNotificationView is the banner that slides in over the
// current screen when a quest (or the victory bag, wrapped as a quest)
// gains points: the quest's name, "+gain", and a bar with "score/target"
// that counts and fills from the old score to the new one. A show slides
// the banner in over kEnteringDuration to 1.5 of its height below its
// anchor, waits 0.15 of the stay, counts and fills over
// kProgressBarFillDuration, waits 0.85 of the stay, slides out over
// kHidingDuration to 1.5 of its height above, and destroys the banner
// (which runs the completion). A quest that reaches its target turns the
// fill to its completed look and plays the completion effect and sound at
// the end of the fill. Setting a showing banner up again restarts its show
// with the quick stay; the count restarts from the old score given, the
// bar grows on from where it stands. The bar is held to its background
// (a target of 0 or less is a full bar). Frame-loop only.

#include <cstdint>
#include <functional>
#include <optional>

#include "metagame/models/metagame_localization.h"
#include "metagame/models/quest.h"
#include "platform/engine/event.h"
#include "platform/engine/sprite.h"
#include "platform/engine/vector.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/tween.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/view.h"
#include "ui/screens/shared/i_banner_view.h"

namespace progression {

class QuestProgressNotificationView : public framework::CanvasView, public shared::IBannerView {
 public:
  static constexpr float kEnteringDuration = 1.0f;
  static constexpr float kHidingDuration = 1.0f;
  // Why two stays: a banner with others behind it makes way sooner.
  static constexpr float kShowStayDuration = 1.9f;
  static constexpr float kQuickShowStayDuration = 1.0f;
  static constexpr float kProgressBarFillDuration = 0.5f;
  // The fill's inset inside the bar's background, in both directions.
  static constexpr float kBarInset = 8.0f;

  // ---- Template fields ----
  engine::Weak<ui::RectTransform> _notification;
  engine::Weak<ui::Text> _notificationText;
  engine::Weak<ui::Text> _questProgress;
  engine::Weak<ui::Text> _questProgressBar;
  engine::Weak<ui::RectTransform> _progressBarBG;
  engine::Weak<ui::Image> _progressBarFill;
  std::optional<engine::Sprite> _barFillCompleted;
  engine::Weak<framework::effects::FxActionPlayer> _questCompleteAnimation;
  // The quest names' texts; null leaves the name as it is. Outlives the view.
  metagame::IMetagameLocalization* texts = nullptr;

  // The slide in or out, one point counted, the target reached.
  engine::Event<> PlayTranslationSoundCallback;
  engine::Event<> PlayProgressSoundLoopCallback;
  engine::Event<> PlayCompletionSoundCallback;

  // Draws the banner for `info` (see the header's opening paragraph).
  void Setup(metagame::QuestProgressInfo info);
  const std::optional<metagame::QuestProgressInfo>& ProgressInfo() const { return _progressInfo; }

  // ---- IBannerView ----
  void SetCompletion(std::function<void()> action) override { _completion = std::move(action); }
  void Show() override { InternalShow(kShowStayDuration); }
  void QuickShow() override { InternalShow(kQuickShowStayDuration); }
  void Hide() override {}

  // ---- Test hooks ----
  bool IsShowing() const { return _isShowing; }

 protected:
  void OnDestroy() override;

 private:
  void InternalShow(float stay);
  void StartCounting();
  void OnFillEnded();
  // The fill's width for a score: the background's inner width, held to it.
  float BarWidth(int32_t score) const;
  float BarHeight() const;
  void DrawScore(int32_t score);
  void KillTweens();

  // Frame-loop state.
  std::optional<metagame::QuestProgressInfo> _progressInfo;
  int32_t _fromScore = 0;
  bool _isShowing = false;
  ui::Tween _sequence;
  ui::Tween _countTween;
  ui::Tween _soundTween;
  std::function<void()> _completion;
};

}  // namespace progression
