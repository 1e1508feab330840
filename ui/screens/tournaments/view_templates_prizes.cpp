// The view builders of the prize rows and list, the prize popup, the event popup with its league cell and the match
// banner (the two that draw the tournament's logo).

#include <string>

#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/mask.h"
#include "platform/ui/recycling_list.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/effects/fx_effects.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/widgets/custom_rotated_gradient.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/tournaments/tournament_event_popup_view_controller.h"
#include "ui/screens/tournaments/tournament_logo_view.h"
#include "ui/screens/tournaments/tournament_prize_scroll_view.h"
#include "ui/screens/tournaments/tournament_ranking_bag_content_view_controller.h"
#include "ui/screens/tournaments/tournament_view.h"
#include "ui/screens/tournaments/view_templates.h"

namespace tournaments {

namespace {

using shared::TwoColors;
using shared::UiChild;
using shared::UiLabel;

// Positions in these builders are offsets of a child's centre from its parent's centre, so a cell
// 1000 wide runs from x -500 to 500. The prize list and the league cell reuse this width, which
// keeps both kinds of cell in the event popup's 1000 wide holder aligned.
constexpr float kPrizeCellWidth = 1000.0f;
constexpr float kPrizeCellHeight = 140.0f;
// The width is also the step between the counters in BuildPrizeCell (-170, -50, 70 and so on), so
// widening a counter means moving its neighbours too.
constexpr engine::Vector2 kCounterSize{120.0f, 100.0f};

// The children's names are derived from the counter's own, so several counters can hang under one
// cell and still be found one by one: "TournamentPrizeCoins" gets "TournamentPrizeCoinsIcon" and
// "TournamentPrizeCoinsAmount". Both children sit under the counter's object, so switching that
// object off hides the icon and the text together.
TournamentPrizeCellItem* Counter(engine::GameObject& parent, const std::string& name, engine::Vector2 position) {
  engine::GameObject* object = UiChild(parent, name, position, kCounterSize);
  auto* item = object->AddComponent<TournamentPrizeCellItem>();
  item->_icon = UiChild(*object, name + "Icon", {0.0f, 15.0f}, {70.0f, 70.0f})->AddComponent<ui::Image>();
  item->_amount = UiLabel(*object, name + "Amount", {0.0f, -35.0f}, {120.0f, 40.0f});
  return item;
}

// Uses the same component and layout as Counter, but as a template root with fixed names. All
// fixed items of a prize therefore carry identical names and have to be told apart by their parent
// or their order.
void BuildFixedItem(engine::GameObject& root) {
  shared::UiRect(root, kCounterSize);
  auto* item = root.AddComponent<TournamentPrizeCellItem>();
  item->_icon = UiChild(root, "TournamentPrizeFixedItemIcon", {0.0f, 15.0f}, {70.0f, 70.0f})->AddComponent<ui::Image>();
  item->_amount = UiLabel(root, "TournamentPrizeFixedItemAmount", {0.0f, -35.0f}, {120.0f, 40.0f});
  // Set for fixed items only; the counters made by Counter keep the component's default key.
  item->_formatLocalizationKey = "tournament_prize_amount";
}

// The parts run from left to right: the place fills x -490 to -370, the bag -360 to -240, and the
// counters follow from -230 in steps of 120. The cell's image and button sit on the root itself,
// so the whole row is the touch target. Everything is built active; which counters a prize shows
// is left to the cell component.
void BuildPrizeCell(engine::GameObject& root) {
  shared::UiRect(root, {kPrizeCellWidth, kPrizeCellHeight});
  auto* cell = root.AddComponent<TournamentPrizeViewCell>();
  cell->_cellBg = root.AddComponent<ui::Image>();
  cell->_button = shared::AddButton(root);
  engine::GameObject* place = UiChild(root, "TournamentPrizePlaceBackground", {-430.0f, 0.0f}, {120.0f, 120.0f});
  place->AddComponent<ui::Image>();
  cell->_placeBackground = place->AddComponent<framework::widgets::CustomRotatedGradient>();
  cell->_placeLabel = UiLabel(root, "TournamentPrizePlace", {-430.0f, 0.0f}, {120.0f, 80.0f});
  cell->_bagImage = UiChild(root, "TournamentPrizeBag", {-300.0f, 0.0f}, {120.0f, 120.0f})->AddComponent<ui::Image>();
  cell->_coins = Counter(root, "TournamentPrizeCoins", {-170.0f, 0.0f});
  cell->_gems = Counter(root, "TournamentPrizeGems", {-50.0f, 0.0f});
  cell->_totalCards = Counter(root, "TournamentPrizeTotal", {70.0f, 0.0f});
  cell->_rareCards = Counter(root, "TournamentPrizeRare", {190.0f, 0.0f});
  // Shares x 190 with the rare counter, so the two are alternatives for one slot: showing both
  // would draw one over the other.
  cell->_epicCards = Counter(root, "TournamentPrizeEpic", {190.0f, 0.0f});
  cell->_uniqueCards = Counter(root, "TournamentPrizeUnique", {310.0f, 0.0f});
  engine::GameObject* fixed = UiChild(root, "TournamentPrizeFixed", {420.0f, 0.0f}, {160.0f, 120.0f});
  fixed->AddComponent<ui::HorizontalLayoutGroup>();
  // Only the holder and the template name are stored here. The items are made later from that
  // name, which must be registered in the world by then. The holder spans x 340 to 500 and so ends
  // at the cell's right edge.
  cell->_fixedItemsRoot = fixed;
  cell->_fixedItemTemplate = kTournamentPrizeFixedItemBuilder;
  cell->_firstPlaceBackgroundColor = TwoColors({255, 214, 64, 255}, {240, 160, 20, 255});
  cell->_secondPlaceBackgroundColor = TwoColors({220, 228, 236, 255}, {160, 172, 186, 255});
  cell->_thirdPlaceBackgroundColor = TwoColors({224, 150, 96, 255}, {170, 96, 52, 255});
  cell->_normalPlaceBackgroundColor = TwoColors({44, 68, 150, 255}, {30, 48, 112, 255});
  cell->_topPlacesTextColor = engine::Color32{58, 40, 10, 255}.ToColor();
  cell->_normalPlaceTextColor = engine::Color::White();
}

// The list component on the root acts as the scroller's delegate and names the template of its
// rows.
void BuildPrizeList(engine::GameObject& root) {
  shared::UiRect(root, {kPrizeCellWidth, 1200.0f});
  auto* list = root.AddComponent<TournamentPrizeScrollView>();
  list->_scroller = shared::VerticalList(root, "TournamentPrizes");
  list->_cellTemplate = kTournamentPrizeCellBuilder;
  // Attached last, once the scroller and the cell template are set, so that a request to the
  // delegate finds both in place.
  list->_scroller->SetDelegate(list);
}

// The view is added before the shared parts are built because the economy helper takes it by
// reference. The cards' holder is the tournament's own addition below those parts.
void BuildBagContentView(engine::GameObject& root) {
  auto* view = root.AddComponent<TournamentBagContentView>();
  economy::BuildBagContentParts(root, *view);
  engine::GameObject* cards = UiChild(root, "TournamentBagCards", {0.0f, -450.0f}, {900.0f, 300.0f});
  cards->AddComponent<ui::HorizontalLayoutGroup>();
  view->_cardHolder = cards;
  // These two names belong to the economy screens. RegisterPrizeViewBuilders doesn't register
  // them, so the economy builders must be in the world before cards are made.
  view->_currencyCardTemplate = economy::kCurrencyCardViewBuilder;
  view->_consumableCardTemplate = economy::kConsumableCardViewBuilder;
}

void BuildLeagueCell(engine::GameObject& root) {
  shared::UiRect(root, {kPrizeCellWidth, 200.0f});
  auto* cell = root.AddComponent<TournamentLargeLeagueCellView>();
  cell->_cellBg = root.AddComponent<ui::Image>();
  cell->_leagueImage =
      UiChild(root, "TournamentLeagueCellImage", {-350.0f, 0.0f}, {180.0f, 180.0f})->AddComponent<ui::Image>();
  cell->_leagueName = UiLabel(root, "TournamentLeagueCellName", {100.0f, 0.0f}, {600.0f, 80.0f});
}

// The root covers the whole screen while the visible popup is its child panel. The enter
// transition gets both, so a part that belongs to the popup has to go under the panel. The cells'
// holder starts empty: the view has template names for one league cell kind and one prize cell
// kind to fill it with.
void BuildEventPopupView(engine::GameObject& root) {
  const engine::Vector2 screen = framework::MainCanvasView::kReferenceResolution;
  shared::UiRect(root, screen);
  auto* view = root.AddComponent<TournamentEventPopupView>();
  engine::GameObject* panel = UiChild(root, "TournamentEventPanel", {0.0f, 0.0f}, {1100.0f, 2000.0f});
  panel->AddComponent<ui::Image>();
  view->_bgGradient = panel->AddComponent<framework::widgets::CustomRotatedGradient>();
  view->_popupLayout = panel->AddComponent<ui::VerticalLayoutGroup>();
  engine::GameObject* header = UiChild(*panel, "TournamentEventHeader", {0.0f, 750.0f}, {1100.0f, 400.0f});
  view->_headerGradientMask = header->AddComponent<ui::Mask>();
  TournamentLogoView* logo = BuildTournamentLogo(*header, "TournamentEventLogo", {0.0f, 0.0f});
  // BuildTournamentLogo leaves the location at its default, so a caller that wants a particular
  // one sets it afterwards, as the match banner also does.
  logo->_overrideLocation = assets::LogoCustomizationOverrideLocation::EventPopup;
  view->_tournamentLogo = logo;
  view->_tournamentEventTitle = UiLabel(*panel, "TournamentEventTitle", {0.0f, 500.0f}, {1000.0f, 80.0f});
  view->_tournamentDescription = UiLabel(*panel, "TournamentEventDescription", {0.0f, 400.0f}, {1000.0f, 100.0f});
  engine::GameObject* cells = UiChild(*panel, "TournamentEventCells", {0.0f, -200.0f}, {1000.0f, 1000.0f});
  cells->AddComponent<ui::VerticalLayoutGroup>();
  view->_cellsHolder = cells;
  view->_leagueCellTemplate = kTournamentLargeLeagueCellBuilder;
  view->_prizeCellTemplate = kTournamentPrizeCellBuilder;
  view->_closeButton = shared::UiButton(*panel, "TournamentEventClose", {480.0f, 930.0f}, {110.0f, 110.0f});
  view->_letsGoButton = shared::UiButton(*panel, "TournamentEventLetsGo", {0.0f, -880.0f}, {500.0f, 140.0f});
  view->_transitionEnter = shared::AddPopupEnterTransition(root, *panel, "TournamentEventEnter");
}

// The banner fades out as the match is found.
constexpr double kBannerFadeSeconds = 0.25;

// The banner has no separate panel, so its root is passed to the enter transition as both root and
// panel. The counter's label sits under its own object, which lets the view hide the number
// without touching the logo.
void BuildMatchBanner(engine::GameObject& root) {
  shared::UiRect(root, {1000.0f, 480.0f});
  auto* banner = root.AddComponent<TournamentMatchView>();
  TournamentLogoView* logo = BuildTournamentLogo(root, "TournamentBannerLogo", {0.0f, 60.0f});
  logo->_overrideLocation = assets::LogoCustomizationOverrideLocation::MatchScreen;
  banner->_logo = logo;
  engine::GameObject* count = UiChild(root, "TournamentBannerCount", {0.0f, -180.0f}, {200.0f, 60.0f});
  banner->_gameNumberRoot = count;
  banner->_gameNumber = UiLabel(*count, "TournamentBannerCounter", {0.0f, 0.0f}, {200.0f, 60.0f});
  banner->_transitionEnter = shared::AddPopupEnterTransition(root, root, "TournamentBannerEnter");
  root.AddComponent<ui::CanvasGroup>();
  auto fade = std::make_shared<framework::effects::FxAlphaEffect>();
  fade->StartAlpha = 1.0f;
  fade->FinalAlpha = 0.0f;
  // A straight curve from (0, 0) to (1, 1) leaves progress unchanged: halfway through, after 0.125
  // of the 0.25 seconds, alpha is 0.5.
  fade->EaseCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  framework::effects::FxAction action;
  // The effect is moved into the action, and the action into the player below, so every field has
  // to be set before its move.
  action.SingleEffect = std::move(fade);
  action.BoundTransform = &root;
  action.actionName = "TournamentBannerFade";
  action.duration = kBannerFadeSeconds;
  // The fade is only prepared here, not started. The player sits on the same object that the
  // action is bound to, so the two share a lifetime.
  banner->_transitionFade = root.AddComponent<framework::effects::FxActionPlayer>();
  banner->_transitionFade->AddAction(std::move(action));
}

}  // namespace

// Builds both the art background and the generic gradient one, and both the logo image and the
// logo text, all active; choosing between them is the view's work. Each part's name starts with
// `name`, so logos with different names don't clash.
TournamentLogoView* BuildTournamentLogo(engine::GameObject& parent, const std::string& name, engine::Vector2 position) {
  engine::GameObject* object = UiChild(parent, name, position, {1000.0f, 360.0f});
  auto* logo = object->AddComponent<TournamentLogoView>();
  engine::GameObject* background = UiChild(*object, name + "Background", {0.0f, 0.0f}, {1000.0f, 360.0f});
  logo->_backgroundLayout = background;
  logo->_backgroundRect = ui::RectTransform::Of(*background);
  engine::GameObject* frame = UiChild(*background, name + "Frame", {0.0f, 0.0f}, {1000.0f, 360.0f});
  logo->_backgroundFrame = ui::RectTransform::Of(*frame);
  logo->_backgroundMask = frame->AddComponent<ui::Mask>();
  logo->_backgroundImage =
      UiChild(*frame, name + "BackgroundImage", {0.0f, 0.0f}, {1000.0f, 360.0f})->AddComponent<ui::Image>();
  // The fillers are siblings of the frame, not its children, so the frame's mask doesn't clip
  // them. Centred at -700 and 700 and 400 wide, they begin exactly at the background's edges, -500
  // and 500.
  logo->_leftFiller =
      UiChild(*background, name + "LeftFiller", {-700.0f, 0.0f}, {400.0f, 360.0f})->AddComponent<ui::Image>();
  logo->_rightFiller =
      UiChild(*background, name + "RightFiller", {700.0f, 0.0f}, {400.0f, 360.0f})->AddComponent<ui::Image>();
  engine::GameObject* generic = UiChild(*object, name + "Generic", {0.0f, 0.0f}, {1000.0f, 360.0f});
  logo->_genericBackgroundLayout = generic;
  logo->_genericBackgroundMask = generic->AddComponent<ui::Mask>();
  engine::GameObject* left = UiChild(*generic, name + "GenericLeft", {-250.0f, 0.0f}, {500.0f, 360.0f});
  left->AddComponent<ui::Image>();
  logo->_genericBackgroundLeft.emplace_back(left->AddComponent<framework::widgets::CustomRotatedGradient>());
  engine::GameObject* right = UiChild(*generic, name + "GenericRight", {250.0f, 0.0f}, {500.0f, 360.0f});
  right->AddComponent<ui::Image>();
  // The right half goes into _genericBackground, while the left half has its own list,
  // _genericBackgroundLeft. The two halves of 500 meet at x 0.
  logo->_genericBackground.emplace_back(right->AddComponent<framework::widgets::CustomRotatedGradient>());
  logo->_overlayImage = UiChild(*object, name + "Overlay", {0.0f, 0.0f}, {1000.0f, 360.0f})->AddComponent<ui::Image>();
  logo->_overlayRect = ui::RectTransform::Of(logo->_overlayImage->GetGameObject());
  engine::GameObject* image = UiChild(*object, name + "Image", {0.0f, 0.0f}, {600.0f, 240.0f});
  logo->_logoImage = image->AddComponent<ui::Image>();
  logo->_logoRect = ui::RectTransform::Of(*image);
  logo->_logoText = UiLabel(*object, name + "Text", {0.0f, 0.0f}, {800.0f, 120.0f});
  logo->_logoGradient = logo->_logoText->GetGameObject().AddComponent<framework::widgets::CustomRotatedGradient>();
  return logo;
}

// Order doesn't matter here, since the builders refer to each other by name and a name is looked
// up only when something is instantiated. RegisterScreenViewBuilders relies on the prize list
// registered here.
void RegisterPrizeViewBuilders(engine::World& world) {
  world.RegisterTemplate(kTournamentPrizeCellBuilder, &BuildPrizeCell);
  world.RegisterTemplate(kTournamentPrizeFixedItemBuilder, &BuildFixedItem);
  world.RegisterTemplate(kTournamentPrizeListBuilder, &BuildPrizeList);
  world.RegisterTemplate(kTournamentBagContentViewBuilder, &BuildBagContentView);
  world.RegisterTemplate(kTournamentLargeLeagueCellBuilder, &BuildLeagueCell);
  world.RegisterTemplate(kTournamentEventPopupViewBuilder, &BuildEventPopupView);
  world.RegisterTemplate(kTournamentMatchViewBuilder, &BuildMatchBanner);
}

}  // namespace tournaments
