#pragma once

// Recording stand-ins of what the shop tab builds through the screen factory
// and of its neighbours, all writing into one TabLog:
// - RecordingShopTabScreens builds the real coin and bag confirmations (the
//   test runs their buy and close functions as the player), a recording bag
//   opening screen ("BagOpen.Present", "BagOpen.ShowDrawnPrizes"), the
//   recording gems promotion and a skin preview ("SkinPreview(<id>)" that
//   keeps its exit action), and the real deal-card popups over the shop
//   client it is given and the rookie string's popup; it keeps the last of
//   each.
// - RecordingCardReveal notes "Reveal(<item id>)".
// - RecordingSkinsSection is the skins section: "Skins.SetupCells",
//   "Skins.SetupDisabled(true)", and a flag for whether it shows a card.
// - RecordingOfferSections puts one stand-in section on the page per call
//   with offers ("Offers(Remote: a,b)") under a plain bar titled with the
//   offer ids; UnregisterAssets notes "Offers.UnregisterAssets".
// - RecordingPiggyBankSections builds "PiggyBig" or "PiggySmall" sections
//   and answers the colours it is given.
// - RecordingShopWallet notes its fly-ins with their numbers
//   ("Wallet.Coins(400, 100)") besides the wallet bar's other calls.
// Frame-loop only.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "metagame/clients/shop_client.h"
#include "platform/engine/world.h"
#include "testing/main_hub/recording_hub_neighbours.h"
#include "testing/main_hub/recording_main_menu_screens.h"
#include "testing/main_hub/recording_tabs.h"
#include "testing/main_hub/recording_tour_selection_screens.h"
#include "ui/screens/shop/shop_bags_view_controller.h"
#include "ui/screens/shop/shop_buy_card_view_controller.h"
#include "ui/screens/shop/shop_buy_rookie_consumable_limited_view_controller.h"
#include "ui/screens/shop/shop_confirm_buy_currency_view_controller.h"
#include "ui/screens/shop/shop_season_card_view_controller.h"
#include "ui/screens/shop/shop_tab_neighbours.h"
#include "ui/screens/shop/shop_view_controller_factory.h"

namespace testing_shop {

class RecordingShopWallet final : public testing_main_hub::RecordingPopup, public shared::IWalletViewController {
 public:
  RecordingShopWallet(engine::World& world, testing_main_hub::TabLog log)
      : RecordingPopup(world, "Wallet", std::move(log)) {}
  float Height() const override { return 0.0f; }
  void SetupCallbacks(Action, Action, Action, Action) override {}
  void PlayEnterAnimation() override {}
  void PlayLeaveAnimation() override {}
  void SetLightBackground() override { Note("SetLightBackground"); }
  void SetDarkBackground() override { Note("SetDarkBackground"); }
  void AddOnView(framework::View&) override {}
  void AddStaticOnView(framework::View&) override {}
  void AddHiddenOnView(framework::View&) override {}
  void RemoveFromView(framework::View&) override {}
  void SetVisible(bool) override {}
  void RunCoinsAnimation(int64_t coins, int32_t delta, engine::Vector3 origin, std::function<void()>) override {
    Note("Coins(" + std::to_string(coins) + ", " + std::to_string(delta) + ")");
    lastOrigin = origin;
  }
  void RunGemsAnimation(int32_t gems, int32_t delta, engine::Vector3 origin, std::function<void()>) override {
    Note("Gems(" + std::to_string(gems) + ", " + std::to_string(delta) + ")");
    lastOrigin = origin;
  }

  engine::Vector3 lastOrigin{};
};

class RecordingSkinPreview final : public testing_main_hub::RecordingPopup {
 public:
  RecordingSkinPreview(engine::World& world, const std::string& skinId, testing_main_hub::TabLog log,
                       std::function<void()> exitAction)
      : RecordingPopup(world, "SkinPreview(" + skinId + ")", std::move(log)), exit(std::move(exitAction)) {}
  std::function<void()> exit;
};

class RecordingShopTabScreens final : public shop::IShopViewControllerFactory {
 public:
  // REQUIRES: `world` outlives this object; the bench registered the shop's and the economy's builders.
  RecordingShopTabScreens(engine::World& world, testing_main_hub::TabLog log) : world_(world), log_(std::move(log)) {}

  std::shared_ptr<economy::MaxedCardTradeOpenConfirmationPopupViewController>
  CreateMaxedCardTradeOpenConfirmationPopupViewController() override {
    return nullptr;
  }
  std::shared_ptr<economy::MaxedCardTradeInfoPopupViewController> CreateMaxedCardTradeInfoPopupViewController()
      override {
    return nullptr;
  }
  std::shared_ptr<economy::MaxedCardTradeBuyRefreshPopupViewController>
  CreateMaxedCardTradeBuyRefreshPopupViewController() override {
    return nullptr;
  }
  std::shared_ptr<economy::IPrismBagOpenViewController> CreatePrismBagOpenViewController() override { return nullptr; }
  std::shared_ptr<framework::IGenericPopupViewController> CreateGenericPopupViewController() override {
    return nullptr;
  }
  std::shared_ptr<main_hub::IBuyCoinsPopUpViewController> CreateBuyCoinsPopupViewController(
      shared::IWalletViewController*) override {
    return nullptr;
  }
  std::shared_ptr<main_hub::IGemsPromotionViewController> CreateGemsPromotionViewController(
      shared::IWalletViewController*) override;
  std::shared_ptr<shop::ShopConfirmBuyCurrencyViewController> CreateShopBuyCoinsController(
      const shop::ShopCoinsInfo& info, shared::IWalletViewController* wallet) override;
  std::shared_ptr<shop::ShopBuyBagsPopupController> CreateShopBuyBagsPopupController(
      const shared::ShopBagsInfo& info, shared::IWalletViewController* wallet) override;
  std::shared_ptr<main_hub::IBagOpenViewController> CreateBagOpenViewController() override;
  std::shared_ptr<shop::ShopBuyRookieConsumableLimitedViewController>
  CreateShopBuyRookieConsumableLimitedViewController(shared::IWalletViewController* wallet) override;
  std::shared_ptr<economy::ConsumableInfoViewController> CreateConsumableInfoViewController(
      shared::IWalletViewController* wallet, bool showMyStrings) override;
  std::shared_ptr<shop::ShopBuyCardViewController> CreateShopBuyCharacterViewController(
      shared::IWalletViewController* wallet) override;
  std::shared_ptr<shop::ShopBuyCardViewController> CreateShopBuyCardViewController(
      shared::IWalletViewController* wallet) override;
  framework::ViewControllerPtr CreateSkinPreviewViewController(const std::string& skinId, bool canBuy,
                                                               std::function<void()> exit) override;
  std::shared_ptr<shop::ShopSeasonCardViewController> CreateShopSeasonCardViewController() override {
    return seasonCard ? seasonCard() : nullptr;
  }

  // The season card's maker; none builds no card.
  std::function<std::shared_ptr<shop::ShopSeasonCardViewController>()> seasonCard;

  std::shared_ptr<testing_main_hub::RecordingGemsPromotionPopup> gemsPromotion;
  std::shared_ptr<shop::ShopConfirmBuyCurrencyViewController> buyCoins;
  std::shared_ptr<shop::ShopBuyBagsPopupController> buyBag;
  std::shared_ptr<testing_main_hub::RecordingBagOpenScreen> bagOpen;
  std::shared_ptr<RecordingSkinPreview> skinPreview;
  std::shared_ptr<shop::ShopBuyCardViewController> buyCard;
  std::shared_ptr<shop::ShopBuyRookieConsumableLimitedViewController> buyRookie;
  std::shared_ptr<economy::ConsumableInfoViewController> stringInfo;
  // The deal-card popups' client and the rookie popup's configuration; without them those popups are not built.
  metagame::IShopClient* shopClient = nullptr;
  const core::IRuntimeConfiguration* configuration = nullptr;

 private:
  engine::World& world_;
  const testing_main_hub::TabLog log_;
};

class RecordingCardReveal final : public shop::IShopCardReveal {
 public:
  explicit RecordingCardReveal(testing_main_hub::TabLog log) : log_(std::move(log)) {}
  void UnlockCard(const gameplay_data::ItemConfig& entry, int32_t amount) override {
    log_->push_back("Reveal(" + entry.Id() + (amount ? ", " + std::to_string(amount) : "") + ")");
  }

 private:
  const testing_main_hub::TabLog log_;
};

class RecordingSkinsSection final : public testing_main_hub::RecordingPopup, public shop::IShopSkinCardsSection {
 public:
  RecordingSkinsSection(engine::World& world, testing_main_hub::TabLog log)
      : RecordingPopup(world, "Skins", std::move(log)) {}
  void SetSkinCardsCallback(OnSkinCardClicked callback) override { tap = std::move(callback); }
  void SetupCells() override { Note("SetupCells"); }
  void SetSectionTitle(shop::ShopSectionTitle* title) override { _title = title; }
  shop::ShopSectionTitle* GetSectionTitle() const override { return _title.Get(); }
  void SetTransitionDelay(double) override {}
  void SetupDisabled(bool disabled) override { Note(disabled ? "SetupDisabled(true)" : "SetupDisabled(false)"); }
  int CardsDisplayed() const override { return cardsDisplayed ? 1 : 0; }
  // A tap on the card of `skinId`.
  void Tap(const std::string& skinId) {
    shop::ShopSkinCardsInfo skin;
    skin.cellId = skinId;
    tap(skin);
  }
  void Destroy() override {
    Note("Destroy");
    RecordingPopup::Destroy();
  }

  bool cardsDisplayed = true;
  OnSkinCardClicked tap;

 private:
  engine::Weak<shop::ShopSectionTitle> _title;
};

class RecordingOfferSections final : public shop::IShopOfferSections {
 public:
  RecordingOfferSections(engine::World& world, testing_main_hub::TabLog log) : world_(world), log_(std::move(log)) {}
  void AddOffersSection(shop::ShopView& page, shop::ShopOfferKind kind,
                        const std::vector<const metagame::IOffer*>& offers) override;
  void UnregisterAssets() override { log_->push_back("Offers.UnregisterAssets"); }

  std::vector<std::shared_ptr<testing_main_hub::RecordingPopup>> sections;

 private:
  engine::World& world_;
  const testing_main_hub::TabLog log_;
};

class RecordingPiggyBankSection final : public testing_main_hub::RecordingPopup, public shop::IShopPiggyBankSection {
 public:
  using RecordingPopup::RecordingPopup;
  void SetSectionTitle(shop::ShopSectionTitle* title) override { sectionTitle = title; }
  engine::Weak<shop::ShopSectionTitle> sectionTitle;
};

class RecordingPiggyBankSections final : public shop::IShopPiggyBankSections {
 public:
  RecordingPiggyBankSections(engine::World& world, testing_main_hub::TabLog log)
      : world_(world), log_(std::move(log)) {}
  std::shared_ptr<shop::IShopPiggyBankSection> CreatePiggyBankSection(bool big) override {
    last = std::make_shared<RecordingPiggyBankSection>(world_, big ? "PiggyBig" : "PiggySmall", log_);
    return last;
  }
  std::optional<shop::PiggyBankAssets> LoadPiggyBankAssets() override { return assets; }

  std::optional<shop::PiggyBankAssets> assets;
  std::shared_ptr<RecordingPiggyBankSection> last;

 private:
  engine::World& world_;
  const testing_main_hub::TabLog log_;
};

}  // namespace testing_shop
