#pragma once

// What the hub controller needs of the screens and services that later
// libraries build, as narrow interfaces: the piggy-bank fill slider on its
// view, the friendly-match request popup, the platform-account switch popup
// and its factory, the home, line-up and tour-selection screens as the hub
// reads them, the league hub, the screens the hub has built for itself, and
// the menu character's art. Recording fakes live in testing/main_hub.
// Frame-loop only.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/items/loader_view.h"
#include "metagame/caches/piggy_bank_cache.h"
#include "metagame/clients/i_sync_provider.h"
#include "metagame/clients/sync_client.h"
#include "metagame/models/player_recovery_info.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "ui/framework/view_controller.h"
#include "ui/framework/widgets/background_scene_view.h"
#include "ui/screens/shared/connection_monitor.h"

namespace main_hub {

class IPiggyBankSliderView {
 public:
  virtual ~IPiggyBankSliderView() = default;
  // Animates the fill from `fromPercentage` to `toPercentage`, then `onAnimationComplete`.
  virtual void AnimateFill(metagame::PiggyBankState stateBefore, metagame::PiggyBankState stateAfter,
                           int32_t fromPercentage, int32_t toPercentage, std::function<void()> onAnimationComplete) = 0;
};

class IFriendlyMatchPopupViewController : public virtual framework::IViewController {
 public:
  // The battle-requests client has a request waiting.
  virtual bool HasRequestsWaiting() const = 0;
  virtual bool IsOpen() const = 0;
  // Makes the popup the one observer of battle requests.
  virtual void Register() = 0;
  // Opens it for the first waiting request.
  virtual void SetupRequest() = 0;
  // Opens it to send a request to that friend.
  virtual void SetupPlay(const std::string& opponentId) = 0;
  virtual void SetCloseAction(std::function<void()> closeAction) = 0;
};

class IAccountSyncPopupFactory {
 public:
  using Action = std::function<void()>;
  virtual ~IAccountSyncPopupFactory() = default;
  // The popup offering to switch to the other game account; confirming it
  // recovers that account and restarts. Unpresented; the caller owns it.
  virtual framework::ViewControllerPtr CreateSyncAccountConfirmationPopup(
      std::shared_ptr<metagame::ISyncProvider> provider, const metagame::PlayerRecoveryInfo& recoveryInfo,
      Action cancel, Action confirm, Action popupPresented) = 0;
};

// The home tab as the hub reads it.
class IMainMenuTabViewController {
 public:
  virtual ~IMainMenuTabViewController() = default;
  // Set while the home tab has its own screen open.
  virtual bool IsPresenting() const = 0;
  // The panel that holds the character's download widget; null without one.
  virtual engine::Transform* GetDownloadingCharacterPanel() = 0;
  virtual bool SuppressPresentRequestPool() const = 0;
  virtual void SetSuppressPresentRequestPool(bool suppress) = 0;
  virtual void OpenInbox() = 0;
};

// The line-up tab as the hub reads it.
class ILineupTabViewController {
 public:
  virtual ~ILineupTabViewController() = default;
  virtual engine::Transform* GetDownloadingCharacterPanel() = 0;
};

// The tour selection as the hub reads it.
class ITourSelectionViewController {
 public:
  virtual ~ITourSelectionViewController() = default;
  // True while it is shown.
  virtual bool IsPresenting() const = 0;
  // The hub's background image, which the tour selection shares.
  virtual void SetBackgroundSceneView(framework::widgets::BackgroundSceneView* view) = 0;
};

class ILeagueHubViewController : public virtual framework::IViewController {
 public:
  virtual void SetCloseCallback(std::function<void()> closeCallback) = 0;
  // Shows that tab (0 league ranking, 1 global ranking).
  virtual void Show(int32_t index) = 0;
};

// The screens the hub builds for itself through the screen factory.
class IMainHubScreens {
 public:
  virtual ~IMainHubScreens() = default;
  // A new background image view (full screen, unpresented); the caller destroys it.
  virtual framework::widgets::BackgroundSceneView* CreateBackgroundSceneView() = 0;
  // A new bad-connection badge for the connection monitor.
  virtual shared::BadConnectionPopupView* CreateBadConnectionPopupView() = 0;
  // The league hub over `hub` on that tab (0 league ranking, 1 global ranking).
  virtual std::shared_ptr<ILeagueHubViewController> CreateLeagueHubViewController(framework::ViewController& hub,
                                                                                  int32_t initialTab) = 0;
  virtual std::unique_ptr<IAccountSyncPopupFactory> CreateAccountSyncPopupFactory(
      std::function<void()> restartAction, std::shared_ptr<metagame::ISyncClient> syncClient) = 0;
};

// The menu character's art, as the item art factory gives it.
class IMenuCharacterFactory {
 public:
  using DefaultAction = std::function<void(engine::GameObject* character, bool isLoading)>;
  using ReplaceAction = std::function<void(const std::string& asset)>;
  virtual ~IMenuCharacterFactory() = default;
  // Asks for the character of those items and skin: `onDefault` with the
  // character assembled from what is there, `onReplace` with a downloaded
  // skin asset later; answers the download widget while parts download,
  // else null.
  virtual assets::ILoaderView* GetMenuCharacter(const std::vector<std::string>& itemIds, const std::string& skinId,
                                                DefaultAction onDefault, ReplaceAction onReplace) = 0;
  // A new character built from a downloaded asset; null when it does not build.
  virtual engine::GameObject* GetAssembleCustomizationCharacterFromAsset(const std::string& asset,
                                                                         const std::vector<std::string>& itemIds,
                                                                         const std::string& skinId,
                                                                         bool isMenuCharacter) = 0;
};

}  // namespace main_hub
