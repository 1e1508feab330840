#pragma once

// The operations that the tuning store's change events drive on live match
// objects. A player, the match manager (with its on-screen joystick) and the
// ball implement them and hand themselves to CheatsMenu::InjectHooks when
// they are created and to RemoveHooks before they are destroyed.

#include "match/tuning/tuning_types.h"

namespace tuning {

class IPlayerHooks {
 public:
  virtual ~IPlayerHooks() = default;
  virtual void SetCharacterScale(float scale) = 0;
  virtual void SetFetchRangeShown(bool shown) = 0;
  virtual void EnableBigHead() = 0;
  virtual void DisableBigHead() = 0;
  virtual void EnableBigHands() = 0;
  virtual void DisableBigHands() = 0;
  virtual void EnableBigFoot() = 0;
  virtual void DisableBigFoot() = 0;
};

class IJoystickHooks {
 public:
  virtual ~IJoystickHooks() = default;
  virtual void SetScale(Vector2 scale) = 0;
};

class IManagerHooks {
 public:
  virtual ~IManagerHooks() = default;
  virtual void SetTrajectoryPreviewOn(bool on) = 0;
  virtual void SetDashButtonHidden(bool hidden) = 0;
  // Positions arrive in canvas units.
  virtual void SetDashButtonPosition(Vector3 position) = 0;
  virtual void SetDashButtonScale(float scale) = 0;
  virtual void SetJumpButtonPosition(Vector3 position) = 0;
  virtual void SetJumpButtonScale(float scale) = 0;
  virtual void SetNewInputMode(NewInputPresets mode) = 0;
  // The joystick of the manager's gameplay view, or null when it has none.
  virtual IJoystickHooks* Joystick() = 0;
};

class IBallHooks {
 public:
  virtual ~IBallHooks() = default;
  virtual void SetBallVirtualRadius(float radius) = 0;
};

}  // namespace tuning
