// The services' outside texts and datagrams, the first byte picking the
// reader: a network-time reply against the request it answers, the HTTP time
// service's answer body through the clock that reads it, the consent
// library's two messages, the stored list of A/B tests, a downloaded strings
// table and a localized text's placeholders. Each ends in a value, a refusal
// or the format error the formatter documents.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>

#include "platform/engine/world.h"
#include "services/ab_tests_format.h"
#include "services/framework/gdpr_helper.h"
#include "services/framework/http_clock.h"
#include "services/framework/ntp_format.h"
#include "services/localization_files.h"
#include "services/localization_format.h"

namespace {

// Answers each request with the body given, at the next Poll.
class AnsweringHttpClient final : public net::IHttpClient {
 public:
  explicit AnsweringHttpClient(std::string body) : body_(std::move(body)) {}
  uint64_t Send(net::HttpRequest, net::HttpCallback callback) override {
    callback_ = std::move(callback);
    return 1;
  }
  void Cancel(uint64_t) override { callback_ = nullptr; }
  size_t PendingCount() const override { return callback_ ? 1 : 0; }
  void Poll() override {
    if (!callback_) return;
    net::HttpResponse response;
    response.status = 200;
    response.status_line = "HTTP/1.1 200 OK";
    response.body = body_;
    std::exchange(callback_, nullptr)(response);
  }

 private:
  std::string body_;
  net::HttpCallback callback_;
};

class RoutineOwner final : public engine::Component {};

void NtpReply(std::span<const uint8_t> input) {
  uint64_t request = 0;
  if (input.size() < sizeof request) return;
  std::memcpy(&request, input.data(), sizeof request);
  (void)services::CheckNtpReply(input.subspan(sizeof request), request);
}

void HttpTime(const std::string& body) {
  engine::World world;
  auto client = std::make_shared<AnsweringHttpClient>(body);
  services::HTTPClock clock("http://127.0.0.1/time", client, world.GetConsole());
  auto* owner = world.CreateGameObject("clock")->AddComponent<RoutineOwner>();
  owner->StartRoutine(clock.Sync());
  for (int frame = 0; frame < 3; ++frame) {
    client->Poll();
    world.RunFrame(0.1f);
  }
  if (clock.Ready()) (void)clock.ServerTime().time_since_epoch().count();
}

void ConsentMessages(const std::string& text) {
  engine::World world;
  auto* binding = services::AndroidGDPRHelperBinding::Instance(world);
  binding->OnConsentResolved(text);
  binding->OnShouldAskForConsentUpdated(text);
}

void AbTests(const std::string& bytes) {
  auto tests = services::ab_tests::ReadTests(bytes);
  if (!tests) return;
  // What was read writes back to a list that reads the same.
  if (services::ab_tests::ReadTests(services::ab_tests::WriteTests(*tests)) != tests) __builtin_trap();
}

void Localization(const std::string& text) {
  (void)services::ParseStringTable(text);
  try {
    (void)services::FormatLocalizedText(text, {"text", int64_t{-12}, 1.5, 2.5f});
  } catch (const services::LocalizationFormatError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  std::span<const uint8_t> input(data + 1, size - 1);
  const std::string text(input.begin(), input.end());
  switch (data[0] % 5) {
    case 0:
      NtpReply(input);
      break;
    case 1:
      HttpTime(text);
      break;
    case 2:
      ConsentMessages(text);
      break;
    case 3:
      AbTests(text);
      break;
    case 4:
      Localization(text);
      break;
  }
  return 0;
}
