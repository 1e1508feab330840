/*
 * Exercises the preferences table in memory and through real files: typed reads, save and reload,
 * text that is not UTF-8, damaged files and a folder in the file's place. The fixture gives each
 * of its tests an empty folder named after the test and removes it afterwards. The reload tests
 * save from one object and read with a second, so the values they check come from disk.
 */
#include "platform/engine/preferences.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/engine/whole_file.h"
#include "platform/engine/world.h"

namespace engine {
namespace {

class PreferencesFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("dp_prefs_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A run that was cut short may have left files here, and a leftover would be loaded as
    // preferences.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path File() const { return dir_ / "prefs.json"; }
  std::filesystem::path dir_;
};

TEST(Preferences, MissingKeyOrOtherTypeAnswersDefault) {
  Preferences prefs;
  prefs.SetInt("n", 3);
  prefs.SetString("s", "x");
  EXPECT_EQ(prefs.GetInt("n", 9), 3);
  EXPECT_EQ(prefs.GetInt("missing", 9), 9);
  EXPECT_EQ(prefs.GetInt("s", 9), 9);
  // Numbers are not converted between types: the stored 3 gives the default 1.5, not 3.0.
  EXPECT_FLOAT_EQ(prefs.GetFloat("n", 1.5f), 1.5f);
  EXPECT_EQ(prefs.GetString("n", "d"), "d");
  prefs.DeleteKey("n");
  EXPECT_FALSE(prefs.HasKey("n"));
}

TEST_F(PreferencesFile, SavedValuesSurviveReload) {
  {
    Preferences prefs(File());
    prefs.SetInt("i", -7);
    prefs.SetFloat("f", 0.25f);
    prefs.SetString("s", "é");
    ASSERT_TRUE(prefs.Save());
  }
  Preferences again(File());
  EXPECT_EQ(again.GetInt("i"), -7);
  EXPECT_FLOAT_EQ(again.GetFloat("f"), 0.25f);
  EXPECT_EQ(again.GetString("s"), "é");
  // The temporary file must have been renamed, not copied.
  EXPECT_FALSE(std::filesystem::exists(File().string() + ".tmp"));
}

TEST_F(PreferencesFile, TextThatIsNotUtf8IsSavedReplacedWithTheRest) {
  {
    Preferences prefs(File());
    // A lone FF byte and a C3 with nothing after it are both invalid UTF-8. Each comes back as
    // U+FFFD, the bytes EF BF BD, in the key as well as in the text.
    prefs.SetString("bad\xFF", "x\xC3");
    prefs.SetInt("i", 4);
    ASSERT_TRUE(prefs.Save());
  }
  Preferences again(File());
  EXPECT_EQ(again.GetInt("i"), 4);
  EXPECT_EQ(again.GetString("bad\xEF\xBF\xBD"), "x\xEF\xBF\xBD");
}

// A damaged file loads empty, naming itself, and goes aside with its bytes before any save, never over an earlier one.
TEST_F(PreferencesFile, ADamagedFileLoadsEmptyAndIsSetAsideBeforeTheNextSave) {
  {
    Preferences prefs(File());
    prefs.SetString("language", "fr");
    prefs.SetInt("music", 1);
    ASSERT_TRUE(prefs.Save());
  }
  const std::string whole = ReadWholeFile(File(), 1 << 20).bytes;
  // The first two do not parse; the third is valid JSON but an array. The random bytes carry their
  // length, 7, because the zero byte would otherwise end the string.
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"cut in half", whole.substr(0, whole.size() / 2)},
      {"random bytes", std::string("\x93\x00\xFFq\x7F{\x01", 7)},
      {"no object", "[1, 2]"},
  };
  for (const auto& c : cases) {
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    const std::filesystem::path aside = File().string() + ".damaged";
    // Occupies the first name for a file set aside, so the damaged one has to go to .damaged-2.
    std::ofstream(aside) << "an earlier one";
    std::ofstream(File(), std::ios::binary) << c.bytes;
    Preferences prefs(File());
    EXPECT_TRUE(prefs.Entries().empty()) << c.name;
    EXPECT_EQ(prefs.LoadError(), "preferences file is not a JSON object: " + File().string() + "; set aside as " +
                                     File().string() + ".damaged-2")
        << c.name;
    EXPECT_EQ(ReadWholeFile(File().string() + ".damaged-2", 1 << 20).bytes, c.bytes) << c.name;
    EXPECT_EQ(ReadWholeFile(aside, 1 << 20).bytes, "an earlier one") << c.name;
    prefs.SetInt("music", 0);
    ASSERT_TRUE(prefs.Save()) << c.name;
    // The default is 5, so a 0 can only have come from the saved file.
    EXPECT_EQ(Preferences(File()).GetInt("music", 5), 0) << c.name;
    EXPECT_EQ(ReadWholeFile(File().string() + ".damaged-2", 1 << 20).bytes, c.bytes) << c.name;
  }
}

// A file that cannot be read is a load error like a damaged one, never an exception, and a world logs it.
TEST_F(PreferencesFile, UnreadableFileLoadsEmptyWithErrorAndTheWorldLogsIt) {
  // A folder at the file's path exists but cannot be read as a file.
  std::filesystem::create_directories(File());
  std::optional<Preferences> prefs;
  ASSERT_NO_THROW(prefs.emplace(File()));
  EXPECT_TRUE(prefs->Entries().empty());
  EXPECT_NE(prefs->LoadError().find("is a folder"), std::string::npos) << prefs->LoadError();
  // A folder is not moved, and a save that cannot replace it leaves nothing beside it.
  prefs->SetInt("music", 1);
  EXPECT_FALSE(prefs->Save());
  EXPECT_TRUE(std::filesystem::is_directory(File()));
  EXPECT_FALSE(std::filesystem::exists(File().string() + ".tmp"));
  EXPECT_FALSE(std::filesystem::exists(File().string() + ".damaged"));

  WorldOptions options;
  options.preferences_file = File();
  // The folder is still in place, so the world's own load meets the same error.
  World world(options);
  EXPECT_TRUE(world.GetConsole().Contains(LogType::kWarning, "preferences file cannot be read")) << File();
}

}  // namespace
}  // namespace engine
