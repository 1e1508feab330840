#pragma once

// VolatilePreferences are the in-memory flags that keep the metagame
// connection open while the player is briefly in another app (watching a
// rewarded video, sharing a replay). Per world, never stored: both flags are
// false at every start. Frame-loop only.

namespace engine {
class World;
}  // namespace engine

namespace assets {

class VolatilePreferences {
 public:
  // The world's flags, made on first use.
  static VolatilePreferences& Of(engine::World& world);

  bool WaitingForVideoResponse() const { return waiting_for_video_response_; }
  void SetWaitingForVideoResponse(bool value) { waiting_for_video_response_ = value; }
  bool WaitingForShareResponse() const { return waiting_for_share_response_; }
  void SetWaitingForShareResponse(bool value) { waiting_for_share_response_ = value; }
  // Either flag is set.
  bool PreventBackgroundDisconnect() const { return waiting_for_video_response_ || waiting_for_share_response_; }

 private:
  bool waiting_for_video_response_ = false;
  bool waiting_for_share_response_ = false;
};

}  // namespace assets
