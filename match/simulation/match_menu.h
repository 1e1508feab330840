#pragma once

// The match scene's own interface beside the match host, as a scene asset
// would carry it. BuildMatchMenu makes the menu's match canvas, inactive
// until the host activates it at a match start, with the remaining-time
// label and the two individual-time bars (each shown by the match only under
// its rule), and the calibration panel: a button that shows and hides the
// panel's rows, one row per mode-D input constant of the tuning store
// (bound to the store's property: read again at every match start, so it
// shows and restores the constants the match plays with, and applied
// through it so the host's swipe clamps follow), each with its coarse-step
// switch and its minus and plus buttons, and the panel's apply, commit and
// restore buttons. The objects carry the names below. Frame-loop only.

#include "match/simulation/kestrum_adapter.h"
#include "platform/engine/game_object.h"

namespace simulation {

inline constexpr const char* kMatchMenuCanvas = "MatchMenu";
inline constexpr const char* kMatchClockLabel = "MatchClock";
inline constexpr const char* kPlayerIndividualTimeBar = "PlayerIndividualTime";
inline constexpr const char* kOpponentIndividualTimeBar = "OpponentIndividualTime";
inline constexpr const char* kCalibrationOpenOrCloseButton = "CalibrationOpenOrClose";
// The rows' parent, which the open button shows and hides.
inline constexpr const char* kCalibrationRows = "CalibrationRows";
inline constexpr const char* kCalibrationApplyButton = "CalibrationApply";
inline constexpr const char* kCalibrationCommitButton = "CalibrationCommit";
inline constexpr const char* kCalibrationRestoreButton = "CalibrationRestore";
// Each row is named by its constant, with these parts below it.
inline constexpr const char* kCalibrationRowValue = "Value";
inline constexpr const char* kCalibrationRowCoarse = "Coarse";
inline constexpr const char* kCalibrationRowMinus = "Minus";
inline constexpr const char* kCalibrationRowPlus = "Plus";

// Builds the menu under `parent` and sets the scene's menu.match, its
// gameplay clock, individual-time bars and calibration panel to it.
void BuildMatchMenu(engine::GameObject& parent, KestrumAdapter::Scene& scene);

}  // namespace simulation
