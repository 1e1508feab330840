/*
 * Fixes the screens' colours at compile time, so they can be read without any set-up. The
 * interface colours are engine::Color with float channels from 0 to 1, while the match-log and
 * match-background colours are engine::Color32 with whole channels from 0 to 255. The two kinds
 * are not written alike, so a value moved between them has to be rescaled or converted, as
 * TwoColors does with ToColor.
 */
#pragma once

// UIConstants is the screens' fixed palette: rarity, upgrade, status and
// match-log colours. Constant data.

#include "platform/engine/color.h"

namespace shared {

struct UIConstants {
  // clang-format off
  static constexpr engine::Color RedLabelColor{0.89f, 0.298f, 0.376f};
  // The float divisor matters: 89 / 255 in whole numbers would be 0, while 89 / 255.0f is about
  // 0.349.
  static constexpr engine::Color UpgradeReadyGreenColor{89 / 255.0f, 238 / 255.0f, 96 / 255.0f};
  static constexpr engine::Color UpgradeProgressBlueColor{0.3130562f, 0.6982157f, 0.990566f};
  // A bare 1 is a full channel, the same as 255 / 255.0f.
  static constexpr engine::Color CommonRarityColor{96 / 255.0f, 230 / 255.0f, 1};
  static constexpr engine::Color RareRarityColor{1, 194 / 255.0f, 58 / 255.0f};
  static constexpr engine::Color EpicRarityColor{250 / 255.0f, 150 / 255.0f, 1};
  // GetUIColor uses this for EPIC and UNIQUE, where the border and the gradient's start take
  // EpicRarityColor.
  static constexpr engine::Color EpicLabelRarityColor{0.32f, 0, 0.91f};
  static constexpr engine::Color CommonRarityStrongColor{44 / 255.0f, 156 / 255.0f, 1};
  static constexpr engine::Color RareRarityStrongColor{250 / 255.0f, 92 / 255.0f, 19 / 255.0f};
  static constexpr engine::Color EpicRarityStrongColor{198 / 255.0f, 80 / 255.0f, 1};
  static constexpr engine::Color CommonRarityTagColor{83 / 255.0f, 212 / 255.0f, 1};
  static constexpr engine::Color RareRarityTagColor{254 / 255.0f, 167 / 255.0f, 47 / 255.0f};
  static constexpr engine::Color EpicRarityTagColor{232 / 255.0f, 126 / 255.0f, 1};
  static constexpr engine::Color OnlineStatusColor{101 / 255.0f, 220 / 255.0f, 99 / 255.0f};
  static constexpr engine::Color BusyStatusColor{238 / 255.0f, 7 / 255.0f, 7 / 255.0f};
  static constexpr engine::Color OfflineStatusColor{128 / 255.0f, 140 / 255.0f, 160 / 255.0f};

  // Channels run red, green, blue, alpha; 255 in the last place is fully opaque.
  static constexpr engine::Color32 TournamentMatchlogResultColor{0, 58, 140, 255};
  static constexpr engine::Color32 TournamentMatchlogScoreColor{0, 45, 108, 255};
  static constexpr engine::Color32 MatchlogBackgroundLightColor{0, 93, 180, 255};
  static constexpr engine::Color32 MatchlogBackgroundColor{12, 46, 105, 255};
  static constexpr engine::Color32 MatchlogBackgroundDarkColor{0, 39, 94, 255};
  static constexpr engine::Color32 MatchlogDefeatColor{228, 73, 73, 255};
  static constexpr engine::Color32 MatchlogVictoryLightColor{167, 255, 0, 255};
  static constexpr engine::Color32 MatchlogVictoryDarkColor{0, 255, 128, 255};
  static constexpr engine::Color32 MatchPlayerBackgroundStartColor{19, 71, 193, 255};
  static constexpr engine::Color32 MatchPlayerBackgroundEndColor{33, 147, 248, 255};
  static constexpr engine::Color32 MatchOpponentBackgroundStartColor{193, 43, 19, 255};
  static constexpr engine::Color32 MatchOpponentBackgroundEndColor{249, 124, 38, 255};
  // clang-format on
};

}  // namespace shared
