/*
 * Raises the stored high score and saves it; a lower score changes nothing.
 */
#include "metagame/models/player_highscore.h"

#include <algorithm>

namespace metagame {

void PlayerHighscore::SetHighscore(int32_t score) {
  preferences_.SetInt(_highscoreKey, std::max(GetHighscore(), score));
  preferences_.Save();
}

}  // namespace metagame
