#include "ui/screens/match_flow/view_templates.h"

#include <memory>
#include <string>

#include "platform/engine/animation_curve.h"
#include "ui/framework/effects/fx_effects.h"
#include "ui/framework/widgets/animated_button.h"
#include "ui/screens/match_flow/end_match_view_templates.h"
#include "ui/screens/match_flow/expression_view_templates.h"
#include "ui/screens/match_flow/gameplay_view_templates.h"
#include "ui/screens/match_flow/matchmaking_view.h"
#include "ui/screens/match_flow/out_of_strings_popup_view_controller.h"
#include "ui/screens/shared/view_templates.h"

namespace match_flow {

namespace {

constexpr engine::Vector2 kCardSize{300.0f, 420.0f};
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

MatchmakingPlayerView* BuildPlayerView(engine::GameObject& parent, const std::string& name, engine::Vector2 position) {
  engine::GameObject* root = shared::UiChild(parent, name, position, {400.0f, 500.0f});
  auto* view = root->AddComponent<MatchmakingPlayerView>();
  view->_imgAvatar = ImageChild(*root, name + "Avatar", {0.0f, 150.0f}, {120.0f, 120.0f});
  view->_imgCharacter = ImageChild(*root, name + "Character", {0.0f, 0.0f}, {300.0f, 300.0f});
  view->_lbName = shared::UiLabel(*root, name + "Name", {0.0f, -180.0f}, {400.0f, 60.0f});
  engine::GameObject* trophies = shared::UiChild(*root, name + "Trophies", {0.0f, -240.0f}, {400.0f, 60.0f});
  view->_panelTrophies = trophies;
  view->_lbTrophies = shared::UiLabel(*trophies, name + "TrophiesValue", {0.0f, 0.0f}, {400.0f, 60.0f});
  view->_imgGlow = ImageChild(*root, name + "Glow", {0.0f, 0.0f}, {400.0f, 500.0f});
  view->_animEnter = AddTimedPlayer(*root, *root, name + "Enter", 0.0f);
  view->_animExit = AddTimedPlayer(*root, *root, name + "Exit", 0.0f);
  view->_animExitFast = AddTimedPlayer(*root, *root, name + "ExitFast", 0.0f);
  return view;
}

MatchmakingConsumableCardView* CardChild(engine::GameObject& parent, const std::string& name,
                                         engine::Vector2 position) {
  engine::GameObject* root = shared::UiChild(parent, name, position, kCardSize);
  BuildMatchmakingConsumableCardView(*root);
  return root->GetComponent<MatchmakingConsumableCardView>();
}

MatchmakingEquipConsumableView* BuildStringList(engine::GameObject& root) {
  const engine::Vector2 screen = framework::MainCanvasView::kReferenceResolution;
  engine::GameObject* list = shared::UiChild(root, "consumableEquipView", {0.0f, 0.0f}, screen);
  auto* listView = list->AddComponent<MatchmakingEquipConsumableView>();
  listView->_root = list;
  engine::GameObject* timer = shared::UiChild(*list, "consumableEquipViewTimer", {0.0f, 1000.0f}, kLabelSize);
  listView->_timerHolder = timer;
  listView->_timerText = shared::UiLabel(*timer, "consumableEquipViewTimerText", {0.0f, 0.0f}, kLabelSize);
  listView->_timerFill = ImageChild(*timer, "consumableEquipViewTimerFill", {300.0f, 0.0f}, {80.0f, 80.0f});
  listView->_closeButton = shared::UiButton(*list, "consumableEquipViewClose", {450.0f, 1100.0f}, {120.0f, 120.0f});
  engine::World& world = root.GetWorld();
  listView->cardFactory = [&world, list, count = 0]() mutable -> MatchmakingConsumableCardView* {
    // Instantiated, so that the card wakes once it is built and binds its button.
    engine::GameObject* card =
        world.Instantiate(&BuildMatchmakingConsumableCardView, "ConsumableListCard" + std::to_string(count++), list);
    return card ? card->GetComponent<MatchmakingConsumableCardView>() : nullptr;
  };
  list->SetActive(false);
  return listView;
}

}  // namespace

framework::effects::FxActionPlayer* AddTimedPlayer(engine::GameObject& host, engine::GameObject& target,
                                                   const std::string& name, float seconds) {
  auto scale = std::make_shared<framework::effects::FxScaleEffect>();
  scale->StartScale = engine::Vector3::One();
  scale->FinalScale = engine::Vector3::One();
  scale->EaseCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  framework::effects::FxAction action;
  action.SingleEffect = std::move(scale);
  action.BoundTransform = &target;
  action.actionName = name;
  action.duration = seconds;
  auto* player = host.AddComponent<framework::effects::FxActionPlayer>();
  player->AddAction(std::move(action));
  return player;
}

void BuildMatchmakingConsumableCardView(engine::GameObject& root) {
  if (!ui::RectTransform::Of(root)) root.AddComponent<ui::RectTransform>();
  auto* card = root.AddComponent<MatchmakingConsumableCardView>();
  card->_name = shared::UiLabel(root, "CardName", {0.0f, 150.0f}, {280.0f, 60.0f});
  card->_quantity = shared::UiLabel(root, "CardQuantity", {0.0f, 90.0f}, {280.0f, 60.0f});
  framework::widgets::AnimatedButton* button = shared::UiButton(root, "CardAction", {0.0f, -160.0f}, {260.0f, 90.0f});
  card->_actionButton = button;
  card->_actionLabel = shared::UiLabel(button->GetGameObject(), "CardActionLabel", {0.0f, 0.0f}, {260.0f, 90.0f});
  engine::GameObject* tag = shared::UiChild(root, "CardRecommended", {0.0f, 190.0f}, {200.0f, 40.0f});
  tag->SetActive(false);
  card->_recommendedTag = tag;
  engine::GameObject* loading = shared::UiChild(root, "CardLoading", {0.0f, 0.0f}, kCardSize);
  loading->SetActive(false);
  card->_loadingModal = loading;
}

void BuildMatchmakingView(engine::GameObject& root) {
  if (!ui::RectTransform::Of(root)) root.AddComponent<ui::RectTransform>();
  const engine::Vector2 screen = framework::MainCanvasView::kReferenceResolution;
  // The prepare players are collected when the view wakes: built first.
  engine::GameObject* prepare = shared::UiChild(root, "animMatchPrepareRoot", {0.0f, 0.0f}, screen);
  engine::GameObject* prepareChild = shared::UiChild(*prepare, "PrepareChild", {0.0f, 0.0f}, screen);
  AddTimedPlayer(*prepare, *prepare, "Prepare", 0.3f);
  AddTimedPlayer(*prepareChild, *prepareChild, "Prepare", 0.6f);
  prepareChild->SetName("animMatchPrepareRoot");  // one name for both: the barrier must not merge them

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
  view->_opponentCoinsObject = opponentCoins;
  view->_opponentCoinsContainer = opponentCoins;
  view->_textOpponentBet = shared::UiLabel(*opponentCoins, "textOpponentBet", {0.0f, 0.0f}, kLabelSize);
  view->_totalBetObject = Rect(root, "totalBetObject", {0.0f, 100.0f});
  view->_totalCoinsContainer = &view->_totalBetObject.Get()->GetGameObject();
  view->_textTotalBet =
      shared::UiLabel(view->_totalBetObject.Get()->GetGameObject(), "textTotalBet", {0.0f, 0.0f}, kLabelSize);
  view->_prizeGlow = ImageChild(view->_totalBetObject.Get()->GetGameObject(), "prizeGlow", {0.0f, 0.0f}, kLabelSize);

  engine::GameObject* roulette = shared::UiChild(root, "opponentRoot", {300.0f, 500.0f}, {300.0f, 900.0f});
  view->_opponentRoot = roulette;
  view->_imageOpponent1 = ImageChild(*roulette, "rectOpponent1", {0.0f, kRouletteCenterY}, kPictureSize);
  view->_rectOpponent1 = ui::RectTransform::Of(view->_imageOpponent1.Get()->GetGameObject());
  view->_imageOpponent2 = ImageChild(*roulette, "rectOpponent2", {0.0f, kRouletteStartY}, kPictureSize);
  view->_rectOpponent2 = ui::RectTransform::Of(view->_imageOpponent2.Get()->GetGameObject());

  view->_estimatedTimeCanvas = Rect(root, "estimatedTimeCanvas", {0.0f, 0.0f});
  engine::GameObject& estimated = view->_estimatedTimeCanvas.Get()->GetGameObject();
  view->_estimatedTimeLabel = shared::UiLabel(estimated, "estimatedTimeLabel", {-150.0f, 0.0f}, {300.0f, 80.0f});
  view->_estimatedTimeValue = shared::UiLabel(estimated, "estimatedTimeValue", {150.0f, 0.0f}, {300.0f, 80.0f});
  view->_animEstimatedTimeIn = AddTimedPlayer(estimated, estimated, "EstimatedIn", 0.0f);
  view->_animEstimatedTimeOut = AddTimedPlayer(estimated, estimated, "EstimatedOut", 0.0f);

  view->_consumableHolder = Rect(root, "consumableHolder", {0.0f, -500.0f}, {1000.0f, 600.0f});
  engine::GameObject& holder = view->_consumableHolder.Get()->GetGameObject();
  view->_consumableText = shared::UiLabel(holder, "consumableText", {0.0f, 250.0f}, kLabelSize);
  view->_consumableEquipped = CardChild(holder, "consumableEquipped", {-200.0f, 0.0f});
  view->_consumableRecommended = CardChild(holder, "consumableRecommended", {200.0f, 0.0f});
  framework::widgets::AnimatedButton* suggestion =
      shared::UiButton(holder, "consumableButton", {0.0f, -250.0f}, {400.0f, 90.0f});
  auto* suggestionView = suggestion->GetGameObject().AddComponent<MatchmakingConsumableButtonView>();
  suggestionView->_button = suggestion;
  view->_consumableButton = suggestionView;
  engine::GameObject* clock = shared::UiChild(holder, "consumableClockHolder", {400.0f, 250.0f}, {90.0f, 90.0f});
  view->_consumableClockHolder = clock;
  view->_consumableClock = ImageChild(*clock, "consumableClock", {0.0f, 0.0f}, {90.0f, 90.0f});

  view->_consumableEquipView = BuildStringList(root);

  view->_imgCompareDeck = ImageChild(root, "imgCompareDeck", {0.0f, -100.0f}, {900.0f, 400.0f});
  engine::GameObject* cap = shared::UiChild(root, "pnTournamentCap", {0.0f, -100.0f}, kLabelSize);
  view->_pnTournamentCap = cap;
  view->_textCap = shared::UiLabel(*cap, "textCap", {0.0f, 0.0f}, kLabelSize);
  view->_versus = Rect(root, "versus", {0.0f, 500.0f}, {150.0f, 150.0f});
  view->_animEnter = AddTimedPlayer(root, root, "Enter", 0.0f);
  view->_animExit = AddTimedPlayer(root, root, "Exit", 0.0f);
  view->_animMatchFound = AddTimedPlayer(*roulette, *roulette, "MatchFound", 0.5f);
  view->_animMatchStarting = AddTimedPlayer(holder, holder, "MatchStarting", kMatchStartingSeconds);
}

void BuildOutOfStringsPopupView(engine::GameObject& root) {
  if (!ui::RectTransform::Of(root)) root.AddComponent<ui::RectTransform>();
  auto* view = root.AddComponent<OutOfStringsPopupView>();
  engine::GameObject* panel = shared::UiChild(root, "OutOfStringsPanel", {0.0f, 0.0f}, {1000.0f, 1400.0f});
  view->_warningTitle = shared::UiLabel(*panel, "warningTitle", {0.0f, 600.0f}, kLabelSize);
  view->_warningMessage = shared::UiLabel(*panel, "warningMessage", {0.0f, 480.0f}, kLabelSize);
  view->_equippedCard = CardChild(*panel, "equippedCard", {-220.0f, 0.0f});
  view->_recommendedCard = CardChild(*panel, "recommendedCard", {220.0f, 0.0f});
  view->_showAllButton = shared::UiButton(*panel, "showAllButton", {0.0f, -500.0f}, {500.0f, 100.0f});
  view->_closeButton = shared::UiButton(*panel, "closeButton", {450.0f, 650.0f}, {110.0f, 110.0f});
  view->_consumableEquipPopup = BuildStringList(root);
  view->_animationEnter = shared::AddPopupEnterTransition(root, *panel, "OutOfStringsEnter");
  view->_animationExit = AddTimedPlayer(root, *panel, "OutOfStringsExit", 0.0f);
}

void RegisterViewBuilders(engine::World& world) {
  world.RegisterTemplate(kOutOfStringsPopupViewBuilder, &BuildOutOfStringsPopupView);
  world.RegisterTemplate(kMatchmakingViewBuilder, &BuildMatchmakingView);
  world.RegisterTemplate(kMatchmakingConsumableCardBuilder, &BuildMatchmakingConsumableCardView);
  RegisterExpressionViewBuilders(world);
  RegisterGameplayViewBuilders(world);
  RegisterEndMatchViewBuilders(world);
}

}  // namespace match_flow
