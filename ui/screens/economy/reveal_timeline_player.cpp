/*
 * Runs the shared start and end of a full-screen reveal. Stage records whether it plays in a bag,
 * and FinishDismiss reads that flag again, so that the music is restored just for a stand-alone
 * reveal, which is the one that dimmed it.
 */
#include "ui/screens/economy/reveal_timeline_player.h"

#include <utility>

#include "platform/engine/world.h"
#include "ui/screens/economy/card_parts.h"

namespace economy {

void RevealTimelinePlayer::Awake() {
  if (ui::Button* button = fullScreenButton.Get()) {
    tap_ = button->OnClick.Subscribe([this] { Clicked(); });
  }
}

void RevealTimelinePlayer::Clicked() {
  if (!IsAnimating()) Dismiss();
}

bool RevealTimelinePlayer::IsAnimating() const {
  const engine::GameObject* finished = finishedAnimating.Get();
  // A missing marker counts as still animating, so the button then dismisses nothing.
  return !(finished && finished->ActiveSelf());
}

void RevealTimelinePlayer::Stage(bool isBagView) {
  _isBagView = isBagView;
  if (isBagView) return;
  if (_audioPlayer) _audioPlayer->DimMusic();
  SetVisible(fullScreenButton, true);
  SetVisible(cameraObj, true);
  SetVisible(cardToBallVFX, false);
}

// The exchange stores true and returns the old value: true for the first call, false after it.
bool RevealTimelinePlayer::BeginDismiss() { return !std::exchange(dismissed_, true); }

void RevealTimelinePlayer::FinishDismiss() {
  SetVisible(whiteFlash, true);
  if (onNewCardDismiss) onNewCardDismiss->Raise();
  if (!_isBagView && _audioPlayer) _audioPlayer->UnDimMusic();
  GetWorld().Destroy(&GetGameObject());
}

}  // namespace economy
