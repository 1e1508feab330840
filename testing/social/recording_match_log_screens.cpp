/*
 * Answers the match-history tab's requests for screens, writing the short name to built before any
 * screen is made. The profile hub and the compare screen are made here, while the upgrade,
 * consumable and gems popups are delegated to the popups member, which shares the same bench and
 * backend. The variants without a wallet pass it a null wallet.
 */
#include "testing/social/recording_match_log_screens.h"

#include "ui/screens/team/view_templates.h"

namespace testing_social {

// popups is declared before bench_ and backend_, so it is constructed first and must take the
// constructor's arguments, not those two members.
RecordingMatchLogScreens::RecordingMatchLogScreens(testing_screens::ScreenBench& bench,
                                                   testing_support::FakeBackend& backend,
                                                   framework::ISceneWireframe& wireframe,
                                                   metagame::IMetagameLocalization& texts)
    : popups(bench, backend, wireframe, texts), bench_(bench), backend_(backend) {}

// profiles and profileTabs grow together, so the same index in both describes one request. The tab
// is left out of the name: "p2" with tab 1 gives "Profile(p2)" in built and 1 in profileTabs.
std::shared_ptr<social::IProfileHub> RecordingMatchLogScreens::CreateProfilePopupHubViewController(
    const std::string& playerId, int32_t initialTab) {
  built.push_back("Profile(" + playerId + ")");
  profiles.push_back(
      std::make_shared<testing_progression::RecordingProfileHub>(bench_.World(), "Profile(" + playerId + ")", log));
  profileTabs.push_back(initialTab);
  return profiles.back();
}

std::shared_ptr<team::ComparePlayerViewController>
RecordingMatchLogScreens::CreateMatchLogComparePlayerViewController() {
  built.emplace_back("Compare");
  // The player cache is fetched and dereferenced at this call, so the backend must have it by
  // then. A second request replaces compare.
  return compare = std::make_shared<team::ComparePlayerViewController>(
             bench_.World(), bench_.Builder(team::kMatchLogCompareViewTemplate), *backend_.Caches().PlayerCache);
}

std::shared_ptr<team::UpgradeCardViewController> RecordingMatchLogScreens::CreateUpgradeCardNoWalletViewController() {
  built.emplace_back("UpgradeCard");
  return popups.CreateUpgradeCardViewController(nullptr);
}

std::shared_ptr<team::UpgradeCardViewController>
RecordingMatchLogScreens::CreateUpgradeCharacterNoWalletViewController() {
  built.emplace_back("UpgradeCharacter");
  return popups.CreateUpgradeCharacterViewController(nullptr);
}

std::shared_ptr<economy::ConsumableInfoViewController> RecordingMatchLogScreens::CreateConsumableInfoViewController(
    shared::IWalletViewController* wallet, bool showMyStrings) {
  built.emplace_back("ConsumableInfo");
  showMyStringsFlags.push_back(showMyStrings);
  return popups.CreateConsumableInfoViewController(wallet, showMyStrings);
}

std::shared_ptr<economy::ConsumableInfoViewController>
RecordingMatchLogScreens::CreateRookieConsumableInfoViewController(shared::IWalletViewController* wallet,
                                                                   bool showMyStrings) {
  built.emplace_back("RookieConsumableInfo");
  // Both consumable popups add to this one list, so its entries line up with the two consumable
  // names in built taken together, in order.
  showMyStringsFlags.push_back(showMyStrings);
  return popups.CreateRookieConsumableInfoViewController(wallet, showMyStrings);
}

std::shared_ptr<economy::GemsPromotionViewController>
RecordingMatchLogScreens::CreateGemsPromotionNoWalletViewController() {
  built.emplace_back("GemsPromotion");
  return popups.CreateGemsPromotionViewController(nullptr);
}

}  // namespace testing_social
