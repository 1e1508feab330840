#pragma once

// The bag information popup of a match-bag slot that cannot be collected
// yet: what the bag holds, its unlock time or the time left counting down,
// the gem price of opening it now and the player's league bonus. It starts
// the unlock (through the bags client, then closes at once), speeds a
// running unlock up with a rewarded video while the ads and the bag cache's
// limits allow, and hands the open-now tap to the opener. Its close (close
// button, back key, the countdown reaching Collect, a speed-up that finishes
// the unlock) plays the entry effect in reverse, then runs the opener's
// close action. A speed-up tells the bag cache's observers, so the home
// slot shows the new time. The home tab opens it as its
// IBagContentViewController. Frame-loop only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/clock.h"
#include "metagame/caches/bag_cache.h"
#include "metagame/caches/league_cache.h"
#include "metagame/clients/bags_client.h"
#include "metagame/models/bags_config.h"
#include "metagame/models/leagues_config.h"
#include "metagame/models/metagame_localization.h"
#include "services/i_ads.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/economy/bag_content_view.h"
#include "ui/screens/main_hub/main_menu_neighbours.h"
#include "ui/screens/main_hub/wallet_view_controller.h"

namespace economy {

// The localized "league_division_perk" with the bonus and the league's name
// while the player's league adds 1 % or more to rewards; none otherwise, also
// for a league the config lacks (logged).
std::optional<std::string> LeagueBonusText(const metagame::ILeagueCacheReadonly& leagueCache,
                                           const metagame::ILeaguesConfig& leaguesConfig,
                                           metagame::IMetagameLocalization& texts);

// What the popup reads and writes. REQUIRES: every reference outlives the popup.
struct BagContentServices {
  framework::ISceneWireframe& wireframe;
  std::shared_ptr<metagame::IBagsClient> bagsClient;
  metagame::BagCache& bagCache;
  const metagame::ILeagueCacheReadonly& leagueCache;
  const metagame::ILeaguesConfig& leaguesConfig;
  telemetry::IAnalytics& analytics;
  const core::IClock& clock;
  services::IAds& ads;
  metagame::IMetagameLocalization& texts;
};

class BagContentViewController final : public framework::ViewControllerImplementation<BagContentView>,
                                       public main_hub::IBagContentViewController {
 public:
  // The placement of the speed-up button's analytics.
  static constexpr const char* kSpeedUpPlacement = "BagContentView";

  // Builds the view from `viewTemplate` (throws std::invalid_argument as the
  // base does). `wallet` may be null; REQUIRES: one given outlives the popup.
  BagContentViewController(engine::World& world, const std::string& viewTemplate, BagContentServices services,
                           shared::IWalletViewController* wallet);

  // Fills the popup for the slot's bag by its state (a bag that is empty or
  // can be collected leaves the view unfilled). A bag type the config lacks,
  // or a tour without contents, shows no cards (logged).
  void Setup(main_hub::BagContentViewInfo info, const metagame::IBagsConfig& bagsConfig, const std::string& bagType,
             int32_t slotIndex, bool anotherOpening, Action forceOpen, Action close, Action startOpen) override;

  // The bar over the view, then the entry effect.
  void Present() override;
  void Dismiss() override;
  void Back() override { ClickedClose(); }

  void ClickedClose();
  void ClickedForceOpen();
  void ClickedStartOpening();
  void ClickedSpeedUp();
  // The ads allow a speed-up and neither the daily nor the bag's limit is reached.
  bool CanSpeedUp(const metagame::MatchBag& bag) const;

  engine::GameObject* GetActiveButton() const override;
  engine::GameObject* GetCloseButton() const override;

 private:
  const metagame::MatchBag* SlotBag() const;
  // The view's actions reach the controller only while it lives.
  Action WhileAlive(void (BagContentViewController::*method)());

  // Fixed after construction.
  const BagContentServices _services;
  shared::IWalletViewController* const _wallet;
  const std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  // Set by Setup.
  const metagame::IBagsConfig* _bagsConfig = nullptr;
  int32_t _index = -1;
  Action _forceOpenCallback;
  Action _closeCallback;
  Action _startOpenCallback;
};

}  // namespace economy
