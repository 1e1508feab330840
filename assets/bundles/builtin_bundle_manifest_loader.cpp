/*
 * Reads a manifest from the shipped-files folder and passes its text to the parser. LoadManifest
 * picks an HTTP GET or a direct file read by the form of the path; both routes limit the size and
 * end in Deliver, which turns the parse result into one of the two actions.
 */
#include "assets/bundles/builtin_bundle_manifest_loader.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/engine/world.h"

namespace assets {

namespace {

void Deliver(std::string_view text, const ManifestComplete& complete, const ManifestFailure& failure) {
  ParsedAssetBundleCollection parsed = AssetBundleCollection::Parse(text);
  if (parsed) {
    if (complete) complete(*std::move(parsed));
  } else if (failure) {
    failure(parsed.Error());
  }
}

}  // namespace

ShippedFileManifestLoader::ShippedFileManifestLoader(engine::World& world, std::shared_ptr<net::IHttpClient> http,
                                                     std::string file_name, std::string missing_prefix)
    : world_(world),
      http_(std::move(http)),
      file_name_(std::move(file_name)),
      missing_prefix_(std::move(missing_prefix)) {}

void ShippedFileManifestLoader::LoadManifest(ManifestComplete complete, ManifestFailure failure) {
  const std::string path = (world_.GetApplication().StreamingAssetsPath() / file_name_).string();
  if (path.find("://") != std::string::npos) {
    if (!http_) {
      if (failure) failure("No HTTP client to read " + path);
      return;
    }
    net::HttpRequest request;
    request.url = path;
    request.timeout_s = kArchiveTimeoutS;
    request.max_response_bytes = static_cast<int64_t>(AssetBundleCollection::kMaxManifestBytes);
    // Captures the path and actions by value and not the loader, because the answer can come after
    // LoadManifest has returned.
    http_->Send(std::move(request), [path, complete = std::move(complete),
                                     failure = std::move(failure)](const net::HttpResponse& response) {
      if (!response.Ok()) {
        if (failure) failure("Failed to read " + path + ": " + response.ErrorText());
        return;
      }
      Deliver(response.body, complete, failure);
    });
    return;
  }
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    const std::string reason =
        missing_prefix_.empty() ? "Could not find file " + path : missing_prefix_ + ": file not found: " + path;
    // Only a loader with a prefix logs, so a missing built-in manifest is reported through
    // `failure` alone.
    if (!missing_prefix_.empty()) world_.GetConsole().LogError(reason);
    if (failure) failure(reason);
    return;
  }
  // On an error file_size returns the largest possible value and sets `ec`; || evaluates its left
  // side first, so `ec` is read after the call.
  if (std::filesystem::file_size(path, ec) > AssetBundleCollection::kMaxManifestBytes || ec) {
    if (failure) failure("Manifest file too large or unreadable: " + path);
    return;
  }
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  // Catches a file that could not be opened. An empty file sets the fail bit on `text`, not on
  // `file`, so it goes on to the parser.
  if (!file) {
    if (failure) failure("Could not read file " + path);
    return;
  }
  Deliver(text.str(), complete, failure);
}

}  // namespace assets
