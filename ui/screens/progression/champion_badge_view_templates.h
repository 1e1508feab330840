#pragma once

// The view builders of the champion-badge screens, registered with the
// world under "progression.<view type>". Each part is an object named after
// its role; a badge picture's parts carry the badge's prefix. Frame-loop
// only.

#include "platform/engine/world.h"

namespace progression {

// The popup: the badges "CurrentBadge" and "UpgradeBadge" (each with "<Badge>Name", "<Badge>Class",
// "<Badge>Title", "<Badge>TitleTwoLines", "<Badge>Base", "<Badge>Whites", "<Badge>Picture", "<Badge>Highlights"),
// the bar "BadgeBar" ("BadgeBarMin", "BadgeBarMax", "BadgeBarBalloonText", "BadgeBarCheckpoint", "BadgeBarMinHolder",
// "BadgeBarFillEnabled", "BadgeBarFillDisabled", over "BadgeBarBackground" kChampionBadgeBarWidth wide), the holders
// "BadgeLastChanceTitle", "BadgeLastChanceTip", "BadgeOfferEndsTip", "BadgeGiveUpHolder" (its button
// "BadgeGiveUp"), "BadgeUpgradeSection", the buttons "BadgeClaim", "BadgeClaimDisabled", "BadgeClose",
// "BadgeBackground", "BadgeInfo", and the texts "BadgeTip", "BadgeMaxGemsIncrease", "BadgeGemsPerPointIncrease",
// "BadgeClaimLine", "BadgeTimeRemaining". Its upgrade lasts kChampionBadgeUpgradeSeconds.
inline constexpr const char* kChampionBadgePopupViewTemplate = "ChampionBadgePopupView";
inline constexpr const char* kChampionBadgePopupViewBuilder = "progression.ChampionBadgePopupView";
inline constexpr float kChampionBadgeBarWidth = 630.0f;
inline constexpr float kChampionBadgeUpgradeSeconds = 1.5f;
// The info popup: the badge "InfoBadge" and the button "InfoBadgeClose".
inline constexpr const char* kChampionBadgeInfoPopupViewTemplate = "ChampionBadgeInfoPopupView";
inline constexpr const char* kChampionBadgeInfoPopupViewBuilder = "progression.ChampionBadgeInfoPopupView";
// The home button: "HomeBadgeButton" with the badge "HomeBadge", the balloon "HomeBadgeBalloon" (its text
// "HomeBadgeBalloonText" and icon "HomeBadgeBalloonGem"), "HomeBadgeGradient", "HomeBadgeGetNow", the timer
// "HomeBadgeTimer" with its text "HomeBadgeTimerText"; the home view gives it its bar.
inline constexpr const char* kChampionBadgeButtonViewBuilder = "progression.ChampionBadgeButtonView";

void RegisterChampionBadgeViewBuilders(engine::World& world);

}  // namespace progression
