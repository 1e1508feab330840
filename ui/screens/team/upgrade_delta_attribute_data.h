#pragma once

// UpgradeDeltaAttributeData is one attribute's gain from an upgrade: the
// gain, the attribute's maximum and the power multiplier the gain is shown
// at, formatted by the attribute's displayer. Immutable.

#include <memory>
#include <string>

#include "assets/items/attribute_displayers.h"

namespace team {

class UpgradeDeltaAttributeData {
 public:
  // REQUIRES: displayer != nullptr.
  UpgradeDeltaAttributeData(std::shared_ptr<const assets::IAttributeDisplayer> displayer, float upgradeValue,
                            float maxValue, float powerMultiplier)
      : _displayer(std::move(displayer)),
        _upgradeValue(upgradeValue),
        _maxValue(maxValue),
        _powerMultiplier(powerMultiplier) {}

  const std::shared_ptr<const assets::IAttributeDisplayer>& Displayer() const { return _displayer; }
  float GetUpgradeValueNormalized() const { return _upgradeValue / _maxValue; }
  // The gain times the multiplier, to the nearest whole number, halves to the even one (2.5 -> 2, 3.5 -> 4).
  float UpgradeValue() const;
  std::string GetDisplayValue() const { return _displayer->GetDisplayFormatted(UpgradeValue()); }

 private:
  std::shared_ptr<const assets::IAttributeDisplayer> _displayer;
  float _upgradeValue;
  float _maxValue;
  float _powerMultiplier;
};

}  // namespace team
