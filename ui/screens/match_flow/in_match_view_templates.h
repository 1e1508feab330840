#pragma once

// The builders of the in-match parts that no screen of the game shows yet, registered with the world by
// RegisterViewBuilders: the bare match screens' canvas view, the practice panels, the guided goals' progress bar,
// the debug text and the end-of-match camera rig. Every template field is an object named after the field without
// its underscore ("textTime", "progressBar40"). Frame-loop only.

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace match_flow {

inline constexpr const char* kGameplayBasicViewBuilder = "match_flow.GameplayBasicView";
inline constexpr const char* kPracticeTimeTrialViewBuilder = "match_flow.PracticeTimeTrialView";
inline constexpr const char* kPracticeEndViewBuilder = "match_flow.PracticeEndView";
inline constexpr const char* kGameplayTutorialProgressViewBuilder = "match_flow.GameplayTutorialProgressView";
inline constexpr const char* kDebugHUDViewBuilder = "match_flow.DebugHUDView";
inline constexpr const char* kEndMatchCameraBuilder = "match_flow.EndMatchCamera";

// The canvas view alone.
void BuildGameplayBasicView(engine::GameObject& root);
// The time, score and high-score texts and the exit button "exitButton", which runs the view's exit.
void BuildPracticeTimeTrialView(engine::GameObject& root);
// The score and high-score texts and the home button "homeButton", which runs the view's home action.
void BuildPracticeEndView(engine::GameObject& root);
// The faded group on the root, the fill bar "progressBar" with its mask "progressMaskFill", the score tag
// "bgScore" (its background "scoreBg" and label "scoreLabel"), and the marker rows "progressBar2" (markers
// "progressBar20", "progressBar21") and "progressBar4" (markers "progressBar40" to "progressBar43").
void BuildGameplayTutorialProgressView(engine::GameObject& root);
// The debug text "textDebug".
void BuildDebugHUDView(engine::GameObject& root);
// The rig: its camera "mainCamera" (off), the mixer "cameraMixer" over the virtual cameras "previousCamera",
// "victoryCamera" (which outranks the previous one) and "stadiumCamera" (below both until the victory animation
// completes), and the director; no cinematic sequence.
void BuildEndMatchCamera(engine::GameObject& root);

void RegisterInMatchViewBuilders(engine::World& world);

}  // namespace match_flow
