#pragma once

// ExpressionHandler is one player's emoji and speech bubbles on one screen: it shows at most one of the two at a
// time, an emoji picture or a localized phrase from the catalogue, or the forfeit picture, and keeps the shown bubble
// where its position calculator says, re-placed every frame. A muted handler ignores emojis and phrases (what is
// shown stays), never the forfeit. Identifiers come from the other client: one the catalogue lacks, or an emoji
// without a picture, is logged as a warning and ignored. Swapping the calculator re-applies both bubbles' setups at
// once; the shown bubble follows the new calculator from the next frame. IExpressionHandler is what the end screens
// drive, so their tests can record it. Frame-loop only.
//
// Calling order: construct, SetPositionCalculator, SetParent, then any number of shows and calculator swaps.

#include <memory>
#include <string>

#include "assets/items/emoji_assets.h"
#include "metagame/models/metagame_localization.h"
#include "platform/engine/sprite.h"
#include "platform/engine/transform.h"
#include "platform/engine/weak.h"
#include "ui/screens/match_flow/bubble_position_calculator.h"
#include "ui/screens/match_flow/expression_bubbles.h"

namespace match_flow {

class IExpressionHandler {
 public:
  virtual ~IExpressionHandler() = default;
  // REQUIRES: `calculator` is not null.
  virtual void SetPositionCalculator(std::shared_ptr<IBubblePositionCalculator> calculator) = 0;
  virtual void SetParent(engine::Transform& parent) = 0;
  virtual void SetupEmojiBubble(const std::string& emojiId) = 0;
  virtual void SetupSpeechBubble(const std::string& messageId) = 0;
  virtual void SetupForfeitBubble(const engine::Sprite& sprite) = 0;
};

class ExpressionHandler final : public IExpressionHandler {
 public:
  // The bubbles belong to the handler's screen (built from their templates, hidden); either may be destroyed first.
  // REQUIRES: the collection and factory are not null; `texts` outlives the handler.
  ExpressionHandler(std::shared_ptr<const assets::EmojiAssetsCollection> emojiAssetsCollection,
                    std::shared_ptr<const assets::EmojiAssetsFactory> emojiAssetsFactory, EmojiBubble* emojiBubble,
                    SpeechBubble* speechBubble, bool isMuted, metagame::IMetagameLocalization& texts);
  ~ExpressionHandler() override;
  ExpressionHandler(const ExpressionHandler&) = delete;
  ExpressionHandler& operator=(const ExpressionHandler&) = delete;

  // Stores the calculator, then applies its emoji setup to the emoji bubble and its speech setup to the speech one.
  void SetPositionCalculator(std::shared_ptr<IBubblePositionCalculator> calculator) override;
  void SetParent(engine::Transform& parent) override;
  void SetupEmojiBubble(const std::string& emojiId) override;
  void SetupSpeechBubble(const std::string& messageId) override;
  // Shown also when muted; the picture keeps the forfeit scale for later emojis.
  void SetupForfeitBubble(const engine::Sprite& sprite) override;

  bool IsMuted() const { return _isMuted; }
  void SetIsMuted(bool muted) { _isMuted = muted; }
  void ChangeMuteStatus() { _isMuted = !_isMuted; }
  engine::Vector2 CalculateBubblePosition() { return _positionCalculator->CalculateBubblePosition(); }
  float CalculateBubbleScale() { return _positionCalculator->CalculateBubbleScale(); }

 private:
  // Makes the emoji bubble follow the calculator, places it now and hides the phrase.
  void PlaceEmojiBubble();

  // Fixed after construction.
  const std::shared_ptr<const assets::EmojiAssetsCollection> _emojiAssetsCollection;
  const std::shared_ptr<const assets::EmojiAssetsFactory> _emojiAssetsFactory;
  const engine::Weak<EmojiBubble> _emojiBubble;
  const engine::Weak<SpeechBubble> _speechBubble;
  metagame::IMetagameLocalization& _texts;

  // Frame-loop state. Null-placed until the owner sets a calculator.
  std::shared_ptr<IBubblePositionCalculator> _positionCalculator = std::make_shared<NullBubblePositionCalculator>();
  bool _isMuted;
};

}  // namespace match_flow
