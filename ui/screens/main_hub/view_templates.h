#pragma once

// The builders of the hub's building blocks, registered with the world by
// name as every screen library does (the view bundle names the builders of
// whole screens): a tab button, the tab bar, and the camera rig with its
// seven views. Frame-loop only.

#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace main_hub {

inline constexpr const char* kMainHubTabBarItemViewBuilder = "main_hub.MainHubTabBarItemView";
inline constexpr const char* kMainHubTabBarViewBuilder = "main_hub.MainHubTabBarView";
inline constexpr const char* kMainHubCameraBuilder = "main_hub.MainHubCamera";
inline constexpr const char* kRemoteDownloadPopupViewBuilder = "main_hub.RemoteDownloadPopupView";
inline constexpr const char* kMainHubViewBuilder = "main_hub.MainHubView";
inline constexpr const char* kBackgroundSceneViewBuilder = "main_hub.BackgroundSceneView";
inline constexpr const char* kTourSelectionViewBuilder = "main_hub.TourSelectionView";
inline constexpr const char* kTourCardViewBuilder = "main_hub.TourCardView";
inline constexpr const char* kTourInfoViewBuilder = "main_hub.TourInfoView";

// The templates' names in the view bundle.
inline constexpr const char* kRemoteDownloadPopupViewTemplate = "RemoteDownloadPopupView";
// The bag row of the tour info popup, which a later library registers.
inline constexpr const char* kBagMiniViewTemplate = "BagMiniView";

// The bar's width on the screens' reference resolution (1125 x 2436).
inline constexpr float kTabBarWidth = 1125.0f;
inline constexpr float kTabBarHeight = 220.0f;

// The rig's set-up: the two shadow intensities and the tilt-shift targets.
inline constexpr float kShadowSoftIntensity = 0.35f;
inline constexpr float kShadowHardIntensity = 0.8f;
inline constexpr float kTiltBlurMainStart = 0.2f;
inline constexpr float kTiltBlurMainRange = 0.6f;
inline constexpr float kTiltBlurDeckStart = 0.35f;
inline constexpr float kTiltBlurDeckRange = 0.45f;

// Registers the nine builders above and the home widgets' (home_widget_templates.h);
// a later registration replaces them.
void RegisterViewBuilders(engine::World& world);

// A tab button: a MainHubTabBarItemView on `root` with its label
// "TabLabel", button, icon "TabIcon" in its root "TabIconRoot" moved
// between the anchors "TabIconSelectedAnchor" and "TabIconUnselectedAnchor",
// the selected background "TabSelected" in the group "TabSelectedGroup",
// the notification "TabNotification" with its fade "TabNotificationFade",
// the badge "TabBadge" with "TabBadgeText" and the message "TabMessage"
// with "TabMessageText" (both hidden), and a layout element for its width.
void BuildMainHubTabBarItemView(engine::GameObject& root);
// A bar: a MainHubTabBarView on `root` whose panel "TabBarPanel" lays the
// buttons out from the left by their preferred widths.
void BuildMainHubTabBarView(engine::GameObject& root);
// The rig: a MainHubCamera on `root`, the main camera "HubCamera" (with the
// tilt-shift effect and the blur camera), the character camera
// "CharacterCamera", the mixer "HubViews" with the seven virtual cameras
// (the main menu's at weight 1) and the shadow collector "ShadowCollector".
void BuildMainHubCamera(engine::GameObject& root);
// The download popup: a RemoteDownloadPopupView on `root` whose panel
// "DownloadPanel" holds the texts "DownloadTitle", "DownloadHeadline",
// "DownloadDescription", "DownloadProgress" and "DownloadRemaining"
// (hidden), the bar "DownloadBar" with its fill "DownloadBarFill" (scaled
// from its left edge), the error image "DownloadError" and the button
// "DownloadRetry" (both hidden), and the button "DownloadClose"; the panel
// scales in as the popups' enter transition.
void BuildRemoteDownloadPopupView(engine::GameObject& root);
// The hub's view: a MainHubView on `root` (a screen canvas) with the tabs'
// container "Tabs" over the screen and the chrome "HubChrome" at the bottom
// holding the tab bar "TabBar". The piggy-bank slider is the shop's to add.
void BuildMainHubView(engine::GameObject& root);
// The backdrop's background image: a BackgroundSceneView on `root` with its
// image "BackgroundImage" over the screen.
void BuildBackgroundSceneView(engine::GameObject& root);
// The tour selection: a TourSelectionView on `root` over the screen with the
// carousel "TourCarousel" (a 1125-wide scroll area whose list builds cards
// from kTourCardViewBuilder), the skip-preview button "TourPreviewSkip"
// (hidden) and the buttons "FreeCoins" and "FreeTickets" (both hidden).
void BuildTourSelectionView(engine::GameObject& root);
// A tour card: a TourCardView on `root` whose objects are named after its
// fields without the leading underscore ("lblTour", "pnLocked"), with the
// buttons "btPlay", "btPlayPractice", "freeEntryEnabled", "btnInfo",
// "statsButton" and "btTourPreview", and the card's own press.
void BuildTourCardView(engine::GameObject& root);
// The tour info popup: a TourInfoView on `root` (a screen canvas) whose
// panel "TourInfoPanel" holds the texts "TourInfoTitle" and
// "TourInfoCapDescription", three item-level texts "TourInfoItemLevel<i>",
// the grid "TourInfoRewards" (rows from the template named by `rowTemplate`)
// and the close button "TourInfoClose"; the panel scales in.
void BuildTourInfoView(engine::GameObject& root, const std::string& rowTemplate);

}  // namespace main_hub
