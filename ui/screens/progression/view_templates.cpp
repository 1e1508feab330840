/*
 * Builds the progression screens, their popups and their list rows in code. A Build function gets
 * a root object, adds the view component and the child objects, and stores pointers to them in the
 * view's fields, so the view finds its parts without searching by name. Shared pieces such as
 * rows, the ladder and the loading panel come from the helpers at the top. RegisterViewBuilders
 * files the functions under template keys, and the lists built here hold those same keys for their
 * rows. Parts that depend on state are switched off after they are built.
 */
#include "ui/screens/progression/view_templates.h"

#include <string>
#include <vector>

#include "platform/engine/gradient.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/recycling_list.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/selectable.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/widgets/animated_clock.h"
#include "ui/framework/widgets/custom_rotated_gradient.h"
#include "ui/framework/widgets/loading_content_view.h"
#include "ui/screens/progression/battle_pass_view_templates.h"
#include "ui/screens/progression/champion_badge_view_templates.h"
#include "ui/screens/progression/events_view.h"
#include "ui/screens/progression/league_division_cell_view.h"
#include "ui/screens/progression/league_divisions_scroll_view.h"
#include "ui/screens/progression/league_divisions_view.h"
#include "ui/screens/progression/league_hub_view.h"
#include "ui/screens/progression/league_menu_tab_bar_view.h"
#include "ui/screens/progression/league_ranking_popup_view.h"
#include "ui/screens/progression/league_ranking_scroll_view.h"
#include "ui/screens/progression/league_ranking_up_scroll_view.h"
#include "ui/screens/progression/league_ranking_up_view.h"
#include "ui/screens/progression/league_ranking_view.h"
#include "ui/screens/progression/league_ranking_view_cell.h"
#include "ui/screens/progression/league_transition_view.h"
#include "ui/screens/progression/quests_view_templates.h"
#include "ui/screens/progression/ranking_static_view_cell.h"
#include "ui/screens/progression/ranking_view.h"
#include "ui/screens/progression/ranking_view_cell.h"
#include "ui/screens/shared/profile_tooltip_view.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/tournaments/event_teaser_view.h"

namespace progression {

namespace {

using shared::AddButton;
using shared::TwoColors;
using shared::UiChild;
using shared::UiLabel;
using shared::VerticalList;

// The height comes from the tab item's own unhighlighted constant, so a freshly built tab starts
// in that state. The label and the disabled overlay use the same size to cover the whole button.
constexpr engine::Vector2 kTabButtonSize{400.0f, LeagueMenuTabBarItemView::kUnhighlightedHeight};
constexpr engine::Vector2 kPictureSize{120.0f, 120.0f};
constexpr engine::Vector2 kBagSize{130.0f, 130.0f};

// Gold, silver, bronze and the plain blue of the other places.
RankingPlaceStyle PlaceStyle() {
  RankingPlaceStyle style;
  // Each pair feeds one gradient for the place background. Channels here run from 0 to 255, while
  // engine::Color uses 0 to 1, which is why the plain text colours below go through ToColor.
  style.firstPlaceBackgroundColor = TwoColors({255, 214, 64, 255}, {240, 160, 20, 255});
  style.secondPlaceBackgroundColor = TwoColors({220, 228, 236, 255}, {160, 172, 186, 255});
  style.thirdPlaceBackgroundColor = TwoColors({224, 150, 96, 255}, {170, 96, 52, 255});
  style.normalPlaceBackgroundColor = TwoColors({44, 68, 150, 255}, {30, 48, 112, 255});
  // The top three share one dark text colour because their backgrounds are light; the other places
  // have a dark blue background and need white text.
  style.topPlacesTextColor = engine::Color32{58, 40, 10, 255}.ToColor();
  style.normalPlaceTextColor = engine::Color::White();
  return style;
}

// List rows keep the whole set, so a cell can be painted as a normal row or as the player's. The
// pinned row takes just the player background from here, which keeps both versions of the player's
// row the same colour.
RankingRowColors RowColors() {
  RankingRowColors colors;
  colors.normalBackgroundColor = engine::Color32{24, 36, 84, 255}.ToColor();
  colors.playerBackgroundColor = engine::Color32{64, 120, 230, 255}.ToColor();
  colors.normalTextColor = engine::Color::White();
  colors.playerTextColor = engine::Color32{255, 230, 120, 255}.ToColor();
  return colors;
}

// Puts the image and the gradient on one object and returns the gradient, which is the part the
// cells keep. The x of -470 matches the place label that both callers add right after it, so the
// number sits centred on this background.
framework::widgets::CustomRotatedGradient* PlaceBackground(engine::GameObject& row, const std::string& name) {
  engine::GameObject* object = UiChild(row, name, {-470.0f, 0.0f}, {140.0f, 120.0f});
  object->AddComponent<ui::Image>();
  return object->AddComponent<framework::widgets::CustomRotatedGradient>();
}

// The pinned row's common parts; the caller adds the component's extras.
template <typename Cell>
Cell* PinnedRow(engine::GameObject& area, const std::string& name, float height) {
  engine::GameObject* row = UiChild(area, name, {0.0f, 0.0f}, {kListWidth, height});
  auto* cell = row->AddComponent<Cell>();
  // Cached because the pinned row is positioned as a whole; list rows built by RowParts get no
  // such pointer from it.
  cell->_rectTransform = ui::RectTransform::Of(*row);
  row->AddComponent<ui::Image>()->SetColor(RowColors().playerBackgroundColor);
  cell->_button = AddButton(*row);
  cell->_placeBackground = PlaceBackground(*row, name + "PlaceBackground");
  // A strip 8 units high along the row's bottom edge. The offset of 4 is half its height: for a
  // row 100 high the centre is at -46, so the strip covers -50 to -42 and stays inside the row.
  cell->_placeBackgroundFullWidth =
      UiChild(*row, name + "Strip", {0.0f, -height / 2.0f + 4.0f}, {kListWidth, 8.0f})->AddComponent<ui::Image>();
  cell->_placeLabel = UiLabel(*row, name + "Place", {-470.0f, 0.0f}, {140.0f, 80.0f});
  engine::GameObject* picture = UiChild(*row, name + "Picture", {-320.0f, 0.0f}, kPictureSize);
  cell->_profilePicture = picture->AddComponent<ui::Image>();
  // The picture object starts switched off, so no blank image shows before there is a picture.
  // Code that sets the sprite must also activate the object.
  picture->SetActive(false);
  cell->_usernameLabel = UiLabel(*row, name + "Name", {20.0f, 0.0f}, {480.0f, 80.0f});
  cell->_trophiesLabel = UiLabel(*row, name + "Value", {380.0f, 0.0f}, {220.0f, 80.0f});
  cell->placeStyle = PlaceStyle();
  // The pinned row starts hidden and has to be activated by its list view. Doing this last leaves
  // the parts' own active flags alone: apart from the picture they are on, and appear together
  // with the row.
  row->SetActive(false);
  return cell;
}

// Returns the object, not the component, so callers fetch LoadingContentView from it. The centre
// at y -200 is the same as that of the ranking lists, which puts the indicator in the middle of
// the list area.
engine::GameObject* Loading(engine::GameObject& root, const std::string& name) {
  engine::GameObject* loading = UiChild(root, name, {0.0f, -200.0f}, {300.0f, 300.0f});
  loading->AddComponent<ui::Image>();
  loading->AddComponent<framework::widgets::LoadingContentView>();
  return loading;
}

// A list row's common parts, named "<prefix>Place" and so on; the caller adds its value and extras.
// The parts go on `parts` (the root when null).
template <typename Cell>
Cell* RowParts(engine::GameObject& root, const std::string& prefix, float height, float name_width,
               engine::GameObject* parts = nullptr) {
  // The root gets the row size and the cell component even when the parts go elsewhere. The root
  // is the slot the list places, so its size must not depend on where the visuals hang.
  shared::UiRect(root, {kListWidth, height});
  auto* cell = root.AddComponent<Cell>();
  // From here on everything visible, including the background and the row's button, goes on this
  // object, so moving it moves the complete row while the slot stays put.
  engine::GameObject& on = parts ? *parts : root;
  cell->_background = on.AddComponent<ui::Image>();
  cell->_button = AddButton(on);
  cell->_placeBackground = PlaceBackground(on, prefix + "PlaceBackground");
  cell->_placeLabel = UiLabel(on, prefix + "Place", {-470.0f, 0.0f}, {140.0f, 80.0f});
  cell->_profilePicture = UiChild(on, prefix + "Picture", {-320.0f, 0.0f}, kPictureSize)->AddComponent<ui::Image>();
  // The width is the caller's choice because the right side differs: league rows pass 440 and also
  // carry coins and a bag, global rows pass 480 and have just a trophies label.
  cell->_usernameLabel = UiLabel(on, prefix + "Name", {0.0f, 0.0f}, {name_width, 80.0f});
  cell->placeStyle = PlaceStyle();
  // Set here and not in PinnedRow, since a list row may show any player and needs both the normal
  // and the player colours.
  cell->rowColors = RowColors();
  return cell;
}

// The league standings list "<name>" with its pinned row "<pinned>" (and its bag "<pinned>Bag").
LeagueRankingScrollView* LeagueList(engine::GameObject& root, const std::string& name, const std::string& pinned_name) {
  engine::GameObject* area = UiChild(root, name, {0.0f, -200.0f}, {kListWidth, kLeagueListHeight});
  auto* list_view = area->AddComponent<LeagueRankingScrollView>();
  list_view->list = VerticalList(*area, name);
  // These are template keys, not objects. They must match keys registered in RegisterViewBuilders,
  // or the list has nothing to build its rows and lines from.
  list_view->playerRowTemplate = kLeagueRankingViewCellBuilder;
  list_view->promotionLineTemplate = kLeaguePromotionLineBuilder;
  list_view->demotionLineTemplate = kLeagueDemotionLineBuilder;
  // The pinned row is a child of the list's area, beside the list and not one of its rows, so it
  // can stay in place while the rows scroll. It uses the same row height as the rows it stands in
  // for.
  auto* pinned = PinnedRow<LeagueRankingStaticViewCell>(*area, pinned_name, LeagueRankingScrollView::kRowHeight);
  // The bag exists in league rows alone, so it is added here and not in PinnedRow, which the
  // global ranking uses too. Its place and size match the bag in LeagueRowParts.
  engine::GameObject* bag = UiChild(pinned->GetGameObject(), pinned_name + "Bag", {470.0f, 0.0f}, kBagSize);
  pinned->_bagImage = bag->AddComponent<ui::Image>();
  pinned->_bagButton = AddButton(*bag);
  list_view->_staticCell = pinned;
  return list_view;
}

// A league row, its parts on `parts` (the root when null).
void LeagueRowParts(engine::GameObject& root, const std::string& prefix, engine::GameObject* parts) {
  auto* cell = RowParts<LeagueRankingViewCell>(root, prefix, LeagueRankingScrollView::kRowHeight, 440.0f, parts);
  // The same choice of parent as in RowParts. Coins and bag must go on the object that holds the
  // other parts; on the root they would stay behind when the inner rectangle moves.
  engine::GameObject& on = parts ? *parts : root;
  cell->_softCurrencyLabel = UiLabel(on, prefix + "Coins", {300.0f, 0.0f}, {200.0f, 80.0f});
  engine::GameObject* bag = UiChild(on, prefix + "Bag", {470.0f, 0.0f}, kBagSize);
  cell->_bagImage = bag->AddComponent<ui::Image>();
  cell->_bagButton = AddButton(*bag);
}

// With null parts the visuals sit directly on the root, so this row has no inner rectangle to move
// separately from its slot.
void BuildLeagueRankingViewCell(engine::GameObject& root) { LeagueRowParts(root, "LeagueRow", nullptr); }

// The rank-up row holds its parts in the inner rectangle "RankUpRowInner", which the popup moves.
void BuildLeagueRankingUpRow(engine::GameObject& root) {
  // The inner rectangle has the same size as the slot and starts at its centre, so an unmoved
  // rank-up row looks like an ordinary league row.
  engine::GameObject* inner =
      UiChild(root, "RankUpRowInner", {0.0f, 0.0f}, {kListWidth, LeagueRankingScrollView::kRowHeight});
  LeagueRowParts(root, "RankUpRow", inner);
}

// Builds a promotion or demotion line. It takes a full row height, so a line occupies one slot
// just like a player row and the list can count both with the same step. The label string also
// names the objects: "LeaguePromotionLine" gives a bar called "LeaguePromotionLineBar".
void BuildLine(engine::GameObject& root, engine::Color32 color, const std::string& label) {
  shared::UiRect(root, {kListWidth, LeagueRankingScrollView::kRowHeight});
  root.AddComponent<LeagueRankingLineViewCell>();
  UiChild(root, label + "Bar", {0.0f, 0.0f}, {kListWidth, 12.0f})->AddComponent<ui::Image>()->SetColor(color.ToColor());
  // The label is centred 40 above the middle and is 60 high, so it covers 10 to 70, clear of the
  // bar, which covers -6 to 6.
  UiLabel(root, label, {0.0f, 40.0f}, {600.0f, 60.0f});
}

// Global rows put their parts straight on the root and add trophies where league rows have coins
// and a bag.
void BuildRankingViewCell(engine::GameObject& root) {
  auto* cell = RowParts<RankingViewCell>(root, "GlobalRow", RankingView::kRowHeight, 480.0f);
  cell->_trophiesLabel = UiLabel(root, "GlobalRowTrophies", {380.0f, 0.0f}, {220.0f, 80.0f});
}

// The row that stands for a gap in the global ranking. It has the height of a player row but none
// of its parts, just one wide label for the skipped positions.
void BuildRankingSkipViewCell(engine::GameObject& root) {
  shared::UiRect(root, {kListWidth, RankingView::kRowHeight});
  auto* cell = root.AddComponent<RankingSkipViewCell>();
  cell->_positionsLabel = UiLabel(root, "GlobalSkipPositions", {0.0f, 0.0f}, {900.0f, 80.0f});
}

// The ladder filling its viewport, its content stacked down from the top.
LeagueDivisionsScrollView* Ladder(engine::GameObject& root) {
  engine::GameObject* area = UiChild(root, "DivisionsLadder", {0.0f, -150.0f}, {kListWidth, kDivisionsViewportHeight});
  auto* ladder = area->AddComponent<LeagueDivisionsScrollView>();
  // The content starts with zero height because no cells exist yet; its height has to follow from
  // the cells added later.
  engine::GameObject* content = UiChild(*area, "DivisionsLadderContent", {0.0f, 0.0f}, {kListWidth, 0.0f});
  ui::RectTransform* rect = ui::RectTransform::Of(*content);
  // Both anchors and the pivot are at the top centre, so extra height extends the content
  // downwards and the first cell stays at the top. With a centred pivot the content would grow
  // both ways and its top would leave the viewport.
  rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  rect->SetPivot({0.5f, 1.0f});
  // The position is measured from the anchor to the pivot, so zero puts the content's top edge
  // exactly on the viewport's top edge. It is set after the anchors and pivot because they give it
  // this meaning.
  rect->SetAnchoredPosition({0.0f, 0.0f});
  ladder->_content = rect;
  ladder->_viewport = ui::RectTransform::Of(*area);
  ladder->cellTemplate = kLeagueDivisionCellViewBuilder;
  return ladder;
}

// An image panel with a chosen starting visibility. It returns the object and not the image,
// because the cell fields that receive it hold whole objects to be switched on and off.
engine::GameObject* Panel(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                          engine::Vector2 size, bool shown) {
  engine::GameObject* object = UiChild(parent, name, position, size);
  object->AddComponent<ui::Image>();
  object->SetActive(shown);
  return object;
}

}  // namespace

void BuildLeagueRankingPopupView(engine::GameObject& root) {
  shared::UiRect(root, {kListWidth, 2100.0f});
  auto* view = root.AddComponent<LeagueRankingPopupView>();
  // The header covers the top of the popup: centred at 850 and 400 high, it runs from 650 to 1050,
  // and 1050 is half of the root's height of 2100.
  view->_background =
      UiChild(root, "LastWeekBackground", {0.0f, 850.0f}, {kListWidth, 400.0f})->AddComponent<ui::Image>();
  view->_leagueImage = UiChild(root, "LastWeekIcon", {-400.0f, 850.0f}, {220.0f, 220.0f})->AddComponent<ui::Image>();
  // The strips have the same position and size as the icon, so the two images overlay each other
  // as one emblem. Change both rectangles together.
  view->_leagueStripsImage =
      UiChild(root, "LastWeekStrips", {-400.0f, 850.0f}, {220.0f, 220.0f})->AddComponent<ui::Image>();
  view->_leagueName = UiLabel(root, "LastWeekName", {100.0f, 900.0f}, {700.0f, 90.0f});
  view->_ranking = LeagueList(root, "LastWeekList", "LastWeekPinnedRow");
  view->_loadingView = Loading(root, "LastWeekLoading")->GetComponent<framework::widgets::LoadingContentView>();
  view->exitButton = AddButton(*UiChild(root, "LastWeekExit", {0.0f, -1000.0f}, {400.0f, 110.0f}));
}

// Unlike the last-week popup this one does not use LeagueList: it has no pinned row and no
// recycling list, but a plain scroll rectangle whose content the rank-up list fills itself.
void BuildLeagueRankingUpView(engine::GameObject& root) {
  shared::UiRect(root, {kListWidth, 2100.0f});
  auto* view = root.AddComponent<LeagueRankingUpView>();
  view->_background =
      UiChild(root, "RankUpBackground", {0.0f, 850.0f}, {kListWidth, 400.0f})->AddComponent<ui::Image>();
  view->_leagueImage = UiChild(root, "RankUpIcon", {-400.0f, 850.0f}, {220.0f, 220.0f})->AddComponent<ui::Image>();
  view->_leagueStripsImage =
      UiChild(root, "RankUpStrips", {-400.0f, 850.0f}, {220.0f, 220.0f})->AddComponent<ui::Image>();
  view->_leagueName = UiLabel(root, "RankUpName", {100.0f, 900.0f}, {700.0f, 90.0f});
  engine::GameObject* area = UiChild(root, "RankUpList", {0.0f, -200.0f}, {kListWidth, kLeagueListHeight});
  auto* list = area->AddComponent<LeagueRankingUpScrollView>();
  engine::GameObject* content = UiChild(*area, "RankUpListContent", {0.0f, 0.0f}, {kListWidth, 0.0f});
  ui::RectTransform* rect = ui::RectTransform::Of(*content);
  // Top anchors and a top pivot, as in the ladder, so the content grows downwards as rows are
  // added.
  rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  rect->SetPivot({0.5f, 1.0f});
  auto* scroll = area->AddComponent<ui::ScrollRect>();
  scroll->SetContent(rect);
  scroll->SetHorizontal(false);
  // Clamped movement stops the content at its edges without an elastic overshoot, and horizontal
  // scrolling is off, so rows can leave the viewport vertically but not sideways.
  scroll->SetMovementType(ui::ScrollRect::MovementType::kClamped);
  list->_scrollRect = scroll;
  // The list and the scroll rectangle share this one rectangle: what the list does to its size or
  // position is what the scroll view shows.
  list->_content = rect;
  // This key must stay the rank-up row and not the ordinary league row, because only the former
  // has the inner rectangle that can move inside its slot. The promotion and demotion lines are
  // the same templates as in the standings.
  list->rowTemplate = kLeagueRankingUpRowBuilder;
  list->promotionLineTemplate = kLeaguePromotionLineBuilder;
  list->demotionLineTemplate = kLeagueDemotionLineBuilder;
  view->_ranking = list;
  view->exitButton = AddButton(*UiChild(root, "RankUpExit", {0.0f, -1000.0f}, {400.0f, 110.0f}));
}

// Holds nothing but a loading indicator. Its root is 2436 high, not the 2100 of the tab pages and
// popups.
void BuildLeagueTransitionView(engine::GameObject& root) {
  shared::UiRect(root, {kListWidth, 2436.0f});
  auto* view = root.AddComponent<LeagueTransitionView>();
  view->_loading = Loading(root, "LeagueTransitionLoading")->GetComponent<framework::widgets::LoadingContentView>();
}

void BuildLeagueDivisionsView(engine::GameObject& root) {
  shared::UiRect(root, {kListWidth, 2100.0f});
  auto* view = root.AddComponent<LeagueDivisionsView>();
  // The ladder is the same one the divisions popup builds, so a change in Ladder shows in both.
  // The two views differ in their button and in the popup's outcome text.
  view->_divisionsHolderView = Ladder(root);
  view->backButton = AddButton(*UiChild(root, "DivisionsBack", {-470.0f, 1000.0f}, {110.0f, 110.0f}));
}

void BuildLeagueDivisionsPopupView(engine::GameObject& root) {
  shared::UiRect(root, {kListWidth, 2100.0f});
  auto* view = root.AddComponent<LeagueDivisionsPopupView>();
  view->_outcomeText = UiLabel(root, "DivisionsOutcome", {0.0f, 900.0f}, {900.0f, 120.0f});
  view->_divisionsScrollView = Ladder(root);
  view->exitButton = AddButton(*UiChild(root, "DivisionsExit", {0.0f, -1000.0f}, {400.0f, 110.0f}));
}

void BuildLeagueDivisionCellView(engine::GameObject& root) {
  using Cell = LeagueDivisionCellView;
  auto* cell = root.AddComponent<Cell>();
  // The rectangle is kept because the cell starts at the normal height, and a later change of
  // height has to go through it.
  cell->_rectTransform = shared::UiRect(root, {kListWidth, Cell::_normalHeight});
  cell->_backgroundImage =
      UiChild(root, "DivisionBackground", {0.0f, 0.0f}, {1000.0f, 220.0f})->AddComponent<ui::Image>();
  // The background for the player's current division is 40 wider and 60 higher than the normal
  // one, so it shows 20 at each side and 30 above and below it. It starts hidden, as a cell is
  // built without knowing its division.
  cell->_currentLeagueBG = Panel(root, "DivisionCurrentBackground", {0.0f, 0.0f}, {1040.0f, 280.0f}, false);
  cell->_leagueImage = UiChild(root, "DivisionIcon", {-380.0f, 0.0f}, {180.0f, 180.0f})->AddComponent<ui::Image>();
  cell->_leagueStripsImage =
      UiChild(root, "DivisionStrips", {-380.0f, 0.0f}, {180.0f, 180.0f})->AddComponent<ui::Image>();
  cell->_leagueName = UiLabel(root, "DivisionName", {60.0f, 60.0f}, {600.0f, 80.0f});
  cell->_perksDescriptionLabel = UiLabel(root, "DivisionPerksDescription", {60.0f, -20.0f}, {500.0f, 60.0f});
  cell->_perksLabel = UiLabel(root, "DivisionPerks", {360.0f, -20.0f}, {160.0f, 60.0f});
  cell->_perksCards = UiChild(root, "DivisionPerksCards", {440.0f, -20.0f}, {80.0f, 80.0f})->AddComponent<ui::Image>();
  // Starts shown, so a cell looks locked until it is told otherwise.
  cell->_lockedLeagueContainer = Panel(root, "DivisionLocked", {440.0f, 60.0f}, {80.0f, 80.0f}, true);
  // The label sits in a wrapper object. _positionLabel is the text to fill in, while
  // _currentPlaceLabel is the wrapper to switch, so hiding the wrapper hides the text without
  // touching it.
  engine::GameObject* place = UiChild(root, "DivisionCurrentPlace", {60.0f, -90.0f}, {300.0f, 60.0f});
  cell->_positionLabel = UiLabel(*place, "DivisionPlace", {0.0f, 0.0f}, {300.0f, 60.0f});
  place->SetActive(false);
  cell->_currentPlaceLabel = place;
  engine::GameObject* time = UiChild(root, "DivisionTimePanel", {360.0f, -90.0f}, {300.0f, 60.0f});
  auto* clock = UiChild(*time, "DivisionClock", {-120.0f, 0.0f}, {50.0f, 50.0f})
                    ->AddComponent<framework::widgets::AnimatedClock>();
  clock->_clockImage = clock->GetGameObject().AddComponent<ui::Image>();
  cell->_clock = clock;
  cell->_clockLabel = UiLabel(*time, "DivisionClockLabel", {40.0f, 0.0f}, {240.0f, 60.0f});
  // Switching off the panel hides the clock and its label together, since both are its children.
  // Both are created first, so their pointers are valid while the panel is hidden.
  time->SetActive(false);
  cell->_timeToFinishPanel = time;
  // The connecting lines share the icon's x of -380 and are centred on the background's edges at
  // 110 and -110. Being 40 high, the upper one covers 90 to 130 and reaches 20 past the background
  // towards the next cell.
  cell->_lineUp = Panel(root, "DivisionLineUp", {-380.0f, 110.0f}, {12.0f, 40.0f}, true);
  cell->_lineDown = Panel(root, "DivisionLineDown", {-380.0f, -110.0f}, {12.0f, 40.0f}, true);
  // Three levels with separate jobs: the container is switched on and off, the frame is the
  // rectangle that can be moved or scaled, and the picture inside follows the frame.
  engine::GameObject* avatar = UiChild(root, "DivisionAvatar", {-200.0f, 0.0f}, kPictureSize);
  engine::GameObject* frame = UiChild(*avatar, "DivisionAvatarFrame", {0.0f, 0.0f}, kPictureSize);
  frame->AddComponent<ui::Image>();
  cell->_avatarRect = ui::RectTransform::Of(*frame);
  cell->_playerImage = UiChild(*frame, "DivisionPlayerPicture", {0.0f, 0.0f}, kPictureSize)->AddComponent<ui::Image>();
  avatar->SetActive(false);
  cell->_avatarContainer = avatar;
}

void BuildLeagueHubView(engine::GameObject& root) {
  auto* view = root.AddComponent<LeagueHubView>();
  root.AddComponent<ui::Image>()->SetColor(engine::Color32{16, 24, 60, 255}.ToColor());
  // The tab pages' area runs from -1150 to 950, and the bar, centred at 1000 and 100 high, starts
  // exactly at 950, so they meet without overlapping. The height of 2100 matches the root size
  // that page builders such as BuildLeagueRankingView set.
  view->_tabs = UiChild(root, "LeagueHubTabs", {0.0f, -100.0f}, {kListWidth, 2100.0f});
  engine::GameObject* bar = UiChild(root, "LeagueHubTabBar", {0.0f, 1000.0f}, {kListWidth, 100.0f});
  auto* tab_bar = bar->AddComponent<LeagueMenuTabBarView>();
  engine::GameObject* panel = UiChild(*bar, "LeagueHubTabBarPanel", {0.0f, 0.0f}, {kListWidth, 100.0f});
  auto* layout = panel->AddComponent<ui::HorizontalLayoutGroup>();
  // The layout group places the tabs side by side but leaves their sizes alone. With child control
  // on, it would override the height a tab sets for itself, and a highlighted tab could not differ
  // from the others.
  layout->SetChildControlWidth(false);
  layout->SetChildControlHeight(false);
  tab_bar->rootPanel = ui::RectTransform::Of(*panel);
  // The tab bar gets a key and a parent panel, not finished buttons, so the number of tabs is not
  // fixed here.
  tab_bar->tabTemplate = kLeagueMenuTabBarItemViewBuilder;
  view->leagueTabBar = tab_bar;
  view->_transitionEnter = root.AddComponent<framework::effects::FxActionPlayer>();
  view->closeButton = AddButton(*UiChild(root, "LeagueHubClose", {470.0f, 1120.0f}, {110.0f, 110.0f}));
}

void BuildLeagueMenuTabBarItemView(engine::GameObject& root) {
  auto* view = root.AddComponent<LeagueMenuTabBarItemView>();
  // The rectangle is kept so the item can change its own height later, which works because the tab
  // bar's layout does not control child sizes.
  view->_rectTransform = shared::UiRect(root, kTabButtonSize);
  view->_image = root.AddComponent<ui::Image>();
  view->buttonClick = AddButton(root);
  view->labelName = UiLabel(root, "LeagueTabLabel", {0.0f, 0.0f}, kTabButtonSize);
  engine::GameObject* disabled = UiChild(root, "LeagueTabDisabled", {0.0f, 0.0f}, kTabButtonSize);
  // A black overlay at half opacity dims the tab instead of recolouring it, so the image keeps its
  // own colour. These channels run from 0 to 1. It starts hidden, which means a tab starts
  // enabled.
  disabled->AddComponent<ui::Image>()->SetColor({0.0f, 0.0f, 0.0f, 0.5f});
  disabled->SetActive(false);
  view->_disabledButton = disabled;
}

void BuildEventsView(engine::GameObject& root) {
  shared::UiRect(root, {kListWidth, 2100.0f});
  // The page has no child objects of its own; it just carries the icon, looked up by sprite name,
  // so renaming the sprite breaks this line without a compile error.
  root.AddComponent<EventsView>()->_icon = engine::Sprite::Named("events_tab_icon");
}

// The view type belongs to the tournaments namespace, but its builder is registered here with the
// other hub pages.
void BuildEventTeaserView(engine::GameObject& root) {
  shared::UiRect(root, {kListWidth, 2100.0f});
  auto* view = root.AddComponent<tournaments::EventTeaserView>();
  view->_header = UiLabel(root, "EventTeaserHeader", {0.0f, 900.0f}, {900.0f, 100.0f});
  view->_title = UiLabel(root, "EventTeaserTitle", {0.0f, 300.0f}, {900.0f, 120.0f});
  view->_message = UiLabel(root, "EventTeaserMessage", {0.0f, 100.0f}, {900.0f, 200.0f});
  view->_character =
      UiChild(root, "EventTeaserCharacter", {0.0f, -500.0f}, {600.0f, 800.0f})->AddComponent<ui::Image>();
  view->_transitionEnter = root.AddComponent<framework::effects::FxActionPlayer>();
}

void BuildLeagueRankingView(engine::GameObject& root) {
  shared::UiRect(root, {kListWidth, 2100.0f});
  auto* view = root.AddComponent<LeagueRankingView>();
  view->_leagueBackground =
      UiChild(root, "LeagueBackground", {0.0f, 850.0f}, {kListWidth, 400.0f})->AddComponent<ui::Image>();
  view->_leagueImage = UiChild(root, "LeagueIcon", {-400.0f, 850.0f}, {220.0f, 220.0f})->AddComponent<ui::Image>();
  view->_leagueStripsImage =
      UiChild(root, "LeagueStrips", {-400.0f, 850.0f}, {220.0f, 220.0f})->AddComponent<ui::Image>();
  view->_leagueLabel = UiLabel(root, "LeagueName", {100.0f, 920.0f}, {700.0f, 90.0f});
  view->_leagueFinishesLabel = UiLabel(root, "LeagueFinishes", {100.0f, 830.0f}, {500.0f, 60.0f});
  view->_timeLabel = UiLabel(root, "LeagueTimeLeft", {200.0f, 760.0f}, {400.0f, 60.0f});
  engine::GameObject* clock = UiChild(root, "LeagueClock", {-40.0f, 760.0f}, {60.0f, 60.0f});
  auto* animated_clock = clock->AddComponent<framework::widgets::AnimatedClock>();
  animated_clock->_clockImage = clock->AddComponent<ui::Image>();
  // The hand is a child with the same centre and size as the clock face, so turning it rotates it
  // about the middle of the clock.
  animated_clock->_pointerImage =
      UiChild(*clock, "LeagueClockHand", {0.0f, 0.0f}, {60.0f, 60.0f})->AddComponent<ui::Image>();
  view->_clock = animated_clock;
  view->viewDivisionsButton = AddButton(*UiChild(root, "LeagueViewDivisions", {400.0f, 760.0f}, {260.0f, 90.0f}));

  // The same helper serves the last-week popup; the distinct name prefixes tell the two lists'
  // objects apart.
  view->_ranking = LeagueList(root, "LeagueRankingList", "LeaguePinnedRow");
  view->_loadingView = Loading(root, "LeagueRankingLoading")->GetComponent<framework::widgets::LoadingContentView>();
  view->_profileTooltip = shared::BuildProfileTooltipView(root);
}

void BuildRankingView(engine::GameObject& root) {
  auto* view = root.AddComponent<RankingView>();
  // A button over the full page area, separate from the buttons of the rows, so a tap outside them
  // can be noticed too.
  view->backgroundButton = AddButton(*UiChild(root, "GlobalRankingBackground", {0.0f, 0.0f}, {kListWidth, 2100.0f}));
  engine::GameObject* area = UiChild(root, "GlobalRankingList", {0.0f, -200.0f}, {kListWidth, kGlobalListHeight});
  view->list = VerticalList(*area, "GlobalRankingList");
  view->playerRowTemplate = kRankingViewCellBuilder;
  view->skipRowTemplate = kRankingSkipViewCellBuilder;
  // The pinned row belongs to the list's area and uses the global row height. The shared builder
  // is enough here, because the global version has no bag to add.
  view->_staticCell = PinnedRow<RankingStaticViewCell>(*area, "GlobalPinnedRow", RankingView::kRowHeight);
  view->_loadingView = Loading(root, "GlobalRankingLoading")->GetComponent<framework::widgets::LoadingContentView>();
  view->_profileTooltip = shared::BuildProfileTooltipView(root);
}

// Ties each key to its builder in this world. It has to run before a view or list asks for one of
// these templates, since they refer to their rows by key alone. A new template needs its key and
// builder added here.
void RegisterViewBuilders(engine::World& world) {
  world.RegisterTemplate(kLeagueHubViewBuilder, &BuildLeagueHubView);
  world.RegisterTemplate(kLeagueMenuTabBarItemViewBuilder, &BuildLeagueMenuTabBarItemView);
  world.RegisterTemplate(kLeagueRankingViewBuilder, &BuildLeagueRankingView);
  world.RegisterTemplate(kLeagueRankingViewCellBuilder, &BuildLeagueRankingViewCell);
  // A template builder receives just the root, so the lambda supplies the colour and label that
  // BuildLine also needs. Both line templates share one function this way and differ in those two
  // values.
  world.RegisterTemplate(kLeaguePromotionLineBuilder, [](engine::GameObject& root) {
    BuildLine(root, {80, 200, 90, 255}, "LeaguePromotionLine");
  });
  world.RegisterTemplate(kLeagueDemotionLineBuilder, [](engine::GameObject& root) {
    BuildLine(root, {220, 60, 60, 255}, "LeagueDemotionLine");
  });
  world.RegisterTemplate(kRankingViewBuilder, &BuildRankingView);
  world.RegisterTemplate(kRankingViewCellBuilder, &BuildRankingViewCell);
  world.RegisterTemplate(kRankingSkipViewCellBuilder, &BuildRankingSkipViewCell);
  world.RegisterTemplate(kLeagueRankingPopupViewBuilder, &BuildLeagueRankingPopupView);
  world.RegisterTemplate(kLeagueTransitionViewBuilder, &BuildLeagueTransitionView);
  world.RegisterTemplate(kLeagueRankingUpViewBuilder, &BuildLeagueRankingUpView);
  world.RegisterTemplate(kLeagueRankingUpRowBuilder, &BuildLeagueRankingUpRow);
  world.RegisterTemplate(kLeagueDivisionsViewBuilder, &BuildLeagueDivisionsView);
  world.RegisterTemplate(kLeagueDivisionsPopupViewBuilder, &BuildLeagueDivisionsPopupView);
  world.RegisterTemplate(kLeagueDivisionCellViewBuilder, &BuildLeagueDivisionCellView);
  // These groups keep their builders in their own sources and register them in the same world, so
  // one call to this function covers them as well.
  RegisterBattlePassViewBuilders(world);
  RegisterQuestsViewBuilders(world);
  RegisterChampionBadgeViewBuilders(world);
  world.RegisterTemplate(kEventsViewBuilder, &BuildEventsView);
  world.RegisterTemplate(kEventTeaserViewBuilder, &BuildEventTeaserView);
}

}  // namespace progression
