#pragma once

// The view builders of the onboarding screens, registered with the world
// under "onboarding.<template>" the way every screen library does; the view
// bundle names them. Every part is an object named after its role, so the
// screens' tests work them as a player would. Frame-loop only.

#include "platform/engine/color.h"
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

// The storyboard's container, overlays and helpers, and the backdrop of a
// storyboard ("onboarding.<template>" for the templates the storyboard
// screen factory names).
inline constexpr const char* kStoryboardPresenterViewBuilder = "onboarding.StoryboardPresenterView";
inline constexpr const char* kCoachOverlayViewBuilder = "onboarding.CoachOverlayView";
inline constexpr const char* kCoachOverlayIntroViewBuilder = "onboarding.CoachOverlayIntroView";
inline constexpr const char* kTutorialHandPopupViewBuilder = "onboarding.TutorialHandPopupView";
inline constexpr const char* kSwipeHelperViewBuilder = "onboarding.SwipeHelperView";
inline constexpr const char* kTransitionOverlayViewBuilder = "onboarding.TransitionOverlayView";
inline constexpr const char* kIntroStoryViewBuilder = "onboarding.IntroStoryView";

// The tutorial overlay ("onboarding.<template>" for the template its
// controller names).
inline constexpr const char* kTutorialOverlayViewBuilder = "onboarding.TutorialOverlayView";
// The hand's two pictures.
inline constexpr const char* kTutorialOverlayHandPointingSprite = "tutorial_hand_pointing";
inline constexpr const char* kTutorialOverlayHandTappingSprite = "tutorial_hand_tapping";

// The tutorial dialogs and the tutorial match's screens.
inline constexpr const char* kTutorialDialogViewBuilder = "onboarding.TutorialDialogView";
inline constexpr const char* kTutorialFeedbackViewBuilder = "onboarding.TutorialFeedbackView";
inline constexpr const char* kTutorialGoalViewBuilder = "onboarding.TutorialGoalView";
inline constexpr const char* kTutorialCoachMatchViewBuilder = "onboarding.TutorialCoachMatchView";
inline constexpr const char* kTutorialEndMatchViewBuilder = "onboarding.TutorialEndMatchView";
// Why these: the card's pop and its swap of texts read as quick, the coach's tip still gets noticed.
inline constexpr float kDialogTransitionSeconds = 0.3f;
inline constexpr float kDialogEnterStartScale = 0.8f;
inline constexpr float kDialogCloseSeconds = 0.25f;
inline constexpr float kDialogOpenSeconds = 0.25f;
inline constexpr float kEndMatchEffectSeconds = 0.4f;
// The closing clip's end event, bound to TutorialDialogView::ChangeText.
inline constexpr const char* kDialogChangeTextEvent = "ChangeText";
// The dialog's dimmed backdrop.
inline constexpr engine::Color kDialogBackdrop{0.0f, 0.0f, 0.0f, 0.6f};

// The speech bubble's box and the hand overlay's dialog, in canvas units.
inline constexpr float kCoachDialogWidth = 620.0f;
inline constexpr float kCoachDialogHeight = 240.0f;

// Registers the builders above (a later registration replaces them).
void RegisterViewBuilders(engine::World& world);

// The coach overlay: a CoachOverlayView over the full-screen tap area
// "CoachOverlayBackdrop", the text "CoachOverlayMessage" with its
// TextAnimator, and the marker "CoachOverlayTapToContinue" (a transparent
// group); the intro variant adds the art "CoachOverlayIntroArt".
void BuildCoachOverlayView(engine::GameObject& root, bool intro);
// The hand-with-popup hint: the full-screen tap area "HandPopupTapArea",
// the panel "HandPopupPanel" with "HandPopupTitle", "HandPopupSubtitle" and
// the transparent "HandPopupTapToContinue", and the hands "HandPopupSwipeHand"
// and "HandPopupServeHand" (each a SwipeAnimation over its particles).
void BuildTutorialHandPopupView(engine::GameObject& root);
// The swipe helper: the anchor "SwipeHelperAnchor" at x kHiddenX holding
// the hand image "SwipeHelperHand" and its particles "SwipeHelperSwipe";
// nothing in it catches taps.
void BuildSwipeHelperView(engine::GameObject& root);
// The transition overlay: the full-screen image "TransitionOverlayImage",
// transparent black.
void BuildTransitionOverlayView(engine::GameObject& root);
// The speech bubble: a CoachDialogView with the box "CoachDialogBox"
// (kCoachDialogWidth wide) holding the tip "CoachDialogTip" and the text
// "CoachDialogMessage". For the templates that hold a bubble.
void BuildCoachDialogView(engine::GameObject& root);
// The hand overlay: a TutorialHandOverlayView with its own canvas, the masks
// "HighlightMask", "TargetMask" and "TargetMaskSub", the hands "HandDrag"
// and "HandPressed" (hidden), and the hidden dialog "HandOverlayDialog"
// holding "HandOverlayDialogTip" and "HandOverlayDialogMessage".
void BuildTutorialHandOverlayView(engine::GameObject& root);

// The tutorial overlay: a TutorialOverlayView with its own canvas over the
// full-screen dark image "OverlayHighlightMask" (transparent black), the
// hidden hole masks "OverlayTargetMask" and "OverlayTargetMaskSub", the
// hidden hand "OverlayHand" (its image, pointing) and the hidden speech
// bubble "OverlayCoachDialog" (as BuildCoachDialogView) with its show
// transition "OverlayCoachDialogTransition".
void BuildTutorialOverlayView(engine::GameObject& root);

// The tutorial dialog (a TutorialDialogView with its own canvas): the full-screen
// "TutorialDialogBackground" (its image and the button bound to OnDismiss), the card
// "TutorialDialogCard" with "TutorialDialogTitle" (the view's animator, whose closing clip
// ends by calling ChangeText), the coach "TutorialDialogCoach" with the call-attention
// animator, the hint "TutorialDialogTapToClose", and the enter and leave effects.
void BuildTutorialDialogView(engine::GameObject& root);
// The feedback card: "TutorialFeedbackText" and its Open/Close animator.
void BuildTutorialFeedbackView(engine::GameObject& root);
// The goal card "TutorialGoalCard" (a tap: OnDismiss) with "TutorialGoalText" and its effect.
void BuildTutorialGoalView(engine::GameObject& root);
// The coach match's score "TutorialCoachMatchScore".
void BuildTutorialCoachMatchView(engine::GameObject& root);
// The end screen: "TutorialEndMatchPanel", the button "TutorialEndMatchContinue" (a tap:
// ButtonContinueClick), and the entrance, button and exit effects.
void BuildTutorialEndMatchView(engine::GameObject& root);

// The starter-character template: a CharacterSelectTutorialView on `root`
// (with its own canvas) over the full-screen tap area "CharacterSelectNeutral"
// (NeutralSelect); the layers "CharacterBackground<i>" in
// "CharacterBackgrounds", each a gradient with its fades; and for i from 1
// the card "CharacterCard<i>" (a tap: OnCharClicked(i - 1)) holding
// "CharacterCard<i>Image", "CharacterCard<i>Name", "CharacterCard<i>Description"
// and the hidden confirm button "CharacterCard<i>Confirm", with its six effects.
void BuildCharacterSelectTutorialView(engine::GameObject& root);

}  // namespace onboarding
