#pragma once

// The view builders of the onboarding screens, registered with the world
// under "onboarding.<template>" the way every screen library does; the view
// bundle names them. Every part is an object named after its role, so the
// screens' tests work them as a player would. Frame-loop only.

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace onboarding {

inline constexpr const char* kCharacterSelectTemplate = "OnboardingCharacterSelect";
inline constexpr const char* kCharacterSelectBuilder = "onboarding.OnboardingCharacterSelect";

// The template's two cards and two background layers.
inline constexpr int kCharacterSelectCards = 2;
inline constexpr int kCharacterSelectBackgrounds = 2;
// Why these: a card's effect and the cross-fade read as one gesture; the
// description follows a little later.
inline constexpr float kCardEffectSeconds = 0.25f;
inline constexpr float kBackgroundFadeSeconds = 0.4f;
inline constexpr float kDescriptionFadeSeconds = 0.3f;

// Registers the builders above (a later registration replaces them).
void RegisterViewBuilders(engine::World& world);

// The starter-character template: a CharacterSelectTutorialView on `root`
// (with its own canvas) over the full-screen tap area "CharacterSelectNeutral"
// (NeutralSelect); the layers "CharacterBackground<i>" in
// "CharacterBackgrounds", each a gradient with its fades; and for i from 1
// the card "CharacterCard<i>" (a tap: OnCharClicked(i - 1)) holding
// "CharacterCard<i>Image", "CharacterCard<i>Name", "CharacterCard<i>Description"
// and the hidden confirm button "CharacterCard<i>Confirm", with its six effects.
void BuildCharacterSelectTutorialView(engine::GameObject& root);

}  // namespace onboarding
