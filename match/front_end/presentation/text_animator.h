#pragma once

// TextAnimator reveals its text letter by letter: after a 0.5 s pause the
// number of visible characters climbs from 0 to the length of the text
// without its rich-text tags at _charactersPerSecond, then the reveal is
// complete and its completion action runs. Tags never count as visible
// characters. With _autoShow the reveal starts by itself once
// _delayBeforeStarting has passed, once. ForceShowText shows everything at
// once and drops the completion action. It hides characters by setting the
// alpha of their quads (four vertices each) to 0 when the text mesh is
// rebuilt. Frame-loop only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/graphic.h"
#include "platform/ui/tween_sequence.h"
#include "platform/ui/ui_behaviour.h"

namespace ui {
class Text;
}

namespace front_end {

class TextAnimator final : public ui::UiBehaviour, public ui::IMeshModifier {
 public:
  // Ignored while a reveal runs.
  void AnimateShow(std::function<void()> onComplete = {});
  void ForceShowText();
  bool IsAnimatingText() const { return _isAnimatingText; }
  bool IsShowingAllText() const { return _isShowingAllText; }
  std::string GetUntaggedString() const;
  int32_t GetUntaggedTextCharactersCount() const;

  void ModifyMesh(ui::VertexHelper& mesh) override;

  // Scene values.
  float _delayBeforeStarting = 0.0f;
  int32_t _charactersPerSecond = 60;
  bool _autoShow = false;

  // ---- Test hooks.
  int32_t CharactersToShow() const { return _charactersToShow; }
  // The stored-text position just past `visible` visible characters, from
  // the map the last AnimateShow built (`visible` itself without one).
  int32_t TaggedPositionAfter(int32_t visible) const;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // Entry k: the tagged position just past the k-th visible character; empty
  // when the walk failed.
  std::vector<int32_t> BuildTagMap() const;
  void MarkDirty();

  ui::Text* _text = nullptr;
  int32_t _charactersToShow = 0;
  ui::Sequence _animateShowSequence;
  bool _isAnimatingText = false;
  bool _isShowingAllText = false;
  std::vector<int32_t> _untaggedToTaggedStringMapper;
  float _currentWait = 0.0f;
  bool _waitOver = false;
};

}  // namespace front_end
