// The replay uploader against a loopback object store that checks each
// request's signature by its own computation from what arrived on the wire.

#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "core/logging/logger.h"
#include "platform/net/http_client.h"
#include "platform/net/http_server_test_support.h"
#include "server/rooms/replay_uploader.h"

namespace server::rooms {
namespace {

// The fixture gives both keys to the uploader through its settings, and the store checks against
// these constants, so the two sides share the keys but no signing code.
constexpr const char* kAccessKey = "AKIDLOOPBACK";
constexpr const char* kSecretKey = "loopback/secret+key";

// Writes two lowercase digits per byte, high half first, so 0x3F becomes "3f". The case matters,
// since the results are compared as text with what the uploader sent.
std::string Hex(const unsigned char* bytes, size_t size) {
  std::ostringstream out;
  for (size_t i = 0; i < size; ++i) {
    static constexpr char kHex[] = "0123456789abcdef";
    out << kHex[bytes[i] >> 4] << kHex[bytes[i] & 0x0F];
  }
  return out.str();
}

// Empty data is valid input and gives the digest of zero bytes, which the upload with an empty
// body relies on.
std::string Sha256(const std::string& data) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_Digest(data.data(), data.size(), digest, &size, EVP_sha256(), nullptr);
  return Hex(digest, size);
}

// Returns the raw digest rather than hex, because each result serves as the key of the next step.
// The explicit size keeps zero bytes inside the digest from cutting the string short.
std::string HmacRaw(const std::string& key, const std::string& data) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(data.data()),
       data.size(), digest, &size);
  return std::string(reinterpret_cast<char*>(digest), size);
}

// Text between `from` and the next `to` (or the end).
std::string Between(const std::string& text, const std::string& from, const std::string& to) {
  const size_t start = text.find(from);
  if (start == std::string::npos) return "";
  const size_t begin = start + from.size();
  // When `to` does not follow, find returns npos, and npos - begin is still at least the length of
  // the rest, so substr runs to the end. In "a=1,b=2", asking from "b=" to "," gives begin 6 and
  // the result "2".
  return text.substr(begin, text.find(to, begin) - begin);
}

// The object store's side: what it stored and why it refused.
struct Store {
  // The PUT handler runs on a thread of the HTTP server while the test body reads the vectors, so
  // both sides hold this lock around them.
  std::mutex lock;
  std::vector<std::string> stored_paths;
  std::vector<std::string> bodies;
  std::vector<std::string> refusals;
};

// Recomputes the signature of `req` with `secret`; empty when it matches, else why not.
std::string CheckSignature(const httplib::Request& req, const std::string& secret) {
  // The checks go from the outer fields inward and stop at the first mismatch, so the returned
  // word tells how far the request agreed. A request that is wrong only in its secret passes all
  // the earlier checks and ends at "signature".
  const std::string authorization = req.get_header_value("Authorization");
  if (authorization.rfind("AWS4-HMAC-SHA256 ", 0) != 0) return "algorithm";
  const std::string credential = Between(authorization, "Credential=", ",");
  const std::string signed_names = Between(authorization, "SignedHeaders=", ",");
  const std::string signature = Between(authorization, "Signature=", ",");
  // The slash belongs to the prefix, so a longer key that merely begins with the same letters is
  // refused. It also guarantees that the search for '/' below finds one.
  if (credential.rfind(std::string(kAccessKey) + "/", 0) != 0) return "access key";
  const std::string scope = credential.substr(credential.find('/') + 1);
  // The scope starts with the day as eight digits. That day is also the first input of the key
  // derivation, so it is taken from the request rather than from the store's clock.
  const std::string date = scope.substr(0, 8);
  if (scope != date + "/us-east-1/s3/aws4_request") return "scope " + scope;
  const std::string body_hash = req.get_header_value("X-Amz-Content-SHA256");
  // Once the header is known to match the body that arrived, its value can stand for the body in
  // the canonical text.
  if (body_hash != Sha256(req.body)) return "body hash";

  std::string canonical_headers;
  std::istringstream names(signed_names);
  // Header lines are built in the order in which SignedHeaders lists them, since the order is part
  // of the hashed text. For "host;x-amz-date" this gives a host line and then an x-amz-date line,
  // each ended by a newline.
  for (std::string name; std::getline(names, name, ';');) {
    if (!req.has_header(name.c_str())) return "missing signed header " + name;
    canonical_headers += name + ":" + req.get_header_value(name.c_str()) + "\n";
  }
  // The path is the target as it came over the wire, before any decoding, so a name has to be
  // signed in its encoded form. The empty line after it stands for the query string, which these
  // requests do not have.
  const std::string canonical =
      "PUT\n" + req.target + "\n\n" + canonical_headers + "\n" + signed_names + "\n" + body_hash;
  const std::string to_sign =
      "AWS4-HMAC-SHA256\n" + req.get_header_value("X-Amz-Date") + "\n" + scope + "\n" + Sha256(canonical);
  // The signing key is a chain: the secret with its prefix keys the date, and each result keys the
  // next part, through region and service to the terminator. Changing the order of the parts
  // changes the key.
  std::string key = HmacRaw("AWS4" + secret, date);
  for (const char* part : {"us-east-1", "s3", "aws4_request"}) key = HmacRaw(key, part);
  const std::string raw = HmacRaw(key, to_sign);
  return Hex(reinterpret_cast<const unsigned char*>(raw.data()), raw.size()) == signature ? "" : "signature";
}

class ReplayUploaderIntegrationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The logger is shared by the whole process. The Verbose level lets every line through to
    // sink_, where a test can search what the uploader logged; TearDown takes the logger out again
    // so that later tests do not write here.
    core::Logger::Install(std::make_shared<core::StructuredLogger>(
        std::make_shared<core::LoggingLevelSwitch>(core::LogEventLevel::Verbose), sink_));
    settings_.replayAWSS3Bucket = "replays";
    settings_.replayAWSS3Project = "pellmora";
    settings_.replayAWSS3AccessKey = kAccessKey;
    settings_.replayAWSS3SecretKey = kSecretKey;
  }
  void TearDown() override { core::Logger::Install(nullptr); }

  // Uploads and polls the client until the store answered.
  void UploadAndWait(ReplayUploader& uploader, const std::string& fileName, const std::string& payload) {
    uploader.Upload(fileName,
                    std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(payload.data()), payload.size()));
    // The number of rounds is bounded, so a store that never answers makes the check below fail
    // instead of hanging the test.
    for (int i = 0; i < 200 && http_->PendingCount() > 0; ++i) http_->PollFor(50);
    // A failed ASSERT returns from this helper only; the calling test carries on with its own
    // checks.
    ASSERT_EQ(http_->PendingCount(), 0u);
  }

  ReplayStorage Loopback() const { return ReplayStorage{"http", "localhost:" + std::to_string(server_.Port())}; }

  std::shared_ptr<core::RecordingLogSink> sink_ = std::make_shared<core::RecordingLogSink>();
  Store store_;
  // Declared after store_, because members are destroyed in reverse order and the server must go
  // before the store its handler writes to.
  net_testing::LoopbackHttpServer server_{[this](httplib::Server& s) {
    s.Put(R"(/pellmora/replay/.*)", [this](const httplib::Request& req, httplib::Response& res) {
      const std::string refusal = CheckSignature(req, kSecretKey);
      std::lock_guard<std::mutex> guard(store_.lock);
      if (!refusal.empty()) {
        // A refused request leaves only its reason; its path and body are not recorded, so
        // stored_paths lists accepted uploads alone.
        store_.refusals.push_back(refusal);
        res.status = 403;
        return;
      }
      store_.stored_paths.push_back(req.target);
      store_.bodies.push_back(req.body);
      res.status = 200;
    });
  }};
  ServerDefines settings_;
  std::shared_ptr<net::CurlHttpClient> http_ = std::make_shared<net::CurlHttpClient>();
  std::shared_ptr<const core::IDeviceClock> clock_ = core::SystemDeviceClock::Shared();
};

TEST_F(ReplayUploaderIntegrationTest, TheStoreAcceptsTheSignedPut) {
  ReplayUploader uploader(settings_, Loopback(), http_, clock_);
  // The length is given because the payload has a zero byte in the middle: 6 + 1 + 5 = 12. Built
  // from the bare literal, the string would end after "replay".
  UploadAndWait(uploader, "1234_crashed.vrp", std::string("replay\0bytes", 12));
  UploadAndWait(uploader, "", "");  // an empty body is signed with the empty hash
  std::lock_guard<std::mutex> guard(store_.lock);
  // The text after << is evaluated only when the check fails, so front() is not called on an empty
  // vector.
  EXPECT_TRUE(store_.refusals.empty()) << store_.refusals.front();
  EXPECT_EQ(store_.stored_paths, (std::vector<std::string>{"/pellmora/replay/1234_crashed.vrp", "/pellmora/replay/"}));
  EXPECT_EQ(store_.bodies.front(), std::string("replay\0bytes", 12));
}

TEST_F(ReplayUploaderIntegrationTest, EncodedNamesAreSignedAsSent) {
  ReplayUploader uploader(settings_, Loopback(), http_, clock_);
  UploadAndWait(uploader, "a b+c.vrp", "x");
  std::lock_guard<std::mutex> guard(store_.lock);
  EXPECT_TRUE(store_.refusals.empty()) << store_.refusals.front();
  // The space arrives as %20 and the plus as %2B, while the dot stays as it is. Since the store
  // signs the target as received, an uploader that signed the plain name would be refused.
  EXPECT_EQ(store_.stored_paths, (std::vector<std::string>{"/pellmora/replay/a%20b%2Bc.vrp"}));
}

TEST_F(ReplayUploaderIntegrationTest, AWrongSecretIsRefusedAndLoggedWithoutIt) {
  // The uploader signs with this secret while the store keeps checking with kSecretKey. Access
  // key, scope and body hash still agree, so the refusal comes from the last comparison.
  settings_.replayAWSS3SecretKey = "wrong-secret";
  ReplayUploader uploader(settings_, Loopback(), http_, clock_);
  UploadAndWait(uploader, "1234.vrp", "x");
  std::lock_guard<std::mutex> guard(store_.lock);
  EXPECT_EQ(store_.refusals, (std::vector<std::string>{"signature"}));
  bool logged = false;
  // At least one line has to mention the status 403, and no line may contain the secret.
  for (const std::string& line : sink_->Lines()) {
    logged = logged || line.find("403") != std::string::npos;
    EXPECT_EQ(line.find("wrong-secret"), std::string::npos) << line;
  }
  EXPECT_TRUE(logged);
}

}  // namespace
}  // namespace server::rooms
