// The section loop on a director driven by the frame loop: once the
// playhead reaches the loop clip it goes back to the loop's first frame,
// so the section before the clip plays again and again; a marker inside the
// section fires on every pass; Stop ends it.

#include "ui/screens/progression/section_loop_track.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/engine/world.h"

namespace progression {
namespace {

TEST(SectionLoopTest, ThePlayheadLoopsFromTheLoopStartToTheClipUntilStopped) {
  engine::World world;
  auto* director = world.CreateGameObject("Animation")->AddComponent<ui::SequenceDirector>();
  auto asset = std::make_shared<ui::SequenceAsset>();
  asset->duration = 3.0;
  ui::SequenceTrack loop;
  loop.name = "Loop";
  loop.kind = ui::TrackKind::kCustom;
  loop.custom_type = "SectionLoopTrack";
  loop.custom_track = std::make_shared<SectionLoopTrack>();
  // From frame 60 (1 s) to the clip at 2 s.
  ui::SequenceClip section;
  section.name = "Section";
  section.start = 2.0;
  section.duration = 1.0;
  section.asset = std::make_shared<SectionLoopAsset>(60);
  loop.clips.push_back(section);
  ui::SequenceMarker beat;
  beat.time = 1.5;
  beat.method = "Beat";
  loop.markers.push_back(beat);
  asset->tracks.push_back(loop);
  int beats = 0;
  director->SetMarkerHandler("Beat", [&beats](const ui::SequenceMarker&) { ++beats; });
  director->SetAsset(asset);
  director->Play();

  double latest = 0.0;
  for (int frame = 0; frame < 60 * 6; ++frame) {
    world.RunFrame(1.0f / 60.0f);
    latest = std::max(latest, director->Time());
  }
  EXPECT_EQ(director->State(), ui::DirectorState::kPlaying);
  EXPECT_LT(latest, 2.1);  // never past the clip's first frame
  EXPECT_GE(director->Time(), 1.0);
  EXPECT_GE(beats, 5);  // once on the way in, then once per one-second pass
  director->Stop();
  EXPECT_EQ(director->Time(), 0.0);
}

}  // namespace
}  // namespace progression
