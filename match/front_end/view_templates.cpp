#include "match/front_end/view_templates.h"

#include "match/front_end/dirori_roderu_gameplay_view.h"
#include "match/front_end/presentation/transform_extensions.h"
#include "match/front_end/tutorial/onboarding_view_templates.h"
#include "match/simulation/gameplay_templates.h"
#include "match/simulation/kestrum_adapter.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace front_end {

void BuildLegacyGameplayView(engine::GameObject& root) {
  if (!ui::RectTransform::Of(root)) root.AddComponent<ui::RectTransform>();
  auto* canvas = root.AddComponent<ui::Canvas>();
  // The end screen is put under this view: its taps go through this canvas.
  root.AddComponent<ui::GraphicRaycaster>();
  auto* view = root.AddComponent<DiroriRoderuGameplayView>();
  view->SetCanvas(canvas);
  engine::GameObject* background = root.GetWorld().CreateGameObject("LegacyGameplayBackground", &root);
  auto* rect = background->AddComponent<ui::RectTransform>();
  rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect->SetOffsetMin({0.0f, 0.0f});
  rect->SetOffsetMax({0.0f, 0.0f});
  auto* image = background->AddComponent<ui::Image>();
  // Under the end screen, which is the view's later child: it must not take its taps.
  image->SetRaycastTarget(false);
  background->SetActive(false);
  view->SetBackground(background);
}

void RegisterViewBuilders(engine::World& world) {
  world.RegisterTemplate(kLegacyGameplayViewBuilder, &BuildLegacyGameplayView);
  simulation::RegisterGameplayTemplates(world);
  // The match's entities with the in-match tutorial's scene objects beside its host: an ordinary match never shows
  // them, the onboarding match steps through them.
  RegisterOnboardingTemplates(world);
  world.RegisterTemplate(simulation::kLegacyGameplayEntitiesBuilder, [](engine::GameObject& root) {
    simulation::BuildLegacyGameplayEntities(root);
    if (auto* host = TransformExtensions::DeepFind<simulation::KestrumAdapter>(root.GetTransform())) {
      BuildOnboardingSceneObjects(root, *host);
    }
  });
}

}  // namespace front_end
