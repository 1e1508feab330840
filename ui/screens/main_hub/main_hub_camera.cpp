/*
 * Moves the hub between its views by blending the weights of virtual cameras in one mixer, and
 * keeps the shadow, the blurs and the menu character in step. The Show methods go through
 * ShowUncovered, which marks the hub as uncovered and then calls Blend; tour selection calls Blend
 * directly and hides the character. Changes of quality and of what covers the hub both end in
 * UpdateBlur. Awake has to record the main menu camera's position before SetupCharacter can turn
 * the character towards it.
 */
#include "ui/screens/main_hub/main_hub_camera.h"

#include <cmath>
#include <utility>

#include "assets/arenas/quality_wrapper.h"
#include "core/logging/logger.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "platform/ui/tween_shortcuts.h"
#include "ui/framework/framework.h"
#include "ui/framework/image_effects/blur_settings.h"
#include "ui/framework/safe_area_utils.h"

namespace main_hub {

using framework::image_effects::BlurSettings;

void MainHubCamera::Awake() {
  // This is a world position and not a distance: the place where the main menu camera stands
  // before SetupCharacter gives it something to follow. SetupCharacter subtracts the character's
  // position from it to find the heading.
  if (ui::VirtualCamera* main_menu = _mainMenuVirtualCamera.Get()) _offset = main_menu->GetTransform().Position();
  if (!GetGameObject().Parent()) framework::MoveToRootScene(GetGameObject());
  if (!_tiltShift.Get()) core::Logger::LogError("Hub camera rig {Name} has no tilt-shift effect; skipped", Name());
  if (!_blurCamera.Get()) core::Logger::LogError("Hub camera rig {Name} has no blur camera; skipped", Name());
  _qualityChanged = assets::QualityWrapper::QualityChanged(GetWorld()).Subscribe([this] { UpdateBlur(); });
  // The subscription only reports later changes, so the current settings are applied once here.
  UpdateBlur();
}

// The subscription and the blend tween both hold a plain pointer to this rig, so both must end
// before it goes.
void MainHubCamera::OnDestroy() {
  _qualityChanged.Reset();
  _blendTween.Kill();
}

void MainHubCamera::ShowMainMenuCamera() {
  ShowUncovered(_mainMenuVirtualCamera);
  SetShadowEnabled(true);
  AnimateTiltShiftBlur(_tiltBlurMainStart, _tiltBlurMainRange);
}

// Deck and main menu set both the shadow and the tilt-shift focus, with opposite shadow settings.
void MainHubCamera::ShowDeckCamera() {
  ShowUncovered(_deckVirtualCamera);
  SetShadowEnabled(false);
  AnimateTiltShiftBlur(_tiltBlurDeckStart, _tiltBlurDeckRange);
}

// Shop, inbox and events leave the shadow and the focus values alone, so they keep those of the
// view before: coming from the deck, the shadow stays soft.
void MainHubCamera::ShowShopCamera() { ShowUncovered(_shopVirtualCamera); }

void MainHubCamera::ShowInboxCamera() { ShowUncovered(_inboxVirtualCamera); }

void MainHubCamera::ShowEventsCamera() { ShowUncovered(_eventsVirtualCamera); }

// Skips ShowUncovered, so the blurs stay as they are while the character is hidden.
void MainHubCamera::ShowTourSelectionCamera() { Blend(_tourSelectionVirtualCamera, false); }

void MainHubCamera::ShowSkinsCamera() {
  ShowUncovered(_skinsVirtualCamera);
  SetShadowEnabled(false);
}

void MainHubCamera::ChangeTopHierarchy(bool isOnTopHierarchy) {
  _isOnTopHierarchy = isOnTopHierarchy;
  UpdateBlur();
}

void MainHubCamera::SetCameraActive(bool value) {
  if (engine::Camera* camera = _camera.Get()) camera->SetEnabled(value);
  if (engine::Camera* camera = _characterCamera.Get()) camera->SetEnabled(value);
  SetCharacterActive(value);
}

bool MainHubCamera::GetCameraActive() const {
  const engine::Camera* camera = _camera.Get();
  return camera && camera->Enabled();
}

// Installs a character under the rig in place of the current one, then aims the cameras at it. An
// object without a character visual is refused and the current character stays.
void MainHubCamera::SetupCharacter(engine::GameObject& characterObject, const gameplay_data::ItemConfig& itemConfig) {
  // Read first: an item that is no character throws before anything moves.
  const float height = itemConfig.GetConstantPhysics().Height;
  auto* visual = characterObject.GetComponent<ICharacterMenuVisual>();
  if (!visual) {
    core::Logger::LogError("Menu character {Name} has no character visual; not installed", characterObject.Name());
    return;
  }
  if (!characterObject.Parent()) framework::MoveToRootScene(characterObject);
  visual->GetTransform().SetParent(&GetTransform());
  // Installing the same visual again must not destroy it. A replacement takes over the old one's
  // active state, so a swap while the character is hidden does not reveal the new one.
  if (ICharacterMenuVisual* old = _characterVisual.Get(); old && old != visual) {
    const bool was_active = old->GetGameObject().ActiveSelf();
    GetWorld().Destroy(&old->GetGameObject());
    visual->GetGameObject().SetActive(was_active);
  }
  _characterVisual = visual;
  // Has to follow the assignment above, because the overload without parameters works on
  // _characterVisual.
  SetupCharacter();

  // The hips object is a child of the character and moves with it, which gives the main menu and
  // skins cameras a steady point to follow and look at.
  engine::GameObject* hips = GetWorld().CreateGameObject(kHipsName);
  hips->GetTransform().SetParent(&visual->GetTransform(), false);
  hips->GetTransform().SetLocalPosition(kHipsLocalPosition);
  hips->GetTransform().SetLocalEulerAngles(kHipsLocalEulerDegrees);
  for (const engine::Weak<ui::VirtualCamera>* follower : {&_mainMenuVirtualCamera, &_skinsVirtualCamera}) {
    if (ui::VirtualCamera* camera = follower->Get()) {
      camera->SetFollow(&hips->GetTransform());
      camera->SetLookAt(&hips->GetTransform());
    }
  }
  if (engine::Camera* camera = _characterCamera.Get()) {
    const float safe_area = framework::SafeAreaUtils::GetNormalizedHeight(GetWorld());
    // Half the height, raised by half the safe-area share: a height of 1.8 with a share of 0.2
    // puts the camera at y = 1.0.
    camera->GetTransform().SetLocalPosition({0.0f, (height + safe_area * kCharacterCameraSafeAreaFactor) / 2.0f, 0.0f});
  }
}

// Puts the character back on the rig and turns it to the recorded camera spot. Blend calls this on
// every view change, so any movement or turn in between is undone.
void MainHubCamera::SetupCharacter() {
  ICharacterMenuVisual* visual = _characterVisual.Get();
  if (!visual) return;
  engine::Transform& character = visual->GetTransform();
  character.SetPosition(GetTransform().Position());
  const engine::Vector3 d = _offset - character.Position();
  // Straight above or below the camera's spot there is no heading to face.
  if (d.x == 0.0f && d.z == 0.0f) return;
  // Dropping y keeps the character upright: an offset of (3, 2, 4) becomes the heading (3, 0, 4),
  // a turn about the vertical axis only.
  character.SetRotation(engine::Quaternion::LookRotation({d.x, 0.0f, d.z}, engine::Vector3::Up()));
}

// The change is added to the present value: 5 and then -2 leaves 3, until ClearSkinsCameraOffset
// returns it to 0.
void MainHubCamera::SetSkinsCameraOffsetX(float deltaOffsetX) {
  if (ui::VirtualCamera* camera = _skinsVirtualCamera.Get()) {
    camera->SetHorizontalAxisValue(camera->HorizontalAxisValue() + deltaOffsetX);
  }
}

void MainHubCamera::ClearSkinsCameraOffset() {
  if (ui::VirtualCamera* camera = _skinsVirtualCamera.Get()) camera->SetHorizontalAxisValue(0.0f);
}

void MainHubCamera::DelayedCharacterActivation(bool active, float delay) {
  StartRoutine(DelayedCharacterActivationRoutine(active, delay));
}

void MainHubCamera::DelayedCameraActivation(bool active, float delay) {
  StartRoutine(DelayedCameraActivationRoutine(active, delay));
}

// Fades the target's weight to 1 and the others to 0 from wherever they stand. With the target at
// 0.25 and another at 0.75, the halfway step (s = 0.5) gives 0.625 and 0.375, so a sum of 1 is
// kept throughout.
void MainHubCamera::Blend(const engine::Weak<ui::VirtualCamera>& target, bool characterShown) {
  if (ui::CameraMixer* mixer = _mixingCamera.Get()) {
    std::vector<ui::VirtualCamera*> children = mixer->ChildCameras();
    std::vector<std::pair<engine::Weak<ui::VirtualCamera>, float>> recorded;
    recorded.reserve(children.size());
    for (ui::VirtualCamera* child : children) recorded.emplace_back(child, mixer->GetWeight(*child));
    // The old blend must stop first, or both would write the same weights each frame.
    _blendTween.Kill();
    // This plain pointer is only compared, never followed, so it may outlive its camera. The
    // recorded children are weak because they are written to.
    const ui::VirtualCamera* target_camera = target.Get();
    _blendTween =
        ui::TweenFloat(GetWorld(), 0.0f, 1.0f, kBlendSeconds,
                       [this, recorded = std::move(recorded), target_camera](float s) {
                         ui::CameraMixer* live = _mixingCamera.Get();
                         if (!live) return;
                         for (const auto& [child, w] : recorded) {
                           if (ui::VirtualCamera* camera = child.Get()) {
                             live->SetWeight(*camera, camera == target_camera ? w + (1.0f - w) * s : (1.0f - s) * w);
                           }
                         }
                         engine::Camera* main = _camera.Get();
                         engine::Camera* character = _characterCamera.Get();
                         // The character has its own camera, so its field of view is matched at
                         // each step to keep both pictures in the same perspective.
                         if (main && character) character->SetFieldOfView(main->FieldOfView());
                       })
            .SetEase(ui::Ease::kOutCubic)
            .SetLink(GetGameObject());
  }
  // The rig goes on, the character as the switch shows it: turning the rig
  // on would otherwise show the character the tour-selection view hides.
  SetCameraActive(true);
  if (_characterVisual.Get()) {
    SetCharacterActive(characterShown);
    SetupCharacter();
  }
}

// The blur changes at once, while the view takes kBlendSeconds to arrive.
void MainHubCamera::ShowUncovered(const engine::Weak<ui::VirtualCamera>& target) {
  _isOnTopHierarchy = true;
  UpdateBlur();
  Blend(target, true);
}

// Chooses between the hard and the soft intensity; the collector itself stays enabled either way.
void MainHubCamera::SetShadowEnabled(bool enabled) {
  engine::MeshRenderer* collector = _shadowCollector.Get();
  if (!collector) return;
  engine::MaterialPtr material = collector->GetMaterial();
  if (!material) return;
  ui::TweenMaterialFloat(GetWorld(), std::move(material), kShadowIntensity,
                         enabled ? _shadowHardIntensity : _shadowSoftIntensity, kBlendSeconds)
      .SetLink(GetGameObject());
}

void MainHubCamera::AnimateTiltShiftBlur(float toStart, float toRange) {
  framework::image_effects::TiltShiftBlur* tilt = _tiltShift.Get();
  if (!tilt) return;
  // The tweens hold the effect weakly and are linked to its own object, which need not be the
  // rig's.
  const engine::Weak<framework::image_effects::TiltShiftBlur> effect = tilt;
  ui::TweenTo<float>(
      GetWorld(), [effect] { return effect.Get() ? effect.Get()->start : 0.0f; },
      [effect](float value) {
        if (auto* e = effect.Get()) e->start = value;
      },
      toStart, kBlendSeconds)
      .SetLink(tilt->GetGameObject());
  ui::TweenTo<float>(
      GetWorld(), [effect] { return effect.Get() ? effect.Get()->range : 0.0f; },
      [effect](float value) {
        if (auto* e = effect.Get()) e->range = value;
      },
      toRange, kBlendSeconds)
      .SetLink(tilt->GetGameObject());
}

// The two blurs never run together: the tilt-shift needs the hub on top, the background blur needs
// it covered, and each also needs its own quality setting.
void MainHubCamera::UpdateBlur() {
  engine::World& world = GetWorld();
  if (framework::image_effects::TiltShiftBlur* tilt = _tiltShift.Get()) {
    tilt->SetEnabled(_isOnTopHierarchy && BlurSettings::IsTiltShiftEnabled(world));
  }
  if (framework::image_effects::BlurCamera* blur = _blurCamera.Get()) {
    if (!BlurSettings::IsUiDynamicBlurEnabled(world) || _isOnTopHierarchy) {
      blur->StopBlur();
    } else {
      blur->RunDynamic(kBackgroundBlurTexture);
    }
  }
}

void MainHubCamera::SetCharacterActive(bool active) {
  if (ICharacterMenuVisual* visual = _characterVisual.Get()) visual->GetGameObject().SetActive(active);
}

// The character is looked up after the wait, so the change applies to the one installed by then,
// not the one present at the call.
engine::Routine MainHubCamera::DelayedCharacterActivationRoutine(bool active, float delay) {
  co_await engine::WaitSeconds{delay};
  SetCharacterActive(active);
}

// Goes through SetCameraActive, so the character is switched along with both cameras.
engine::Routine MainHubCamera::DelayedCameraActivationRoutine(bool active, float delay) {
  co_await engine::WaitSeconds{delay};
  SetCameraActive(active);
}

}  // namespace main_hub
