#pragma once

// For the inbox tests: a recording main hub (its presentation queue, camera,
// wallet, fly-ins and friendly-match requests written as lines into one log), a recording bag
// opening screen that hands its open callback's bag and the prize it is
// given to the test, a mailbox service with set counts over two page
// mailboxes of the bench world, and the bench with the mailbox settings,
// a device that supports web views and the desktop web-view plugin.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/native/device_info_retriever.h"
#include "platform/native/web_view_plugin.h"
#include "services/mailbox_test_support.h"
#include "services/mailbox_wrapper.h"
#include "telemetry/analytics_interface/null_analytics.h"
#include "telemetry/game_monitor.h"
#include "testing/main_hub/recording_tabs.h"
#include "testing/screens/screen_bench.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/screens/social/social_main_hub.h"

namespace testing_social {

using Log = std::shared_ptr<std::vector<std::string>>;

class RecordingBagOpenScreen final : public framework::ViewControllerImplementation<testing_main_hub::RecordingTabView>,
                                     public main_hub::IBagOpenViewController {
 public:
  RecordingBagOpenScreen(engine::World& world, Log log)
      : framework::ViewControllerImplementation<testing_main_hub::RecordingTabView>(
            world, testing_main_hub::kRecordingTabViewBuilder),
        log_(std::move(log)) {}

  void Setup(OpenCallback openCallback, CloseCallback closeCallback, Action) override {
    open_ = std::move(openCallback);
    close_ = std::move(closeCallback);
  }
  void SetupMetagameBag(std::string) override {}
  void SetupWithoutBag() override {}
  void ShowDrawnPrizes(metagame::BagPrize prize, Action dismiss) override {
    log_->push_back("BagPrize");
    prize_ = std::move(prize);
    dismiss_ = std::move(dismiss);
  }
  void ShowFinalPrizes(metagame::BagPrize prize, Action dismiss) override { ShowDrawnPrizes(prize, dismiss); }
  bool ShowLeagueRewards() const override { return true; }
  void SetShowLeagueRewards(bool) override {}
  // The first presentation runs the open callback, as the bag screen does.
  void Present() override {
    if (!open_) return;
    const main_hub::BagData bag = std::exchange(open_, nullptr)();
    log_->push_back("BagOpen " + bag.AssetBagType());
  }
  void Dismiss() override {}
  // The player leaves the prize view: the close callback, then the dismiss action.
  void Leave() {
    if (close_) close_(*prize_);
    if (dismiss_) std::exchange(dismiss_, nullptr)();
  }

 private:
  Log log_;
  OpenCallback open_;
  CloseCallback close_;
  Action dismiss_;
  std::optional<metagame::BagPrize> prize_;
};

class RecordingInboxMainHub final : public social::ISocialMainHub, public main_hub::ICurrencyAnimator {
 public:
  RecordingInboxMainHub(engine::World& world, Log log) : world_(world), log_(std::move(log)) {}

  framework::ViewControllerPtr PresentedViewController() const override { return cover ? cover : presented_; }
  void ShowInitialTab() override {
    log_->push_back("ShowInitialTab");
    if (presented_) DismissViewController(presented_);
  }
  void PresentViewController(framework::ViewControllerPtr screen) override {
    if (presented_) {
      queue_.push_back(std::move(screen));
      return;
    }
    presented_ = std::move(screen);
    presented_->PresentImplementation();
  }
  void DismissViewController(framework::ViewControllerPtr screen) override {
    if (screen != presented_) return;
    presented_.reset();
    screen->DismissImplementation();
    if (queue_.empty()) return;
    framework::ViewControllerPtr next = std::move(queue_.front());
    queue_.pop_front();
    PresentViewController(std::move(next));
  }
  void SetCameraActive(bool active) override { log_->push_back(std::string("Camera ") + (active ? "on" : "off")); }
  void SetWalletVisible(bool visible) override {
    log_->push_back(std::string("Wallet ") + (visible ? "shown" : "hidden"));
  }
  main_hub::ICurrencyAnimator& CurrencyAnimator() override { return *this; }
  void FriendlyMatchPopupSetupAndPlay(const std::string& opponentId) override {
    log_->push_back("FriendlyMatch " + opponentId);
  }
  std::shared_ptr<main_hub::IBagOpenViewController> CreateBagOpenViewController() override {
    auto screen = std::make_shared<RecordingBagOpenScreen>(world_, log_);
    bagScreens.push_back(screen);
    return screen;
  }
  void RunCoinsAnimation(int64_t coins, int32_t delta, engine::Vector3, std::function<void()>) override {
    log_->push_back("Coins " + std::to_string(coins) + " +" + std::to_string(delta));
  }
  void RunGemsAnimation(int32_t gems, int32_t delta, engine::Vector3, std::function<void()>) override {
    log_->push_back("Gems " + std::to_string(gems) + " +" + std::to_string(delta));
  }

  std::vector<std::shared_ptr<RecordingBagOpenScreen>> bagScreens;
  // When set, the hub presents it (a screen over whatever the test presented).
  framework::ViewControllerPtr cover;

 private:
  engine::World& world_;
  Log log_;
  framework::ViewControllerPtr presented_;
  std::deque<framework::ViewControllerPtr> queue_;
};

// Short messages logged ("Message <text>") and kept until the test fades them; the loading view's events raised
// by the test.
class RecordingWireframe final : public framework::NullSceneWireframe {
 public:
  explicit RecordingWireframe(Log log) : log_(std::move(log)) {}
  void ShowMessage(const std::string& message, std::function<void()> callback) override {
    log_->push_back("Message " + message);
    faded_.push_back(std::move(callback));
  }
  // Every message shown so far fades out, oldest first.
  void FadeMessages() {
    std::vector<std::function<void()>> callbacks = std::exchange(faded_, {});
    for (std::function<void()>& callback : callbacks) {
      if (callback) callback();
    }
  }

 private:
  Log log_;
  std::vector<std::function<void()>> faded_;
};

// The inbox's analytics events as lines.
class RecordingInboxAnalytics final : public telemetry::NullAnalytics {
 public:
  explicit RecordingInboxAnalytics(Log log) : log_(std::move(log)) {}
  void ClickedNews(const std::string& path) override { log_->push_back("ClickedNews " + path); }
  void ClickedClaim(const std::string& path) override { log_->push_back("ClickedClaim " + path); }
  void EnteredInboxPopup(int32_t unread) override { log_->push_back("EnteredInboxPopup " + std::to_string(unread)); }

 private:
  Log log_;
};

// The frame-rate measurement's calls as lines.
class RecordingMonitor final : public telemetry::IGameMonitor {
 public:
  explicit RecordingMonitor(Log log) : log_(std::move(log)) {}
  float LastMeasure() const override { return 0.0f; }
  void Start(const std::string& source) override { log_->push_back("Monitor " + source); }
  void Stop() override {}
  void Complete() override { log_->push_back("Monitor complete"); }

 private:
  Log log_;
};

// News and inbox page mailboxes of `world` with the counts the test sets; the reads are logged.
class CountedMailboxes final : public services::IMailbox {
 public:
  CountedMailboxes(engine::World& world, Log log)
      : news_(world, "soccer", services::QueryParameters{{"template", "main_template_news"}}),
        inbox_(world, "soccer", services::QueryParameters{{"template", "main_template_claims"}}),
        log_(std::move(log)) {}

  services::Mailbox* News() override { return &news_; }
  services::Mailbox* Inbox() override { return &inbox_; }
  int32_t UnreadNewsCount() const override { return unreadNews; }
  int32_t UnreadInboxCount() const override { return unreadInbox; }
  int32_t UnreadCount() const override { return unreadNews + unreadInbox; }
  engine::Event<>& UpdatedMetadata() override { return updated_; }
  void ReadNews() override {
    log_->push_back("ReadNews");
    unreadNews = 0;
  }
  void ReadInbox() override {
    log_->push_back("ReadInbox");
    unreadInbox = 0;
  }
  void Initialize() override {}
  void RequestMetadata() override {}
  void Dispose() override {}

  int32_t unreadNews = 0;
  int32_t unreadInbox = 0;

 private:
  services::Mailbox news_;
  services::Mailbox inbox_;
  Log log_;
  engine::Event<> updated_;
};

// The bench world made ready for the inbox: its builders, the mailbox settings and player, a device on API level
// 30 and the desktop web-view plugin.
std::shared_ptr<native::DesktopWebViewPlugin> PrepareInboxWorld(engine::World& world);

}  // namespace testing_social
