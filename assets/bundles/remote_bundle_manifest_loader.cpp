/*
 * Finds the storage location, downloads the remote manifest from it and hands the parsed
 * collection, or an error text, to the caller's callbacks. LoadManifest chains two asynchronous
 * steps: the URL provider's answer starts the GET, and the GET's answer is parsed. The callbacks
 * own what they need, apart from the console, so the chain can outlast the loader. ObjectUrl
 * builds the address for both LoadManifest and GetObjectUrl.
 */
#include "assets/bundles/remote_bundle_manifest_loader.h"

#include <cassert>

#include "platform/engine/console.h"

namespace assets {

// Works in one pass, so holes inside an inserted value are not filled again. With "android" and
// "417", "b/{0}/{1}" becomes "b/android/417". Each match skips three characters: two here and one
// by the loop.
std::string FormatTwoHoles(std::string_view text, std::string_view first, std::string_view second) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text.substr(i, 3) == "{0}") {
      out += first;
      i += 2;
    } else if (text.substr(i, 3) == "{1}") {
      out += second;
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

RemoteBundleManifestLoader::RemoteBundleManifestLoader(IBundlesStorageUrlProvider& storage, std::string platform,
                                                       std::string build_number, std::shared_ptr<net::IHttpClient> http,
                                                       engine::Console& console)
    : storage_(storage),
      platform_(std::move(platform)),
      build_number_(std::move(build_number)),
      http_(std::move(http)),
      console_(console) {
  assert(http_);
}

namespace {

// A free function, so the callback in LoadManifest can use it without the loader. The file name is
// added after the holes are filled, so braces in it stay as they are.
std::string ObjectUrl(std::string_view storage_url, std::string_view file_name, std::string_view platform,
                      std::string_view build_number) {
  std::string url = FormatTwoHoles(storage_url, platform, build_number);
  if (!storage_url.ends_with('/')) url += '/';
  url += file_name;
  return url;
}

}  // namespace

std::string RemoteBundleManifestLoader::GetObjectUrl(std::string_view storage_url, std::string_view file_name) const {
  return ObjectUrl(storage_url, file_name, platform_, build_number_);
}

void RemoteBundleManifestLoader::LoadManifest(ManifestComplete complete, ManifestFailure failure) {
  // Either the discovery error or the GET can end in failure, so both callbacks share one copy.
  auto shared_failure = std::make_shared<ManifestFailure>(std::move(failure));
  storage_.GetBundlesStorageUrl(
      // Copies, not `this`: the answer may come after the loader is gone.
      [platform = platform_, build_number = build_number_, http = http_, complete = std::move(complete),
       shared_failure](const std::string& storage_url) {
        const std::string url = ObjectUrl(storage_url, kFileName, platform, build_number);
        net::HttpRequest request;
        request.url = url;
        request.timeout_s = kTimeoutS;
        // The cap is the collection's own manifest limit.
        request.max_response_bytes = static_cast<int64_t>(AssetBundleCollection::kMaxManifestBytes);
        http->Send(std::move(request), [url, complete, shared_failure](const net::HttpResponse& response) {
          const ManifestFailure& fail = *shared_failure;
          if (!response.Ok()) {
            if (fail) {
              fail("Failed to get remote manifest. URI: " + url + ", Error " + std::to_string(response.status) + ": " +
                   response.ErrorText());
            }
            return;
          }
          ParsedAssetBundleCollection parsed = AssetBundleCollection::Parse(response.body);
          if (parsed) {
            if (complete) complete(*std::move(parsed));
          } else if (fail) {
            fail(parsed.Error());
          }
        });
      },
      [&console = console_, shared_failure](const std::exception& error) {
        console.LogError(error.what());
        if (*shared_failure) (*shared_failure)(error.what());
      });
}

}  // namespace assets
