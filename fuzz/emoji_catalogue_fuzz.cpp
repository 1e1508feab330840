// The emoji catalogue's record, read from a bundle that also holds the
// sprites "smile_sprite", "wow_sprite" and "s", then every look-up it
// answers: each entry's identifier finds the first entry of that identifier,
// and its picture loads or is none. A record that does not read is null with
// one logged error.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "assets/bundles/asset_bundle_wrapper.h"
#include "assets/items/art_table_readers.h"
#include "assets/items/emoji_assets.h"
#include "platform/engine/asset_bundle.h"
#include "platform/engine/asset_bundle_writer.h"

namespace {

const assets::EditorAssetReaders& Readers() {
  static const assets::EditorAssetReaders* readers = [] {
    auto* made = new assets::EditorAssetReaders();  // never destroyed: the process ends with the fuzzer
    assets::RegisterArtTableReaders(*made);
    return made;
  }();
  return *readers;
}

void Check(bool holds) {
  if (!holds) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::AssetBundleWriter writer;
  writer.AddRecord("Emojis", std::string_view(reinterpret_cast<const char*>(data), size));
  for (const char* name : {"smile_sprite", "wow_sprite", "s"}) {
    engine::Sprite sprite;
    sprite.name = name;
    sprite.texture.name = "atlas";
    writer.AddSprite(sprite);
  }
  const engine::OpenedAssetBundle opened = engine::AssetBundle::Open(writer.Finish());
  Check(static_cast<bool>(opened));  // what the writer writes opens
  const auto bundle = std::make_shared<assets::AssetBundleWrapper>(*opened);
  const std::shared_ptr<const assets::EmojiAssetsCollection> catalogue =
      Readers().Read<assets::EmojiAssetsCollection>(*bundle, "Emojis");
  if (!catalogue) return 0;
  const assets::EmojiAssetsFactory factory(bundle, catalogue);
  for (const assets::EmojiData& emoji : catalogue->GetAllEmojiData()) {
    const assets::EmojiData* first = catalogue->GetEmojiData(emoji.EmojiId());
    Check(first != nullptr && first->EmojiId() == emoji.EmojiId() && first <= &emoji);
    const auto sprite = factory.GetEmojiSprite(emoji.EmojiId());
    Check(!sprite || sprite->name == first->EmojiSpriteId());
  }
  for (const assets::SpeechBubbleData& phrase : catalogue->GetAllSpeechBubbleData()) {
    const assets::SpeechBubbleData* first = catalogue->GetSpeechBubbleData(phrase.MessageId());
    Check(first != nullptr && first->MessageId() == phrase.MessageId() && first <= &phrase);
  }
  return 0;
}
