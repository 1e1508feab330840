/*
 * Builds the public address of a replay file and sends the file there as one signed PUT. Upload
 * runs in a fixed order: check the address, hash the body, set the headers, sign them, then hand a
 * self-contained request to the HTTP client. The caller gets the address in every case, whether or
 * not anything was sent.
 */
#include "server/rooms/replay_uploader.h"

#include <cassert>
#include <utility>

#include "core/logging/logger.h"
#include "platform/encoding/percent_encoding.h"
#include "server/rooms/aws4_signer_for_authorization_header.h"

namespace server::rooms {
namespace {

// A bucket is named in the host: only the characters of a host name, so no bucket can change the host or path.
bool IsHostLabel(const std::string& bucket) {
  // The loop below would accept an empty name, as it has no character to reject.
  if (bucket.empty()) return false;
  for (const char c : bucket) {
    // Upper case is refused too, and so are '/', '@' and ':', which would end or split the host
    // part: "b:1" fails at the colon.
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.')) return false;
  }
  return true;
}

}  // namespace

ReplayUploader::ReplayUploader(const ServerDefines& settings, ReplayStorage storage,
                               std::shared_ptr<net::IHttpClient> http, std::shared_ptr<const core::IDeviceClock> clock)
    : settings_(settings), storage_(std::move(storage)), http_(std::move(http)), clock_(std::move(clock)) {
  // Checked only in builds with assertions on.
  assert(http_ != nullptr && clock_ != nullptr);
}

std::string ReplayUploader::BuildReplayUrl(const std::string& fileName) {
  // The bucket and the host go in as they are, and only the project and the file name are encoded.
  // This method checks nothing; Upload tests the bucket before it sends.
  return storage_.Scheme + "://" + settings_.replayAWSS3Bucket + "." + storage_.Host + "/" +
         encoding::PercentEncode(settings_.replayAWSS3Project) + "/replay/" + encoding::PercentEncode(fileName);
}

std::string ReplayUploader::Upload(const std::string& fileName, std::span<const uint8_t> payload) {
  const std::string address = BuildReplayUrl(fileName);
  std::optional<EndpointUri> uri = EndpointUri::Parse(address);
  // A name with a slash could still parse as an address with another host, so the characters are
  // tested besides the parse.
  if (!IsHostLabel(settings_.replayAWSS3Bucket) || !uri) {
    core::Logger::LogError(
        "ReplayUploader: replay {FileName} not uploaded: the bucket or storage host is not a host "
        "name",
        fileName);
    return address;
  }

  // The same hash goes into the header and into the signature, and the two have to agree for the
  // storage to accept the request.
  const std::string body_hash = AWS4SignerBase::HashHex(payload);
  SignerHeaders headers;
  headers.Set("X-Amz-Content-SHA256", body_hash);
  headers.Set("X-Amz-Acl", "public-read");
  headers.Set("content-length", std::to_string(payload.size()));
  headers.Set("content-type", "text/plain");

  AWS4SignerForAuthorizationHeader signer(clock_);
  signer.SetEndpointUri(std::move(*uri));
  signer.SetHttpMethod("PUT");
  signer.SetService(kService);
  signer.SetRegion(kRegion);
  const std::string authorization =
      signer.ComputeSignature(headers, "", body_hash, settings_.replayAWSS3AccessKey, settings_.replayAWSS3SecretKey);
  // Added after signing, because its value is the result of signing the headers set above.
  headers.Set("Authorization", authorization);

  net::HttpRequest request;
  request.method = net::HttpMethod::kPut;
  request.url = address;
  // Copies the bytes, so the caller's span need not outlive this call.
  request.body.assign(payload.begin(), payload.end());
  request.timeout_s = kUploadTimeoutS;
  request.max_response_bytes = kMaxResponseBytes;
  // The client writes the host from the address itself.
  for (const auto& [name, value] : headers.Entries()) {
    if (name != "Host") request.headers.emplace_back(name, value);
  }
  // The answer arrives after Upload has returned. The callback therefore owns a copy of the file
  // name and does not capture the uploader.
  http_->Send(std::move(request), [fileName](const net::HttpResponse& response) {
    if (!response.Ok()) {
      core::Logger::LogWarning("ReplayUploader: upload of {FileName} failed: {Error}", fileName, response.ErrorText());
    }
  });
  return address;
}

}  // namespace server::rooms
