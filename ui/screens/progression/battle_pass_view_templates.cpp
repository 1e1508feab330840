#include "ui/screens/progression/battle_pass_view_templates.h"

#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sequence_director.h"
#include "ui/screens/progression/battle_pass_progress_bar_view.h"
#include "ui/screens/shared/view_templates.h"

namespace progression {

namespace {

using shared::UiChild;
using shared::UiLabel;

constexpr float kBarHeight = 60.0f;

ui::Image* UiImage(engine::GameObject& parent, const std::string& name, engine::Vector2 size) {
  return UiChild(parent, name, {0.0f, 0.0f}, size)->AddComponent<ui::Image>();
}

}  // namespace

void BuildBattlePassProgressBarView(engine::GameObject& root) {
  auto* view = root.AddComponent<BattlePassProgressBarView>();
  if (!ui::RectTransform::Of(root)) root.AddComponent<ui::RectTransform>();
  ui::RectTransform::Of(root)->SetSizeDelta({kBattlePassBarWidth, kBattlePassBadgeWidth});
  engine::GameObject* holder = UiChild(root, "BattlePassBarHolder", {0.0f, 0.0f}, {kBattlePassBarWidth, kBarHeight});
  view->_barHolder = ui::RectTransform::Of(*holder);
  engine::GameObject* bar = UiChild(*holder, "BattlePassBar", {0.0f, 0.0f}, {0.0f, kBarHeight});
  bar->AddComponent<ui::Image>()->SetColor(engine::Color32{255, 200, 40, 255}.ToColor());
  view->_bar = ui::RectTransform::Of(*bar);
  engine::GameObject* badge =
      UiChild(root, "BattlePassBadgeHolder", {(kBattlePassBarWidth - kBattlePassBadgeWidth) / 2, 0.0f},
              {kBattlePassBadgeWidth, kBattlePassBadgeWidth});
  view->_badgeHolder = ui::RectTransform::Of(*badge);
  // A canvas of its own, so that the badge can draw above its siblings.
  engine::GameObject* art =
      UiChild(*badge, "BattlePassBadgeCanvas", {0.0f, 0.0f}, {kBattlePassBadgeWidth, kBattlePassBadgeWidth});
  view->_badgeCanvas = art->AddComponent<ui::Canvas>();
  view->_singleTierBadge = UiImage(*art, "BattlePassBadge", {kBattlePassBadgeWidth, kBattlePassBadgeWidth});
  engine::GameObject* upgrade =
      UiChild(*art, "BattlePassTierUpgrade", {0.0f, 0.0f}, {kBattlePassBadgeWidth, kBattlePassBadgeWidth});
  const engine::Vector2 badge_size{kBattlePassBadgeWidth, kBattlePassBadgeWidth};
  view->_tierUpgradeBefore = UiImage(*upgrade, "BattlePassTierBefore", badge_size);
  view->_tierUpgradeAfter = UiImage(*upgrade, "BattlePassTierAfter", badge_size);
  view->_tierUpgradeMask = UiImage(*upgrade, "BattlePassTierMask", badge_size);
  view->_tierUpgradeBeforeAdditive = UiImage(*upgrade, "BattlePassTierBeforeAdditive", badge_size);
  view->_tierUpgradeAfterAdditive = UiImage(*upgrade, "BattlePassTierAfterAdditive", badge_size);
  view->_tierUpgradeMaskAdditive = UiImage(*upgrade, "BattlePassTierMaskAdditive", badge_size);
  view->_tierUpBadgeAnimation = upgrade->AddComponent<ui::SequenceDirector>();
  upgrade->SetActive(false);
  view->_tierUpgradeHolder = upgrade;
  view->_tierUpAnimation = badge->AddComponent<ui::SequenceDirector>();
  view->_currentLevelText = UiLabel(*badge, "BattlePassCurrentLevel", {0.0f, 0.0f}, badge_size);
  engine::GameObject* progress = UiChild(root, "BattlePassInProgress", {0.0f, 0.0f}, {kBattlePassBarWidth, kBarHeight});
  view->_progress = progress;
  view->_progressText = UiLabel(*progress, "BattlePassProgress", {0.0f, 0.0f}, {400.0f, kBarHeight});
  view->_previousLevelText =
      UiLabel(*progress, "BattlePassPreviousLevel", {-(kBattlePassBarWidth + 80.0f) / 2, 0.0f}, {80.0f, kBarHeight});
  engine::GameObject* done = UiChild(root, "BattlePassAllDone", {0.0f, 0.0f}, {kBattlePassBarWidth, kBarHeight});
  done->SetActive(false);
  view->_allDone = done;
  view->_pointsIcon = ui::RectTransform::Of(*UiChild(*badge, "BattlePassPointsIcon", {0.0f, -50.0f}, {40.0f, 40.0f}));
}

void RegisterBattlePassViewBuilders(engine::World& world) {
  world.RegisterTemplate(kBattlePassProgressBarViewBuilder, &BuildBattlePassProgressBarView);
}

}  // namespace progression
