#pragma once

// ChampionBadgeProgressBarView is the champion badge's gem bar: the gems in
// a balloon over the fill, the minimum as a dent with its label, the
// minimum and maximum as numbers ("N0"). Positions run from LeftPadding to
// the background's width less RightPadding by the fraction, clamped to
// [0, 1]; the enabled fill is used once the gems reach the minimum, the
// disabled one below. A maximum of 0 or less draws an empty bar without a
// dent. ChampionBadgeBalloonView is the balloon: a number with the gem
// icon, or "new_label" without it. Frame-loop only.

#include <cstdint>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace progression {

class ChampionBadgeBalloonView : public engine::Component {
 public:
  // ---- Template fields ----
  engine::Weak<ui::Text> _text;
  engine::Weak<engine::GameObject> _gemsIcon;

  void SetupNew();
  void SetupNormal(int32_t value);
};

class ChampionBadgeProgressBarView : public engine::Component {
 public:
  // ---- Template fields ----
  engine::Weak<ui::RectTransform> _background;
  engine::Weak<ui::RectTransform> _fillBarDisabled;
  engine::Weak<ui::RectTransform> _fillBarEnabled;
  engine::Weak<ui::RectTransform> _checkpoint;
  engine::Weak<ui::RectTransform> _minGemsHolder;
  engine::Weak<ui::Text> _minGemsText;
  engine::Weak<ui::Text> _maxGemsText;
  engine::Weak<ChampionBadgeBalloonView> _balloon;
  float LeftPadding = 15.0f;
  float RightPadding = 15.0f;

  void Setup(int32_t gems, int32_t minGems, int32_t maxGems);
  void RefreshView();
  // gems / max and min / max; 0 and 1 for a maximum of 0 or less.
  float GemsRatio() const;
  float MinGemsRatio() const;

 private:
  // Lerp(LeftPadding, width − RightPadding, fraction), the fraction clamped.
  float PositionAt(float fraction) const;

  int32_t _gems = 0;
  int32_t _maxGems = 0;
  int32_t _minGems = 0;
};

}  // namespace progression
