// The view builders of the strings screen and of the matchmaking string picker.

#include <memory>
#include <string>
#include <utility>

#include "platform/engine/animation_curve.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "ui/framework/effects/fx_effects.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/team/equip_consumable_view_controller.h"
#include "ui/screens/team/view_templates.h"

namespace team {

namespace {

constexpr engine::Vector2 kFullScreen{1125.0f, 2436.0f};

// A player with one action of `seconds` on `target` that leaves it as it is.
framework::effects::FxActionPlayer* TimedPlayer(engine::GameObject& host, engine::GameObject& target,
                                                const std::string& name, double seconds) {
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

void BuildEquipConsumableView(engine::GameObject& root) {
  shared::UiRect(root, kFullScreen);
  auto* view = root.AddComponent<EquipConsumableView>();
  engine::GameObject* panel = shared::UiChild(root, "EquipConsumablePanel", {0.0f, 0.0f}, kFullScreen);
  view->_categoryName = shared::UiLabel(*panel, "EquipConsumableTitle", {0.0f, 950.0f}, {800.0f, 90.0f});
  engine::GameObject* cards = shared::UiChild(*panel, "EquipConsumableCards", {0.0f, -100.0f}, {1000.0f, 1700.0f});
  auto* grid = cards->AddComponent<ui::GridLayoutGroup>();
  grid->SetConstraint(ui::GridLayoutGroup::Constraint::kFixedColumnCount);
  grid->SetConstraintCount(kEquipConsumableColumns);
  view->_cardsHolder = cards;
  view->_cardTemplate = economy::kConsumableCardViewBuilder;
  framework::widgets::AnimatedButton* close =
      shared::UiButton(*panel, "EquipConsumableClose", {-450.0f, 950.0f}, {120.0f, 120.0f});
  view->_closeButtonControl = close;
  view->_closeButton = close->GetGameObject().GetComponent<ui::Image>();
  view->_transitionEnter = TimedPlayer(root, *panel, "EquipConsumableEnter", kEquipConsumableEnterSeconds);
  engine::GameObject* content = shared::UiChild(root, "EquipConsumableContent", {0.0f, 0.0f}, {0.0f, 0.0f});
  view->_contentTransitionEnter =
      TimedPlayer(*content, *cards, "EquipConsumableContentEnter", kEquipConsumableContentSeconds);
}

}  // namespace

void RegisterStringViewBuilders(engine::World& world) {
  world.RegisterTemplate(kEquipConsumableViewBuilder, BuildEquipConsumableView);
}

}  // namespace team
