#pragma once

// LocalizationManager holds every visible text of the game in the languages
// the build carries and answers each lookup by key, with arguments and an
// optional case rule. Texts live in flat strings tables, one per language:
// the built-in table in <streaming assets>/Localization and, over it, a
// newer table downloaded into <persistent data>/RemoteLocalization (used
// only while its own "orvo_i18n_version" beats the built-in strings
// version). The English table ("en-US") is always kept as the fallback; the
// selected language's table beside it. A lookup tries the selected table,
// then the English one, then answers the key itself; a text that fails to
// format is logged and the next table is tried.
//
// The manager is a component of a scene object; Instance is the live one
// (Singleton). Its selection is stored in the preferences under
// "Localization.SelectedLanguage". A language id names a file only when it
// is a well-formed language tag; any other id reads as a missing table.
// Messages go to the world's console as "[Orvo.LocalizationManager] " and
// the message. Frame-loop only; the one worker thread (the read of a
// downloaded table) only fills its own result.
//
// The resumable operations are routines: run them on any host (and co_await
// them), or start them on the manager with the Start... forms. Their
// completions run at their end, never inside the call that starts them
// unless they end at once (set before Initialize, same language).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "services/framework/singleton.h"
#include "services/localization_files.h"
#include "services/localization_format.h"
#include "services/localization_language.h"
#include "services/remote_assets_client.h"

namespace services {

class LocalizationManager final : public Singleton<LocalizationManager> {
 public:
  static constexpr const char* kFullTypeName = "Orvo.Modules.LocalizationManager";
  static constexpr const char* EnglishLangId = "en-US";
  static constexpr const char* KeyLocalizationSelectedLanguage = "Localization.SelectedLanguage";
  static constexpr Language DefaultLanguage = Language::English;
  static constexpr Language DefaultChineseLanguage = Language::ChineseSimplified;
  static constexpr const char* ChineseLanguageLocale = "zh";
  static constexpr const char* kMetadataFileName = "localization_metadata.json";
  static constexpr const char* kVersionKey = "orvo_i18n_version";
  static constexpr const char* kStringsLoadedMessage = "OnLocalizationManagerStringsLoaded";
  static constexpr const char* kLanguageChangedMessage = "OnLocalizationManagerLanguageChanged";

  using OnComplete = std::function<void()>;
  using OnDownloaded = std::function<void(RemoteAssetsClient::LocalizationStatus,
                                          const std::optional<RemoteAssetsClient::DownloadInfo>&)>;

  // Sets the folders, reads the metadata (its failure is a warning: version "0.0", the languages
  // read so far), selects `language_id` and makes the English table empty. Again: the same, with
  // a new empty English table.
  void Initialize(const std::string& language_id);
  bool Initialized() const { return english_.has_value(); }

  // The selection; read from the preferences (default "en-US") when not cached.
  std::string SelectedLanguage();
  // The build-time entry matching the selection; none when none matches.
  std::optional<LocalizationLanguage> SelectedLocalizationLanguage();
  // True unless the world's manager selects a right-to-left language (true without a manager).
  static bool IsLeftToRightLanguage(engine::World& world);
  const std::vector<LocalizationLanguage>& BuildTimeLanguages() const { return build_time_languages_; }
  const std::filesystem::path& StringsPath() const { return strings_path_; }
  const std::filesystem::path& DownloadedStringsPath() const { return downloaded_strings_path_; }
  // "0.0" when the metadata could not be read; "" before Initialize.
  const std::string& BuiltInStringsVersion() const { return built_in_version_; }

  // The build-time entry for the device's language ("<language code>-<region code>"); else the
  // Simplified Chinese entry for a "zh" device, else the English entry; none when the build
  // carries no fitting entry.
  std::optional<LocalizationLanguage> GetSystemLanguage();

  // The live table of the selection: English for "en-US" (or before Initialize: null), else the
  // selected table (null while not loaded). Callers may add entries.
  LocalizationTable* GetCurrentLanguageStrings();

  // The looked-up, formatted and case-ruled text, or the key (unformatted before Initialize).
  // Throws std::out_of_range naming "preprocess" for a rule outside the enumeration.
  std::string GetLocalizedStringWithPreprocessing(std::string_view key, LocalizationPreprocess preprocess,
                                                  const LocalizationArguments& arguments = {});
  std::string GetLocalizedString(std::string_view key, const LocalizationArguments& arguments = {}) {
    return GetLocalizedStringWithPreprocessing(key, LocalizationPreprocess::None, arguments);
  }
  template <
      typename... Args,
      std::enable_if_t<(sizeof...(Args) > 0) && (std::is_constructible_v<LocalizationArgument, Args> && ...), int> = 0>
  std::string GetLocalizedString(std::string_view key, Args&&... arguments) {
    return GetLocalizedString(key, LocalizationArguments{LocalizationArgument(std::forward<Args>(arguments))...});
  }

  // Deliver the message to every active localized text's object and the objects below it.
  static void BroadcastStringsLoadedMessage(engine::World& world);
  static void BroadcastLanguageChangedMessage(engine::World& world);

  // Loads the English table and, unless the selection is English, the selected one; then calls
  // `on_complete` (may be empty).
  engine::Routine LoadLanguageStrings(OnComplete on_complete = {});
  void StartLoadLanguageStrings(OnComplete on_complete);
  // Selects `language_id` (stored) and loads its table; then calls `on_complete`. Before
  // Initialize: logs the error and calls it at once; the current selection: calls it at once and
  // keeps the table. Sends no broadcast. Throws std::invalid_argument naming "languageId" for an
  // empty id.
  engine::Routine SetPreferredLanguage(const std::string& language_id, OnComplete on_complete = {});
  void StartSetPreferredLanguage(const std::string& language_id, OnComplete on_complete);

  // Downloads a newer table of the selection through `client` (gated by the built-in strings
  // version) and merges its entries into the live table of its language, unless the selection
  // changed meanwhile; then calls `on_complete` with the client's outcome. No broadcast.
  // REQUIRES: `client` and the manager outlive the routine (host it on the manager).
  engine::Routine DownloadStrings(RemoteAssetsClient& client, OnDownloaded on_complete, int32_t timeout_s);

 private:
  void Log(engine::LogType type, const std::string& message);
  void SelectLanguage(const std::string& id);
  void ReadMetadata();
  // The table of one language: built-in, then the newer downloaded entries.
  engine::Routine LoadTable(std::string id, std::shared_ptr<LocalizationTable> result);
  // LoadTable, then the table becomes `target` (a table of this manager).
  engine::Routine LoadInto(std::string id, std::optional<LocalizationTable>& target);
  static void Broadcast(engine::World& world, const char* message);
  engine::Routine SetPreferredLanguageSteps(std::string language_id, OnComplete on_complete);
  bool AcceptDownload(const LocalizationInfo& info);
  // The text of `table`'s `key` formatted and case-ruled; none when absent or not formattable.
  std::optional<std::string> Resolve(const LocalizationTable& table, std::string_view key,
                                     LocalizationPreprocess preprocess, const LocalizationArguments& arguments);
  const LocalizationLanguage* SelectedEntry();

  // Frame-loop state.
  std::filesystem::path strings_path_;
  std::filesystem::path downloaded_strings_path_;
  std::optional<std::string> selected_language_;
  std::optional<LocalizationTable> english_;
  std::optional<LocalizationTable> selected_table_;
  std::string built_in_version_;
  std::vector<LocalizationLanguage> build_time_languages_;
  // The entry matching the selection, for the selection it was found for: lookups need it each time.
  std::optional<std::pair<std::string, const LocalizationLanguage*>> selected_entry_;
};

}  // namespace services
