/*
 * Decides which of a player's two bubbles is visible and ties it to the current position
 * calculator. A request is checked first, then the chosen bubble is placed, the other is hidden,
 * and the content is shown last. A rejected request therefore leaves the screen as it was, and an
 * accepted one appears in its right place from the start. Both bubbles are held weakly and looked
 * up before each use.
 */
#include "ui/screens/match_flow/expression_handler.h"

#include <cassert>

#include "core/logging/logger.h"

namespace match_flow {

namespace {

// The bubble follows the handler's calculator every frame, and is placed now.
template <typename Bubble>
void Follow(ExpressionHandler& handler, Bubble& bubble) {
  // The lambda is stored in the bubble it refers to, so that reference lasts as long as the
  // callback; the handler's reference is cut in the destructor. The calculator is read through the
  // handler on each call, so a swapped calculator is picked up without registering again.
  auto place = [&handler, &bubble] {
    bubble.SetAnchor(handler.CalculateBubblePosition());
    bubble.SetScale(handler.CalculateBubbleScale());
  };
  bubble.SetUpdatePositionCallback(place);
  place();
}

}  // namespace

ExpressionHandler::ExpressionHandler(std::shared_ptr<const assets::EmojiAssetsCollection> emojiAssetsCollection,
                                     std::shared_ptr<const assets::EmojiAssetsFactory> emojiAssetsFactory,
                                     EmojiBubble* emojiBubble, SpeechBubble* speechBubble, bool isMuted,
                                     metagame::IMetagameLocalization& texts)
    : _emojiAssetsCollection(std::move(emojiAssetsCollection)),
      _emojiAssetsFactory(std::move(emojiAssetsFactory)),
      _emojiBubble(emojiBubble),
      _speechBubble(speechBubble),
      _texts(texts),
      _isMuted(isMuted) {
  assert(_emojiAssetsCollection && _emojiAssetsFactory);
}

ExpressionHandler::~ExpressionHandler() {
  // The bubbles may outlive the handler: their callbacks must not reach it.
  if (EmojiBubble* bubble = _emojiBubble.Get()) bubble->SetUpdatePositionCallback(nullptr);
  if (SpeechBubble* bubble = _speechBubble.Get()) bubble->SetUpdatePositionCallback(nullptr);
}

void ExpressionHandler::SetPositionCalculator(std::shared_ptr<IBubblePositionCalculator> calculator) {
  assert(calculator);
  _positionCalculator = std::move(calculator);
  // The setups are dereferenced unchecked, so the calculator must return non-null ones.
  if (EmojiBubble* bubble = _emojiBubble.Get()) bubble->ApplySetup(*_positionCalculator->GetEmojiBubbleSetup());
  if (SpeechBubble* bubble = _speechBubble.Get()) bubble->ApplySetup(*_positionCalculator->GetSpeechBubbleSetup());
}

void ExpressionHandler::SetParent(engine::Transform& parent) {
  if (EmojiBubble* bubble = _emojiBubble.Get()) bubble->SetParent(parent);
  if (SpeechBubble* bubble = _speechBubble.Get()) bubble->SetParent(parent);
}

void ExpressionHandler::SetupEmojiBubble(const std::string& emojiId) {
  if (_isMuted) return;
  if (!_emojiAssetsCollection->GetEmojiData(emojiId)) {
    core::Logger::LogWarning("Emoji {EmojiId} is not in the emoji catalogue: not shown", emojiId);
    return;
  }
  const std::optional<engine::Sprite> sprite = _emojiAssetsFactory->GetEmojiSprite(emojiId);
  if (!sprite) {
    core::Logger::LogWarning("Emoji {EmojiId} has no picture in the emoji bundle: not shown", emojiId);
    return;
  }
  PlaceEmojiBubble();
  if (EmojiBubble* bubble = _emojiBubble.Get()) bubble->ShowEmoji(*sprite);
}

void ExpressionHandler::SetupSpeechBubble(const std::string& messageId) {
  if (_isMuted) return;
  const assets::SpeechBubbleData* phrase = _emojiAssetsCollection->GetSpeechBubbleData(messageId);
  if (!phrase) {
    core::Logger::LogWarning("Phrase {MessageId} is not in the emoji catalogue: not shown", messageId);
    return;
  }
  if (SpeechBubble* bubble = _speechBubble.Get()) Follow(*this, *bubble);
  // Runs even if the speech bubble is gone, so an accepted phrase still removes the emoji.
  if (EmojiBubble* bubble = _emojiBubble.Get()) bubble->Hide();
  if (SpeechBubble* bubble = _speechBubble.Get()) {
    bubble->ShowText(_texts.GetLocalizedString(phrase->messageLocalizationKey, {}));
  }
}

void ExpressionHandler::SetupForfeitBubble(const engine::Sprite& sprite) {
  PlaceEmojiBubble();
  if (EmojiBubble* bubble = _emojiBubble.Get()) {
    // The scale is set before showing, so the picture is already at 0.75 when the bubble appears.
    bubble->SetForfeit();
    bubble->ShowEmoji(sprite);
  }
}

void ExpressionHandler::PlaceEmojiBubble() {
  if (EmojiBubble* bubble = _emojiBubble.Get()) Follow(*this, *bubble);
  // Hiding leaves the phrase's callback in place; it rests while the object is inactive, and the
  // next phrase replaces it.
  if (SpeechBubble* bubble = _speechBubble.Get()) bubble->Hide();
}

}  // namespace match_flow
