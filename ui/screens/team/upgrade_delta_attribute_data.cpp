#include "ui/screens/team/upgrade_delta_attribute_data.h"

#include <cmath>

namespace team {

float UpgradeDeltaAttributeData::UpgradeValue() const {
  const float value = _upgradeValue * _powerMultiplier;
  const float nearest = std::round(value);
  // std::round takes halves away from zero; a half goes to the even neighbour instead.
  if (std::fabs(value - std::trunc(value)) == 0.5f) return 2.0f * std::round(value / 2.0f);
  return nearest;
}

}  // namespace team
