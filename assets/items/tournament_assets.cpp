#include "assets/items/tournament_assets.h"

#include "core/gradient_extensions.h"

namespace assets {

void TournamentAssets::SetEventPopupBgFallback() {
  if (f_.EventPopupBgColor) return;
  engine::Gradient fallback;
  core::FromHex(fallback, kEventPopupFallbackFrom, kEventPopupFallbackTo);
  f_.EventPopupBgColor = std::move(fallback);
}

}  // namespace assets
