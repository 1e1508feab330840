// The localization manager over the fixture string folders: metadata, lookups with their fallbacks,
// case rules and right-to-left texts, the downloaded tables' version gate, the selection.

#include "services/localization_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/localization_support.h"
#include "services/localization_test_support.h"

namespace services {
namespace {

using engine::LogType;
using services_testing::LocalizationWorld;

// Reduces the languages to their ids in list order, so that one comparison checks content, order
// and count together.
std::vector<std::string> Ids(const std::vector<LocalizationLanguage>& languages) {
  std::vector<std::string> ids;
  for (const LocalizationLanguage& language : languages) ids.push_back(language.Id());
  return ids;
}

TEST(LocalizationManagerTest, MetadataListsTheBuildLanguagesWithTheirOwnIds) {
  LocalizationWorld w;
  w.Manager().Initialize("en-US");
  EXPECT_EQ(w.Manager().BuiltInStringsVersion(), "1.4.2");
  EXPECT_EQ(Ids(w.Manager().BuildTimeLanguages()), (std::vector<std::string>{"en-US", "pt-BR", "pt-PT", "ar"}));
  // pt-BR and pt-PT share Language::Portuguese, so only the id tells the two entries apart.
  EXPECT_EQ(w.Manager().BuildTimeLanguages()[1].GetLanguage(), Language::Portuguese);
  EXPECT_EQ(w.Manager().BuildTimeLanguages()[2].GetLanguage(), Language::Portuguese);
  // The id passed to Initialize becomes the selection and is written to the preferences at once,
  // without a call to StartSetPreferredLanguage.
  EXPECT_EQ(w.Manager().SelectedLanguage(), "en-US");
  EXPECT_EQ(w.World().GetPreferences().GetString(LocalizationManager::KeyLocalizationSelectedLanguage), "en-US");
  EXPECT_EQ(w.Manager().DownloadedStringsPath(), w.Root() / "persistent" / "RemoteLocalization");
}

TEST(LocalizationManagerTest, UnreadableMetadataLeavesVersionZeroAndAWarning) {
  // The first two cases do carry a version, yet 0.0 is expected: one missing key rejects the
  // metadata as a whole instead of keeping its readable parts.
  const std::vector<std::pair<const char*, const char*>> cases{
      {R"({"build_time_languages": ["en-US"], "orvo_i18n_version": "1.0"})",
       "localization_metadata.json is incomplete (missing using_keep_file)"},
      {R"({"orvo_i18n_version": "1.0", "using_keep_file": true})",
       "localization_metadata.json is incomplete (missing build_time_languages)"},
      {"not json", "Failed to parse JSON file"},
  };
  for (const auto& [text, message] : cases) {
    // A new world for each case keeps a warning logged by an earlier case from satisfying this
    // one. The file is replaced before Initialize, which reads it.
    LocalizationWorld w;
    w.WriteBuiltIn("localization_metadata.json", text);
    w.Manager().Initialize("en-US");
    EXPECT_EQ(w.Manager().BuiltInStringsVersion(), "0.0") << text;
    EXPECT_TRUE(w.Manager().BuildTimeLanguages().empty()) << text;
    EXPECT_TRUE(w.Logged(LogType::kWarning, std::string("Failed to load localization_metadata.json: ") + message))
        << text;
  }
  // Presence of the three keys is what counts here: an empty language list and a 0 for
  // using_keep_file are accepted, and the numeric version 2 reads as the text "2".
  LocalizationWorld numbered;
  numbered.WriteBuiltIn("localization_metadata.json",
                        R"({"build_time_languages": [], "orvo_i18n_version": 2, "using_keep_file": 0})");
  numbered.Manager().Initialize("en-US");
  EXPECT_EQ(numbered.Manager().BuiltInStringsVersion(), "2");
}

TEST(LocalizationManagerTest, LookupsAnswerTheKeyUntilTablesAreLoaded) {
  LocalizationWorld w;
  // Before Initialize the key comes back as it is, the argument is ignored and there is no table
  // to point to.
  EXPECT_EQ(w.Manager().GetLocalizedString("greeting", "Ana"), "greeting");
  EXPECT_EQ(w.Manager().GetCurrentLanguageStrings(), nullptr);
  w.Manager().Initialize("en-US");
  EXPECT_TRUE(w.Manager().Initialized());
  // Being initialized does not mean that texts are available: the key is still the answer until
  // the tables have been loaded as well.
  EXPECT_EQ(w.Manager().GetLocalizedString("button_play"), "button_play");
  w.Load();
  EXPECT_EQ(w.Manager().GetLocalizedString("button_play"), "Play");
  EXPECT_EQ(w.Manager().GetLocalizedString("greeting", "Ana"), "Hello Ana!");
  // A number argument is grouped in the English manner, so 12500 becomes "12,500" inside the text.
  EXPECT_EQ(w.Manager().GetLocalizedString("coins", 12500), "12,500 coins");
  EXPECT_EQ(w.Manager().GetLocalizedString("braces"), "{word} stays");
  EXPECT_EQ(w.Manager().GetLocalizedString("missing_key"), "missing_key");
  EXPECT_EQ(w.Manager().GetCurrentLanguageStrings()->at("button_play"), "Play");
}

TEST(LocalizationManagerTest, SelectedTableFallsBackToEnglishThenToTheKey) {
  LocalizationWorld w;
  w.Load("pt-BR");
  EXPECT_EQ(w.Manager().GetLocalizedString("button_play"), "Jogar");
  EXPECT_EQ(w.Manager().GetLocalizedString("greeting", "Ana"), "Olá Ana!");
  EXPECT_EQ(w.Manager().GetLocalizedString("only_english"), "Only in English");
  // {1} has no argument: logged, then the English text.
  EXPECT_EQ(w.Manager().GetLocalizedString("broken_in_pt", "x"), "Fine in English x");
  EXPECT_TRUE(w.Logged(LogType::kError, "[Orvo.LocalizationManager] Format exception: "));
  // Counted after the earlier failure, so that the difference measures a single lookup: the
  // Portuguese text fails, then the English one, each logging an error, and the key is left as the
  // answer.
  const size_t errors = w.World().GetConsole().ErrorCount();
  EXPECT_EQ(w.Manager().GetLocalizedString("broken_everywhere"), "broken_everywhere");
  EXPECT_EQ(w.World().GetConsole().ErrorCount(), errors + 2);
  // A placeholder and no arguments is a format error too.
  EXPECT_EQ(w.Manager().GetLocalizedString("greeting"), "greeting");
  // With pt-BR selected this is the Portuguese table, not the English one used as fallback;
  // English-only keys have to go through GetLocalizedString.
  EXPECT_EQ(w.Manager().GetCurrentLanguageStrings()->at("button_play"), "Jogar");
}

TEST(LocalizationManagerTest, CaseRulesUseTheSelectedCultureAlsoForEnglishTexts) {
  LocalizationWorld w;
  w.Load("pt-BR");
  // CamelCase raises the first letter of each word and FirstUpperCase that of the text alone, so
  // the same entry ends as "Olá Mundo" here and "Olá mundo" below.
  EXPECT_EQ(w.Manager().GetLocalizedStringWithPreprocessing("title", LocalizationPreprocess::CamelCase), "Olá Mundo");
  EXPECT_EQ(w.Manager().GetLocalizedStringWithPreprocessing("title", LocalizationPreprocess::FirstUpperCase),
            "Olá mundo");
  // This key is answered from the English table, which shows that the case rule runs after the
  // fallback has picked a text.
  EXPECT_EQ(w.Manager().GetLocalizedStringWithPreprocessing("only_english", LocalizationPreprocess::AllUpperCase),
            "ONLY IN ENGLISH");
  // A value outside the enumerators throws instead of returning the text without a case rule.
  EXPECT_THROW(w.Manager().GetLocalizedStringWithPreprocessing("title", static_cast<LocalizationPreprocess>(7)),
               std::out_of_range);
}

TEST(LocalizationManagerTest, ArabicTextsAreShapedAroundTheirTokens) {
  LocalizationWorld w;
  w.Load("ar");
  EXPECT_FALSE(LocalizationManager::IsLeftToRightLanguage(w.World()));
  // The expected values are built with ShapeArabic itself, so this test checks the order of pieces
  // and tokens; the letter forms are checked by the tests of LocalizationSupport.
  const auto shape = [](const char* text) { return LocalizationSupport::ShapeArabic(text); };
  // The pieces come out last to first while the tags keep their places: the word expected after
  // "</b>" is the one that opens the stored text.
  EXPECT_EQ(w.Manager().GetLocalizedString("rich"), shape("هنا") + "<b>" + shape("بك") + "</b>" + shape("مرحبا"));
  // '|' separates lines rather than pieces, so these two halves are shaped but not swapped.
  EXPECT_EQ(w.Manager().GetLocalizedString("two_runs"), shape("مرحبا") + "|" + shape("بك"));
  // The doubled braces format to a braced run, which stays as written.
  EXPECT_EQ(w.Manager().GetLocalizedString("braces"), shape(" مرحبا") + "{كلمة}");
  // English texts are processed for the Arabic selection as well; Latin letters keep their order.
  EXPECT_EQ(w.Manager().GetLocalizedString("button_play"), shape("العب"));
  EXPECT_EQ(w.Manager().GetLocalizedString("only_english"), "Only in English");
}

TEST(LocalizationManagerTest, DownloadedTableCountsOnlyWhenNewerThanTheBuiltInStrings) {
  // `play` is the text expected for button_play: "Jogar!" when the downloaded table was used,
  // "Jogar" when the built-in one stayed in force. `type` and `message` name the log entry that
  // explains the decision.
  struct Case {
    const char* downloaded;
    const char* play;
    LogType type;
    const char* message;
  };
  // The comparison with the built-in 1.4.2 is strict: 1.5 wins, while an equal 1.4.2 and the older
  // 1.4 are passed over with a plain log. A missing version, one that is not a number, or JSON
  // that breaks off is logged as an error, and the built-in strings stay.
  const std::vector<Case> cases{
      {R"({"orvo_i18n_version": "1.5", "button_play": "Jogar!", "new_key": "Novo"})", "Jogar!", LogType::kLog,
       "Loading language strings"},
      {R"({"orvo_i18n_version": "1.4.2", "button_play": "Jogar!"})", "Jogar", LogType::kLog,
       "No need to load remote strings (remote = 1.4.2, local = 1.4.2)"},
      {R"({"orvo_i18n_version": "1.4", "button_play": "Jogar!"})", "Jogar", LogType::kLog,
       "No need to load remote strings (remote = 1.4, local = 1.4.2)"},
      {R"({"button_play": "Jogar!"})", "Jogar", LogType::kError,
       "Downloaded strings do not contain orvo_i18n_version, ignoring"},
      {R"({"orvo_i18n_version": "new", "button_play": "Jogar!"})", "Jogar", LogType::kError,
       "Failed to load downloaded language: "},
      {R"({"orvo_i18n_version": "1.5", "button_play": )", "Jogar", LogType::kError,
       "Failed to load downloaded language: "},
  };
  for (const Case& c : cases) {
    LocalizationWorld w;
    // Written before Load, because the version gate runs while the tables are being loaded.
    w.WriteDownloaded("pt-BR.json", c.downloaded);
    w.Load("pt-BR");
    EXPECT_EQ(w.Manager().GetLocalizedString("button_play"), c.play) << c.downloaded;
    // No downloaded table here contains "greeting", yet it is answered in Portuguese even in the
    // accepted case: a newer table is laid over the built-in one and does not replace it.
    EXPECT_EQ(w.Manager().GetLocalizedString("greeting", "A"), "Olá A!") << c.downloaded;
    EXPECT_TRUE(w.Logged(c.type, c.message)) << c.downloaded;
  }
  LocalizationWorld newer;
  newer.WriteDownloaded("pt-BR.json", cases[0].downloaded);
  newer.Load("pt-BR");
  // A key that only the download has is found too, and the version entry stays in the table as an
  // ordinary text.
  EXPECT_EQ(newer.Manager().GetLocalizedString("new_key"), "Novo");
  EXPECT_EQ(newer.Manager().GetLocalizedString("orvo_i18n_version"), "1.5");
}

TEST(LocalizationManagerTest, UnparsableBuiltInTableIsEmptyAndLogged) {
  LocalizationWorld w;
  // This is valid JSON but an array, not an object of keys and texts, so the Portuguese table ends
  // up empty and lookups go on to English.
  w.WriteBuiltIn("pt-BR.json", "[1, 2]");
  w.Load("pt-BR");
  EXPECT_EQ(w.Manager().GetLocalizedString("button_play"), "Play");
  EXPECT_TRUE(w.Logged(LogType::kError, "Failed to load local localization at "));
  // A language without a built-in table reads empty, silently.
  LocalizationWorld portugal;
  portugal.Load("pt-PT");
  EXPECT_EQ(portugal.Manager().GetLocalizedString("button_play"), "Play");
  EXPECT_EQ(portugal.World().GetConsole().ErrorCount(), 0u);
}

TEST(LocalizationManagerTest, IdThatIsNoLanguageTagNamesNoFile) {
  LocalizationWorld w;
  // Would be read as Localization/../evil.json.
  ASSERT_TRUE(core::WriteFileAtomically(w.Root() / "streaming" / "evil.json", R"({"button_play": "EVIL"})"));
  w.Load("../evil");
  // The selection takes the id as given; it is the table lookup that refuses it. "Play" instead of
  // "EVIL" proves that the file outside the Localization folder was not read.
  EXPECT_EQ(w.Manager().SelectedLanguage(), "../evil");
  EXPECT_EQ(w.Manager().GetLocalizedString("button_play"), "Play");
}

TEST(LocalizationManagerTest, SetPreferredLanguageGuardsItsCallers) {
  LocalizationWorld w;
  bool completed = false;
  // The callback runs even though the call is refused, and without a frame being run, so a caller
  // waiting for completion does not hang.
  w.Manager().StartSetPreferredLanguage("pt-BR", [&] { completed = true; });
  EXPECT_TRUE(completed);
  EXPECT_TRUE(w.Logged(LogType::kError, "Cannot set language before initializing the lib."));
  // The manager is still uninitialized here, and an empty id throws instead of only logging.
  EXPECT_THROW(w.Manager().SetPreferredLanguage(""), std::invalid_argument);

  w.Load("pt-BR");
  // Same selection: completes at once, table kept.
  completed = false;
  w.Manager().StartSetPreferredLanguage("pt-BR", [&] { completed = true; });
  EXPECT_TRUE(completed);
  EXPECT_EQ(w.Manager().GetLocalizedString("button_play"), "Jogar");
  // Back to English: the selected table is dropped and the selection stored.
  completed = false;
  w.Manager().StartSetPreferredLanguage("en-US", [&] { completed = true; });
  // A real change of language may need frames to finish, unlike the repeated selection above, so
  // the test runs the world until the callback arrives.
  EXPECT_TRUE(w.RunUntil([&] { return completed; }));
  // No load follows the switch: English is answered from the table that was loaded beside the
  // Portuguese one.
  EXPECT_EQ(w.Manager().GetLocalizedString("button_play"), "Play");
  EXPECT_EQ(w.World().GetPreferences().GetString(LocalizationManager::KeyLocalizationSelectedLanguage), "en-US");
  EXPECT_TRUE(LocalizationManager::IsLeftToRightLanguage(w.World()));
}

TEST(LocalizationManagerTest, SystemLanguageComesFromTheDeviceWithFallbacks) {
  struct Case {
    const char* language_code;
    const char* region_code;
    const char* expected;
  };
  // An exact id wins. Portuguese from PT falls to pt-BR because pt-PT is not in this metadata,
  // Chinese is split by region (CN to zh-Hans, TW to zh-Hant), and French, which is not listed,
  // falls to en-US.
  const std::vector<Case> cases{
      {"pt", "BR", "pt-BR"}, {"pt", "PT", "pt-BR"},   {"ar", "EG", "ar"},
      {"fr", "FR", "en-US"}, {"zh", "CN", "zh-Hans"}, {"zh", "TW", "zh-Hant"},
  };
  for (const Case& c : cases) {
    LocalizationWorld w;
    w.WriteBuiltIn("localization_metadata.json",
                   R"({"build_time_languages": ["en-US", "pt-BR", "ar", "zh-Hans", "zh-Hant"],)"
                   R"( "orvo_i18n_version": "1.0", "using_keep_file": true})");
    w.Device().language_code = c.language_code;
    w.Device().region_code = c.region_code;
    w.Manager().Initialize("en-US");
    const std::optional<LocalizationLanguage> system = w.Manager().GetSystemLanguage();
    ASSERT_TRUE(system.has_value()) << c.language_code;
    EXPECT_EQ(system->Id(), c.expected) << c.language_code << "-" << c.region_code;
  }
  // With neither French nor en-US in the metadata there is no system language at all: the "en-US"
  // given to Initialize does not stand in for it.
  LocalizationWorld bare;
  bare.WriteBuiltIn("localization_metadata.json",
                    R"({"build_time_languages": ["pt-BR"], "orvo_i18n_version": "1.0", "using_keep_file": true})");
  bare.Device().language_code = "fr";
  bare.Manager().Initialize("en-US");
  EXPECT_FALSE(bare.Manager().GetSystemLanguage().has_value());
}

TEST(LocalizationManagerTest, InstanceIsTheLiveManager) {
  LocalizationWorld w;
  EXPECT_EQ(LocalizationManager::Instance(w.World()), &w.Manager());
  // Destroying the object ends the manager's life, so w.Manager() must not be used after this
  // line.
  w.World().DestroyImmediate(&w.Manager().GetGameObject());
  EXPECT_EQ(LocalizationManager::Instance(w.World()), nullptr);
  // Without a manager the direction defaults to left-to-right.
  EXPECT_TRUE(LocalizationManager::IsLeftToRightLanguage(w.World()));
}

}  // namespace
}  // namespace services
