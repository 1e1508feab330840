#pragma once

// AWS4SignerBase holds what one request signed with Signature Version 4 is
// aimed at (the parsed endpoint address, the HTTP method, the service and the
// region) and the pieces of the standard that every signer form shares: the
// canonical headers, the canonical query, the canonical request, the digests
// and the signing key. It reads the time from an injected device clock only.
// Nothing it computes is logged, and no error text carries a key. One object
// per request; not thread-safe.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/clock.h"

namespace server::rooms {

// A parsed http or https address: scheme, host name, port when one is written, and the path as written (already
// percent-encoded), "/" when none is.
struct EndpointUri {
  std::string Scheme;
  std::string Host;
  std::optional<int32_t> Port;
  std::string Path = "/";

  // Success: the parts. Failure (no "http://" or "https://", an empty host, user info, a port outside 1..65535 or
  // not a number, a query or fragment): nullopt.
  static std::optional<EndpointUri> Parse(std::string_view address);
  // The host name, followed by ":" and the port when the port is not the scheme's default (80 or 443).
  std::string HostHeader() const;
};

// Header names and values in the order they were set; names compare without case.
class SignerHeaders {
 public:
  // Replaces the value of a header of that name, else appends the header.
  void Set(std::string name, std::string value);
  std::optional<std::string> Get(std::string_view name) const;
  const std::vector<std::pair<std::string, std::string>>& Entries() const { return entries_; }

 private:
  std::vector<std::pair<std::string, std::string>> entries_;
};

class AWS4SignerBase {
 public:
  static constexpr std::string_view kScheme = "AWS4";
  static constexpr std::string_view kAlgorithm = "HMAC-SHA256";
  static constexpr std::string_view kTerminator = "aws4_request";
  // The SHA-256 of no bytes: the body hash of an empty payload.
  static constexpr std::string_view kEmptyBodySha256 =
      "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";

  // REQUIRES: clock != nullptr.
  explicit AWS4SignerBase(std::shared_ptr<const core::IDeviceClock> clock);
  virtual ~AWS4SignerBase() = default;

  const EndpointUri& GetEndpointUri() const { return endpoint_uri_; }
  void SetEndpointUri(EndpointUri uri) { endpoint_uri_ = std::move(uri); }
  const std::string& HttpMethod() const { return http_method_; }
  void SetHttpMethod(std::string method) { http_method_ = std::move(method); }
  const std::string& Service() const { return service_; }
  void SetService(std::string service) { service_ = std::move(service); }
  const std::string& Region() const { return region_; }
  void SetRegion(std::string region) { region_ = std::move(region); }

  // Lower-case hexadecimal SHA-256 of `bytes` (64 characters).
  static std::string HashHex(std::span<const uint8_t> bytes);
  static std::string HashHex(std::string_view text);

  // Test hooks.
  // The signed-header names: lower-cased, sorted, joined with ";".
  static std::string CanonicalizeHeaderNames(const SignerHeaders& headers);
  // One "name:value\n" per header, names lower-cased and sorted, values trimmed with runs of blanks made one.
  static std::string CanonicalizeHeaders(const SignerHeaders& headers);
  // Pairs split at "&" and "=", sorted by name, joined again; empty for an empty text.
  static std::string CanonicalizeQuery(std::string_view queryParameters);
  // Method, path, query, canonical headers, signed-header names and body hash, one per line.
  std::string CanonicalRequest(const SignerHeaders& headers, std::string_view canonicalQuery,
                               std::string_view bodyHash) const;

 protected:
  // Now as "yyyyMMddTHHmmssZ" and "yyyyMMdd", in UTC.
  std::pair<std::string, std::string> Timestamps() const;
  // "<date>/<region>/<service>/aws4_request".
  std::string Scope(std::string_view dateStamp) const;
  // HMAC-SHA256 chain over date, region, service and the terminator, keyed first with "AWS4" + secret.
  std::vector<uint8_t> DeriveSigningKey(std::string_view secretKey, std::string_view dateStamp) const;
  static std::vector<uint8_t> Hmac(std::span<const uint8_t> key, std::string_view data);
  static std::string ToHex(std::span<const uint8_t> bytes);

 private:
  // Fixed after construction.
  const std::shared_ptr<const core::IDeviceClock> clock_;
  // Set before signing.
  EndpointUri endpoint_uri_;
  std::string http_method_;
  std::string service_;
  std::string region_;
};

}  // namespace server::rooms
