// The referee, stroke and string-skill messages on a small fixture: each operation's localized word through its
// effect, and a string skill's label upper-cased, animated, then the exit animation and the label gone, with the
// label vanishing at the first chain's exit when a second message follows.

#include "ui/screens/match_flow/gameplay_indicator_views.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/ui/animation_player.h"
#include "testing/fixtures/fixture_login.h"
#include "testing/screens/screen_bench.h"
#include "ui/screens/match_flow/view_templates.h"
#include "ui/screens/shared/view_templates.h"

namespace match_flow {
namespace {

// Skill animations last twice as long as the exit, which leaves clear moments at which one has
// ended and the other has not.
constexpr float kSkillSeconds = 0.4f;
constexpr float kExitSeconds = 0.2f;

// Builds a message effect with the two parts the tests read: a label named after the effect
// ("referee" gives "refereeText", looked up later by that name) and an animator whose trigger log
// counts the messages.
template <typename Vfx>
Vfx* MessageEffect(engine::GameObject& root, const std::string& name) {
  engine::GameObject* host = shared::UiChild(root, name, {0.0f, 0.0f}, {600.0f, 100.0f});
  auto* vfx = host->AddComponent<Vfx>();
  vfx->text = shared::UiLabel(*host, name + "Text", {0.0f, 0.0f}, {600.0f, 100.0f});
  vfx->animator = host->AddComponent<ui::Animator>();
  return vfx;
}

// Puts all three indicators on one root object in the bench's world, with short timed animations
// for the string skills.
class IndicatorTest : public ::testing::Test {
 public:
  IndicatorTest() {
    engine::GameObject* root = bench.World().CreateGameObject("Indicators");
    referee = root->AddComponent<RefereeMessageView>();
    referee->refereeMessageVfx = MessageEffect<effects::RefereeMessageVFX>(*root, "referee");
    referee->SetLocalization(&texts);
    stroke = root->AddComponent<StrokeTypeIndicatorView>();
    stroke->strokeTypeIndicatorVfx = MessageEffect<effects::StrokeTypeIndicatorVFX>(*root, "stroke");
    stroke->SetLocalization(&texts);
    skill = root->AddComponent<StringSkillIndicatorView>();
    skill->SetLocalization(&texts);
    skill->_strokeTypeLabel = shared::UiLabel(*root, "skillLabel", {0.0f, 0.0f}, {600.0f, 100.0f});
    // The label starts hidden, so a test that finds it shown knows that playing a skill turned it
    // on.
    skill->_strokeTypeLabel.Get()->GetGameObject().SetActive(false);
    // Gives each animation a child object of its own, named so that a test can find it and ask
    // whether it is playing.
    auto player = [root](const std::string& name, float seconds) {
      engine::GameObject* host = shared::UiChild(*root, name, {0.0f, 0.0f}, {10.0f, 10.0f});
      return AddTimedPlayer(*host, *host, name, seconds);
    };
    skill->_criticalAnimationPlayer = player("critical", kSkillSeconds);
    skill->_greatCatchAnimationPlayer = player("greatCatch", kSkillSeconds);
    skill->_quickCatchAnimationPlayer = player("quickCatch", kSkillSeconds);
    skill->_longCatchAnimationPlayer = player("longCatch", kSkillSeconds);
    skill->_exitAnimationPlayer = player("exit", kExitSeconds);
  }

  bool LabelShown() { return skill->_strokeTypeLabel.Get()->GetGameObject().ActiveSelf(); }

  testing_screens::ScreenBench bench;
  ::testing_support::KeyLocalization texts;
  RefereeMessageView* referee = nullptr;
  StrokeTypeIndicatorView* stroke = nullptr;
  StringSkillIndicatorView* skill = nullptr;
};

// The expected texts are the keys themselves, since the fixture's localization answers with the
// key. That ties each method to its key without any translations.
TEST_F(IndicatorTest, RefereeAndStrokeMessagesShowTheirKeysAsTheyStand) {
  const struct {
    std::function<void(IndicatorTest&)> play;
    const char* text;
    const char* key;
  } cases[] = {
      {[](IndicatorTest& t) { t.referee->PlayInAnimation(); }, "refereeText", "referee_message_in"},
      {[](IndicatorTest& t) { t.referee->PlayOutAnimation(); }, "refereeText", "referee_message_out"},
      {[](IndicatorTest& t) { t.referee->PlayMissAnimation(); }, "refereeText", "referee_message_miss"},
      {[](IndicatorTest& t) { t.referee->PlayFaultAnimation(); }, "refereeText", "referee_message_fault"},
      {[](IndicatorTest& t) { t.referee->PlayNetAnimation(); }, "refereeText", "referee_message_net"},
      {[](IndicatorTest& t) { t.referee->PlayLetAnimation(); }, "refereeText", "let_text"},
      {[](IndicatorTest& t) { t.stroke->PlayVolleyAnimation(); }, "strokeText", "attribute_volley_label"},
      {[](IndicatorTest& t) { t.stroke->PlayBackhandAnimation(); }, "strokeText", "attribute_backhand_label"},
      {[](IndicatorTest& t) { t.stroke->PlayForehandAnimation(); }, "strokeText", "attribute_forehand_label"},
      {[](IndicatorTest& t) { t.stroke->PlayServeAnimation(); }, "strokeText", "attribute_serve_label"},
  };
  // The cases of one component share its label, so each text must replace the one before it.
  for (const auto& c : cases) {
    c.play(*this);
    EXPECT_EQ(bench.TextOf(c.text), c.key);
  }
  // The logs run on across the cases, so the totals show one trigger per message: six referee
  // calls and four strokes.
  EXPECT_EQ(referee->refereeMessageVfx.Get()->animator->TriggerLog().size(), 6u);
  EXPECT_EQ(stroke->strokeTypeIndicatorVfx.Get()->animator->TriggerLog().size(), 4u);
}

// Backhand and forehand catches expect the same word and the same animation; the other three
// skills have their own.
TEST_F(IndicatorTest, AStringSkillShowsItsUpperCasedWordThenExitsAndHidesTheLabel) {
  const struct {
    std::function<void(StringSkillIndicatorView&)> play;
    const char* text;
    const char* animation;
  } cases[] = {
      {[](StringSkillIndicatorView& v) { v.PlayCritical(); }, "ATTRIBUTE_CRITICAL_BUFF_LABEL", "critical"},
      {[](StringSkillIndicatorView& v) { v.PlayBackhandCatchAnimation(); }, "ATTRIBUTE_PLUS_PRECISION_LABEL",
       "greatCatch"},
      {[](StringSkillIndicatorView& v) { v.PlayForehandCatchAnimation(); }, "ATTRIBUTE_PLUS_PRECISION_LABEL",
       "greatCatch"},
      {[](StringSkillIndicatorView& v) { v.PlayQuickCatchAnimation(); }, "ATTRIBUTE_QUICK_CATCH_LABEL", "quickCatch"},
      {[](StringSkillIndicatorView& v) { v.PlayLongCatchAnimation(); }, "ATTRIBUTE_LONG_CATCH_LABEL", "longCatch"},
  };
  // Each chain runs to its end before the next case begins, so the shared label is hidden and the
  // exit player idle again.
  for (const auto& c : cases) {
    c.play(*skill);
    EXPECT_TRUE(LabelShown()) << c.animation;
    EXPECT_EQ(bench.TextOf("skillLabel"), c.text);
    auto* animation = bench.Driver().Find(c.animation)->GetComponent<framework::effects::FxActionPlayer>();
    auto* exit = skill->_exitAnimationPlayer.Get();
    EXPECT_TRUE(animation->IsPlaying()) << c.animation;
    // At 0.45 s the 0.4 s skill animation is over and the exit, due to end at 0.6 s, is running.
    bench.RunSeconds(kSkillSeconds + 0.05f);
    EXPECT_FALSE(animation->IsPlaying()) << c.animation;
    EXPECT_TRUE(exit->IsPlaying()) << c.animation;
    EXPECT_TRUE(LabelShown()) << "until the exit ends";
    // Now at 0.7 s, which is 0.1 s past the end of the exit.
    bench.RunSeconds(kExitSeconds + 0.05f);
    EXPECT_FALSE(LabelShown()) << c.animation;
  }
}

TEST_F(IndicatorTest, ASecondSkillReplacesTheTextAtOnceAndTheFirstChainsExitHidesTheLabel) {
  skill->PlayCritical();
  bench.RunSeconds(0.3f);
  // The critical animation still has 0.1 s to go; the new text must show without waiting for it.
  skill->PlayQuickCatchAnimation();
  EXPECT_EQ(bench.TextOf("skillLabel"), "ATTRIBUTE_QUICK_CATCH_LABEL");
  bench.RunSeconds(0.35f);  // the critical chain's exit ended at 0.6 s; the quick catch plays until 0.7 s
  EXPECT_TRUE(skill->_quickCatchAnimationPlayer.Get()->IsPlaying());
  EXPECT_FALSE(LabelShown());
  // At 0.75 s the quick catch, which ended at 0.7 s, has handed over to its exit, due to run until
  // 0.9 s although the label is already hidden.
  bench.RunSeconds(0.1f);
  EXPECT_TRUE(skill->_exitAnimationPlayer.Get()->IsPlaying()) << "the second chain still runs its exit";
}

}  // namespace
}  // namespace match_flow
