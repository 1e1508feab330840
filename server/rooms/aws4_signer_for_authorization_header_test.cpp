/*
 * Checks the signer against published examples, then the parts a wrong signature would not point
 * to: the Host value, the canonical text and the address parser. A manual clock fixes the time,
 * which makes the signatures repeatable.
 */
#include "server/rooms/aws4_signer_for_authorization_header.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace server::rooms {
namespace {

// 2015-08-30T12:36:00Z, the time of the published signing examples.
constexpr int64_t kExampleTimeMs = 1440938160000;
// The expected signatures below hold only for this key pair together with the example time, the
// region and the service "service".
constexpr const char* kExampleAccessKey = "AKIDEXAMPLE";
constexpr const char* kExampleSecretKey = "wJalrXUtnFEMI/K7MDENG+bPxRfiCYEXAMPLEKEY";

// Dereferences the parse result unchecked, so `address` must be one that Parse accepts; refused
// addresses are tested on Parse directly.
AWS4SignerForAuthorizationHeader Signer(const std::string& address, const std::string& method,
                                        const std::string& service, int64_t timeMs = kExampleTimeMs) {
  AWS4SignerForAuthorizationHeader signer(std::make_shared<core::ManualDeviceClock>(timeMs));
  signer.SetEndpointUri(*EndpointUri::Parse(address));
  signer.SetHttpMethod(method);
  signer.SetService(service);
  signer.SetRegion("us-east-1");
  return signer;
}

TEST(AWS4SignerTest, PublishedExamplesSignToTheirKnownSignatures) {
  struct Case {
    // The second query is given out of order on purpose: its signature matches only if Param1 is
    // sorted before Param2.
    const char* query;
    const char* signature;
  };
  // clang-format off
  const Case cases[] = {
      {"", "5fa00fa31553b73ebf1942676e86291e8372ff2a2260956d9b8aae1d763fbf31"},
      {"Param2=value2&Param1=value1", "b97d918cfa904a5beff61c982a1b6f458b799221646efd99d3219ec94cdf2500"},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Starts empty for each case, so the signed names are just the two headers that
    // ComputeSignature adds.
    SignerHeaders headers;
    const auto signer = Signer("https://example.amazonaws.com/", "GET", "service");
    const std::string authorization = signer.ComputeSignature(headers, c.query, AWS4SignerBase::kEmptyBodySha256,
                                                              kExampleAccessKey, kExampleSecretKey);
    EXPECT_EQ(authorization, std::string("AWS4-HMAC-SHA256 Credential=AKIDEXAMPLE/20150830/us-east-1/service/"
                                         "aws4_request, SignedHeaders=host;x-amz-date, Signature=") +
                                 c.signature)
        << c.query;
    // The caller has to send the headers that were signed, so they must be left in its map.
    EXPECT_EQ(headers.Get("X-Amz-Date"), "20150830T123600Z");
    EXPECT_EQ(headers.Get("Host"), "example.amazonaws.com");
    // The secret may shape the signature but must not appear in the text that is sent.
    EXPECT_EQ(authorization.find(kExampleSecretKey), std::string::npos);
  }
}

TEST(AWS4SignerTest, HostCarriesThePortOnlyWhenItIsNotTheSchemesDefault) {
  // clang-format off
  const std::pair<const char*, const char*> cases[] = {
      {"https://b.example.com/p", "b.example.com"},
      {"https://b.example.com:443/p", "b.example.com"},
      {"https://b.example.com:8443/p", "b.example.com:8443"},
      {"https://b.example.com:80/p", "b.example.com:80"},
      {"http://b.example.com:80/p", "b.example.com"},
      {"http://B.Example.com:9000/p", "b.example.com:9000"},
  };
  // clang-format on
  for (const auto& [address, host] : cases) {
    SignerHeaders headers;
    // The keys do not matter here; the call is made for the Host header it leaves in the map.
    Signer(address, "PUT", "s3").ComputeSignature(headers, "", AWS4SignerBase::kEmptyBodySha256, "a", "s");
    // Read back as "host" although it was set as "Host", which also covers the look-up without
    // case.
    EXPECT_EQ(headers.Get("host"), host) << address;
  }
}

TEST(AWS4SignerTest, CanonicalRequestLowersSortsAndCollapsesHeaders) {
  SignerHeaders headers;
  headers.Set("X-Amz-Meta", "  two   words\there  ");
  headers.Set("content-type", "text/plain");
  headers.Set("Content-Type", "text/html");  // one header whatever the case: replaced
  const auto signer = Signer("https://h.example.com/p/replay/1234.vrp", "PUT", "s3");
  // The empty line after the path is the empty query, and the one after the headers closes the
  // header block. The path is taken as written, and the body hash goes in unchanged, so "abc" will
  // do.
  EXPECT_EQ(signer.CanonicalRequest(headers, "", "abc"),
            "PUT\n/p/replay/1234.vrp\n\ncontent-type:text/html\nx-amz-meta:two words here\n\n"
            "content-type;x-amz-meta\nabc");
  EXPECT_EQ(AWS4SignerBase::CanonicalizeQuery("b=2&a=1&c"), "a=1&b=2&c=");
}

TEST(AWS4SignerTest, AddressesThatAreNotPlainHttpAreRefused) {
  // The cases cover, in order, another scheme, nothing after the scheme, an empty host, user info,
  // three bad ports, a query and a missing scheme.
  for (const char* address : {"ftp://h/p", "https://", "https://:443/p", "https://u:pw@h/p", "https://h:0/p",
                              "https://h:99999/p", "https://h:x/p", "https://h/p?q=1", "h/p"}) {
    EXPECT_FALSE(EndpointUri::Parse(address)) << address;
  }
  const auto uri = EndpointUri::Parse("http://h.example.com:8080");
  ASSERT_TRUE(uri);
  EXPECT_EQ(uri->Path, "/");
  EXPECT_EQ(uri->Port, 8080);
}

}  // namespace
}  // namespace server::rooms
