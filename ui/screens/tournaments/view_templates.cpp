/*
 * Builds the object trees of the ranking lists, their rows and zone markers, the deck selection
 * popup with its cards, and the try-again popup, all in code. A builder receives a bare root,
 * sizes it, adds the view component and fills that component's fields with the children it
 * creates. Lists and popups name the templates of their rows and cards by key instead of building
 * them, and the world resolves those keys when an object is needed. RegisterViewBuilders ties keys
 * to builders, so it has to run on a world before these screens are instantiated there.
 */
#include "ui/screens/tournaments/view_templates.h"

#include <string>

#include "platform/engine/gradient.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/recycling_list.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/selectable.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/widgets/custom_rotated_gradient.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/tournaments/tournament_character_deck_card.h"
#include "ui/screens/tournaments/tournament_deck_selection_view_controller.h"
#include "ui/screens/tournaments/tournament_ranking_scroll_view.h"
#include "ui/screens/tournaments/tournament_ranking_view_cell.h"
#include "ui/screens/tournaments/tournament_try_again_view_controller.h"

namespace tournaments {

namespace {

using shared::AddButton;
using shared::TwoColors;
using shared::UiChild;
using shared::UiLabel;
using shared::VerticalList;

// Rows and markers share this height, so either can take a place in the ranking list. The glow of
// a row is 140 high and centred, so it reaches 10 beyond the row above and below.
constexpr float kRowHeight = 120.0f;

// Positions are offsets from the centre of the row. The columns run from the place badge, starting
// at -470 - 70 = -540, to the balance, ending at 480 + 60 = 540. Moving or widening one column
// means checking its neighbours: the name already ends at 190, while the matches start at 180.
void BuildRow(engine::GameObject& root) {
  shared::UiRect(root, {kRankingListWidth, kRowHeight});
  auto* row = root.AddComponent<TournamentRankingViewCell>();
  engine::GameObject* inner = UiChild(root, "TournamentRowContent", {0.0f, 0.0f}, {kRankingListWidth, kRowHeight});
  row->_background = inner->AddComponent<ui::Image>();
  // The button sits on the root and not on the content, so the whole row takes the tap.
  row->_button = AddButton(root);
  engine::GameObject* place = UiChild(*inner, "TournamentRowPlace", {-470.0f, 0.0f}, {140.0f, 120.0f});
  // The image gives the object a graphic for the gradient added next to it; the deck card's body
  // is built the same way.
  place->AddComponent<ui::Image>();
  row->_placeBackground = place->AddComponent<framework::widgets::CustomRotatedGradient>();
  row->_placeLabel = UiLabel(*inner, "TournamentRowRank", {-470.0f, 0.0f}, {140.0f, 80.0f});
  engine::GameObject* glow = UiChild(*inner, "TournamentRowGlow", {-470.0f, 0.0f}, {160.0f, 140.0f});
  glow->AddComponent<ui::Image>();
  // The field holds the object and not its image, so the glow can be switched on and off as a
  // whole.
  row->_topPlacesGlow = glow;
  engine::GameObject* picture = UiChild(*inner, "TournamentRowPicture", {-320.0f, 0.0f}, {110.0f, 110.0f});
  row->_profilePicture = picture->AddComponent<ui::Image>();
  row->_nameLabel = UiLabel(*inner, "TournamentRowName", {-20.0f, 0.0f}, {420.0f, 80.0f});
  row->_matchesLabel = UiLabel(*inner, "TournamentRowMatches", {230.0f, 0.0f}, {100.0f, 80.0f});
  row->_scoreLabel = UiLabel(*inner, "TournamentRowScore", {350.0f, 0.0f}, {120.0f, 80.0f});
  row->_balanceLabel = UiLabel(*inner, "TournamentRowBalance", {480.0f, 0.0f}, {120.0f, 80.0f});
  // Placed at 150 with a width of 50, the tie button lies over the right end of the name's box,
  // which reaches to 190. It is created after the name and is therefore drawn on top of it.
  row->_tieButton = AddButton(*UiChild(*inner, "TournamentRowTie", {150.0f, 30.0f}, {50.0f, 50.0f}));
  // The builder only supplies the palette; no colour is applied here. The components are given
  // from 0 to 255 and converted to the engine's colour type.
  row->_highlightBackgroundColor = engine::Color32{255, 200, 40, 255}.ToColor();
  row->_normalBackgroundColor = engine::Color32{24, 36, 84, 255}.ToColor();
  row->_playerBackgroundColor = engine::Color32{64, 120, 230, 255}.ToColor();
  row->_highlightQualifiedBackgroundColor = engine::Color32{60, 190, 90, 255}.ToColor();
  row->_highlightDisqualifiedBackgroundColor = engine::Color32{200, 60, 60, 255}.ToColor();
  row->_normalDisqualifiedBackgroundColor = engine::Color32{40, 24, 44, 255}.ToColor();
  row->_playerDisqualifiedBackgroundColor = engine::Color32{120, 60, 140, 255}.ToColor();
  // The place backgrounds need pairs of colours because the badge is drawn with a gradient, unlike
  // the row's background, which is a plain image.
  row->_firstPlaceBackgroundColor = TwoColors({255, 214, 64, 255}, {240, 160, 20, 255});
  row->_secondPlaceBackgroundColor = TwoColors({220, 228, 236, 255}, {160, 172, 186, 255});
  row->_thirdPlaceBackgroundColor = TwoColors({224, 150, 96, 255}, {170, 96, 52, 255});
  row->_normalPlaceBackgroundColor = TwoColors({44, 68, 150, 255}, {30, 48, 112, 255});
  row->_topPlacesTextColor = engine::Color32{58, 40, 10, 255}.ToColor();
  row->_normalPlaceTextColor = engine::Color::White();
  row->_disqualifiedTextColor = engine::Color32{170, 150, 180, 255}.ToColor();
  row->_playerTextColor = engine::Color32{255, 230, 120, 255}.ToColor();
}

// Has the footprint of a ranking row but no button, so it can stand between rows without reacting
// to taps.
void BuildMarker(engine::GameObject& root) {
  shared::UiRect(root, {kRankingListWidth, kRowHeight});
  auto* marker = root.AddComponent<TournamentQualificationZoneCellView>();
  engine::GameObject* inner = UiChild(root, "TournamentMarkerContent", {0.0f, 0.0f}, {kRankingListWidth, kRowHeight});
  marker->_background = inner->AddComponent<ui::Image>();
  marker->_cellDescription = UiLabel(*inner, "TournamentMarkerText", {0.0f, 0.0f}, {1000.0f, 100.0f});
}

void BuildList(engine::GameObject& root) {
  shared::UiRect(root, {kRankingListWidth, kRankingListHeight});
  auto* view = root.AddComponent<TournamentRankingScrollView>();
  view->_scroller = VerticalList(root, "TournamentRanking");
  view->_canvasGroup = root.AddComponent<ui::CanvasGroup>();
  view->rowTemplate = kTournamentRankingRowBuilder;
  view->markerTemplate = kTournamentQualificationZoneRowBuilder;
  // Set last, once the templates and the canvas group are in place, so a scroller that turns to
  // its delegate at once finds the view complete.
  view->_scroller->SetDelegate(view);
}

void BuildScrollUpList(engine::GameObject& root) {
  shared::UiRect(root, {kRankingListWidth, kRankingListHeight});
  auto* view = root.AddComponent<TournamentRankingScrollUpView>();
  view->_scroller = VerticalList(root, "TournamentRankingUp");
  // Read back from the root after VerticalList has built the list there; fetched any earlier, it
  // would not be found. The plain ranking list has no such field.
  view->_scrollRect = root.GetComponent<ui::ScrollRect>();
  view->_canvasGroup = root.AddComponent<ui::CanvasGroup>();
  view->rowTemplate = kTournamentRankingRowBuilder;
  view->markerTemplate = kTournamentQualificationZoneRowBuilder;
  view->_scroller->SetDelegate(view);
}

// Also the width of the area that holds the cards in the deck selection popup, so the cards fill
// it from side to side.
constexpr float kDeckCardWidth = 1000.0f;

void BuildDeckCard(engine::GameObject& root) {
  shared::UiRect(root, {kDeckCardWidth, TournamentCharacterDeckCard::Height});
  auto* card = root.AddComponent<TournamentCharacterDeckCard>();
  // The body is 27 lower than the root and centred in it, which leaves 13.5 free above and below.
  // Two neighbouring cards therefore show a gap of 27 although the list places them edge to edge.
  engine::GameObject* body =
      UiChild(root, "TournamentDeckCard", {0.0f, 0.0f}, {kDeckCardWidth, TournamentCharacterDeckCard::Height - 27.0f});
  body->AddComponent<ui::Image>();
  card->_gradient = body->AddComponent<framework::widgets::CustomRotatedGradient>();
  // The button is on the body, so a tap in the gap between two cards selects neither.
  card->_button = AddButton(*body);
  engine::GameObject* character = UiChild(*body, "TournamentDeckCharacter", {-330.0f, 0.0f}, {300.0f, 460.0f});
  card->_characterImage = character->AddComponent<ui::Image>();
  engine::GameObject* string = UiChild(*body, "TournamentDeckString", {-120.0f, -150.0f}, {120.0f, 120.0f});
  card->_consumableImage = string->AddComponent<ui::Image>();
  // The loader shares the centre of the string's image and is smaller, 80 against 120, so it turns
  // inside the image's area. It is switched off below, after its fill is wired, and stays hidden
  // until something activates it.
  engine::GameObject* loader = UiChild(*body, "TournamentDeckStringLoader", {-120.0f, -150.0f}, {80.0f, 80.0f});
  auto* loaderView = loader->AddComponent<framework::widgets::CircularLoaderView>();
  loaderView->_loadingFill =
      UiChild(*loader, "TournamentDeckStringLoaderFill", {0.0f, 0.0f}, {80.0f, 80.0f})->AddComponent<ui::Image>();
  loader->SetActive(false);
  card->_loaderview = loaderView;
  card->_deckNumber = UiLabel(*body, "TournamentDeckNumber", {150.0f, 190.0f}, {400.0f, 60.0f});
  card->_deckPower = UiLabel(*body, "TournamentDeckPower", {380.0f, 190.0f}, {160.0f, 60.0f});
  engine::GameObject* selected = UiChild(*body, "TournamentDeckSelected", {420.0f, -200.0f}, {100.0f, 60.0f});
  selected->AddComponent<ui::Image>();
  // A new card starts unselected.
  selected->SetActive(false);
  card->_selectedTag = selected;
  engine::GameObject* bars = UiChild(*body, "TournamentDeckAttributes", {200.0f, -40.0f}, {560.0f, 360.0f});
  auto* layout = bars->AddComponent<ui::VerticalLayoutGroup>();
  // The layout group only stacks the attribute bars. Their width and height stay as their own
  // template set them, so they are not stretched to the holder.
  layout->SetChildControlWidth(false);
  layout->SetChildControlHeight(false);
  card->_attributesHolder = bars;
  // This template belongs to the economy screens and is not one of the builders in this file, so
  // it must also be registered in the world in which cards are filled.
  card->_attributeTemplate = economy::kUpgradeableAttributeViewBuilder;
}

void BuildDeckSelectionView(engine::GameObject& root) {
  const engine::Vector2 screen = framework::MainCanvasView::kReferenceResolution;
  shared::UiRect(root, screen);
  auto* view = root.AddComponent<TournamentDeckSelectionView>();
  engine::GameObject* panel = UiChild(root, "TournamentDeckPanel", {0.0f, 0.0f}, screen);
  panel->AddComponent<ui::Image>();
  engine::GameObject* cap = UiChild(*panel, "TournamentDeckCap", {0.0f, 1000.0f}, {300.0f, 100.0f});
  cap->AddComponent<ui::Image>();
  // Hidden at first; the view gets the object itself so that it can show it.
  cap->SetActive(false);
  view->_tournamentCap = cap;
  // With a height of 1900 around -20, the area runs from 930 down to -970. That keeps it below the
  // cap, whose lower edge is at 950, and just above the open-deck button, whose top is at -980.
  // The mask clips cards at these edges.
  engine::GameObject* area = UiChild(*panel, "TournamentDecks", {0.0f, -20.0f}, {kDeckCardWidth, 1900.0f});
  area->AddComponent<ui::RectMask2D>();
  view->_deckScroller = VerticalList(*area, "TournamentDecks");
  view->_cardTemplate = kTournamentCharacterDeckCardBuilder;
  // After the list: the buttons stay over the cards that run past its edges.
  view->_closeButton = shared::UiButton(*panel, "TournamentDeckClose", {480.0f, 1100.0f}, {110.0f, 110.0f});
  view->_openDeckButton = shared::UiButton(*panel, "TournamentDeckOpenDeck", {0.0f, -1050.0f}, {500.0f, 140.0f});
  view->_transitionEnter = shared::AddPopupEnterTransition(root, *panel, "TournamentDeckEnter");
}

void BuildTryAgainView(engine::GameObject& root) {
  shared::UiRect(root, framework::MainCanvasView::kReferenceResolution);
  auto* view = root.AddComponent<TournamentTryAgainView>();
  engine::GameObject* panel = UiChild(root, "TournamentTryAgainPanel", {0.0f, 0.0f}, {1000.0f, 1400.0f});
  panel->AddComponent<ui::Image>();
  view->_cost = UiLabel(*panel, "TournamentTryAgainCost", {0.0f, -450.0f}, {300.0f, 80.0f});
  // The scorecard is nested from its own template, which is looked up when the popup is built and
  // not when the builders are registered. If nothing comes back, the popup is still completed, but
  // _scorecardView stays unset.
  if (engine::GameObject* card = root.GetWorld().Instantiate(kTournamentScorecardBuilder, panel)) {
    ui::RectTransform::Of(*card)->SetAnchoredPosition({0.0f, 150.0f});
    view->_scorecardView = card->GetComponent<TournamentScorecardView>();
  }
  view->_closeButton = shared::UiButton(*panel, "TournamentTryAgainClose", {430.0f, 630.0f}, {110.0f, 110.0f});
  view->_tryAgainButton = shared::UiButton(*panel, "TournamentTryAgainPlay", {0.0f, -580.0f}, {450.0f, 140.0f});
  view->_transitionEnter = shared::AddPopupEnterTransition(root, *panel, "TournamentTryAgainEnter");
}

}  // namespace

// Nothing is built here, only keys are tied to functions, so the order of these calls does not
// matter. A list may be registered before its rows, as the row key is needed only when a row is
// created.
void RegisterViewBuilders(engine::World& world) {
  world.RegisterTemplate(kTournamentRankingListBuilder, &BuildList);
  world.RegisterTemplate(kTournamentRankingScrollUpListBuilder, &BuildScrollUpList);
  world.RegisterTemplate(kTournamentRankingRowBuilder, &BuildRow);
  world.RegisterTemplate(kTournamentQualificationZoneRowBuilder, &BuildMarker);
  world.RegisterTemplate(kTournamentDeckSelectionViewBuilder, &BuildDeckSelectionView);
  world.RegisterTemplate(kTournamentCharacterDeckCardBuilder, &BuildDeckCard);
  world.RegisterTemplate(kTournamentTryAgainViewBuilder, &BuildTryAgainView);
  // The remaining tournament views have their own registration functions. Calling them here lets a
  // caller, such as the tournament view's test, prepare a world for all of these screens with one
  // call.
  RegisterPrizeViewBuilders(world);
  RegisterScreenViewBuilders(world);
  RegisterProfileViewBuilders(world);
  RegisterSignUpViewBuilders(world);
}

}  // namespace tournaments
