/*
 * Records which tournament screens were asked for, in order, by adding a short name to `built` in
 * each Create method. Most of them ignore their arguments and return null, so no screen appears.
 * The ranking bag popup and the event popup are real controllers made from services_, and the
 * latest of each stays reachable through bagPopup and eventPopup. The event popup receives this
 * same factory, so screens it requests through it join the same list.
 */
#include "testing/tournaments/recording_tournament_screens.h"

#include "ui/screens/tournaments/view_templates.h"

namespace testing_tournaments {

using tournaments::ITournamentMatchmakingViewController;
using tournaments::RoundEndState;
using tournaments::TournamentDeckSelectionViewController;
using tournaments::TournamentEventPopupViewController;
using tournaments::TournamentProfileViewController;
using tournaments::TournamentRankingBagContentViewController;
using tournaments::TournamentRewardViewController;
using tournaments::TournamentRoundEndViewController;
using tournaments::TournamentTryAgainViewController;

framework::ViewControllerPtr RecordingTournamentScreens::CreateNegativeGemsPopupViewController(
    framework::ViewController&) {
  // The strings in `built` are what a test compares, so renaming one changes the expected
  // sequences. The null result means that code under test must cope with getting no controller.
  built.push_back("NegativeGems");
  return nullptr;
}

std::shared_ptr<main_hub::IBuyCoinsPopUpViewController> RecordingTournamentScreens::CreateBuyCoinsPopupViewController(
    Wallet*) {
  built.push_back("BuyCoins");
  return nullptr;
}

std::shared_ptr<main_hub::IGemsPromotionViewController> RecordingTournamentScreens::CreateGemsPromotionViewController(
    Wallet*) {
  built.push_back("GemsPromotion");
  return nullptr;
}

std::shared_ptr<framework::IGenericPopupViewController> RecordingTournamentScreens::CreateGenericPopupViewController() {
  built.push_back("Generic");
  return nullptr;
}

std::shared_ptr<ITournamentMatchmakingViewController>
RecordingTournamentScreens::CreateTournamentMatchmakingViewControllerWithWallet(
    const std::shared_ptr<const metagame::PlayerTournament>&, const metagame::TournamentBracket&, bool, Wallet*) {
  // The bracket, the flag and the wallet leave no trace; a test can tell only that matchmaking was
  // requested.
  built.push_back("Matchmaking");
  return nullptr;
}

std::shared_ptr<TournamentDeckSelectionViewController>
RecordingTournamentScreens::CreateTournamentDeckSelectionViewController() {
  built.push_back("DeckSelection");
  return nullptr;
}

std::shared_ptr<TournamentTryAgainViewController> RecordingTournamentScreens::CreateTournamentTryAgainViewController(
    const std::shared_ptr<const metagame::PlayerTournament>&, const metagame::TournamentBracket&) {
  built.push_back("TryAgain");
  return nullptr;
}

std::shared_ptr<TournamentRankingBagContentViewController>
RecordingTournamentScreens::CreateTournamentRankingBagPopupController(
    Wallet* wallet, std::shared_ptr<const assets::TournamentAssets> customization) {
  built.push_back("RankingBagPopup");
  // The assignment inside the return hands the caller and bagPopup the same controller. A later
  // call points bagPopup at the new one, and the earlier lives on only while someone else holds
  // it.
  return bagPopup = std::make_shared<TournamentRankingBagContentViewController>(
             services_.world, tournaments::kTournamentBagContentViewBuilder,
             TournamentRankingBagContentViewController::Services{services_.bags, services_.items, services_.shopCache,
                                                                 services_.coins, services_.gems, services_.tours,
                                                                 services_.texts},
             std::move(customization), wallet);
}

std::shared_ptr<TournamentEventPopupViewController>
RecordingTournamentScreens::CreateTournamentEventPopupViewController(
    Wallet* wallet, std::shared_ptr<const assets::TournamentAssets> customization) {
  // Recorded before the lookup, so the request shows in `built` even when no popup can be made.
  built.push_back("EventPopup");
  std::shared_ptr<const metagame::Tournament> next = services_.tournamentCache.NextTournament();
  // With no next tournament there is nothing to show. eventPopup then keeps its former value, so a
  // test shouldn't take a non-null eventPopup as proof that the last call built one.
  if (!next) return nullptr;
  // Passing *this gives the popup a reference to this factory, not a copy, which is how its own
  // requests end up in `built`.
  return eventPopup = std::make_shared<TournamentEventPopupViewController>(
             services_.world, tournaments::kTournamentEventPopupViewBuilder,
             TournamentEventPopupViewController::Services{services_.analytics, services_.bags, services_.events,
                                                          services_.items, services_.leagueCache, services_.views,
                                                          *this, services_.texts},
             std::move(next), std::move(customization), wallet);
}

std::shared_ptr<TournamentProfileViewController> RecordingTournamentScreens::CreateTournamentProfileViewController(
    framework::ViewController&, const std::string&, const std::string&, int32_t) {
  built.push_back("TournamentProfile");
  return nullptr;
}

std::shared_ptr<team::UpgradeCardViewController> RecordingTournamentScreens::CreateUpgradeCardViewController(Wallet*) {
  built.push_back("UpgradeCard");
  return nullptr;
}

std::shared_ptr<team::UpgradeCardViewController> RecordingTournamentScreens::CreateUpgradeCharacterViewController(
    Wallet*) {
  // The return type is the same as for cards; the separate name is what tells the two requests
  // apart.
  built.push_back("UpgradeCharacter");
  return nullptr;
}

std::shared_ptr<economy::ConsumableInfoViewController> RecordingTournamentScreens::CreateConsumableInfoViewController(
    Wallet*, bool) {
  built.push_back("ConsumableInfo");
  return nullptr;
}

std::shared_ptr<economy::ConsumableInfoViewController>
RecordingTournamentScreens::CreateRookieConsumableInfoViewController(Wallet*, bool) {
  // Kept distinct from "ConsumableInfo", since both methods take the same arguments and return the
  // same type.
  built.push_back("RookieConsumableInfo");
  return nullptr;
}

std::shared_ptr<TournamentRoundEndViewController> RecordingTournamentScreens::CreateTournamentRoundEndViewController(
    framework::ViewController&, const std::shared_ptr<const metagame::PlayerTournament>&,
    const metagame::TournamentBracket&, RoundEndState) {
  built.push_back("TournamentRoundEnd");
  return nullptr;
}

std::shared_ptr<TournamentRewardViewController> RecordingTournamentScreens::CreateTournamentRewardViewController(
    const std::shared_ptr<const metagame::PlayerTournament>&) {
  built.push_back("TournamentReward");
  return nullptr;
}

std::shared_ptr<main_hub::IBagOpenViewController> RecordingTournamentScreens::CreateBagOpenViewController() {
  built.push_back("BagOpen");
  return nullptr;
}

}  // namespace testing_tournaments
