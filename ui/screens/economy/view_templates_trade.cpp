// The view builders of the maxed-card trade's popups and their card.

#include <memory>
#include <string>

#include "platform/ui/animation_player.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/sequence_director.h"
#include "ui/screens/economy/maxed_card_trade_available_popup_view_controller.h"
#include "ui/screens/economy/maxed_card_trade_info_popup_view_controller.h"
#include "ui/screens/economy/maxed_card_trade_open_confirmation_popup_view_controller.h"
#include "ui/screens/economy/maxed_card_view.h"
#include "ui/screens/economy/prism_bag_open_view_controller.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/shared/view_templates.h"

namespace economy {

namespace {

constexpr engine::Vector2 kFullScreen{1125.0f, 2436.0f};
constexpr engine::Vector2 kPanelSize{1000.0f, 1300.0f};
constexpr engine::Vector2 kButtonSize{400.0f, 140.0f};
constexpr engine::Vector2 kCloseSize{110.0f, 110.0f};

// Shared frame of the three trade popups: the root becomes the full-screen rect and the returned
// child is the visible panel. Callers keep the view component on the root and hang labels and
// buttons on the panel, because AddPopupEnterTransition takes both objects, the root and the panel
// inside it.
engine::GameObject* Panel(engine::GameObject& root, const std::string& name) {
  shared::UiRect(root, kFullScreen);
  engine::GameObject* panel = shared::UiChild(root, name, {0.0f, 0.0f}, kPanelSize);
  panel->AddComponent<ui::Image>();
  return panel;
}

// Builds one card with its three effect layers. All three are created for each card and none is
// picked here, since the builder knows no rarity; whoever fills the card has to choose. The
// effects measure 360x480 against a 300x420 card, so a centred effect shows 30 units past each
// edge.
void BuildMaxedCardView(engine::GameObject& root) {
  shared::UiRect(root, {300.0f, 420.0f});
  auto* card = root.AddComponent<MaxedCardView>();
  card->CommonFx = shared::UiChild(root, "MaxedCardCommonFx", {0.0f, 0.0f}, {360.0f, 480.0f});
  card->RareFx = shared::UiChild(root, "MaxedCardRareFx", {0.0f, 0.0f}, {360.0f, 480.0f});
  card->EpicFx = shared::UiChild(root, "MaxedCardEpicFx", {0.0f, 0.0f}, {360.0f, 480.0f});
  // Builds a second template while this one is still being built, so kItemCardViewBuilder has to
  // be registered in the same world by then. RegisterTradeViewBuilders does not register it.
  card->cardView = root.GetWorld().Instantiate<ItemCardView>(kItemCardViewBuilder, &root);
}

void BuildAvailablePopup(engine::GameObject& root) {
  // The view component is added first and its fields are filled afterwards, so nothing that runs
  // during AddComponent can count on closeButton, storeButton or transitionEnter. The text label
  // below is not stored on the view, so the view has no field to change it through.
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
  // The holder fixes where the card stands on the panel. Its 300x420 equals the size
  // BuildMaxedCardView gives its own root, so the two should change together.
  engine::GameObject* holder = shared::UiChild(*panel, "MaxedTradeConfirmCard", {0.0f, 150.0f}, {300.0f, 420.0f});
  // Nested templates: this popup builds a maxed card, which in turn builds an item card. Both keys
  // must be registered before the popup is instantiated.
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
  // Got-it and refresh share one position and size, so they cover each other completely and only
  // one can sensibly be shown at a time. The builder leaves both as created and does not choose.
  view->buttonGotIt = shared::UiButton(*panel, "MaxedTradeInfoGotIt", {0.0f, -450.0f}, kButtonSize);
  view->buttonRefresh = shared::UiButton(*panel, "MaxedTradeInfoRefresh", {0.0f, -450.0f}, kButtonSize);
  // Parented to the refresh button rather than to the panel, so the price moves and hides together
  // with the button.
  view->textGemsQuantity =
      shared::UiLabel(view->buttonRefresh->GetGameObject(), "MaxedTradeInfoGems", {40.0f, 0.0f}, {280.0f, 60.0f});
  view->closeButton = shared::UiButton(*panel, "MaxedTradeInfoClose", {440.0f, 600.0f}, kCloseSize);
  view->transitionEnter = shared::AddPopupEnterTransition(root, *panel, "MaxedTradeInfoEnter");
}

// ---- The prism bag ----

// A timeline of `seconds`, with one marker at its end when `endMethod` is given.
ui::SequenceDirector* Timeline(engine::GameObject& parent, const std::string& name, double seconds,
                               const char* endMethod = nullptr) {
  // The object only carries the director; it gets no image or text. Its name doubles as the
  // asset's name.
  engine::GameObject* object = shared::UiChild(parent, name, {0.0f, 0.0f}, {10.0f, 10.0f});
  auto* director = object->AddComponent<ui::SequenceDirector>();
  auto asset = std::make_shared<ui::SequenceAsset>();
  asset->name = name;
  asset->duration = seconds;
  // Without an end method the asset keeps an empty track list and is nothing but a duration, so
  // such a timeline reports its end to no handler.
  if (endMethod) {
    ui::SequenceTrack track;
    track.name = "Markers";
    track.kind = ui::TrackKind::kSignal;
    ui::SequenceMarker marker;
    // The marker sits exactly on the asset's duration, so changing `seconds` moves both together
    // and the method is never due before the timeline's end.
    marker.time = seconds;
    marker.method = endMethod;
    track.markers.push_back(std::move(marker));
    asset->tracks.push_back(std::move(track));
  }
  // The asset is handed over by move and the local pointer is empty afterwards, so duration and
  // tracks must be complete before this line.
  director->SetAsset(std::move(asset));
  director->SetWrapMode(ui::DirectorWrapMode::kHold);
  return director;
}

// One option slot: its item and consumable cards (the card itself the tap
// target), the confirm button and the overlays, named "<name>...".
PrismBagCardSelectView* BuildOptionSlot(engine::GameObject& parent, const std::string& name, float x,
                                        bool tappable = true) {
  engine::World& world = parent.GetWorld();
  engine::GameObject* root = shared::UiChild(parent, name, {x, 0.0f}, {320.0f, 460.0f});
  auto* slot = root->AddComponent<PrismBagCardSelectView>();
  // The listeners hold the slot weakly: a tap that arrives after the slot is destroyed finds null
  // and does nothing.
  const engine::Weak<PrismBagCardSelectView> weak(slot);
  slot->CommonFx = shared::UiChild(*root, name + "CommonFx", {0.0f, 0.0f}, {360.0f, 500.0f});
  slot->RareFx = shared::UiChild(*root, name + "RareFx", {0.0f, 0.0f}, {360.0f, 500.0f});
  slot->EpicFx = shared::UiChild(*root, name + "EpicFx", {0.0f, 0.0f}, {360.0f, 500.0f});
  // Item card and consumable card are both built under this one object, in the same place, so a
  // single tap target serves whichever of them is shown. The name prefix keeps the slots apart, as
  // in "PrismOption1Card" and "PrismOption2Card".
  engine::GameObject* card = shared::UiChild(*root, name + "Card", {0.0f, 0.0f}, {300.0f, 420.0f});
  slot->cardView = world.Instantiate<ItemCardView>(kItemCardViewBuilder, card);
  slot->consumableView = world.Instantiate<ConsumableCardView>(kConsumableCardViewBuilder, card);
  // Only the card's own tap is optional. The confirm button further down is created and wired in
  // either case, so a slot built with `tappable` false still has one.
  if (tappable) {
    shared::AddButton(*card)->AddListener([weak] {
      if (auto* live = weak.Get()) live->CardClicked();
    });
  }
  slot->selectedOverlay = shared::UiChild(*root, name + "Selected", {0.0f, 0.0f}, {320.0f, 460.0f});
  slot->darkOverlay = shared::UiChild(*root, name + "Dark", {0.0f, 0.0f}, {320.0f, 460.0f});
  slot->confirmButton = shared::UiButton(*root, name + "Confirm", {0.0f, -290.0f}, {280.0f, 110.0f});
  slot->confirmButton->AddListener([weak] {
    if (auto* live = weak.Get()) live->ConfirmClicked();
  });
  slot->goldCardImage = engine::Sprite::Named("prism_gold_card");
  slot->diamondsCardImage = engine::Sprite::Named("prism_diamonds_card");
  return slot;
}

// Builds the whole opening screen: tap surface, bag, traded card, timelines, option slots, summary
// and error line. Input and the opening timeline's marker lead back into PrismBagOpenView through
// weak captures, so a late call after the view is gone is ignored.
void BuildPrismBagOpenView(engine::GameObject& root) {
  shared::UiRect(root, kFullScreen);
  auto* view = root.AddComponent<PrismBagOpenView>();
  const engine::Weak<PrismBagOpenView> weak(view);
  view->fullScreenButton = shared::AddButton(*shared::UiChild(root, "PrismBagScreen", {0.0f, 0.0f}, kFullScreen));
  view->fullScreenButton->AddListener([weak] {
    if (auto* live = weak.Get()) live->TapScreen();
  });
  view->bag = shared::UiChild(root, "PrismBag", {0.0f, 300.0f}, {600.0f, 600.0f});
  // The bag, the tap indicator and the loading overlay start inactive; the view has to activate
  // each one when its moment comes.
  view->bag->SetActive(false);
  view->bagAnimator = view->bag->AddComponent<ui::Animator>();
  engine::GameObject* traded = shared::UiChild(root, "PrismBagTradedCard", {0.0f, 800.0f}, {300.0f, 420.0f});
  view->resourceCardView = root.GetWorld().Instantiate<ItemCardView>(kItemCardViewBuilder, traded);
  // The traded card's trail, in its rarity's colours.
  auto* trail =
      shared::UiChild(*traded, "PrismBagTrail", {0.0f, 0.0f}, {300.0f, 420.0f})->AddComponent<ui::ParticleSystem>();
  // The view takes a list of trails; this layout supplies just one.
  view->gradientTrailParticles = {trail};
  view->particleMaterial = std::make_shared<engine::Material>("PrismBagTrail");
  // Each rarity has a flat colour and a gradient whose second colour repeats it: rare is 60, 140,
  // 255 in both. Change the two together, or trail and flat colour drift apart.
  view->commonColor = engine::Color32{200, 200, 200, 255}.ToColor();
  view->commonGradient = shared::TwoColors({255, 255, 255, 255}, {200, 200, 200, 255});
  view->rareColor = engine::Color32{60, 140, 255, 255}.ToColor();
  view->rareGradient = shared::TwoColors({140, 200, 255, 255}, {60, 140, 255, 255});
  view->epicColor = engine::Color32{170, 80, 255, 255}.ToColor();
  view->epicGradient = shared::TwoColors({220, 160, 255, 255}, {170, 80, 255, 255});
  view->showBagDirector = Timeline(root, "PrismBagShow", kPrismBagShowSeconds);
  view->openBagDirector = Timeline(root, "PrismBagOpen", kPrismBagOpenSeconds, "RevealCards");
  // The handler is found by the marker's method name, so this string must match the one given to
  // Timeline the line before. Of the three timelines only this one carries a marker; the show and
  // summary timelines end without calling the view.
  view->openBagDirector->SetMarkerHandler("RevealCards", [weak](const ui::SequenceMarker&) {
    if (auto* live = weak.Get()) live->RevealCards();
  });
  view->showSummaryDirector = Timeline(root, "PrismBagSummaryShow", 1.0);
  // Keeps the label's game object, not the label, which is enough to show or hide the line but not
  // to change its text.
  view->chooseYourCardText = &shared::UiLabel(root, "PrismBagChoose", {0.0f, 700.0f}, {900.0f, 80.0f})->GetGameObject();
  view->OneCardRow = shared::UiChild(root, "PrismBagOneCardRow", {0.0f, 250.0f}, {1000.0f, 480.0f});
  view->TwoCardsRow = shared::UiChild(root, "PrismBagTwoCardsRow", {0.0f, -300.0f}, {1000.0f, 480.0f});
  // Index 0 is the slot in the single row, 1 and 2 are the pair below, so code that picks slots by
  // index depends on this order. Both rows must exist already, as they are dereferenced here. The
  // pair's centres lie 400 apart and each slot is 320 wide, leaving 80 between them, or 40 between
  // the 360-wide effects; together they span 720 of the row's 1000.
  view->cardViewList = {BuildOptionSlot(*view->OneCardRow.Get(), "PrismOption0", 0.0f),
                        BuildOptionSlot(*view->TwoCardsRow.Get(), "PrismOption1", -200.0f),
                        BuildOptionSlot(*view->TwoCardsRow.Get(), "PrismOption2", 200.0f)};
  view->tapIndicator =
      &shared::UiLabel(root, "PrismBagTapIndicator", {0.0f, -900.0f}, {600.0f, 60.0f})->GetGameObject();
  view->tapIndicator->SetActive(false);
  view->loadingOverlay = shared::UiChild(root, "PrismBagLoading", {0.0f, 0.0f}, kFullScreen);
  view->loadingOverlay->SetActive(false);
  view->summaryView = shared::UiChild(root, "PrismBagSummary", {0.0f, 0.0f}, {1000.0f, 1000.0f});
  // Reuses the option slot for the result, with the card's tap left out. As a child of summaryView
  // it appears and disappears with it.
  view->summaryCardView = BuildOptionSlot(*view->summaryView.Get(), "PrismSummaryCard", 0.0f, false);
  engine::GameObject* error = shared::UiChild(root, "PrismBagError", {0.0f, -700.0f}, {900.0f, 120.0f});
  view->errorMessageCanvas = error->AddComponent<ui::CanvasGroup>();
  // Hidden through alpha instead of SetActive: the object stays active, and raising the group's
  // alpha reveals the text inside it.
  view->errorMessageCanvas->SetAlpha(0.0f);
  view->errorMessage = shared::UiLabel(*error, "PrismBagErrorText", {0.0f, 0.0f}, {900.0f, 120.0f});
}

}  // namespace

// Ties each template key to its builder. It has to run on a world before any of these views is
// instantiated there, and the confirmation popup also needs the maxed card's entry from this same
// list.
void RegisterTradeViewBuilders(engine::World& world) {
  world.RegisterTemplate(kMaxedCardViewBuilder, &BuildMaxedCardView);
  world.RegisterTemplate(kMaxedCardTradeAvailablePopupViewBuilder, &BuildAvailablePopup);
  world.RegisterTemplate(kMaxedCardTradeOpenConfirmationPopupViewBuilder, &BuildOpenConfirmationPopup);
  world.RegisterTemplate(kMaxedCardTradeInfoPopupViewBuilder, &BuildInfoPopup);
  world.RegisterTemplate(kPrismBagOpenViewBuilder, &BuildPrismBagOpenView);
}

}  // namespace economy
