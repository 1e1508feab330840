#pragma once

// The view builders of the economy's card widgets, registered with the
// world under "economy.<view type>" the way every screen library does; the
// screens that hold the cards name them in their own templates. Each part
// is an object named after its role ("ItemCardName", "StringCardTopCount"),
// so a screen's tests read a card as a player sees it. Frame-loop only.

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace economy {

class BagContentView;

inline constexpr const char* kItemCardViewBuilder = "economy.ItemCardView";
inline constexpr const char* kItemCardAttributeViewBuilder = "economy.ItemCardAttributeView";
inline constexpr const char* kUpgradeableAttributeViewBuilder = "economy.UpgradeableAttributeView";
inline constexpr const char* kTooltipAttributeViewBuilder = "economy.TooltipAttributeView";
inline constexpr const char* kConsumableCardViewBuilder = "economy.ConsumableCardView";
inline constexpr const char* kConsumableAttributeViewBuilder = "economy.ConsumableAttributeView";
inline constexpr const char* kCurrencyCardViewBuilder = "economy.CurrencyCardView";

// The bag's prize scenes and their parts.
inline constexpr const char* kNewCardTimelinePlayerBuilder = "economy.NewCardTimelinePlayer";
inline constexpr const char* kNewCharacterTimelinePlayerBuilder = "economy.NewCharacterTimelinePlayer";
inline constexpr const char* kCardAnimationTweenerBuilder = "economy.CardAnimationTweener";
inline constexpr const char* kCardSpawnerBuilder = "economy.CardSpawner";
inline constexpr const char* kPrizeSummaryBuilder = "economy.PrizeSummary";
inline constexpr const char* kPrizeRerollBuilder = "economy.PrizeReroll";
// An item card whose animator has the states "shake1" and "shake2"; its
// parts lie under its first child.
inline constexpr const char* kPrizeRerollCardBuilder = "economy.PrizeRerollCard";
inline constexpr const char* kRerollBallTrailBuilder = "economy.RerollBallTrail";
inline constexpr const char* kRerollSpeedLinesBuilder = "economy.RerollSpeedLines";
inline constexpr const char* kRerollCardBurnBuilder = "economy.RerollCardBurn";
inline constexpr const char* kRerollCardShadowBuilder = "economy.RerollCardShadow";

// The bag opening screen: its view in the view bundle, and the bag look's
// timeline template (a BagPresenter with the spawner, the summary and the
// reroll view over a canvas "BagCanvas"; the tap area "BagTapArea" with the
// full-screen button "BagNextButton" and the indicator "BagTapIndicator";
// the bag "BagModel" with its mesh, shadow "BagShadow" and spawn point; the
// bag camera "BagCamera" under its rig "BagCameraRig"; the card camera).
inline constexpr const char* kBagOpenViewTemplate = "BagOpenView";
inline constexpr const char* kBagOpenViewBuilder = "economy.BagOpenView";
inline constexpr const char* kBagTimelineBuilder = "economy.BagTimeline";
// The bag timeline's marker track, and where its segments begin (seconds):
// the fall from 0, then the closed idle loop, the opening, the open idle
// loop, the next-card throw and the empty idle loop, each 1 s long; a card
// leaves the bag 0.5 s into the opening and 0.3 s into a throw.
inline constexpr const char* kBagMarkerTrack = "BagMarkers";
inline constexpr float kBagClosedIdleStart = 1.0f;
inline constexpr float kBagOpenStart = 2.0f;
inline constexpr float kBagOpenIdleStart = 3.0f;
inline constexpr float kBagMoreCardsStart = 4.0f;
inline constexpr float kBagEmptyIdleStart = 5.0f;
inline constexpr float kBagSegmentSeconds = 1.0f;
inline constexpr float kBagOpeningPrizeSeconds = 0.5f;
inline constexpr float kBagThrowPrizeSeconds = 0.3f;

// The reveals' timelines: the character shows up at 1 s and both finish
// animating at 4 s (their own button dismisses them from then on).
inline constexpr double kRevealCharacterSeconds = 1.0;
inline constexpr double kRevealFinishedSeconds = 4.0;
// The columns of the summary and reroll grids as templated (before a layout applies).
inline constexpr int kPrizeGridColumns = 4;
// The reroll's burn animation (T).
inline constexpr float kRerollAnimationSeconds = 1.5f;

// The wallet bar: its view in the view bundle, the fly-in it starts per
// gain and the fly-in's coin and gem icons. The bar's background is
// kWalletBarHeight high at anchored y 0.
inline constexpr const char* kWalletViewTemplate = "WalletView";
inline constexpr const char* kWalletViewBuilder = "economy.WalletView";
inline constexpr const char* kWalletFlyInBuilder = "economy.WalletFlyIn";
inline constexpr const char* kWalletCoinBuilder = "economy.WalletCoin";
inline constexpr const char* kWalletGemBuilder = "economy.WalletGem";
inline constexpr float kWalletBarHeight = 220.0f;
// The buy-coins popup, whose enter effect is the popups' (shared::kPopupEnterSeconds).
inline constexpr const char* kBuyCoinsPopUpViewTemplate = "BuyCoinsPopUpView";
inline constexpr const char* kBuyCoinsPopUpViewBuilder = "economy.BuyCoinsPopUpView";
// A gem-pack cell (the shop's gems section and the gems promotion): the
// picture "GemPackImage", the texts "GemPackQuantity" and "GemPackPrice",
// the marks "GemPackSpecialOffer" and "GemPackEnough", the loading overlay
// "GemPackLoading" (its panel "GemPackLoadingPanel"); the whole cell is its
// button, and its enter effect is the popups' (shared::kPopupEnterSeconds).
inline constexpr const char* kShopGemsViewCellBuilder = "economy.ShopGemsViewCell";
// The gems promotion popup: the picture "GemsPromotionPicture", the cells'
// holder "GemsPromotionCells" and the close button "GemsPromotionClose";
// its enter effect is the popups'.
inline constexpr const char* kGemsPromotionViewTemplate = "GemsPromotionView";
inline constexpr const char* kGemsPromotionViewBuilder = "economy.GemsPromotionView";
// The upgrade result popup and its attribute row, whose entry effect fades
// the row in and grows its bar over kUpgradeRowEnterSeconds.
inline constexpr const char* kUpgradeItemViewTemplate = "UpgradeItemView";
inline constexpr const char* kUpgradeItemViewBuilder = "economy.UpgradeItemView";
inline constexpr const char* kUpgradeAttributeViewBuilder = "economy.UpgradeAttributeView";
inline constexpr float kUpgradeRowEnterSeconds = 0.4f;

// The bag information popup (the slot's, the shop's and the ranking's): the
// name "BagContentName", the picture "BagContentImage", the close button
// "BagContentClose", the counts "BagContentTotal", "BagContentRare",
// "BagContentEpic", "BagContentUnique" (each in its "<name>Panel") or
// "BagContentLootOnlyTotal", the time "BagContentTimeRemaining" with the
// clock hand "BagContentClockHand", the buttons "BagContentStartUnlocking",
// "BagContentOpenNow" (its price "BagContentOpenNowPrice"),
// "BagContentShopBuy" ("BagContentShopPrice") and "BagContentSpeedUp"
// ("BagContentSpeedUpMinutes"), the notice "BagContentAnotherInProgress" and
// the league line "BagContentLeagueBonusText"; its enter effect is the popups'.
inline constexpr const char* kBagContentViewTemplate = "BagContentView";
inline constexpr const char* kBagContentViewBuilder = "economy.BagContentView";
// The parts above on `root` for `view` (a BagContentView or a view built on it), which is on `root`.
void BuildBagContentParts(engine::GameObject& root, BagContentView& view);
// The full-slots warning: the buttons "BagSlotsFullYes" and "BagSlotsFullClose".
inline constexpr const char* kBagSlotsFullViewTemplate = "BagSlotsFullView";
inline constexpr const char* kBagSlotsFullViewBuilder = "economy.BagSlotsFullView";
// A bag icon of a tour's bag rewards: the picture "BagMiniImage" (a tap on
// the mini opens its tooltip under "BagMiniTooltips") and the count "BagMiniAmount".
inline constexpr const char* kBagMiniViewBuilder = "economy.BagMiniView";
// The double-loss offer: the texts "DoubleLossCoins", "DoubleLossOldPrice",
// "DoubleLossNewPrice" (on the button "DoubleLossBuy"), "DoubleLossPercentage",
// "DoubleLossTourNumber", "DoubleLossText" and the button "DoubleLossClose";
// its home button "DoubleLossButton" with "DoubleLossButtonCoins" and
// "DoubleLossButtonGems". The enter effects are the popups'.
inline constexpr const char* kDoubleLossOfferViewTemplate = "DoubleLossOfferView";
inline constexpr const char* kDoubleLossOfferViewBuilder = "economy.DoubleLossOfferView";
inline constexpr const char* kDoubleLossOfferButtonViewTemplate = "DoubleLossOfferButtonView";
inline constexpr const char* kDoubleLossOfferButtonViewBuilder = "economy.DoubleLossOfferButtonView";
// The string popups. A pack cell: the card, the texts "StringPackQuantity"
// and "StringPackPrice", the layers "StringPackLayer0" to "StringPackLayer2",
// the button "StringPackButton", an enter effect of kStringPackEnterSeconds.
// A flying card: "StringFlightQuantity" over its picture, kStringFlightSeconds
// from its start to its landing.
inline constexpr const char* kShopConsumableInnerViewCellBuilder = "economy.ShopConsumableInnerViewCell";
inline constexpr const char* kShopBuyConsumableAnimationCardBuilder = "economy.ShopBuyConsumableAnimationCard";
inline constexpr double kStringPackEnterSeconds = 0.3;
inline constexpr double kStringFlightSeconds = 0.5;
// The string info popup, the rookie string's with its badge
// "StringInfoRookieBadge": the name "StringInfoName", the count
// "StringInfoQuantity" or the sign "StringInfoInfinity" in the holder
// "StringInfoCount" (padded kStringInfoEquipRoom on the right for the equip
// area), the buttons "StringInfoEquip", "StringInfoEquipDisabled" and
// "StringInfoClose", the states "StringInfoEquipped" and
// "StringInfoEquippedZero", the chips "StringInfoAttributes", the label
// "StringInfoBuyMore", the packs "StringInfoPacks", the flying cards under
// "StringInfoFlights"; the count's bounce and glow and the card glow last
// kStringInfoEffectSeconds; the entry effect is the popups'.
inline constexpr const char* kConsumableInfoViewTemplate = "ShopBuyConsumableView";
inline constexpr const char* kConsumableInfoViewBuilder = "economy.ShopBuyConsumableView";
inline constexpr const char* kRookieConsumableInfoViewTemplate = "ShopBuyRookieConsumableView";
inline constexpr const char* kRookieConsumableInfoViewBuilder = "economy.ShopBuyRookieConsumableView";
inline constexpr float kStringInfoEquipRoom = 280.0f;
inline constexpr double kStringInfoEffectSeconds = 0.2;
// The simple string info popup: "StringSimpleName", the chips
// "StringSimpleAttributes", the close button "StringSimpleClose".
inline constexpr const char* kConsumableSimpleInfoViewTemplate = "ConsumableSimpleInfoView";
inline constexpr const char* kConsumableSimpleInfoViewBuilder = "economy.ConsumableSimpleInfoView";

// The full width of an attribute row's bar, in the template's units.
inline constexpr float kAttributeBarWidth = 400.0f;

// The maxed-card trade's popups, each with the popups' enter effect:
// - the available popup: "MaxedTradeAvailableClose", "MaxedTradeAvailableStore";
// - the open confirmation: its card (kMaxedCardViewBuilder) in
//   "MaxedTradeConfirmCard", the quantity "MaxedTradeConfirmQuantity",
//   "MaxedTradeConfirmClose", "MaxedTradeConfirmTrade";
// - the info popup (also the buy-refresh popup): "MaxedTradeInfoDescription",
//   the buttons "MaxedTradeInfoGotIt" and "MaxedTradeInfoRefresh" (its price
//   "MaxedTradeInfoGems"), "MaxedTradeInfoClose".
// The card: an item card with the glows "MaxedCardCommonFx", "MaxedCardRareFx", "MaxedCardEpicFx".
inline constexpr const char* kMaxedCardTradeAvailablePopupViewTemplate = "MaxedCardTradeAvailablePopupView";
inline constexpr const char* kMaxedCardTradeAvailablePopupViewBuilder = "economy.MaxedCardTradeAvailablePopupView";
inline constexpr const char* kMaxedCardTradeOpenConfirmationPopupViewTemplate =
    "MaxedCardTradeOpenConfirmationPopupView";
inline constexpr const char* kMaxedCardTradeOpenConfirmationPopupViewBuilder =
    "economy.MaxedCardTradeOpenConfirmationPopupView";
inline constexpr const char* kMaxedCardTradeInfoPopupViewTemplate = "MaxedCardTradeInfoPopupView";
inline constexpr const char* kMaxedCardTradeInfoPopupViewBuilder = "economy.MaxedCardTradeInfoPopupView";
inline constexpr const char* kMaxedCardViewBuilder = "economy.MaxedCardView";
// The prism bag's scene, the "prism-bag" look's timeline template: the
// full-screen tap "PrismBagScreen", the bag "PrismBag" with its animator,
// the traded card "PrismBagTradedCard", the timelines "PrismBagShow"
// (kPrismBagShowSeconds), "PrismBagOpen" (kPrismBagOpenSeconds, calling
// RevealCards at its end) and "PrismBagSummaryShow", the option slots
// "PrismOption0" (row "PrismBagOneCardRow"), "PrismOption1" and
// "PrismOption2" (row "PrismBagTwoCardsRow"), each with "<slot>Card",
// "<slot>Confirm", "<slot>Selected", "<slot>Dark" and the three glows, the
// texts "PrismBagChoose", "PrismBagTapIndicator", "PrismBagErrorText" (in
// the fading "PrismBagError"), the overlay "PrismBagLoading" and the
// summary "PrismBagSummary" with its card slot "PrismSummaryCard".
inline constexpr const char* kPrismBagOpenViewBuilder = "economy.PrismBagOpenView";
inline constexpr double kPrismBagShowSeconds = 1.5;
inline constexpr double kPrismBagOpenSeconds = 2.0;

// The skin screen: the buttons "SkinBack" (image "SkinBackImage"),
// "SkinBuy" (price "SkinBuyPrice"), "SkinLockedBuy" (price
// "SkinLockedPrice"), "SkinUnavailable", "SkinEquip", "SkinNext" and
// "SkinPrevious" under the action buttons "SkinActions"; the marker
// "SkinEquipped", the texts "SkinName", "SkinUnavailableDescription" and
// "SkinPassDescription", the panel "SkinDownloading", the background
// "SkinBackground" and kSkinTierColors tier colours (tier 0 unused).
inline constexpr const char* kSkinSelectionViewTemplate = "SkinSelectionView";
inline constexpr const char* kSkinSelectionViewBuilder = "economy.SkinSelectionView";
inline constexpr int kSkinTierColors = 5;

// Registers the builders above (a later registration replaces them).
void RegisterViewBuilders(engine::World& world);
// The maxed-card trade's part of it (view_templates_trade.cpp).
void RegisterTradeViewBuilders(engine::World& world);
// The wallet's and the popups' part of it (view_templates_popups.cpp).
void RegisterPopupViewBuilders(engine::World& world);
// The bag popups' part of it (view_templates_bags.cpp).
void RegisterBagViewBuilders(engine::World& world);
// The string popups' part of it (view_templates_strings.cpp).
void RegisterStringPopupViewBuilders(engine::World& world);
// The skin screen's part of it (view_templates_skins.cpp).
void RegisterSkinViewBuilders(engine::World& world);

}  // namespace economy
