/*
 * Keeps three numbers per row in step: the edited one, which lives only as text in the input
 * field, the applied one and the default. Value parses that text on each call, SetValue rewrites
 * it and recolours the label, and Apply hands the number to the row's action before remembering
 * it. The panel stores no row list: its methods walk the template's siblings through Rows, so
 * scene order is also byte order.
 */
#include "match/simulation/kestrum_calibration.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "platform/ui/input_field.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace simulation {
namespace {

// Invariant decimal text: a point, no grouping, the shortest form that reads back.
std::string InvariantText(float value) {
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::optional<float> ReadInvariant(const std::string& text) {
  float value = 0.0f;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  // from_chars takes no leading plus sign, so one is stepped over.
  if (first != last && *first == '+') ++first;
  const auto [end, ec] = std::from_chars(first, last, value);
  // The end check refuses trailing text such as "1.5x"; the finite check is needed because
  // from_chars also reads "inf" and "nan".
  if (ec != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

// ---- ParameterTunning.

void ParameterTunning::Initialize(const std::string& name, float value, std::function<void(float)> action) {
  if (refs_.nameText) refs_.nameText->SetText(name);
  // Set before SetValue, whose recolouring compares against appliedValue. The action is not run.
  appliedValue = defaultValue = value;
  apply = std::move(action);
  SetValue(value);
  if (refs_.valueText) {
    edited_ = refs_.valueText->OnValueChanged.Subscribe([this](const std::string&) { Recolor(); });
  }
}

void ParameterTunning::Bind(const std::string& name, std::function<float()> read, std::function<void(float)> action) {
  read_ = std::move(read);
  Initialize(name, read_ ? read_() : 0.0f, std::move(action));
}

void ParameterTunning::Reload() {
  if (!read_) return;
  appliedValue = defaultValue = read_();
  SetValue(defaultValue);
}

float ParameterTunning::Value() const {
  if (!refs_.valueText) return appliedValue;
  return ReadInvariant(refs_.valueText->GetText()).value_or(appliedValue);
}

void ParameterTunning::SetValue(float value) {
  // Written without the field's event, so the label is recoloured by hand below.
  if (refs_.valueText) refs_.valueText->SetTextWithoutNotify(InvariantText(value));
  Recolor();
}

// Does not run the action: the panel's Restore commits afterwards, and the defaults take effect
// when that message is applied.
void ParameterTunning::Restore() {
  appliedValue = defaultValue;
  SetValue(defaultValue);
}

void ParameterTunning::Apply() {
  const float value = Value();
  if (apply) apply(value);
  appliedValue = value;
  Recolor();
}

void ParameterTunning::Step(float sign) {
  const float value = Value();
  float step = kStep;
  if (refs_.toggle && refs_.toggle->IsOn()) step += std::fabs(value / 10.0f);
  char buffer[48];
  // From 1.0 the fine step gives 1.011, stored as 1.01; the coarse one gives 1.111, stored as
  // 1.11. A sum that overflows to infinity is refused by ReadInvariant and the row keeps its
  // value.
  std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value + sign * step));
  SetValue(ReadInvariant(buffer).value_or(value));
}

// One body serves both directions. appliedValue stays as it was, so a number read in shows as
// changed until Apply.
void ParameterTunning::Serialize(netcode::Scheme& scheme) {
  float value = Value();
  scheme.Field(value);
  SetValue(value);
}

const std::string& ParameterTunning::Name() const {
  static const std::string kNone;
  return refs_.nameText ? refs_.nameText->GetText() : kNone;
}

void ParameterTunning::Recolor() {
  // Exact comparison works because InvariantText's shortest form reads back as the same float.
  if (refs_.nameText) refs_.nameText->SetColor(Value() != appliedValue ? kChangedColor : kUnchangedColor);
}

// ---- KestrumCalibration.

std::vector<ParameterTunning*> KestrumCalibration::Rows() const {
  std::vector<ParameterTunning*> rows;
  engine::Transform* parent = _template ? _template->GetTransform().Parent() : nullptr;
  if (!parent) return rows;
  for (int i = 0; i < parent->ChildCount(); ++i) {
    ParameterTunning* row = parent->GetChild(i).GetGameObject().GetComponent<ParameterTunning>();
    if (row && row != _template) rows.push_back(row);
  }
  return rows;
}

void KestrumCalibration::OpenOrClose() {
  engine::Transform* parent = _template ? _template->GetTransform().Parent() : nullptr;
  engine::GameObject& panel = parent ? parent->GetGameObject() : GetGameObject();
  panel.SetActive(!panel.ActiveSelf());
}

void KestrumCalibration::Apply() {
  for (ParameterTunning* row : Rows()) row->Apply();
}

void KestrumCalibration::Serialize(netcode::Scheme& scheme) {
  for (ParameterTunning* row : Rows()) row->Serialize(scheme);
}

void KestrumCalibration::Commit() {
  std::optional<netcode::SyncCalibration> message = netcode::SyncCalibration::FromPanel(*this);
  if (message && sender_) sender_(*message);
}

void KestrumCalibration::Restore() {
  // Rows go back first, so that Commit encodes the defaults and not the edits.
  for (ParameterTunning* row : Rows()) row->Restore();
  Commit();
}

void KestrumCalibration::Reload() {
  for (ParameterTunning* row : Rows()) row->Reload();
}

ParameterTunning* KestrumCalibration::Get(const std::string& name) const {
  for (ParameterTunning* row : Rows()) {
    if (row->Name() == name) return row;
  }
  return nullptr;
}

bool KestrumCalibration::ApplyReceived(std::span<const uint8_t> data) {
  const std::vector<ParameterTunning*> rows = Rows();
  // Rows are only touched once the whole panel read, so a short or foreign
  // panel cannot apply half of itself.
  std::vector<float> values(rows.size());
  netcode::SchemeReader reader(data);
  for (float& value : values) reader.Field(value);
  // With two rows, 4 bytes fail the second read and 12 bytes leave 4 over; both are refused before
  // a row is touched.
  if (reader.Failed() || reader.Remaining() != 0) {
    GetWorld().GetConsole().LogWarning("Dropped a calibration of " + std::to_string(data.size()) + " bytes for " +
                                       std::to_string(rows.size()) + " rows");
    return false;
  }
  for (size_t i = 0; i < rows.size(); ++i) rows[i]->SetValue(values[i]);
  Apply();
  return true;
}

}  // namespace simulation
