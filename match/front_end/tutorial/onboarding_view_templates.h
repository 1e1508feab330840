#pragma once

// The in-match tutorial's scene objects as a match scene carries them: the
// onboarding view on a canvas of its own over the match screen, with one
// child per step view in the steps' order (their score-marker rows, hint,
// dive and joystick objects), and the barriers group in front of the bot's
// goal, wired into the host's scene. Without them the tutorial's steps find
// no view to show and no tap can move them on. The message cards take a tap
// anywhere on them, the phone card its continue button and the bot match
// its skip button; the other views let taps through to the pitch. The cards
// fade in their continue line as they start to take taps. The marker rows
// show their objective line over one mark per goal. The markers are objects
// of their own templates (no art); the move markers carry the looping
// tap-to-move indicator, the tap marker with its hand.

namespace engine {
class GameObject;
class World;
}  // namespace engine
namespace simulation {
class KestrumAdapter;
}

namespace front_end {

inline constexpr const char* kOnboardingScoreMarkerTemplate = "front_end.OnboardingScoreMarker";
inline constexpr const char* kOnboardingTapMarkerTemplate = "front_end.OnboardingTapToMoveMarker";
inline constexpr const char* kOnboardingJoystickMarkerTemplate = "front_end.OnboardingJoystickMoveMarker";
// The phone card's continue button and the bot match's skip button.
inline constexpr const char* kOnboardingPhoneContinueName = "PhoneOverlayContinue";
inline constexpr const char* kOnboardingSkipButtonName = "SkipTutorialButton";
// The line of the message cards and the phone card's continue button that fades in once they take taps.
inline constexpr const char* kOnboardingContinueLineName = "ContinueLine";

// Registers the marker templates the step views instantiate.
void RegisterOnboardingTemplates(engine::World& world);
// Builds the view and the barriers under `parent` and sets them in `host`'s scene.
void BuildOnboardingSceneObjects(engine::GameObject& parent, simulation::KestrumAdapter& host);

}  // namespace front_end
