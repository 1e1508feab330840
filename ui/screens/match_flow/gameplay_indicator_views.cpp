/*
 * Turns a localization key into a word on screen. Referee and stroke messages go straight to their
 * effect, or nowhere if it is gone. A string skill runs a chain instead: label on and text set,
 * skill animation, exit animation, label off, with each animation's end callback starting the next
 * stage. A new skill does not cancel an earlier chain, so overlapping chains share one label and
 * the first to finish hides it.
 */
#include "ui/screens/match_flow/gameplay_indicator_views.h"

#include "metagame/models/metagame_utils.h"
#include "platform/engine/game_object.h"
#include "services/localization_format.h"

namespace match_flow {

namespace {

std::string Localized(metagame::IMetagameLocalization* texts, const char* key) {
  return texts ? texts->GetLocalizedString(key, {}) : std::string(key);
}

std::string UpperLocalized(metagame::IMetagameLocalization* texts, const char* key) {
  const std::string text = Localized(texts, key);
  return texts ? metagame::LocalizationExtensions::ToUpperLocalized(*texts, text)
               : services::ApplyCaseRule(text, services::LocalizationPreprocess::AllUpperCase, "");
}

}  // namespace

void RefereeMessageView::Show(const char* key) {
  if (effects::RefereeMessageVFX* vfx = refereeMessageVfx.Get()) vfx->ShowMessageAnimated(Localized(_texts, key));
}

void StrokeTypeIndicatorView::Show(const char* key) {
  if (effects::StrokeTypeIndicatorVFX* vfx = strokeTypeIndicatorVfx.Get()) {
    vfx->ShowMessageAnimated(Localized(_texts, key));
  }
}

void StringSkillIndicatorView::SetLabelActive(bool active) {
  if (ui::Text* label = _strokeTypeLabel.Get()) label->GetGameObject().SetActive(active);
}

void StringSkillIndicatorView::Show(const char* key,
                                    const engine::Weak<framework::effects::FxActionPlayer>& animation) {
  SetLabelActive(true);
  if (ui::Text* label = _strokeTypeLabel.Get()) label->SetText(UpperLocalized(_texts, key));
  framework::effects::FxActionPlayer* player = animation.Get();
  // With no animation to wait for, the exit starts at once; otherwise nothing would ever take the
  // label down.
  if (!player) return PlayExit();
  // The callback may fire after this component is destroyed, so it holds a weak reference and does
  // nothing in that case.
  engine::Weak<StringSkillIndicatorView> self = this;
  player->Play(0.0, [self] {
    if (StringSkillIndicatorView* live = self.Get()) live->PlayExit();
  });
}

void StringSkillIndicatorView::PlayExit() {
  framework::effects::FxActionPlayer* exit = _exitAnimationPlayer.Get();
  // No exit animation means no end callback, so the label is hidden here.
  if (!exit) return SetLabelActive(false);
  engine::Weak<StringSkillIndicatorView> self = this;
  exit->Play(0.0, [self] {
    if (StringSkillIndicatorView* live = self.Get()) live->SetLabelActive(false);
  });
}

}  // namespace match_flow
