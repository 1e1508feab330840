/*
 * Builds the shop's offer layouts, offer button and info screen, the coin popups, the free-item
 * buttons and the piggy bank screens. Offer screens go through OfferServices, which checks the art
 * and gathers it with the configs; the offer's own art is loaded next and handed over with them.
 * Two adapters present the factory under narrower interfaces: ShopScreens for the shop, and
 * HubOfferScreens for offer screens opened from a hub. They differ in lifetime, as the first keeps
 * a plain reference to the factory and the second a weak pointer.
 */
#include <cassert>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "metagame/models/arena_offer_pack_data.h"
#include "metagame/models/remote_offer.h"
#include "metagame/models/special_offer_pack_data.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/factory/needed_service.h"
#include "ui/screens/factory/screen_holding.h"
#include "ui/screens/factory/view_controller_factory.h"
#include "ui/screens/main_hub/home_widget_templates.h"
#include "ui/screens/shop/offers_view_templates.h"
#include "ui/screens/shop/piggy_bank_view_templates.h"
#include "ui/screens/shop/view_templates.h"

namespace screens {

namespace {

// The shop's view of the factory: the same screens under the shop's names.
// The skin preview needs a main hub, which the shop's view has none of: it
// keeps the interface's null.
class ShopScreens final : public shop::IShopViewControllerFactory {
 public:
  // Stores a reference and takes no ownership, so the factory must outlive this object. The
  // overrides forward to the factory and keep no state of their own.
  explicit ShopScreens(ViewControllerFactory& factory) : factory_(factory) {}

  std::shared_ptr<economy::MaxedCardTradeOpenConfirmationPopupViewController>
  CreateMaxedCardTradeOpenConfirmationPopupViewController() override {
    return factory_.CreateMaxedCardTradeOpenConfirmationPopupViewController();
  }
  std::shared_ptr<economy::MaxedCardTradeInfoPopupViewController> CreateMaxedCardTradeInfoPopupViewController()
      override {
    return factory_.CreateMaxedCardTradeInfoPopupViewController();
  }
  std::shared_ptr<economy::MaxedCardTradeBuyRefreshPopupViewController>
  CreateMaxedCardTradeBuyRefreshPopupViewController() override {
    return factory_.CreateMaxedCardTradeBuyRefreshPopupViewController();
  }
  std::shared_ptr<economy::IPrismBagOpenViewController> CreatePrismBagOpenViewController() override {
    return factory_.CreatePrismBagOpenViewController();
  }

  std::shared_ptr<framework::IGenericPopupViewController> CreateGenericPopupViewController() override {
    return factory_.CreateGenericPopupViewController();
  }
  std::shared_ptr<main_hub::IBuyCoinsPopUpViewController> CreateBuyCoinsPopupViewController(
      shared::IWalletViewController* wallet) override {
    // The factory returns the concrete popup, which is converted here to the main hub's interface.
    // This goes to the variant that sets the wallet, not to the end-of-match one.
    return factory_.CreateBuyCoinsPopupViewController(wallet);
  }
  std::shared_ptr<main_hub::IGemsPromotionViewController> CreateGemsPromotionViewController(
      shared::IWalletViewController* wallet) override {
    return factory_.CreateGemsPromotionViewController(wallet);
  }

  std::shared_ptr<shop::ShopConfirmBuyCurrencyViewController> CreateShopBuyCoinsController(
      const shop::ShopCoinsInfo& info, shared::IWalletViewController* wallet) override {
    return factory_.CreateShopBuyCoinsController(info, wallet);
  }
  std::shared_ptr<shop::ShopBuyBagsPopupController> CreateShopBuyBagsPopupController(
      const shared::ShopBagsInfo& info, shared::IWalletViewController* wallet) override {
    return factory_.CreateShopBuyBagsPopupController(info, wallet);
  }
  std::shared_ptr<shop::ShopBuyCardViewController> CreateShopBuyCharacterViewController(
      shared::IWalletViewController* wallet) override {
    return factory_.CreateShopBuyCharacterViewController(wallet);
  }
  std::shared_ptr<shop::ShopBuyCardViewController> CreateShopBuyCardViewController(
      shared::IWalletViewController* wallet) override {
    return factory_.CreateShopBuyCardViewController(wallet);
  }
  std::shared_ptr<shop::ShopBuyRookieConsumableLimitedViewController>
  CreateShopBuyRookieConsumableLimitedViewController(shared::IWalletViewController* wallet) override {
    return factory_.CreateShopBuyRookieConsumableLimitedViewController(wallet);
  }
  std::shared_ptr<economy::ConsumableInfoViewController> CreateConsumableInfoViewController(
      shared::IWalletViewController* wallet, bool showMyStrings) override {
    return factory_.CreateConsumableInfoViewController(wallet, showMyStrings);
  }
  std::shared_ptr<main_hub::IBagOpenViewController> CreateBagOpenViewController() override {
    return factory_.CreateBagOpenViewController();
  }
  std::shared_ptr<shop::ShopSeasonCardViewController> CreateShopSeasonCardViewController() override {
    return factory_.CreateShopSeasonCardViewController();
  }
  // No season pass while the premium feature was off when the factory was built.
  std::shared_ptr<main_hub::IBattlePassViewController> CreateBattlePassViewController(
      const metagame::PlayerSeason& season, shared::IWalletViewController* wallet) override {
    // Callers must be ready for a null screen. The test comes first so that the factory is not
    // asked for a pass it has no state handler for.
    if (!factory_.StateHandler()) return nullptr;
    // The shop's interface has no parameter for the tab, so a pass opened from the shop starts on
    // Rewards.
    return factory_.CreateBattlePassViewController(season, wallet,
                                                   progression::BattlePassViewController::TabOption::Rewards);
  }

 private:
  ViewControllerFactory& factory_;
};

}  // namespace

// ShopScreens is hidden in the unnamed namespace, so this is how other sources get one. The caller
// owns the result and must drop it before the factory goes away.
std::unique_ptr<shop::IShopViewControllerFactory> MakeShopScreens(ViewControllerFactory& factory) {
  return std::make_unique<ShopScreens>(factory);
}

// The common first step of the offer screens. It checks the art pointers before the return
// statement dereferences them, and throws a std::logic_error that begins with the caller's name.
shop::OfferViewServices ViewControllerFactory::OfferServices(std::string_view operation) const {
  // Returns the error instead of throwing it, which leaves the `throw` visible at each check. For
  // the bag art the text could read "CreateOfferInfoLayoutViewController needs the bag art: none
  // given".
  const auto missing = [operation](const char* what) {
    return std::logic_error(std::string(operation) + " needs " + what + ": none given");
  };
  if (!_itemAssetsFactory) throw missing("the item art");
  // One message covers both tables, so when it appears either of the two may be the missing one.
  if (!_shopGemsFactory || !_shopCoinsFactory) throw missing("the shop's coin and gem art tables");
  if (!_bagFactory) throw missing("the bag art");
  // The pointer tested is the default contents factory, yet the message speaks of the items
  // config. Look at both when this error shows up.
  if (!_offerDefaultContentsViewFactory) throw missing("the items config");
  // Matched by position to the fields of OfferViewServices, so the order here has to follow that
  // type.
  return {*_cacheCollection.ShopCache,
          *_configCollection.ItemsConfig(),
          *_configCollection.SkinsConfig(),
          *_configCollection.ToursConfig(),
          *_shopGemsFactory,
          *_shopCoinsFactory,
          *_bagFactory,
          *_itemAssetsFactory,
          *_offerDefaultContentsViewFactory,
          *_texts};
}

std::shared_ptr<shop::OfferViewController> ViewControllerFactory::CreateOfferStoreLayoutViewController(
    const metagame::IOffer& offer) {
  // Runs before the art is loaded, so a factory that lacks a service fails without loading
  // anything. The other layout methods keep the same order.
  shop::OfferViewServices services = OfferServices("CreateOfferStoreLayoutViewController");
  auto customization = Loader().LoadOfferAssets(offer.CustomizationAsset());
  return std::make_shared<shop::OfferViewController>(_world, ViewTemplate(shop::kOfferStoreLayoutViewTemplate), offer,
                                                     services, std::move(customization), false);
}

std::shared_ptr<shop::DoubleOfferViewController> ViewControllerFactory::CreateOfferStoreDoubleLayoutLeftViewController(
    const metagame::IOffer& offer) {
  shop::OfferViewServices services = OfferServices("CreateOfferStoreDoubleLayoutLeftViewController");
  // The art is looked up by the name the offer itself carries, so two offers on the same template
  // can still look different.
  auto customization = Loader().LoadOfferAssets(offer.CustomizationAsset());
  // Left and right use one template; the Side argument is what sets them apart.
  return std::make_shared<shop::DoubleOfferViewController>(
      _world, ViewTemplate(shop::kOfferStoreLayoutDoubleViewTemplate), offer, services, std::move(customization),
      shop::DoubleOfferViewController::Side::Left);
}

std::shared_ptr<shop::DoubleOfferViewController> ViewControllerFactory::CreateOfferStoreDoubleLayoutRightViewController(
    const metagame::IOffer& offer) {
  // Passes its own name rather than sharing one with the left variant, so an error tells which
  // half was being built.
  shop::OfferViewServices services = OfferServices("CreateOfferStoreDoubleLayoutRightViewController");
  auto customization = Loader().LoadOfferAssets(offer.CustomizationAsset());
  return std::make_shared<shop::DoubleOfferViewController>(
      _world, ViewTemplate(shop::kOfferStoreLayoutDoubleViewTemplate), offer, services, std::move(customization),
      shop::DoubleOfferViewController::Side::Right);
}

std::shared_ptr<shop::OfferViewController> ViewControllerFactory::CreateOfferInfoLayoutViewController(
    const metagame::IOffer& offer) {
  // Goes through the same steps as the store layout and differs in the view template alone.
  shop::OfferViewServices services = OfferServices("CreateOfferInfoLayoutViewController");
  auto customization = Loader().LoadOfferAssets(offer.CustomizationAsset());
  return std::make_shared<shop::OfferViewController>(_world, ViewTemplate(shop::kOfferInfoLayoutViewTemplate), offer,
                                                     services, std::move(customization), false);
}

std::shared_ptr<economy::BuyCoinsPopUpViewController> ViewControllerFactory::CreateBuyCoinsPopupViewController(
    shared::IWalletViewController* walletVc) {
  // Reuses the end-of-match popup and then adds the wallet, so a change to how that popup is built
  // reaches both.
  auto popup = CreateEndMatchBuyCoinsPopupViewController();
  popup->SetWalletViewController(walletVc);
  return popup;
}

// The popup comes back with no wallet set. A caller that wants one must set it afterwards, as
// CreateBuyCoinsPopupViewController does.
std::shared_ptr<economy::BuyCoinsPopUpViewController>
ViewControllerFactory::CreateEndMatchBuyCoinsPopupViewController() {
  return std::make_shared<economy::BuyCoinsPopUpViewController>(_world,
                                                                ViewTemplate(economy::kBuyCoinsPopUpViewTemplate));
}

// This button and the strings one below need only the texts, so neither runs any service check.
std::shared_ptr<main_hub::FreeCoinsButtonViewController> ViewControllerFactory::CreateFreeCoinsButtonViewController() {
  return std::make_shared<main_hub::FreeCoinsButtonViewController>(
      _world, ViewTemplate(main_hub::kFreeCoinsButtonViewTemplate), *_texts);
}

std::shared_ptr<main_hub::FreeStringsButtonViewController>
ViewControllerFactory::CreateFreeStringsButtonViewController() {
  return std::make_shared<main_hub::FreeStringsButtonViewController>(
      _world, ViewTemplate(main_hub::kFreeStringsButtonViewTemplate), *_texts);
}

namespace {

// The offer screens of one hub: the factory's layouts, string details and, over the hub, the outfit preview.
class HubOfferScreens final : public shop::IOfferScreens {
 public:
  // `hub` may be null; the offer layouts and string details still work then, and only the outfit
  // preview is unavailable.
  HubOfferScreens(std::weak_ptr<ViewControllerFactory> factory, main_hub::MainHubViewController* hub)
      : factory_(std::move(factory)), hub_(hub) {}

  std::shared_ptr<shop::OfferViewController> CreateOfferStoreLayoutViewController(
      const metagame::IOffer& offer) override {
    return Factory().CreateOfferStoreLayoutViewController(offer);
  }
  std::shared_ptr<shop::OfferViewController> CreateOfferStoreDoubleLayoutLeftViewController(
      const metagame::IOffer& offer) override {
    // The factory returns a DoubleOfferViewController, which is converted to its base here because
    // the interface knows only OfferViewController.
    return Factory().CreateOfferStoreDoubleLayoutLeftViewController(offer);
  }
  std::shared_ptr<shop::OfferViewController> CreateOfferStoreDoubleLayoutRightViewController(
      const metagame::IOffer& offer) override {
    return Factory().CreateOfferStoreDoubleLayoutRightViewController(offer);
  }
  std::shared_ptr<shop::OfferViewController> CreateOfferInfoLayoutViewController(
      const metagame::IOffer& offer) override {
    return Factory().CreateOfferInfoLayoutViewController(offer);
  }
  framework::ViewControllerPtr CreateConsumableSimpleInfoViewController(const std::string& stringId) override {
    return Factory().CreateConsumableSimpleInfoViewController(stringId);
  }
  framework::ViewControllerPtr CreateSkinPreviewViewController(const std::string& skinId, bool canBuy,
                                                               std::function<void()> exit) override {
    // Without a hub there is nothing to show the preview over, so the result is null and `exit` is
    // dropped without being called. Callers have to check for null before presenting.
    if (!hub_) return nullptr;
    return Factory().CreateSkinPreviewViewController(skinId, canBuy, hub_, std::move(exit));
  }

 private:
  // The factory is looked up again on each call instead of being kept as a reference, because it
  // may be gone by the time a screen asks for another.
  ViewControllerFactory& Factory() const { return LockedFactory(factory_, "The offer screens"); }
  // Weak so that a screen holding this object does not keep the whole factory alive.
  std::weak_ptr<ViewControllerFactory> factory_;
  // Not owned: the hub must outlive this object. The `const` fixes which hub is used, while the
  // hub itself can still be changed through it.
  main_hub::MainHubViewController* const hub_;
};

}  // namespace

std::unique_ptr<shop::IOfferScreens> ViewControllerFactory::OfferScreens(main_hub::MainHubViewController* mainHubVc) {
  // weak_from_this does not throw when no shared_ptr owns the factory; it gives an empty pointer,
  // so the trouble would appear only at the first call through Factory().
  return std::make_unique<HubOfferScreens>(weak_from_this(), mainHubVc);
}

// Makes an owned copy of an offer known only by its interface, for callers that need a shared_ptr
// such as CreateOfferButtonViewController. The concrete type is found by trying the three known
// ones in turn. A new kind of offer needs a branch here, or it ends as null.
std::shared_ptr<const metagame::IOffer> ViewControllerFactory::CopyOffer(const metagame::IOffer& offer) {
  // The pointer form of dynamic_cast gives null on a mismatch instead of throwing, which lets the
  // next type be tried. An offer of a class derived from RemoteOffer would match here too, and be
  // copied as a plain RemoteOffer.
  if (const auto* remote = dynamic_cast<const metagame::RemoteOffer*>(&offer))
    return std::make_shared<metagame::RemoteOffer>(*remote);
  if (const auto* special = dynamic_cast<const metagame::SpecialOfferPackData*>(&offer))
    return std::make_shared<metagame::SpecialOfferPackData>(*special);
  if (const auto* arena = dynamic_cast<const metagame::ArenaOfferPackData*>(&offer))
    return std::make_shared<metagame::ArenaOfferPackData>(*arena);
  // An unknown kind of offer is no error here, so the caller must test the result;
  // CreateOfferButtonViewController asserts that its offer is not null.
  return nullptr;
}

std::shared_ptr<shop::OfferButtonViewController> ViewControllerFactory::CreateOfferButtonViewController(
    std::shared_ptr<const metagame::IOffer> offer) {
  // A check for debug builds: with NDEBUG defined it disappears, so callers must make sure
  // themselves that the offer is not null.
  assert(offer);
  // Used for its checks and as a source of fields. The button takes no default contents factory,
  // yet it cannot be built without one, because OfferServices insists on it.
  const shop::OfferViewServices layout = OfferServices("CreateOfferButtonViewController");
  // Has to stay ahead of the return statement, which moves `offer` away.
  auto customization = Loader().LoadOfferAssets(offer->CustomizationAsset());
  // Most fields are taken over from the layout bundle; the bags config is not part of that bundle
  // and comes straight from the config collection.
  shop::OfferButtonServices services{layout.shopCache,
                                     *_configCollection.BagsConfig(),
                                     layout.itemsConfig,
                                     layout.toursConfig,
                                     layout.shopGemsAssets,
                                     layout.shopCoinsAssets,
                                     layout.bagAssets,
                                     layout.itemAssets,
                                     *_texts};
  // The button takes shared ownership of its offer, whereas the layout methods above are given a
  // plain reference.
  return std::make_shared<shop::OfferButtonViewController>(_world, ViewTemplate(shop::kOfferButtonViewTemplate),
                                                           std::move(offer), services, std::move(customization));
}

std::shared_ptr<shop::OfferInfoViewController> ViewControllerFactory::CreateOfferInfoViewController(
    main_hub::MainHubViewController* mainHubVc, const metagame::IOffer& offer) {
  // The wallet is taken from the hub, so this screen has no wallet parameter. The name passed
  // along is this method's, as with the other service lookups.
  shared::IWalletViewController& wallet = HubWallet(mainHubVc, "CreateOfferInfoViewController");
  const std::string viewTemplate = ViewTemplate(shop::kOfferInfoViewTemplate);
  // Turned from a unique_ptr into a shared_ptr, so that it can be held together with the screen
  // below.
  std::shared_ptr<shop::IOfferScreens> screens = OfferScreens(mainHubVc);
  // Refers to `*screens` without owning it. Moving the pointer in the next statement does not move
  // the object, so the reference stays valid.
  shop::OfferInfoServices services{*screens, *mainHubVc, &wallet, mainHubVc->GetMainHubCamera()};
  // Holding `screens` with the view controller is what keeps that reference good after this method
  // returns; a plain make_shared would leave it dangling.
  return MakeHolding<shop::OfferInfoViewController>(std::make_tuple(std::move(screens)), _world, viewTemplate, offer,
                                                    services);
}

std::shared_ptr<shop::PiggyBankButtonViewController> ViewControllerFactory::CreatePiggyBankButtonViewController() {
  return std::make_shared<shop::PiggyBankButtonViewController>(_world, ViewTemplate(shop::kPiggyBankButtonViewTemplate),
                                                               *_cacheCollection.PiggyBankCache, *_texts);
}

namespace {

// Exists so that the two shops can pass their services as a braced list. A named parameter type
// gives the list its type, which std::make_shared cannot deduce from bare braces.
std::shared_ptr<shop::PiggyBankShopViewController> MakePiggyBankShop(engine::World& world,
                                                                     const std::string& viewTemplate,
                                                                     shop::PiggyBankShopServices services) {
  return std::make_shared<shop::PiggyBankShopViewController>(world, viewTemplate, services);
}

}  // namespace

std::shared_ptr<shop::PiggyBankShopViewController> ViewControllerFactory::CreateBigPiggyBankShopViewController() {
  // Checked in a separate statement, so a missing item art is reported before the template and the
  // piggy bank art are fetched.
  assets::IBasicItemAssetFactory& art =
      Needed(_itemAssetsFactory, "CreateBigPiggyBankShopViewController", "the item art");
  // The big and small shops get the same services and differ in their template and in the name
  // used for errors.
  return MakePiggyBankShop(_world, ViewTemplate(shop::kBigPiggyBankShopViewTemplate),
                           {*_cacheCollection.PiggyBankCache, art, *_analytics, Loader().LoadPiggyBankAssets()});
}

std::shared_ptr<shop::PiggyBankShopViewController> ViewControllerFactory::CreateSmallPiggyBankShopViewController() {
  assets::IBasicItemAssetFactory& art =
      Needed(_itemAssetsFactory, "CreateSmallPiggyBankShopViewController", "the item art");
  // The piggy bank art is requested from the loader again for each screen; the factory keeps no
  // copy of it here.
  return MakePiggyBankShop(_world, ViewTemplate(shop::kSmallPiggyBankShopViewTemplate),
                           {*_cacheCollection.PiggyBankCache, art, *_analytics, Loader().LoadPiggyBankAssets()});
}

std::shared_ptr<shop::PiggyBankPopupViewController> ViewControllerFactory::CreatePiggyBankPopupViewController(
    shared::IWalletViewController& walletVc, const std::string& location, main_hub::PiggyBankPopupMode mode) {
  assets::IBasicItemAssetFactory& art =
      Needed(_itemAssetsFactory, "CreatePiggyBankPopupViewController", "the item art");
  // The services type is written out because make_shared cannot take a bare braced list. The
  // wallet is a reference, so unlike the coin popup this one cannot be created without a wallet.
  return std::make_shared<shop::PiggyBankPopupViewController>(
      _world, ViewTemplate(shop::kPiggyBankPopupViewTemplate),
      shop::PiggyBankPopupServices{*_cacheCollection.PiggyBankCache, art, *_analytics, *_texts, walletVc,
                                   Loader().LoadPiggyBankAssets()},
      location, mode);
}

// Needs nothing but its template, so it can be built even when the item art that the other piggy
// bank popup requires is missing.
std::shared_ptr<shop::PiggyBankTutorialPopupViewController>
ViewControllerFactory::CreatePiggyBankTutorialPopupViewController() {
  return std::make_shared<shop::PiggyBankTutorialPopupViewController>(
      _world, ViewTemplate(shop::kPiggyBankTutorialPopupViewTemplate));
}

}  // namespace screens
