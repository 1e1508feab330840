/*
 * Loads strings tables, keeps the language selection and turns keys into finished texts.
 * Initialize comes first: it sets the folders, reads the build's languages and version, and
 * creates the English table whose presence marks the manager as initialized. Loading runs in
 * routines that build a table aside and then move it into the English or the selected slot, while
 * a download is merged into the table already there. Lookups read those two slots through Resolve,
 * which formats a text and then applies language support and the case rule. The selection can
 * change while a routine is suspended, so DownloadStrings compares it again before merging.
 */
#include "services/localization_manager.h"

#include <atomic>
#include <stdexcept>
#include <thread>
#include <utility>

#include "core/json/bounded_json.h"
#include "services/localization_support.h"
#include "services/localized_text.h"
#include "services/region.h"

namespace services {

namespace {

constexpr const char* kPrefix = "[Orvo.LocalizationManager] ";

// Lets the checks in ReadMetadata end in the same handler as the exceptions thrown by the
// libraries it calls.
class MetadataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What the worker that reads a downloaded table hands to the frame loop.
struct WorkerRead {
  LocalizationTable table;
  std::vector<std::string> warnings;
  // Publishes the other two fields: the frame loop may read them only after it has seen true here.
  std::atomic<bool> done{false};
};

// Runs on the worker thread, so it touches only its arguments and collects messages in `read` for
// the frame loop to log.
void ReadDownloadedTable(const std::filesystem::path& path, WorkerRead& read) {
  const FileReadResult file = FileUtils::LoadNow(path);
  if (file.error) {
    read.warnings.push_back("Failed to read downloaded JSON file " + path.string() + ": " + *file.error);
  } else {
    // There are three outcomes: a parse error, a parse that yields no table, and a table. The
    // double dereference below unwraps the parse result first and then the optional.
    core::Parsed<std::optional<LocalizationTable>> parse = ParseStringTable(file.text);
    if (!parse) {
      read.warnings.push_back("Failed to read downloaded JSON file " + path.string() + ": " + parse.Error());
    } else if (*parse) {
      read.table = std::move(**parse);
    } else {
      read.warnings.push_back("Could not deserialize json, string is: " + file.text);
    }
  }
  // Must stay the last step. The release store pairs with the acquire load in DownloadStrings,
  // which makes the table and warnings written above visible there.
  read.done.store(true, std::memory_order_release);
}

// Entries of `from` win and the others stay: merging {b:3, c:4} into {a:1, b:2} gives {a:1, b:3,
// c:4}.
void Merge(LocalizationTable& into, LocalizationTable&& from) {
  for (auto& [key, text] : from) into.insert_or_assign(key, std::move(text));
}

}  // namespace

void LocalizationManager::Log(engine::LogType type, const std::string& message) {
  GetWorld().GetConsole().Write(type, kPrefix + message);
}

// The order matters: ReadMetadata needs strings_path_, and Initialized() turns true only with the
// last step, once the folders, version and selection are in place.
void LocalizationManager::Initialize(const std::string& language_id) {
  const engine::Application& application = GetWorld().GetApplication();
  strings_path_ = application.StreamingAssetsPath() / "Localization";
  downloaded_strings_path_ = application.PersistentDataPath() / "RemoteLocalization";
  ReadMetadata();
  SelectLanguage(language_id);
  english_ = LocalizationTable{};
}

void LocalizationManager::ReadMetadata() {
  build_time_languages_.clear();
  // The cached entry points into build_time_languages_, so it has to be dropped whenever that list
  // is cleared.
  selected_entry_.reset();
  // Each failure in this block leads to one warning and the version "0.0". Languages added before
  // the failure stay: the list ["en-US", 5] leaves the "en-US" entry in place.
  try {
    const FileReadResult file = FileUtils::LoadNow(strings_path_ / kMetadataFileName);
    if (file.error) throw MetadataError(*file.error);
    const std::optional<core::Json> metadata = core::ParseBoundedJsonObject(file.text);
    if (!metadata) throw MetadataError("Failed to parse JSON file");
    if (!metadata->contains("build_time_languages")) {
      throw MetadataError("localization_metadata.json is incomplete (missing build_time_languages)");
    }
    if (!metadata->contains(kVersionKey)) {
      throw MetadataError("localization_metadata.json is incomplete (missing orvo_i18n_version)");
    }
    if (!metadata->contains("using_keep_file")) {
      throw MetadataError("localization_metadata.json is incomplete (missing using_keep_file)");
    }
    built_in_version_ = core::Get<std::string>(*metadata, kVersionKey);
    const core::Json& ids = metadata->at("build_time_languages");
    if (!ids.is_array()) throw MetadataError("build_time_languages is not an array");
    for (const core::Json& id : ids) {
      if (!id.is_string()) throw MetadataError("build_time_languages holds a value that is not a text");
      build_time_languages_.push_back(LanguageForBuildId(id.get<std::string>()));
    }
  } catch (const std::exception& error) {
    Log(engine::LogType::kWarning, std::string("Failed to load localization_metadata.json: ") + error.what());
    // Overwrites a version that was already read when the language list turned out bad. The value
    // is not empty, so AcceptDownload compares it instead of accepting every download.
    built_in_version_ = "0.0";
  }
}

// The preferences are read only while nothing is cached; SelectLanguage fills the cache as well.
std::string LocalizationManager::SelectedLanguage() {
  if (!selected_language_) {
    selected_language_ = GetWorld().GetPreferences().GetString(KeyLocalizationSelectedLanguage, EnglishLangId);
  }
  return *selected_language_;
}

// Updates the cache and the stored preference together so that they agree. selected_entry_ needs
// no reset, because SelectedEntry notices that the id has changed.
void LocalizationManager::SelectLanguage(const std::string& id) {
  selected_language_ = id;
  engine::Preferences& preferences = GetWorld().GetPreferences();
  preferences.SetString(KeyLocalizationSelectedLanguage, id);
  preferences.Save();
}

// Remembers the search result for the current id, including a null one, so a selection that the
// build does not list does not run every pattern again on each lookup. The pointer is valid until
// ReadMetadata rebuilds the list.
const LocalizationLanguage* LocalizationManager::SelectedEntry() {
  const std::string selected = SelectedLanguage();
  if (!selected_entry_ || selected_entry_->first != selected) {
    selected_entry_.emplace(selected, FindLanguage(build_time_languages_, selected));
  }
  return selected_entry_->second;
}

// Returns a copy, so the caller holds no pointer into a list that Initialize clears.
std::optional<LocalizationLanguage> LocalizationManager::SelectedLocalizationLanguage() {
  const LocalizationLanguage* entry = SelectedEntry();
  return entry ? std::optional<LocalizationLanguage>(*entry) : std::nullopt;
}

bool LocalizationManager::IsLeftToRightLanguage(engine::World& world) {
  LocalizationManager* manager = Instance(world);
  const LocalizationLanguage* entry = manager ? manager->SelectedEntry() : nullptr;
  return !entry || !IsRightToLeftLanguage(entry->GetLanguage());
}

// Matching uses each entry's pattern and not its id, so a device reporting "en" and "AU" can get
// an "en-US" entry, whose pattern is "^en".
std::optional<LocalizationLanguage> LocalizationManager::GetSystemLanguage() {
  engine::World& world = GetWorld();
  const std::string code = Region::Locale(world);
  const std::string id = code + "-" + Region::Id(world);
  if (const LocalizationLanguage* entry = FindLanguage(build_time_languages_, id)) return *entry;
  // Catches ids such as "zh-CN", which neither Chinese pattern matches. Unless the build lists
  // that id itself, the device gets the first Simplified entry.
  const Language wanted = code == ChineseLanguageLocale ? DefaultChineseLanguage : DefaultLanguage;
  for (const LocalizationLanguage& entry : build_time_languages_) {
    if (entry.GetLanguage() == wanted) return entry;
  }
  return std::nullopt;
}

// The pointer leads into the manager's own table. One to the selected table goes stale when
// SetPreferredLanguageSteps resets it, so it should not be kept across a language change.
LocalizationTable* LocalizationManager::GetCurrentLanguageStrings() {
  if (!english_ || SelectedLanguage() == EnglishLangId) return english_ ? &*english_ : nullptr;
  return selected_table_ ? &*selected_table_ : nullptr;
}

// Formatting comes first, so language support and the case rule act on the inserted arguments too:
// "Hello {0}!" with "Ana" under AllUpperCase becomes "HELLO ANA!".
std::optional<std::string> LocalizationManager::Resolve(const LocalizationTable& table, std::string_view key,
                                                        LocalizationPreprocess preprocess,
                                                        const LocalizationArguments& arguments) {
  const auto found = table.find(std::string(key));
  if (found == table.end()) return std::nullopt;
  std::string text;
  try {
    text = FormatLocalizedText(found->second, arguments);
  } catch (const LocalizationFormatError& error) {
    Log(engine::LogType::kError, std::string("Format exception: ") + error.what());
    // Returned for a text that cannot be formatted just as for an absent key, so the caller moves
    // on to its next fallback in both cases.
    return std::nullopt;
  }
  // Without a matching entry there is no right-to-left support and the invariant culture applies.
  const LocalizationLanguage* entry = SelectedEntry();
  if (entry && LocalizationSupport::NeedsSupport(entry->GetLanguage())) {
    text = LocalizationSupport::ApplyLanguageSupport(text, entry->GetLanguage());
  }
  // Stands outside the try block, so the std::out_of_range for an unknown rule reaches the caller
  // instead of counting as a missing text.
  return ApplyCaseRule(text, preprocess, entry ? entry->CultureInfo() : "");
}

// An English fallback text still goes through the selected language's support and case rules,
// because Resolve takes those from SelectedEntry and not from the table.
std::string LocalizationManager::GetLocalizedStringWithPreprocessing(std::string_view key,
                                                                     LocalizationPreprocess preprocess,
                                                                     const LocalizationArguments& arguments) {
  if (!english_) return std::string(key);
  if (selected_table_) {
    if (std::optional<std::string> text = Resolve(*selected_table_, key, preprocess, arguments)) return *text;
  }
  if (std::optional<std::string> text = Resolve(*english_, key, preprocess, arguments)) return *text;
  return std::string(key);
}

void LocalizationManager::Broadcast(engine::World& world, const char* message) {
  for (LocalizedText* text : world.FindObjectsOfType<LocalizedText>()) text->GetGameObject().BroadcastMessage(message);
}

void LocalizationManager::BroadcastStringsLoadedMessage(engine::World& world) {
  Broadcast(world, kStringsLoadedMessage);
}

void LocalizationManager::BroadcastLanguageChangedMessage(engine::World& world) {
  Broadcast(world, kLanguageChangedMessage);
}

// The table is built aside and moved into `target` only at the end, so lookups during the load
// still see what was there before. A language without files ends as an empty table, not as an
// absent one. `target` is a reference held across the suspension, so it must outlive the routine.
engine::Routine LocalizationManager::LoadInto(std::string id, std::optional<LocalizationTable>& target) {
  auto table = std::make_shared<LocalizationTable>();
  engine::Routine load = LoadTable(std::move(id), table);
  co_await std::move(load);
  target = std::move(*table);
}

engine::Routine LocalizationManager::LoadTable(std::string id, std::shared_ptr<LocalizationTable> result) {
  // Every early exit below leaves a usable result: an empty table, or the built-in one when only
  // the download drops out.
  result->clear();
  // The id becomes part of two file paths below, so something like "../en" has to stop here.
  if (!IsWellFormedLanguageTag(id)) co_return;
  const std::filesystem::path built_in_path = strings_path_ / (id + ".json");
  auto built_in = std::make_shared<FileReadResult>();
  engine::Routine read_built_in = FileUtils::LoadAsync(built_in_path, built_in);
  co_await std::move(read_built_in);
  // A built-in file that cannot be read is not logged and does not end the load, so a language
  // that exists only as a download can still be filled from it.
  if (!built_in->error) {
    core::Parsed<std::optional<LocalizationTable>> parse = ParseStringTable(built_in->text);
    if (!parse) {
      Log(engine::LogType::kError,
          "Failed to load local localization at " + built_in_path.string() + ": " + parse.Error());
    } else if (*parse) {
      *result = std::move(**parse);
    }
  }

  const std::filesystem::path downloaded_path = downloaded_strings_path_ / (id + ".json");
  std::error_code missing;
  // Having no download is the ordinary case and ends quietly. The error_code overload keeps a file
  // system error from being thrown.
  if (!std::filesystem::exists(downloaded_path, missing)) co_return;
  auto downloaded = std::make_shared<FileReadResult>();
  engine::Routine read_downloaded = FileUtils::LoadAsync(downloaded_path, downloaded);
  co_await std::move(read_downloaded);
  if (downloaded->error) {
    Log(engine::LogType::kError, "Failed to load downloaded language json: " + *downloaded->error);
    co_return;
  }
  core::Parsed<std::optional<LocalizationTable>> parse = ParseStringTable(downloaded->text);
  if (!parse) {
    Log(engine::LogType::kError, "Failed to load downloaded language: " + parse.Error());
    co_return;
  }
  if (!*parse) co_return;
  LocalizationTable& downloaded_table = **parse;
  // The version is an ordinary entry of the strings table, so it is looked up like a text and is
  // merged along with the others.
  const auto version = downloaded_table.find(kVersionKey);
  if (version == downloaded_table.end()) {
    Log(engine::LogType::kError, "Downloaded strings do not contain orvo_i18n_version, ignoring");
    co_return;
  }
  try {
    // Equal versions keep the built-in texts too: "1.4" against "1.4" compares as 0 and the
    // download is skipped. Only a negative result, meaning an older built-in version, reaches the
    // merge.
    if (CompareLocalizationVersions(built_in_version_, version->second) >= 0) {
      Log(engine::LogType::kLog,
          "No need to load remote strings (remote = " + version->second + ", local = " + built_in_version_ + ")");
      co_return;
    }
  } catch (const std::invalid_argument& error) {
    Log(engine::LogType::kError, std::string("Failed to load downloaded language: ") + error.what());
    co_return;
  }
  // Merging instead of replacing keeps the built-in texts whose keys the download lacks.
  Merge(*result, std::move(downloaded_table));
}

engine::Routine LocalizationManager::LoadLanguageStrings(OnComplete on_complete) {
  // Copied once, so the log line, the comparison and the load below all use the same id across the
  // suspensions.
  const std::string selected = SelectedLanguage();
  Log(engine::LogType::kLog, "Loading language strings for " + selected);
  engine::Routine load_english = LoadInto(EnglishLangId, english_);
  co_await std::move(load_english);
  if (selected != EnglishLangId) {
    engine::Routine load_selected = LoadInto(selected, selected_table_);
    co_await std::move(load_selected);
  }
  if (on_complete) on_complete();
}

void LocalizationManager::StartLoadLanguageStrings(OnComplete on_complete) {
  StartRoutine(LoadLanguageStrings(std::move(on_complete)));
}

// Deliberately not a coroutine itself: the check runs and throws in the call, not at some later
// resumption. It also hands the id on by value, so the steps do not depend on the caller's string.
engine::Routine LocalizationManager::SetPreferredLanguage(const std::string& language_id, OnComplete on_complete) {
  if (language_id.empty()) throw std::invalid_argument("Value cannot be null. (Parameter 'languageId')");
  return SetPreferredLanguageSteps(language_id, std::move(on_complete));
}

void LocalizationManager::StartSetPreferredLanguage(const std::string& language_id, OnComplete on_complete) {
  StartRoutine(SetPreferredLanguage(language_id, std::move(on_complete)));
}

// Each path ends in on_complete, including the one that only logs an error and the one where the
// language is already selected.
engine::Routine LocalizationManager::SetPreferredLanguageSteps(std::string language_id, OnComplete on_complete) {
  if (!Initialized()) {
    Log(engine::LogType::kError, "Cannot set language before initializing the lib.");
  } else if (language_id != SelectedLanguage()) {
    Log(engine::LogType::kLog, "Selecting language " + language_id);
    SelectLanguage(language_id);
    // Dropped before the load starts, so lookups fall back to English meanwhile instead of showing
    // the previous language. For English itself no second table is needed and the slot stays
    // empty.
    selected_table_.reset();
    if (language_id != EnglishLangId) {
      engine::Routine load = LoadInto(language_id, selected_table_);
      co_await std::move(load);
    }
  }
  if (on_complete) on_complete();
}

// Decides whether a described file is worth downloading, using only its metadata. With "1.0" built
// in and "1.2" described the comparison is negative and the download goes ahead; an equal or older
// remote version is refused.
bool LocalizationManager::AcceptDownload(const LocalizationInfo& info) {
  const auto described = info.metadata.find(kVersionKey);
  if (described == info.metadata.end()) {
    Log(engine::LogType::kError,
        "File metadata does not contain the orvo_i18n_version key, it means it was updated without the i18n command "
        "line tool, ignoring download");
    return false;
  }
  // With no built-in version there is nothing to compare, so the download is accepted. Failed
  // metadata does not lead here, since ReadMetadata then sets "0.0".
  if (built_in_version_.empty()) {
    Log(engine::LogType::kWarning,
        "Local language version was not found, this implies that the language is not available locally or it is "
        "incomplete (.localization.keep), will download it from the server.");
    return true;
  }
  try {
    const int order = CompareLocalizationVersions(built_in_version_, described->second);
    if (order == 0) {
      Log(engine::LogType::kLog,
          "Remote version is the same as local one, ignoring download (version: " + built_in_version_ + ")");
      return false;
    }
    if (order > 0) {
      Log(engine::LogType::kLog, "Remote version is the SMALLER than local one, ignoring download (local: " +
                                     built_in_version_ + ", remote: " + described->second + ")");
      return false;
    }
    return true;
  } catch (const std::invalid_argument& error) {
    Log(engine::LogType::kError, "Failed to create version objects from strings " + built_in_version_ + " and " +
                                     described->second + ", ignoring remote download: " + error.what());
    return false;
  }
}

engine::Routine LocalizationManager::DownloadStrings(RemoteAssetsClient& client, OnDownloaded on_complete,
                                                     int32_t timeout_s) {
  const std::string language = SelectedLanguage();
  Log(engine::LogType::kLog, "Requesting download for " + language);
  struct Ending {
    bool done = false;
    // The outcome reported if the download ends without calling `record`.
    RemoteAssetsClient::LocalizationStatus status = RemoteAssetsClient::LocalizationStatus::NetworkError;
    std::optional<RemoteAssetsClient::DownloadInfo> info;
  };
  // Shared with the callback, so the callback's writes have a valid target for as long as the
  // client keeps it.
  auto ending = std::make_shared<Ending>();
  // Named first: g++ 12 destroys lambdas written inside a co_await expression twice.
  RemoteAssetsClient::OnComplete record = [ending](RemoteAssetsClient::LocalizationStatus status,
                                                   const std::optional<RemoteAssetsClient::DownloadInfo>& info) {
    ending->done = true;
    ending->status = status;
    ending->info = info;
  };
  RemoteAssetsClient::OnInfo gate = [this](const LocalizationInfo& info) { return AcceptDownload(info); };
  engine::Routine download = client.DownloadLocalizationFile(language, downloaded_strings_path_, std::move(record),
                                                             std::move(gate), timeout_s);
  co_await std::move(download);
  Log(engine::LogType::kLog, std::string("Download finished: ") + ToString(ending->status));
  if (ending->status == RemoteAssetsClient::LocalizationStatus::SameLanguageDownloaded && ending->info) {
    // Checked before the read so that no worker is started for a table that would be discarded.
    if (SelectedLanguage() != ending->info->language) {
      Log(engine::LogType::kWarning, "The language was changed before it was finished being downloaded!");
    } else {
      auto read = std::make_shared<WorkerRead>();
      // The worker gets its own shared pointer and a copy of the path, so it uses nothing of the
      // manager. Should the routine be destroyed while waiting, the jthread destructor joins,
      // which blocks until the read has ended.
      std::jthread worker([read, path = ending->info->path] { ReadDownloadedTable(path, *read); });
      // Suspends the routine instead of blocking on the thread, so the frame loop keeps running
      // during the read.
      engine::WaitUntil finished{[read] { return read->done.load(std::memory_order_acquire); }};
      co_await std::move(finished);
      // Returns almost at once, because setting `done` is the worker's last step.
      worker.join();
      for (std::string& warning : read->warnings) Log(engine::LogType::kWarning, warning);
      // The selection may have changed while the worker read.
      if (SelectedLanguage() != ending->info->language) {
        Log(engine::LogType::kWarning, "The language was changed before it was finished being downloaded!");
      } else if (ending->info->language == EnglishLangId) {
        // Without an English table, as before Initialize, the entries are dropped: creating one
        // here would make Initialized() true.
        if (english_) Merge(*english_, std::move(read->table));
      } else {
        // The download may arrive before the selected table was loaded. The new table then holds
        // only the downloaded entries, and other keys fall back to English.
        if (!selected_table_) selected_table_ = LocalizationTable{};
        Merge(*selected_table_, std::move(read->table));
      }
    }
  }
  // Reports the client's outcome alone: a table that could not be read or was discarded after a
  // language change shows up only as a warning in the log.
  if (on_complete) on_complete(ending->status, ending->info);
}

}  // namespace services
