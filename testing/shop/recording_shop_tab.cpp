/*
 * Hands the shop tab its popups and offer sections while keeping hold of them for the test. Most
 * create methods first push a "Create ..." line, then build the object, store it in a public field
 * and return that same object. A field holds just the latest one, so a second call replaces it.
 * The deal-card and rookie popups also need a client or configuration set on the factory
 * beforehand.
 */
#include "testing/shop/recording_shop_tab.h"

#include "ui/screens/economy/view_templates.h"
#include "ui/screens/shop/shop_coins_info.h"
#include "ui/screens/shop/shop_view.h"
#include "ui/screens/shop/view_templates.h"

namespace testing_shop {

std::shared_ptr<main_hub::IGemsPromotionViewController> RecordingShopTabScreens::CreateGemsPromotionViewController(
    shared::IWalletViewController*) {
  // No "Create" line is pushed here; the popup gets the shared log and its name instead, and the
  // wallet is ignored.
  gemsPromotion = std::make_shared<testing_main_hub::RecordingGemsPromotionPopup>(world_, "GemsPromotion", log_);
  return gemsPromotion;
}

std::shared_ptr<shop::ShopConfirmBuyCurrencyViewController> RecordingShopTabScreens::CreateShopBuyCoinsController(
    const shop::ShopCoinsInfo& info, shared::IWalletViewController* wallet) {
  // Logged before construction, so anything the popup causes to be logged while being built comes
  // after this line.
  log_->push_back("Create BuyCoins(" + info.cellId + ")");
  buyCoins = std::make_shared<shop::ShopConfirmBuyCurrencyViewController>(
      world_, shop::kShopConfirmBuyCurrencyViewBuilder, info.cellImage, info.cellTitle, info.cellReward,
      std::to_string(info.cellPrice), wallet);
  return buyCoins;
}

std::shared_ptr<shop::ShopBuyBagsPopupController> RecordingShopTabScreens::CreateShopBuyBagsPopupController(
    const shared::ShopBagsInfo& info, shared::IWalletViewController* wallet) {
  log_->push_back("Create BuyBag(" + info.cellId + ")");
  // The view comes from the economy's builders, not the shop's, so those have to be registered
  // too.
  buyBag = std::make_shared<shop::ShopBuyBagsPopupController>(world_, economy::kBagContentViewBuilder, info, wallet);
  return buyBag;
}

std::shared_ptr<main_hub::IBagOpenViewController> RecordingShopTabScreens::CreateBagOpenViewController() {
  bagOpen = std::make_shared<testing_main_hub::RecordingBagOpenScreen>(world_, "BagOpen", log_);
  return bagOpen;
}

std::shared_ptr<shop::ShopBuyCardViewController> RecordingShopTabScreens::CreateShopBuyCharacterViewController(
    shared::IWalletViewController* wallet) {
  // Without a client the result is null and nothing is logged, so a missing "Create BuyCharacter"
  // line can mean that `shopClient` was not set.
  if (!shopClient) return nullptr;
  log_->push_back("Create BuyCharacter");
  buyCard = std::make_shared<shop::ShopBuyCardViewController>(world_, shop::kShopBuyCharacterViewBuilder, *shopClient,
                                                              wallet);
  return buyCard;
}

std::shared_ptr<shop::ShopBuyCardViewController> RecordingShopTabScreens::CreateShopBuyCardViewController(
    shared::IWalletViewController* wallet) {
  if (!shopClient) return nullptr;
  log_->push_back("Create BuyCard");
  // Shares the `buyCard` field with the character popup, so whichever of the two was created last
  // is the one a test finds there.
  buyCard =
      std::make_shared<shop::ShopBuyCardViewController>(world_, shop::kShopBuyCardsViewBuilder, *shopClient, wallet);
  return buyCard;
}

std::shared_ptr<shop::ShopBuyRookieConsumableLimitedViewController>
RecordingShopTabScreens::CreateShopBuyRookieConsumableLimitedViewController(shared::IWalletViewController* wallet) {
  // Same rule as for the client: with no configuration there is neither a popup nor a log line.
  if (!configuration) return nullptr;
  log_->push_back("Create BuyRookie");
  buyRookie = std::make_shared<shop::ShopBuyRookieConsumableLimitedViewController>(
      world_, shop::kShopBuyRookieConsumableLimitedViewBuilder, *configuration, wallet);
  return buyRookie;
}

std::shared_ptr<economy::ConsumableInfoViewController> RecordingShopTabScreens::CreateConsumableInfoViewController(
    shared::IWalletViewController* wallet, bool showMyStrings) {
  log_->push_back("Create StringInfo");
  stringInfo = std::make_shared<economy::ConsumableInfoViewController>(world_, economy::kConsumableInfoViewBuilder,
                                                                       wallet, showMyStrings);
  return stringInfo;
}

framework::ViewControllerPtr RecordingShopTabScreens::CreateSkinPreviewViewController(const std::string& skinId,
                                                                                      bool canBuy,
                                                                                      std::function<void()> exit) {
  log_->push_back(std::string("Create SkinPreview") + (canBuy ? "(can buy)" : ""));
  skinPreview = std::make_shared<RecordingSkinPreview>(world_, skinId, log_, std::move(exit));
  return skinPreview;
}

void RecordingOfferSections::AddOffersSection(shop::ShopView& page, shop::ShopOfferKind kind,
                                              const std::vector<const metagame::IOffer*>& offers) {
  // An empty list leaves no trace: no log line, no section on the page and no entry in `sections`.
  if (offers.empty()) return;
  // Indexed by the numeric value of ShopOfferKind, so the order must follow the enum and a new
  // kind needs a name here. Value 2 with the single offer "x" gives "Offers(Arena: x)".
  static const char* const kinds[] = {"Special", "Remote", "Arena"};
  std::string ids;
  for (const metagame::IOffer* offer : offers) ids += (ids.empty() ? "" : ",") + offer->Id();
  const std::string name = std::string("Offers(") + kinds[static_cast<int>(kind)] + ": " + ids + ")";
  log_->push_back(name);
  auto section = std::make_shared<testing_main_hub::RecordingPopup>(world_, name, log_);
  page.AddSectionWithClock(section, name, "");
  // The page is given the section first, because the move leaves the local pointer empty. Sections
  // pile up in call order, one for each call with offers.
  sections.push_back(std::move(section));
}

}  // namespace testing_shop
