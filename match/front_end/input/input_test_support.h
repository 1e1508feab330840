#pragma once

// A pitch for the input tests: a 1080 x 1920 screen at 326 dpi, a camera
// above and behind the pitch's centre looking down the pitch (+z), a 40 x 40
// ground box on the layer "Ground" and a screen-touch plane the recognizer
// keeps in front of the camera, the touch tracker, the recognizer and a
// recording listener that logs every report. Fingers are moved by injected
// touches and the frame loop (one frame per verb step, 1/60 s).

#include <string>
#include <vector>

#include "match/front_end/input/finger_input.h"
#include "match/front_end/input/soccer_input_module.h"
#include "match/tuning/world_tuning.h"
#include "platform/engine/camera.h"
#include "platform/engine/input.h"
#include "platform/engine/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

namespace front_end::testing {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kGroundLayer = 8;
constexpr int kScreenLayer = 9;

// Records the recognizer's reports, in order: "dive", "preview", "kick", "move".
class RecordingListener final : public engine::Component,
                                public IKickListener,
                                public IDiveListener,
                                public IMoveListener {
 public:
  void DisplayKickPrediction(const KickInfo& info) override {
    log.push_back("preview");
    lastKick = info;
  }
  void DoKick(const KickInfo& info) override {
    log.push_back("kick");
    lastKick = info;
  }
  void DoDive(DiveInfo& info) override {
    log.push_back("dive");
    lastDive = info;
  }
  void DoMove(const MoveInfo& info) override {
    log.push_back("move");
    lastMove = info;
  }
  // The log without the ongoing previews.
  std::vector<std::string> Final() const {
    std::vector<std::string> out;
    for (size_t i = 0; i < log.size(); ++i) {
      const bool ongoing = log[i] == "preview" && (i + 1 >= log.size() || log[i + 1] != "kick");
      if (!ongoing) out.push_back(log[i]);
    }
    return out;
  }

  std::vector<std::string> log;
  KickInfo lastKick;
  DiveInfo lastDive;
  MoveInfo lastMove;
};

struct CurveLimit final : IShotCurveLimit {
  explicit CurveLimit(float limit) : radians(limit) {}
  float MaxCurve() const override { return radians; }
  float radians;
};

class Pitch {
 public:
  explicit Pitch(float dpi = 326.0f) {
    world.GetScreen().SetSize(1080, 1920);
    world.GetScreen().SetDpi(dpi);
    tuning::CheatsMenuOf(world).EnforceProductionSettings();

    engine::GameObject* cam = world.CreateGameObject("Camera");
    cam->GetTransform().SetPosition({0.0f, 10.0f, -10.0f});
    cam->GetTransform().LookAt({0.0f, 0.0f, 0.0f});
    camera = cam->AddComponent<engine::Camera>();
    camera->SetFieldOfView(60.0f);

    engine::GameObject* ground = world.CreateGameObject("Ground");
    ground->SetLayer(kGroundLayer);
    ground->GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
    ground->AddComponent<physics::BoxCollider>()->SetSize({40.0f, 1.0f, 40.0f});

    engine::GameObject* plane = world.CreateGameObject("ScreenTouch");
    plane->SetLayer(kScreenLayer);
    screenPlane = plane->AddComponent<physics::BoxCollider>();
    screenPlane->SetSize({100.0f, 100.0f, 0.01f});

    tracker = world.CreateGameObject("FingerInput")->AddComponent<FingerInput>();
    engine::GameObject* host = world.CreateGameObject("Recognizer");
    recognizer = host->AddComponent<SoccerInputModule>();
    recognizer->camera = camera;
    recognizer->screenTouchCollider = screenPlane;
    recognizer->groundTouchLayer = physics::LayerMask::Of(kGroundLayer);
    recognizer->screenTouchLayer = physics::LayerMask::Of(kScreenLayer);
    listener = world.CreateGameObject("Listener")->AddComponent<RecordingListener>();
    recognizer->SetKickListener(&listener->GetGameObject());
    recognizer->SetDiveListener(&listener->GetGameObject());
    recognizer->SetMoveListener(&listener->GetGameObject());
    recognizer->Initialize(CurveLimit{0.25f});
    Frame();  // places the screen plane
  }

  void Frame() { world.RunFrame(kFrame); }
  void Begin(int id, engine::Vector2 at) {
    world.GetInput().BeginTouch(id, at);
    Frame();
  }
  void Move(int id, engine::Vector2 to) {
    world.GetInput().MoveTouch(id, to);
    Frame();
  }
  void End(int id) {
    world.GetInput().EndTouch(id);
    Frame();
  }
  void Hold(int frames) {
    for (int i = 0; i < frames; ++i) Frame();
  }
  // Moves finger `id` through `points` (one frame each) after beginning at
  // the first, then lifts it.
  void Stroke(int id, const std::vector<engine::Vector2>& points) {
    Begin(id, points.front());
    for (size_t i = 1; i < points.size(); ++i) Move(id, points[i]);
    End(id);
  }
  // A straight stroke from `from` to `to` in `steps` moves.
  void Swipe(engine::Vector2 from, engine::Vector2 to, int steps = 10, int id = 1) {
    std::vector<engine::Vector2> points{from};
    for (int i = 1; i <= steps; ++i) points.push_back(from + (to - from) * (static_cast<float>(i) / steps));
    Stroke(id, points);
  }

  engine::World world;
  engine::Camera* camera = nullptr;
  physics::BoxCollider* screenPlane = nullptr;
  FingerInput* tracker = nullptr;
  SoccerInputModule* recognizer = nullptr;
  RecordingListener* listener = nullptr;
};

}  // namespace front_end::testing
