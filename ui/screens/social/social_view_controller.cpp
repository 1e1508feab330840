/*
 * Runs the social tab from presentation to dismissal and keeps its badge current. Counts arrive by
 * two routes, a query and a subscription held while presented, and both end in SetBadge. The
 * callbacks hold the controller weakly, so one that fires after it is gone does nothing.
 */
#include "ui/screens/social/social_view_controller.h"

#include <utility>

#include "ui/screens/economy/card_parts.h"

namespace social {

SocialViewController::SocialViewController(engine::World& world, const std::string& viewTemplate,
                                           std::shared_ptr<metagame::IFriendsClient> friendsClient,
                                           ISocialMainHub& mainHub)
    : main_hub::TabBarViewController<SocialView>(world, viewTemplate),
      _friendsClient(std::move(friendsClient)),
      _mainHubVc(mainHub) {}

// shared_from_this needs a shared_ptr that already owns the controller, so nothing that calls this
// may run from the constructor.
std::weak_ptr<SocialViewController> SocialViewController::Self() {
  return std::static_pointer_cast<SocialViewController>(shared_from_this());
}

std::string SocialViewController::GetName() {
  SocialView* view = TView();
  // Without a view there is no world to localize in, so the raw key is returned.
  return view ? economy::Localized(view->GetWorld(), "social_title") : std::string("social_title");
}

std::optional<engine::Sprite> SocialViewController::GetIcon() {
  SocialView* view = TView();
  return view ? view->Icon() : std::nullopt;
}

void SocialViewController::SetupTabItemView(main_hub::MainHubTabBarItemView* tabItemView) {
  // Stored before the query, because a client may answer within the call and SetBadge drops a
  // count that has no button.
  _tabItemView = tabItemView;
  UpdateTabBadges();
}

void SocialViewController::Present() {
  const std::weak_ptr<SocialViewController> self = Self();
  if (SocialView* view = TView()) {
    view->Setup([self](int32_t index) {
      if (const std::shared_ptr<SocialViewController> hub = self.lock()) hub->Show(index);
    });
  }
  _mainHubVc.SetWalletVisible(false);
  ShowInitial(SocialView::kFriendsTab);
  // Dismiss ends this subscription. It speaks only when a count is pushed, so the query below
  // fetches the current one.
  _friendsClient->SubscribeToNumRemoteFriendRequestUpdate([self](int32_t count) {
    if (const std::shared_ptr<SocialViewController> hub = self.lock()) hub->SetBadge(count);
  });
  UpdateTabBadges();
}

void SocialViewController::Dismiss() {
  _mainHubVc.SetWalletVisible(true);
  _friendsClient->UnsubscribeToNumFriendRequestUpdate();
  main_hub::TabBarViewController<SocialView>::Dismiss();
}

void SocialViewController::UpdateTabBadges() {
  const std::weak_ptr<SocialViewController> self = Self();
  _friendsClient->GetNumberRemoteFriendRequests([self](int32_t count) {
    if (const std::shared_ptr<SocialViewController> hub = self.lock()) hub->SetBadge(count);
  });
}

void SocialViewController::SetBadge(int32_t count) {
  main_hub::MainHubTabBarItemView* item = _tabItemView.Get();
  if (!item) return;
  if (count == 0) {
    item->DeactivateBadge();
  } else {
    item->ActivateBadge(std::to_string(count), main_hub::BadgeType::Red);
  }
}

}  // namespace social
