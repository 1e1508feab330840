#pragma once

// StartupFailurePopups tells the player why the metagame connection or the
// load of one login failed, and offers the way back. Server errors, failed
// connections, kicks and failed asset-bundle collections go to the
// connection-error handler (one popup at a time, retries queued per
// requester); a ban and a maintenance break show a generic popup whose text
// counts the time left down every second from the server clock; a required
// update opens the store page and leaves the connection force-disconnected;
// a refused account offers recovery through each enabled sign-in provider,
// with the connection's events switched off until a retry puts its handler
// back. Every retry ends in the reconnect action, except the asset-bundle
// error's, which is the restart action.
//
// Guarantees: no action runs inside a Present call; Destroy (and the
// destructor) stops every refresh routine, dismisses and destroys the popups
// still up and puts back a handler the resync popup switched off, so no
// refresh reaches a destroyed popup and the connection is never left deaf.
// REQUIRES of every connection passed in: it outlives this object or its
// Destroy. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/startup/game_initializer.h"
#include "core/connection/i_metagame_client.h"
#include "core/coroutine_wrapper.h"
#include "metagame/clients/sync_client.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/metagame_utils.h"
#include "metagame/models/player_recovery_info.h"
#include "platform/engine/routine.h"
#include "services/native_popups.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/framework/shared_screens.h"
#include "ui/screens/shared/i_connection_ui_handler.h"

namespace engine {
class World;
}

namespace startup {

// What the popups are built over. Every pointer is required unless it says otherwise.
struct StartupFailurePopupsDependencies {
  std::shared_ptr<core::CoroutineWrapper> routineHost;
  std::shared_ptr<framework::IBasicViewControllerFactory> viewControllerFactory;
  // Shows the popups on the window.
  std::shared_ptr<framework::ISceneWireframe> wireframe;
  std::shared_ptr<shared::IConnectionUIHandler> connectionUIHandler;
  std::shared_ptr<metagame::IMetagameLocalization> localization;
  std::shared_ptr<telemetry::IAnalytics> analytics;
  // A new sync client for one resync popup, over the queue, the player, the configuration and the
  // analytics, with the sign-in providers added; never null.
  std::function<std::shared_ptr<metagame::ISyncClient>()> createSyncClient;
  // GameInitializer::Reconnect of the connection.
  std::function<void(core::IMetagameClient&)> reconnect;
  // The entry object's restart.
  std::function<void()> restart;
  // Optional: the world's native message box when null.
  std::shared_ptr<services::INativePopupHandler> nativePopups;
  // Optional: CustomerSupport::Show in the world when empty.
  std::function<void(const std::string& placement)> showCustomerSupport;
  // The build's platform ("ios" selects the iOS update text) and the store page of the app.
  std::string platform;
  std::string storeUrl;
};

class StartupFailurePopups final : public IStartupFailurePopups {
 public:
  // Ten 365-day years: a ban longer than this reads as for ever.
  static constexpr int64_t kForeverBanSeconds = 10 * metagame::MetagameUtils::SecondsInAYear;
  static constexpr float kRefreshPeriodSeconds = 1.0f;
  static constexpr const char* kBannedSupportPlacement = "banned";
  static constexpr const char* kUnauthorizedSupportPlacement = "unauthorized";

  // An empty platform or store address takes the build's (core::Defines).
  // REQUIRES: the world and everything in `dependencies` outlive this object.
  StartupFailurePopups(engine::World& world, StartupFailurePopupsDependencies dependencies);
  ~StartupFailurePopups() override;
  StartupFailurePopups(const StartupFailurePopups&) = delete;
  StartupFailurePopups& operator=(const StartupFailurePopups&) = delete;

  void PresentServerErrorPopup(const std::string& code, core::IMetagameClient& connection) override;
  void PresentConnectionFailurePopup(core::IMetagameClient& connection, const veskel::NetworkError& error) override;
  void PresentKickedPopup(core::IMetagameClient& connection) override;
  void PresentLoadAssetBundleError() override;
  void PresentBannedUntilPopup(core::IMetagameClient& connection, int64_t until, ClockPtr clock) override;
  void PresentMaintenanceBreakPopup(core::IMetagameClient& connection, const std::string& message, int64_t until,
                                    ClockPtr clock) override;
  void PresentUpdateRequiredPopup(core::IMetagameClient& connection) override;
  // While a resync popup is up, a second one is not opened (the first keeps the saved handler).
  void PresentResyncAccountPopup(core::IMetagameClient& connection) override;
  // Idempotent; later presentations still work.
  void Destroy() override;

  // The ban text: the "forever" text above kForeverBanSeconds, else the time left (negative as 0).
  std::string FormatBannedUntilDescription(int64_t seconds_left);
  // `message`, and while seconds remain "\n\n" and the estimated time left.
  std::string FormatMaintenanceUntilDescription(const std::string& message, int64_t seconds_left);
  // One candidate account of the resync: cancel (red) and yes (blue) buttons, the close button runs cancel.
  void SetupAccountSyncPopup(framework::IGenericPopupViewController& popup, const std::string& provider_name,
                             const metagame::PlayerRecoveryInfo& account, std::function<void()> confirm,
                             std::function<void()> cancel);

  // Test hooks.
  // Ban and maintenance popups whose refresh routine runs.
  size_t RefreshingPopups() const { return timed_.size(); }
  bool ResyncPopupShown() const { return resync_ != nullptr; }

 private:
  struct TimedPopup;
  struct ResyncPopup;

  std::string Text(const std::string& key, const services::LocalizationArguments& arguments = {});
  // The connection-error handler's retry: reconnects `connection` while this object lives.
  std::function<void()> ReconnectAction(core::IMetagameClient& connection);
  engine::Routine Refresh(std::weak_ptr<TimedPopup> timed);
  void StartTimedPopup(const std::shared_ptr<TimedPopup>& timed);
  // Stops the refresh, dismisses and destroys the popup, reconnects.
  void TryAgain(const std::shared_ptr<TimedPopup>& timed);
  void ShowNativeError(const std::string& message_key, const std::string& provider_name);
  // The resync's actions.
  void DismissResync(ResyncPopup& resync);
  void RetryResync();
  void ResyncWithProvider(metagame::SyncProviderType type, const std::string& provider_name);
  void ShowAccountChoice(metagame::SyncProviderType type, const std::string& provider_name,
                         const metagame::PlayerRecoveryInfo& first, const metagame::PlayerRecoveryInfo& second);
  void RecoverAccount(metagame::SyncProviderType type, const metagame::PlayerRecoveryInfo& account);
  void CloseChoice(ResyncPopup& resync);
  void ShowSupport(const std::string& placement);
  static void Close(const std::shared_ptr<framework::IGenericPopupViewController>& popup);

  // Fixed after construction.
  engine::World& world_;
  const StartupFailurePopupsDependencies deps_;
  const std::shared_ptr<services::INativePopupHandler> native_popups_;
  const std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

  // Frame-loop state.
  std::vector<std::shared_ptr<TimedPopup>> timed_;
  std::shared_ptr<ResyncPopup> resync_;
};

}  // namespace startup
