/*
 * Turns a request's address, method, headers and query into the exact text that Signature Version
 * 4 hashes, and derives the key that signs it. EndpointUri::Parse supplies path and host,
 * SignerHeaders collects the headers, and the canonical forms of headers and query go into
 * CanonicalRequest. A derived signer takes the date from Timestamps and passes it to both Scope
 * and DeriveSigningKey, which must agree on it. Endpoint, method, service and region have to be
 * set first, because these steps read them without checking.
 */
#include "server/rooms/aws4_signer_base.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <cassert>
#include <charconv>
#include <ctime>
#include <stdexcept>

namespace server::rooms {
namespace {

// Changes only A to Z, whatever the locale; the unsigned parameter keeps bytes above 0x7F
// positive, and they pass through unchanged.
std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
  return lower;
}

// Line breaks count as blanks, so a header value cannot spill onto a second line of the canonical
// text.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Trimmed, with every run of blanks inside made one space.
std::string CollapseBlanks(std::string_view value) {
  std::string out;
  bool pending_blank = false;
  for (const char c : value) {
    if (IsBlank(c)) {
      // A blank is only remembered here and written before the next visible character. Leading
      // blanks are dropped because `out` is still empty, trailing ones because no character
      // follows.
      pending_blank = !out.empty();
      continue;
    }
    if (pending_blank) out += ' ';
    pending_blank = false;
    out += c;
  }
  return out;
}

// Both the header lines and the list of signed names come from this one function, so their order
// cannot differ. Names are lowered before sorting: by raw bytes "X-Amz-Date" would come before
// "content-type".
std::vector<std::pair<std::string, std::string>> SortedCanonical(const SignerHeaders& headers) {
  std::vector<std::pair<std::string, std::string>> sorted;
  for (const auto& [name, value] : headers.Entries()) sorted.emplace_back(Lower(name), CollapseBlanks(value));
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return sorted;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) { return a.size() == b.size() && Lower(a) == Lower(b); }

}  // namespace

std::optional<EndpointUri> EndpointUri::Parse(std::string_view address) {
  EndpointUri uri;
  for (const std::string_view scheme : {"http", "https"}) {
    const std::string prefix = std::string(scheme) + "://";
    if (address.size() > prefix.size() && EqualsIgnoringCase(address.substr(0, prefix.size()), prefix)) {
      uri.Scheme = std::string(scheme);
      address.remove_prefix(prefix.size());
      break;
    }
  }
  if (uri.Scheme.empty() || address.find_first_of("?#") != std::string_view::npos) return std::nullopt;
  const size_t slash = address.find('/');
  std::string_view authority = address.substr(0, slash);
  // Without a slash `substr` has taken the whole rest as authority, and Path keeps its default
  // "/".
  if (slash != std::string_view::npos) uri.Path = std::string(address.substr(slash));
  if (authority.find('@') != std::string_view::npos) return std::nullopt;
  const size_t colon = authority.rfind(':');
  if (colon != std::string_view::npos) {
    const std::string_view digits = authority.substr(colon + 1);
    int32_t port = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    // The end check refuses trailing characters such as "80x", and the range check is needed
    // because 99999 still fits the integer.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || port < 1 || port > 65535) {
      return std::nullopt;
    }
    uri.Port = port;
    authority = authority.substr(0, colon);
  }
  if (authority.empty()) return std::nullopt;
  uri.Host = Lower(authority);
  return uri;
}

std::string EndpointUri::HostHeader() const {
  const int32_t default_port = Scheme == "https" ? 443 : 80;
  // The default depends on the scheme: port 80 is left out for http but written for https.
  if (!Port || *Port == default_port) return Host;
  return Host + ":" + std::to_string(*Port);
}

void SignerHeaders::Set(std::string name, std::string value) {
  for (auto& entry : entries_) {
    // A replaced header keeps its place and the spelling of its first name; only the value
    // changes. This keeps names unique, so none is signed twice.
    if (EqualsIgnoringCase(entry.first, name)) {
      entry.second = std::move(value);
      return;
    }
  }
  entries_.emplace_back(std::move(name), std::move(value));
}

std::optional<std::string> SignerHeaders::Get(std::string_view name) const {
  for (const auto& [key, value] : entries_) {
    if (EqualsIgnoringCase(key, name)) return value;
  }
  return std::nullopt;
}

AWS4SignerBase::AWS4SignerBase(std::shared_ptr<const core::IDeviceClock> clock) : clock_(std::move(clock)) {
  // Tests the member, since the parameter has already been moved from.
  assert(clock_ != nullptr);
}

std::string AWS4SignerBase::ToHex(std::span<const uint8_t> bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(bytes.size() * 2);
  for (const uint8_t b : bytes) {
    // The high half of the byte goes first, so 0x0A becomes "0a" and a 32-byte digest becomes 64
    // characters.
    hex += kHex[b >> 4];
    hex += kHex[b & 0x0F];
  }
  return hex;
}

std::string AWS4SignerBase::HashHex(std::span<const uint8_t> bytes) {
  uint8_t digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
    throw std::runtime_error("SHA-256 failed");
  }
  return ToHex(std::span<const uint8_t>(digest, length));
}

std::string AWS4SignerBase::HashHex(std::string_view text) {
  return HashHex(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

// Returns the raw digest, not hexadecimal, because DeriveSigningKey uses each result as the next
// key.
std::vector<uint8_t> AWS4SignerBase::Hmac(std::span<const uint8_t> key, std::string_view data) {
  uint8_t digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const uint8_t*>(data.data()),
           data.size(), digest, &length) == nullptr) {
    throw std::runtime_error("HMAC-SHA256 failed");
  }
  return std::vector<uint8_t>(digest, digest + length);
}

std::string AWS4SignerBase::CanonicalizeHeaderNames(const SignerHeaders& headers) {
  std::string names;
  for (const auto& [name, value] : SortedCanonical(headers)) {
    if (!names.empty()) names += ';';
    names += name;
  }
  return names;
}

std::string AWS4SignerBase::CanonicalizeHeaders(const SignerHeaders& headers) {
  std::string canonical;
  for (const auto& [name, value] : SortedCanonical(headers)) canonical += name + ":" + value + "\n";
  return canonical;
}

std::string AWS4SignerBase::CanonicalizeQuery(std::string_view queryParameters) {
  if (queryParameters.empty()) return "";
  std::vector<std::pair<std::string, std::string>> pairs;
  size_t start = 0;
  // The last pair has no '&' after it: `amp` is then the text's size, and `start` passes the size,
  // which ends the loop.
  while (start <= queryParameters.size()) {
    const size_t amp = std::min(queryParameters.find('&', start), queryParameters.size());
    const std::string_view pair = queryParameters.substr(start, amp - start);
    const size_t eq = pair.find('=');
    // A name without '=' gets an empty value and is joined with the sign, so "c" becomes "c=".
    pairs.emplace_back(std::string(pair.substr(0, eq)),
                       eq == std::string_view::npos ? std::string() : std::string(pair.substr(eq + 1)));
    start = amp + 1;
  }
  std::stable_sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string joined;
  for (const auto& [name, value] : pairs) {
    if (!joined.empty()) joined += '&';
    joined += name + "=" + value;
  }
  return joined;
}

std::string AWS4SignerBase::CanonicalRequest(const SignerHeaders& headers, std::string_view canonicalQuery,
                                             std::string_view bodyHash) const {
  // Every header line already ends in a line break, so the one added after them makes the empty
  // line the format requires. An empty query still takes up its line.
  return http_method_ + "\n" + endpoint_uri_.Path + "\n" + std::string(canonicalQuery) + "\n" +
         CanonicalizeHeaders(headers) + "\n" + CanonicalizeHeaderNames(headers) + "\n" + std::string(bodyHash);
}

std::pair<std::string, std::string> AWS4SignerBase::Timestamps() const {
  // One clock reading serves both texts, so the date cannot differ from the timestamp around
  // midnight. For 1440938160000 they are "20150830T123600Z" and "20150830".
  const std::time_t seconds = static_cast<std::time_t>(clock_->UtcMilliseconds() / 1000);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
  const std::string timestamp = stamp;
  return {timestamp, timestamp.substr(0, 8)};
}

std::string AWS4SignerBase::Scope(std::string_view dateStamp) const {
  return std::string(dateStamp) + "/" + region_ + "/" + service_ + "/" + std::string(kTerminator);
}

std::vector<uint8_t> AWS4SignerBase::DeriveSigningKey(std::string_view secretKey, std::string_view dateStamp) const {
  const std::string first = std::string(kScheme) + std::string(secretKey);
  std::vector<uint8_t> key =
      Hmac(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(first.data()), first.size()), dateStamp);
  // The order is part of the standard: each digest keys the next step, so the result is valid for
  // one date, region and service only.
  for (const std::string_view part : {std::string_view(region_), std::string_view(service_), kTerminator}) {
    key = Hmac(key, part);
  }
  return key;
}

}  // namespace server::rooms
