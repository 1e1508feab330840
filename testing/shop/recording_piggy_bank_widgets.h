#pragma once

// Recording stand-ins of the piggy-bank widgets for tests: the percentage
// bar keeps every percentage shown in order, the gradients last set and the
// last bare fraction; the miniature keeps its level, percentage and state
// gradients; the rewards summary keeps one "type:subType:amount" line per
// cell (strings with their name key) up to its settable capacity, and
// whether the extra-prizes label was added. Frame-loop only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "ui/screens/shop/piggy_bank_widgets.h"

namespace testing_shop {

class RecordingPiggyBankProgressBar final : public engine::Component, public shop::IPiggyBankProgressBar {
 public:
  struct Bare {
    float fraction = 0.0f;
    engine::Gradient border, fill, emptySpace;
  };

  void SetPercentage(int32_t percentage) override { percentages.push_back(percentage); }
  void SetFillGradient(const engine::Gradient& gradient) override { fill = gradient; }
  void SetOutGradient(const engine::Gradient& gradient) override { out = gradient; }
  void SetOutermostGradient(const engine::Gradient& gradient) override { outermost = gradient; }
  void SetupWithoutText(float fraction, const engine::Gradient& border, const engine::Gradient& fillGradient,
                        const engine::Gradient& emptySpace) override {
    bare = Bare{fraction, border, fillGradient, emptySpace};
  }

  std::vector<int32_t> percentages;
  std::optional<engine::Gradient> fill, out, outermost;
  std::optional<Bare> bare;
};

class RecordingPiggyBankMiniature final : public engine::Component, public shop::IPiggyBankMiniature {
 public:
  void SetLevel(int32_t value) override { level = value; }
  void SetPercentageFull(int32_t value) override { percentage = value; }
  void SetStateAssets(const shop::PiggyBankStateGradients& value) override { state = value; }

  std::optional<int32_t> level, percentage;
  std::optional<shop::PiggyBankStateGradients> state;
};

class RecordingPiggyBankRewardsSummary final : public engine::Component, public shop::IPiggyBankRewardsSummary {
 public:
  int32_t MaxElements() const override { return maxElements; }
  int32_t ElementsCount() const override { return static_cast<int32_t>(cells.size()); }
  void AddRewardOfType(const std::string& type, const std::optional<std::string>& subType, int32_t amount) override {
    cells.push_back(type + ":" + subType.value_or("") + ":" + std::to_string(amount));
  }
  void AddRewardOfType(const std::string& type, const std::optional<std::string>& subType, int32_t amount,
                       assets::SpritePromisePtr, const std::string& nameKey) override {
    cells.push_back(type + ":" + subType.value_or("") + ":" + std::to_string(amount) + " " + nameKey);
  }
  void AddExtraPrizesLabel() override { extraPrizesLabel = true; }

  int32_t maxElements = 6;
  std::vector<std::string> cells;
  bool extraPrizesLabel = false;
};

}  // namespace testing_shop
