// Bundle files as the writer makes them: what opening gives back, how damaged
// or wrong-CRC bytes are refused, and the asynchronous load on the frame loop.

#include "platform/engine/asset_bundle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/asset_bundle_writer.h"
#include "platform/engine/crc32.h"
#include "platform/engine/hash128.h"
#include "platform/engine/world.h"

namespace engine {
namespace {

// The damage tests below reach into these bytes by offset, so the order and length of the first
// two entries matter. After the 12-byte header, "Settings" has its kind at 12, its name length at
// 13 and 14, its name at 15 to 22, its payload length at 23 to 26 and its 11 payload bytes at 27
// to 37; "Ball" starts at 38.
std::vector<uint8_t> SampleBundle() {
  AssetBundleWriter writer;
  writer.AddRecord("Settings", R"({"speed":3})");
  writer.AddSprite(Sprite::Named("Ball", 64, 32));
  Material material("Grass");
  material.SetFloat("_Gloss", 0.5f);
  material.SetColor("_Color", {0.1f, 0.2f, 0.3f, 1.0f});
  material.SetTexture("_MainTex", {"grass", 512, 512});
  material.EnableKeyword("WET");
  writer.AddMaterial(material);
  writer.AddTemplate("PlayerView", "PlayerViewBuilder");
  writer.AddScene("Arena1", "ArenaBuilder");
  const uint8_t bank[] = {1, 2, 3};
  writer.AddSoundBank("Menu", bank);
  return writer.Finish();
}

TEST(CheckSums, KnownValues) {
  EXPECT_EQ(Crc32("123456789", 9), 0xCBF43926u);
  // The third argument carries on from an earlier CRC, so "1234" followed by "56789" must give the
  // same value as the nine digits at once.
  EXPECT_EQ(Crc32("56789", 5, Crc32("1234", 4)), 0xCBF43926u);
  EXPECT_EQ(Hash128::Md5Of("abc", 3).ToString(), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Hash128::Parse("900150983CD24FB0D6963F7D28E17F72"), Hash128::Md5Of("abc", 3));
  EXPECT_FALSE(Hash128::Parse("not a hash").IsValid());
  // Has the right 32 characters, but the last is not a hex digit, so a length check alone would
  // let it through.
  EXPECT_FALSE(Hash128::Parse("900150983cd24fb0d6963f7d28e17f7g").IsValid());
}

TEST(AssetBundle, OpensWhatTheWriterWrote) {
  const std::vector<uint8_t> bytes = SampleBundle();
  const OpenedAssetBundle opened = AssetBundle::Open(bytes);
  ASSERT_TRUE(opened) << opened.Error();
  const AssetBundle& b = **opened;
  EXPECT_EQ(b.LoadRecord("Settings"), R"({"speed":3})");
  EXPECT_EQ(b.LoadSprite("Ball"), Sprite::Named("Ball", 64, 32));
  ASSERT_TRUE(b.LoadMaterial("Grass"));
  // Compares the handles, not the values: repeated loads must share one material object.
  EXPECT_EQ(b.LoadMaterial("Grass"), b.LoadMaterial("Grass"));
  EXPECT_FLOAT_EQ(b.LoadMaterial("Grass")->GetFloat("_Gloss"), 0.5f);
  EXPECT_EQ(b.LoadMaterial("Grass")->GetTexture("_MainTex")->name, "grass");
  EXPECT_TRUE(b.LoadMaterial("Grass")->IsKeywordEnabled("WET"));
  EXPECT_EQ(b.LoadTemplate("PlayerView"), "PlayerViewBuilder");
  EXPECT_EQ(b.SceneBuilder("Arena1"), "ArenaBuilder");
  EXPECT_EQ(b.LoadSoundBank("Menu")->size(), 3u);
  EXPECT_EQ(b.GetAllScenePaths(), std::vector<std::string>{"Assets/Game/Scenes/Arena1.scene"});
  // Six entries were added; the scene is not counted here, which leaves five.
  EXPECT_EQ(b.GetAllAssetNames().size(), 5u);
  EXPECT_TRUE(b.ContainsScene("Arena1"));
  EXPECT_FALSE(b.Contains("Arena1"));      // a scene is not an asset
  EXPECT_FALSE(b.LoadSprite("Settings"));  // wrong kind
  EXPECT_FALSE(b.LoadRecord("Nothing"));
  // The last 4 bytes are the trailer itself, so the CRC covers everything before them.
  EXPECT_EQ(b.Crc(), Crc32(bytes.data(), bytes.size() - 4));
}

TEST(AssetBundle, WriterRefusesWhatTheFormatCannotHold) {
  AssetBundleWriter writer;
  writer.AddRecord("A", "x");
  EXPECT_THROW(writer.AddRecord("A", "y"), std::invalid_argument);
  EXPECT_THROW(writer.AddRecord("", "y"), std::invalid_argument);
  EXPECT_THROW(writer.AddRecord(std::string(2000, 'n'), "y"), std::invalid_argument);
  Sprite bad = Sprite::Named("Bad");
  bad.size.x = std::numeric_limits<float>::infinity();
  EXPECT_THROW(writer.AddSprite(bad), std::invalid_argument);
  writer.AddScene("A", "SceneA");  // scenes have names of their own
  // The record and the scene, both named "A"; the four refused adds in between must leave the
  // count alone.
  EXPECT_EQ(writer.AssetCount(), 2u);
}

// Writes the CRC trailer again after a change, so only the structural checks can catch it.
std::vector<uint8_t> Resealed(std::vector<uint8_t> bytes) {
  // The old trailer stays out of the sum and is then overwritten low byte first. The input must
  // hold at least those 4 bytes.
  const uint32_t crc = Crc32(bytes.data(), bytes.size() - 4);
  for (int i = 0; i < 4; ++i) bytes[bytes.size() - 4 + i] = static_cast<uint8_t>(crc >> (8 * i));
  return bytes;
}

TEST(AssetBundle, RefusesDamagedBytesWithAReason) {
  const std::vector<uint8_t> good = SampleBundle();
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* reason;
  };
  std::vector<uint8_t> flipped = good;
  // Hits the high byte of the name length of "Ball". The trailer is left stale, so the expected
  // reason is the checksum's, not a structural one.
  flipped[40] ^= 0x01;
  std::vector<uint8_t> magic = good;
  // Not resealed either, yet the expected reason is the magic's, so the magic has to be judged
  // before the checksum.
  magic[0] = 'X';
  std::vector<uint8_t> version = good;
  version[4] = 9;
  std::vector<uint8_t> count = good;
  // Turns the count from 6 into 65535, one below kMaxAssets: the cap alone would accept it, so the
  // count must be held against the bytes present.
  count[8] = 0xFF;
  count[9] = 0xFF;
  std::vector<uint8_t> huge_name = good;
  huge_name[13] = 0xFF;
  huge_name[14] = 0xFF;
  std::vector<uint8_t> kind = good;
  kind[12] = 0x77;
  std::vector<uint8_t> extra = good;
  // Goes in before the trailer. The count still says 6, so one byte is left over once the sixth
  // entry has been read.
  extra.insert(extra.end() - 4, 0);
  const std::vector<Case> cases = {
      {"empty", {}, "too short"},
      {"truncated", std::vector<uint8_t>(good.begin(), good.begin() + good.size() / 2), "damaged"},
      {"a flipped bit", flipped, "damaged"},
      {"another magic", magic, "not a bundle"},
      {"a later version", Resealed(version), "unsupported bundle version 9"},
      {"a count beyond the file", Resealed(count), "asset count"},
      {"a name beyond the file", Resealed(huge_name), "bad name"},
      {"an unknown kind", Resealed(kind), "unknown kind"},
      {"bytes after the last asset", Resealed(extra), "after the last asset"},
  };
  for (const Case& c : cases) {
    const OpenedAssetBundle r = AssetBundle::Open(c.bytes);
    EXPECT_FALSE(r) << c.what;
    EXPECT_NE(r.Error().find(c.reason), std::string::npos) << c.what << ": " << r.Error();
  }
  // Every prefix is refused without a crash.
  for (size_t n = 0; n < good.size(); ++n) {
    // The loop stops one byte short of the full file, which would open. Only the refusal is
    // checked, since the reason changes with the length: "too short" for none, "damaged" for half.
    EXPECT_FALSE(AssetBundle::Open(std::vector<uint8_t>(good.begin(), good.begin() + n)).Ok()) << n;
  }
}

TEST(AssetBundle, ChecksTheExpectedCrcWhenOneIsNamed) {
  const std::vector<uint8_t> bytes = SampleBundle();
  const uint32_t crc = (*AssetBundle::Open(bytes))->Crc();
  EXPECT_TRUE(AssetBundle::Open(bytes, crc).Ok());
  // Flipping one bit gives a value sure to differ from the file's own. The bytes are intact, so
  // only the caller's value can cause the refusal.
  const OpenedAssetBundle wrong = AssetBundle::Open(bytes, crc ^ 1);
  EXPECT_FALSE(wrong);
  EXPECT_NE(wrong.Error().find("CRC mismatch"), std::string::npos);
}

class AssetBundleLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name in the path keeps the tests of this fixture apart, so that one TearDown does
    // not delete another test's files.
    folder_ = std::filesystem::temp_directory_path() /
              ("dp_bundle_load_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    EXPECT_TRUE(WriteFileReplacing(folder_ / name, bytes));
    return folder_ / name;
  }

  std::filesystem::path folder_;
  World world_;
};

TEST_F(AssetBundleLoadTest, FinishesOnALaterFrameNeverInsideTheCall) {
  const auto path = Write("good", SampleBundle());
  auto request = AssetBundle::LoadFromFileAsync(world_, path);
  int completions = 0;
  request->AddCompletion([&](AssetBundleCreateRequest& r) {
    ++completions;
    EXPECT_TRUE(r.GetAssetBundle());
  });
  EXPECT_FALSE(request->IsDone());
  world_.RunFrame(0.016f);
  EXPECT_TRUE(request->IsDone());
  EXPECT_EQ(completions, 1);
  // Added once done: a later frame again.
  request->AddCompletion([&](AssetBundleCreateRequest&) { ++completions; });
  // Still 1: adding to a finished request must not call back from inside AddCompletion.
  EXPECT_EQ(completions, 1);
  world_.RunFrame(0.016f);
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(world_.GetConsole().ErrorCount(), 0u);
}

TEST_F(AssetBundleLoadTest, AFailedLoadGivesNoBundleAndOneErrorLineNamingFileAndReason) {
  std::vector<uint8_t> damaged = SampleBundle();
  // Changes the "p" of "speed" inside the record's payload. The layout still parses, so nothing
  // but the checksum can notice it.
  damaged[30] ^= 0x10;
  const uint32_t crc = (*AssetBundle::Open(SampleBundle()))->Crc();
  struct Case {
    std::filesystem::path path;
    uint32_t crc;
    const char* reason;
  };
  const std::vector<Case> cases = {
      {folder_ / "missing", 0, "file not found"},
      {Write("damaged", damaged), 0, "damaged"},
      {Write("wrong_crc", SampleBundle()), crc + 1, "CRC mismatch"},
  };
  for (const Case& c : cases) {
    // The cases share world_, so without this the second one would also count the first one's
    // error line.
    world_.GetConsole().Clear();
    auto request = AssetBundle::LoadFromFileAsync(world_, c.path, c.crc);
    world_.RunFrame(0.016f);
    ASSERT_TRUE(request->IsDone());
    EXPECT_FALSE(request->GetAssetBundle());
    ASSERT_EQ(world_.GetConsole().ErrorCount(), 1u) << c.path;
    const std::string& line = world_.GetConsole().Entries().back().message;
    EXPECT_NE(line.find(c.path.string()), std::string::npos) << line;
    EXPECT_NE(line.find(c.reason), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace engine
