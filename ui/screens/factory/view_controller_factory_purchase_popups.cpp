/*
 * Builds the out-of-strings popup, the double-loss offer, the offer halves and the shop's buy
 * popups, as controllers on templates that ViewTemplate resolves. A popup that takes plain
 * references to clients or helpers made during the call goes through MakeHolding, with a tuple of
 * the shared pointers that keeps those objects alive along with it; the others come straight from
 * make_shared. Missing art or a missing banner handler ends in a logic_error that carries the
 * operation's name. The two helper classes point back at the factory weakly, so an open popup does
 * not keep the factory alive.
 */
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

#include "services/localization_format.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/factory/screen_holding.h"
#include "ui/screens/factory/view_controller_factory.h"
#include "ui/screens/shop/view_templates.h"

namespace screens {
namespace {

constexpr const char* kOutOfStringsPopupViewTemplate = "OutOfStringsPopupView";

// Only builds the error; the caller throws it.
// Missing("CreateDoubleLossOfferButtonViewController", "the shop's coin art") reads
// "CreateDoubleLossOfferButtonViewController needs the shop's coin art: none given", and the tests
// compare that text whole, so a change of wording here shows up there.
std::logic_error Missing(const char* operation, const char* what) {
  return std::logic_error(std::string(operation) + " needs " + what + ": none given");
}

// The out-of-strings popup's gems promotion: built by the factory and
// presented over the popup, which is the screen on top when it asks.
class PopupGemsPromotion final : public match_flow::IGemsPromotionPresenter {
 public:
  explicit PopupGemsPromotion(std::weak_ptr<ViewControllerFactory> factory) : factory_(std::move(factory)) {}

  // Called once the popup exists, since the popup needs this presenter for its own construction.
  // The popup holds the presenter, so the way back has to be weak: two shared pointers would keep
  // both alive for good.
  void Over(std::weak_ptr<framework::ViewController> presenting) { presenting_ = std::move(presenting); }

  // Makes the promotion through the factory, fills it in, and presents it last. closed runs at
  // once when the factory or the popup is gone, otherwise when the promotion reports that it is
  // closed.
  void ShowGemsPromotion(shared::IWalletViewController* walletVc, int32_t missingGems, const std::string& location,
                         std::function<void()> closed) override {
    // Both are locked for the length of the call, so neither can go away between the check and the
    // presentation.
    const std::shared_ptr<ViewControllerFactory> factory = factory_.lock();
    const std::shared_ptr<framework::ViewController> presenting = presenting_.lock();
    if (!factory || !presenting) {
      // Nothing to show it over: the popup must not stay blocked.
      if (closed) closed();
      return;
    }
    const std::shared_ptr<economy::GemsPromotionViewController> promotion =
        factory->CreateGemsPromotionViewController(walletVc);
    promotion->SetupView(missingGems, location);
    // The callback is handed to the promotion itself. Capturing the shared pointer there would
    // make the promotion own itself, so it captures a weak one.
    const std::weak_ptr<economy::GemsPromotionViewController> weak = promotion;
    promotion->SetupCallbacks(
        [weak, closed = std::move(closed)] {
          // The promotion is dismissed, then destroyed, and closed comes last. If the promotion is
          // already gone, closed still runs, so the popup gets its answer either way.
          if (const auto shown = weak.lock()) {
            shown->DismissViewController();
            shown->Destroy();
          }
          // closed may be empty, and calling an empty std::function throws.
          if (closed) closed();
        },
        nullptr);
    presenting->PresentViewController(promotion);
  }

 private:
  const std::weak_ptr<ViewControllerFactory> factory_;
  // Empty until Over is called, and a request made before that only runs closed.
  std::weak_ptr<framework::ViewController> presenting_;
};

// The double-loss offer's view of the factory: the gems promotion it opens
// over itself when the gems are short.
class DoubleLossOfferScreens final : public economy::IEconomyViewControllerFactory {
 public:
  explicit DoubleLossOfferScreens(std::weak_ptr<ViewControllerFactory> factory) : factory_(std::move(factory)) {}

  // Gives null once the factory is gone.
  std::shared_ptr<main_hub::IGemsPromotionViewController> CreateGemsPromotionViewController(
      shared::IWalletViewController* wallet) override {
    const std::shared_ptr<ViewControllerFactory> factory = factory_.lock();
    return factory ? factory->CreateGemsPromotionViewController(wallet) : nullptr;
  }

 private:
  const std::weak_ptr<ViewControllerFactory> factory_;
};

}  // namespace

shared::OutOfStringsPopupPtr ViewControllerFactory::CreateOutOfStringsPopupViewController(
    shared::IWalletViewController* walletVc, const std::string& location) {
  constexpr const char* kOperation = "CreateOutOfStringsPopupViewController";
  // Checked before the template, the clients and the presenter, so that a refusal leaves nothing
  // half built.
  if (!_itemAssetsFactory) throw Missing(kOperation, "the item art");
  const std::string viewTemplate = ViewTemplate(kOutOfStringsPopupViewTemplate);
  // The presenter comes before the popup because the dependencies refer to it; the popup is made
  // known to it afterwards, through Over.
  auto promotion = std::make_shared<PopupGemsPromotion>(weak_from_this());
  std::shared_ptr<metagame::IPlayerClient> playerClient = _clientFactory->CreatePlayerClient();
  std::shared_ptr<metagame::IShopClient> shopClient = _clientFactory->CreateShopClient();
  match_flow::OutOfStringsPopupViewController::Dependencies dependencies{*promotion,
                                                                         *playerClient,
                                                                         *shopClient,
                                                                         *_configCollection.ItemsConfig(),
                                                                         *_cacheCollection.PlayerCache,
                                                                         *_cacheCollection.InventoryCache,
                                                                         *_cacheCollection.ShopCache,
                                                                         *_itemAssetsFactory,
                                                                         *_analytics,
                                                                         *_texts,
                                                                         *_wireframe};
  // The dependencies were filled by dereferencing the presenter and the two clients, which are
  // local to this call, so the tuple has to hold them for the popup. Moving the client pointers
  // into it leaves the clients themselves where they are, and the references taken above stay
  // good.
  auto popup = MakeHolding<match_flow::OutOfStringsPopupViewController>(
      std::make_tuple(promotion, std::move(playerClient), std::move(shopClient)), _world, viewTemplate,
      std::move(dependencies), location, walletVc);
  promotion->Over(popup);
  return popup;
}

// Nothing is made here for the button to hold: the caches and the coin art are reached through the
// factory's own members, so make_shared is enough.
std::shared_ptr<economy::DoubleLossOfferButtonViewController>
ViewControllerFactory::CreateDoubleLossOfferButtonViewController() {
  if (!_shopCoinsFactory) throw Missing("CreateDoubleLossOfferButtonViewController", "the shop's coin art");
  return std::make_shared<economy::DoubleLossOfferButtonViewController>(
      _world, ViewTemplate(economy::kDoubleLossOfferButtonViewTemplate), *_cacheCollection.ShopCache,
      *_cacheCollection.OneTimeOfferCache, *_shopCoinsFactory);
}

std::shared_ptr<economy::DoubleLossOfferViewController> ViewControllerFactory::CreateDoubleLossOfferViewController(
    const std::string& tourId, main_hub::MainHubViewController* mainHubVc) {
  constexpr const char* kOperation = "CreateDoubleLossOfferViewController";
  // Comes first, so a null main hub is refused under this operation's name before the banner
  // handler is looked at.
  shared::IWalletViewController& wallet = HubWallet(mainHubVc, kOperation);
  if (!_bannerHandler) throw Missing(kOperation, "the banner handler");
  const std::string viewTemplate = ViewTemplate(economy::kDoubleLossOfferViewTemplate);
  // Read once into a local copy, and the controller is built from that copy rather than from a
  // second read of the cache.
  const networking::MatchEndOfferMessage offer = _cacheCollection.OneTimeOfferCache->GetOffer();
  std::shared_ptr<metagame::IShopClient> shopClient = _clientFactory->CreateShopClient();
  auto screens = std::make_shared<DoubleLossOfferScreens>(weak_from_this());
  economy::DoubleLossOfferServices services{*shopClient,
                                            *_cacheCollection.PlayerCache,
                                            *_cacheCollection.ShopCache,
                                            *_cacheCollection.OneTimeOfferCache,
                                            *_configCollection.ToursConfig(),
                                            *screens,
                                            *_analytics,
                                            *_bannerHandler,
                                            *_texts};
  // The services refer to the shop client and to screens, both made in this call, so the tuple
  // keeps both with the controller.
  return MakeHolding<economy::DoubleLossOfferViewController>(std::make_tuple(std::move(shopClient), screens), _world,
                                                             viewTemplate, tourId, offer, std::move(services), &wallet);
}

// Builds one half of a two-offer row, so a full row takes two calls, one for each side. The tests
// expect the left half anchored at x = 0 and the right one at x = 1.
std::shared_ptr<shop::DoubleOfferViewController> ViewControllerFactory::CreateOfferStoreDoubleLayoutViewController(
    const metagame::IOffer& offer, shop::DoubleOfferViewController::Side side) {
  // Gathered before the offer's assets are asked for, so a refusal here starts no loading.
  shop::OfferViewServices services = OfferServices("CreateOfferStoreDoubleLayoutViewController");
  auto customization = Loader().LoadOfferAssets(offer.CustomizationAsset());
  return std::make_shared<shop::DoubleOfferViewController>(
      _world, ViewTemplate(shop::kOfferStoreLayoutDoubleViewTemplate), offer, services, std::move(customization), side);
}

std::shared_ptr<shop::ShopConfirmBuyCurrencyViewController> ViewControllerFactory::CreateShopBuyCoinsController(
    const shop::ShopCoinsInfo& packInfo, shared::IWalletViewController* walletVc) {
  // The price becomes text here because the confirm popup takes its price as a string; the reward
  // stays a number.
  return CreateShopConfirmBuyViewController(
      packInfo.cellImage, packInfo.cellTitle, packInfo.cellReward,
      services::FormatLocalizedText("{0:n0}", {static_cast<int64_t>(packInfo.cellPrice)}), walletVc);
}

// An empty packImage is passed on as it is, so a pack without a picture is not refused here.
std::shared_ptr<shop::ShopConfirmBuyCurrencyViewController> ViewControllerFactory::CreateShopConfirmBuyViewController(
    std::optional<engine::Sprite> packImage, const std::string& packTitle, int32_t packReward,
    const std::string& packPrice, shared::IWalletViewController* walletVc) {
  return std::make_shared<shop::ShopConfirmBuyCurrencyViewController>(
      _world, ViewTemplate(shop::kShopConfirmBuyCurrencyViewTemplate), std::move(packImage), packTitle, packReward,
      packPrice, walletVc);
}

namespace {

// The shop client is the client factory's long-lived one; the popup holds it all the same.
std::shared_ptr<shop::ShopBuyCardViewController> MakeShopBuyCard(engine::World& world, const std::string& viewTemplate,
                                                                 std::shared_ptr<metagame::IShopClient> shopClient,
                                                                 shared::IWalletViewController* walletVc) {
  // Taken before the pointer is moved: arguments are evaluated in no fixed order, and
  // dereferencing shopClient inside the call below could find it already emptied by the move.
  metagame::IShopClient& client = *shopClient;
  return MakeHolding<shop::ShopBuyCardViewController>(std::make_tuple(std::move(shopClient)), world, viewTemplate,
                                                      client, walletVc);
}

}  // namespace

// Cards and characters share one controller type and one helper; only the template differs.
std::shared_ptr<shop::ShopBuyCardViewController> ViewControllerFactory::CreateShopBuyCardViewController(
    shared::IWalletViewController* walletVc) {
  return MakeShopBuyCard(_world, ViewTemplate(shop::kShopBuyCardsViewTemplate), _clientFactory->CreateShopClient(),
                         walletVc);
}

std::shared_ptr<shop::ShopBuyCardViewController> ViewControllerFactory::CreateShopBuyCharacterViewController(
    shared::IWalletViewController* walletVc) {
  return MakeShopBuyCard(_world, ViewTemplate(shop::kShopBuyCharacterViewTemplate), _clientFactory->CreateShopClient(),
                         walletVc);
}

// Takes the configuration instead of a shop client, so there is nothing for it to hold.
std::shared_ptr<shop::ShopBuyRookieConsumableLimitedViewController>
ViewControllerFactory::CreateShopBuyRookieConsumableLimitedViewController(shared::IWalletViewController* walletVc) {
  return std::make_shared<shop::ShopBuyRookieConsumableLimitedViewController>(
      _world, ViewTemplate(shop::kShopBuyRookieConsumableLimitedViewTemplate), *_configuration, walletVc);
}

}  // namespace screens
