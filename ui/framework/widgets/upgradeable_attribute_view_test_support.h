/*
 * Stands in for a real attribute bar in tests: each setup call overwrites one stored record and
 * raises a counter, so a test reads back the latest values and how often they were set.
 */
#pragma once

// For tests: an UpgradeableAttributeView that records what it was shown, and
// a template that builds one.

#include <optional>
#include <string>

#include "platform/engine/game_object.h"
#include "ui/framework/widgets/upgradeable_attribute_view.h"

namespace framework::widgets::testing {

class RecordingUpgradeableAttributeView final : public UpgradeableAttributeView {
 public:
  // The setup call fills this by position, so the members must stay in the order of its arguments;
  // swapping two strings would still compile.
  struct Shown {
    std::optional<engine::Sprite> sprite;
    std::string name, description, current, comparison, maximum;
    float normalizedCurrent = 0.0f, normalizedComparison = 0.0f, normalizedMaximum = 0.0f;
  };

  void SetupAttributeWithComparison(std::optional<engine::Sprite> attributeSprite, const std::string& attributeName,
                                    const std::string& attributeDescription, const std::string& currentValue,
                                    const std::string& comparisonValue, const std::string& maxDisplayValue,
                                    float normalizedCurrentValue, float normalizedComparisonValue,
                                    float normalizedMaxValue) override {
    ++setups;
    shown = {std::move(attributeSprite),
             attributeName,
             attributeDescription,
             currentValue,
             comparisonValue,
             maxDisplayValue,
             normalizedCurrentValue,
             normalizedComparisonValue,
             normalizedMaxValue};
  }
  void HideImprovementAttributes() override { improvementHidden = true; }

  // Takes the root object, the shape of function that a world's template registration accepts.
  static void BuildTemplate(engine::GameObject& root) { root.AddComponent<RecordingUpgradeableAttributeView>(); }

  Shown shown;
  // Zero tells a bar that was never set up from one given empty values.
  int setups = 0;
  // Once true it stays true; a later setup doesn't clear it.
  bool improvementHidden = false;
};

}  // namespace framework::widgets::testing
