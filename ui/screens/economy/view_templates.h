#pragma once

// The view builders of the economy's card widgets, registered with the
// world under "economy.<view type>" the way every screen library does; the
// screens that hold the cards name them in their own templates. Each part
// is an object named after its role ("ItemCardName", "StringCardTopCount"),
// so a screen's tests read a card as a player sees it. Frame-loop only.

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace economy {

inline constexpr const char* kItemCardViewBuilder = "economy.ItemCardView";
inline constexpr const char* kItemCardAttributeViewBuilder = "economy.ItemCardAttributeView";
inline constexpr const char* kUpgradeableAttributeViewBuilder = "economy.UpgradeableAttributeView";
inline constexpr const char* kTooltipAttributeViewBuilder = "economy.TooltipAttributeView";
inline constexpr const char* kConsumableCardViewBuilder = "economy.ConsumableCardView";
inline constexpr const char* kConsumableAttributeViewBuilder = "economy.ConsumableAttributeView";
inline constexpr const char* kCurrencyCardViewBuilder = "economy.CurrencyCardView";

// The full width of an attribute row's bar, in the template's units.
inline constexpr float kAttributeBarWidth = 400.0f;

// Registers the builders above (a later registration replaces them).
void RegisterViewBuilders(engine::World& world);

}  // namespace economy
