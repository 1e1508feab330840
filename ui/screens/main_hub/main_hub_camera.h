#pragma once

// MainHubCamera is the camera rig behind the hub's screens: a main camera
// driven by a virtual-camera mixer whose children are the hub's fixed views
// (main menu, deck, shop, inbox, events, tour selection, skins), and a
// second camera that films the menu character. A view switch returns at
// once and blends the mixer's weights towards the chosen view over 0.6 s
// (out-cubic), going on from the current mix when another blend is running;
// it turns the rig on, the character shown as the view wants. The rig also places and turns the character, softens
// or hardens its ground shadow, animates the tilt-shift band, and runs the
// background blur ("_BackgroundBlurTex") while a screen covers the 3D view.
//
// Lifecycle: on waking it records the main-menu camera's position (the
// character faces it), moves itself into the screens' root scene, follows
// the quality level and updates the blurs; destroyed, it stops following.
// A rig lacking its tilt-shift effect or its blur camera logs that once on
// waking, and the blur update skips the missing part; every other missing
// part is skipped as well. Frame-loop only.

#include <string>
#include <vector>

#include "gameplay_data/item_config.h"
#include "platform/engine/camera.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/renderer.h"
#include "platform/engine/routine.h"
#include "platform/engine/vector.h"
#include "platform/engine/weak.h"
#include "platform/ui/camera_mixer.h"
#include "platform/ui/tween.h"
#include "ui/framework/image_effects/blur_camera.h"
#include "ui/framework/image_effects/tilt_shift_blur.h"
#include "ui/screens/main_hub/character_menu_visual.h"

namespace main_hub {

class MainHubCamera : public engine::Component {
 public:
  // Why 0.6 s: a view change reads as one camera move, not a cut.
  static constexpr float kBlendSeconds = 0.6f;
  static constexpr const char* kShadowIntensity = "_ShadowIntensity";
  static constexpr const char* kBackgroundBlurTexture = "_BackgroundBlurTex";
  static constexpr const char* kHipsName = "Hips";
  // The follow target on the character: hip height, turned to face the camera.
  static constexpr engine::Vector3 kHipsLocalPosition{0.0f, 1.043f, 0.0f};
  static constexpr engine::Vector3 kHipsLocalEulerDegrees{0.0f, 180.0f, 0.0f};
  // The character camera's drop per unit of the safe area's share of the screen.
  static constexpr float kCharacterCameraSafeAreaFactor = -1.75f;

  // ---- Template fields ----
  engine::Weak<engine::Camera> _camera;
  engine::Weak<engine::Camera> _characterCamera;
  engine::Weak<ui::CameraMixer> _mixingCamera;
  engine::Weak<ui::VirtualCamera> _mainMenuVirtualCamera;
  engine::Weak<ui::VirtualCamera> _deckVirtualCamera;
  engine::Weak<ui::VirtualCamera> _shopVirtualCamera;
  engine::Weak<ui::VirtualCamera> _inboxVirtualCamera;
  engine::Weak<ui::VirtualCamera> _eventsVirtualCamera;
  engine::Weak<ui::VirtualCamera> _tourSelectionVirtualCamera;
  engine::Weak<ui::VirtualCamera> _skinsVirtualCamera;
  engine::Weak<framework::image_effects::TiltShiftBlur> _tiltShift;
  engine::Weak<engine::MeshRenderer> _shadowCollector;
  engine::Weak<framework::image_effects::BlurCamera> _blurCamera;
  float _shadowSoftIntensity = 0.0f;
  float _shadowHardIntensity = 0.0f;
  float _tiltBlurMainStart = 0.0f;
  float _tiltBlurMainRange = 0.0f;
  float _tiltBlurDeckStart = 0.0f;
  float _tiltBlurDeckRange = 0.0f;

  // ---- View switches ----
  // Uncovered, blurs updated; main-menu view; character shown; hard shadow;
  // the main tilt-shift targets.
  void ShowMainMenuCamera();
  // Uncovered; deck view; character shown; soft shadow; the deck targets.
  void ShowDeckCamera();
  // Uncovered; that view; character shown; shadow and tilt-shift unchanged.
  void ShowShopCamera();
  void ShowInboxCamera();
  void ShowEventsCamera();
  // Tour-selection view with the character hidden; nothing else changes.
  void ShowTourSelectionCamera();
  // Uncovered; skins view; character shown; soft shadow.
  void ShowSkinsCamera();

  // ---- Other operations ----
  // Whether the 3D view is uncovered; updates the blurs.
  void ChangeTopHierarchy(bool isOnTopHierarchy);
  // Enables or disables both cameras and (de)activates the character.
  void SetCameraActive(bool value);
  // The main camera's enabled state (false without one).
  bool GetCameraActive() const;
  // Installs the character of `characterObject` (a root object carrying an
  // ICharacterMenuVisual) in place of the current one, which is destroyed
  // and whose active state the new one takes; gives it a "Hips" target for
  // the main-menu and skins views and lifts the character camera to the
  // character's height. Throws (changing nothing) what
  // ItemConfig::GetConstantPhysics throws for an item that is no character;
  // an object without the visual is logged and ignored.
  void SetupCharacter(engine::GameObject& characterObject, const gameplay_data::ItemConfig& itemConfig);
  // Moves the character to the rig and turns it about the vertical axis to
  // face where the main-menu camera stood; nothing without a character.
  void SetupCharacter();
  // Turns the skins view around the character by `deltaOffsetX` degrees.
  void SetSkinsCameraOffsetX(float deltaOffsetX);
  void ClearSkinsCameraOffset();
  // After `delay` seconds of game time, (de)activates the character; the
  // second does SetCameraActive. Both end with the rig.
  void DelayedCharacterActivation(bool active, float delay);
  void DelayedCameraActivation(bool active, float delay);

  // ---- Test hooks ----
  bool IsOnTopHierarchy() const { return _isOnTopHierarchy; }
  ICharacterMenuVisual* CharacterVisual() const { return _characterVisual.Get(); }
  const engine::Vector3& Offset() const { return _offset; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Blend(const engine::Weak<ui::VirtualCamera>& target, bool characterShown);
  void ShowUncovered(const engine::Weak<ui::VirtualCamera>& target);
  void SetShadowEnabled(bool enabled);
  void AnimateTiltShiftBlur(float toStart, float toRange);
  void UpdateBlur();
  void SetCharacterActive(bool active);
  engine::Routine DelayedCharacterActivationRoutine(bool active, float delay);
  engine::Routine DelayedCameraActivationRoutine(bool active, float delay);

  // Frame-loop state.
  ui::Tween _blendTween;
  engine::Weak<ICharacterMenuVisual> _characterVisual;
  bool _isOnTopHierarchy = true;
  engine::Vector3 _offset;
  engine::Subscription _qualityChanged;
};

}  // namespace main_hub
