// The view builders of the maxed-card trade's popups and their card.

#include "platform/ui/image.h"
#include "ui/screens/economy/maxed_card_trade_available_popup_view_controller.h"
#include "ui/screens/economy/maxed_card_trade_info_popup_view_controller.h"
#include "ui/screens/economy/maxed_card_trade_open_confirmation_popup_view_controller.h"
#include "ui/screens/economy/maxed_card_view.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/shared/view_templates.h"

namespace economy {

namespace {

constexpr engine::Vector2 kFullScreen{1125.0f, 2436.0f};
constexpr engine::Vector2 kPanelSize{1000.0f, 1300.0f};
constexpr engine::Vector2 kButtonSize{400.0f, 140.0f};
constexpr engine::Vector2 kCloseSize{110.0f, 110.0f};

engine::GameObject* Panel(engine::GameObject& root, const std::string& name) {
  shared::UiRect(root, kFullScreen);
  engine::GameObject* panel = shared::UiChild(root, name, {0.0f, 0.0f}, kPanelSize);
  panel->AddComponent<ui::Image>();
  return panel;
}

void BuildMaxedCardView(engine::GameObject& root) {
  shared::UiRect(root, {300.0f, 420.0f});
  auto* card = root.AddComponent<MaxedCardView>();
  card->CommonFx = shared::UiChild(root, "MaxedCardCommonFx", {0.0f, 0.0f}, {360.0f, 480.0f});
  card->RareFx = shared::UiChild(root, "MaxedCardRareFx", {0.0f, 0.0f}, {360.0f, 480.0f});
  card->EpicFx = shared::UiChild(root, "MaxedCardEpicFx", {0.0f, 0.0f}, {360.0f, 480.0f});
  card->cardView = root.GetWorld().Instantiate<ItemCardView>(kItemCardViewBuilder, &root);
}

void BuildAvailablePopup(engine::GameObject& root) {
  auto* view = root.AddComponent<MaxedCardTradeAvailablePopupView>();
  engine::GameObject* panel = Panel(root, "MaxedTradeAvailablePanel");
  shared::UiLabel(*panel, "MaxedTradeAvailableText", {0.0f, 200.0f}, {900.0f, 300.0f});
  view->closeButton = shared::UiButton(*panel, "MaxedTradeAvailableClose", {440.0f, 600.0f}, kCloseSize);
  view->storeButton = shared::UiButton(*panel, "MaxedTradeAvailableStore", {0.0f, -450.0f}, kButtonSize);
  view->transitionEnter = shared::AddPopupEnterTransition(root, *panel, "MaxedTradeAvailableEnter");
}

void BuildOpenConfirmationPopup(engine::GameObject& root) {
  auto* view = root.AddComponent<MaxedCardTradeOpenConfirmationPopupView>();
  engine::GameObject* panel = Panel(root, "MaxedTradeConfirmPanel");
  engine::GameObject* holder = shared::UiChild(*panel, "MaxedTradeConfirmCard", {0.0f, 150.0f}, {300.0f, 420.0f});
  view->maxedCardView = root.GetWorld().Instantiate<MaxedCardView>(kMaxedCardViewBuilder, holder);
  view->quantityText = shared::UiLabel(*panel, "MaxedTradeConfirmQuantity", {0.0f, -200.0f}, {300.0f, 60.0f});
  view->closeButton = shared::UiButton(*panel, "MaxedTradeConfirmClose", {440.0f, 600.0f}, kCloseSize);
  view->tradeButton = shared::UiButton(*panel, "MaxedTradeConfirmTrade", {0.0f, -450.0f}, kButtonSize);
  view->transitionEnter = shared::AddPopupEnterTransition(root, *panel, "MaxedTradeConfirmEnter");
}

void BuildInfoPopup(engine::GameObject& root) {
  auto* view = root.AddComponent<MaxedCardTradeInfoPopupView>();
  engine::GameObject* panel = Panel(root, "MaxedTradeInfoPanel");
  view->textDescription = shared::UiLabel(*panel, "MaxedTradeInfoDescription", {0.0f, 150.0f}, {900.0f, 700.0f});
  view->buttonGotIt = shared::UiButton(*panel, "MaxedTradeInfoGotIt", {0.0f, -450.0f}, kButtonSize);
  view->buttonRefresh = shared::UiButton(*panel, "MaxedTradeInfoRefresh", {0.0f, -450.0f}, kButtonSize);
  view->textGemsQuantity =
      shared::UiLabel(view->buttonRefresh->GetGameObject(), "MaxedTradeInfoGems", {40.0f, 0.0f}, {280.0f, 60.0f});
  view->closeButton = shared::UiButton(*panel, "MaxedTradeInfoClose", {440.0f, 600.0f}, kCloseSize);
  view->transitionEnter = shared::AddPopupEnterTransition(root, *panel, "MaxedTradeInfoEnter");
}

}  // namespace

void RegisterTradeViewBuilders(engine::World& world) {
  world.RegisterTemplate(kMaxedCardViewBuilder, &BuildMaxedCardView);
  world.RegisterTemplate(kMaxedCardTradeAvailablePopupViewBuilder, &BuildAvailablePopup);
  world.RegisterTemplate(kMaxedCardTradeOpenConfirmationPopupViewBuilder, &BuildOpenConfirmationPopup);
  world.RegisterTemplate(kMaxedCardTradeInfoPopupViewBuilder, &BuildInfoPopup);
}

}  // namespace economy
