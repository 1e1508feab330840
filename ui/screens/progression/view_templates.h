#pragma once

// The builders of the progression screens' view templates, registered with
// the world by name as every screen library does: the league hub with its
// tab buttons, the weekly league ranking with its rows, lines and pinned
// row, the global ranking with its rows, skip row and pinned row, the
// events tab with its teaser, last week's standings, the rank-up popup,
// the week's end and the divisions ladder and popup. The
// parts carry the names below, so that tests and the screen factory find
// them. Frame-loop only.

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace progression {

inline constexpr const char* kLeagueHubViewBuilder = "progression.LeagueHubView";
inline constexpr const char* kLeagueMenuTabBarItemViewBuilder = "progression.LeagueMenuTabBarItemView";
inline constexpr const char* kLeagueRankingViewBuilder = "progression.LeagueRankingView";
inline constexpr const char* kLeagueRankingViewCellBuilder = "progression.LeagueRankingViewCell";
inline constexpr const char* kLeaguePromotionLineBuilder = "progression.LeaguePromotionLine";
inline constexpr const char* kLeagueDemotionLineBuilder = "progression.LeagueDemotionLine";
inline constexpr const char* kRankingViewBuilder = "progression.RankingView";
inline constexpr const char* kRankingViewCellBuilder = "progression.RankingViewCell";
inline constexpr const char* kRankingSkipViewCellBuilder = "progression.RankingSkipViewCell";
inline constexpr const char* kLeagueRankingPopupViewBuilder = "progression.LeagueRankingPopupView";
inline constexpr const char* kLeagueRankingUpViewBuilder = "progression.LeagueRankingUpView";
inline constexpr const char* kLeagueRankingUpRowBuilder = "progression.LeagueRankingUpRow";
inline constexpr const char* kLeagueTransitionViewBuilder = "progression.LeagueTransitionView";
inline constexpr const char* kLeagueDivisionsViewBuilder = "progression.LeagueDivisionsView";
inline constexpr const char* kLeagueDivisionsPopupViewBuilder = "progression.LeagueDivisionsPopupView";
inline constexpr const char* kLeagueDivisionCellViewBuilder = "progression.LeagueDivisionCellView";
inline constexpr const char* kEventsViewBuilder = "progression.EventsView";
inline constexpr const char* kEventTeaserViewBuilder = "progression.EventTeaserView";

// Why these: the lists' areas on the reference resolution (1125 x 2436),
// below the header; about ten rows show at once.
inline constexpr float kListWidth = 1125.0f;
inline constexpr float kLeagueListHeight = 1650.0f;
inline constexpr float kGlobalListHeight = 1480.0f;
inline constexpr float kDivisionsViewportHeight = 1800.0f;

// Last week's standings: the header ("LastWeekBackground", "LastWeekIcon",
// "LastWeekStrips", "LastWeekName"), the list "LastWeekList" with its pinned
// row "LastWeekPinnedRow", the placeholder "LastWeekLoading" (shown until the
// standings are set) and the exit button "LastWeekExit".
void BuildLeagueRankingPopupView(engine::GameObject& root);
// The rank-up popup: the header ("RankUpBackground", "RankUpIcon",
// "RankUpStrips", "RankUpName"), the list "RankUpList" (its content
// "RankUpListContent", rows "progression.LeagueRankingUpRow" with their
// inner "RankUpRowInner") and the exit button "RankUpExit".
void BuildLeagueRankingUpView(engine::GameObject& root);
// The week's end: the placeholder "LeagueTransitionLoading".
void BuildLeagueTransitionView(engine::GameObject& root);
// The divisions ladder: the back button "DivisionsBack" over the ladder
// "DivisionsLadder" (its content "DivisionsLadderContent").
void BuildLeagueDivisionsView(engine::GameObject& root);
// The divisions popup: the outcome "DivisionsOutcome", the ladder and the
// exit button "DivisionsExit".
void BuildLeagueDivisionsPopupView(engine::GameObject& root);
// A ladder cell: "DivisionName", "DivisionIcon", "DivisionStrips",
// "DivisionPlace", "DivisionPerks", "DivisionPerksDescription",
// "DivisionPerksCards", "DivisionLocked", "DivisionAvatar" (hidden, its
// picture "DivisionPlayerPicture"), "DivisionLineUp", "DivisionLineDown",
// "DivisionCurrentBackground", "DivisionCurrentPlace", "DivisionTimePanel"
// (its label "DivisionClockLabel").
void BuildLeagueDivisionCellView(engine::GameObject& root);

// Registers every builder above (a later registration replaces them).
void RegisterViewBuilders(engine::World& world);

// The hub: a LeagueHubView with the tab container "LeagueHubTabs", the bar
// "LeagueHubTabBar" (its panel "LeagueHubTabBarPanel"), an enter transition
// without effects and the close button "LeagueHubClose".
void BuildLeagueHubView(engine::GameObject& root);
// A tab button: its image on the root, the label "LeagueTabLabel" and the
// disabled marker "LeagueTabDisabled" (hidden).
void BuildLeagueMenuTabBarItemView(engine::GameObject& root);
// The events tab: an EventsView with its icon "events_tab_icon" and no
// effects.
void BuildEventsView(engine::GameObject& root);
// The teaser: the texts "EventTeaserHeader", "EventTeaserTitle" and
// "EventTeaserMessage", the picture "EventTeaserCharacter" and an enter
// effect without actions.
void BuildEventTeaserView(engine::GameObject& root);
// The league tab: the header ("LeagueBackground", "LeagueIcon",
// "LeagueStrips", "LeagueName", "LeagueTimeLeft", "LeagueFinishes",
// "LeagueClock"), the button "LeagueViewDivisions", the list
// "LeagueRankingList" with its pinned row "LeaguePinnedRow" (hidden), the
// placeholder "LeagueRankingLoading" (shown) and the tooltip.
void BuildLeagueRankingView(engine::GameObject& root);
// The global tab: the list "GlobalRankingList" with its pinned row
// "GlobalPinnedRow" (hidden), the placeholder "GlobalRankingLoading"
// (shown), the tooltip and the background button "GlobalRankingBackground".
void BuildRankingView(engine::GameObject& root);

}  // namespace progression
