/*
 * Builds the object trees of the matchmaking view and the out-of-strings popup in code and ties
 * both builders to names in the world. A builder puts the view component on the root it is given,
 * creates children at fixed positions and writes their components straight into the view's fields.
 * The string picker's cards, button and list take another path: they are instantiated from
 * templates by name, so those fields can end up null while the rest of the tree is complete.
 * Effect players sit on the object they animate, or on the root on behalf of a panel.
 */
#include "ui/screens/match_flow/view_templates.h"

#include <memory>
#include <string>

#include "platform/engine/animation_curve.h"
#include "ui/framework/effects/fx_timed_player.h"
#include "ui/framework/widgets/animated_button.h"
#include "ui/screens/match_flow/end_match_view_templates.h"
#include "ui/screens/match_flow/expression_view_templates.h"
#include "ui/screens/match_flow/gameplay_view_templates.h"
#include "ui/screens/match_flow/in_match_view_templates.h"
#include "ui/screens/match_flow/matchmaking_view.h"
#include "ui/screens/match_flow/out_of_strings_popup_view_controller.h"
#include "ui/screens/shared/view_templates.h"

namespace match_flow {

namespace {

// Also the default size in Rect, which totalBetObject and estimatedTimeCanvas rely on: changing it
// resizes those containers as well as the labels.
constexpr engine::Vector2 kLabelSize{600.0f, 80.0f};
constexpr engine::Vector2 kPictureSize{300.0f, 300.0f};

ui::RectTransform* Rect(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                        engine::Vector2 size = kLabelSize) {
  return ui::RectTransform::Of(*shared::UiChild(parent, name, position, size));
}

ui::Image* ImageChild(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                      engine::Vector2 size) {
  return shared::UiChild(parent, name, position, size)->AddComponent<ui::Image>();
}

// The name prefixes the child objects: "playerView" gives "playerViewAvatar" and "opponentView"
// gives "opponentViewAvatar", which keeps the two sides apart in a lookup by name.
MatchmakingPlayerView* BuildPlayerView(engine::GameObject& parent, const std::string& name, engine::Vector2 position) {
  engine::GameObject* root = shared::UiChild(parent, name, position, {400.0f, 500.0f});
  auto* view = root->AddComponent<MatchmakingPlayerView>();
  view->_imgAvatar = ImageChild(*root, name + "Avatar", {0.0f, 150.0f}, {120.0f, 120.0f});
  view->_imgCharacter = ImageChild(*root, name + "Character", {0.0f, 0.0f}, {300.0f, 300.0f});
  view->_lbName = shared::UiLabel(*root, name + "Name", {0.0f, -180.0f}, {400.0f, 60.0f});
  // The label hangs inside a panel object of its own, so switching the panel off takes the trophy
  // count with it.
  engine::GameObject* trophies = shared::UiChild(*root, name + "Trophies", {0.0f, -240.0f}, {400.0f, 60.0f});
  view->_panelTrophies = trophies;
  view->_lbTrophies = shared::UiLabel(*trophies, name + "TrophiesValue", {0.0f, 0.0f}, {400.0f, 60.0f});
  view->_imgGlow = ImageChild(*root, name + "Glow", {0.0f, 0.0f}, {400.0f, 500.0f});
  // These three players share host, target and a length of 0 seconds; just their names tell them
  // apart.
  view->_animEnter = AddTimedPlayer(*root, *root, name + "Enter", 0.0f);
  view->_animExit = AddTimedPlayer(*root, *root, name + "Exit", 0.0f);
  view->_animExitFast = AddTimedPlayer(*root, *root, name + "ExitFast", 0.0f);
  return view;
}

// A picker template instantiated under `parent`, renamed `name` and placed at `position`; null (building nothing)
// while the template is not registered.
template <typename T>
T* PickerChild(engine::GameObject& parent, const char* builder, const std::string& name, engine::Vector2 position) {
  // The name is resolved at this moment, so the picker templates have to be registered before a
  // view is built, not before this library registers its own builders.
  engine::GameObject* root = parent.GetWorld().Instantiate(builder, &parent);
  if (!root) return nullptr;
  root->SetName(name);
  // A template without a RectTransform is still used; it keeps the place it was built at.
  if (ui::RectTransform* rect = ui::RectTransform::Of(*root)) rect->SetAnchoredPosition(position);
  // A template that holds no T also gives null, but its object stays under the parent.
  return root->GetComponentInChildren<T>(true);
}

IMatchmakingConsumableCardView* CardChild(engine::GameObject& parent, const std::string& name,
                                          engine::Vector2 position) {
  return PickerChild<IMatchmakingConsumableCardView>(parent, kMatchmakingConsumableCardBuilder, name, position);
}

IMatchmakingEquipConsumableView* BuildStringList(engine::GameObject& root) {
  auto* list = PickerChild<IMatchmakingEquipConsumableView>(root, kMatchmakingEquipConsumableViewBuilder,
                                                            "consumableEquipView", {0.0f, 0.0f});
  // Both views start with the list switched off; it stays hidden until something activates its
  // object.
  if (list) list->GetGameObject().SetActive(false);
  return list;
}

}  // namespace

framework::effects::FxActionPlayer* AddTimedPlayer(engine::GameObject& host, engine::GameObject& target,
                                                   const std::string& name, float seconds) {
  // The full qualification matters: a plain AddTimedPlayer here would find this function itself
  // and recurse.
  return framework::effects::AddTimedPlayer(host, target, name, seconds);
}

void BuildMatchmakingView(engine::GameObject& root) {
  // A root that already has a RectTransform keeps it; one is added just when it is missing,
  // because the children are laid out relative to it.
  if (!ui::RectTransform::Of(root)) root.AddComponent<ui::RectTransform>();
  const engine::Vector2 screen = framework::MainCanvasView::kReferenceResolution;
  // The prepare players are collected when the view wakes: built first.
  engine::GameObject* prepare = shared::UiChild(root, "animMatchPrepareRoot", {0.0f, 0.0f}, screen);
  engine::GameObject* prepareChild = shared::UiChild(*prepare, "PrepareChild", {0.0f, 0.0f}, screen);
  // The two lengths differ on purpose of the wait: started together, the first player ends at 0.3
  // s and the second at 0.6 s, so waiting for both takes 0.6 s.
  AddTimedPlayer(*prepare, *prepare, "Prepare", 0.3f);
  AddTimedPlayer(*prepareChild, *prepareChild, "Prepare", 0.6f);
  prepareChild->SetName("animMatchPrepareRoot");  // one name for both: the barrier must not merge them

  // The component joins the root before most of its children exist. Its fields are filled by the
  // assignments below, so a new field needs its own line here.
  auto* view = root.AddComponent<MatchmakingView>();
  view->_animMatchPrepareRoot = prepare;
  view->_background = Rect(root, "background", {0.0f, 0.0f}, screen);
  view->_rectBackButton = ui::RectTransform::Of(
      shared::UiButton(root, "rectBackButton", {-450.0f, 1100.0f}, {150.0f, 150.0f})->GetGameObject());
  view->_textSearching = shared::UiLabel(root, "textSearching", {0.0f, 900.0f}, kLabelSize);
  view->_imageTour = ImageChild(root, "imageTour", {0.0f, 0.0f}, screen);
  view->_playerView = BuildPlayerView(root, "playerView", {-300.0f, 500.0f});
  view->_opponentView = BuildPlayerView(root, "opponentView", {300.0f, 500.0f});

  engine::GameObject* playerCoins = shared::UiChild(root, "playerCoinsContainer", {-300.0f, 200.0f}, kLabelSize);
  view->_playerCoinsContainer = playerCoins;
  view->_textPlayerBet = shared::UiLabel(*playerCoins, "textPlayerBet", {0.0f, 0.0f}, kLabelSize);
  engine::GameObject* opponentCoins = shared::UiChild(root, "opponentCoinsObject", {300.0f, 200.0f}, kLabelSize);
  // Two fields share one object: hiding or moving the opponent's coins through either one affects
  // the other.
  view->_opponentCoinsObject = opponentCoins;
  view->_opponentCoinsContainer = opponentCoins;
  view->_textOpponentBet = shared::UiLabel(*opponentCoins, "textOpponentBet", {0.0f, 0.0f}, kLabelSize);
  view->_totalBetObject = Rect(root, "totalBetObject", {0.0f, 100.0f});
  // The same object as _totalBetObject, held as a game object instead of a transform. The total's
  // text and glow are its children and follow it.
  view->_totalCoinsContainer = &view->_totalBetObject.Get()->GetGameObject();
  view->_textTotalBet =
      shared::UiLabel(view->_totalBetObject.Get()->GetGameObject(), "textTotalBet", {0.0f, 0.0f}, kLabelSize);
  view->_prizeGlow = ImageChild(view->_totalBetObject.Get()->GetGameObject(), "prizeGlow", {0.0f, 0.0f}, kLabelSize);

  // Placed at the same spot as opponentView, (300, 500), so the spinning pictures occupy the place
  // where the found opponent appears.
  engine::GameObject* roulette = shared::UiChild(root, "opponentRoot", {300.0f, 500.0f}, {300.0f, 900.0f});
  view->_opponentRoot = roulette;
  view->_imageOpponent1 = ImageChild(*roulette, "rectOpponent1", {0.0f, kRouletteCenterY}, kPictureSize);
  view->_rectOpponent1 = ui::RectTransform::Of(view->_imageOpponent1.Get()->GetGameObject());
  // The pictures are 300 high and their positions 320 apart, which leaves a gap of 20 between
  // them. Changing kPictureSize or kRouletteStartY alone changes that gap.
  view->_imageOpponent2 = ImageChild(*roulette, "rectOpponent2", {0.0f, kRouletteStartY}, kPictureSize);
  view->_rectOpponent2 = ui::RectTransform::Of(view->_imageOpponent2.Get()->GetGameObject());

  view->_estimatedTimeCanvas = Rect(root, "estimatedTimeCanvas", {0.0f, 0.0f});
  engine::GameObject& estimated = view->_estimatedTimeCanvas.Get()->GetGameObject();
  // Label and value split the 600-wide canvas: each is 300 wide and they sit 300 apart, at -150
  // and 150, so they touch without overlapping.
  view->_estimatedTimeLabel = shared::UiLabel(estimated, "estimatedTimeLabel", {-150.0f, 0.0f}, {300.0f, 80.0f});
  view->_estimatedTimeValue = shared::UiLabel(estimated, "estimatedTimeValue", {150.0f, 0.0f}, {300.0f, 80.0f});
  view->_animEstimatedTimeIn = AddTimedPlayer(estimated, estimated, "EstimatedIn", 0.0f);
  view->_animEstimatedTimeOut = AddTimedPlayer(estimated, estimated, "EstimatedOut", 0.0f);

  view->_consumableHolder = Rect(root, "consumableHolder", {0.0f, -500.0f}, {1000.0f, 600.0f});
  engine::GameObject& holder = view->_consumableHolder.Get()->GetGameObject();
  view->_consumableText = shared::UiLabel(holder, "consumableText", {0.0f, 250.0f}, kLabelSize);
  // The cards and the button are looked up separately. If one template is missing its field is
  // null, and the text, the clock and the other picker parts are still built.
  view->_consumableEquipped = CardChild(holder, "consumableEquipped", {-200.0f, 0.0f});
  view->_consumableRecommended = CardChild(holder, "consumableRecommended", {200.0f, 0.0f});
  view->_consumableButton = PickerChild<IMatchmakingConsumableButtonView>(
      holder, kMatchmakingConsumableButtonViewBuilder, "consumableButton", {0.0f, -250.0f});
  engine::GameObject* clock = shared::UiChild(holder, "consumableClockHolder", {400.0f, 250.0f}, {90.0f, 90.0f});
  view->_consumableClockHolder = clock;
  view->_consumableClock = ImageChild(*clock, "consumableClock", {0.0f, 0.0f}, {90.0f, 90.0f});

  // Hung on the root, not on the holder: the MatchStarting player scales the holder, and the list
  // must not shrink or grow with it.
  view->_consumableEquipView = BuildStringList(root);

  view->_imgCompareDeck = ImageChild(root, "imgCompareDeck", {0.0f, -100.0f}, {900.0f, 400.0f});
  engine::GameObject* cap = shared::UiChild(root, "pnTournamentCap", {0.0f, -100.0f}, kLabelSize);
  view->_pnTournamentCap = cap;
  view->_textCap = shared::UiLabel(*cap, "textCap", {0.0f, 0.0f}, kLabelSize);
  // Halfway between the two player views, which stand at x -300 and 300 on the same height.
  view->_versus = Rect(root, "versus", {0.0f, 500.0f}, {150.0f, 150.0f});
  view->_animEnter = AddTimedPlayer(root, root, "Enter", 0.0f);
  view->_animExit = AddTimedPlayer(root, root, "Exit", 0.0f);
  view->_animMatchFound = AddTimedPlayer(*roulette, *roulette, "MatchFound", 0.5f);
  // The length comes from the header's constant because the countdown ends with this animation; a
  // literal here could drift away from it.
  view->_animMatchStarting = AddTimedPlayer(holder, holder, "MatchStarting", kMatchStartingSeconds);
}

void BuildOutOfStringsPopupView(engine::GameObject& root) {
  if (!ui::RectTransform::Of(root)) root.AddComponent<ui::RectTransform>();
  auto* view = root.AddComponent<OutOfStringsPopupView>();
  // Texts, cards and buttons go under this panel, which the enter and exit players animate while
  // the root itself stays put.
  engine::GameObject* panel = shared::UiChild(root, "OutOfStringsPanel", {0.0f, 0.0f}, {1000.0f, 1400.0f});
  view->_warningTitle = shared::UiLabel(*panel, "warningTitle", {0.0f, 600.0f}, kLabelSize);
  view->_warningMessage = shared::UiLabel(*panel, "warningMessage", {0.0f, 480.0f}, kLabelSize);
  view->_equippedCard = CardChild(*panel, "equippedCard", {-220.0f, 0.0f});
  view->_recommendedCard = CardChild(*panel, "recommendedCard", {220.0f, 0.0f});
  view->_showAllButton = shared::UiButton(*panel, "showAllButton", {0.0f, -500.0f}, {500.0f, 100.0f});
  view->_closeButton = shared::UiButton(*panel, "closeButton", {450.0f, 650.0f}, {110.0f, 110.0f});
  // A child of the root beside the panel, so the panel's exit scaling leaves the list alone.
  view->_consumableEquipPopup = BuildStringList(root);
  view->_animationEnter = shared::AddPopupEnterTransition(root, *panel, "OutOfStringsEnter");
  view->_animationExit = AddTimedPlayer(root, *panel, "OutOfStringsExit", 0.0f);
}

// Binds names to builder functions. The trees are made later, on the root of each instantiated
// template, so one builder can serve several views.
void RegisterViewBuilders(engine::World& world) {
  world.RegisterTemplate(kOutOfStringsPopupViewBuilder, &BuildOutOfStringsPopupView);
  world.RegisterTemplate(kMatchmakingViewBuilder, &BuildMatchmakingView);
  RegisterExpressionViewBuilders(world);
  RegisterGameplayViewBuilders(world);
  RegisterInMatchViewBuilders(world);
  RegisterEndMatchViewBuilders(world);
}

}  // namespace match_flow
