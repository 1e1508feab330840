#pragma once

// RewardTrackTabItemViewController is tab 0 of the battle pass hub: the
// season's reward track. While presented it observes the season cache and
// rebuilds the list on every change (and after every claim); the rows are
// drawn with the season's look once its assets promise has something to
// give (the default look at once, the downloaded one when it arrives).
// A tap on a claimable prize claims it at once through the season client
// (the track's next milestone of that side counts as claimed and the
// reward is credited before the server answers), rebuilds the list, shows
// the prizes through the tab's reward handler (currencies fly from the
// prize's picture) and reports BattlePassClaimPrize; a tap on any other
// prize shows the short message of its state ("season_claim_error_...")
// and, for a bag not yet claimable, the bag's tooltip with ClickedDialogs
// ("RewardTrack", "Chest", position). A newly unlocked level plays its
// unlock animation once (the season's seen flag). The tab's badge counts
// the claimable rewards. The season is read through a source on every use;
// none leaves the list as it is. A season without levels shows the title
// and bottom rows, logged. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "assets/audio/metagame_audio_collection.h"
#include "assets/items/season_assets.h"
#include "core/metagame_cache.h"
#include "metagame/caches/season_cache.h"
#include "metagame/clients/season_client.h"
#include "metagame/models/bags_config.h"
#include "metagame/models/player_season.h"
#include "platform/engine/weak.h"
#include "platform/engine/world.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/screens/main_hub/currency_animator.h"
#include "ui/screens/main_hub/tab_bar_item_view_controller.h"
#include "ui/screens/progression/battle_pass_view_controller.h"
#include "ui/screens/progression/reward_track_tab_item_view.h"
#include "ui/screens/shared/asset_loader.h"
#include "ui/screens/shared/i_reward_handler.h"

namespace progression {

// REQUIRES: every reference outlives the tab.
struct RewardTrackServices {
  // The hub's season now; null when there is none.
  std::function<metagame::PlayerSeason*()> season;
  metagame::ISeasonCacheReadonly& seasonCache;
  metagame::ISeasonClient& seasonClient;
  const metagame::IBagsConfig& bagsConfig;
  RewardTrackArt art;
  const assets::SeasonAssetsFactory& seasonAssetsFactory;
  // REQUIRES: not null.
  shared::CustomizationPromisePtr<assets::SeasonAssets> seasonAssetsPromise;
  framework::ISceneWireframe& wireframe;
  // The tab's own presentation of claimed rewards.
  shared::IRewardHandler& rewardHandler;
  main_hub::ICurrencyAnimator& currencyAnimator;
  telemetry::IAnalytics& analytics;
  // May be null: no sounds.
  std::shared_ptr<assets::MetagameAudioCollection::Player> audioPlayer;
};

class RewardTrackTabItemViewController final : public main_hub::TabBarItemViewController<RewardTrackTabItemView>,
                                               public IBattlePassTabBarItemViewController {
 public:
  static constexpr const char* Location = "RewardTrack";

  // Builds the view from `view_template` (throws as the base does).
  RewardTrackTabItemViewController(engine::World& world, const std::string& view_template,
                                   RewardTrackServices services);
  ~RewardTrackTabItemViewController() override;

  // ---- IBattlePassTabBarItemViewController ----
  // "rewards".
  std::string GetName() override;
  BattlePassTabCellView* Tab() const override { return _tab.Get(); }
  void SetTab(BattlePassTabCellView* tab) override { _tab = tab; }
  void UpdateCount() override;

  void Present() override;
  void Dismiss() override;

  // Rebuilds the list from the season (see the header's opening paragraph).
  void Setup();
  void OnClaimPrizeClicked(TrackPrizeSubCellView& cell, int32_t position, bool premium, int32_t row);
  void ClaimPrize(engine::Vector3 origin, bool premium);

 private:
  void ShowTrack(std::shared_ptr<const assets::SeasonAssets> look, bool unlocked_milestone);
  void Unregister();

  // Fixed after construction.
  const RewardTrackServices _services;
  const core::CacheObserver<metagame::ISeasonCacheReadonly> _seasonObserver;
  // Frame-loop state.
  engine::Weak<BattlePassTabCellView> _tab;
  assets::UnregisterAssetPromise _unregisterAssetPromise;
  bool _observing = false;
  // The reward handler takes prizes only once bound to the hub.
  bool _bound = false;
};

}  // namespace progression
