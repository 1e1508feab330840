#pragma once

// The builders of the social screens' templates, registered with the world by name as every screen library does
// (the view bundle names the builders of whole screens): the end-of-replay screen with its coin fly-in. Frame-loop
// only.

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace social {

inline constexpr const char* kEndReplayMatchViewBuilder = "social.EndReplayMatchView";
inline constexpr const char* kEndReplayCoinsFlyInBuilder = "social.EndReplayCoinsFlyIn";
inline constexpr const char* kEndReplayCoinBuilder = "social.EndReplayCoin";

// The templates' names in the view bundle.
inline constexpr const char* kEndReplayMatchViewTemplate = "EndReplayMatchView";

// The screen sequence's length and when its markers call the timed effects, in seconds.
inline constexpr double kEndReplayAnimationSeconds = 2.0;
inline constexpr float kEndReplayTrophiesDelay = 0.5f;
inline constexpr float kEndReplayParticlesDelay = 0.8f;
inline constexpr float kEndReplayCoinsDelay = 1.0f;

// Registers the three builders above (a later registration replaces them).
void RegisterViewBuilders(engine::World& world);

// The end-of-replay screen: an EndReplayMatchView on `root` with, for the side s of "Player" and "Opponent", the
// rectangle "<s>Rect" holding the labels "<s>Name", "<s>Trophies" and "<s>Score", the face "<s>Face", the winner
// label "<s>Winner", the coins group "<s>Coins" with "<s>CoinsLabel" and "<s>CoinsImage" and the particles
// "<s>Particles" (hidden); the pool label "CoinPool", the buttons "Continue" and "Compare", and the sequence
// director "ScreenAnimation", whose root tracks "ScoreAnimation", "PlayerTrophiesAnimation", "RewardsAnimation" and
// "ContinueButtonAnimation" last kEndReplayAnimationSeconds, the trophies' and rewards' tracks carrying the markers
// of the timed effects.
void BuildEndReplayMatchView(engine::GameObject& root);

}  // namespace social
