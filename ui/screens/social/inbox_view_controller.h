#pragma once

// InboxViewController is one tab of the inbox hub: the page of its mailbox
// (news or claims) in an InboxView, shown only while the inbox hub is what
// the main hub presents, with a badge of the tab's unread mails. The page's
// texts are every string of the current language plus each catalogue item's
// localized name under the item's id, read once at construction.
//
// After a page loaded, the page fades in (kFocusFadeSeconds) and the tab's
// mails are marked read (the load callback); a failed load marks nothing,
// so mails nobody saw keep their badge. A claim hides the page, claims
// through the claims client (which credits the caches first), flies the
// coins and gems in from the balance before the reward, and shows
// "claim_reward_claimed", "claim_reward_failed" or
// "claim_reward_already_claimed"; the page reloads when the message has
// faded. A claim's bags open one after another through the main hub's
// queue, so not before the inbox hub is gone. The wireframe's loading view
// closes the web view; a new one opens when it goes. Callbacks that arrive
// after the tab is gone do nothing. Frame-loop only.

#include <functional>
#include <memory>
#include <string>

#include "assets/items/item_assets_factory.h"
#include "gameplay_data/item_config_collection.h"
#include "metagame/caches/bag_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/clients/bags_client.h"
#include "metagame/clients/claims_client.h"
#include "platform/engine/event.h"
#include "platform/engine/weak.h"
#include "services/mailbox.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/screens/main_hub/tab_bar_item_view_controller.h"
#include "ui/screens/social/inbox_main_hub.h"
#include "ui/screens/social/inbox_menu_tab_bar_item_view_controller.h"
#include "ui/screens/social/inbox_view.h"

namespace social {

// What a tab takes from the screen factory. REQUIRES: everything referred to outlives the tab.
struct InboxServices {
  framework::ISceneWireframe& wireframe;
  IInboxMainHub& mainHub;
  telemetry::IAnalytics& analytics;
  const gameplay_data::IItemConfigCollection& itemsConfig;
  // Null: the page gets no item names.
  assets::IItemAssetsFactory* itemAssetsFactory;
  const metagame::IPlayerCacheReadonly& playerCache;
  const metagame::IBagCacheReadonly& bagCache;
  std::shared_ptr<metagame::IClaimsClient> claimsClient;
  std::shared_ptr<metagame::IBagsClient> bagsClient;
};

class InboxViewController final : public main_hub::TabBarItemViewController<InboxView>,
                                  public IInboxMenuTabBarItemViewController,
                                  public main_hub::ITabBarItem {
 public:
  static constexpr float kFocusFadeSeconds = 0.1f;

  // Builds the view from `view_template` (throws as the base does). `mailbox` (may be null: no page) outlives the
  // tab; `loadCallback` (may be empty) marks the tab's mails read.
  InboxViewController(engine::World& world, const std::string& view_template, InboxServices services,
                      services::Mailbox* mailbox, std::function<void()> loadCallback);

  // Whether the tab's page is on (remote switch); true by default.
  std::function<bool()> EnabledDelegate = [] { return true; };
  // The tab's unread mails; 0 by default.
  std::function<int()> UnreadCountDelegate = [] { return 0; };

  void Present() override;
  void Dismiss() override;
  // The main hub's initial tab, which dismisses the inbox hub.
  void Back() override;

  void SetupTabItemView(InboxMenuTabBarItemView* item) override {
    tabItem_ = engine::Weak<InboxMenuTabBarItemView>(item);
  }
  void UpdateCount() override;
  std::string GetName() override { return ""; }

  void CheckFocus();
  void SetFocused(bool focused);
  void UpdateFocus(float time);
  void OnFocus(float time);
  void OnLostFocus();
  void OnLoadingPresented();
  void OnLoadingDismissed();
  void ShowInboxMessage(const std::string& path);
  void ClaimRewards(const std::string& id);
  void GiveSoftCurrencyReward(const metagame::PackReward& reward);
  void GiveHardCurrencyReward(const metagame::PackReward& reward);
  void GiveItemsReward(const metagame::PackReward& reward);
  void GiveChestReward(const metagame::PackReward& reward);
  void OpenPendingChest(const metagame::PackReward& reward);
  void ShowUnexpectedError(const std::string& code);

  // ---- Test hooks ----
  const std::string& LanguageDictionary() const { return languageDictionary_; }
  bool Focused() const { return _focused; }

 private:
  std::weak_ptr<InboxViewController> Self();
  // The short message of `key`; the page reloads when it has faded.
  void ShowMessageThenReload(const std::string& key);
  std::string BuildLanguageDictionary(engine::World& world) const;

  // Fixed after construction.
  InboxServices services_;
  services::Mailbox* mailbox_;
  std::function<void()> loadCallback_;
  std::string languageDictionary_;

  // Frame-loop state.
  bool _focused = true;
  engine::Weak<InboxMenuTabBarItemView> tabItem_;
  engine::Subscription pageLoadFinished_;
  engine::Subscription backHome_;
  engine::Subscription loadingPresented_;
  engine::Subscription loadingDismissed_;
  engine::Subscription claimReward_;
  engine::Subscription openNews_;
  engine::Subscription update_;
};

}  // namespace social
