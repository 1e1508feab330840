#pragma once

// BattlePassViewController is the battle pass hub: the season's header with
// its countdown, the score bar and a tab bar whose tabs are
// IBattlePassTabBarItemViewController (the reward track, tab 0, and the
// quests tab, tab 1). Normal mode shows the current season with a back
// button and the enter transition; pending mode shows the previous season
// with a skip button instead, no enter transition, and takes the back key
// as the skip confirmation ("replay_skip_button" gives up that season's
// unclaimed rewards: SkipPendingMilestones, then the hub closes at once,
// without waiting for the answer). Closing and the end of the bar's
// animation mark the season's pending progress shown.
//
// The shown season is read through a source on every use, so that a reload
// of the season cache while the hub is open never leaves it holding a
// stale season; a source answering null leaves the view as it is and skips
// nothing.
//
// Lifecycle: built, its tabs added (AddTab, in index order), the close
// action set, presented (the season's look applied: the default at once, the
// downloaded one on arrival; the wallet bar put on the view, when given,
// until Dismiss); while presented it observes the season cache (a
// change redraws the bar and header, then the tabs' badges) and the quests
// cache (the badges). Dismiss dismisses the tabs and removes the observers.
// Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "assets/audio/metagame_audio_collection.h"
#include "core/metagame_cache.h"
#include "metagame/caches/quests_cache.h"
#include "metagame/caches/season_cache.h"
#include "metagame/clients/season_client.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/player_season.h"
#include "platform/engine/event.h"
#include "platform/engine/world.h"
#include "ui/framework/shared_screens.h"
#include "ui/screens/main_hub/main_menu_neighbours.h"
#include "ui/screens/main_hub/tab_bar_item_view_controller.h"
#include "ui/screens/main_hub/tab_bar_view_controller.h"
#include "ui/screens/main_hub/wallet_view_controller.h"
#include "ui/screens/progression/battle_pass_state_handler.h"
#include "ui/screens/progression/battle_pass_view.h"
#include "ui/screens/shared/asset_loader.h"

namespace progression {

// A tab of the hub: its cell in the hub's tab bar and its badge.
class IBattlePassTabBarItem {
 public:
  virtual ~IBattlePassTabBarItem() = default;
  virtual BattlePassTabCellView* Tab() const = 0;
  virtual void SetTab(BattlePassTabCellView* tab) = 0;
};

class IBattlePassTabBarItemViewController : public virtual main_hub::ITabBarItemViewController,
                                            public main_hub::ITabBarItem,
                                            public IBattlePassTabBarItem {
 public:
  // Refreshes the tab's badge.
  virtual void UpdateCount() = 0;
};

// REQUIRES: every reference outlives the hub.
struct BattlePassServices {
  // The shown season now: the current one in normal mode, the previous one
  // in pending mode; null when there is none.
  std::function<metagame::PlayerSeason*()> season;
  metagame::ISeasonCacheReadonly& seasonCache;
  metagame::IQuestsCacheReadonly& questsCache;
  metagame::ISeasonClient& seasonClient;
  BattlePassStateHandler& stateHandler;
  framework::IBasicViewControllerFactory& popups;
  metagame::IMetagameLocalization& texts;
  // May be null: no sounds.
  std::shared_ptr<assets::MetagameAudioCollection::Player> audioPlayer;
  // The season's look; null keeps the template's.
  shared::CustomizationPromisePtr<assets::SeasonAssets> seasonAssetsPromise = nullptr;
  // The hub's wallet bar, on the view while presented; none in pending mode.
  shared::IWalletViewController* wallet = nullptr;
};

class BattlePassViewController final : public main_hub::TabBarViewController<BattlePassView>,
                                       public main_hub::IBattlePassViewController {
 public:
  enum class TabOption : int32_t { Rewards = 0, Challenges = 1 };

  // Builds the view from `view_template` (throws as the base does), in
  // normal mode, with the bar's sounds and finished action and the view's
  // controls bound.
  BattlePassViewController(engine::World& world, const std::string& view_template, BattlePassServices services,
                           TabOption initial_tab);
  ~BattlePassViewController() override;

  // The tab at the next index and its cell, whose press selects the cell,
  // runs `on_show` (may be empty) and shows the tab.
  // REQUIRES: tab != nullptr; the hub is shared-owned.
  void AddTab(std::shared_ptr<IBattlePassTabBarItemViewController> tab, std::function<void()> on_show);
  void SetupPendingSeason(bool pending);
  // The presenter's way to dismiss the hub.
  void SetupCallbacks(std::function<void()> close_callback) override { _closeCallback = std::move(close_callback); }
  bool PendingSeason() const { return _pendingSeason; }

  void Present() override;
  void Dismiss() override;
  // A screen over the hub takes the key; else pending mode opens the skip
  // confirmation; else the hub closes.
  void OnApplicationBackKeyPressed() override;

  // The quests tab's points animation, forwarded to the bar; the completion
  // reads the state again.
  void ProgressBarAnimationStarted();
  void ProgressBarAnimation(float step);
  void ProgressBarAnimationCompleted();

  // SeenState, then the close action.
  void Close();
  // The skip confirmation over the hub.
  void Skip();
  void UpdateView();
  void UpdateTabs();
  void HandleUpdate();

 private:
  void ProgressBarAnimationFinished();
  void Customize(const std::shared_ptr<const assets::SeasonAssets>& season);

  // Fixed after construction.
  const BattlePassServices _services;
  const TabOption _initialTab;
  const core::CacheObserver<metagame::ISeasonCacheReadonly> _seasonObserver;
  const core::CacheObserver<metagame::IQuestsCacheReadonly> _questsObserver;
  engine::Subscription _clickedSkip;
  engine::Subscription _clickedClose;
  engine::Subscription _updated;
  // Frame-loop state.
  std::function<void()> _closeCallback;
  assets::UnregisterAssetPromise _unregisterAssetPromise;
  bool _pendingSeason = false;
  bool _observing = false;
};

}  // namespace progression
