#pragma once

// The piggy-bank widgets built with the piggy-bank popup, as the other
// piggy-bank screens and the champion-badge button draw them:
// - IPiggyBankProgressBar is the percentage bar (ProgressBarView): the
//   percentage with its text, the three gradients of a bank state, and a
//   bare fraction without text.
// - IPiggyBankMiniature is the miniature (PiggyBankMiniatureView): level,
//   fill percentage and the state's gradients.
// - IPiggyBankRewardsSummary is the rewards summary
//   (PiggyBankRewardsSummaryView): its capacity, the cells added so far, a
//   cell per reward (its art from the summary's own assets, or the given
//   icon and name for a string), and the extra-prizes label.
// A template holds each as a component; the ...Of helpers answer it, or null
// when the component is gone or is no such widget (the caller then draws
// nothing). Frame-loop only.

#include <cstdint>
#include <optional>
#include <string>

#include "assets/items/basic_item_assets_factory.h"
#include "platform/engine/component.h"
#include "platform/engine/gradient.h"
#include "platform/engine/weak.h"

namespace shop {

// The bar's gradients in one bank state (the state's art).
struct PiggyBankStateGradients {
  engine::Gradient ProgressBarFill;
  engine::Gradient ProgressBarOuterFill;
  engine::Gradient ProgressBarOutermostFill;
};

class IPiggyBankProgressBar {
 public:
  virtual ~IPiggyBankProgressBar() = default;
  // The fill at p / 100 and its text.
  virtual void SetPercentage(int32_t percentage) = 0;
  virtual void SetFillGradient(const engine::Gradient& gradient) = 0;
  virtual void SetOutGradient(const engine::Gradient& gradient) = 0;
  virtual void SetOutermostGradient(const engine::Gradient& gradient) = 0;
  // No text; the fill at `fraction`.
  virtual void SetupWithoutText(float fraction, const engine::Gradient& border, const engine::Gradient& fill,
                                const engine::Gradient& emptySpace) = 0;
};

class IPiggyBankMiniature {
 public:
  virtual ~IPiggyBankMiniature() = default;
  virtual void SetLevel(int32_t level) = 0;
  virtual void SetPercentageFull(int32_t percentage) = 0;
  virtual void SetStateAssets(const PiggyBankStateGradients& state) = 0;
};

class IPiggyBankRewardsSummary {
 public:
  virtual ~IPiggyBankRewardsSummary() = default;
  virtual int32_t MaxElements() const = 0;
  virtual int32_t ElementsCount() const = 0;
  // A cell with the summary's art for the type.
  virtual void AddRewardOfType(const std::string& type, const std::optional<std::string>& subType, int32_t amount) = 0;
  // A cell with the given icon and name key (a string reward).
  virtual void AddRewardOfType(const std::string& type, const std::optional<std::string>& subType, int32_t amount,
                               assets::SpritePromisePtr icon, const std::string& nameKey) = 0;
  virtual void AddExtraPrizesLabel() = 0;
};

template <typename Widget>
Widget* WidgetOf(const engine::Weak<engine::Component>& component) {
  return dynamic_cast<Widget*>(component.Get());
}

inline IPiggyBankProgressBar* ProgressBarOf(const engine::Weak<engine::Component>& bar) {
  return WidgetOf<IPiggyBankProgressBar>(bar);
}

}  // namespace shop
