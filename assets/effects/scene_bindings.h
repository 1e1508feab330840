#pragma once
// Scene components that answer engine callbacks or scene events with one
// small action each:
// - HideWithoutInstancing: at start, its object is active exactly when the
//   device supports GPU instancing.
// - VisibleDuringRenderSetter: a callback told true before its camera culls
//   and false after it renders; setting it calls it with false at once.
// - CMStatesManager: sets its animator's integer "master".
// - CardsCracksExplosionAnimation: every frame, the material's "_FirstFrame"
//   follows the animated `time`.
// - RefereeMessageVFX, StrokeTypeIndicatorVFX: show a message in their label
//   and fire the animator trigger "ShowMessage".
// Frame-loop only.
#include <functional>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/material.h"

namespace ui {
class Animator;
class Text;
}  // namespace ui

namespace effects {

class HideWithoutInstancing : public engine::Component {
 protected:
  void Start() override;
};

class VisibleDuringRenderSetter : public engine::Component {
 public:
  void SetTargetVisibleCallback(std::function<void(bool)> callback);
  // The camera's callbacks.
  void OnPreCull();
  void OnPostRender();

 private:
  std::function<void(bool)> setTargetVisibleCallback;
};

class CMStatesManager : public engine::Component {
 public:
  ui::Animator* _Animator = nullptr;
  void SetMaster(int master);

 protected:
  void Start() override;
};

class CardsCracksExplosionAnimation : public engine::Component {
 public:
  engine::MaterialPtr material;
  float time = 0.0f;

 protected:
  void Update() override;
};

class AnimatedMessageLabel : public engine::Component {
 public:
  ui::Animator* animator = nullptr;
  ui::Text* text = nullptr;
  void ShowMessageAnimated(const std::string& message);
};

class RefereeMessageVFX : public AnimatedMessageLabel {};
class StrokeTypeIndicatorVFX : public AnimatedMessageLabel {};

}  // namespace effects
