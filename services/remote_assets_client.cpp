/*
 * Downloads a localization table in two HTTP exchanges, with a version check between them. The
 * first answer is parsed into a description, whose language picks the stored metadata file to
 * compare with. Only a newer version that the caller doesn't refuse leads to the second request,
 * for the table itself. The table is written first and the raw description after it, because that
 * description is what later runs read as proof of the downloaded version. Each early exit passes
 * through one local helper that reports the outcome, and the routine ends there.
 */
#include "services/remote_assets_client.h"

#include <system_error>
#include <utility>

#include "core/atomic_file.h"
#include "core/config/defines.h"
#include "core/json/bounded_json.h"
#include "services/framework/text_parsing.h"
#include "services/localization_files.h"
#include "services/localization_language.h"

namespace services {

namespace {

using Status = RemoteAssetsClient::LocalizationStatus;

// Shared by the HTTP callback and the waiting routine. `done` is set after the response is stored
// and also tells PendingRequest that there is nothing left to cancel.
struct Exchange {
  bool done = false;
  net::HttpResponse response;
};

// Cancels the request when the routine ends before its answer.
class PendingRequest {
 public:
  PendingRequest(net::IHttpClient& http, uint64_t id, std::shared_ptr<const Exchange> exchange)
      : http_(http), id_(id), exchange_(std::move(exchange)) {}
  ~PendingRequest() {
    if (!exchange_->done) http_.Cancel(id_);
  }
  // A copy would cancel the same request a second time on destruction.
  PendingRequest(const PendingRequest&) = delete;
  PendingRequest& operator=(const PendingRequest&) = delete;

 private:
  net::IHttpClient& http_;
  const uint64_t id_;
  const std::shared_ptr<const Exchange> exchange_;
};

// Sends one request and suspends until its callback has filled `exchange`. The callback holds its
// own shared pointer, so an answer that arrives after the routine was destroyed still writes to
// live memory. The caller reads the result from the exchange, since the routine itself returns no
// value.
engine::Routine Fetch(net::IHttpClient& http, net::HttpRequest request, std::shared_ptr<Exchange> exchange) {
  const uint64_t id = http.Send(std::move(request), [exchange](const net::HttpResponse& response) {
    exchange->response = response;
    exchange->done = true;
  });
  // Lives in the coroutine frame, so destroying the suspended routine runs its destructor and
  // cancels the request. After a normal answer `done` is true and the destructor does nothing.
  const PendingRequest pending(http, id, exchange);
  engine::WaitUntil answered{[exchange] { return exchange->done; }};
  co_await std::move(answered);
}

// The description, or why the answer is none.
struct Description {
  std::optional<LocalizationInfo> info;
  bool nothing = false;
  std::string error;
};

// Has three results: `info` set for a usable description, `nothing` for an empty or null body, and
// otherwise the reason in `error`. The caller tests `nothing` first, as `error` is empty in that
// case.
Description ParseDescription(std::string_view body) {
  Description description;
  const std::string_view trimmed = TrimText(body);
  if (trimmed.empty() || trimmed == "null") {
    description.nothing = true;
    return description;
  }
  const std::optional<core::Json> object = core::ParseBoundedJson(trimmed);
  if (!object) {
    description.error = "the text is not JSON";
    return description;
  }
  if (object->is_null()) {
    description.nothing = true;
    return description;
  }
  try {
    // Filled in locally and moved out only at the end, so an error halfway through leaves `info`
    // empty instead of partly set.
    LocalizationInfo info;
    info.url = core::Get<std::string>(*object, "url");
    info.language = core::Get<std::string>(*object, "language");
    // A description without a version counts as revision 0, which is never newer than a stored
    // revision of 0 or more.
    info.version = core::GetWithDefault<int64_t>(*object, "version", 0);
    info.assetSize = core::GetWithDefault<int64_t>(*object, "assetSize", 0);
    const core::Json metadata = core::Get<core::Json>(*object, "metadata");
    if (!metadata.is_null()) {
      for (const auto& [key, value] : core::ToDictionary<std::string>(metadata)) info.metadata[key] = value;
    }
    description.info = std::move(info);
  } catch (const core::JsonError& error) {
    description.error = error.what();
  }
  return description;
}

}  // namespace

// The switch has no default, which lets compilers warn when a new status is not handled. "Unknown"
// covers integers cast to the enum that match no enumerator.
const char* ToString(RemoteAssetsClient::LocalizationStatus status) {
  switch (status) {
    case Status::SameLanguageDownloaded:
      return "SameLanguageDownloaded";
    case Status::DifferentLanguageDownloaded:
      return "DifferentLanguageDownloaded";
    case Status::Latest:
      return "Latest";
    case Status::UserCancel:
      return "UserCancel";
    case Status::NotFound:
      return "NotFound";
    case Status::ServerError:
      return "ServerError";
    case Status::NetworkError:
      return "NetworkError";
    case Status::DownloadS3Error:
      return "DownloadS3Error";
  }
  return "Unknown";
}

RemoteAssetsClient::RemoteAssetsClient(std::string api_url, std::string project_name, int64_t build_number,
                                       std::shared_ptr<net::IHttpClient> http, engine::Console& console)
    : build_number_(build_number),
      project_name_(std::move(project_name)),
      api_url_(std::move(api_url)),
      http_(std::move(http)),
      console_(console) {}

// Language and project name are encoded because a character such as '&' in them would otherwise
// begin another query parameter.
std::string RemoteAssetsClient::DescriptionUrl(const std::string& language) const {
  return api_url_ + "/api/url/localization?language=" + core::PercentEncode(language) + "&platform=" + kPlatform +
         "&buildNumber=" + std::to_string(build_number_) + "&projectName=" + core::PercentEncode(project_name_);
}

void RemoteAssetsClient::Log(engine::LogType type, const std::string& message) const {
  console_.Write(type, "[RemoteAssetsClient] " + message);
}

// The routine uses the client's members after each suspension, so the client must outlive it. The
// parameters taken by value live in the coroutine frame and stay valid throughout.
engine::Routine RemoteAssetsClient::DownloadLocalizationFile(std::string language, std::filesystem::path folder,
                                                             OnComplete on_complete, OnInfo on_info,
                                                             int32_t timeout_s) {
  // Accepts an empty completion, so callers may ignore the outcome. The reference it captures
  // points to the parameter in the coroutine frame, which lasts as long as the routine.
  const auto end = [&on_complete](Status status, std::optional<DownloadInfo> info = std::nullopt) {
    if (on_complete) on_complete(status, info);
  };

  net::HttpRequest describe;
  describe.url = DescriptionUrl(language);
  // Zero and negative values select the default: 0 gives 10 seconds, 3 stays 3.
  describe.timeout_s = timeout_s > 0 ? timeout_s : kDefaultDescriptionTimeoutS;
  describe.max_response_bytes = kMaxDescriptionBytes;
  auto answer = std::make_shared<Exchange>();
  engine::Routine describing = Fetch(*http_, std::move(describe), answer);
  co_await std::move(describing);
  const net::HttpResponse& response = answer->response;
  // Tested before the general error branch, which would otherwise report an oversized answer as a
  // NetworkError although the server did respond.
  if (response.error == net::HttpError::kTooLarge) {
    Log(engine::LogType::kError,
        "Unknown error from server (" + std::to_string(response.status) + "): " + response.ErrorText());
    co_return end(Status::ServerError);
  }
  if (response.error != net::HttpError::kNone || response.status == 0) {
    Log(engine::LogType::kError, "Failed to get info from remote assets: " + response.ErrorText());
    co_return end(Status::NetworkError);
  }
  // Has to precede the Ok() test, which would turn a missing table into a ServerError.
  if (response.status == 404) co_return end(Status::NotFound);
  if (!response.Ok()) {
    Log(engine::LogType::kError,
        "Unknown error from server (" + std::to_string(response.status) + "): " + response.ErrorText());
    co_return end(Status::ServerError);
  }
  const Description description = ParseDescription(response.body);
  if (description.nothing) {
    Log(engine::LogType::kError, "Failed to parse json from server");
    co_return end(Status::ServerError);
  }
  if (!description.info) {
    Log(engine::LogType::kError, "Failed to deserialize localization metadata: " + description.error);
    Log(engine::LogType::kError, response.body);
    co_return end(Status::ServerError);
  }
  const LocalizationInfo& info = *description.info;
  // The language becomes two file names.
  if (!IsWellFormedLanguageTag(info.language)) {
    Log(engine::LogType::kError, "The localization metadata names no valid language, ignoring download");
    co_return end(Status::ServerError);
  }

  // Named after the language the service described, not the one asked for. If "pt" is answered
  // with "pt-BR", the version is compared with pt-BR_meta.json.
  const std::filesystem::path meta_path = folder / (info.language + "_meta.json");
  auto stored = std::make_shared<FileReadResult>();
  engine::Routine reading = FileUtils::LoadAsync(meta_path, stored);
  co_await std::move(reading);
  // Stays true when the metadata file can't be loaded, as on a first run, so the table is then
  // fetched without a version comparison.
  bool download = true;
  if (!stored->error) {
    const std::optional<core::Json> object = core::ParseBoundedJsonObject(stored->text);
    std::optional<int64_t> stored_version;
    std::string failure = "the text is not a JSON object";
    if (object) {
      try {
        // A stored object without a version counts as 0, so a remote version of 1 is still
        // downloaded.
        stored_version = core::GetWithDefault<int64_t>(*object, "version", 0);
      } catch (const core::JsonError& error) {
        failure = error.what();
      }
    }
    if (!stored_version) {
      Log(engine::LogType::kError, "Failed to read metadata file in: " + meta_path.string() + ": " + failure);
      std::error_code ignored;
      std::filesystem::remove(meta_path, ignored);
      download = false;
    } else if (*stored_version == info.version) {
      Log(engine::LogType::kLog, "Local version is the same as the remote, skipping download");
      download = false;
    } else if (*stored_version > info.version) {
      Log(engine::LogType::kLog, "Local version is larger than the remote, skipping download");
      download = false;
    }
  }
  if (!download) co_return end(Status::Latest);
  // Asked only once a newer table is known to exist and before it is requested, so a refusal costs
  // no table transfer. Without an `on_info` the download goes ahead.
  if (on_info && !on_info(info)) co_return end(Status::UserCancel);

  net::HttpRequest fetch;
  fetch.url = info.url;
  fetch.timeout_s = kTableDownloadTimeoutS;
  fetch.max_response_bytes = kMaxTableBytes;
  auto table = std::make_shared<Exchange>();
  engine::Routine downloading = Fetch(*http_, std::move(fetch), table);
  co_await std::move(downloading);
  if (!table->response.Ok()) {
    Log(engine::LogType::kLog, "Failed to download from S3: " + table->response.ErrorText());
    co_return end(Status::DownloadS3Error);
  }
  const std::filesystem::path table_path = folder / (info.language + ".json");
  // This must succeed before the metadata is written. In the reverse order, a failed table write
  // would leave the new version on record, and later runs would skip the table they lack.
  if (!core::WriteFileAtomically(table_path, table->response.body)) {
    Log(engine::LogType::kLog, "Failed to download from S3: cannot write " + table_path.string());
    co_return end(Status::DownloadS3Error);
  }
  // Stores the first answer's body unchanged. `response` still refers to it because `answer` keeps
  // that exchange alive, while the table has an exchange of its own.
  if (!core::WriteFileAtomically(meta_path, response.body)) {
    // The table is in place; a missing description only makes the next run download it again.
    Log(engine::LogType::kWarning, "Failed to write metadata file " + meta_path.string());
  }
  // Compares the exact text, so asking for "en" and receiving "en-US" counts as a different
  // language.
  const Status status =
      info.language == language ? Status::SameLanguageDownloaded : Status::DifferentLanguageDownloaded;
  end(status, DownloadInfo{table_path, info.language});
}

}  // namespace services
