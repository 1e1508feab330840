#pragma once

// FAQUtils opens customer support on the tournament FAQ. Frame-loop only.

#include "core/config/runtime_configuration.h"

namespace engine {
class World;
}

namespace shared {

struct FAQUtils {
  static constexpr const char* kTournamentPlacement = "TournamentViewController";

  // The FAQ section the remote configuration names for tournaments; the
  // support screen when it names none.
  static void ShowTournamentFaqSection(engine::World& world, const core::IRuntimeConfiguration& configuration);
};

}  // namespace shared
