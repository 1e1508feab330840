/*
 * Checks the requests that the uploader hands to a recording HTTP client, without any network. A
 * manual clock fixes the time, so the date header and the credential scope can be compared as
 * text. Everything logged goes to a sink that the tests search, both for messages that must appear
 * and for the key that must not.
 */
#include "server/rooms/replay_uploader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/logging/logger.h"
#include "platform/net/http_client_test_support.h"
#include "server/rooms/aws4_signer_base.h"

namespace server::rooms {
namespace {

// Long and unusual enough that finding it in a header or a log line cannot be a coincidence.
constexpr const char* kSecret = "SeKhFoHuO/8693038728";

// Keeps order and duplicates, so a header that is set twice or moved breaks the comparison.
std::vector<std::string> Names(const net::HttpHeaders& headers) {
  std::vector<std::string> names;
  for (const auto& [name, value] : headers) names.push_back(name);
  return names;
}

std::string HeaderValue(const net::HttpHeaders& headers, const std::string& name) {
  for (const auto& [key, value] : headers) {
    if (key == name) return value;
  }
  return "<none>";
}

class ReplayUploaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The lowest level is let through, so a search for the key covers messages of every level.
    core::Logger::Install(std::make_shared<core::StructuredLogger>(
        std::make_shared<core::LoggingLevelSwitch>(core::LogEventLevel::Verbose), sink_));
    // The uploader already exists at this point. It keeps a reference to the settings and reads
    // them at each call, so values set here or later in a test still take effect.
    settings_.replayAWSS3Bucket = "b";
    settings_.replayAWSS3Project = "p";
    settings_.replayAWSS3AccessKey = "AKID";
    settings_.replayAWSS3SecretKey = kSecret;
  }
  void TearDown() override { core::Logger::Install(nullptr); }

  bool LogsMention(const std::string& text) const {
    for (const std::string& line : sink_->Lines()) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }

  std::shared_ptr<core::RecordingLogSink> sink_ = std::make_shared<core::RecordingLogSink>();
  // Declared before the uploader, which refers to it and must be destroyed first.
  ServerDefines settings_;
  std::shared_ptr<net_testing::RecordingHttpClient> http_ = std::make_shared<net_testing::RecordingHttpClient>();
  // 2024-01-31T23:59:59Z
  ReplayUploader uploader_{settings_, ReplayStorage{}, http_,
                           std::make_shared<core::ManualDeviceClock>(int64_t{1706745599} * 1000)};
};

TEST_F(ReplayUploaderTest, UploadPutsToTheAddressItReturns) {
  EXPECT_EQ(uploader_.BuildReplayUrl("1234.vrp"), "https://b.s3.amazonaws.com/p/replay/1234.vrp");
  const std::vector<uint8_t> payload = {'r', 'e', 'p'};
  // Building the address a second time sends nothing, so exactly one request is expected below.
  EXPECT_EQ(uploader_.Upload("1234.vrp", payload), uploader_.BuildReplayUrl("1234.vrp"));
  ASSERT_EQ(http_->requests.size(), 1u);
  const net::HttpRequest& request = http_->requests[0];
  EXPECT_EQ(request.method, net::HttpMethod::kPut);
  EXPECT_EQ(request.url, "https://b.s3.amazonaws.com/p/replay/1234.vrp");
  EXPECT_EQ(request.body, "rep");
  EXPECT_GT(request.timeout_s, 0) << "a dead storage host must not hold the request forever";
}

TEST_F(ReplayUploaderTest, HeadersAreSetInOrderAndSigned) {
  uploader_.Upload("1234.vrp", {});
  ASSERT_EQ(http_->requests.size(), 1u);
  const net::HttpHeaders& headers = http_->requests[0].headers;
  // The list has no Host, although the signature below covers it: the uploader leaves that header
  // to the HTTP client.
  EXPECT_EQ(Names(headers), (std::vector<std::string>{"X-Amz-Content-SHA256", "X-Amz-Acl", "content-length",
                                                      "content-type", "X-Amz-Date", "Authorization"}));
  // The payload is empty, so its hash is a known constant.
  EXPECT_EQ(HeaderValue(headers, "X-Amz-Content-SHA256"), AWS4SignerBase::kEmptyBodySha256);
  EXPECT_EQ(HeaderValue(headers, "content-length"), "0");
  EXPECT_EQ(HeaderValue(headers, "X-Amz-Acl"), "public-read");
  EXPECT_EQ(HeaderValue(headers, "content-type"), "text/plain");
  EXPECT_EQ(HeaderValue(headers, "X-Amz-Date"), "20240131T235959Z");
  const std::string authorization = HeaderValue(headers, "Authorization");
  // rfind with position 0 can match only at the very start, so a result of 0 means "begins with".
  // The signature that follows is left out of the comparison.
  EXPECT_EQ(authorization.rfind("AWS4-HMAC-SHA256 Credential=AKID/20240131/us-east-1/s3/aws4_request, "
                                "SignedHeaders=content-length;content-type;host;x-amz-acl;x-amz-content-sha256;"
                                "x-amz-date, Signature=",
                                0),
            0u)
      << authorization;
  for (const auto& [name, value] : headers) EXPECT_EQ(value.find(kSecret), std::string::npos) << name;
}

TEST_F(ReplayUploaderTest, NamesAreOnePathSegmentEach) {
  settings_.replayAWSS3Project = "team a";
  // Slash, question mark and hash become %2F, %3F and %23, so the name can neither add a path
  // segment nor start a query or a fragment. The dots stay as they are.
  EXPECT_EQ(uploader_.BuildReplayUrl("../x?y#z.vrp"), "https://b.s3.amazonaws.com/team%20a/replay/..%2Fx%3Fy%23z.vrp");
  uploader_.Upload("../x?y#z.vrp", {});
  EXPECT_EQ(http_->requests.size(), 1u);
}

TEST_F(ReplayUploaderTest, ABucketThatIsNotAHostNameSendsNothing) {
  // One case for each reason to refuse: an empty name, a slash, an at sign, a colon and an
  // upper-case letter.
  for (const char* bucket : {"", "evil.com/x", "user@evil.com", "b:1", "Upper"}) {
    settings_.replayAWSS3Bucket = bucket;
    uploader_.Upload("1234.vrp", {});
  }
  // Checked after the loop, so a request from any of the five buckets would fail it.
  EXPECT_TRUE(http_->requests.empty());
  EXPECT_TRUE(LogsMention("not uploaded"));
}

TEST_F(ReplayUploaderTest, AFailedUploadIsLoggedWithoutTheKey) {
  // The answer is set before the upload, and the failure is looked for only after Poll, since the
  // uploader logs it in the completion callback.
  http_->response.status = 403;
  http_->response.status_line = "HTTP/1.1 403 Forbidden";
  uploader_.Upload("1234.vrp", {});
  http_->Poll();
  EXPECT_TRUE(LogsMention("1234.vrp"));
  EXPECT_TRUE(LogsMention("403"));
  EXPECT_FALSE(LogsMention(kSecret));
}

}  // namespace
}  // namespace server::rooms
