#pragma once

// QuestsPopupView is the daily quests popup's view: the quests list, the
// loading placeholder while the quests refresh, and the quest bag panel
// with its progress bar (the points fly into it). A tap on the bag runs the
// current bag action: collect when full, else info. The running fly-ins are
// stopped and destroyed with the view. Frame-loop only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "metagame/models/metagame_utils.h"
#include "platform/engine/game_object.h"
#include "platform/engine/vector.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/view.h"
#include "ui/framework/widgets/currency_animation_behaviour.h"
#include "ui/framework/widgets/loading_content_view.h"
#include "ui/screens/progression/points_fly_ins.h"
#include "ui/screens/progression/quests_scroll_view.h"

namespace progression {

class QuestsPopupView : public framework::CanvasView {
 public:
  using Action = std::function<void()>;
  using StepAction = std::function<void(int32_t points)>;

  static constexpr float BarHorizontalPadding = 5.0f;
  static constexpr float BarVerticalPadding = 4.0f;

  // ---- Template fields ----
  engine::Weak<QuestsScrollView> _scroller;
  engine::Weak<framework::widgets::LoadingContentView> _loadingView;
  engine::Weak<ui::Text> _questsBagLabel;
  engine::Weak<ui::Text> _questsBagTourLabel;
  engine::Weak<ui::Text> _questsBagProgressLabel;
  engine::Weak<engine::GameObject> _questsBagProgressOutline;
  engine::Weak<ui::Image> _questsBagIcon;
  engine::Weak<ui::Image> _questsProgressBarBG;
  engine::Weak<ui::Image> _questsProgressBarFill;
  engine::Weak<engine::GameObject> _questsProgressBG;
  engine::Weak<engine::GameObject> _questsCompletedBG;
  // The fly-in template (a CurrencyAnimationBehaviour on its root).
  std::string _currencyAnimator;
  engine::Weak<framework::effects::FxActionPlayer> _transitionEnter;
  engine::Weak<ui::Button> _closeButton;
  engine::Weak<ui::Button> _questsBagButton;
  // The quest bag's contents tooltip (a TooltipBagContentView) and its parent.
  std::string _tooltipTemplate;
  engine::Weak<engine::GameObject> _tooltipHolder;

  // Every frame while the view exists.
  Action Updated;

  void SetWaitingForRefresh(bool waiting);
  // The bag actions and the close action; the panel is drawn by the caller.
  void SetupActions(Action claim_quests_bag, Action info_quests_bag, Action on_close);
  void SetupQuestsBag(const std::string& name, const std::string& tour, std::optional<engine::Sprite> icon);
  void SetupQuestBagProgress(int32_t progress, int32_t target, bool completed, const std::string& progress_text);
  void TransitionEnter(Action action);
  void TransitionExit(Action action);
  void OnClose();
  void OnClickQuestsBag();
  void ShowBagTooltip(const metagame::BagSummary& summary);
  // Every tooltip still under the holder goes.
  void DestroyTooltips();
  // A points fly-in from `origin` to the bar; starts after half the longest
  // time left of those running.
  void RunQuestsPointAnimation(int32_t amount, engine::Vector3 origin, StepAction step, Action completion);

  // ---- Test hooks ----
  size_t RunningAnimators() const { return _animators.Running(); }

 protected:
  void Update() override {
    if (Updated) Updated();
  }
  void Awake() override;
  void OnDestroy() override;

 private:
  PointsFlyIns _animators;
  Action _claimQuestsBag;
  Action _infoQuestsBag;
  Action _onClickQuestsBagCallback;
  Action _onCloseCallback;
};

}  // namespace progression
