#pragma once

// QuestViewCell is one row of the quests list: a quest (active or expired)
// or the victory bag. It shows the name and description, the progress bar
// with score/target (or "ready_to_collect"), the points, the main reward's
// look, the claim button once completed (its disabled form while claims are
// turned off), the reroll buttons while not, the short claimed form, and a
// busy overlay while the quest waits for the server. Rows are recycled, so
// every set-up overwrites what an earlier use left, its actions included.
// Texts come from the list's localization. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/items/basic_item_assets_factory.h"
#include "assets/items/sprite_promise_image_wrapper.h"
#include "metagame/models/metagame_localization.h"
#include "platform/engine/game_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/vector.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/recycling_list.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/widgets/purchase_loading_modal.h"

namespace progression {

// The sprites of the reward looks that are not the item's or bag's own.
struct QuestRewardAssetsHolder {
  std::optional<engine::Sprite> GemReward;
  std::optional<engine::Sprite> CoinReward;
  std::optional<engine::Sprite> CharacterReward;
  std::optional<engine::Sprite> EpicItemReward;
  std::optional<engine::Sprite> RareItemReward;
  std::optional<engine::Sprite> CommonItemReward;
};

class QuestViewCell : public ui::RecyclingListCell {
 public:
  static constexpr const char* kDefaultRewardVisual = "default";

  using ClaimWithId = std::function<void(const std::string& quest_id, engine::Vector3 origin)>;
  using ClaimWithPosition = std::function<void(engine::Vector3 origin)>;
  using LoadingAction = std::function<void(bool loading)>;
  using RerollAction = std::function<void(const std::string& quest_id, LoadingAction loading)>;
  using Action = std::function<void()>;

  // One reward look of the template.
  struct RewardVisual {
    std::string Name;
    engine::Weak<engine::GameObject> Root;
    engine::Weak<ui::Image> Image;
    engine::Weak<ui::Text> Quantity;
    // Made over Image when the row wakes, if the template gives none.
    std::shared_ptr<assets::SpritePromiseImageWrapper> ImageWrapper;
  };

  // ---- Template fields ----
  engine::Weak<engine::GameObject> _questContainer;
  engine::Weak<engine::GameObject> _questClaimedContainer;
  engine::Weak<engine::GameObject> _victoryBagUnavailableContainer;
  engine::Weak<ui::Text> _victoryBagUnavailableName;
  engine::Weak<ui::Text> _questClaimedName;
  engine::Weak<ui::Text> _questName;
  engine::Weak<ui::Text> _questDescription;
  engine::Weak<ui::Text> _questNameOnClaim;
  engine::Weak<ui::Text> _questNameOnPremium;
  engine::Weak<ui::Text> _questNameOnPremiumWithCollect;
  engine::Weak<ui::Text> _questDescriptionOnPremium;
  engine::Weak<engine::GameObject> _questPremiumBadge;
  engine::Weak<ui::Text> _questProgress;
  engine::Weak<ui::Image> _progressBarBG;
  engine::Weak<ui::Image> _progressBarFill;
  std::optional<engine::Sprite> _barFillCompleted;
  std::optional<engine::Sprite> _barFillNotCompleted;
  engine::Weak<engine::GameObject> _rerollContainer;
  engine::Weak<ui::Button> _rerollButton;
  engine::Weak<ui::Button> _rerollButtonOff;
  engine::Weak<ui::Button> _claimButton;
  engine::Weak<ui::Text> _claimButtonLabel;
  engine::Weak<ui::Button> _claimButtonOff;
  engine::Weak<engine::GameObject> _questClaimOnPremium;
  engine::Weak<ui::Button> _claimButtonOnPremium;
  engine::Weak<ui::Button> _claimButtonOffOnPremium;
  engine::Weak<ui::Text> _points;
  std::vector<RewardVisual> _rewardsImages;
  engine::Weak<framework::widgets::PurchaseLoadingModal> _loadingModal;
  engine::Weak<framework::effects::FxActionPlayer> _questCompleteAnimation;

  // A press on a disabled claim button.
  Action ClaimButtonOffCallback;
  // Every frame, with the row.
  std::function<void(QuestViewCell&)> OnUpdate;

  // REQUIRES: `texts` outlives the row; set before Setup.
  void SetTexts(metagame::IMetagameLocalization* texts) { _texts = texts; }
  void Setup(const std::string& quest_id, const std::string& name, const std::string& description, int32_t progress,
             int32_t target_score, int32_t points, bool claimed, bool reroll_enabled, bool rerolled, bool completed,
             bool expired, bool premium, bool claim_turned_off);
  // The look named `name` (else "default") with the sprite and quantity.
  void SetupRewardVisual(const std::string& name, assets::SpritePromisePtr sprite, int32_t quantity);
  void SetupRewardVisual(const std::string& name, assets::SpriteAsset sprite, int32_t quantity);
  // A quest row's actions; clears the victory bag's claim.
  void SetupCellClickedCallback(ClaimWithId claim, Action info, RerollAction reroll, Action reroll_off);
  // The victory bag row's actions; clears the quest claim.
  void SetupCellClickedCallback(ClaimWithPosition claim, Action info, RerollAction reroll, Action reroll_off);
  void ClearCallback() { OnUpdate = nullptr; }
  void ClearClaimButtonCallback() { ClaimButtonOffCallback = nullptr; }
  void SetupRerollButtons(bool can_reroll);
  // Nothing for 0 or less; else only the wait text shows.
  void SetVictoryBagRemainingTime(int64_t seconds);
  void SetupLoading(bool loading);

  // ---- Button handlers ----
  void ClaimButtonClicked();
  void ClaimButtonOffClicked();
  void RerollButtonClicked();
  void RerollButtonOffClicked();
  void InfoButtonClicked();

  // ---- Test hooks ----
  const std::string& QuestId() const { return _questId; }
  const RewardVisual* CurrentRewardVisual() const { return _currentRewardVisual; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void SetupProgress(int32_t progress, int32_t target, bool claimed, bool completed, bool premium,
                     bool claim_turned_off);
  void SetupClaimButton(bool premium, bool completed, bool claim_turned_off, bool off_interactable);
  RewardVisual* FindRewardVisual(const std::string& name);
  // Shows the look of `name` (else "default") with the quantity; null when the template has neither.
  RewardVisual* ShowRewardVisual(const std::string& name, int32_t quantity);
  std::string Text(std::string_view key, const services::LocalizationArguments& arguments = {}) const;

  // Frame-loop state.
  metagame::IMetagameLocalization* _texts = nullptr;
  std::string _questId;
  bool _completed = false;
  bool _isQuestPremium = false;
  RewardVisual* _currentRewardVisual = nullptr;
  ClaimWithId _claimButtonCallbackWithId;
  ClaimWithPosition _claimButtonCallback;
  Action _infoButtonCallback;
  RerollAction _rerollButtonCallback;
  Action _rerollButtonOffCallback;
};

// The fill of a bar inside `background` less `padding` on each side, as the
// share progress / target of its width (at most all of it; a target of 0 or
// less reads as a full bar).
engine::Vector2 QuestBarFillSize(engine::Vector2 background, engine::Vector2 padding, int32_t progress, int32_t target);

}  // namespace progression
