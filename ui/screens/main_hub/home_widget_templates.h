#pragma once

// The builders of the home tab's widgets, registered with the world by name
// as the hub's other building blocks are: a match-bag slot, the free-bag
// widget, the season and quests buttons, the free-coins and free-strings
// buttons (their view templates "FreeCoinsButtonView" and
// "FreeStringsButtonView" name them), the league badge and the inbox
// button. Each widget's button covers its root. Frame-loop only.

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace main_hub {

inline constexpr const char* kBagViewCellBuilder = "main_hub.BagViewCell";
inline constexpr const char* kFreeBagViewBuilder = "main_hub.FreeBagView";
inline constexpr const char* kSeasonButtonViewBuilder = "main_hub.SeasonButtonView";
inline constexpr const char* kQuestsButtonViewBuilder = "main_hub.QuestsButtonView";
inline constexpr const char* kFreeCoinsButtonViewBuilder = "main_hub.FreeCoinsButtonView";
inline constexpr const char* kFreeStringsButtonViewBuilder = "main_hub.FreeStringsButtonView";
inline constexpr const char* kLeagueMainMenuViewBuilder = "main_hub.LeagueMainMenuView";
inline constexpr const char* kInboxButtonMainMenuViewBuilder = "main_hub.InboxButtonMainMenuView";
inline constexpr const char* kMainMenuViewBuilder = "main_hub.MainMenuView";
inline constexpr const char* kSeasonPointsFlightBuilder = "main_hub.SeasonPointsFlight";
inline constexpr const char* kSeasonPointBuilder = "main_hub.SeasonPoint";

inline constexpr const char* kFreeCoinsButtonViewTemplate = "FreeCoinsButtonView";
inline constexpr const char* kFreeStringsButtonViewTemplate = "FreeStringsButtonView";

// The earn animation's state and its length.
inline constexpr const char* kEarnBagState = "Base Layer.EarnBag";
inline constexpr float kEarnBagSeconds = 1.0f;

// Registers the builders above (a later registration replaces them).
void RegisterHomeWidgetBuilders(engine::World& world);

// A slot: a BagViewCell on `root` with its background "BagBg", the panels
// "BagEmptySlot", "BagOpening" (with "BagTimeLeft" and "BagGemsCost") and
// "BagCollect", the picture "BagImage", the texts "BagTotalTime" and
// "BagTourName", the ribbons "BagTapToUnlock" and "BagSpeedUp" with their
// effects, the glow "BagWhiteGlow", and an animator whose idle state goes
// to kEarnBagState on "EarnBag" and back when its clip has played.
void BuildBagViewCell(engine::GameObject& root);
// The free-bag widget: a FreeBagView on `root` with "FreeBagOpenBg",
// "FreeBagOpenLabel", "FreeBagEmptyBg", "FreeBagTimeLeft" holding
// "FreeBagTimeToNext", the icons "FreeBagLeft" and "FreeBagRight" (at
// y 0), each with its "...On" and "...Off" pictures, and the caption.
void BuildFreeBagView(engine::GameObject& root);
// The season button: a SeasonButtonView on `root` with the panels
// "SeasonNormal", "SeasonNewQuests", "SeasonClaimRewards",
// "SeasonClaimQuests" and "SeasonAllClear", the calls to action
// "Season<ClaimQuest|ClaimRewards|NewQuest><Animated|Plain>", the icons
// "SeasonFreePass" and "SeasonProPass", the background "SeasonBackground"
// with its two gradients, the logo "SeasonLogo" and the name "SeasonName".
void BuildSeasonButtonView(engine::GameObject& root);
// The quests button: a QuestsButtonView on `root` with the panels
// "QuestsNormal", "QuestsNewQuests", "QuestsClaimRewards" and
// "QuestsAllClear" (its own fill "QuestsAllClearFill", label
// "QuestsAllClearProgress" and countdown "QuestsAllClearResetsIn"), the
// countdown panel "QuestsResetsInPanel" with "QuestsResetsIn", the panel
// "QuestsCurrentQuest", the frame "QuestsBagBG" (300 x 60) with the fill
// "QuestsBagFill" and the label "QuestsBagProgress", the bag icon
// "QuestsBagIcon" and the calls to action
// "Quests<ClaimQuest|NewQuest><Animated|Plain>".
void BuildQuestsButtonView(engine::GameObject& root);
// The free-video buttons: the view on `root` with its title "FreeVideoTitle".
void BuildFreeCoinsButtonView(engine::GameObject& root);
void BuildFreeStringsButtonView(engine::GameObject& root);
// The league badge: a LeagueMainMenuView on `root` with "LeagueBackground",
// "LeagueIcon" and "LeagueName", and a background sprite per league family.
void BuildLeagueMainMenuView(engine::GameObject& root);
// The inbox button: an InboxButtonMainMenuView on `root`.
void BuildInboxButtonMainMenuView(engine::GameObject& root);
// The home tab: a MainMenuView on `root` with the top panel "HomeTopPanel"
// (the league badge "HomeLeague", the inbox button "HomeInbox" with its
// badge "HomeNewsBadge" and count "HomeNewsCounter", the battle-log button
// "HomeBattleLog", the champion-badge button "HomeChampionBadge" with its
// highlight "HomeChampionBadgeHighlight"), the bottom panel
// "HomeBottomPanel" (four slots "HomeBag<i>", the free bag, season and
// quests buttons each in its parent "Home<FreeBag|Season|Quests>Parent",
// the Play button "HomePlay" with its picture "HomePlayVisual" and
// animator, and "HomeCantPlay"), the anchors "HomeOfferAnchor" and
// "HomeLeftOfferAnchor", and the panel "HomeDownloading". Points fly as
// kSeasonPointsFlightBuilder copies.
void BuildMainMenuView(engine::GameObject& root);

}  // namespace main_hub
