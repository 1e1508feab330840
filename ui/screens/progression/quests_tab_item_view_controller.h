#pragma once

// QuestsTabItemViewController is tab 1 of the battle pass hub: the quests
// list of the daily quests popup whose claims send their reward-track
// points into the hub's season bar. A claim shows its reward (currencies
// fly from the row, or the bag-opening screen over the hub for items and
// bags), then runs the hub's start hook and flies the claim's points from
// the row to the hub's target, each step going to the hub's step hook (and
// the badge sound), then ends: the list is rebuilt (no cache change does
// while a claim runs) and the hub's end hook runs. A claim worth less than
// one point flies nothing: both hooks run and the list is rebuilt at once.
// The points of a quest are what the quests client gives the season; the
// victory bag's are its config's reward-track score while the premium
// switch is on, else none. After the season's end every claim button is
// off and a press shows "quest_blocked_by_end_season". Rerolls go through
// the confirmation over the hub; claims and rerolls are sent with the
// location "QuestsView". A bag request that fails shows "generic_error"
// and ends its claim. The tab's badge counts what can be claimed. Frame-
// loop only.
//
// Lifecycle: built with the hub, its hooks set (SetHooks, or HooksOf the
// hub); presented when its tab shows (observing the quests, bag and premium
// caches; the rows joined to the hub's enter animation the first time);
// dismissed when another tab shows or the hub closes.

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "assets/audio/metagame_audio_collection.h"
#include "assets/items/bag_assets_factory.h"
#include "assets/items/item_assets_factory.h"
#include "core/clock.h"
#include "core/metagame_cache.h"
#include "gameplay_data/item_config_collection.h"
#include "metagame/caches/bag_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/caches/premium_cache.h"
#include "metagame/caches/quests_cache.h"
#include "metagame/clients/bags_client.h"
#include "metagame/clients/quests_client.h"
#include "metagame/models/bags_config.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/player_season.h"
#include "metagame/models/quests_config.h"
#include "platform/engine/weak.h"
#include "platform/engine/world.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/screens/main_hub/currency_animator.h"
#include "ui/screens/main_hub/tab_bar_item_view_controller.h"
#include "ui/screens/progression/battle_pass_view_controller.h"
#include "ui/screens/progression/progression_view_controller_factory.h"
#include "ui/screens/progression/quest_sequences.h"
#include "ui/screens/progression/quests_tab_item_view.h"

namespace progression {

// REQUIRES: every reference outlives the tab.
struct QuestsTabServices {
  // The hub's season now; null when there is none.
  std::function<const metagame::PlayerSeason*()> season;
  framework::ISceneWireframe& wireframe;
  metagame::IQuestsCacheReadonly& questsCache;
  const metagame::IPlayerCacheReadonly& playerCache;
  metagame::IPremiumCacheReadonly& premiumCache;
  metagame::IBagCacheReadonly& bagCache;
  metagame::IBagsClient& bagsClient;
  metagame::IQuestsClient& questsClient;
  const assets::BagAssetsFactory& bagAssets;
  assets::IItemAssetsFactory& itemsAssets;
  const gameplay_data::IItemConfigCollection& itemsConfig;
  const metagame::IBagsConfig& bagsConfig;
  const metagame::IQuestsConfig& questsConfig;
  IProgressionViewControllerFactory& viewControllerFactory;
  telemetry::IAnalytics& analytics;
  const core::IClock& clock;
  // The hub's wallet.
  main_hub::ICurrencyAnimator& currencyAnimator;
  // May be null: no sounds.
  std::shared_ptr<assets::MetagameAudioCollection::Player> audioPlayer;
  metagame::IMetagameLocalization& texts;
};

// What the hub gives the tab for its points animation; each may be empty.
struct QuestsTabHooks {
  // The world position the points fly to.
  std::function<engine::Vector3()> AnimationTarget;
  std::function<void()> ProgressBarAnimationStarted;
  std::function<void(float step)> ProgressBarAnimation;
  std::function<void()> RewardPointsAnimationCompleted;
};

class QuestsTabItemViewController final : public main_hub::TabBarItemViewController<QuestsTabItemView>,
                                          public IBattlePassTabBarItemViewController {
 public:
  static constexpr const char* Location = "QuestsView";
  static constexpr const char* kVictoryBagClaimId = "victoryBag";

  // Builds the view from `view_template` (throws as the base does).
  QuestsTabItemViewController(engine::World& world, const std::string& view_template, QuestsTabServices services);
  ~QuestsTabItemViewController() override;

  // The hooks of `hub`'s season bar: its points icon, its start, its steps,
  // and its end (the state read again); nothing once the hub is gone.
  static QuestsTabHooks HooksOf(const std::shared_ptr<BattlePassViewController>& hub);
  void SetHooks(QuestsTabHooks hooks) { _hooks = std::move(hooks); }

  // ---- IBattlePassTabBarItemViewController ----
  // "quests_label".
  std::string GetName() override;
  BattlePassTabCellView* Tab() const override { return _tab.Get(); }
  void SetTab(BattlePassTabCellView* tab) override { _tab = tab; }
  void UpdateCount() override;

  void Present() override;
  void Dismiss() override;

  void ClaimIndividualQuest(const std::string& quest_id, engine::Vector3 origin);
  void ClaimVictoryBag(engine::Vector3 origin);
  void RerollQuest(const std::string& quest_id, QuestViewCell::LoadingAction loading);
  void RerollQuestOff();
  void BlockedBySeasonEnded();

  // ---- Test hooks ----
  const std::set<std::string>& ClaimsInProgress() const { return _claimInProgressSet; }

 private:
  void SetupView();
  void OnQuestsCacheChanged();
  void OnOtherCacheChanged();
  void UpdateLoading();
  QuestSequences::Context RewardContext();
  void FinishClaimAnimation(const std::string& claim_id, int32_t delta, engine::Vector3 origin);
  void CompleteClaim(const std::string& claim_id);
  void ClaimFailed(const std::string& claim_id, const std::string& code);
  void ShowMessage(const std::string& key);
  void ShowUnexpectedError(const std::string& code);

  // Fixed after construction.
  const QuestsTabServices _services;
  QuestScreenObservers _observers;
  // Answers and effects that end after the tab check it.
  const std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  engine::Subscription _updated;
  engine::Subscription _progressSound;
  // Frame-loop state.
  QuestsTabHooks _hooks;
  engine::Weak<BattlePassTabCellView> _tab;
  std::set<std::string> _claimInProgressSet;
  bool _firstShow = true;
};

}  // namespace progression
