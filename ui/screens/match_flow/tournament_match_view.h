#pragma once

// TournamentMatchView is the tournament match header of the end-of-match screen: the tournament's logo with its
// text and the match counter "N/M". The tournament's art sets the logo picture and may hide the counter. The
// tournament screens' banner, drawn in the tournament's whole logo art, replaces it through the three set-ups.
// Frame-loop only.

#include <cstdint>
#include <string>
#include <utility>

#include "assets/items/tournament_assets.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace match_flow {

class TournamentMatchView : public engine::Component {
 public:
  // ---- Template fields ----
  engine::Weak<ui::Text> _logoText;
  engine::Weak<ui::Image> _logoImage;
  engine::Weak<ui::Text> _matchCounter;

  virtual void SetTitle(const std::string& title);
  // The counter reads "<first>/<second>".
  virtual void SetMatch(std::pair<int32_t, int32_t> match);
  virtual void SetCustomization(const assets::TournamentAssets& tournament);
};

}  // namespace match_flow
