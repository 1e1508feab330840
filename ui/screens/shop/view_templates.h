#pragma once

// The view builders of the shop's screens and pieces, registered with the
// world under "shop.<view type>" the way every screen library does; the view
// bundle names the screens' templates after their view types. Each part is
// an object named after its role, so a test reads a screen as a player sees
// it. The title bars the shop view creates are built by the section titles'
// own builders (kShopSectionTitleBuilder, kShopSectionClockTitleBuilder),
// which the title bars' library registers. Frame-loop only.

#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace shop {

// The shop tab's page: the scroll area "ShopScroll" (kShopViewportHeight
// high, its own viewport) over the page "ShopPage", a flex column with a
// top inset of kShopPageTopInset that grows with its sections.
inline constexpr const char* kShopViewTemplate = "ShopView";
inline constexpr const char* kShopViewBuilder = "shop.ShopView";
inline constexpr float kShopViewportHeight = 1800.0f;
inline constexpr float kShopPageTopInset = 20.0f;
inline constexpr const char* kShopSectionTitleBuilder = "shop.ShopSectionTitle";
inline constexpr const char* kShopSectionClockTitleBuilder = "shop.ShopSectionClockTitle";
// The locked shop tab: the panel "LockedShopPanel".
inline constexpr const char* kLockedShopViewTemplate = "LockedShopView";
inline constexpr const char* kLockedShopViewBuilder = "shop.LockedShopView";
// The gems section: its cells (economy::kShopGemsViewCellBuilder) in the grid "ShopGemsGrid".
inline constexpr const char* kShopGemsViewTemplate = "ShopGemsView";
inline constexpr const char* kShopGemsViewBuilder = "shop.ShopGemsView";
// The bags section: its cells in the grid "ShopBagsGrid", each with the
// picture "ShopBagImage" and the texts "ShopBagName", "ShopBagDescription"
// and "ShopBagPrice"; the whole cell ("ShopBagPanel") is its button. The
// buy-bag popup is economy::kBagContentViewTemplate.
inline constexpr const char* kShopBagsViewTemplate = "ShopBagsView";
inline constexpr const char* kShopBagsViewBuilder = "shop.ShopBagsView";
inline constexpr const char* kShopBagsViewCellBuilder = "shop.ShopBagsViewCell";
// The daily deals section: its cells in the grid "ShopCardsGrid", built by
// kShopItemCardsViewCellBuilder (a card: "DealCard" with its item card
// "DealCardItem", price "DealCardPrice", locked look "DealCardLocked",
// "DealCardLockedButton" and its label "DealCardMinTour") and
// kShopGiftCardsViewCellBuilder (a gift: "DealGift" with "DealGiftPicture",
// "DealGiftTitle", "DealGiftDescription", "DealGiftQuantity", the currency
// amount "DealGiftCurrency" with its marks, the backgrounds and the ribbon
// "DealGiftTag"). Both carry "<Cell>Buy", "<Cell>SoldOut", "<Cell>Veil" and
// the loading panel "<Cell>LoadingPanel".
inline constexpr const char* kShopCardsViewTemplate = "ShopCardsView";
inline constexpr const char* kShopCardsViewBuilder = "shop.ShopCardsView";
inline constexpr const char* kShopItemCardsViewCellBuilder = "shop.ShopItemCardsViewCell";
inline constexpr const char* kShopGiftCardsViewCellBuilder = "shop.ShopGiftCardsViewCell";
// The maxed-card trade section: the button looks "MaxedTradeButton",
// "MaxedTradeRefreshButton" (its price "MaxedTradeRefreshGems") and
// "MaxedTradeUnavailableButton", and the info button "MaxedTradeInfo".
inline constexpr const char* kShopMaxedCardTradeViewTemplate = "ShopMaxedCardTradeView";
inline constexpr const char* kShopMaxedCardTradeViewBuilder = "shop.ShopMaxedCardTradeView";
// An offers section: its rows in "ShopOffersRows", the footnote "ShopOffersFootnote".
inline constexpr const char* kShopOffersViewTemplate = "ShopOffersView";
inline constexpr const char* kShopOffersViewBuilder = "shop.ShopOffersView";
inline constexpr const char* kShopOffersRowBuilder = "shop.ShopOffersRow";
// The season section's card: the pictures "ShopSeasonCardBackground",
// "ShopSeasonCardCharacter" and "ShopSeasonCardLogo", the season's name
// "ShopSeasonCardName"; the whole card ("ShopSeasonCardButton") is its button.
inline constexpr const char* kShopSeasonCardViewTemplate = "ShopSeasonCardView";
inline constexpr const char* kShopSeasonCardViewBuilder = "shop.ShopSeasonCardView";
// The coins section: its cells in the grid "ShopCoinsGrid", each with the
// picture "ShopCoinImage" and the texts "ShopCoinValue" and "ShopCoinGems";
// the whole cell ("ShopCoinPanel") is its button. The coin pack's
// confirmation popup: "ShopConfirmImage", "ShopConfirmTitle",
// "ShopConfirmReward", the buy button "ShopConfirmBuy" with its text
// "ShopConfirmPrice", and "ShopConfirmClose".
inline constexpr const char* kShopCoinsViewTemplate = "ShopCoinsView";
inline constexpr const char* kShopCoinsViewBuilder = "shop.ShopCoinsView";
inline constexpr const char* kShopCoinsViewCellBuilder = "shop.ShopCoinsViewCell";
inline constexpr const char* kShopConfirmBuyCurrencyViewTemplate = "ShopConfirmBuyCurrencyView";
inline constexpr const char* kShopConfirmBuyCurrencyViewBuilder = "shop.ShopConfirmBuyCurrencyView";
// The deal-card buy popup, two templates of one view: "ShopBuyCardName",
// the item card "ShopBuyCardItem", "ShopBuyCardRarity" (its text
// "ShopBuyCardRarityText"), "ShopBuyCardMaxLevel", the see-maximum area
// "ShopBuyCardSeeMax", the bars under "ShopBuyCardAttributes",
// "ShopBuyCardLeft", the buy button "ShopBuyCardBuy" ("ShopBuyCardPrice")
// and its disabled look "ShopBuyCardSoldOut" ("ShopBuyCardPriceDisabled"),
// "ShopBuyCardClose"; its flights go under "ShopBuyCardFlights".
inline constexpr const char* kShopBuyCardsViewTemplate = "ShopBuyCardsView";
inline constexpr const char* kShopBuyCardsViewBuilder = "shop.ShopBuyCardsView";
inline constexpr const char* kShopBuyCharacterViewTemplate = "ShopBuyCharacterView";
inline constexpr const char* kShopBuyCharacterViewBuilder = "shop.ShopBuyCharacterView";
// One card flight: the source "ShopBuyFlightSource" and the flying card
// "ShopBuyFlightCard", whose effect lasts kShopBuyFlightSeconds.
inline constexpr const char* kShopBuyCardAnimationBuilder = "shop.ShopBuyCardAnimation";
inline constexpr float kShopBuyFlightSeconds = 0.2f;
// The strings section: the rookie string's row "ShopStringsRookieRow" and
// the grid "ShopStringsGrid"; each cell "ShopString" (the rookie one
// "ShopRookieString") holds its card "<Cell>Card", its label "<Cell>Buy"
// and its gem image "<Cell>Gem"; the whole cell is its button.
inline constexpr const char* kShopConsumableViewTemplate = "ShopConsumableView";
inline constexpr const char* kShopConsumableViewBuilder = "shop.ShopConsumableView";
inline constexpr const char* kShopConsumableViewCellBuilder = "shop.ShopConsumableViewCell";
inline constexpr const char* kShopRookieConsumableViewCellBuilder = "shop.ShopRookieConsumableViewCell";
// The rookie pack popup: "ShopRookieQuantity", the buy button
// "ShopRookieBuy" ("ShopRookiePrice"), "ShopRookieClose"; its flights go
// under "ShopRookieFlights".
inline constexpr const char* kShopBuyRookieConsumableLimitedViewTemplate = "ShopBuyRookieConsumableLimitedView";
inline constexpr const char* kShopBuyRookieConsumableLimitedViewBuilder = "shop.ShopBuyRookieConsumableLimitedView";
// The skins section's cards (the section's view, "ShopSkinCardsView", is
// built with the section titles): the card "ShopSkinPanel" is its button,
// over the background "ShopSkinBackground" and its glow "ShopSkinGlow",
// coloured per tier (four tiers); the unlocked look "ShopSkinUnlocked" ("ShopSkinUnlockedPicture",
// "ShopSkinUnlockedName") and the locked look "ShopSkinLocked"
// ("ShopSkinLockedPicture", "ShopSkinLockedName").
inline constexpr const char* kShopSkinCardsViewTemplate = "ShopSkinCardsView";
inline constexpr const char* kShopSkinCardsViewCellBuilder = "shop.ShopSkinCardsViewCell";
// The price button of the popups: the button "BuyButton" over the visual
// root "BuyButtonVisuals" with "BuyButtonSoft" (its text "BuyButtonSoftCost"),
// "BuyButtonHard" ("BuyButtonHardCost") and "BuyButtonFree".
inline constexpr const char* kBuyButtonViewBuilder = "shop.BuyButtonView";

// The offers' contents layouts: the view bundle names each layout's
// template ("BagsSmallOfferContents") and its builder is
// OfferContentsBuilder of that name ("shop.BagsSmallOfferContents"). A fixed
// layout lays its cells in a row: the outfit cell "OfferSkinCell" (its
// stage "OfferSkinStage") or the string cell "OfferStringCell", the bag
// cells "OfferBagCell<n>", then the prize cells "OfferPrize<n>" (built by
// kOfferCellBuilder), with "+" separators between them; a fallback layout
// makes its prize cells under "OfferCells".
inline constexpr const char* kOfferCellBuilder = "shop.OfferCellView";
// The offer layouts: the full-width shop row, the half of a double row and
// the offer popup's body. Its pieces: "OfferTitle", "OfferLeftTitle",
// "OfferLateralTitle", "OfferDescription", "OfferLateralDescription",
// "OfferContents", "OfferTimer", "OfferPurchasesLeft", "OfferFootnote", the
// buy button "OfferBuy" over "OfferHardPriceView" ("OfferHardPrice"),
// "OfferSoftPriceView" ("OfferSoftPrice") and "OfferFree", "OfferValueView"
// ("OfferValue"), the info button "OfferInfo" ("OfferInfoText",
// "OfferStringInfo", "OfferSkinInfo"), "OfferClose", "OfferSoldOut".
inline constexpr const char* kOfferStoreLayoutViewTemplate = "OfferStoreLayoutView";
inline constexpr const char* kOfferStoreLayoutViewBuilder = "shop.OfferStoreLayoutView";
inline constexpr const char* kOfferStoreLayoutDoubleViewTemplate = "OfferStoreLayoutDoubleView";
inline constexpr const char* kOfferStoreLayoutDoubleViewBuilder = "shop.OfferStoreLayoutDoubleView";
inline constexpr const char* kOfferInfoLayoutViewTemplate = "OfferInfoLayoutView";
inline constexpr const char* kOfferInfoLayoutViewBuilder = "shop.OfferInfoLayoutView";
std::string OfferContentsBuilder(const std::string& templateName);

// Registers the builders above (a later registration replaces them).
void RegisterViewBuilders(engine::World& world);
// The catalogue sections' and their popups' builders alone (coins, strings,
// deal cards, skins; RegisterViewBuilders registers them too).
void RegisterCatalogueViewBuilders(engine::World& world);
// The offers' builders alone (RegisterViewBuilders registers them too).
void RegisterOfferViewBuilders(engine::World& world);

}  // namespace shop
