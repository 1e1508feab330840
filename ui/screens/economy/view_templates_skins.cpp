/*
 * Builds the skin selection screen and registers its builder under a key, so the screen is
 * assembled when that template is instantiated. The builder adds the view component to the root,
 * creates the parts from back to front and stores them in the view's fields. Several parts share
 * one position, so the view has to choose which of them is shown.
 */
#include <string>

#include "platform/ui/image.h"
#include "ui/screens/economy/skin_selection_view_controller.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/shared/view_templates.h"

namespace economy {

namespace {

constexpr engine::Vector2 kButtonSize{380.0f, 140.0f};
constexpr engine::Vector2 kLabelSize{600.0f, 70.0f};

void BuildSkinSelectionView(engine::GameObject& root) {
  shared::UiRect(root, {1125.0f, 2436.0f});
  // The background first: the buttons lie over it.
  auto* background =
      shared::UiChild(root, "SkinBackground", {0.0f, 0.0f}, {1125.0f, 2436.0f})->AddComponent<ui::Image>();
  background->SetRaycastTarget(false);
  auto* view = root.AddComponent<SkinSelectionView>();
  view->_background = background;
  view->_backButton = shared::UiButton(root, "SkinBack", {-480.0f, 1100.0f}, {110.0f, 110.0f});
  // Two fields point at one object: _backButton holds its button control and BackButton its image.
  view->BackButton = view->_backButton->GetGameObject().GetComponent<ui::Image>();
  view->_skinName = shared::UiLabel(root, "SkinName", {0.0f, -600.0f}, kLabelSize);
  view->_passDescription = shared::UiLabel(root, "SkinPassDescription", {0.0f, -700.0f}, kLabelSize);
  // Lies exactly over the pass description, so the two texts should not be visible together.
  view->_unavailableDescription = shared::UiLabel(root, "SkinUnavailableDescription", {0.0f, -700.0f}, kLabelSize);
  engine::GameObject* marker = shared::UiChild(root, "SkinEquipped", {0.0f, -850.0f}, kButtonSize);
  marker->AddComponent<ui::Image>()->SetRaycastTarget(false);
  view->_equippedMarker = marker;
  engine::GameObject* actions = shared::UiChild(root, "SkinActions", {0.0f, -850.0f}, {1000.0f, 160.0f});
  view->_actionButtonsParent = actions;
  // The four action buttons are stacked at the parent's centre; one at a time should be active.
  // Hiding the parent hides them all.
  view->_buyButton = shared::UiButton(*actions, "SkinBuy", {0.0f, 0.0f}, kButtonSize);
  view->_buyPrice = shared::UiLabel(view->_buyButton->GetGameObject(), "SkinBuyPrice", {0.0f, 0.0f}, {300.0f, 60.0f});
  view->_lockedBuyButton = shared::UiButton(*actions, "SkinLockedBuy", {0.0f, 0.0f}, kButtonSize);
  view->_lockedPrice =
      shared::UiLabel(view->_lockedBuyButton->GetGameObject(), "SkinLockedPrice", {0.0f, 0.0f}, {300.0f, 60.0f});
  view->_purchaseUnavailableButton = shared::UiButton(*actions, "SkinUnavailable", {0.0f, 0.0f}, kButtonSize);
  view->_equipButton = shared::UiButton(*actions, "SkinEquip", {0.0f, 0.0f}, kButtonSize);
  view->_nextButton = shared::UiButton(root, "SkinNext", {450.0f, 0.0f}, {140.0f, 140.0f});
  view->_previousButton = shared::UiButton(root, "SkinPrevious", {-450.0f, 0.0f}, {140.0f, 140.0f});
  view->_downloadingPanel = shared::UiChild(root, "SkinDownloading", {0.0f, 200.0f}, {600.0f, 200.0f});
  // Index 0 stays fully transparent, and real tints start at 1. Tier 2 gives shade 0.4, so the
  // colour is 0.4, 0.4, 0.6 with alpha 0.6. Tier 5 already reaches 1 and 0, the ends of the
  // channel range.
  view->_tierColors.resize(kSkinTierColors, engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
  for (int tier = 1; tier < kSkinTierColors; ++tier) {
    const float shade = 0.2f * static_cast<float>(tier);
    view->_tierColors[static_cast<size_t>(tier)] = engine::Color{shade, shade, 1.0f - shade, 0.6f};
  }
}

}  // namespace

void RegisterSkinViewBuilders(engine::World& world) {
  world.RegisterTemplate(kSkinSelectionViewBuilder, &BuildSkinSelectionView);
}

}  // namespace economy
