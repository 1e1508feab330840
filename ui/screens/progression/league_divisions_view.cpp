/*
 * Both views pass their calls on to a ladder they hold weakly and turn button presses into
 * callbacks that their controllers supply. The popup adds an outcome text with its own animation,
 * which starts in the same call as the avatar's move. A missing ladder, text or callback is
 * skipped, so the rest of each call still takes effect.
 */
#include "ui/screens/progression/league_divisions_view.h"

#include <utility>

#include "platform/ui/tween_shortcuts.h"
#include "ui/screens/shared/button_binding.h"

namespace progression {

// The press goes through BackClicked, which reads the callback at that moment, so the callback may
// be set or replaced after Awake.
void LeagueDivisionsView::Awake() { shared::BindPress(backButton.Get(), this, &LeagueDivisionsView::BackClicked); }

void LeagueDivisionsView::Setup(const std::vector<metagame::LeagueInfoHolder>& infos, const std::string& type,
                                const LeagueDivisionsLook& look, metagame::IMetagameLocalization& texts) {
  if (LeagueDivisionsScrollView* ladder = _divisionsHolderView.Get()) {
    ladder->Setup(infos, type, type, look.sprites, look.playerRank, look.pictureAction, look.playerPicture, texts);
  }
}

void LeagueDivisionsView::SetLeagueRemainingTime(const std::string& text) {
  if (LeagueDivisionsScrollView* ladder = _divisionsHolderView.Get()) ladder->SetLeagueRemainingTime(text);
}

void LeagueDivisionsView::BackClicked() {
  if (_clickedBack) _clickedBack();
}

void LeagueDivisionsPopupView::Awake() {
  shared::BindPress(exitButton.Get(), this, &LeagueDivisionsPopupView::ExitClicked);
}

void LeagueDivisionsPopupView::Setup(const std::vector<metagame::LeagueInfoHolder>& infos, const std::string& outcome,
                                     const std::string& avatar_league_type, const std::string& current_league_type,
                                     const LeagueDivisionsLook& look, metagame::IMetagameLocalization& texts) {
  if (ui::Text* text = _outcomeText.Get()) text->SetText(outcome);
  if (LeagueDivisionsScrollView* ladder = _divisionsScrollView.Get()) {
    ladder->Setup(infos, avatar_league_type, current_league_type, look.sprites, look.playerRank, look.pictureAction,
                  look.playerPicture, texts);
  }
}

void LeagueDivisionsPopupView::AnimateChangeLeague(const std::string& from, const std::string& to, int32_t comparison) {
  if (ui::Text* text = _outcomeText.Get()) {
    // The colour is read before its alpha is lowered, because this full colour is the target of
    // the fade below.
    const engine::Color color = text->Color();
    text->SetColor({color.r, color.g, color.b, kOutcomeStartAlpha});
    text->GetTransform().SetLocalScale({kOutcomeStartScale, kOutcomeStartScale, kOutcomeStartScale});
    // An earlier run is killed first so that two sequences don't drive the same scale and colour.
    _outcome.Kill();
    _outcome = ui::NewSequence(GetWorld());
    // Join runs the fade beside the scaling: the scale settles after 0.4 s and the colour after
    // 0.6 s.
    _outcome.Append(ui::TweenScale(text->GetTransform(), 1.0f, kOutcomeScaleDuration))
        .Join(ui::TweenColor(*text, color, kOutcomeColorDuration));
  }
  // The avatar waits kAvatarMoveDelay, 1 s, before it moves, so the 0.6 s outcome animation is
  // over by then.
  if (LeagueDivisionsScrollView* ladder = _divisionsScrollView.Get()) ladder->AnimateChangeLeague(from, to, comparison);
}

void LeagueDivisionsPopupView::SetLeagueRemainingTime(const std::string& text) {
  if (LeagueDivisionsScrollView* ladder = _divisionsScrollView.Get()) ladder->SetLeagueRemainingTime(text);
}

void LeagueDivisionsPopupView::ScrollToCurrentLeague(const std::string& type) {
  if (LeagueDivisionsScrollView* ladder = _divisionsScrollView.Get()) ladder->ScrollAnimationToCurrentLeague(type);
}

void LeagueDivisionsPopupView::ExitClicked() {
  if (_exitAction) _exitAction();
}

}  // namespace progression
