#pragma once

// SoccerInputModuleImpl is the listener of the stand-alone input test
// scene: it turns the recognizer's kick reports into a ball velocity by one
// of three trial mappings (`mode` 0 and 1: a height-and-distance flight,
// 2: an angle and a strength), previews the flight on its line with a
// simple step simulation, prints the gesture and flight numbers, and flies
// a ball avatar one step per fixed step. Its number fields are read anew at
// every use; one that does not read as a decimal number counts as its
// preset's value. Nothing in a match refers to it. Frame-loop only.

#include <string>

#include "match/front_end/input/input_test_calibration.h"
#include "match/front_end/input/soccer_input_module.h"
#include "platform/engine/component.h"
#include "platform/engine/vector.h"

namespace engine {
class GameObject;
class LineRenderer;
class Transform;
}  // namespace engine
namespace ui {
class Dropdown;
class InputField;
class Text;
}  // namespace ui

namespace front_end {

class SoccerInputModuleImpl final : public engine::Component,
                                    public IKickListener,
                                    public IDiveListener,
                                    public IMoveListener {
 public:
  // The number fields' texts every preset sets.
  static constexpr float kNegativeHeightMult = 5.0f;
  static constexpr float kAddHeightByProximity = 1.0f;
  static constexpr float kAirFriction = 0.01f;
  static constexpr float kGroundFriction = 0.04f;
  static constexpr float kMaxVelocity = 2.0f;
  // Gravity per step, the ball's resting height and the goal line's z.
  static constexpr float kStepGravity = 0.02f;
  static constexpr float kBallRadius = 0.25f;
  static constexpr float kGoalLineZ = 15.0f;

  // ---- Control bindings.
  void SetTrail(bool on) { showTrail = on; }
  void SetCurvel(bool on) { applyCurve = on; }
  void Set_mode(float value);
  // Presets 0, 1 and 2 set the mappers, the number fields and the mode; any other only shows the mode.
  void LoadTest(int preset);

  // ---- Listener operations.
  void DisplayKickPrediction(const KickInfo& info) override;
  void DoKick(const KickInfo& info) override;
  void DoDive(DiveInfo&) override {}
  void DoMove(const MoveInfo& info) override;

  // The launch vector of a report by the current mode; stores the mapping's numbers.
  engine::Vector3 CalculateKickVector(const KickInfo& info);
  // One flight step of position `p`, velocity `v` and remaining curve `m`.
  void SimulatePhysics(engine::Vector3& p, engine::Vector3& v, float& m) const;

  // Scene values.
  engine::Transform* ballPivot = nullptr;
  engine::Transform* ballAvatar = nullptr;
  engine::LineRenderer* lineRenderer = nullptr;
  engine::Transform* goalMarker = nullptr;
  engine::Vector3 ballAvatarVelocity;
  float ballAvatarMomentum = 0.0f;
  float last_h = 0.0f;
  float last_H = 0.0f;
  float last_d = 0.0f;
  float last_Vx = 0.0f;
  float last_Vy = 0.0f;
  float last_angle = 0.0f;
  float last_streng = 0.0f;
  bool showTrail = true;
  bool applyCurve = false;
  int mode = 0;
  InputTest_Calibration timeInputTestCalibration;
  InputTest_Calibration lengthInputTestCalibration;
  InputTest_Calibration angleInputTestCalibration;
  InputTest_Calibration strengLenInputTestCalibration;
  // The objects showing each mapper's controls.
  engine::GameObject* timeInputTestCalibrationObject = nullptr;
  engine::GameObject* lengthInputTestCalibrationObject = nullptr;
  engine::GameObject* angleInputTestCalibrationObject = nullptr;
  engine::GameObject* strengLenInputTestCalibrationObject = nullptr;
  ui::InputField* negativeHeightMult = nullptr;
  ui::InputField* addHeightByProximity = nullptr;
  ui::InputField* airFriction = nullptr;
  ui::InputField* groundFriction = nullptr;
  ui::InputField* maxVelocity = nullptr;
  ui::Dropdown* dropdown = nullptr;
  int countFrames = 0;
  ui::Text* text_info = nullptr;

 protected:
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  void ShowInfo(const KickInfo& info);
};

}  // namespace front_end
