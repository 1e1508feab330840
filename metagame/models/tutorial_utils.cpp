/*
 * Scans the constexpr table from the top, by id or by enumeration value, and falls back to a fixed
 * answer without a match.
 */
#include "metagame/models/tutorial_utils.h"

namespace metagame {

int32_t TutorialUtils::GetSteps(std::string_view tutorial_id) {
  for (const TutorialInfo& row : kTutorials) {
    if (row.Id == tutorial_id) return row.Steps;
  }
  return 0;
}

std::string TutorialUtils::GetTutorialId(Tutorials tutorial) {
  for (const TutorialInfo& row : kTutorials) {
    if (row.Type == tutorial) return std::string(row.Id);
  }
  return "unknown";
}

}  // namespace metagame
