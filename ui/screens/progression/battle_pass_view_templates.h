#pragma once

// The builders of the battle pass's view templates, registered with the
// progression screens' others (RegisterViewBuilders): the hub, its tab
// cells and the season score bar.
// The parts carry the names below, so that tests find them. Frame-loop only.

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace progression {

inline constexpr const char* kBattlePassProgressBarViewBuilder = "progression.BattlePassProgressBarView";
inline constexpr const char* kBattlePassViewBuilder = "progression.BattlePassView";
inline constexpr const char* kBattlePassTabCellViewBuilder = "progression.BattlePassTabCellView";
// Why these: the bar's holder spans the hub's width less the margins; the
// badge at its right end covers the last 120 of it.
inline constexpr float kBattlePassBarWidth = 900.0f;
inline constexpr float kBattlePassBadgeWidth = 120.0f;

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

}  // namespace progression
