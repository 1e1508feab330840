#pragma once

// The builders of the battle pass's view templates, registered with the
// progression screens' others (RegisterViewBuilders): the hub, its tab
// cells, the season score bar, and the reward track tab with its rows and
// teaser card, the season popup, the season subscriber popup and the
// season pass's perks and rewards summary.
// The parts carry the names below, so that tests find them. Frame-loop only.

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace progression {

inline constexpr const char* kBattlePassProgressBarViewBuilder = "progression.BattlePassProgressBarView";
inline constexpr const char* kBattlePassViewBuilder = "progression.BattlePassView";
inline constexpr const char* kBattlePassTabCellViewBuilder = "progression.BattlePassTabCellView";
inline constexpr const char* kRewardTrackTabItemViewBuilder = "progression.RewardTrackTabItemView";
inline constexpr const char* kTrackTitleCellViewBuilder = "progression.TrackTitleCellView";
inline constexpr const char* kTrackPrizeCellViewBuilder = "progression.TrackPrizeCellView";
inline constexpr const char* kTrackBottomCellViewBuilder = "progression.TrackBottomCellView";
inline constexpr const char* kRewardTrackInputBlockBuilder = "progression.RewardTrackInputBlock";
inline constexpr const char* kBattlePassSeasonPopupViewBuilder = "progression.BattlePassSeasonPopupView";
inline constexpr const char* kBattlePassSubscriberPopupViewBuilder = "progression.BattlePassSubscriberPopupView";
inline constexpr const char* kBattlePassInfoPopupViewBuilder = "progression.BattlePassInfoPopupView";
// Why these: the bar's holder spans the hub's width less the margins; the
// badge at its right end covers the last 120 of it.
inline constexpr float kBattlePassBarWidth = 900.0f;
inline constexpr float kBattlePassBadgeWidth = 120.0f;
// Why these: the reward track fills the hub's tab area; five level rows
// show at once below the title row.
inline constexpr float kRewardTrackHeight = 1600.0f;
inline constexpr float kTrackTitleRowHeight = 200.0f;
inline constexpr float kTrackPrizeRowHeight = 280.0f;

void RegisterBattlePassViewBuilders(engine::World& world);

// The bar: "BattlePassBar" inside "BattlePassBarHolder", the badge holder
// "BattlePassBadgeHolder" (its canvas, the single badge "BattlePassBadge",
// the tier-upgrade holder "BattlePassTierUpgrade" (hidden) with its six
// images and the two tier-up animations), the labels "BattlePassProgress",
// "BattlePassPreviousLevel" and "BattlePassCurrentLevel", the points icon
// "BattlePassPointsIcon", and the objects "BattlePassInProgress" and
// "BattlePassAllDone" (hidden).
void BuildBattlePassProgressBarView(engine::GameObject& root);
// The hub: the headers "BattlePassHeader" (with the character) and
// "BattlePassHeaderPlain", each with its number label ("<header>Number"),
// the labels "BattlePassSeasonEnds" and "BattlePassSeasonTime" (hidden) with
// the clock border "BattlePassClock" (hidden), the tab bar "BattlePassTabs"
// (its holder "BattlePassTabHolder"), the tab containers "BattlePassTabContainer" and "BattlePassTabContent",
// the bar "BattlePassScoreBar" (as above), the buttons "BattlePassSkip" and "BattlePassBack", and
// an enter transition without effects.
void BuildBattlePassView(engine::GameObject& root);
// A tab cell: the button on the root, the labels "BattlePassTabLabel"
// (inactive) and "BattlePassTabActiveLabel", the objects "BattlePassTabOff"
// and "BattlePassTabOn", and the badge "BattlePassTabBadge" with its label
// "BattlePassTabBadgeCount" (hidden).
void BuildBattlePassTabCellView(engine::GameObject& root);
// The reward track tab: the list "RewardTrackList" (its content
// "RewardTrackListContent") over the rows below, the bag tooltip
// (economy's), the input blocker and the teaser card "NextBestPrize"
// (hidden) with its holder "NextBestPrizeHolder", picture
// "NextBestPrizeImage", label "NextBestPrizeLabel", bag spacer and holder.
void BuildRewardTrackTabItemView(engine::GameObject& root);
// The season popup: the panel "SeasonPopupPanel" with the season block
// "SeasonPopupSeason" (the labels "SeasonPopupNumber", "SeasonPopupName" and
// "SeasonPopupTime", the images "SeasonPopupBackground",
// "SeasonPopupBackgroundColor", "SeasonPopupCharacter" and "SeasonPopupLogo",
// the gradients "SeasonPopupGradient" and "SeasonPopupLeftBar"), the label
// "SeasonPopupMessage", the button "SeasonPopupContinue" with its label
// "SeasonPopupContinueLabel", the button "SeasonPopupClose" and the popups'
// enter effect.
void BuildBattlePassSeasonPopupView(engine::GameObject& root);
// The season subscriber popup: the season popup's layout and names.
void BuildBattlePassSubscriberPopupView(engine::GameObject& root);
// The perks and rewards summary: the panel "InfoPopupPanel" with the season
// block "InfoPopupSeason" (its parts named as the season popup's, prefixed
// "InfoPopup"), the perk rows "InfoPopupFreeEntryPerk" (its count
// "InfoPopupFreeEntryTickets"), "InfoPopupBagRerollPerk",
// "InfoPopupQuestRerollPerk", "InfoPopupPremiumQuestPerk" and
// "InfoPopupExtraDeckPerk" (its count "InfoPopupExtraDecks"), each with its
// icon "<row>Icon", the counts "InfoPopupFreeRewards" and
// "InfoPopupPremiumRewards", and the button "InfoPopupClose".
void BuildBattlePassInfoPopupView(engine::GameObject& root);
// The title row: its lock bar "TrackTitleLockBar", background and division
// bar.
void BuildTrackTitleCellView(engine::GameObject& root);
// A level row: the level label "TrackLevel", the bonus icon "TrackBonus",
// the tier badge "TrackTierBadge", the lock bar "TrackLockBar", background,
// division bar and unlock animation, and the two prize buttons "TrackFree"
// (left) and "TrackPro", each with "<side>Image", "<side>Title",
// "<side>Subtitle", "<side>Currency", "<side>Rerolls" (its label
// "<side>RerollsLabel"), "<side>Claimed", "<side>Glow" and the ripple
// holder "<side>Ripple".
void BuildTrackPrizeCellView(engine::GameObject& root);
// The bottom row: background and division bar.
void BuildTrackBottomCellView(engine::GameObject& root);

}  // namespace progression
