/*
 * A tab's position in the base's controller list doubles as its label's index and as its TabOption
 * value, so the order of AddTab calls matters. AddInboxTabs builds both pages and adds them,
 * AddTab ties each label's click to Show, and Present opens the starting tab once the entry
 * transition reports its end. Present and Dismiss form a pair around the measurement, the camera
 * and the wallet. Callbacks given to the view hold the hub weakly, so a late click or transition
 * end shows nothing once the hub is gone.
 */
#include "ui/screens/social/inbox_hub_view_controller.h"

#include <utility>

#include "ui/screens/economy/card_parts.h"

namespace social {

InboxHubViewController::InboxHubViewController(engine::World& world, const std::string& view_template,
                                               services::IMailbox& mailbox, TabOption initial,
                                               telemetry::IGameMonitor& monitor, IInboxMainHub& mainHub,
                                               telemetry::IAnalytics& analytics)
    : main_hub::TabBarViewController<InboxHubView>(world, view_template),
      mailbox_(mailbox),
      monitor_(monitor),
      mainHub_(mainHub),
      analytics_(analytics),
      _initial(initial) {}

void InboxHubViewController::Setup(std::function<void()> onClose) {
  if (InboxHubView* view = TView()) view->Setup(std::move(onClose));
}

void InboxHubViewController::AddTab(const std::string& name,
                                    const std::shared_ptr<IInboxMenuTabBarItemViewController>& tabVc,
                                    std::function<void()> showTabAction) {
  // Taken before the tab is appended, so the count is the new tab's own index: 0 for the first
  // tab, 1 for the second.
  const auto index = static_cast<int32_t>(GetViewControllers().size());
  AddViewController(tabVc);
  InboxHubView* view = TView();
  if (!view) return;
  // Weak: the label's button may outlive the hub.
  const std::weak_ptr<framework::ViewController> self = shared_from_this();
  view->AddTab(name, [self, index, action = std::move(showTabAction)] {
    // The action runs before the hub is locked, so an action that drops the last reference to the
    // hub leaves nothing to show.
    if (action) action();
    if (const auto hub = self.lock()) static_cast<InboxHubViewController&>(*hub).Show(index);
  });
  tabVc->SetupTabItemView(view->GetItemViewAtIndex(index));
}

void InboxHubViewController::Present() {
  monitor_.Start("inbox");
  // None is 2, an index no tab has, so it must be resolved before the cast below. With 3 unread
  // claims it becomes Inbox (1), with 0 it becomes News (0); the answer is stored, so later
  // presentations keep it.
  if (_initial == TabOption::None) _initial = mailbox_.UnreadInboxCount() > 0 ? TabOption::Inbox : TabOption::News;
  if (InboxHubView* view = TView()) {
    const std::weak_ptr<framework::ViewController> self = shared_from_this();
    view->TransitionEnter([self] {
      const auto shared = self.lock();
      if (!shared) return;
      auto& hub = static_cast<InboxHubViewController&>(*shared);
      if (!hub._shown) {
        hub.ShowInitial(static_cast<int32_t>(hub._initial));
      } else {
        hub.Refresh();
      }
      // Set only when the transition ends, so a presentation that never got that far leaves the
      // next one to open the initial tab.
      hub._shown = true;
    });
  }
  mainHub_.SetCameraActive(false);
  UpdateTabItemViews();
  mainHub_.SetWalletVisible(false);
  analytics_.EnteredInboxPopup(mailbox_.UnreadCount());
}

void InboxHubViewController::Dismiss() {
  mainHub_.SetWalletVisible(true);
  mainHub_.SetCameraActive(true);
  main_hub::TabBarViewController<InboxHubView>::Dismiss();
  // Completed last, so the measurement still covers the base's dismissal.
  monitor_.Complete();
}

void InboxHubViewController::UpdateTabItemViews() {
  for (const main_hub::TabBarItemViewControllerPtr& tab : GetViewControllers()) {
    if (auto* inboxTab = dynamic_cast<IInboxMenuTabBarItemViewController*>(tab.get())) inboxTab->UpdateCount();
  }
}

void AddInboxTabs(InboxHubViewController& hub, const InboxTabBuilder& createTab, services::IMailbox& mailbox,
                  const core::IRuntimeConfiguration& configuration) {
  // The labels show the keys' texts.
  const auto label = [&hub](const char* key) {
    const InboxHubView* view = hub.TView();
    return view ? economy::Localized(view->GetWorld(), key) : std::string(key);
  };
  const std::shared_ptr<InboxViewController> news = createTab(mailbox.News(), [&mailbox] { mailbox.ReadNews(); });
  // The record is asked for at each call, so a configuration that arrives after the tabs are built
  // still switches them.
  news->EnabledDelegate = [&configuration] { return configuration.RemoteConfig()->EnableInboxNews(); };
  news->UnreadCountDelegate = [&mailbox] { return mailbox.UnreadNewsCount(); };
  const std::shared_ptr<InboxViewController> inbox = createTab(mailbox.Inbox(), [&mailbox] { mailbox.ReadInbox(); });
  inbox->EnabledDelegate = [&configuration] { return configuration.RemoteConfig()->EnableInboxClaims(); };
  inbox->UnreadCountDelegate = [&mailbox] { return mailbox.UnreadInboxCount(); };
  // Both pages exist before the first is added.
  hub.AddTab(label("news"), news, nullptr);
  // Added second to get index 1, the value of TabOption::Inbox; swapping the two calls would make
  // an Inbox start open the news page.
  hub.AddTab(label("inbox"), inbox, nullptr);
}

}  // namespace social
