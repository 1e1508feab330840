#pragma once

// RemoteAssetsClient asks the remote-assets service for the description of
// the newest strings table of one language, decides whether it is newer
// than the last one downloaded, downloads it into a strings folder and
// records what it downloaded there: <language>.json (the table as served)
// and <language>_meta.json (the description as served). Both names take the
// language from the description, and only when it is a well-formed language
// tag; files are written to a temporary name and renamed inside the folder.
// Query values are percent-encoded. Both requests have a time-out and a size
// limit. Every outcome is reported once, through the completion, at the end
// of the routine; nothing throws to the caller. Messages go to the world's
// console as "[RemoteAssetsClient] " and the message.
//
// Frame-loop only: the requests run on the given HTTP client, which its
// owner polls every frame (net::PollEveryFrame).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/console.h"
#include "platform/engine/routine.h"
#include "platform/net/http_client.h"

namespace services {

// The service's description of a strings table.
struct LocalizationInfo {
  std::string url;
  // May differ from the language asked for.
  std::string language;
  // The table's revision on the service; higher is newer.
  int64_t version = 0;
  int64_t assetSize = 0;
  // Free properties; "orvo_i18n_version" carries the strings version.
  std::map<std::string, std::string> metadata;
};

class RemoteAssetsClient {
 public:
  enum class LocalizationStatus : int32_t {
    SameLanguageDownloaded = 0,
    DifferentLanguageDownloaded = 1,
    Latest = 2,
    UserCancel = 3,
    NotFound = 4,
    ServerError = 5,
    NetworkError = 6,
    DownloadS3Error = 7,
  };

  struct DownloadInfo {
    // Where the table was written.
    std::filesystem::path path;
    // The language the service described.
    std::string language;
  };

  using OnComplete = std::function<void(LocalizationStatus, const std::optional<DownloadInfo>&)>;
  // Answers whether the described table may be downloaded.
  using OnInfo = std::function<bool(const LocalizationInfo&)>;

  static constexpr const char* kPlatform = "android";
  // Why 64 KiB: a description is a few hundred bytes.
  static constexpr int64_t kMaxDescriptionBytes = 64 * 1024;
  // Why 16 MiB: the largest table the manager reads.
  static constexpr int64_t kMaxTableBytes = 16LL * 1024 * 1024;
  // Why 60 s: a table of a few hundred kilobytes arrives in seconds on a poor mobile link; a stalled
  // store must not hold the start-up task for ever.
  static constexpr int32_t kTableDownloadTimeoutS = 60;
  // Why 10 s: used when the caller gives no positive time-out; a description is one small answer.
  static constexpr int32_t kDefaultDescriptionTimeoutS = 10;

  // `api_url` without a trailing '/'. REQUIRES: http != nullptr.
  RemoteAssetsClient(std::string api_url, std::string project_name, int64_t build_number,
                     std::shared_ptr<net::IHttpClient> http, engine::Console& console);

  // A routine (host it on any component): describes, gates and downloads the table of `language`
  // into `folder` (created when missing), then calls `on_complete` once with the outcome and, for
  // the two "downloaded" outcomes only, the download info. `timeout_s` bounds the description
  // request (kDefaultDescriptionTimeoutS when not positive). Outcomes:
  //   NetworkError     no answer, or the time-out ran out
  //   NotFound         the service answered 404
  //   ServerError      another HTTP error, or an answer that is no description or names no
  //                    well-formed language
  //   Latest           the stored description is as new or newer, or unreadable (then deleted)
  //   UserCancel       `on_info` refused the description
  //   DownloadS3Error  the table's download or its write failed; the stored description stays
  //   SameLanguageDownloaded, DifferentLanguageDownloaded (the described language differs)
  engine::Routine DownloadLocalizationFile(std::string language, std::filesystem::path folder, OnComplete on_complete,
                                           OnInfo on_info, int32_t timeout_s);

  // The description request's address for `language`.
  std::string DescriptionUrl(const std::string& language) const;

 private:
  void Log(engine::LogType type, const std::string& message) const;

  // Fixed after construction.
  const int64_t build_number_;
  const std::string project_name_;
  const std::string api_url_;
  const std::shared_ptr<net::IHttpClient> http_;
  engine::Console& console_;
};

const char* ToString(RemoteAssetsClient::LocalizationStatus status);

}  // namespace services
