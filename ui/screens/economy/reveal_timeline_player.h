#pragma once

// RevealTimelinePlayer is what the two full-screen reveals of a first-owned
// card share: the template parts their timelines animate, the stand-alone
// staging (own button and camera, music dimmed while shown) against the
// in-bag one (the bag's), and the end of a dismissal (the white flash, the
// shared dismiss event, the music restored, the object destroyed). A reveal
// counts as animating until its timeline activates `finishedAnimating`; its
// own button dismisses it only after that. Frame-loop only.

#include <memory>

#include "assets/audio/metagame_audio_collection.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/ui/selectable.h"
#include "ui/framework/scriptable_event.h"

namespace economy {

class RevealTimelinePlayer : public engine::Component {
 public:
  using AudioPlayer = std::shared_ptr<const assets::MetagameAudioCollection::Player>;

  // ---- Template fields ----
  engine::Weak<engine::GameObject> whiteFlash;
  framework::ScriptableEventPtr onNewCardDismiss;
  engine::Weak<ui::Button> fullScreenButton;
  engine::Weak<engine::GameObject> cameraObj;
  engine::Weak<engine::GameObject> cardToBallVFX;
  engine::Weak<engine::GameObject> finishedAnimating;

  // The reveal's own button: a dismissal once the timeline has finished.
  virtual void Clicked();
  virtual void Dismiss() = 0;
  bool IsAnimating() const;

  // Callers may also set it directly.
  AudioPlayer _audioPlayer;

 protected:
  void Awake() override;
  void OnDestroy() override { tap_.Reset(); }

  // Stand-alone: dims the music, shows the own button and camera, hides the
  // card-to-ball effect. In a bag nothing changes.
  void Stage(bool isBagView);
  // False once a dismissal began: a reveal is dismissed once.
  bool BeginDismiss();
  // The end of every dismissal, after the effect sound stopped.
  void FinishDismiss();

  bool _isBagView = false;

 private:
  bool dismissed_ = false;
  engine::Subscription tap_;
};

}  // namespace economy
