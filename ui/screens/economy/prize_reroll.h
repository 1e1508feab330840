#pragma once

// PrizeReroll is the reroll grid of a bag that grants rerolls: it lists the
// bag's item cards (never strings, coins or gems), shaking. Tapping a card
// while a reroll is left and none runs spends one ("prize_reroll_left"
// (left, total)), disables the skip buttons, plays the speed lines, ball
// trail and card burn, and asks the presenter for another card: the card is
// hidden at 0.45 T (T = `_rerollAnimationTime`) with a shadow in its place,
// the effects end at T, and 0.3 s later the presenter throws the new card.
// Back in the view, ReplaceCardAfterReroll puts the new card in the old
// one's place and enables the controls again. Frame-loop only.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/material.h"
#include "platform/engine/vector.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/screens/economy/prize_grid_view.h"

namespace economy {

class PrizeReroll : public PrizeGridView {
 public:
  using RequestReroll = std::function<void(const std::string& itemId)>;
  using UpdateSummary = std::function<void(const std::string& oldName, const BagItemPrizeData& newPrize)>;
  // Of T: when the tapped card gives way to its shadow.
  static constexpr float kHideCardShare = 0.45f;
  static constexpr float kShowNewCardDelaySeconds = 0.3f;
  // The presenter throws the new card this long after the effects end.
  static constexpr float kThrowMarginSeconds = 0.5f;
  static constexpr engine::Vector2 kShadowSize{240.0f, 343.0f};
  static constexpr const char* kShakeState = "shake";

  // ---- Template fields ----
  engine::Weak<engine::GameObject> _rerollsLeftContainer;
  engine::Weak<ui::Text> _rerollsLeftTitle;
  engine::Weak<engine::GameObject> _backgroundMask;
  std::string _cardShadowTemplate;
  std::string _ballTrailTemplate;
  std::string _speedLinesTemplate;
  std::string _cardBurnTemplate;
  std::vector<engine::Weak<ui::Button>> skipRerollButtons;
  engine::Weak<ui::Button> skipRerollConfirmButton;
  std::vector<engine::Weak<ui::Image>> skipButtonBackgrounds;
  engine::MaterialPtr skipButtonDisabledMaterial;
  engine::Weak<framework::effects::FxActionPlayer> _transitionEnter;
  engine::Weak<framework::effects::FxActionPlayer> _transitionExit;
  engine::Weak<engine::Camera> ballEffectReRollCamera;
  float _rerollAnimationTime = 1.5f;

  void SetupRerollsLeft(int32_t rerolls);
  // The layout for `prizeCount`, the presenter's four actions; the skip
  // confirmation then completes the reroll phase.
  void SetUp(int32_t prizeCount, std::function<void()> rerollCompleted, RequestReroll requestReroll,
             std::function<void()> showNewCard, UpdateSummary updateSummary);
  // Cards and characters only, in the main grid; `position` as in the summary.
  void AddCard(const BagItemPrizeData& prize, int position = -1);
  void ShowPrizeReroll();
  void HidePrizeReroll();
  // Card i plays "shake1" for even i, "shake2" for odd i.
  void SetupCardsShakeAnimation();
  void StopCardsShakeAnimation();
  // Nothing when no prize waits or no card of the main grid shows `oldName`.
  void ReplaceCardAfterReroll(const std::string& oldName, const std::optional<BagItemPrizeData>& newPrize);
  // The reroll asked for failed: the reroll is given back, the effects end,
  // the card shows again in its place and the controls work again; nothing
  // while no reroll runs.
  void CancelReroll();
  // Seconds until the presenter should throw the new card.
  float TimeLeftInAnimation() const { return _rerollAnimationTime + kThrowMarginSeconds - elapsedAnimationTime; }
  bool ShouldReroll() const { return _rerollsLeft > 0; }
  // A tap on a card: `position` is its world position.
  void InteractWithCard(const std::string& name, const std::string& itemId, engine::Vector3 position);

  int32_t RerollsLeft() const { return _rerollsLeft; }
  bool IsShowing() const { return isShowingPrizeReroll; }
  bool IsRerollAnimationHappening() const { return _isRerollAnimationHappening; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override { confirm_tap_.Reset(); }

 private:
  void WriteRerollsLeft();
  // The title, its container, the main grid (when it holds cards) and the last row.
  void SetPartsShown(bool shown);
  void EnableSkipButtons(bool enabled);
  // A new effect under the view at `position` (the view's own without one), played and shown.
  engine::GameObject* CreateEffect(const std::string& name, const engine::Vector3* position);
  void EndEffects();

  int32_t _rerollsLeft = 0;
  int32_t _totalRerolls = 0;
  bool _isRerollAnimationHappening = false;
  bool isShowingPrizeReroll = false;
  bool alreadyHidRerollingCard = false;
  bool burning_ = false;
  std::string _rerollingItemName;
  float elapsedAnimationTime = 0.0f;
  engine::Weak<engine::GameObject> speedLinesEffect_, ballTrailEffect_, cardBurnEffect_, _cardShadow;
  std::vector<engine::MaterialPtr> skipButtonMaterials_;
  std::function<void()> _rerollCompleted;
  RequestReroll _requestRerollCard;
  std::function<void()> _showNewCardAnimation;
  UpdateSummary _updatePrizeSummary;
  engine::Subscription confirm_tap_;
};

}  // namespace economy
