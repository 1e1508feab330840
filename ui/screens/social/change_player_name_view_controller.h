#pragma once

// ChangePlayerNameViewController is the popup in which the player picks a
// new display name: free while free changes remain, then at the packs
// config's price in gems (the not-enough-gems popup when short of them;
// keeping the current name, where a subclass allows it, costs nothing).
// It proposes the cached name once one was set, else the user name of the
// first enabled and signed-in provider (Game Center, then Google Play),
// else the cached name unless it holds "guest". A rejected name shows
// "change_name_invalid"; a request that fails or whose answer does not read
// shows "generic_error"; both leave the popup open with confirm live again.
// The wallet bar lies over a paid popup from its presentation to its
// dismissal. The onboarding's name entry derives from it. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "metagame/caches/player_cache.h"
#include "metagame/clients/player_client.h"
#include "metagame/clients/sync_client.h"
#include "metagame/models/packs_config.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/main_hub/main_menu_neighbours.h"
#include "ui/screens/main_hub/tour_selection_neighbours.h"
#include "ui/screens/social/change_player_name_view.h"

namespace shared {
class IWalletViewController;
}

namespace social {

// The screen factory's gems promotion popup over a wallet (may be null), unpresented.
using GemsPromotionMaker =
    std::function<std::shared_ptr<main_hub::IGemsPromotionViewController>(shared::IWalletViewController* wallet)>;

struct ChangePlayerNameServices {
  std::shared_ptr<metagame::IPlayerClient> playerClient;
  std::shared_ptr<metagame::ISyncClient> syncClient;
  const metagame::IPlayerCacheReadonly& playerCache;
  metagame::NameChangeConfig nameChangeConfig;
  framework::ISceneWireframe& wireframe;
  GemsPromotionMaker gemsPromotion;
  // May be null.
  shared::IWalletViewController* wallet = nullptr;
  telemetry::IAnalytics& analytics;
};

class ChangePlayerNameViewController : public framework::ViewControllerImplementation<ChangePlayerNameView>,
                                       public main_hub::IClosableViewController {
 public:
  static constexpr const char* kInvalidNameKey = "change_name_invalid";
  static constexpr const char* kGenericErrorKey = "generic_error";
  static constexpr const char* kLocation = "changeName";

  // Builds the view from `viewTemplate` (throws std::invalid_argument as the
  // base does). REQUIRES: the references outlive the popup; both clients set.
  ChangePlayerNameViewController(engine::World& world, const std::string& viewTemplate,
                                 ChangePlayerNameServices services);

  // Run by Dismiss before the popup destroys itself.
  void SetDismissCallback(std::function<void()> callback) { _dismissCallback = std::move(callback); }
  void SetCloseCallback(std::function<void()> callback) override { SetDismissCallback(std::move(callback)); }

  virtual bool ShouldShowWallet() const { return _shouldShowWallet; }
  virtual void SetShouldShowWallet(bool show) { _shouldShowWallet = show; }
  // Closes the popup when `name` is the cached one, else sends it.
  virtual void ChangeName(const std::string& name);

  // The proposal the field starts with.
  std::string SelectName() const;
  // The reversed enter, then the popup dismisses itself from its presenter.
  void ClosePopUp();
  void DisplayGemsPromotionPopup(int32_t missingGems);

  void Back() override { ClosePopUp(); }
  void Present() override;
  void Dismiss() override;

 protected:
  metagame::IPlayerClient& PlayerClient() const { return *_services.playerClient; }
  const metagame::IPlayerCacheReadonly& PlayerCache() const { return _services.playerCache; }
  framework::ISceneWireframe& Wireframe() const { return _services.wireframe; }
  telemetry::IAnalytics& Analytics() const { return _services.analytics; }

 private:
  void Setup();
  // Runs `action` on this popup while it lives.
  std::function<void()> WhileAlive(std::function<void(ChangePlayerNameViewController&)> action);

  ChangePlayerNameServices _services;
  std::function<void()> _dismissCallback;
  bool _shouldShowWallet = false;
  bool _walletShown = false;
  bool _closing = false;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace social
