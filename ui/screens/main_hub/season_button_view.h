#pragma once

// SeasonButtonView is the home tab's season button: the reward track's
// progress bar, one panel per SeasonState, still or animated variants of
// its three calls to action, the free or pro pass icons, and the season's
// art (background, gradients, logo or upper-cased name). When the bar ends
// an animation started through ProgressBarAnimationStarted, the
// state-change sound plays 0.4 s later; then the controller's finished
// action runs. Season art that is null keeps the look there is, logged.
// It raises Updated every frame and Clicked from its button, and decides
// nothing else. The bar starts as the do-nothing one until the builder
// hands it the real one. Frame-loop only.

#include <functional>
#include <memory>
#include <vector>

#include "assets/items/asset_promise.h"
#include "assets/items/season_assets.h"
#include "metagame/models/metagame_localization.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/vector.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/tween_sequence.h"
#include "ui/framework/view.h"
#include "ui/framework/widgets/custom_rotated_gradient.h"
#include "ui/screens/main_hub/home_button_neighbours.h"

namespace main_hub {

class SeasonButtonView : public framework::RegularView,
                         public assets::ICustomizable<std::shared_ptr<const assets::SeasonAssets>> {
 public:
  using Action = std::function<void()>;

  // Why 0.4 s: the state-change sound follows the bar's last beat.
  static constexpr float kChangeStateSoundDelaySeconds = 0.4f;

  // ---- Template fields ----
  engine::Weak<ui::RectTransform> _normalStatePanel;
  engine::Weak<ui::RectTransform> _newQuestsPanel;
  engine::Weak<ui::RectTransform> _claimRewardsPanel;
  engine::Weak<ui::RectTransform> _claimQuestsPanel;
  engine::Weak<ui::RectTransform> _allClearPanel;
  engine::Weak<ui::RectTransform> _claimQuestButtonAnimated;
  engine::Weak<ui::RectTransform> _claimQuestButtonPlain;
  engine::Weak<ui::RectTransform> _claimRewardsButtonAnimated;
  engine::Weak<ui::RectTransform> _claimRewardsButtonPlain;
  engine::Weak<ui::RectTransform> _newQuestButtonAnimated;
  engine::Weak<ui::RectTransform> _newQuestButtonPlain;
  std::vector<engine::Weak<engine::GameObject>> _freePassIcons;
  std::vector<engine::Weak<engine::GameObject>> _proPassIcons;
  std::vector<engine::Weak<ui::Image>> _backgroundImages;
  std::vector<engine::Weak<framework::widgets::CustomRotatedGradient>> _backgroundGradients;
  std::vector<engine::Weak<framework::widgets::CustomRotatedGradient>> _leftBarGradients;
  std::vector<engine::Weak<ui::Image>> _seasonLogos;
  std::vector<engine::Weak<ui::Text>> _seasonNames;
  // The season names' texts; null leaves them as they are. Outlives the view.
  metagame::IMetagameLocalization* texts = nullptr;

  engine::Event<> Updated;
  engine::Event<> Clicked;

  // ---- Operations ----
  // Shows the panel of `state` alone.
  void SetState(SeasonState state);
  SeasonState State() const { return _state; }
  void SetEnableAnimation(bool enabled) { ToggleButtonAnimation(enabled); }
  void ToggleButtonAnimation(bool animated);
  void SetPremium(bool premium) { ToggleProPassIcon(premium); }
  void ToggleProPassIcon(bool premium);
  void SetupProgressBar(const BattlePassState& state) { _progressBar->SetupProgressBar(state); }
  IBattlePassProgressBarView& GetProgressBar() const { return *_progressBar; }
  // REQUIRES: bar != nullptr.
  void SetProgressBar(std::shared_ptr<IBattlePassProgressBarView> bar);
  engine::Vector3 GetClaimAnimationTarget() const { return _progressBar->GetClaimAnimationTarget(); }
  void SetButtonChangeStateSound(Action sound) { _buttonChangeStateSound = std::move(sound); }
  void SetPlayProgressSound(Action sound) { _progressBar->SetPlayProgressSound(std::move(sound)); }
  void SetPlayBadgeChangeSound(Action sound) { _progressBar->SetPlayBadgeChangeSound(std::move(sound)); }
  void SetPlayBadgeChangeClap(Action sound) { _progressBar->SetPlayBadgeChangeClap(std::move(sound)); }
  // The bar's finished action: the delayed state-change sound when this
  // view started the animation, then `finished`.
  void SetProgressBarAnimationFinished(Action finished);
  void ProgressBarAnimationStarted();
  void SetCustomization(const std::shared_ptr<const assets::SeasonAssets>& customization) override;
  // Bound to the button.
  void OnButtonPressed() { Clicked.Raise(); }

  bool RunningProgressAnimation() const { return _runningProgressAnimation; }

 protected:
  void Update() override { Updated.Raise(); }
  void OnDestroy() override { _soundDelay.Kill(); }

 private:
  void OnProgressBarAnimationFinished();

  // Frame-loop state.
  std::shared_ptr<IBattlePassProgressBarView> _progressBar = std::make_shared<NullBattlePassProgressBarView>();
  Action _buttonChangeStateSound;
  Action _progressBarAnimationFinished;
  bool _runningProgressAnimation = false;
  SeasonState _state = SeasonState::Default;
  ui::Sequence _soundDelay;
};

}  // namespace main_hub
