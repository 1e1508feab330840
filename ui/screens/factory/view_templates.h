#pragma once

// The builders of the views that the screen factory builds over widgets of
// no screen library of their own, registered with the world by name as every
// screen library does: the cap-level popup, the equipment camera rig, the
// string suggestion cell and the onboarding's hand overlay. Frame-loop only.

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace screens {

inline constexpr const char* kCapLevelViewTemplate = "CapLevelView";
inline constexpr const char* kCapLevelViewBuilder = "factory.CapLevelView";
inline constexpr const char* kEquipViewCameraTemplate = "EquipViewCamera";
inline constexpr const char* kEquipViewCameraBuilder = "factory.EquipViewCamera";
inline constexpr const char* kConsumableSuggestionViewCellTemplate = "ConsumableSuggestionViewCell";
inline constexpr const char* kConsumableSuggestionViewCellBuilder = "factory.ConsumableSuggestionViewCell";
// The onboarding's hand overlay, which no onboarding screen builds over a template of its own.
inline constexpr const char* kMetagameOverlayViewTemplate = "MetagameOverlayView";
inline constexpr const char* kMetagameOverlayViewBuilder = "factory.MetagameOverlayView";

// The cap-level popup: the text "CapLevelDescription", the image
// "CapLevelCharacter", the bars under "CapLevelAttributes" (the economy
// screens' upgradeable attribute rows), the buttons "CapLevelLineUp",
// "CapLevelContinue" and "CapLevelClose", and the popups' enter transition.
void BuildCapLevelView(engine::GameObject& root);
// The rig: a camera mixer "EquipMixer" over the shots "EquipBodyShot",
// "EquipShoesShot", "EquipRacketShot" and "EquipGripShot", and the spots
// "EquipShoesSpot", "EquipRacketSpot" and "EquipGripSpot".
void BuildEquipViewCamera(engine::GameObject& root);
// The cell: its button, four attribute icons, the four action buttons, the
// count over its background, the name, the buy text and the favourite mark.
void BuildConsumableSuggestionViewCell(engine::GameObject& root);

// Registers the builders above (a later registration replaces them).
void RegisterViewBuilders(engine::World& world);

}  // namespace screens
