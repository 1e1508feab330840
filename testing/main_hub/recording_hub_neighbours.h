#pragma once

// Recording stand-ins of what the hub controller reads of its neighbours:
// the home, line-up, shop and social tabs (recording tabs with the hub's
// interfaces), a named popup, the wallet bar, the friendly-match popup, the
// league hub, the hub's own screens (a real background image, the league
// hub and the account-switch popups) and the menu character's art. Each
// writes its calls into a shared TabLog ("Wallet.AddOnView",
// "Shop.ScrollToCoins(true)") and keeps the callbacks it was handed for the
// test to run. Frame-loop only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/world.h"
#include "testing/main_hub/recording_tabs.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/main_hub/main_hub_neighbours.h"
#include "ui/screens/main_hub/main_hub_tab_bar_item_view_controller.h"
#include "ui/screens/main_hub/wallet_view_controller.h"

namespace testing_main_hub {

class RecordingHomeTab final : public RecordingTab, public main_hub::IMainMenuTabViewController {
 public:
  using RecordingTab::RecordingTab;
  bool presenting = false;
  bool suppress = false;
  int inboxOpened = 0;
  engine::Transform* panel = nullptr;

  bool IsPresenting() const override { return presenting; }
  engine::Transform* GetDownloadingCharacterPanel() override { return panel; }
  bool SuppressPresentRequestPool() const override { return suppress; }
  void SetSuppressPresentRequestPool(bool value) override { suppress = value; }
  void OpenInbox() override { ++inboxOpened; }
};

class RecordingLineupTab final : public RecordingTab, public main_hub::ILineupTabViewController {
 public:
  using RecordingTab::RecordingTab;
  engine::Transform* panel = nullptr;
  engine::Transform* GetDownloadingCharacterPanel() override { return panel; }
};

class RecordingShopTab final : public RecordingTab, public main_hub::IMainHubShopTabViewController {
 public:
  RecordingShopTab(engine::World& world, std::string name, TabLog log)
      : RecordingTab(world, name, log), name_(std::move(name)), log_(std::move(log)) {}
  void ScrollToGems(bool fromExternalView) override { Note("ScrollToGems", fromExternalView); }
  void ScrollToCoins(bool fromExternalView) override { Note("ScrollToCoins", fromExternalView); }
  void ScrollToMaxedCard(bool fromExternalView) override { Note("ScrollToMaxedCard", fromExternalView); }
  void UpdateCells() override { ++cellUpdates; }
  int cellUpdates = 0;

 private:
  void Note(const std::string& what, bool external) {
    log_->push_back(name_ + "." + what + (external ? "(true)" : "(false)"));
  }
  const std::string name_;
  const TabLog log_;
};

class RecordingSocialTab final : public RecordingTab, public main_hub::IMainHubSocialTabViewController {
 public:
  using RecordingTab::RecordingTab;
};

// A screen over the hub: "<name>.Present" and "<name>.Dismiss".
class RecordingPopup : public framework::ViewControllerImplementation<RecordingTabView> {
 public:
  RecordingPopup(engine::World& world, std::string name, TabLog log);
  void Present() override { log_->push_back(name_ + ".Present"); }
  void Dismiss() override { log_->push_back(name_ + ".Dismiss"); }
  // Whether its view object is active.
  bool Shown() const;
  const std::string& Name() const { return name_; }

 protected:
  void Note(const std::string& what) { log_->push_back(name_ + "." + what); }

 private:
  const std::string name_;
  const TabLog log_;
};

class RecordingWallet final : public RecordingPopup, public shared::IWalletViewController {
 public:
  RecordingWallet(engine::World& world, TabLog log) : RecordingPopup(world, "Wallet", std::move(log)) {}
  float Height() const override { return 0.0f; }
  void SetupCallbacks(Action settings, Action coins, Action gems, Action ranking) override;
  void PlayEnterAnimation() override { Note("PlayEnterAnimation"); }
  void PlayLeaveAnimation() override { Note("PlayLeaveAnimation"); }
  void SetLightBackground() override { Note("SetLightBackground"); }
  void SetDarkBackground() override { Note("SetDarkBackground"); }
  void AddOnView(framework::View&) override { Note("AddOnView"); }
  void AddStaticOnView(framework::View&) override { Note("AddStaticOnView"); }
  void AddHiddenOnView(framework::View&) override { Note("AddHiddenOnView"); }
  void RemoveFromView(framework::View&) override { Note("RemoveFromView"); }
  void SetVisible(bool visible) override { Note(visible ? "SetVisible(true)" : "SetVisible(false)"); }
  void RunCoinsAnimation(int64_t, int32_t, engine::Vector3, std::function<void()>) override { Note("Coins"); }
  void RunGemsAnimation(int32_t, int32_t, engine::Vector3, std::function<void()>) override { Note("Gems"); }

  // The four buttons: settings, coins, gems, ranking.
  std::vector<Action> buttons;
};

class RecordingFriendlyMatchPopup final : public RecordingPopup, public main_hub::IFriendlyMatchPopupViewController {
 public:
  RecordingFriendlyMatchPopup(engine::World& world, TabLog log) : RecordingPopup(world, "Friendly", std::move(log)) {}
  bool HasRequestsWaiting() const override { return requestsWaiting; }
  bool IsOpen() const override { return open; }
  void Register() override { Note("Register"); }
  // Open from either setup to its dismissal, as the popup is.
  void SetupRequest() override {
    Note("SetupRequest");
    open = true;
  }
  void SetupPlay(const std::string& opponentId) override {
    Note("SetupPlay(" + opponentId + ")");
    open = true;
  }
  void Dismiss() override {
    RecordingPopup::Dismiss();
    open = false;
  }
  void SetCloseAction(std::function<void()> action) override { closeAction = std::move(action); }

  bool requestsWaiting = false;
  bool open = false;
  std::function<void()> closeAction;
};

class RecordingLeagueHub final : public RecordingPopup, public main_hub::ILeagueHubViewController {
 public:
  using RecordingPopup::RecordingPopup;
  void SetCloseCallback(std::function<void()> callback) override { closeCallback = std::move(callback); }
  void Show(int32_t index) override { Note("Show(" + std::to_string(index) + ")"); }
  std::function<void()> closeCallback;
};

// The switch offers it made: one popup "Sync(<player id>)" each.
class RecordingAccountSyncPopupFactory final : public main_hub::IAccountSyncPopupFactory {
 public:
  RecordingAccountSyncPopupFactory(engine::World& world, TabLog log) : world_(world), log_(std::move(log)) {}
  framework::ViewControllerPtr CreateSyncAccountConfirmationPopup(std::shared_ptr<metagame::ISyncProvider> provider,
                                                                  const metagame::PlayerRecoveryInfo& recoveryInfo,
                                                                  Action cancel, Action confirm,
                                                                  Action popupPresented) override;

 private:
  engine::World& world_;
  const TabLog log_;
};

class RecordingMainHubScreens final : public main_hub::IMainHubScreens {
 public:
  // REQUIRES: the world has the hub's builders (RegisterRecordingTabTemplates).
  RecordingMainHubScreens(engine::World& world, TabLog log) : world_(world), log_(std::move(log)) {}

  framework::widgets::BackgroundSceneView* CreateBackgroundSceneView() override;
  shared::BadConnectionPopupView* CreateBadConnectionPopupView() override { return nullptr; }
  std::shared_ptr<main_hub::ILeagueHubViewController> CreateLeagueHubViewController(framework::ViewController& hub,
                                                                                    int32_t initialTab) override;
  std::unique_ptr<main_hub::IAccountSyncPopupFactory> CreateAccountSyncPopupFactory(
      std::function<void()> restartAction, std::shared_ptr<metagame::ISyncClient> syncClient) override;

  std::shared_ptr<RecordingLeagueHub> lastLeagueHub;
  // The popupPresented action of each switch offer, in order.
  std::vector<std::function<void()>> popupsPresented;

 private:
  engine::World& world_;
  const TabLog log_;
};

// Each request: "GetMenuCharacter(<ids joined by ,>|<skin>)" in `requests`;
// answers `loader` (null unless set) and keeps the two actions.
class RecordingMenuCharacterFactory final : public main_hub::IMenuCharacterFactory {
 public:
  assets::ILoaderView* GetMenuCharacter(const std::vector<std::string>& itemIds, const std::string& skinId,
                                        DefaultAction onDefault, ReplaceAction onReplace) override;
  engine::GameObject* GetAssembleCustomizationCharacterFromAsset(const std::string& asset,
                                                                 const std::vector<std::string>& itemIds,
                                                                 const std::string& skinId,
                                                                 bool isMenuCharacter) override;

  std::vector<std::string> requests;
  std::vector<std::string> assembled;
  assets::ILoaderView* loader = nullptr;
  DefaultAction onDefault;
  ReplaceAction onReplace;
};

}  // namespace testing_main_hub
