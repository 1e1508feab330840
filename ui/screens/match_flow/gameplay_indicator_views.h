#pragma once

// The in-match message components a template may carry: referee calls and the stroke just played, shown as their
// localized word through the message effect, and a triggered string skill, shown upper-cased with its animation,
// then the exit animation, after which the label goes. Texts show their keys without a localization. No code of
// the client creates them. Frame-loop only.

#include <string>

#include "assets/effects/scene_bindings.h"
#include "metagame/models/metagame_localization.h"
#include "platform/engine/component.h"
#include "platform/engine/weak.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/screens/match_flow/gameplay_hud_interfaces.h"

namespace match_flow {

class RefereeMessageView final : public engine::Component, public IRefereeMessageView {
 public:
  engine::Weak<effects::RefereeMessageVFX> refereeMessageVfx;

  // REQUIRES: `texts` outlives the component.
  void SetLocalization(metagame::IMetagameLocalization* texts) { _texts = texts; }

  void PlayInAnimation() override { Show("referee_message_in"); }
  void PlayOutAnimation() override { Show("referee_message_out"); }
  void PlayMissAnimation() override { Show("referee_message_miss"); }
  void PlayFaultAnimation() override { Show("referee_message_fault"); }
  void PlayNetAnimation() override { Show("referee_message_net"); }
  void PlayLetAnimation() override { Show("let_text"); }

 private:
  void Show(const char* key);

  metagame::IMetagameLocalization* _texts = nullptr;
};

class StrokeTypeIndicatorView final : public engine::Component, public IStrokeTypeIndicatorView {
 public:
  engine::Weak<effects::StrokeTypeIndicatorVFX> strokeTypeIndicatorVfx;

  // REQUIRES: `texts` outlives the component.
  void SetLocalization(metagame::IMetagameLocalization* texts) { _texts = texts; }

  void PlayVolleyAnimation() override { Show("attribute_volley_label"); }
  void PlayBackhandAnimation() override { Show("attribute_backhand_label"); }
  void PlayForehandAnimation() override { Show("attribute_forehand_label"); }
  void PlayServeAnimation() override { Show("attribute_serve_label"); }

 private:
  void Show(const char* key);

  metagame::IMetagameLocalization* _texts = nullptr;
};

class StringSkillIndicatorView final : public engine::Component, public IStringSkillIndicatorView {
 public:
  // ---- Template fields ----
  engine::Weak<ui::Text> _strokeTypeLabel;
  engine::Weak<framework::effects::FxActionPlayer> _criticalAnimationPlayer;
  engine::Weak<framework::effects::FxActionPlayer> _greatCatchAnimationPlayer;
  engine::Weak<framework::effects::FxActionPlayer> _quickCatchAnimationPlayer;
  engine::Weak<framework::effects::FxActionPlayer> _longCatchAnimationPlayer;
  engine::Weak<framework::effects::FxActionPlayer> _exitAnimationPlayer;
  engine::Weak<framework::effects::FxActionPlayer> _strokeAnimationPlayer;

  // REQUIRES: `texts` outlives the component.
  void SetLocalization(metagame::IMetagameLocalization* texts) { _texts = texts; }

  void PlayQuickCatchAnimation() override { Show("attribute_quick_catch_label", _quickCatchAnimationPlayer); }
  void PlayLongCatchAnimation() override { Show("attribute_long_catch_label", _longCatchAnimationPlayer); }
  void PlayCritical() override { Show("attribute_critical_buff_label", _criticalAnimationPlayer); }
  void PlayBackhandCatchAnimation() override { Show("attribute_plus_precision_label", _greatCatchAnimationPlayer); }
  void PlayForehandCatchAnimation() override { Show("attribute_plus_precision_label", _greatCatchAnimationPlayer); }

 private:
  void Show(const char* key, const engine::Weak<framework::effects::FxActionPlayer>& animation);
  // The label goes after the exit animation.
  void PlayExit();
  void SetLabelActive(bool active);

  metagame::IMetagameLocalization* _texts = nullptr;
};

}  // namespace match_flow
