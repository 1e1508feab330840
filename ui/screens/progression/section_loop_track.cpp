/*
 * Rewinds the director on every processed frame, and does nothing once the weak handle comes back
 * null.
 */
#include "ui/screens/progression/section_loop_track.h"

namespace progression {

void SectionLoopBehaviour::ProcessFrame(const ui::ClipFrame&, const std::any&) {
  if (ui::SequenceDirector* director = _director.Get()) {
    director->SetTime(static_cast<double>(_loopStartTime) / kSectionLoopFramesPerSecond);
  }
}

}  // namespace progression
