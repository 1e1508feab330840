#pragma once

// The builders of the match-flow screens' views, registered with the world by name as every screen library does:
// the matchmaking view with its string area and the out-of-strings popup. The string picker's card, panel and open
// button are the team screens' templates, registered by them under the names below and instantiated here; a view
// built while they are missing has none. Frame-loop only.

#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "ui/framework/effects/fx_action_player.h"

namespace match_flow {

inline constexpr const char* kMatchmakingViewBuilder = "match_flow.MatchmakingView";
// The string picker's templates: an IMatchmakingConsumableCardView, an IMatchmakingEquipConsumableView and an
// IMatchmakingConsumableButtonView on their roots.
inline constexpr const char* kMatchmakingConsumableCardBuilder = "team.MatchmakingConsumableCardView";
inline constexpr const char* kMatchmakingEquipConsumableViewBuilder = "team.MatchmakingEquipConsumableView";
inline constexpr const char* kMatchmakingConsumableButtonViewBuilder = "team.MatchmakingConsumableButtonView";
inline constexpr const char* kOutOfStringsPopupViewBuilder = "match_flow.OutOfStringsPopupView";

// The starting animation's length in the built view (the countdown ends with it).
inline constexpr float kMatchStartingSeconds = 1.0f;
// Where the roulette's pictures start: the first one centred, the second one above it.
inline constexpr float kRouletteCenterY = 0.0f;
inline constexpr float kRouletteStartY = 320.0f;

// An effect player on `host` whose one action scales `target` for `seconds`.
framework::effects::FxActionPlayer* AddTimedPlayer(engine::GameObject& host, engine::GameObject& target,
                                                   const std::string& name, float seconds);

// Registers the builders above, the bubbles' and emoji panel's, the in-match overlay's and the end-of-match
// screen's (a later registration replaces them).
void RegisterViewBuilders(engine::World& world);

// The matchmaking view: every template field filled with an object named after it without its underscore (the text
// "textSearching", the cards "consumableEquipped" and "consumableRecommended", the list "consumableEquipView" (hidden),
// the suggestion button "consumableButton", the cancel button "rectBackButton"); the prepare root holds two effect
// players of one name.
void BuildMatchmakingView(engine::GameObject& root);

// The out-of-strings popup: the texts "warningTitle" and "warningMessage", the cards "equippedCard" and
// "recommendedCard", the buttons "showAllButton" and "closeButton", and the list "consumableEquipView" as above.
void BuildOutOfStringsPopupView(engine::GameObject& root);

}  // namespace match_flow
