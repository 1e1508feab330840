#include "match/front_end/presentation/text_animator.h"

#include "platform/engine/world.h"
#include "platform/ui/text.h"
#include "platform/ui/tween.h"

namespace front_end {
namespace {

// Why 0.5 s: the reveal waits for the panel around the text to settle.
constexpr float kPauseBeforeRevealSeconds = 0.5f;
constexpr int kVerticesPerQuad = 4;

// The text's code points.
std::vector<std::string_view> CodePoints(std::string_view text) {
  std::vector<std::string_view> out;
  while (!text.empty()) {
    std::string_view one = ui::FirstCodePoints(text, 1);
    if (one.empty()) break;
    out.push_back(one);
    text.remove_prefix(one.size());
  }
  return out;
}

// Past the tag that starts at `i` (a "<", the shortest run without line
// breaks, a ">"), or `i` itself when none does: a lone "<" is a character.
size_t PastTag(const std::vector<std::string_view>& text, size_t i) {
  if (i >= text.size() || text[i] != "<") return i;
  for (size_t j = i + 1; j < text.size() && text[j] != "\n"; ++j) {
    if (text[j] == ">") return j + 1;
  }
  return i;
}

}  // namespace

void TextAnimator::Awake() { _text = GetComponent<ui::Text>(); }

void TextAnimator::OnDestroy() {
  if (_animateShowSequence.IsActive()) _animateShowSequence.Kill();
}

std::string TextAnimator::GetUntaggedString() const { return _text ? ui::StripRichText(_text->GetText()) : ""; }

int32_t TextAnimator::GetUntaggedTextCharactersCount() const { return ui::CountCodePoints(GetUntaggedString()); }

std::vector<int32_t> TextAnimator::BuildTagMap() const {
  // A view of the text itself: a ternary with "" would make a temporary string the views outlive.
  const std::vector<std::string_view> tagged =
      CodePoints(_text ? std::string_view(_text->GetText()) : std::string_view());
  const int32_t n = GetUntaggedTextCharactersCount();
  std::vector<int32_t> map{0};
  map.reserve(static_cast<size_t>(n) + 1);
  size_t i = 0;
  for (int32_t k = 0; k < n; ++k) {
    for (size_t past = PastTag(tagged, i); past != i; past = PastTag(tagged, i)) i = past;
    if (i >= tagged.size()) return {};
    ++i;
    map.push_back(static_cast<int32_t>(i));
  }
  return map;
}

int32_t TextAnimator::TaggedPositionAfter(int32_t visible) const {
  const auto& map = _untaggedToTaggedStringMapper;
  return visible >= 0 && visible < static_cast<int32_t>(map.size()) ? map[static_cast<size_t>(visible)] : visible;
}

void TextAnimator::MarkDirty() {
  if (_text) _text->SetVerticesDirty();
}

void TextAnimator::Update() {
  if (!_autoShow || _isAnimatingText || _waitOver) return;
  if (_currentWait < _delayBeforeStarting) _currentWait += GetWorld().GetTime().DeltaTime();
  if (_currentWait >= _delayBeforeStarting) {
    _waitOver = true;
    AnimateShow();
  }
}

void TextAnimator::AnimateShow(std::function<void()> onComplete) {
  if (_isAnimatingText) return;
  _untaggedToTaggedStringMapper = BuildTagMap();
  const int32_t n = GetUntaggedTextCharactersCount();
  _charactersToShow = 0;
  _isAnimatingText = true;
  _isShowingAllText = false;
  MarkDirty();
  const float seconds =
      _charactersPerSecond > 0 ? static_cast<float>(n) / static_cast<float>(_charactersPerSecond) : 0.0f;
  engine::World& world = GetWorld();
  _animateShowSequence = ui::NewSequence(world);
  _animateShowSequence.AppendInterval(kPauseBeforeRevealSeconds)
      .Append(ui::TweenInt(world, 0, n, seconds,
                           [this](int v) {
                             _charactersToShow = v;
                             MarkDirty();
                           }))
      .AppendCallback([this, onComplete = std::move(onComplete)] {
        _isAnimatingText = false;
        _isShowingAllText = true;
        if (onComplete) onComplete();
      });
}

void TextAnimator::ForceShowText() {
  if (_animateShowSequence.IsActive()) _animateShowSequence.Kill();
  _animateShowSequence = ui::Sequence();
  _isAnimatingText = false;
  _isShowingAllText = true;
  _charactersToShow = GetUntaggedTextCharactersCount();
  MarkDirty();
}

void TextAnimator::ModifyMesh(ui::VertexHelper& mesh) {
  int32_t k = _charactersToShow;
  // A mesh that also holds quads for the tag characters is cut at the tagged
  // position; one with a quad per visible character at the visible count.
  const int32_t quads = mesh.CurrentVertCount() / kVerticesPerQuad;
  const bool tagQuads = _text && quads == static_cast<int32_t>(CodePoints(_text->GetText()).size()) &&
                        quads != GetUntaggedTextCharactersCount();
  if (tagQuads) k = TaggedPositionAfter(k);
  for (int i = 0; i < mesh.CurrentVertCount(); ++i) {
    if (i / kVerticesPerQuad < k) continue;
    ui::UiVertex v = mesh.GetVertex(i);
    v.color.a = 0;
    mesh.SetVertex(i, v);
  }
}

}  // namespace front_end
