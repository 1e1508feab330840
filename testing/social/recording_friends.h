#pragma once

// For the friends tab tests: the screens the tab builds through the screen
// factory, made from the bench's templates (the account-found popup, the
// generic popups) or recorded (the friend-requests popup and the profile
// hub as named screens that log "Present <name>" and "Dismiss <name>" and
// keep their close step, the bag opening screen), and a picture client
// that keeps each request for the test to answer and records the
// cancelled ones. Frame-loop only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/connection/request_canceler.h"
#include "metagame/clients/picture_client.h"
#include "testing/screens/screen_bench.h"
#include "testing/social/recording_inbox.h"
#include "ui/screens/social/friends_tab_view_controller.h"

namespace testing_social {

class RecordingNamedScreen final : public framework::ViewControllerImplementation<testing_main_hub::RecordingTabView> {
 public:
  RecordingNamedScreen(engine::World& world, std::string screenName, Log log, std::function<void()> closeStep)
      : framework::ViewControllerImplementation<testing_main_hub::RecordingTabView>(
            world, testing_main_hub::kRecordingTabViewBuilder),
        name(std::move(screenName)),
        close(std::move(closeStep)),
        log_(std::move(log)) {}
  void Present() override { log_->push_back("Present " + name); }
  void Dismiss() override { log_->push_back("Dismiss " + name); }

  const std::string name;
  const std::function<void()> close;

 private:
  Log log_;
};

class RecordingFriendsTabScreens final : public social::IFriendsTabScreens {
 public:
  // REQUIRES: the bench has the social builders and the recording tabs' templates.
  RecordingFriendsTabScreens(testing_screens::ScreenBench& bench, Log log) : bench_(bench), log_(std::move(log)) {}

  std::shared_ptr<social::AccountSyncPopupViewController> CreateAccountSyncPopupViewController() override;
  std::shared_ptr<framework::IGenericPopupViewController> CreateGenericPopupViewController() override;
  framework::ViewControllerPtr CreateFriendRequestsPopupViewController(std::function<void()> close) override;
  framework::ViewControllerPtr CreateProfileHubViewController(const std::string& playerId, int32_t tab,
                                                              std::function<void()> close) override;
  std::shared_ptr<main_hub::IBagOpenViewController> CreateBagOpenViewController() override;

  std::vector<std::shared_ptr<social::AccountSyncPopupViewController>> accountPopups;
  std::vector<std::shared_ptr<framework::IGenericPopupViewController>> genericPopups;
  std::vector<std::shared_ptr<RecordingNamedScreen>> screens;
  std::vector<std::shared_ptr<RecordingBagOpenScreen>> bagScreens;

 private:
  testing_screens::ScreenBench& bench_;
  Log log_;
};

class RecordingPictureClient final : public metagame::IPictureClient, public core::ICancelableClient {
 public:
  struct Asked {
    std::string url;
    Callback callback;
  };
  ui::Sprite GetCoachSprite() const override { return ui::Sprite::Named("coach"); }
  std::optional<ui::Sprite> GetCachedPicture(const std::string&) const override { return std::nullopt; }
  ui::Sprite GetCachedPictureOrPlaceholder(const std::string&) const override { return GetPlaceholderPicture(); }
  int32_t GetPicture(const std::string& baseUrl, engine::Weak<engine::GameObject>, Callback callback,
                     int32_t) override {
    asked.push_back({baseUrl, std::move(callback)});
    return static_cast<int32_t>(asked.size());
  }
  ui::Sprite GetPlaceholderPicture() const override { return ui::Sprite::Named("placeholder"); }
  void CancelRequest(int32_t request) override { cancelled.push_back(request); }
  // Answers every request for `url` with a picture named after it.
  void Answer(const std::string& url) {
    for (const Asked& request : std::vector<Asked>(asked)) {
      if (request.url == url && request.callback) request.callback(ui::Sprite::Named("picture " + url));
    }
  }

  std::vector<Asked> asked;
  std::vector<int32_t> cancelled;
};

}  // namespace testing_social
