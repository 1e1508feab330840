#pragma once

// InboxHubViewController is the inbox hub: a full-screen tabbed screen over
// the main hub with the News (0) and Inbox (1) tabs, each a web mailbox page
// with a badge of its unread mails. The first presentation opens the
// initial tab (None: Inbox when the claims mailbox has unread mail, else
// News, decided once) when the entry transition ends; later ones refresh the
// shown tab. While it is presented, the frame-rate measurement "inbox" runs
// and the hub camera and the wallet bar are off. The opener dismisses and
// destroys it in the close callback of Setup. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "core/config/runtime_configuration.h"
#include "services/mailbox_wrapper.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "telemetry/game_monitor.h"
#include "ui/screens/main_hub/main_menu_neighbours.h"
#include "ui/screens/main_hub/tab_bar_view_controller.h"
#include "ui/screens/social/inbox_hub_view.h"
#include "ui/screens/social/inbox_main_hub.h"
#include "ui/screens/social/inbox_menu_tab_bar_item_view_controller.h"
#include "ui/screens/social/inbox_view_controller.h"

namespace social {

class InboxHubViewController final : public main_hub::TabBarViewController<InboxHubView>,
                                     public main_hub::IClosableViewController {
 public:
  enum class TabOption : int32_t { News = 0, Inbox = 1, None = 2 };

  // Builds the view from `view_template` (throws as the base does). REQUIRES: the references outlive the hub.
  InboxHubViewController(engine::World& world, const std::string& view_template, services::IMailbox& mailbox,
                         TabOption initial, telemetry::IGameMonitor& monitor, IInboxMainHub& mainHub,
                         telemetry::IAnalytics& analytics);

  // The back button runs `onClose`.
  void Setup(std::function<void()> onClose);
  // The home tab's name for Setup.
  void SetCloseCallback(std::function<void()> closeCallback) override { Setup(std::move(closeCallback)); }
  // Appends the tab and its label; a click runs `showTabAction` (may be empty), then shows the tab.
  // REQUIRES: the hub is shared-owned; tabVc != nullptr.
  void AddTab(const std::string& name, const std::shared_ptr<IInboxMenuTabBarItemViewController>& tabVc,
              std::function<void()> showTabAction);
  void Present() override;
  void Dismiss() override;
  void UpdateTabItemViews();
  void SetParent(const std::shared_ptr<framework::ViewController>& parent) { SetParentViewController(parent); }

  // ---- Test hooks ----
  TabOption Initial() const { return _initial; }
  bool Shown() const { return _shown; }

 private:
  // Fixed after construction.
  services::IMailbox& mailbox_;
  telemetry::IGameMonitor& monitor_;
  IInboxMainHub& mainHub_;
  telemetry::IAnalytics& analytics_;

  // Frame-loop state.
  TabOption _initial;
  bool _shown = false;
};

// Builds a tab over a page mailbox with its load callback (the screen factory's CreateInboxViewController).
using InboxTabBuilder =
    std::function<std::shared_ptr<InboxViewController>(services::Mailbox* mailbox, std::function<void()> loadCallback)>;

// Adds the hub's two tabs, labelled with the texts of their keys: "news" over IMailbox.News (on with EnableInboxNews)
// and "inbox" over IMailbox.Inbox (on with EnableInboxClaims), each counting and reading its own mails; clicking a
// label does nothing more. REQUIRES: the mailbox and the configuration outlive the hub.
void AddInboxTabs(InboxHubViewController& hub, const InboxTabBuilder& createTab, services::IMailbox& mailbox,
                  const core::IRuntimeConfiguration& configuration);

}  // namespace social
