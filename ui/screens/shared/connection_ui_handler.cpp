/*
 * Shows one error popup at a time and runs the waiting callbacks when the player presses a button.
 * Each Present call queues its callback under the requester's id, then opens a popup if none is
 * up. A press closes the popup, takes all queues at once, runs them, and then opens support if
 * that button was chosen. The attempt count, connectivity and settings decide whether the support
 * button appears. After Destroy, nothing is queued or shown.
 */
#include "ui/screens/shared/connection_ui_handler.h"

#include <algorithm>
#include <cassert>

#include "core/logging/logger.h"
#include "services/customer_support.h"
#include "services/remote_config.h"
#include "ui/framework/generic_popup_factory.h"
#include "ui/screens/shared/ui_extensions.h"

namespace shared {

using framework::GenericPopupButtonStyle;
using framework::GenericPopupFactory;
using Sound = assets::ButtonSoundType;

ConnectionUiHandlerConfigs ConnectionUiHandlerConfigs::FromJson(const core::Json& member,
                                                                const ConnectionUiHandlerConfigs& fallback) {
  try {
    ConnectionUiHandlerConfigs configs;
    // A missing key takes the fallback's value.
    configs.MinAttemptsToAllowSupportContact = core::GetWithDefault<int32_t>(member, "MinAttemptsToAllowSupportContact",
                                                                             fallback.MinAttemptsToAllowSupportContact);
    return configs;
  } catch (const core::JsonError& error) {
    core::Logger::LogWarning("The remote {key} settings do not read, the defaults stay: {error}", kRemoteConfigKey,
                             std::string(error.what()));
    // Rethrown so that the caller learns the settings did not read, instead of receiving a
    // half-read value.
    throw;
  }
}

ConnectionUIHandler::ConnectionUIHandler(engine::World& world,
                                         std::shared_ptr<framework::IBasicViewControllerFactory> basic_factory,
                                         framework::ISceneWireframe& scene_root,
                                         const core::IRuntimeConfiguration& configuration,
                                         ShowCustomerSupport show_customer_support)
    : world_(world),
      basic_factory_(std::move(basic_factory)),
      scene_root_(scene_root),
      configuration_(configuration),
      show_customer_support_(std::move(show_customer_support)) {
  assert(basic_factory_);
}

ConnectionUIHandler::~ConnectionUIHandler() { *alive_ = false; }

void ConnectionUIHandler::PresentServerError(const std::string& requester_id, std::function<void()> retry) {
  Queue(requester_id, std::move(retry));
  PresentPopup(true, "popup_iap_response_error_title", "build_popup_error_description", "build_popup_try_again_button");
}

void ConnectionUIHandler::PresentConnectionError(const std::string& requester_id, std::function<void()> retry) {
  Queue(requester_id, std::move(retry));
  PresentPopup(true, "build_connection_error_title", "build_connection_error_message", "build_popup_try_again_button");
}

// If another error's popup is already up, its text and button stay, and this action runs from that
// button together with the queued retries.
void ConnectionUIHandler::PresentDisconnectedError(const std::string& requester_id, std::function<void()> action) {
  Queue(requester_id, std::move(action));
  PresentPopup(true, "build_disconnected_error_title", "build_disconnected_error_message", "build_popup_return_button");
}

void ConnectionUIHandler::Queue(const std::string& requester_id, std::function<void()> callback) {
  // A destroyed handler holds nothing: no popup will ever run it.
  if (destroyed_) return;
  // A linear search over a sequence keeps requesters in order of their first error. Queuing A1,
  // B1, A2 gives A two callbacks and B one, run as A1, A2, B1.
  auto queue = std::find_if(error_callbacks_.begin(), error_callbacks_.end(),
                            [&](const auto& entry) { return entry.first == requester_id; });
  if (queue == error_callbacks_.end()) queue = error_callbacks_.insert(error_callbacks_.end(), {requester_id, {}});
  // An empty callback still leaves the requester's entry, which then runs nothing.
  if (callback) queue->second.push_back(std::move(callback));
}

// Drops one requester's callbacks but resets the attempt count for all of them. A popup already up
// stays, and its press runs whatever the other requesters queued.
void ConnectionUIHandler::CancelConnectionError(const std::string& requester_id) {
  attempts_ = 0;
  std::erase_if(error_callbacks_, [&](const auto& entry) { return entry.first == requester_id; });
}

void ConnectionUIHandler::DismissConnectionErrorPopup() {
  core::Logger::LogInfo("ConnectionUIHandler::DismissConnectionErrorPopup");
  // Taken out of the member first, so a call back into the handler during dismissal finds no
  // popup, while the local keeps the controller alive until Destroy returns.
  std::shared_ptr<framework::IGenericPopupViewController> popup = std::move(popup_);
  popup_.reset();
  if (!popup) return;
  popup->DismissViewController();
  popup->Destroy();
}

void ConnectionUIHandler::Destroy() {
  // Set before the dismissal, so nothing that runs during it can queue a callback or open a new
  // popup.
  destroyed_ = true;
  DismissConnectionErrorPopup();
  error_callbacks_.clear();
}

ConnectionUiHandlerConfigs ConnectionUIHandler::Config() const {
  return services::RemoteConfig::Get<ConnectionUiHandlerConfigs>(world_, ConnectionUiHandlerConfigs::kRemoteConfigKey,
                                                                 ConnectionUiHandlerConfigs{});
}

// The count already includes the popup being built. With a minimum of 3, the third popup since the
// last cancel is the first to offer support.
bool ConnectionUIHandler::EnableSupportContact() const {
  // Cheapest first: the remote settings are read only when support is on.
  return configuration_.RemoteConfig()->EnableCustomerSupport() &&
         world_.GetApplication().InternetReachability() != engine::NetworkReachability::kNotReachable &&
         attempts_ >= Config().MinAttemptsToAllowSupportContact;
}

void ConnectionUIHandler::PresentPopup(bool support, const char* title_key, const char* message_key,
                                       const char* button_key) {
  core::Logger::LogInfo("ConnectionUIHandler::PresentPopup");
  // Returns before counting, so ten errors arriving behind one open popup add no attempts.
  if (popup_ || destroyed_) return;
  if (support) ++attempts_;
  popup_ = basic_factory_->CreateGenericPopupViewController();
  // Serves only as an identity to compare in TryAgain and is never dereferenced. Capturing the
  // shared pointer instead would let the popup's button keep the popup itself alive.
  const framework::IGenericPopupViewController* shown = popup_.get();
  std::weak_ptr<bool> alive = alive_;
  auto style = GenericPopupFactory::CreatePopupStyle<framework::ErrorPopupStyle>(
      UIExtensions::Localized(world_, title_key), UIExtensions::Localized(world_, message_key));
  auto try_again = GenericPopupFactory::CreateConfirmButton(
      UIExtensions::Localized(world_, button_key),
      [this, alive, shown] {
        if (!alive.expired()) TryAgain(shown, false);
      },
      GenericPopupButtonStyle::kBlue, Sound::kConfirm);
  if (support && EnableSupportContact()) {
    auto contact = GenericPopupFactory::CreateConfirmButton(
        UIExtensions::Localized(world_, kSupportButtonKey),
        [this, alive, shown] {
          if (!alive.expired()) TryAgain(shown, true);
        },
        GenericPopupButtonStyle::kOrange, Sound::kConfirm);
    popup_->SetupTwoButtons(std::move(style), std::move(try_again), std::move(contact),
                            GenericPopupFactory::CreateNullButton());
  } else {
    popup_->SetupSingleButton(std::move(style), std::move(try_again), GenericPopupFactory::CreateNullButton());
  }
  // Comes last, so the popup already has its text and buttons when it is handed to the window.
  scene_root_.ShowOnWindow(*popup_);
}

void ConnectionUIHandler::TryAgain(const framework::IGenericPopupViewController* pressed, bool contact_support) {
  // Ignores a press from a popup that is no longer the current one, such as a second press after
  // the first has closed it.
  if (destroyed_ || popup_.get() != pressed) return;
  // Must come before the callbacks: a retry that fails at once presents a new error, which would
  // open no popup while the old one was still held.
  DismissConnectionErrorPopup();
  // A callback may end the login, and this handler with it.
  std::weak_ptr<bool> alive = alive_;
  RunQueuedCallbacks();
  // The expiry test has to precede any use of a member. The retries have run by now, even when the
  // player chose support.
  if (!contact_support || alive.expired()) return;
  // A function given at construction takes the place of the support service.
  if (show_customer_support_) {
    show_customer_support_(kSupportPlacement);
  } else {
    services::CustomerSupport::Show(world_, kSupportPlacement);
  }
}

void ConnectionUIHandler::RunQueuedCallbacks() {
  // Locals only from here: a callback may destroy this handler.
  auto queues = std::move(error_callbacks_);
  // A moved-from container has no guaranteed content, so it is emptied explicitly.
  error_callbacks_.clear();
  for (auto& [requester_id, callbacks] : queues) {
    for (std::function<void()>& callback : callbacks) callback();
  }
}

}  // namespace shared
