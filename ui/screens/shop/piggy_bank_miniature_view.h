#pragma once

// PiggyBankMiniatureView is the piggy bank in small: its picture, its level
// ("level_label" with the level, upper case) and its fill bar, whose
// gradients follow the bank's state art. Frame-loop only.

#include <cstdint>

#include "assets/items/piggy_bank_assets.h"
#include "platform/engine/color.h"
#include "platform/engine/component.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/screens/shop/piggy_bank_widgets.h"
#include "ui/screens/shop/progress_bar_view.h"

namespace shop {

class PiggyBankMiniatureView : public engine::Component, public IPiggyBankMiniature {
 public:
  // ---- Template fields ----
  engine::Weak<ui::Image> _piggyBankImage;
  engine::Weak<ui::Text> _level;
  engine::Weak<ProgressBarView> _progressBar;

  void SetLevel(int32_t level) override;
  // 0..100.
  void SetPercentageFull(int32_t percent) override;
  void SetLevelColor(engine::Color color);
  void SetShowPiggyBankImage(bool show);
  // The bar's fill, outline and outermost gradients.
  void SetStateAssets(const assets::PiggyBankStateAssets& state);
  void SetStateAssets(const PiggyBankStateGradients& state) override;
};

}  // namespace shop
