#pragma once

// The view builders of the team screens, registered with the world under
// "team.<view>"; they use the economy's card widgets, whose builders must
// be registered too (economy::RegisterViewBuilders). Frame-loop only.

#include "platform/engine/world.h"

namespace team {

// The upgrade card popup in its card and its character layout: the body
// "UpgradeCardBody" (kUpgradeCardBodyHeight high, kInfoCardHeightDelta
// less in the read-only layout) with the card, name, rarity tag, maximum
// text, the see-maximum control "UpgradeCardSeeMax", the rows
// "UpgradeCardAttributes", the buttons "UpgradeCardUpgrade",
// "UpgradeCardUpgradeDisabled", "UpgradeCardUpgradeMax", "UpgradeCardEquip",
// "UpgradeCardClose" and the badge "UpgradeCardEquipped".
inline constexpr const char* kUpgradeCardViewTemplate = "UpgradeCardView";
inline constexpr const char* kUpgradeCharacterViewTemplate = "UpgradeCharacterView";
inline constexpr const char* kUpgradeCardViewBuilder = "team.UpgradeCardView";
inline constexpr const char* kUpgradeCharacterViewBuilder = "team.UpgradeCharacterView";
inline constexpr float kUpgradeCardBodyHeight = 1800.0f;
inline constexpr float kInfoCardHeightDelta = 260.0f;

// The deck rename popup: the window "ChangeDeckNameWindow" (anchored at the
// screen's top, kChangeDeckNameWindowY down, kChangeDeckNameWindowHeight
// high) with the title "ChangeDeckNameTitle", the description
// "ChangeDeckNameDescription", the field "ChangeDeckNameInput" and the
// buttons "ChangeDeckNameConfirm", "ChangeDeckNameConfirmDisabled" and
// "ChangeDeckNameCancel".
inline constexpr const char* kChangeDeckNameViewTemplate = "ChangeDeckNameView";
inline constexpr const char* kChangeDeckNameViewBuilder = "team.ChangeDeckNameView";
inline constexpr float kChangeDeckNameWindowY = -900.0f;
inline constexpr float kChangeDeckNameWindowHeight = 800.0f;

// The equip card screen: the header "EquipCardCategory" and
// "EquipCardCompletion", the card grid "EquipCardCards" (kEquipCardColumns
// columns of economy item cards), the close button "EquipCardClose", the
// enter transition on the panel "EquipCardPanel" and the content's on the
// grid (kEquipCardContentSeconds).
inline constexpr const char* kEquipCardViewTemplate = "EquipCardView";
inline constexpr const char* kEquipCardViewBuilder = "team.EquipCardView";
inline constexpr int kEquipCardColumns = 3;
inline constexpr float kEquipCardContentSeconds = 0.3f;

// The deck views, parts of the Team and profile screens: the deck
// "team.DeckView" (the item cards "DeckCard0" to "DeckCard6" by slot and the
// string card "DeckStringCard", three to a row, with the popups' enter
// effect), a deck tab "team.DeckTabItem" (the containers "DeckTabSelected"
// and "DeckTabUnselected", each with its index label, the latter's button
// "DeckTabButton"), and the stats panel "team.DeckStatsView" (the images
// "DeckStatsTopLeft", "DeckStatsTop" and "DeckStatsMain").
inline constexpr const char* kDeckViewBuilder = "team.DeckView";
inline constexpr const char* kDeckTabItemBuilder = "team.DeckTabItem";
inline constexpr const char* kDeckStatsViewBuilder = "team.DeckStatsView";

// The character screens: the compare row "team.AttributeCompareView"
// (panels "CompareLeftPanel" and "CompareRightPanel" with their "...Icon",
// "...Value", "...Bar", "...MaxBar" and "...Arrow", the name "CompareName"
// over the tooltip's button), the portrait "team.CharacterButtonView", the
// carousel's card "team.CharacterDeckCardView" (kCharacterCardRows rows;
// the texts, buttons and tags "CharacterCard<part>", the tags' effects
// kCharacterCardTagSeconds long), the comparison "CharacterCompareView"
// (portraits, names and descriptions "ComparePlayer..." and
// "CompareOpponent...", kCharacterCompareRows rows "CompareRow<i>", the
// control "CompareSeeMax", the button "CompareClose") and the deck screen
// "CharacterDeckView" (the carousel "CharacterDeckCarousel" in the card
// holder "CharacterDeckCardHolder", the strip "CharacterDeckStrip"
// kCharacterStripY below the top, the button "CharacterDeckClose").
inline constexpr const char* kAttributeCompareViewBuilder = "team.AttributeCompareView";
inline constexpr const char* kCharacterButtonViewBuilder = "team.CharacterButtonView";
inline constexpr const char* kCharacterDeckCardViewBuilder = "team.CharacterDeckCardView";
inline constexpr const char* kCharacterCompareViewTemplate = "CharacterCompareView";
inline constexpr const char* kCharacterCompareViewBuilder = "team.CharacterCompareView";
inline constexpr const char* kCharacterDeckViewTemplate = "CharacterDeckView";
inline constexpr const char* kCharacterDeckViewBuilder = "team.CharacterDeckView";
// The player comparison of "EndMatchCompareView" and "MatchLogCompareView":
// per side "ComparePlayer<part>" and "CompareOpponent<part>" (Winner,
// Avatar, Character, Name, Trophies in TrophiesGroup, StringName,
// StringIcon), the result "CompareResult" and score "CompareScore" over
// "CompareScoreBackground", kComparePlayerRows rows in "CompareStats", the
// badge "CompareTournamentCap" and the button "CompareClose".
inline constexpr const char* kComparePlayerViewBuilder = "team.ComparePlayerView";
inline constexpr const char* kMatchLogCompareViewTemplate = "MatchLogCompareView";
inline constexpr int kComparePlayerRows = 5;
inline constexpr const char* kGrayscaleMaterial = "Grayscale";
inline constexpr int kCharacterCardRows = 5;
inline constexpr int kCharacterCompareRows = 5;
inline constexpr float kCharacterCardHeight = 1800.0f;
inline constexpr float kCharacterCardTagSeconds = 0.3f;
inline constexpr float kCharacterStripY = -2150.0f;

// The strings screen: the title "EquipConsumableTitle", the string cards in
// the grid "EquipConsumableCards" (kEquipConsumableColumns wide), the close
// button "EquipConsumableClose"; the enter effect lasts
// kEquipConsumableEnterSeconds, the content's kEquipConsumableContentSeconds
// from half of it.
inline constexpr const char* kEquipConsumableViewTemplate = "EquipConsumableView";
inline constexpr const char* kEquipConsumableViewBuilder = "team.EquipConsumableView";
inline constexpr int kEquipConsumableColumns = 3;
inline constexpr double kEquipConsumableEnterSeconds = 0.4;
inline constexpr double kEquipConsumableContentSeconds = 0.3;

// The string picker's templates, registered under the match-flow names
// (match_flow/view_templates.h): the action card (the string card, the
// button "CardAction" with its label "CardActionLabel" and gem icon
// "CardActionGem", the loading overlay "CardLoading"), the panel (the timer
// "consumableEquipViewTimer" with "consumableEquipViewTimerText" and
// "consumableEquipViewTimerFill", the cards "consumableEquipViewCards", the
// close button "consumableEquipViewClose") and the open button.

// The Team tab: the power "LineupDeckPower", the attribute rows
// "LineupAttributes" (economy attribute rows) with their tooltips in
// "LineupTooltips", the download panel "LineupDownloading", the deck
// "LineupDeck" (team.DeckView), the deck tabs "LineupDeckTabs"
// (team.DeckTabItem), the stats "LineupDeckStats", the gradient
// "LineupGradient", the play style "LineupPlayStyle", the skins button
// "LineupSkins", the name "LineupDeckName" on its button
// "LineupDeckNameButton" with the pencil "LineupDeckNamePencil".
inline constexpr const char* kLineupViewTemplate = "LineupView";
inline constexpr const char* kLineupViewBuilder = "team.LineupView";

// Registers the builders above (a later registration replaces them).
void RegisterViewBuilders(engine::World& world);
// The character screens' part of it.
void RegisterCharacterViewBuilders(engine::World& world);
// The strings screen's and the string picker's part of it (view_templates_strings.cpp).
void RegisterStringViewBuilders(engine::World& world);
// A string's row (EquipConsumableCellView): "EquipConsumableCellName", "EquipConsumableCellImage",
// "EquipConsumableCellQuantity", "EquipConsumableCellInfinity", the tags "EquipConsumableCellRecommended" and
// "EquipConsumableCellEquipped", the icon row "EquipConsumableCellAttributes", "EquipConsumableCellBuff" and the
// row's button "EquipConsumableCell".
inline constexpr const char* kEquipConsumableCellViewBuilder = "team.EquipConsumableCellView";

}  // namespace team
