#pragma once

// KestrumCalibration is the match scene's debug panel of numeric input
// constants: a tester edits its rows while playing, applies them, and
// commits them so that both clients of the match simulate with the same
// values. Each row is a ParameterTunning: a name label (red while the edited
// value differs from the applied one, grey otherwise), an editable number in
// invariant decimal text, a coarse-step switch and the action that applies
// the number. The panel's wire form is one little-endian float per row, in
// row order, with no names: both clients must have the same rows. A received
// panel applies only when it holds exactly one finite float per row;
// anything else is logged and changes nothing. The class also holds the
// input constants that player movement, the dash command and the match
// camera read; nothing changes them during a run. Frame-loop only.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/event.h"
#include "match/simulation/netcode/kestrum_sync.h"
#include "match/simulation/netcode/scheme.h"
#include "platform/engine/color.h"
#include "platform/engine/component.h"

namespace ui {
class InputField;
class Text;
class Toggle;
}  // namespace ui

namespace simulation {

class ParameterTunning final : public engine::Component {
 public:
  static constexpr engine::Color kChangedColor{1.0f, 0.3f, 0.3f, 1.0f};
  static constexpr engine::Color kUnchangedColor{0.3f, 0.3f, 0.3f, 1.0f};
  // The fine step of Plus and Minus; the coarse switch adds a tenth of the value.
  static constexpr float kStep = 0.011f;

  // What the row's template sets; every reference must be set.
  struct TemplateReferences {
    ui::Text* nameText = nullptr;
    ui::InputField* valueText = nullptr;
    ui::Toggle* toggle = nullptr;
  };
  void SetTemplateReferences(const TemplateReferences& references) { refs_ = references; }

  void Initialize(const std::string& name, float value, std::function<void(float)> apply);
  // Initialize with `read`'s value, kept so that Reload can read it again.
  void Bind(const std::string& name, std::function<float()> read, std::function<void(float)> apply);
  // A bound row takes its source's current value as its applied and default
  // value; an unbound row keeps its own.
  void Reload();
  // The number in the text field; the applied value while the text is not a
  // number.
  float Value() const;
  // Writes `value` as invariant decimal text and recolours the label.
  void SetValue(float value);
  void Restore();
  void Apply();
  void Plus() { Step(+1.0f); }
  void Minus() { Step(-1.0f); }
  // One float field: written from Value, or read into Value (not applied).
  void Serialize(netcode::Scheme& scheme);
  const std::string& Name() const;
  float AppliedValue() const { return appliedValue; }

 protected:
  void OnDestroy() override { edited_.Reset(); }

 private:
  void Step(float sign);
  void Recolor();

  TemplateReferences refs_;
  std::function<void(float)> apply;
  std::function<float()> read_;
  float appliedValue = 0.0f;
  float defaultValue = 0.0f;
  core::Subscription edited_;
};

class KestrumCalibration final : public engine::Component, public netcode::IHasScheme {
 public:
  static constexpr float MoveSpeed = 0.114f;
  // Per-step decay of the walking displacement near the target, and the
  // blend factor towards the new walking displacement.
  static constexpr float MoveInertia = 0.8f;
  // Per-step decay of the dash displacement.
  static constexpr float DashInertia = 0.92f;
  static constexpr float AutoMoveRatio = 1.8f;
  static constexpr float SmartDashRatio = 0.5f;
  static constexpr float CameraFOV = 45.0f;

  // Sends a committed panel (reliable, echoed) or applies it where nothing
  // is relayed.
  using Sender = std::function<void(const netcode::SyncCalibration& message)>;

  // The row template: the rows are the other children of its parent with a
  // ParameterTunning, in scene order. The panel root shown and hidden is the
  // template's parent.
  void SetTemplate(ParameterTunning* rowTemplate) { _template = rowTemplate; }
  void SetSender(Sender sender) { sender_ = std::move(sender); }

  std::vector<ParameterTunning*> Rows() const;
  void OpenOrClose();
  void Apply();
  void Serialize(netcode::Scheme& scheme) override;
  void Commit();
  void Restore();
  // The first row of that name, or null.
  ParameterTunning* Get(const std::string& name) const;
  // Reload on every row, in row order.
  void Reload();
  void TesstB() {}
  // A peer's (or the echoed) panel: every row's value read, then applied;
  // false (logged, nothing changed) unless `data` holds one finite float per row.
  bool ApplyReceived(std::span<const uint8_t> data);

 private:
  ParameterTunning* _template = nullptr;
  Sender sender_;
};

}  // namespace simulation
