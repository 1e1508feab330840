/*
 * Looks objects up by name across the world's scenes and turns gestures into touches on its input,
 * running frames in between so that the interface can react. The calls that take a name go through
 * Find and fall back to a neutral answer when it yields null. Each tap or drag uses a new finger
 * number and works in screen pixels, which ScreenPoint derives from an object through its canvas's
 * camera.
 */
#include "platform/ui/ui_driver.h"

#include "platform/engine/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace ui {

using engine::GameObject;
using engine::Vector2;

// For "Panel/Row/Icon", `first` is "Panel" and FindChild gets "Row/Icon". The roots of all scenes
// are tried before any deeper start, so a path that resolves from a root wins over one that
// resolves from a nested object.
GameObject* UiDriver::Find(std::string_view path_or_name) const {
  const size_t slash = path_or_name.find('/');
  const std::string_view first = path_or_name.substr(0, slash);
  for (int i = 0; i < world_.SceneCount(); ++i) {
    for (GameObject* root : world_.GetSceneAt(i)->GetRootGameObjects()) {
      if (slash != std::string_view::npos) {
        if (root->Name() == first) {
          if (GameObject* found = root->FindChild(path_or_name.substr(slash + 1))) return found;
        }
        continue;
      }
      if (root->Name() == path_or_name) return root;
      if (GameObject* found = root->FindDescendant(path_or_name)) return found;
    }
  }
  if (slash == std::string_view::npos) return nullptr;
  // A path may also start at any object, not only at a root.
  for (int i = 0; i < world_.SceneCount(); ++i) {
    for (GameObject* root : world_.GetSceneAt(i)->GetRootGameObjects()) {
      std::vector<GameObject*> stack{root};
      while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (o->Name() == first) {
          if (GameObject* found = o->FindChild(path_or_name.substr(slash + 1))) return found;
        }
        // Children are pushed in reverse so that the first child is popped first; pushed forward,
        // a later sibling's match would win over an earlier one.
        stack.insert(stack.end(), o->Children().rbegin(), o->Children().rend());
      }
    }
  }
  return nullptr;
}

Vector2 UiDriver::ScreenPoint(const GameObject& object) const {
  const Canvas* canvas = Canvas::Of(object);
  const engine::Camera* camera = canvas ? canvas->EventCamera() : nullptr;
  if (const RectTransform* rect = RectTransform::Of(object)) return rect_utility::ScreenCenter(*rect, camera);
  return rect_utility::WorldToScreenPoint(camera, object.GetTransform().Position());
}

void UiDriver::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) world_.RunFrame(frame_seconds_);
}

void UiDriver::TapAt(Vector2 screen) {
  const int finger = next_finger_++;
  world_.GetInput().BeginTouch(finger, screen);
  // Without this frame, finger down and finger up would fall into the same frame.
  RunFrames(1);
  world_.GetInput().EndTouch(finger);
  RunFrames(1);
}

bool UiDriver::Tap(std::string_view path_or_name) {
  GameObject* object = Find(path_or_name);
  if (!object) return false;
  Tap(*object);
  return true;
}

void UiDriver::DragFrom(Vector2 start, Vector2 delta, int steps) {
  // Also keeps the division below from dividing by zero.
  if (steps < 1) steps = 1;
  const int finger = next_finger_++;
  engine::Input& input = world_.GetInput();
  input.BeginTouch(finger, start);
  RunFrames(1);
  for (int i = 1; i <= steps; ++i) {
    // Each position is computed from the start, not added up, so rounding doesn't build up: a
    // delta of 200 in 4 steps gives offsets 50, 100, 150 and 200.
    input.MoveTouch(finger, start + delta * (static_cast<float>(i) / static_cast<float>(steps)));
    RunFrames(1);
  }
  input.EndTouch(finger);
  RunFrames(1);
}

std::string UiDriver::TextOf(std::string_view path_or_name) const {
  const GameObject* object = Find(path_or_name);
  if (!object) return {};
  const Text* text = object->GetComponentInChildren<Text>(true);
  return text ? text->GetText() : std::string();
}

bool UiDriver::IsVisible(const GameObject& object) {
  if (!object.ActiveInHierarchy() || canvas_groups::Alpha(object) <= 0.0f) return false;
  const Graphic* graphic = object.GetComponent<Graphic>();
  return !graphic || (graphic->Enabled() && graphic->VisibleColor().a > 0.0f);
}

bool UiDriver::IsVisible(std::string_view path_or_name) const {
  const GameObject* object = Find(path_or_name);
  return object && IsVisible(*object);
}

engine::Color UiDriver::ColorOf(std::string_view path_or_name) const {
  const GameObject* object = Find(path_or_name);
  const Graphic* graphic = object ? object->GetComponent<Graphic>() : nullptr;
  return graphic ? graphic->VisibleColor() : engine::Color::White();
}

float UiDriver::FillOf(std::string_view path_or_name) const {
  const GameObject* object = Find(path_or_name);
  const Image* image = object ? object->GetComponent<Image>() : nullptr;
  return image ? image->FillAmount() : -1.0f;
}

}  // namespace ui
