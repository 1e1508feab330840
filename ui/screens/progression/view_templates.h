#pragma once

// The builders of the progression screens' view templates, registered with
// the world by name as every screen library does: the league hub with its
// tab buttons, the weekly league ranking with its rows, lines and pinned
// row, the global ranking with its rows, skip row and pinned row, and the
// events tab with its teaser. The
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
inline constexpr const char* kEventsViewBuilder = "progression.EventsView";
inline constexpr const char* kEventTeaserViewBuilder = "progression.EventTeaserView";

// Why these: the lists' areas on the reference resolution (1125 x 2436),
// below the header; about ten rows show at once.
inline constexpr float kListWidth = 1125.0f;
inline constexpr float kLeagueListHeight = 1650.0f;
inline constexpr float kGlobalListHeight = 1480.0f;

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
