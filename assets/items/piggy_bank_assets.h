#pragma once

// The piggy bank's art (loaded from the view-template bundle under
// kAssetName): the progress-bar gradients and backgrounds of each fill
// state, the rows of its summary and the shop section's colours. GetAssets
// maps a state to its art: Empty and PartiallyFull their own, every other
// value the full state's. Read-only data for the run; frame-loop only.

#include <cstdint>
#include <string>
#include <vector>

#include "assets/items/art_fields.h"
#include "metagame/caches/piggy_bank_cache.h"
#include "platform/engine/color.h"
#include "platform/engine/gradient.h"
#include "platform/engine/material.h"

namespace assets {

struct PiggyBankStateAssets {
  engine::Gradient ProgressBarFill;
  engine::Gradient ProgressBarOuterFill;
  engine::Gradient ProgressBarOutermostFill;
  engine::MaterialPtr PopupBackground;
  engine::MaterialPtr ShopBackground;
};

struct PiggyBankSummaryAssets {
  // The reward type the row stands for.
  std::string Type;
  std::string TitleKey;
  engine::Gradient TitleColor;
  SpriteField Icon;
  bool formatRewardAmount = false;
  bool isSingleIcon = false;
  int32_t expandedSize = 0;
};

struct PiggyBankAssets {
  static constexpr const char* kAssetName = "PiggyBankAssets";

  const PiggyBankStateAssets& GetAssets(metagame::PiggyBankState state) const;

  PiggyBankStateAssets EmptyState;
  PiggyBankStateAssets PartiallyFullState;
  PiggyBankStateAssets FullState;
  std::vector<PiggyBankSummaryAssets> SummaryAssets;
  engine::Color ShopSectionTitleBackgroundColor;
  engine::Gradient ShopSectionBackgroundGradient;
};

}  // namespace assets
