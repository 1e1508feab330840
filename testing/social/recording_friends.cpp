/*
 * Builds the screens the friends tab asks for and adds each to a list before handing back the same
 * shared pointer, so a test drives the very object the tab holds and that object outlives the
 * tab's own reference.
 */
#include "testing/social/recording_friends.h"

#include "ui/screens/social/view_templates.h"

namespace testing_social {

std::shared_ptr<social::AccountSyncPopupViewController>
RecordingFriendsTabScreens::CreateAccountSyncPopupViewController() {
  auto popup = std::make_shared<social::AccountSyncPopupViewController>(
      bench_.World(), bench_.Builder(social::kAccountSyncPopupViewTemplate));
  accountPopups.push_back(popup);
  return popup;
}

std::shared_ptr<framework::IGenericPopupViewController> RecordingFriendsTabScreens::CreateGenericPopupViewController() {
  auto popup = bench_.Screens().CreateGenericPopupViewController();
  genericPopups.push_back(popup);
  return popup;
}

// Requests popups and profile hubs share the screens list in creation order, so a test tells them
// apart by name. The close step is only stored here; it runs when the test calls it.
framework::ViewControllerPtr RecordingFriendsTabScreens::CreateFriendRequestsPopupViewController(
    std::function<void()> close) {
  auto screen = std::make_shared<RecordingNamedScreen>(bench_.World(), "Requests", log_, std::move(close));
  screens.push_back(screen);
  return screen;
}

// The tab is part of the name: player "p2" on tab 1 logs "Present Profile(p2,1)".
framework::ViewControllerPtr RecordingFriendsTabScreens::CreateProfileHubViewController(const std::string& playerId,
                                                                                        int32_t tab,
                                                                                        std::function<void()> close) {
  auto screen = std::make_shared<RecordingNamedScreen>(
      bench_.World(), "Profile(" + playerId + "," + std::to_string(tab) + ")", log_, std::move(close));
  screens.push_back(screen);
  return screen;
}

std::shared_ptr<main_hub::IBagOpenViewController> RecordingFriendsTabScreens::CreateBagOpenViewController() {
  auto screen = std::make_shared<RecordingBagOpenScreen>(bench_.World(), log_);
  bagScreens.push_back(screen);
  return screen;
}

}  // namespace testing_social
