#pragma once

// The builders of the end-of-match screen's templates, registered by RegisterViewBuilders: the end-of-match view
// with its champion-badge panel, tournament header and two sequences, its coins fly-in, and the comparison screen.
// Frame-loop only.

#include "platform/engine/game_object.h"
#include "platform/engine/vector.h"
#include "platform/engine/world.h"

namespace match_flow {

inline constexpr const char* kEndMatchViewBuilder = "match_flow.EndMatchView";
inline constexpr const char* kEndMatchCoinsFlyInBuilder = "match_flow.EndMatchCoinsFlyIn";
inline constexpr const char* kEndMatchCoinBuilder = "match_flow.EndMatchCoin";
inline constexpr const char* kEndMatchCompareViewBuilder = "match_flow.EndMatchCompareView";

// The templates' names in the view bundle.
inline constexpr const char* kEndMatchViewTemplate = "EndMatchView";
inline constexpr const char* kEndMatchCompareViewTemplate = "EndMatchCompareView";

// The built sequences: their lengths, and when their markers call the view, in seconds of the sequence.
inline constexpr double kEndMatchAnimationSeconds = 2.0;
inline constexpr double kEndMatchChampionBadgeAnimationSeconds = 3.0;
inline constexpr double kEndMatchRewardsTime = 0.5;
inline constexpr double kEndMatchParticlesDelay = 0.3;
inline constexpr double kEndMatchCoinsDelay = 0.5;
inline constexpr double kEndMatchTrophiesDelay = 0.0;
inline constexpr double kEndMatchBadgeSlideInTime = 1.5;
inline constexpr double kEndMatchProgressBarTime = 1.8;
// The badge bar's full size in the built panel.
inline constexpr engine::Vector2 kEndMatchProgressBarSize{600.0f, 40.0f};

// The end-of-match view: an EndMatchView on `root` with, for the side s of "Player" and "Opponent", the rectangle
// "<s>Rect" holding "<s>Name", "<s>Face", "<s>Score", "<s>Winner" (hidden), "<s>Coins" with "<s>CoinsImage",
// "<s>Particles" (hidden), the trophies block "<s>Trophies" with "<s>TrophiesLabel", the reward area
// "<s>RewardSector", the balloon "<s>Balloon" (hidden) with its panel "<s>BalloonPanel" and text "<s>Message"; the
// pool "CoinsPool", the bag "Bag" with "BagName" and "EmptyBag", the buttons "Compare" and "Continue" (label
// "ContinueLabel", localized "button_continue"); the badge panel "ChampionBadge" ("ChampionBadgeBar",
// "ChampionBadgeBarBackground", "ChampionBadgeBarOutline", "ChampionBadgeCheckPoint", "ChampionBadgeEarned",
// "ChampionBadgePlus", "ChampionBadgeGem", "ChampionBadgeBonus", the badge "ChampionBadgeBadge" with its name
// "ChampionBadgeName"); the header "TournamentHeader"; and the director "EndMatchAnimation". Both sequences have
// the core tracks of the end-of-match screen; the coins' marker sits on the child "RewardsCoinsAnimation" of
// "RewardsAnimation". The badge sequence adds "ChampionBadgeInAnimation" (the slide-in marker), the three
// progress-bar tracks (each with the bar's marker) and "ChampionBadgeOutAnimation".
void BuildEndMatchView(engine::GameObject& root);
// The comparison screen: for s of "ComparePlayer" and "CompareOpponent" the labels "<s>Name", "<s>Trophies",
// "<s>StringName", the images "<s>Avatar", "<s>Character", "<s>StringIcon" and the winner label "<s>Winner"
// (hidden); the stats panel "CompareStats", the cap badge "CompareTournamentCap" (hidden) and the button
// "CompareClose".
void BuildEndMatchCompareView(engine::GameObject& root);

// Registers the builders above.
void RegisterEndMatchViewBuilders(engine::World& world);

}  // namespace match_flow
