#pragma once

// Recording stand-ins of what the tour selection opens through the screen
// factory: the buy-coins, gems-promotion, cap-level and negative-gems
// popups, the matchmaking screen, a new hub, and the free-button state
// source. Each popup is a RecordingPopup writing into the shared TabLog
// ("BuyCoins(1, 3)", "Matchmaking.Setup(50, Tour2, -)") and keeps the
// callbacks it was handed for the test to run as the player. The tour info
// popup and the download popup are built as asked for by the test.
// Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/world.h"
#include "testing/main_hub/recording_hub_neighbours.h"
#include "ui/screens/main_hub/tour_info_view_controller.h"
#include "ui/screens/main_hub/tour_selection_neighbours.h"

namespace testing_main_hub {

class RecordingButtonsStateHandler final : public main_hub::ITourButtonsStateHandler {
 public:
  main_hub::FreeButtonState GetState() const override { return state; }
  main_hub::FreeButtonState state = main_hub::FreeButtonState::AllHidden;
};

class RecordingBuyCoinsPopup final : public RecordingPopup, public main_hub::IBuyCoinsPopUpViewController {
 public:
  using RecordingPopup::RecordingPopup;
  void SetupView(int32_t coins, int32_t gems) override {
    Note("SetupView(" + std::to_string(coins) + ", " + std::to_string(gems) + ")");
  }
  void SetupCallbacks(Action buyAction, Action closeAction, Action openAction) override {
    buy = std::move(buyAction);
    close = std::move(closeAction);
    open = std::move(openAction);
  }
  Action buy, close, open;
};

class RecordingGemsPromotionPopup final : public RecordingPopup, public main_hub::IGemsPromotionViewController {
 public:
  using RecordingPopup::RecordingPopup;
  void SetupView(int32_t gems, const std::string& location) override {
    Note("SetupView(" + std::to_string(gems) + ", " + location + ")");
  }
  void SetupCallbacks(Action closeAction, Action openAction) override {
    close = std::move(closeAction);
    open = std::move(openAction);
  }
  Action close, open;
};

class RecordingCapLevelPopup final : public RecordingPopup, public main_hub::ICapLevelPopupViewController {
 public:
  using RecordingPopup::RecordingPopup;
  void SetupCallbacks(Action closedAction, Action continuedAction, Action lineUpAction) override {
    closed = std::move(closedAction);
    continued = std::move(continuedAction);
    openedLineUp = std::move(lineUpAction);
  }
  Action closed, continued, openedLineUp;
};

class RecordingTourMatchmaking final : public RecordingPopup, public main_hub::ITourMatchmakingViewController {
 public:
  using RecordingPopup::RecordingPopup;
  // "Setup(<fee>, <tour id>, <replaced string's item id or ->)".
  void Setup(int32_t entryFee, const std::string& tourId, gameplay_data::PlayerItemInfoPtr replacedString,
             Action cancelAction, Action prepareMatch) override;
  void SetupTourCap(int32_t capLevel) override { Note("SetupTourCap(" + std::to_string(capLevel) + ")"); }
  Action cancel, prepare;
};

class RecordingTourSelectionScreens final : public main_hub::ITourSelectionScreens {
 public:
  // `downloads` builds the download popups; both outlive this object.
  RecordingTourSelectionScreens(engine::World& world, TabLog log, main_hub::IMainHubViewControllerFactory& downloads)
      : world_(world), log_(std::move(log)), downloads_(downloads) {}

  std::shared_ptr<main_hub::RemoteDownloadPopupViewController> CreateRemoteDownloadPopupViewController() override {
    return downloads_.CreateRemoteDownloadPopupViewController();
  }
  // "NegativeGems".
  framework::ViewControllerPtr CreateNegativeGemsPopupViewController(framework::ViewController& hub) override;
  // "BuyCoins", "GemsPromotion", "CapLevel(<cap>)", "Matchmaking(<tour id>, <payment>)".
  std::shared_ptr<main_hub::IBuyCoinsPopUpViewController> CreateBuyCoinsPopupViewController(Wallet*) override;
  std::shared_ptr<main_hub::IGemsPromotionViewController> CreateGemsPromotionViewController(Wallet*) override;
  std::shared_ptr<main_hub::ICapLevelPopupViewController> CreateCapLevelViewController(const gameplay_data::Deck&,
                                                                                       int32_t capLevel) override;
  // The answer of `tourInfo`, null while it is unset.
  std::shared_ptr<main_hub::TourInfoViewController> CreateTourInfoViewController(
      const metagame::TourConfig& tour) override {
    return tourInfo ? tourInfo(tour) : nullptr;
  }
  std::shared_ptr<main_hub::ITourMatchmakingViewController> CreateMatchmakingViewControllerWithWallet(
      const metagame::TourConfig& tour, metagame::MatchPaymentMethod paymentMethod, Wallet*) override;
  // "NewHub"; the maker's hubs too, and it needs only the world and the log.
  std::shared_ptr<framework::ViewController> CreateMainHubViewController() override;
  MainHubMaker GetMainHubMaker() override;

  std::function<std::shared_ptr<main_hub::TourInfoViewController>(const metagame::TourConfig&)> tourInfo;
  // The last of each built.
  std::shared_ptr<RecordingBuyCoinsPopup> buyCoins;
  std::shared_ptr<RecordingGemsPromotionPopup> gemsPromotion;
  std::shared_ptr<RecordingCapLevelPopup> capLevel;
  std::shared_ptr<RecordingTourMatchmaking> matchmaking;

 private:
  engine::World& world_;
  const TabLog log_;
  main_hub::IMainHubViewControllerFactory& downloads_;
};

}  // namespace testing_main_hub
