// The builders of the friends tab's templates: the tab view with its list and sticky parts, the list's rows and the
// play tooltip.

#include <string>

#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "ui/framework/widgets/custom_rotated_gradient.h"
#include "ui/framework/widgets/tooltip_view.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/social/clubs_teaser_view_controller.h"
#include "ui/screens/social/friend_cell_view.h"
#include "ui/screens/social/friend_request_cell_view.h"
#include "ui/screens/social/friend_requests_popup_view.h"
#include "ui/screens/social/friendly_match_popup_view.h"
#include "ui/screens/social/friendly_match_settings_view.h"
#include "ui/screens/social/friends_online_view.h"
#include "ui/screens/social/friends_tab_view.h"
#include "ui/screens/social/social_view.h"
#include "ui/screens/social/view_templates.h"

namespace social {

namespace {

using shared::UiButton;
using shared::UiChild;
using shared::UiLabel;
using Delegate = FriendsTabViewScrollerDelegate;

// Why these sizes: rows fill the list's width on the reference resolution (1125 x 2436).
constexpr float kRowWidth = 1040.0f;
// Default label size, also used for a few holder objects, so a change here moves the edges of text
// in most rows and in both popups.
constexpr engine::Vector2 kTextSize{300.0f, 60.0f};
constexpr engine::Vector2 kPictureSize{110.0f, 110.0f};
// Shared by the play buttons of a friend row and by the invite and requests buttons of the online
// header.
constexpr engine::Vector2 kPlaySize{200.0f, 100.0f};

// The object is switched off before it is returned, so a picture made here stays invisible until
// some code activates its object. Setting a sprite on the returned image is not enough to show it.
ui::Image* Picture(engine::GameObject& parent, const std::string& name, engine::Vector2 position) {
  engine::GameObject* object = UiChild(parent, name, position, kPictureSize);
  object->SetActive(false);
  return object->AddComponent<ui::Image>();
}

// Takes the light colour first; the arguments are 0 to 255 bytes, unlike the 0 to 1 floats of the
// kFriend colours.
engine::Gradient Medal(engine::Color32 light, engine::Color32 dark) { return shared::TwoColors(light, dark); }

// Runs in two ways: as the registered template of a list row, and directly on a child of the
// friendly-match popup. It therefore has to set up everything on `root` itself, including the
// rectangle, and may not rely on being called by the list.
void BuildFriendCellView(engine::GameObject& root) {
  shared::UiRect(root, {kRowWidth, Delegate::_friendCellHeight});
  auto* cell = root.AddComponent<FriendCellView>();
  // Background and profile button both sit on the root object rather than on a child, which is
  // what makes the whole row the press area.
  cell->_imBg = root.AddComponent<ui::Image>();
  cell->_btProfile = shared::AddButton(root);
  engine::GameObject* position = UiChild(root, "FriendPosition", {-450.0f, 0.0f}, {100.0f, 100.0f});
  cell->_objPosition = position;
  // The medal and the number are siblings under the holder. Hiding the medal for a lower place
  // leaves the number visible, while hiding the holder removes both.
  engine::GameObject* medal = UiChild(*position, "FriendPositionMedal", {0.0f, 0.0f}, {100.0f, 100.0f});
  medal->AddComponent<ui::Image>();
  cell->_colorPosition = medal->AddComponent<framework::widgets::CustomRotatedGradient>();
  cell->_txPosition = UiLabel(*position, "FriendPositionText", {0.0f, 0.0f}, {100.0f, 100.0f});
  // The children's offsets are relative to this group, not to the row: the picture's -230 lands at
  // -100 - 230 = -330 in the row.
  engine::GameObject* player = UiChild(root, "FriendPlayer", {-100.0f, 0.0f}, {600.0f, 140.0f});
  cell->_pnPlayer = player;
  cell->_imPlayer = Picture(*player, "FriendPicture", {-230.0f, 0.0f});
  cell->_txPlayerName = UiLabel(*player, "FriendName", {50.0f, 30.0f}, kTextSize);
  cell->_txPlayerStatus = UiLabel(*player, "FriendStatus", {50.0f, -30.0f}, kTextSize);
  // Placed just left of the status text: the text is 300 wide around 50, so it begins at -100, and
  // the 30 wide icon around -120 ends at -105.
  cell->_imPlayerStatus =
      UiChild(*player, "FriendStatusIcon", {-120.0f, -30.0f}, {30.0f, 30.0f})->AddComponent<ui::Image>();
  engine::GameObject* trophies = UiChild(root, "FriendTrophies", {250.0f, 0.0f}, kTextSize);
  cell->_pnTrophies = trophies;
  cell->_txTrophies = UiLabel(*trophies, "FriendTrophiesText", {0.0f, 0.0f}, kTextSize);
  engine::GameObject* play = UiChild(root, "FriendPlayPanel", {400.0f, 0.0f}, kPlaySize);
  cell->_pnPlay = play;
  // Both buttons fill the same spot in the panel and both are left active here, so which one shows
  // is not decided by this builder. Hiding the panel hides the two together.
  cell->_btPlay = UiButton(*play, "FriendPlay", {0.0f, 0.0f}, kPlaySize);
  cell->_btPlayInactive = UiButton(*play, "FriendPlayInactive", {0.0f, 0.0f}, kPlaySize);
  // A template name, not an object: the tooltip is not part of the row, and the name must be one
  // that RegisterFriendsViewBuilders registers.
  cell->_pnTooltip = kFriendCellTooltipBuilder;
  // First, second and third place: gold, silver and bronze gradients for the medal behind the
  // number.
  cell->_leaderboardFirstPos = Medal({255, 214, 0, 255}, {230, 150, 0, 255});
  cell->_leaderboardSecondPos = Medal({225, 225, 235, 255}, {150, 155, 170, 255});
  cell->_leaderboardThirdPos = Medal({230, 150, 90, 255}, {160, 90, 40, 255});
  // Text and icon have separate fields but get the same colour for each state; keep the pairs
  // equal if the dot and the word are to match.
  cell->_colorStatusOnlineText = kFriendOnlineColor;
  cell->_colorStatusOnlineIcon = kFriendOnlineColor;
  cell->_colorStatusOfflineText = kFriendOfflineColor;
  cell->_colorStatusOfflineIcon = kFriendOfflineColor;
  cell->_colorStatusMatchText = kFriendMatchColor;
  cell->_colorStatusMatchIcon = kFriendMatchColor;
  // White numbers for the top three, which stand on a coloured medal, and dark blue for the other
  // places. The pale blue background marks the player's own row against the white of the others.
  cell->_colorPositionTop3 = kFriendPositionTop3Color;
  cell->_colorPositionNormal = kFriendPositionNormalColor;
  cell->_colorBgNormal = kFriendBgNormalColor;
  cell->_colorBgPlayer = kFriendBgPlayerColor;
}

// Fills a bar whose rectangle, background and `cell` component the caller has already made on
// `root`. The offsets repeat the columns of a friend row so that the bar lines up with the list:
// there the picture is at -100 - 230 = -330 and the name at -100 + 50 = -50, the same values as
// here. Move a column in both places.
void BuildPlayerFriendCell(engine::GameObject& root, PlayerFriendCellView& cell) {
  cell._btGoToPlayer = shared::AddButton(root);
  cell._txPosition = UiLabel(root, "PlayerPosition", {-450.0f, 0.0f}, {100.0f, 100.0f});
  cell._imPlayer = Picture(root, "PlayerPicture", {-330.0f, 0.0f});
  cell._txPlayerName = UiLabel(root, "PlayerName", {-50.0f, 0.0f}, kTextSize);
  cell._txTrophies = UiLabel(root, "PlayerTrophies", {250.0f, 0.0f}, kTextSize);
}

void BuildFriendsOnlineView(engine::GameObject& root) {
  shared::UiRect(root, {kRowWidth, Delegate::_onlineViewHeight});
  auto* row = root.AddComponent<FriendsOnlineView>();
  // The title is a holder with the number inside it, so hiding the title hides the number too. The
  // number's 200 is relative to the holder and puts it at -300 + 200 = -100 in the row.
  engine::GameObject* title = UiChild(root, "FriendsOnlineTitle", {-300.0f, 0.0f}, kTextSize);
  row->_onlineTitle = title;
  row->_txOnlineNum = UiLabel(*title, "FriendsOnlineNum", {200.0f, 0.0f}, kTextSize);
  row->_btInvite = UiButton(root, "FriendsInvite", {150.0f, 0.0f}, kPlaySize);
  row->_btRequests = UiButton(root, "FriendsRequests", {400.0f, 0.0f}, kPlaySize);
  // Centred near the upper right corner of the requests button, which spans 300 to 500 across and
  // reaches 50 up. It is a child of the row and not of the button, so hiding the button does not
  // hide the badge; it is made after the button.
  engine::GameObject* badge = UiChild(root, "FriendsRequestsBadge", {480.0f, 50.0f}, {60.0f, 60.0f});
  row->_imRequestsNum = badge->AddComponent<ui::Image>();
  row->_txRequestsNum = UiLabel(*badge, "FriendsRequestsNum", {0.0f, 0.0f}, {60.0f, 60.0f});
}

// The header has no parts to hand to its component, so neither the component nor the label is
// kept. The component is still added, as it marks the object as this kind of row.
void BuildFriendsLeaderboardView(engine::GameObject& root) {
  shared::UiRect(root, {kRowWidth, Delegate::_leaderboardViewHeight});
  root.AddComponent<FriendsLeaderboardView>();
  UiLabel(root, "FriendsLeaderboardTitle", {0.0f, 0.0f}, kTextSize);
}

// Built at the delegate's small height. The description and the connect panel are separate
// children, so either can be shown or hidden without the other.
void BuildFriendsFacebookView(engine::GameObject& root) {
  shared::UiRect(root, {kRowWidth, Delegate::_facebookViewSmallHeight});
  auto* row = root.AddComponent<FriendsFacebookView>();
  row->_descriptionHolder = UiChild(root, "FacebookDescription", {0.0f, 200.0f}, {kRowWidth, 300.0f});
  engine::GameObject* panel = UiChild(root, "FacebookPanel", {0.0f, 0.0f}, {800.0f, 160.0f});
  row->_pnFacebook = panel;
  row->_btConnect = UiButton(*panel, "FacebookConnect", {0.0f, 0.0f}, {800.0f, 160.0f});
  // A sibling of the button, not its child: switching the button off leaves the text in place,
  // while switching the panel off removes both.
  row->_txConnect = UiLabel(*panel, "FacebookConnectText", {0.0f, 0.0f}, {700.0f, 100.0f});
}

// The component sits on the root and points to a child bubble, so the bubble can be hidden while
// the component's own object stays active. The bubble is raised by 100, so its 140 height covers
// 30 to 170 above the root's centre. The text leaves a margin of 20 at the sides and 10 above and
// below.
void BuildFriendCellTooltip(engine::GameObject& root) {
  shared::UiRect(root, {500.0f, 160.0f});
  auto* tooltip = root.AddComponent<framework::widgets::TooltipView>();
  engine::GameObject* bubble = UiChild(root, "FriendTooltipBubble", {0.0f, 100.0f}, {500.0f, 140.0f});
  bubble->AddComponent<ui::Image>();
  tooltip->_tooltip = bubble;
  tooltip->_tooltipText = UiLabel(*bubble, "FriendTooltipText", {0.0f, 0.0f}, {460.0f, 120.0f});
}

void BuildFriendsTabView(engine::GameObject& root) {
  // 1800 + 200 = 2000 high, the height BuildSocialView gives its tab area; change the two
  // together.
  shared::UiRect(root, {1125.0f, kFriendsListHeight + 200.0f});
  auto* view = root.AddComponent<FriendsTabView>();
  engine::GameObject* area = UiChild(root, "FriendsList", {0.0f, 0.0f}, {kRowWidth, kFriendsListHeight});
  ui::RecyclingList* list = shared::VerticalList(*area, "FriendsList");
  // List and delegate live on the same object and point to each other: the delegate through
  // _scroller, the list through SetDelegate.
  auto* scroller = area->AddComponent<FriendsTabViewScrollerDelegate>();
  scroller->_scroller = list;
  scroller->_onlineView = kFriendsOnlineViewBuilder;
  scroller->_leaderboardView = kFriendsLeaderboardViewBuilder;
  scroller->_facebookView = kFriendsFacebookViewBuilder;
  scroller->_friendCell = kFriendCellViewBuilder;
  // Attached last, after the list and the four row template names are set, so that any request the
  // list makes of its delegate finds them filled in.
  list->SetDelegate(scroller);
  view->_scroller = scroller;
  // Centred at 1800 / 2 - 45 = 855, which is 45 below the list's top edge at 900, so it lies over
  // the first rows. The 45 is a literal and does not follow _leaderboardViewHeight.
  engine::GameObject* top = UiChild(root, "FriendsTopLeaderboard", {0.0f, kFriendsListHeight / 2.0f - 45.0f},
                                    {kRowWidth, Delegate::_leaderboardViewHeight});
  top->AddComponent<ui::Image>();
  view->_pnTopLeaderboard = top;
  view->_txTopLeaderboardCount = UiLabel(*top, "FriendsTopLeaderboardCount", {300.0f, 0.0f}, kTextSize);
  // The mirror case at the bottom: -900 + 74 = -826, over the last rows. The 74 likewise does not
  // follow _friendCellHeight.
  engine::GameObject* bottom = UiChild(root, "FriendsBottomPlayer", {0.0f, -kFriendsListHeight / 2.0f + 74.0f},
                                       {kRowWidth, Delegate::_friendCellHeight});
  bottom->AddComponent<ui::Image>();
  // The component is added here and passed on, because BuildPlayerFriendCell only adds the parts
  // and fills the fields.
  auto* bar = bottom->AddComponent<PlayerFriendCellView>();
  BuildPlayerFriendCell(*bottom, *bar);
  view->_pnBottomPlayer = bar;
}

using RequestsDelegate = FriendRequestScrollerDelegate;

// One row template serves both incoming requests and suggestions. It carries the buttons and the
// background colour of each kind, and the builder does not choose between them.
void BuildFriendRequestCellView(engine::GameObject& root) {
  shared::UiRect(root, {kRowWidth, RequestsDelegate::_requestCellHeight});
  auto* cell = root.AddComponent<FriendRequestCellView>();
  cell->_imBg = root.AddComponent<ui::Image>();
  cell->_imPlayer = Picture(root, "RequestPicture", {-430.0f, 0.0f});
  cell->_txPlayerName = UiLabel(root, "RequestName", {-150.0f, 30.0f}, kTextSize);
  cell->_txPlayerInfo = UiLabel(root, "RequestInfo", {-150.0f, -30.0f}, kTextSize);
  cell->_txTrophies = UiLabel(root, "RequestTrophies", {100.0f, 0.0f}, kTextSize);
  cell->_btRequestAccept = UiButton(root, "RequestAccept", {300.0f, 0.0f}, {160.0f, 100.0f});
  cell->_btRequestRefuse = UiButton(root, "RequestRefuse", {450.0f, 0.0f}, {120.0f, 100.0f});
  // These two take exactly the places of accept and refuse, at 300 and 450, so only one pair can
  // sensibly show at a time. All four are left active here.
  cell->_btRequestSuggestionInvite = UiButton(root, "RequestSuggestionInvite", {300.0f, 0.0f}, {160.0f, 100.0f});
  cell->_btRequestSuggestionCancel = UiButton(root, "RequestSuggestionCancel", {450.0f, 0.0f}, {120.0f, 100.0f});
  cell->_colorBgSuggestion = kFriendBgPlayerColor;
  cell->_colorBgRequest = kFriendBgNormalColor;
}

void BuildFriendRequestsRequestsView(engine::GameObject& root) {
  shared::UiRect(root, {kRowWidth, RequestsDelegate::_requestsViewHeight});
  auto* header = root.AddComponent<FriendRequestsRequestsView>();
  // Fixed text that no field refers to; just the number beside it is handed to the component.
  UiLabel(root, "RequestsTitle", {-200.0f, 0.0f}, kTextSize);
  header->_txRequestsNum = UiLabel(root, "RequestsHeaderNum", {150.0f, 0.0f}, kTextSize);
}

void BuildFriendRequestsSuggestionsView(engine::GameObject& root) {
  shared::UiRect(root, {kRowWidth, RequestsDelegate::_suggestionsViewHeight});
  root.AddComponent<FriendRequestsSuggestionsView>();
  UiLabel(root, "SuggestionsTitle", {0.0f, 0.0f}, kTextSize);
}

// The group component is on a parent of the button rather than on the button, so fading it covers
// the button and everything under it. The size equals that of the buttons placed inside.
ui::CanvasGroup* FadingGroup(engine::GameObject& parent, const std::string& name, engine::Vector2 position) {
  return UiChild(parent, name, position, {400.0f, 140.0f})->AddComponent<ui::CanvasGroup>();
}

void BuildFriendRequestsPopupView(engine::GameObject& root) {
  shared::UiRect(root, {1125.0f, 2436.0f});
  auto* view = root.AddComponent<FriendRequestsPopupView>();
  // 1000 + 500 = 1500 high, which leaves 250 above the list for the count and the close button and
  // 250 below it for the two group buttons.
  engine::GameObject* panel =
      UiChild(root, "RequestsPanel", {0.0f, 0.0f}, {kRowWidth, kFriendRequestsListHeight + 500.0f});
  panel->AddComponent<ui::Image>();
  view->_txRequestNum =
      UiLabel(*panel, "RequestsCount", {300.0f, kFriendRequestsListHeight / 2.0f + 150.0f}, kTextSize);
  // At 500 + 200 = 700 with a height of 100, its top edge meets the panel's at 750. A larger
  // offset would push it out of the panel.
  view->_btClose =
      UiButton(*panel, "RequestsClose", {450.0f, kFriendRequestsListHeight / 2.0f + 200.0f}, {100.0f, 100.0f});
  engine::GameObject* area = UiChild(*panel, "RequestsList", {0.0f, 0.0f}, {kRowWidth, kFriendRequestsListHeight});
  ui::RecyclingList* list = shared::VerticalList(*area, "RequestsList");
  auto* scroller = area->AddComponent<FriendRequestScrollerDelegate>();
  scroller->_scroller = list;
  scroller->_suggestionsView = kFriendRequestsSuggestionsViewBuilder;
  scroller->_requestsView = kFriendRequestsRequestsViewBuilder;
  scroller->_requestCell = kFriendRequestCellViewBuilder;
  // As in the friends tab, the delegate is complete before the list receives it.
  list->SetDelegate(scroller);
  view->_scroller = scroller;
  // Centred at 500 - 48 = 452, inside the list's upper edge at 500, so it covers the rows
  // scrolling beneath it.
  view->_topRequestTitle = UiChild(*panel, "RequestsStickyTitle", {0.0f, kFriendRequestsListHeight / 2.0f - 48.0f},
                                   {kRowWidth, RequestsDelegate::_requestsViewHeight});
  // The field keeps the label's object rather than the label, since it is the whole object that is
  // shown or hidden.
  view->_pnNoRequest = &UiLabel(*panel, "RequestsNone", {0.0f, 0.0f}, {800.0f, 200.0f})->GetGameObject();
  // Refuse and accept mirror each other at -250 and 250. With a width of 400 they span -450 to -50
  // and 50 to 450, leaving a gap of 100, and at -650 they stay above the panel's lower edge at
  // -750.
  ui::CanvasGroup* refuse =
      FadingGroup(*panel, "RequestsRefuseAllGroup", {-250.0f, -kFriendRequestsListHeight / 2.0f - 150.0f});
  view->_btRefuseGroup = refuse;
  view->_btRefuse = UiButton(refuse->GetGameObject(), "RequestsRefuseAll", {0.0f, 0.0f}, {400.0f, 140.0f});
  ui::CanvasGroup* accept =
      FadingGroup(*panel, "RequestsAcceptAllGroup", {250.0f, -kFriendRequestsListHeight / 2.0f - 150.0f});
  view->_btAcceptGroup = accept;
  view->_btAccept = UiButton(accept->GetGameObject(), "RequestsAcceptAll", {0.0f, 0.0f}, {400.0f, 140.0f});
}

// Child names are built from the row's own, for example "FriendlyTour" gives "FriendlyTourPrev",
// which keeps the parts of the three rows in one popup distinct. The 120 height must stay below
// the 150 step between the rows the popup places.
FriendlyMatchSettingsView* SettingsRow(engine::GameObject& parent, const std::string& name, float y) {
  engine::GameObject* object = UiChild(parent, name, {0.0f, y}, {kRowWidth, 120.0f});
  auto* row = object->AddComponent<FriendlyMatchSettingsView>();
  row->_txTitle = UiLabel(*object, name + "Title", {-300.0f, 0.0f}, kTextSize);
  row->_txOption = UiLabel(*object, name + "Option", {200.0f, 0.0f}, kTextSize);
  row->_btPrev = UiButton(*object, name + "Prev", {20.0f, 0.0f}, {100.0f, 100.0f});
  row->_btNext = UiButton(*object, name + "Next", {400.0f, 0.0f}, {100.0f, 100.0f});
  return row;
}

void BuildFriendlyMatchPopupView(engine::GameObject& root) {
  shared::UiRect(root, {1125.0f, 2436.0f});
  auto* view = root.AddComponent<FriendlyMatchPopupView>();
  engine::GameObject* panel = UiChild(root, "FriendlyPanel", {0.0f, 0.0f}, {kRowWidth, 1300.0f});
  panel->AddComponent<ui::Image>();
  view->_btClose = UiButton(*panel, "FriendlyClose", {450.0f, 580.0f}, {100.0f, 100.0f});
  engine::GameObject* friendRow = UiChild(*panel, "FriendlyFriend", {0.0f, 400.0f}, {kRowWidth, 150.0f});
  // The builder returns nothing, so the cell is fetched from the object afterwards; swapping these
  // two lines would leave nothing to find. The row comes with all parts of a friends-list row, its
  // play panel included.
  BuildFriendCellView(*friendRow);
  view->_cellPlayer = friendRow->GetComponent<FriendCellView>();
  view->_settingsMaxCardLevel = SettingsRow(*panel, "FriendlyMaxCardLevel", 200.0f);
  view->_settingsTour = SettingsRow(*panel, "FriendlyTour", 50.0f);
  view->_settingsStrings = SettingsRow(*panel, "FriendlyStrings", -100.0f);
  // The request, response and waiting parts share the same place at -400. Only the waiting
  // indicator starts hidden, so the builder leaves both the request and the response panel active.
  engine::GameObject* request = UiChild(*panel, "FriendlyRequest", {0.0f, -400.0f}, {kRowWidth, 200.0f});
  view->_pnRequest = request;
  view->_btSend = UiButton(*request, "FriendlySend", {0.0f, 0.0f}, {400.0f, 140.0f});
  engine::GameObject* response = UiChild(*panel, "FriendlyResponse", {0.0f, -400.0f}, {kRowWidth, 200.0f});
  view->_pnResponse = response;
  view->_btAccept = UiButton(*response, "FriendlyAccept", {250.0f, 0.0f}, {400.0f, 140.0f});
  view->_btRefuse = UiButton(*response, "FriendlyRefuse", {-250.0f, 0.0f}, {400.0f, 140.0f});
  // The two mute buttons overlap exactly and stand for the two states of one toggle. Hiding this
  // one makes the popup start with "FriendlyMuteOff" showing; whatever flips the toggle must
  // switch both objects.
  view->_btMuteActive = UiButton(*response, "FriendlyMuteOn", {0.0f, -150.0f}, {120.0f, 80.0f});
  view->_btMuteActive.Get()->GetGameObject().SetActive(false);
  view->_btMute = UiButton(*response, "FriendlyMuteOff", {0.0f, -150.0f}, {120.0f, 80.0f});
  engine::GameObject* waiting = UiChild(*panel, "FriendlyWaiting", {0.0f, -400.0f}, {200.0f, 200.0f});
  waiting->AddComponent<ui::Image>();
  waiting->SetActive(false);
  view->_pnWaiting = waiting;
  // Needs the finished panel, as that is what the transition moves, while the transition itself is
  // set up on the root.
  view->_animEnter = shared::AddPopupEnterTransition(root, *panel, "FriendlyMatchPopupEnter");
}

// Builds one tab of the hub's bar. The 340 width goes with the 360 step between tabs in
// BuildSocialView and leaves a gap of 20.
SocialTabItemView* TabItem(engine::GameObject& parent, const std::string& name, float x) {
  engine::GameObject* object = UiChild(parent, name, {x, 0.0f}, {340.0f, 120.0f});
  auto* item = object->AddComponent<SocialTabItemView>();
  item->_pnItem = object->AddComponent<ui::CanvasGroup>();
  ui::Button* button = UiButton(*object, name + "Button", {0.0f, 0.0f}, {340.0f, 120.0f});
  item->_btItem = button;
  // Uses the image the button already has and adds one only if there is none, so the object does
  // not end up with two images and the tab colours go to the one in use.
  item->_imButton = button->GetGameObject().GetComponent<ui::Image>()
                        ? button->GetGameObject().GetComponent<ui::Image>()
                        : button->GetGameObject().AddComponent<ui::Image>();
  item->_txTitle = UiLabel(*object, name + "Title", {0.0f, 0.0f}, {300.0f, 80.0f});
  item->_colorBg = kFriendBgNormalColor;
  item->_colorBgSelected = kFriendBgPlayerColor;
  // The colours are borrowed from the friend rows, so changing those constants restyles the tabs
  // as well: dark blue on white normally, white on pale blue when selected.
  item->_colorTitle = kFriendPositionNormalColor;
  item->_colorTitleSelected = kFriendPositionTop3Color;
  return item;
}

void BuildSocialView(engine::GameObject& root) {
  shared::UiRect(root, {1125.0f, 2436.0f});
  auto* view = root.AddComponent<SocialView>();
  view->_icon = engine::Sprite::Named("tab_social");
  engine::GameObject* bar = UiChild(root, "SocialTabs", {0.0f, 1000.0f}, {1125.0f, 120.0f});
  view->_itemClubs = TabItem(*bar, "SocialClubs", -360.0f);
  // The field and the object differ in name here: code looking the tab up by name needs
  // "SocialLocked", code using the view needs _itemCreate.
  view->_itemCreate = TabItem(*bar, "SocialLocked", 0.0f);
  view->_itemFriends = TabItem(*bar, "SocialFriends", 360.0f);
  // The area spans 900 down to -1100, which leaves 40 free under the bar, whose lower edge is at
  // 1000 - 60 = 940.
  view->_pnTabContent = UiChild(root, "SocialTabContent", {0.0f, -100.0f}, {1125.0f, 2000.0f});
}

}  // namespace

// The builders are local to this file, so other code reaches them through these names. The
// delegates and the friend cell hold the same names as plain strings, which means a row type added
// to a list also needs its line here, or its name has no template from this function.
void RegisterFriendsViewBuilders(engine::World& world) {
  world.RegisterTemplate(kFriendsTabViewBuilder, &BuildFriendsTabView);
  world.RegisterTemplate(kFriendCellViewBuilder, &BuildFriendCellView);
  world.RegisterTemplate(kFriendsOnlineViewBuilder, &BuildFriendsOnlineView);
  world.RegisterTemplate(kFriendsLeaderboardViewBuilder, &BuildFriendsLeaderboardView);
  world.RegisterTemplate(kFriendsFacebookViewBuilder, &BuildFriendsFacebookView);
  world.RegisterTemplate(kFriendCellTooltipBuilder, &BuildFriendCellTooltip);
  world.RegisterTemplate(kFriendRequestsPopupViewBuilder, &BuildFriendRequestsPopupView);
  world.RegisterTemplate(kSocialViewBuilder, &BuildSocialView);
  world.RegisterTemplate(kFriendlyMatchPopupViewBuilder, &BuildFriendlyMatchPopupView);
  RegisterClubsTeaserViewBuilder(world);
  world.RegisterTemplate(kFriendRequestCellViewBuilder, &BuildFriendRequestCellView);
  world.RegisterTemplate(kFriendRequestsRequestsViewBuilder, &BuildFriendRequestsRequestsView);
  world.RegisterTemplate(kFriendRequestsSuggestionsViewBuilder, &BuildFriendRequestsSuggestionsView);
}

}  // namespace social
