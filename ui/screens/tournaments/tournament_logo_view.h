#pragma once

// TournamentLogoView is a tournament's logo as its art draws it: a background picture (or generic gradients without
// one) with fillers and a frame, an overlay, and the logo picture (or the logo text without one), each override of
// the art applying only at the place the view stands for (the event popup, the match screen).
// TournamentLargeLeagueCellView is the league's large cell of the event popup. Frame-loop only.

#include <string>
#include <vector>

#include "assets/items/tournament_assets.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/framework/widgets/custom_rotated_gradient.h"

namespace tournaments {

class TournamentLogoView : public engine::Component {
 public:
  using Gradient = framework::widgets::CustomRotatedGradient;

  // ---- Template fields ----
  assets::LogoCustomizationOverrideLocation _overrideLocation = assets::LogoCustomizationOverrideLocation::NoOverride;
  engine::Weak<ui::Image> _logoImage;
  engine::Weak<ui::RectTransform> _logoRect;
  engine::Weak<ui::Text> _logoText;
  engine::Weak<Gradient> _logoGradient;
  engine::Weak<ui::Image> _overlayImage;
  engine::Weak<ui::RectTransform> _overlayRect;
  engine::Weak<engine::GameObject> _backgroundLayout;
  engine::Weak<ui::Image> _backgroundImage;
  engine::Weak<ui::RectTransform> _backgroundRect;
  engine::Weak<ui::RectTransform> _backgroundFrame;
  engine::Weak<engine::GameObject> _genericBackgroundLayout;
  std::vector<engine::Weak<Gradient>> _genericBackgroundLeft;
  std::vector<engine::Weak<Gradient>> _genericBackground;
  engine::Weak<ui::Mask> _backgroundMask;
  engine::Weak<ui::Mask> _genericBackgroundMask;
  engine::Weak<ui::Image> _leftFiller;
  engine::Weak<ui::Image> _rightFiller;
  bool HasHorizontalOffset = true;

  void SetTitle(const std::string& title);
  void SetCustomization(const assets::TournamentAssets& assets);
};

class TournamentLargeLeagueCellView : public engine::Component {
 public:
  // ---- Template fields ----
  engine::Weak<ui::Image> _leagueImage;
  engine::Weak<ui::Text> _leagueName;
  engine::Weak<ui::Image> _cellBg;

  void Setup(std::optional<engine::Sprite> leagueImage, const std::string& leagueName);
  void SetCustomization(const assets::TournamentAssets& assets);
};

}  // namespace tournaments
