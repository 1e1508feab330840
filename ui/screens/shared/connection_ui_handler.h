#pragma once

// ConnectionUIHandler is the client's blocking connection-error popup (see
// IConnectionUIHandler): a report queues its callback under its requester,
// then shows the popup unless one is up or the handler was destroyed. Each
// popup shown counts as an attempt; from the MinAttemptsToAllowSupportContact-th
// attempt since the last successful loading dismissal (CancelConnectionError)
// it also offers customer support, when support is enabled and the device
// reaches the internet. Either button dismisses and destroys the popup, then
// runs the queues: copied and cleared first (a callback may report again and
// open a fresh popup), requester by requester in the order they first
// reported, each queue in the order queued; support then opens with the
// placement "connection_handler_popup". Frame-loop only; nothing runs inside
// a report.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/config/runtime_configuration.h"
#include "core/json/json_object_extensions.h"
#include "platform/engine/world.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/framework/shared_screens.h"
#include "ui/screens/shared/i_connection_ui_handler.h"

namespace shared {

// The handler's remote settings, under "ConnectionHandler" in the maker's
// remote-config module.
struct ConnectionUiHandlerConfigs {
  static constexpr const char* kRemoteConfigKey = "ConnectionHandler";
  int32_t MinAttemptsToAllowSupportContact = 5;

  // The member's fields over the fallback's. Throws core::JsonError (logged
  // first) for a field that does not read; the module then keeps the fallback.
  static ConnectionUiHandlerConfigs FromJson(const core::Json& member, const ConnectionUiHandlerConfigs& fallback);
};

class ConnectionUIHandler final : public IConnectionUIHandler {
 public:
  static constexpr const char* kSupportPlacement = "connection_handler_popup";
  static constexpr const char* kSupportButtonKey = "build_popup_support_button";

  using ShowCustomerSupport = std::function<void(const std::string& placement)>;

  // `show_customer_support` empty: CustomerSupport::Show in the world.
  // REQUIRES: the world, the scene root and the configuration outlive this
  // object, or its Destroy; the factory is set.
  ConnectionUIHandler(engine::World& world, std::shared_ptr<framework::IBasicViewControllerFactory> basic_factory,
                      framework::ISceneWireframe& scene_root, const core::IRuntimeConfiguration& configuration,
                      ShowCustomerSupport show_customer_support = {});
  ~ConnectionUIHandler() override;
  ConnectionUIHandler(const ConnectionUIHandler&) = delete;
  ConnectionUIHandler& operator=(const ConnectionUIHandler&) = delete;

  void PresentServerError(const std::string& requester_id, std::function<void()> retry) override;
  void PresentConnectionError(const std::string& requester_id, std::function<void()> retry) override;
  void PresentDisconnectedError(const std::string& requester_id, std::function<void()> action) override;
  void CancelConnectionError(const std::string& requester_id) override;
  void DismissConnectionErrorPopup() override;
  void Destroy() override;

  // Support enabled, attempts at least the configured minimum, and internet reachability.
  bool EnableSupportContact() const;
  // The settings in force: the remote value, or the defaults.
  ConnectionUiHandlerConfigs Config() const;

  // ---- Test hooks ----
  int32_t Attempts() const { return attempts_; }
  bool PopupShown() const { return popup_ != nullptr; }

 private:
  void Queue(const std::string& requester_id, std::function<void()> callback);
  void PresentPopup(bool support, const char* title_key, const char* message_key, const char* button_key);
  // The button of `pressed`: nothing unless it is the popup shown.
  void TryAgain(const framework::IGenericPopupViewController* pressed, bool contact_support);
  void RunQueuedCallbacks();

  // Fixed after construction.
  engine::World& world_;
  const std::shared_ptr<framework::IBasicViewControllerFactory> basic_factory_;
  framework::ISceneWireframe& scene_root_;
  const core::IRuntimeConfiguration& configuration_;
  const ShowCustomerSupport show_customer_support_;
  // Cleared by the destructor, so a button pressed later does nothing.
  const std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

  // Frame-loop state.
  // Requesters in the order they first reported, each with its callbacks in order.
  std::vector<std::pair<std::string, std::vector<std::function<void()>>>> error_callbacks_;
  int32_t attempts_ = 0;
  bool destroyed_ = false;
  std::shared_ptr<framework::IGenericPopupViewController> popup_;
};

}  // namespace shared
