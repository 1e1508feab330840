/*
 * Builds the recording screens on request and keeps the buy-coins, gems-promotion, cap-level and
 * matchmaking ones in public fields, so that a test can reach the callbacks the caller sets on
 * them afterwards. All of them write into the one log given to the constructor.
 */
#include "testing/main_hub/recording_tour_selection_screens.h"

#include <utility>

namespace testing_main_hub {

void RecordingTourMatchmaking::Setup(int32_t entryFee, const std::string& tourId,
                                     gameplay_data::PlayerItemInfoPtr replacedString, Action cancelAction,
                                     Action prepareMatch) {
  // A null item and an item without an id both read as "-", so the log does not tell them apart.
  const std::string replaced = replacedString && replacedString->ItemId() ? *replacedString->ItemId() : "-";
  Note("Setup(" + std::to_string(entryFee) + ", " + tourId + ", " + replaced + ")");
  cancel = std::move(cancelAction);
  prepare = std::move(prepareMatch);
}

framework::ViewControllerPtr RecordingTourSelectionScreens::CreateNegativeGemsPopupViewController(
    framework::ViewController&) {
  return std::make_shared<RecordingPopup>(world_, "NegativeGems", log_);
}

std::shared_ptr<main_hub::IBuyCoinsPopUpViewController>
RecordingTourSelectionScreens::CreateBuyCoinsPopupViewController(Wallet*) {
  // Kept by its concrete type, because the returned interface does not show buy, close and open;
  // the next call replaces the kept popup.
  buyCoins = std::make_shared<RecordingBuyCoinsPopup>(world_, "BuyCoins", log_);
  return buyCoins;
}

std::shared_ptr<main_hub::IGemsPromotionViewController>
RecordingTourSelectionScreens::CreateGemsPromotionViewController(Wallet*) {
  gemsPromotion = std::make_shared<RecordingGemsPromotionPopup>(world_, "GemsPromotion", log_);
  return gemsPromotion;
}

std::shared_ptr<main_hub::ICapLevelPopupViewController> RecordingTourSelectionScreens::CreateCapLevelViewController(
    const gameplay_data::Deck&, int32_t cap) {
  capLevel = std::make_shared<RecordingCapLevelPopup>(world_, "CapLevel(" + std::to_string(cap) + ")", log_);
  return capLevel;
}

std::shared_ptr<main_hub::ITourMatchmakingViewController>
RecordingTourSelectionScreens::CreateMatchmakingViewControllerWithWallet(const metagame::TourConfig& tour,
                                                                         metagame::MatchPaymentMethod paymentMethod,
                                                                         Wallet*) {
  matchmaking = std::make_shared<RecordingTourMatchmaking>(world_, "Matchmaking", log_);
  // The tour and payment go into a line of their own, so the screen's name stays plain
  // "Matchmaking" in front of its later notes.
  log_->push_back("Matchmaking(" + tour.TourId() + ", " + metagame::MatchPaymentMethodName(paymentMethod) + ")");
  return matchmaking;
}

std::shared_ptr<framework::ViewController> RecordingTourSelectionScreens::CreateMainHubViewController() {
  return GetMainHubMaker()();
}

main_hub::ITourSelectionScreens::MainHubMaker RecordingTourSelectionScreens::GetMainHubMaker() {
  // Captures the world by reference and the log pointer by copy, not this: the maker may outlive
  // the screens object but not the world.
  return [&world = world_, log = log_]() -> std::shared_ptr<framework::ViewController> {
    return std::make_shared<RecordingPopup>(world, "NewHub", log);
  };
}

}  // namespace testing_main_hub
