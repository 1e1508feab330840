/*
 * Looks up emoji and speech phrases by scanning the catalogue's lists in order, and turns an emoji
 * identifier into a sprite by way of its entry's sprite name.
 */
#include "assets/items/emoji_assets.h"

#include <algorithm>
#include <cassert>

namespace assets {

const EmojiData* EmojiAssetsCollection::GetEmojiData(const std::string& emojiId) const {
  const auto it = std::ranges::find(_emojiData, emojiId, &EmojiData::emojiId);
  return it == _emojiData.end() ? nullptr : &*it;
}

const SpeechBubbleData* EmojiAssetsCollection::GetSpeechBubbleData(const std::string& messageId) const {
  const auto it = std::ranges::find(_speechBubbleData, messageId, &SpeechBubbleData::messageId);
  return it == _speechBubbleData.end() ? nullptr : &*it;
}

EmojiAssetsFactory::EmojiAssetsFactory(AssetBundleWrapperPtr bundle,
                                       std::shared_ptr<const EmojiAssetsCollection> collection)
    : bundle_(std::move(bundle)), collection_(std::move(collection)) {
  // Checks the member, because the parameter has been moved from by now.
  assert(collection_);
}

std::optional<engine::Sprite> EmojiAssetsFactory::GetEmojiSprite(const std::string& emojiId) const {
  const EmojiData* entry = collection_->GetEmojiData(emojiId);
  // Without a bundle or an entry there is no name to load or nowhere to load it from.
  if (!entry || !bundle_) return std::nullopt;
  return bundle_->LoadAsset<engine::Sprite>(entry->emojiSpriteId);
}

}  // namespace assets
