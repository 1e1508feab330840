#pragma once

// The builders of the in-match overlay's views, registered with the world by RegisterViewBuilders: the overlay view
// with its goal-marker row, the scores panel and one string attribute row. Every template field is an object named
// after the field without its underscore (the player's score "textPlayerScore", the opponent's stamina bar
// "opponentStaminaBar", the forfeit button "forfeitButton", the ping text "textPing"). Frame-loop only.

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace match_flow {

inline constexpr const char* kGameplayViewBuilder = "match_flow.GameplayView";
inline constexpr const char* kGameplayScoresViewBuilder = "match_flow.GameplayScoresView";
inline constexpr const char* kStringAttributeRowBuilder = "match_flow.StringAttributeRow";
inline constexpr const char* kScoreMarkerBuilder = "match_flow.ScoreMarker";
inline constexpr const char* kGameplayScoreChangeViewBuilder = "match_flow.GameplayScoreChangeView";

// The overlay view: the goal-marker row "scoreMarkerGroupView" (hidden) with its objective "scoreMarkerObjective",
// its markers under "scoreMarkers", its gradients "scoreMarkerBackground" and "scoreMarkerArrow" and its glow.
void BuildGameplayView(engine::GameObject& root);
// The scores panel: both sides' texts, containers, bars and string panels, the buttons, banner and ping.
void BuildGameplayScoresView(engine::GameObject& root);
// The goal banner: names "textPlayerName", "textOpponentName", scores "textPlayerScore" (and "...Glow"), avatars
// "imagePlayer", "imageOpponent"; its two clips run 1.5 s, the scores change at 0.5 s, the background is opaque at
// 0.25 s and the banner ends at 1.5 s.
void BuildGameplayScoreChangeView(engine::GameObject& root);
// A string attribute row: its icon "attributeIcon" and name "attributeName".
void BuildStringAttributeRow(engine::GameObject& root);
// One animated goal marker: the unlit "scoreMarkerOff" and the lit group "scoreMarkerOn" (hidden) holding the
// glows "scoreMarkerBigGlow", "scoreMarkerSmallGlow" and the ball "scoreMarkerBall" with its gradient.
void BuildScoreMarker(engine::GameObject& root);

void RegisterGameplayViewBuilders(engine::World& world);

}  // namespace match_flow
