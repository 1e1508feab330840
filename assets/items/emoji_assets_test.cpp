// The emoji catalogue read from its editor record, its look-ups by identifier, and the sprites loaded by name.

#include "assets/items/emoji_assets.h"

#include <gtest/gtest.h>

#include "assets/items/art_tables_test_support.h"

namespace assets {
namespace {

using core::Json;
using testing::NameOf;

// The catalogue carries its edge cases: smile appears twice with different sprites, ghost names a
// sprite the bundle lacks, and the phrases gg and GG differ just in case.
class EmojiCatalogueTest : public testing::ArtTablesTest {
 protected:
  EmojiCatalogueTest() {
    testing::TestBundle pack;
    pack.Sprite("smile_sprite").Sprite("wow_sprite");
    pack.Record("Emojis", Json::parse(R"({
        "_emojiData": [{"emojiId": "smile", "emojiSpriteId": "smile_sprite"},
                       {"emojiId": "wow", "emojiSpriteId": "wow_sprite"},
                       {"emojiId": "smile", "emojiSpriteId": "later_sprite"},
                       {"emojiId": "ghost", "emojiSpriteId": "missing_sprite"}],
        "_speechBubbleData": [{"messageId": "gg", "messageLocalizationKey": "speech_gg"},
                              {"messageId": "GG", "messageLocalizationKey": "speech_shout"}]})"));
    // The bundle is opened first, since Read is given nothing but the record's name.
    bundle_ = pack.Open();
    collection = Read<EmojiAssetsCollection>("Emojis");
  }

  std::shared_ptr<EmojiAssetsCollection> collection;
};

TEST_F(EmojiCatalogueTest, ReadsBothListsInAuthoredOrder) {
  ASSERT_NE(collection, nullptr);
  // Four entries, not three: the repeated smile stays in the list, and it is the look-up that
  // prefers the first.
  ASSERT_EQ(collection->GetAllEmojiData().size(), 4u);
  EXPECT_EQ(collection->GetAllEmojiData()[1].EmojiId(), "wow");
  EXPECT_EQ(collection->GetAllEmojiData()[1].EmojiSpriteId(), "wow_sprite");
  ASSERT_EQ(collection->GetAllSpeechBubbleData().size(), 2u);
  EXPECT_EQ(collection->GetAllSpeechBubbleData()[0].MessageLocalizationKey(), "speech_gg");
}

TEST_F(EmojiCatalogueTest, LookUpsAnswerTheFirstExactMatchOrNone) {
  ASSERT_NE(collection->GetEmojiData("smile"), nullptr);
  EXPECT_EQ(collection->GetEmojiData("smile")->emojiSpriteId, "smile_sprite");
  EXPECT_EQ(collection->GetEmojiData("Smile"), nullptr);
  // GG finds the second phrase, so case is not folded; g finds nothing, so a prefix is no match.
  EXPECT_EQ(collection->GetSpeechBubbleData("GG")->messageLocalizationKey, "speech_shout");
  EXPECT_EQ(collection->GetSpeechBubbleData("g"), nullptr);
}

TEST_F(EmojiCatalogueTest, SpritesLoadByTheEntrysNameAndMissesGiveNone) {
  const EmojiAssetsFactory factory(bundle_, collection);
  EXPECT_EQ(NameOf(factory.GetEmojiSprite("wow")), "wow_sprite");
  EXPECT_EQ(NameOf(factory.GetEmojiSprite("ghost")), "") << "the bundle lacks its sprite";
  EXPECT_EQ(NameOf(factory.GetEmojiSprite("unknown")), "") << "not in the catalogue";
  // A factory without a bundle answers none even for wow, whose entry and sprite both exist.
  EXPECT_EQ(NameOf(EmojiAssetsFactory(nullptr, collection).GetEmojiSprite("wow")), "");
}

TEST_F(EmojiCatalogueTest, AWrongTypeFailsTheWholeCatalogue) {
  // The number 3 is not turned into the text "3"; one such field leaves no catalogue at all.
  EXPECT_EQ(readers_.ReadText<EmojiAssetsCollection>(R"({"_emojiData": [{"emojiId": 3}]})", "Bad"), nullptr);
}

}  // namespace
}  // namespace assets
