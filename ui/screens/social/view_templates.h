#pragma once

// The builders of the social screens' templates, registered with the world by name as every screen library does
// (the view bundle names the builders of whole screens): the end-of-replay screen with its coin fly-in, the inbox
// hub with its tab labels, and an inbox tab's page. Frame-loop
// only.

#include "platform/engine/color.h"
#include "platform/engine/game_object.h"
#include "platform/engine/vector.h"
#include "platform/engine/world.h"

namespace social {

inline constexpr const char* kEndReplayMatchViewBuilder = "social.EndReplayMatchView";
inline constexpr const char* kEndReplayCoinsFlyInBuilder = "social.EndReplayCoinsFlyIn";
inline constexpr const char* kEndReplayCoinBuilder = "social.EndReplayCoin";
inline constexpr const char* kInboxHubViewBuilder = "social.InboxHubView";
inline constexpr const char* kInboxMenuTabBarItemBuilder = "social.InboxMenuTabBarItemView";
inline constexpr const char* kInboxViewBuilder = "social.InboxView";
inline constexpr const char* kInboxPopupViewBuilder = "social.InboxPopupView";
inline constexpr const char* kFriendInviteNotificationViewBuilder = "social.FriendInviteNotificationView";

// The templates' names in the view bundle.
inline constexpr const char* kEndReplayMatchViewTemplate = "EndReplayMatchView";
inline constexpr const char* kInboxHubViewTemplate = "InboxHubView";
inline constexpr const char* kInboxViewTemplate = "InboxView";
inline constexpr const char* kInboxPopupViewTemplate = "InboxPopupView";
inline constexpr const char* kFriendInviteNotificationViewTemplate = "FriendInviteNotificationView";
// The progression screens' quest banner, as the banner handler has it built.
inline constexpr const char* kQuestProgressNotificationViewTemplate = "QuestProgressNotificationView";

// The screen sequence's length and when its markers call the timed effects, in seconds.
inline constexpr double kEndReplayAnimationSeconds = 2.0;
inline constexpr float kEndReplayTrophiesDelay = 0.5f;
inline constexpr float kEndReplayParticlesDelay = 0.8f;
inline constexpr float kEndReplayCoinsDelay = 1.0f;

inline constexpr const char* kChangePlayerNameViewBuilder = "social.ChangePlayerNameView";
inline constexpr const char* kChangePlayerNameViewTemplate = "ChangePlayerNameView";
inline constexpr const char* kRedeemCodeViewBuilder = "social.RedeemCodeView";
inline constexpr const char* kRedeemCodeViewTemplate = "RedeemCodeView";
inline constexpr const char* kRedeemCodeRewardViewBuilder = "social.RedeemCodeRewardView";
inline constexpr const char* kRedeemCodeRewardViewTemplate = "RedeemCodeRewardView";
inline constexpr const char* kRatingViewBuilder = "social.RatingView";
inline constexpr const char* kRatingViewTemplate = "RatingView";
inline constexpr const char* kGDPRPopupViewBuilder = "social.GDPRPopupView";
inline constexpr const char* kGDPRPopupViewTemplate = "GDPRPopupView";

inline constexpr const char* kSettingsViewBuilder = "social.SettingsView";
inline constexpr const char* kSettingsViewTemplate = "SettingsView";
inline constexpr const char* kSettingsButtonViewBuilder = "social.SettingsButtonView";
inline constexpr const char* kSettingsContextMenuBuilder = "social.SettingsContextMenu";
inline constexpr const char* kSettingsContextMenuTemplate = "SettingsContextMenu";
inline constexpr const char* kSettingsContextMenuButtonViewBuilder = "social.SettingsContextMenuButtonView";
inline constexpr const char* kAccountSyncPopupViewBuilder = "social.AccountSyncPopupView";
inline constexpr const char* kAccountSyncPopupViewTemplate = "AccountSyncPopupView";

// Registers the builders above (a later registration replaces them), the match history's among them.
void RegisterViewBuilders(engine::World& world);

// The profile hub: a ProfileHubView with the tab area "ProfileHubTabs", the tab bar "ProfileHubTabBar" (its buttons
// kProfileMenuTabBarItemBuilder's, each "ProfileHubTabButton" with its label "ProfileHubTabButtonLabel"), the close
// button "ProfileHubClose" and the enter effect. The profile tab: a ProfileView with the loading view
// "ProfileLoading" and the content "ProfileContent": picture "ProfilePicture", name "ProfileName", league
// "ProfileLeague" with "ProfileLeagueIcon", trophies "ProfileTrophies", coins "ProfileCoins", coins earned
// "ProfileTotalEarned", the badge "ProfileEarlyAccess", the id panel "ProfilePlayerIdPanel" with its text
// "ProfilePlayerId" and button "ProfilePlayerIdCopy", the buttons "ProfileEditName", "ProfileTeamStats" and
// "ProfileCopyDeck", the stat rows "ProfileStat<type>" (value "ProfileStat<type>Value"), the deck "ProfileDeck"; the
// copy menu "ProfileCopyMenu" with kProfileCopyButtons buttons "ProfileCopyTo<i>", and the paste message
// "ProfilePasted" with its label "ProfilePastedLabel". The team stats popup: a ProfileTeamStatsView with
// "TeamStatsAvatar", "TeamStatsCharacter", "TeamStatsName", "TeamStatsPower", the rows' holder "TeamStatsAttributes"
// and the close button "TeamStatsClose".
void RegisterProfileViewBuilders(engine::World& world);
inline constexpr const char* kProfilePopupHubViewBuilder = "social.ProfilePopupHubView";
inline constexpr const char* kProfileMenuTabBarItemBuilder = "social.ProfileMenuTabBarItemView";
inline constexpr const char* kProfileViewBuilder = "social.ProfileView";
inline constexpr const char* kProfileTeamStatsViewBuilder = "social.ProfileTeamStatsView";
inline constexpr const char* kProfilePopupHubViewTemplate = "ProfilePopupHubView";
inline constexpr const char* kProfileViewTemplate = "ProfileView";
inline constexpr const char* kProfileTeamStatsViewTemplate = "ProfileTeamStatsView";
inline constexpr int kProfileCopyButtons = 5;

// The match history tab: a MatchLogView with the loading placeholder "MatchLogLoading", the label
// "MatchLogNoMatches" (hidden) and the list "MatchLogList" (kMatchLogListHeight high); its cells are
// kMatchLogViewCellBuilder's, its tooltip kTooltipMatchLogViewBuilder's. A cell is a MatchLogViewCell with the
// headers "MatchLogHeader" (result "MatchLogResult", score "MatchLogScore", tour "MatchLogTour") and
// "MatchLogTournamentHeader" (hidden), the date "MatchLogDate", the changes "MatchLogCoins" and
// "MatchLogTrophyChange", the buttons "MatchLogReplay", "MatchLogShare" and "MatchLogCompare", the enter effect
// (kMatchLogCellEnterSeconds), and for the side s of "MatchLogPlayer" and "MatchLogOpponent" the labels
// "<s>Name" (the opponent's a button), "<s>Trophies" in "<s>TrophyView", the mark "<s>Forfeit" (hidden), the
// attributes "<s>AttributeImage<i>" and "<s>AttributeText<i>" and the deck "<s>Deck" with its cards
// "<s>Card<ItemType>". The tooltip's bubble "MatchLogTooltipBubble" holds "MatchLogTooltipSeeProfile" and
// "MatchLogTooltipAddFriend".
void RegisterMatchLogViewBuilders(engine::World& world);
inline constexpr const char* kMatchLogViewBuilder = "social.MatchLogView";
inline constexpr const char* kMatchLogViewCellBuilder = "social.MatchLogViewCell";
inline constexpr const char* kTooltipMatchLogViewBuilder = "social.TooltipMatchLogView";
inline constexpr const char* kMatchLogViewTemplate = "MatchLogView";
inline constexpr float kMatchLogListHeight = 1900.0f;
inline constexpr double kMatchLogCellEnterSeconds = 0.3;

// The end-of-replay screen: an EndReplayMatchView on `root` with, for the side s of "Player" and "Opponent", the
// rectangle "<s>Rect" holding the labels "<s>Name", "<s>Trophies" and "<s>Score", the face "<s>Face", the winner
// label "<s>Winner", the coins group "<s>Coins" with "<s>CoinsLabel" and "<s>CoinsImage" and the particles
// "<s>Particles" (hidden); the pool label "CoinPool", the buttons "Continue" and "Compare", and the sequence
// director "ScreenAnimation", whose root tracks "ScoreAnimation", "PlayerTrophiesAnimation", "RewardsAnimation" and
// "ContinueButtonAnimation" last kEndReplayAnimationSeconds, the trophies' and rewards' tracks carrying the markers
// of the timed effects.
void BuildEndReplayMatchView(engine::GameObject& root);

// The inbox hub: an InboxHubView on `root` with the tab container "InboxTabs", the tab bar "InboxTabBar" (its labels
// built by kInboxMenuTabBarItemBuilder under it) and the back button "InboxBack"; no transitions.
void BuildInboxHubView(engine::GameObject& root);
// One tab label: an InboxMenuTabBarItemView on `root` (kInboxLabelSize) with the background "InboxLabelBackground",
// the button "InboxLabelButton", the label "InboxLabelName" and the badge image "InboxLabelBadge" (hidden) holding
// the text "InboxLabelBadgeText".
void BuildInboxMenuTabBarItemView(engine::GameObject& root);
// An inbox tab's page: an InboxView on `root` with "InboxContent" (the web view's host) inside "InboxEnabled", the
// disabled content "InboxDisabled", the refresh button "InboxRefresh", the spinner "InboxSpinner" and the text
// "InboxLoadingText".
void BuildInboxView(engine::GameObject& root);

// The change-name popup: a ChangePlayerNameView on `root` (the screen rectangle) with the window "ChangeNameWindow"
// (anchored at the screen's top, kChangeNameWindowY down, kChangeNameWindowHeight high) holding the subtitles
// "ChangeNameSubtitle" and "ChangeNameFreeSubtitle" (hidden), the description "ChangeNameDescription", the field
// "ChangeNameInput", the buttons "ChangeNameConfirm" (label "ChangeNameConfirmLabel"), "ChangeNameConfirmDisabled"
// (label "ChangeNameConfirmDisabledLabel"), "ChangeNamePaidConfirm" (gems label "ChangeNamePaidGems", hidden),
// "ChangeNamePaidConfirmDisabled" (gems label "ChangeNamePaidDisabledGems", hidden) and "ChangeNameCancel".
void BuildChangePlayerNameView(engine::GameObject& root);
inline constexpr float kChangeNameWindowY = -900.0f;
inline constexpr float kChangeNameWindowHeight = 800.0f;

// The redeem-code popup: a RedeemCodeView on `root` (the screen rectangle) with the window "RedeemCodeWindow"
// (anchored as the change-name window) holding the title "RedeemCodeTitle", the field "RedeemCodeInput" with its
// placeholder "RedeemCodePlaceholder", the apply buttons "RedeemCodeApply" and "RedeemCodeApplyDisabled" (labels
// "<button>Label"), the cancel button "RedeemCodeCancel" and the waiting overlay "RedeemCodeLoading".
void BuildRedeemCodeView(engine::GameObject& root);
// The reward popup: a RedeemCodeRewardView on `root` with the panel "RedeemRewardPanel" holding the picture
// "RedeemRewardImage", the amounts "RedeemRewardCoins" and "RedeemRewardGems" and the button "RedeemRewardCollect".
void BuildRedeemCodeRewardView(engine::GameObject& root);

// The rating prompt: a RatingView on `root` with the close button "RatingClose" and three layouts, each a canvas
// group: "RatingStarsLayout" with the star row "RatingStars" (kRatingStars stars "RatingStar<i>" from 1) and the
// submit button "RatingSubmit"; "RatingCommentLayout" (hidden) with the field "RatingComment" and the button
// "RatingSubmitComment"; "RatingThanksLayout" (hidden).
void BuildRatingView(engine::GameObject& root);
inline constexpr int kRatingStars = 5;
inline constexpr engine::Color kRatingStarSelectedColor{1.0f, 0.8f, 0.1f, 1.0f};
inline constexpr engine::Color kRatingStarDeselectedColor{0.55f, 0.55f, 0.6f, 1.0f};

// The consent popup: a GDPRPopupView on `root` with the generic popup's parts (shared::BuildGenericPopupView), its
// close button hidden, and the link buttons "GdprPrivacyPolicy" and "GdprTermsOfService".
void BuildGDPRPopupView(engine::GameObject& root);

inline constexpr engine::Vector2 kInboxLabelSize{300.0f, 100.0f};

// The settings tab: a SettingsView on `root` (the tab area) with the column "SettingsRows", whose rows are built by
// kSettingsButtonViewBuilder and named "SettingsRow<i>" from 0 in the order added.
void BuildSettingsView(engine::GameObject& root);
// One row: a SettingsButtonView on `root` (kSettingsRowSize) with, in its body "SettingsRowBody" (the enter clip
// scales it), the whole-row button "SettingsRowFull" (its image the row's background), the label
// "SettingsRowLabel", the option text "SettingsRowOption", the arrow "SettingsRowArrow", the toggle button
// "SettingsRowToggle" (its image the track) holding the knob "SettingsRowKnob", and the state text
// "SettingsRowToggleText".
void BuildSettingsButtonView(engine::GameObject& root);
inline constexpr engine::Vector2 kSettingsRowSize{1000.0f, 130.0f};
inline constexpr float kSettingsRowSpacing = 12.0f;
// The context menu: a SettingsContextMenuView on `root` (the screen) with the background button
// "SettingsMenuBackground" and the panel "SettingsMenuPanel" holding the title "SettingsMenuTitle" and the column
// "SettingsMenuOptions", whose options are built by kSettingsContextMenuButtonViewBuilder and named
// "SettingsMenuOption<i>" from 0.
void BuildSettingsContextMenu(engine::GameObject& root);
// One option: a SettingsContextMenuButtonView on `root` (kSettingsMenuOptionSize) with the button
// "SettingsMenuOptionButton" (its image carries the separator sprite), the text "SettingsMenuOptionText" and the
// mark "SettingsMenuOptionMark".
void BuildSettingsContextMenuButtonView(engine::GameObject& root);
inline constexpr engine::Vector2 kSettingsMenuOptionSize{700.0f, 120.0f};
// The account-found popup: an AccountSyncPopupView on `root` with the panel "AccountSyncPanel" holding the title
// "AccountSyncTitle", the texts "AccountSyncMainMessage" and "AccountSyncSubMessage", the buttons
// "AccountSyncConfirm" and "AccountSyncCancel", and the popups' enter transition on the panel.
void BuildAccountSyncPopupView(engine::GameObject& root);

// The one-time inbox popup: an InboxPopupView on `root` with the panel "InboxPopupPanel" holding the texts
// "InboxPopupTitle" and "InboxPopupMessage", the button "InboxPopupButton" with the label "InboxPopupButtonText",
// the close control "InboxPopupClose", and the popups' enter transition on the panel.
void BuildInboxPopupView(engine::GameObject& root);
// The friend-invite banner: a FriendInviteNotificationView on `root` with the strip "FriendInviteBanner" (its
// button) holding the text "FriendInviteText" and the picture "FriendInviteImage" (hidden).
void BuildFriendInviteNotificationView(engine::GameObject& root);
// Why this: a strip across the top of the screen, as the quest banner.
inline constexpr float kFriendInviteBannerHeight = 220.0f;

// The friends tab: a FriendsTabView with the list "FriendsList" (kFriendsListHeight high, its
// FriendsTabViewScrollerDelegate on the same object), the sticky header "FriendsTopLeaderboard" (count
// "FriendsTopLeaderboardCount") and the bottom bar "FriendsBottomPlayer" (a PlayerFriendCellView with
// "PlayerPosition", "PlayerPicture", "PlayerName", "PlayerTrophies"), both hidden. Its rows: the online header
// (FriendsOnlineView: "FriendsOnlineTitle" with "FriendsOnlineNum", the buttons "FriendsInvite" and
// "FriendsRequests", the badge "FriendsRequestsBadge" with "FriendsRequestsNum"), the leaderboard header, the
// Facebook row ("FacebookDescription", "FacebookPanel" with the button "FacebookConnect" and
// "FacebookConnectText") and the friend row (FriendCellView: "FriendPosition" with "FriendPositionMedal" and
// "FriendPositionText", "FriendPlayer" with "FriendPicture", "FriendName", "FriendStatus", "FriendStatusIcon",
// "FriendTrophies", "FriendPlayPanel" with "FriendPlay" and "FriendPlayInactive"; the whole row opens the
// profile). A play tooltip is kFriendCellTooltipBuilder's.
void RegisterFriendsViewBuilders(engine::World& world);
inline constexpr const char* kFriendsTabViewBuilder = "social.FriendsTabView";
inline constexpr const char* kFriendsTabViewTemplate = "FriendsTabView";
inline constexpr const char* kFriendCellViewBuilder = "social.FriendCellView";
inline constexpr const char* kFriendsOnlineViewBuilder = "social.FriendsOnlineView";
inline constexpr const char* kFriendsLeaderboardViewBuilder = "social.FriendsLeaderboardView";
inline constexpr const char* kFriendsFacebookViewBuilder = "social.FriendsFacebookView";
inline constexpr const char* kFriendCellTooltipBuilder = "social.FriendCellTooltip";
inline constexpr float kFriendsListHeight = 1800.0f;
// The friend-requests popup: a FriendRequestsPopupView with the panel "RequestsPanel" holding the count
// "RequestsCount", the close button "RequestsClose", the list "RequestsList" (kFriendRequestsListHeight high, its
// FriendRequestScrollerDelegate on the same object), the sticky title "RequestsStickyTitle" and the label
// "RequestsNone" (both hidden), and the fading groups "RequestsRefuseAllGroup" and "RequestsAcceptAllGroup" with the
// buttons "RequestsRefuseAll" and "RequestsAcceptAll". A request row has "RequestPicture", "RequestName",
// "RequestInfo", "RequestTrophies" and the buttons "RequestAccept", "RequestRefuse", "RequestSuggestionInvite" and
// "RequestSuggestionCancel"; the requests header "RequestsHeaderNum".
inline constexpr const char* kFriendRequestsPopupViewBuilder = "social.FriendRequestsPopupView";
inline constexpr const char* kFriendRequestsPopupViewTemplate = "FriendRequestsPopupView";
inline constexpr const char* kFriendRequestCellViewBuilder = "social.FriendRequestCellView";
inline constexpr const char* kFriendRequestsRequestsViewBuilder = "social.FriendRequestsRequestsView";
inline constexpr const char* kFriendRequestsSuggestionsViewBuilder = "social.FriendRequestsSuggestionsView";
inline constexpr float kFriendRequestsListHeight = 1000.0f;
// The social hub: a SocialView with the bar "SocialTabs" of the buttons "SocialClubs", "SocialLocked" and
// "SocialFriends" (each a SocialTabItemView with "<name>Button" and "<name>Title") and the tab area
// "SocialTabContent".
// The friendly-match popup: a FriendlyMatchPopupView with the panel "FriendlyPanel" holding the close control
// "FriendlyClose", the friend row "FriendlyFriend" (a friend row as the friends tab's), the settings rows
// "FriendlyMaxCardLevel", "FriendlyTour" and "FriendlyStrings" (each a FriendlyMatchSettingsView with "<row>Title",
// "<row>Option", "<row>Next" and "<row>Prev"), the send panel "FriendlyRequest" with "FriendlySend", the answer panel
// "FriendlyResponse" with "FriendlyAccept", "FriendlyRefuse" and the mute toggle "FriendlyMuteOn" (hidden) and
// "FriendlyMuteOff", the waiting indicator "FriendlyWaiting" (hidden), and the popups' enter transition.
inline constexpr const char* kFriendlyMatchPopupViewBuilder = "social.FriendlyMatchPopupView";
inline constexpr const char* kFriendlyMatchPopupViewTemplate = "FriendlyMatchPopupView";
inline constexpr const char* kSocialViewBuilder = "social.SocialView";
inline constexpr const char* kSocialViewTemplate = "SocialView";
inline constexpr engine::Color kFriendOnlineColor{0.3f, 0.85f, 0.2f, 1.0f};
inline constexpr engine::Color kFriendOfflineColor{0.55f, 0.55f, 0.6f, 1.0f};
inline constexpr engine::Color kFriendMatchColor{1.0f, 0.65f, 0.1f, 1.0f};
inline constexpr engine::Color kFriendPositionTop3Color{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr engine::Color kFriendPositionNormalColor{0.2f, 0.25f, 0.4f, 1.0f};
inline constexpr engine::Color kFriendBgNormalColor{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr engine::Color kFriendBgPlayerColor{0.85f, 0.93f, 1.0f, 1.0f};

}  // namespace social
