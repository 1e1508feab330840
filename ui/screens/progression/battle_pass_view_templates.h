#pragma once

// The builders of the battle pass's view templates, registered with the
// progression screens' others (RegisterViewBuilders): the season score bar.
// The parts carry the names below, so that tests find them. Frame-loop only.

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace progression {

inline constexpr const char* kBattlePassProgressBarViewBuilder = "progression.BattlePassProgressBarView";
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

}  // namespace progression
