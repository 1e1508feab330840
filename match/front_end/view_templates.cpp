#include "match/front_end/view_templates.h"

#include "match/front_end/arena_scenes.h"
#include "match/front_end/dirori_roderu_gameplay_view.h"
#include "match/front_end/input_bench_scene.h"
#include "match/front_end/match_presentation.h"
#include "match/front_end/tutorial/onboarding_view_templates.h"
#include "match/simulation/gameplay_templates.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace front_end {

namespace {

// The joystick's touch area: the lower left of the screen; its base and handle, in canvas units.
constexpr engine::Vector2 kJoystickAreaSize{600.0f, 500.0f};
constexpr engine::Vector2 kJoystickBaseSize{220.0f, 220.0f};
constexpr engine::Vector2 kJoystickHandleSize{90.0f, 90.0f};

ui::RectTransform* JoystickPart(engine::GameObject& parent, const char* name, engine::Vector2 size, bool active) {
  engine::GameObject* part = parent.GetWorld().CreateGameObject(name, &parent);
  auto* rect = part->AddComponent<ui::RectTransform>();
  rect->SetSizeDelta(size);
  part->AddComponent<ui::Image>()->SetRaycastTarget(false);
  part->SetActive(active);
  return rect;
}

// Off until the match shows it (the tuning store's UseJoystick, or a tutorial step).
JoystickControllerComponent* BuildJoystick(engine::GameObject& root) {
  engine::GameObject* area = root.GetWorld().CreateGameObject("Joystick", &root);
  auto* rect = area->AddComponent<ui::RectTransform>();
  rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  rect->SetSizeDelta(kJoystickAreaSize);
  rect->SetAnchoredPosition(kJoystickAreaSize * 0.5f);
  // The touch area takes the pointer.
  area->AddComponent<ui::Image>();
  auto* joystick = area->AddComponent<JoystickControllerComponent>();
  joystick->_disabledBackground = JoystickPart(*area, "JoystickIdleBase", kJoystickBaseSize, true);
  joystick->_disabledHandle =
      JoystickPart(joystick->_disabledBackground->GetGameObject(), "JoystickIdleHandle", kJoystickHandleSize, true);
  joystick->_background = JoystickPart(*area, "JoystickBase", kJoystickBaseSize, false);
  joystick->_handle = JoystickPart(joystick->_background->GetGameObject(), "JoystickHandle", kJoystickHandleSize, true);
  joystick->AdjustCenterOnPress = true;
  area->SetActive(false);
  return joystick;
}

}  // namespace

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
  view->SetJoystick(BuildJoystick(root));
}

void RegisterViewBuilders(engine::World& world) {
  world.RegisterTemplate(kLegacyGameplayViewBuilder, &BuildLegacyGameplayView);
  simulation::RegisterGameplayTemplates(world);
  RegisterOnboardingTemplates(world);
  RegisterMatchPresentation(world);
  RegisterArenaScenes(world);
  RegisterInputTestScene(world);
}

}  // namespace front_end
