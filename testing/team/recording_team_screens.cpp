/*
 * Builds team and economy popups for tests from the bench's templates and the fake backend's
 * services. Each Create call first adds its name to built; most then keep the new popup in a
 * member, so a test can reach what the code under test was given. The equip and skin screens come
 * from makers the test may set, and are null without one.
 */
#include "testing/team/recording_team_screens.h"

#include <utility>

#include "metagame/clients/player_client.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/team/view_templates.h"

namespace testing_team {

// compare holds only the latest popup; an earlier one lives on only while someone else owns it.
std::shared_ptr<team::CharacterCompareViewController> RecordingTeamScreens::CreateCharacterCompareViewController() {
  built.emplace_back("CharacterCompare");
  return compare = std::make_shared<team::CharacterCompareViewController>(
             bench_.World(), bench_.Builder(team::kCharacterCompareViewTemplate));
}

// Unlike most popups here, this one is not kept in a member, so a test has to reach it through the
// caller.
std::shared_ptr<team::ChangeDeckNameViewController> RecordingTeamScreens::CreateChangeDeckNameViewController() {
  built.emplace_back("ChangeDeckName");
  const metagame::CacheCollection& caches = backend_.Caches();
  // A new player client is made for each popup, but over the backend's own caches and queue, so it
  // works on the same state as the rest of the test.
  auto client = std::make_shared<metagame::PlayerClient>(
      backend_.Login().Player(), backend_.Client(), backend_.Queue(), caches.PlayerCache, caches.TutorialCache,
      caches.InventoryCache, backend_.Configs().ItemsConfig(), backend_.Configs().PacksConfig().get(), caches.ShopCache,
      backend_.Analytics());
  return std::make_shared<team::ChangeDeckNameViewController>(
      bench_.World(), bench_.Builder(team::kChangeDeckNameViewTemplate), std::move(client), wireframe_);
}

// Card and character upgrades use the same controller class and differ only in the template. Both
// land in cardPopup: after a card and then a character request it holds the character popup, while
// built lists both names.
std::shared_ptr<team::UpgradeCardViewController> RecordingTeamScreens::CardPopup(
    const char* viewTemplate, shared::IWalletViewController* wallet) {
  return cardPopup = std::make_shared<team::UpgradeCardViewController>(bench_.World(), bench_.Builder(viewTemplate),
                                                                       wireframe_, texts_, wallet);
}

// The name is added here and not in CardPopup, since the helper cannot tell which of the two
// popups was asked for.
std::shared_ptr<team::UpgradeCardViewController> RecordingTeamScreens::CreateUpgradeCardViewController(
    shared::IWalletViewController* walletVc) {
  built.emplace_back("UpgradeCard");
  return CardPopup(team::kUpgradeCardViewTemplate, walletVc);
}

std::shared_ptr<team::UpgradeCardViewController> RecordingTeamScreens::CreateUpgradeCharacterViewController(
    shared::IWalletViewController* walletVc) {
  built.emplace_back("UpgradeCharacter");
  return CardPopup(team::kUpgradeCharacterViewTemplate, walletVc);
}

std::shared_ptr<economy::UpgradeItemViewController> RecordingTeamScreens::CreateUpgradeItemViewController(
    shared::IWalletViewController* walletVc) {
  built.emplace_back("UpgradeItem");
  // The assignment yields the member just set, so the caller and upgradeResult share one popup.
  return upgradeResult = std::make_shared<economy::UpgradeItemViewController>(
             bench_.World(), bench_.Builder(economy::kUpgradeItemViewTemplate), bench_.AudioPlayer(), walletVc);
}

std::shared_ptr<economy::BuyCoinsPopUpViewController> RecordingTeamScreens::CreateBuyCoinsPopupViewController(
    shared::IWalletViewController* walletVc) {
  built.emplace_back("BuyCoins");
  buyCoins = std::make_shared<economy::BuyCoinsPopUpViewController>(
      bench_.World(), bench_.Builder(economy::kBuyCoinsPopUpViewTemplate));
  // This popup takes its wallet through a setter rather than its constructor, so it has to be set
  // before the popup is returned.
  buyCoins->SetWalletViewController(walletVc);
  return buyCoins;
}

// Serves the normal and the rookie string popup, which differ only in the template; stringPopup
// keeps whichever was made last.
std::shared_ptr<economy::ConsumableInfoViewController> RecordingTeamScreens::StringPopup(
    const char* viewTemplate, shared::IWalletViewController* wallet, bool showMyStrings) {
  return stringPopup = std::make_shared<economy::ConsumableInfoViewController>(
             bench_.World(), bench_.Builder(viewTemplate), wallet, showMyStrings);
}

std::shared_ptr<economy::ConsumableInfoViewController> RecordingTeamScreens::CreateConsumableInfoViewController(
    shared::IWalletViewController* wallet, bool showMyStrings) {
  built.emplace_back("ConsumableInfo");
  return StringPopup(economy::kConsumableInfoViewTemplate, wallet, showMyStrings);
}

std::shared_ptr<economy::ConsumableInfoViewController> RecordingTeamScreens::CreateRookieConsumableInfoViewController(
    shared::IWalletViewController* wallet, bool showMyStrings) {
  // The separate name is how a test tells a rookie request from a normal one, as both return the
  // same type.
  built.emplace_back("RookieConsumableInfo");
  return StringPopup(economy::kRookieConsumableInfoViewTemplate, wallet, showMyStrings);
}

std::shared_ptr<economy::GemsPromotionViewController> RecordingTeamScreens::CreateGemsPromotionViewController(
    shared::IWalletViewController* wallet) {
  built.emplace_back("GemsPromotion");
  const metagame::CacheCollection& caches = backend_.Caches();
  // The values follow the field order of GemsPromotionServices, so a field added or moved there
  // must be matched here. The caches and the tours config are dereferenced, so the backend must
  // already have them. Every sprite request gets the one named card.
  economy::GemsPromotionServices services{
      backend_.Analytics(), *caches.PlayerCache, *caches.ShopCache,      *backend_.Configs().ToursConfig(),
      shopGemsArt_,         promotionArt_,       bench_.Configuration(), [] { return engine::Sprite::Named("card"); }};
  // The services are moved in, so the local must not be used after this.
  return promotion = std::make_shared<economy::GemsPromotionViewController>(
             bench_.World(), bench_.Builder(economy::kGemsPromotionViewTemplate), std::move(services), wallet);
}

// The hub argument is ignored; a maker that needs a hub has to capture its own.
std::shared_ptr<team::CharacterDeckViewController> RecordingTeamScreens::CreateEquipCharacterViewController(
    main_hub::MainHubViewController*) {
  built.emplace_back("EquipCharacter");
  // The name is already in built by now, so a request is visible even when no maker is set and the
  // caller gets null.
  return equipCharacterMaker ? equipCharacterMaker() : nullptr;
}

std::shared_ptr<team::EquipCardViewController> RecordingTeamScreens::CreateEquipCardViewController(
    main_hub::MainHubViewController*) {
  built.emplace_back("EquipCard");
  // Popups from a maker are not kept here; the test that supplies the maker can hold on to them.
  return equipCardMaker ? equipCardMaker() : nullptr;
}

std::shared_ptr<team::EquipConsumableViewController> RecordingTeamScreens::CreateEquipConsumableViewController(
    main_hub::MainHubViewController*) {
  built.emplace_back("EquipConsumable");
  return equipConsumableMaker ? equipConsumableMaker() : nullptr;
}

std::shared_ptr<economy::SkinSelectionViewController> RecordingTeamScreens::CreateSkinSelectionViewController(
    main_hub::MainHubViewController*, std::function<void()> exitCallback) {
  built.emplace_back("SkinSelection");
  // The exit callback passes to the maker, which decides when it runs. Without a maker it is
  // dropped and never called.
  return skinSelectionMaker ? skinSelectionMaker(std::move(exitCallback)) : nullptr;
}

}  // namespace testing_team
