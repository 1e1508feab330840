#pragma once

// QuestsPopupViewController is the daily quests popup that the home tab's
// quests button opens: the quests list, the quest bag filling with quest
// points, and the claim sequences. A claim shows its reward (currency
// fly-ins, or the bag opening screen for items and bags), then its points
// fly into the quest bag's bar, which counts on from the bag's points when
// the first running claim began; the last claim to end draws the final
// points and rebuilds the screen, which no cache change does while a claim
// runs. A reroll goes through the confirmation. Every claim and reroll is
// sent with the location "QuestsPopup". A bag request that fails shows
// "generic_error" and ends its claim; a reward of no known kind ends its
// claim at once. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "assets/items/bag_assets_factory.h"
#include "assets/items/item_assets_factory.h"
#include "core/clock.h"
#include "core/metagame_cache.h"
#include "gameplay_data/item_config_collection.h"
#include "metagame/caches/bag_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/caches/premium_cache.h"
#include "metagame/caches/quests_cache.h"
#include "metagame/caches/season_cache.h"
#include "metagame/clients/bags_client.h"
#include "metagame/clients/quests_client.h"
#include "metagame/models/bags_config.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/quests_config.h"
#include "metagame/models/tours_configs.h"
#include "platform/engine/world.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/main_hub/currency_animator.h"
#include "ui/screens/main_hub/main_menu_neighbours.h"
#include "ui/screens/progression/progression_view_controller_factory.h"
#include "ui/screens/progression/quest_sequences.h"
#include "ui/screens/progression/quests_popup_view.h"

namespace progression {

// REQUIRES: every reference outlives the popup.
struct QuestsPopupServices {
  framework::ISceneWireframe& wireframe;
  IProgressionViewControllerFactory& viewControllerFactory;
  metagame::IBagCacheReadonly& bagCache;
  metagame::IQuestsCacheReadonly& questsCache;
  const metagame::IPlayerCacheReadonly& playerCache;
  metagame::IPremiumCacheReadonly& premiumCache;
  const metagame::ISeasonCacheReadonly& seasonCache;
  metagame::IQuestsClient& questsClient;
  metagame::IBagsClient& bagsClient;
  const assets::BagAssetsFactory& bagAssets;
  assets::IItemAssetsFactory& itemsAssets;
  const gameplay_data::IItemConfigCollection& itemsConfig;
  const metagame::IToursConfig& toursConfig;
  const metagame::IBagsConfig& bagsConfig;
  const metagame::IQuestsConfig& questsConfig;
  telemetry::IAnalytics& analytics;
  const core::IClock& clock;
  metagame::IMetagameLocalization& texts;
};

class QuestsPopupViewController final : public framework::ViewControllerImplementation<QuestsPopupView>,
                                        public main_hub::IQuestsPopupViewController {
 public:
  static constexpr const char* Location = "QuestsPopup";
  static constexpr const char* kVictoryBagClaimId = "victoryBag";

  // The quest bag bar's state while claims fly in.
  struct ProgressCache {
    int32_t Base = 0;
    int32_t Accumulator = 0;
    int32_t Final = 0;
    int32_t Current() const { return Base + Accumulator; }
    void Set(int32_t base, int32_t accumulator, int32_t final_points) {
      Base = base;
      Accumulator = accumulator;
      Final = final_points;
    }
  };

  // Builds the view from `view_template` (throws as the base does).
  QuestsPopupViewController(engine::World& world, const std::string& view_template, QuestsPopupServices services);
  ~QuestsPopupViewController() override;

  // The host's actions: collect the full quest bag, and close (after the exit).
  void Setup(std::function<void()> quests_bag_open_action, std::function<void()> close_action) override;
  // REQUIRES: `animator` outlives the popup.
  void SetCurrencyAnimator(main_hub::ICurrencyAnimator& animator) override { _currencyAnimator = &animator; }

  void Present() override;
  void Dismiss() override;
  void Back() override { OnClose(); }

  void ClaimIndividualQuest(const std::string& quest_id, engine::Vector3 origin);
  void ClaimVictoryBag(engine::Vector3 origin);
  void ShowRerollQuestPopup(const std::string& quest_id, QuestViewCell::LoadingAction loading);
  void ShowOutOfRerollsMessage();
  // The quest bag's contents for its tour, as a tooltip.
  void QuestsBagInfoCallback();
  void OnClose();

  // ---- Test hooks ----
  const std::set<std::string>& ClaimsInProgress() const { return _claimInProgressSet; }
  const ProgressCache& BarCache() const { return _barCache; }

 private:
  void SetupView();
  void SetupQuestsBag();
  void DrawBar(int32_t progress, int32_t target);
  void OnQuestsCacheChanged();
  void OnOtherCacheChanged();
  void UpdateBarCache(int32_t base, int32_t delta);
  QuestSequences::Context RewardContext();
  // Ends a claim whose bag request failed: the error, then the rebuilt screen.
  void ClaimFailed(const std::string& claim_id, const std::string& code);
  void FinishClaimAnimation(const std::string& claim_id, int32_t delta, int32_t claiming_points,
                            engine::Vector3 origin);
  void CompleteClaim(const std::string& claim_id, int32_t claiming_points);
  void ShowUnexpectedError(const std::string& code);
  void UpdateLoading();

  // Fixed after construction.
  const QuestsPopupServices _services;
  QuestScreenObservers _observers;
  // Answers and effects that end after the popup check it.
  const std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  // Frame-loop state.
  main_hub::NullCurrencyAnimator _nullCurrencyAnimator;
  main_hub::ICurrencyAnimator* _currencyAnimator = &_nullCurrencyAnimator;
  std::set<std::string> _claimInProgressSet;
  ProgressCache _barCache;
  std::function<void()> _questsBagOpenCallback;
  std::function<void()> _closeCallback;
};

}  // namespace progression
