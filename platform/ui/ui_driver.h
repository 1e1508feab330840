#pragma once

// UiDriver is how tests work a screen as a player would: it finds widgets by
// name or path (inactive ones included), taps and drags them by injecting
// touches into the world's input and running frames, and reads what the
// screen shows (texts, visibility, colours, fills). Each gesture runs the
// frames it needs and returns after its last frame. Frame-loop only: call
// it between frames.

#include <string>
#include <string_view>

#include "platform/engine/color.h"
#include "platform/engine/game_object.h"
#include "platform/engine/vector.h"
#include "platform/engine/world.h"

namespace ui {

class UiDriver {
 public:
  // Why 1/60 s: the frame time of the game on phones.
  static constexpr float kDefaultFrameSeconds = 1.0f / 60.0f;

  explicit UiDriver(engine::World& world, float frame_seconds = kDefaultFrameSeconds)
      : world_(world), frame_seconds_(frame_seconds) {}

  // A '/' path of names (from a root object of a loaded scene, else from
  // the first object in hierarchy order where it resolves), or the first
  // object of that name in hierarchy order; null when none.
  engine::GameObject* Find(std::string_view path_or_name) const;
  template <typename T>
  T* Get(std::string_view path_or_name) const {
    engine::GameObject* o = Find(path_or_name);
    return o ? o->GetComponent<T>() : nullptr;
  }

  // The centre of the object's rectangle in screen pixels (its origin
  // without a rectangle).
  engine::Vector2 ScreenPoint(const engine::GameObject& object) const;

  void RunFrames(int frames);
  // Finger down at the point, one frame, finger up, one frame.
  void TapAt(engine::Vector2 screen);
  // Taps the object's centre. Answers false (nothing injected) when no
  // object has that name.
  bool Tap(std::string_view path_or_name);
  void Tap(const engine::GameObject& object) { TapAt(ScreenPoint(object)); }
  // Finger down, `steps` moves (a frame each) along `delta`, finger up.
  void DragFrom(engine::Vector2 start, engine::Vector2 delta, int steps = 5);
  void Drag(const engine::GameObject& object, engine::Vector2 delta, int steps = 5) {
    DragFrom(ScreenPoint(object), delta, steps);
  }

  // The text of the object's Text (or of the first one below it); empty when none.
  std::string TextOf(std::string_view path_or_name) const;
  // Active in the hierarchy, not faded out by canvas groups, and its graphic
  // (when it has one) enabled and not fully transparent.
  bool IsVisible(std::string_view path_or_name) const;
  static bool IsVisible(const engine::GameObject& object);
  // The colour of the object's graphic as seen (white when none).
  engine::Color ColorOf(std::string_view path_or_name) const;
  // The fill amount of the object's image (-1 when none).
  float FillOf(std::string_view path_or_name) const;

 private:
  engine::World& world_;
  float frame_seconds_;
  int next_finger_ = 0;
};

}  // namespace ui
