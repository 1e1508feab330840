#pragma once

// The builders of the quests screens' view templates, registered with the
// progression screens' others (RegisterViewBuilders): the quest row, the
// quests' title row, the reroll popup and the daily quests popup. The parts
// carry the names below, so that tests find them. Frame-loop only.

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "ui/screens/progression/quests_scroll_view.h"

namespace progression {

inline constexpr const char* kQuestViewCellBuilder = "progression.QuestViewCell";
inline constexpr const char* kQuestsSectionTitleViewBuilder = "progression.QuestsSectionTitleView";
inline constexpr const char* kQuestRerollPopupViewBuilder = "progression.QuestRerollPopupView";
inline constexpr const char* kQuestsPopupViewBuilder = "progression.QuestsPopupView";
inline constexpr const char* kQuestPointsFlyInBuilder = "progression.QuestPointsFlyIn";
inline constexpr const char* kQuestPointIconBuilder = "progression.QuestPointIcon";
inline constexpr const char* kQuestsTabItemViewBuilder = "progression.QuestsTabItemView";
inline constexpr const char* kQuestsWheelViewBuilder = "progression.QuestsWheelView";
inline constexpr const char* kQuestProgressNotificationViewBuilder = "progression.QuestProgressNotificationView";
// Why these: the banner's strip across the top of the screen, and its bar as drawn.
inline constexpr float kQuestBannerHeight = 220.0f;
inline constexpr float kQuestBannerBarWidth = 608.0f;
inline constexpr float kQuestBannerBarHeight = 48.0f;
// Why two: the leaving entry and the arriving one are on screen together.
inline constexpr int kQuestsWheelSlots = 2;
// Why these: the list fills the popup below the quest bag panel; three full
// rows show at once.
inline constexpr float kQuestsListWidth = 1000.0f;
inline constexpr float kQuestsListHeight = 1300.0f;
inline constexpr float kQuestRowWidth = 1000.0f;
// Why these: the bars' backgrounds as the art was drawn.
inline constexpr float kQuestBarWidth = 404.0f;
inline constexpr float kQuestBarHeight = 34.0f;
inline constexpr float kQuestsBagBarWidth = 610.0f;
inline constexpr float kQuestsBagBarHeight = 48.0f;

void RegisterQuestsViewBuilders(engine::World& world);

// A row: the containers "QuestContainer", "QuestClaimed" (its name
// "QuestClaimedName") and "VictoryBagUnavailable" (its text
// "VictoryBagUnavailableName"); the texts "QuestName", "QuestDescription",
// "QuestNameOnClaim", "QuestNameOnPremium", "QuestNameOnPremiumWithCollect",
// "QuestDescriptionOnPremium", "QuestProgress" and "QuestPoints"; the badge
// "QuestPremiumBadge"; the bar "QuestBarBG" with its fill "QuestBarFill";
// the reroll holder "QuestReroll" with "QuestRerollButton" and
// "QuestRerollButtonOff"; the claims "QuestClaim" (its label
// "QuestClaimLabel"), "QuestClaimOff", "QuestClaimOnPremium" (its button
// "QuestClaimOnPremiumButton") and "QuestClaimOffOnPremium"; the reward
// looks "QuestReward_<name>" (each with "<look>Image" and "<look>Quantity")
// for every name and "default"; the busy overlay "QuestLoading" and the
// completion effect "QuestComplete".
void BuildQuestViewCell(engine::GameObject& root);
// The title row: "QuestsTitleName", "QuestsTitleRefresh", "QuestsTitleTime".
void BuildQuestsSectionTitleView(engine::GameObject& root);
// The reroll popup: the panel "RerollPanel" with "RerollTitle",
// "RerollMessage", "RerollDisclaimer" and the buttons "RerollConfirm" and
// "RerollCancel", and the popups' enter effect.
void BuildQuestRerollPopupView(engine::GameObject& root);
// The daily quests popup: the panel "QuestsPanel" with the quest bag
// "QuestsBag" (a button; "QuestsBagFilling", "QuestsBagFull", "QuestsBagIcon",
// "QuestsBagName", "QuestsBagTour", the bar "QuestsBagBarBG" with its fill
// "QuestsBagBarFill", "QuestsBagProgress" and the outline
// "QuestsBagOutline"), the list "QuestsList" on "QuestsListArea", the
// placeholder "QuestsLoading", the close button "QuestsClose", the points
// fly-in template and the popups' enter effect.
void BuildQuestsPopupView(engine::GameObject& root);
// The battle pass's quests tab: the list "QuestsTabList" on
// "QuestsTabListArea", the placeholder "QuestsTabLoading" and the points
// fly-in template.
void BuildQuestsTabItemView(engine::GameObject& root);
// The home quests wheel: kQuestsWheelSlots slots "QuestWheelSlot<i>", each
// with its visual "QuestWheelVisual<i>" (a canvas group holding the texts
// "QuestWheelName<i>" and "QuestWheelProgress<i>") and the effects
// "QuestWheelShow<i>" and "QuestWheelDismiss<i>".
void BuildQuestsWheelView(engine::GameObject& root);
// The quest progress banner: the strip "QuestBanner" (kQuestBannerHeight
// high, as its root) with "QuestBannerName", "QuestBannerGain", the bar
// "QuestBannerBarBG" with its fill "QuestBannerBarFill", the bar's text
// "QuestBannerProgress" and the completion effect "QuestBannerComplete".
void BuildQuestProgressNotificationView(engine::GameObject& root);
// The list on `area`: a QuestsScrollView over the recycling list "<name>"
// with the two row templates above.
QuestsScrollView* BuildQuestsScrollView(engine::GameObject& area, const std::string& name);

}  // namespace progression
