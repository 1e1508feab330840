#pragma once

// ChampionBadgePopupViewController is the champion-badge popup: the current
// badge and the next level, the gem bar, the claim line, and one of four
// states in this order: last chance (claim and give up; the background no
// longer closes it), below the minimum (a disabled claim whose press shows
// "champion_badge_disabled_button"), below the maximum (claim), full (claim
// and a countdown refreshed when its seconds change). An expired badge uses
// its last chance once (at set-up or on the first expired frame) and the
// popup stays in the last-chance state. A claim is sent once: presses while
// it waits are ignored; a success plays the upgrade (the gems fly into the
// wallet, the view is set up again on the next level), a failure allows
// another claim. Leaving in the last-chance state without a claim reports
// the chance lost, once; every way out plays the enter effect backwards and
// then the presenter's close action. Call Setup before presenting.
// Frame-loop only.

#include <functional>
#include <memory>
#include <string>

#include "assets/items/champion_badge_assets_factory.h"
#include "core/clock.h"
#include "core/connection/request_canceler.h"
#include "core/event.h"
#include "core/metagame_cache.h"
#include "metagame/caches/champion_badge_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/clients/champion_badge_client.h"
#include "metagame/clients/picture_client.h"
#include "metagame/models/metagame_localization.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/main_hub/main_menu_neighbours.h"
#include "ui/screens/main_hub/wallet_view_controller.h"
#include "ui/screens/progression/champion_badge_info_popup_view_controller.h"
#include "ui/screens/progression/champion_badge_popup_view.h"
#include "ui/screens/shared/view_assets_factory.h"

namespace progression {

// REQUIRES: everything outlives the popup; `walletVc` may be null.
struct ChampionBadgePopupServices {
  telemetry::IAnalytics& analytics;
  const assets::ChampionBadgeAssetsFactory& championBadgeAssetsFactory;
  metagame::IChampionBadgeCacheReadonly& championBadgeCache;
  metagame::IChampionBadgeClient& championBadgeClient;
  const core::IClock& clock;
  std::shared_ptr<metagame::IPictureClient> pictureClient;
  metagame::IPlayerCacheReadonly& playerCache;
  const shared::ViewAssetsFactory& viewAssetsFactory;
  // A new info popup, unpresented; null (or an empty maker) opens none.
  std::function<std::shared_ptr<ChampionBadgeInfoPopupViewController>()> createInfoPopup;
  shared::IWalletViewController* walletVc;
  framework::ISceneWireframe& wireframe;
  metagame::IMetagameLocalization& texts;
};

class ChampionBadgePopupViewController final : public framework::ViewControllerImplementation<ChampionBadgePopupView>,
                                               public main_hub::IChampionBadgePopupViewController {
 public:
  static constexpr const char* ChampionBadgeLocation = "ChampionBadgePopup";
  static constexpr const char* kGemsVariationKind = "ChampionBadge";

  // Builds the view from `viewTemplate` (throws std::invalid_argument as the base does).
  ChampionBadgePopupViewController(engine::World& world, const std::string& viewTemplate,
                                   ChampionBadgePopupServices services);
  ~ChampionBadgePopupViewController() override;

  void Setup(std::function<void()> close, const std::string& location) override;
  void Present() override;
  void Dismiss() override;
  void Back() override { Close(); }
  // Shows or hides the wallet bar (the onboarding's badge tutorial hides it).
  void SetWalletVisibility(bool visible);

  bool IsLastChance() const { return _isLastChance; }

 private:
  void CheckLastChance();
  void SetupView();
  void SetupBadge(const metagame::ChampionBadge& current, const metagame::ChampionBadge& next,
                  const assets::ChampionBadgeAssetsPtr& currentArt, const assets::ChampionBadgeAssetsPtr& nextArt);
  void SetupState(const metagame::ChampionBadge& current);
  void RefreshRemainingTime();
  void OnUpdate();
  void OnClaimFree();
  void ClaimSucceeded();
  void ShowInfo();
  void Close();
  void PlayerCacheChanged(const metagame::IPlayerCacheReadonly& player);
  void StopObservingPlayer();
  std::string LevelName(const assets::ChampionBadgeAssetsPtr& art);

  // Fixed after construction.
  const ChampionBadgePopupServices _services;
  core::Subscription _closed, _info, _claim, _disabledClaim, _updated;
  // Frame-loop state.
  std::function<void()> _closeCallback;
  std::string _presenterLocation;
  assets::ChampionBadgeAssetsPtr _currentBadgeAssets;
  bool _freeBadgeClaimed = false;
  int32_t _gemsAcquired = 0;
  bool _isLastChance = false;
  bool _waitingForFreeClaimResponse = false;
  bool _wasDismissed = false;
  bool _lastChanceLostSent = false;
  core::CacheObserver<metagame::IPlayerCacheReadonly> _playerObserver;
  core::RequestCanceler _requestCanceler;
};

}  // namespace progression
