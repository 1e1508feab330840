/*
 * Notes the name of each requested screen in built, then leaves most of the popup making to the
 * team factory in popups, which keeps its own records. A card, string or gems request therefore
 * shows in both factories' lists, while team stats and change-name requests show only in this one.
 * Nothing here clears the records, so they cover the factory's whole life.
 */
#include "testing/social/recording_profile_screens.h"

#include "ui/screens/social/view_templates.h"

namespace testing_social {

// The null wallet is the only difference from a plain card request to popups.
std::shared_ptr<team::UpgradeCardViewController> RecordingProfileScreens::CreateUpgradeCardNoWalletViewController() {
  built.emplace_back("UpgradeCard");
  return popups.CreateUpgradeCardViewController(nullptr);
}

std::shared_ptr<team::UpgradeCardViewController>
RecordingProfileScreens::CreateUpgradeCharacterNoWalletViewController() {
  built.emplace_back("UpgradeCharacter");
  return popups.CreateUpgradeCharacterViewController(nullptr);
}

std::shared_ptr<economy::ConsumableInfoViewController> RecordingProfileScreens::CreateConsumableInfoViewController(
    shared::IWalletViewController* wallet, bool showMyStrings) {
  built.emplace_back("ConsumableInfo");
  // Both string popups share this list and other screens skip it, so its indexes differ from those
  // of built: TeamStats followed by ConsumableInfo with true gives two names but one flag, at
  // index 0.
  showMyStringsFlags.push_back(showMyStrings);
  return popups.CreateConsumableInfoViewController(wallet, showMyStrings);
}

std::shared_ptr<economy::ConsumableInfoViewController>
RecordingProfileScreens::CreateRookieConsumableInfoViewController(shared::IWalletViewController* wallet,
                                                                  bool showMyStrings) {
  built.emplace_back("RookieConsumableInfo");
  showMyStringsFlags.push_back(showMyStrings);
  return popups.CreateRookieConsumableInfoViewController(wallet, showMyStrings);
}

std::shared_ptr<economy::GemsPromotionViewController> RecordingProfileScreens::CreateGemsPromotionViewController(
    shared::IWalletViewController* wallet) {
  built.emplace_back("GemsPromotion");
  return popups.CreateGemsPromotionViewController(wallet);
}

std::shared_ptr<social::ProfileTeamStatsViewController>
RecordingProfileScreens::CreateProfileTeamStatsViewController() {
  built.emplace_back("TeamStats");
  return teamStats = std::make_shared<social::ProfileTeamStatsViewController>(bench_.World(),
                                                                              social::kProfileTeamStatsViewBuilder);
}

std::shared_ptr<social::ChangePlayerNameViewController> RecordingProfileScreens::CreateChangePlayerNameViewController(
    shared::IWalletViewController*) {
  // The request is still visible in built, though the caller must cope with null.
  built.emplace_back("ChangeName");
  return nullptr;
}

}  // namespace testing_social
