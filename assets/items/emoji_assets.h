#pragma once

// The emoji catalogue and its sprites. EmojiAssetsCollection is the editor-made table of every emoji and speech
// phrase, in the order the in-match panel shows them (one for the whole run); its look-ups answer the first entry of
// an identifier (exact, case-sensitive), or none. EmojiAssetsFactory loads an emoji's picture from the emoji bundle
// ("emojiassetbundle") by the sprite name its entry names. Immutable; frame-loop only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/bundles/asset_bundle_wrapper.h"
#include "platform/engine/sprite.h"

namespace assets {

struct EmojiData {
  std::string emojiId;
  // The picture's name in the emoji bundle.
  std::string emojiSpriteId;

  const std::string& EmojiId() const { return emojiId; }
  const std::string& EmojiSpriteId() const { return emojiSpriteId; }
};

struct SpeechBubbleData {
  std::string messageId;
  std::string messageLocalizationKey;

  const std::string& MessageId() const { return messageId; }
  const std::string& MessageLocalizationKey() const { return messageLocalizationKey; }
};

class EmojiAssetsCollection {
 public:
  EmojiAssetsCollection() = default;
  EmojiAssetsCollection(std::vector<EmojiData> emojiData, std::vector<SpeechBubbleData> speechBubbleData)
      : _emojiData(std::move(emojiData)), _speechBubbleData(std::move(speechBubbleData)) {}

  const std::vector<EmojiData>& GetAllEmojiData() const { return _emojiData; }
  const std::vector<SpeechBubbleData>& GetAllSpeechBubbleData() const { return _speechBubbleData; }
  // The first entry of that identifier, or null; the pointer lives as long as the collection.
  const EmojiData* GetEmojiData(const std::string& emojiId) const;
  const SpeechBubbleData* GetSpeechBubbleData(const std::string& messageId) const;

 private:
  std::vector<EmojiData> _emojiData;
  std::vector<SpeechBubbleData> _speechBubbleData;
};

class EmojiAssetsFactory {
 public:
  // `bundle` may be null (every sprite is then none). REQUIRES: `collection` is not null.
  EmojiAssetsFactory(AssetBundleWrapperPtr bundle, std::shared_ptr<const EmojiAssetsCollection> collection);

  // The emoji's picture; none for an identifier the catalogue lacks or a sprite the bundle lacks.
  std::optional<engine::Sprite> GetEmojiSprite(const std::string& emojiId) const;

 private:
  // Fixed after construction.
  const AssetBundleWrapperPtr bundle_;
  const std::shared_ptr<const EmojiAssetsCollection> collection_;
};

}  // namespace assets
