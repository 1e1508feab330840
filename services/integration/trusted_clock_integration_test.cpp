// The trusted clock's two clients against time servers on loopback: a UDP
// network-time responder with fault switches and an HTTP time endpoint.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/config/build_date.h"
#include "core/logging/log_sink.h"
#include "core/logging/logger.h"
#include "platform/native/device_info_retriever.h"
#include "platform/net/http_server_test_support.h"
#include "services/framework/app_date_time.h"
#include "services/framework/ntp_clock.h"
#include "services/framework/ntp_format.h"
#include "services/framework/plausible_time.h"

namespace services {
namespace {

// Real sockets on loopback stand in for the time servers: UdpTimeResponder answers network-time
// packets from its own thread, and an HTTP server returns Unix seconds as text. The NtpClock tests
// start an exchange with Sync, wait for it and look at the result or the warnings. The others
// configure a world, initialize AppDateTime and run frames, since a finished exchange takes effect
// in a frame. The two services give different times, which shows whose answer the clock took.
constexpr int32_t kWaitMs = 5000;
// The device's clock, a day after the build's date, and the HTTP time service's answer, an hour ahead of it.
constexpr int64_t kDeviceMillis = (core::kBuildDateUnixSeconds + 86400) * 1000;
// 90000 seconds after the build's date, against 86400.5 for the network-time answer.
constexpr int64_t kHttpSeconds = kDeviceMillis / 1000 + 3600;
// The network-time server's answer, half a second into the day after the build's date: another time than the HTTP
// service's, so that a test tells whose answer was taken.
constexpr int64_t kNtpUnixSeconds = core::kBuildDateUnixSeconds + 86400;
// The replies add half a second, so the tests expect this value plus 500.
constexpr int64_t kNtpUnixMillis = kNtpUnixSeconds * 1000;

// The NTP seconds of Unix `seconds`, in whichever era holds them (the 32 bits wrap in 2036).
constexpr uint32_t NtpSecondsOf(int64_t unix_seconds) {
  // The cast keeps the low 32 bits. Unix second 2085978496, in February 2036, gives 0, and the
  // count starts again from there.
  return static_cast<uint32_t>(unix_seconds + kNtpUnixOffsetSeconds);
}

// Answers network-time requests on a free UDP port of 127.0.0.1, from a thread of its own.
class UdpTimeResponder {
 public:
  // kSilent sends nothing; each of the other faults spoils one part of an otherwise good reply, so
  // a refusal can be traced to that part.
  enum class Fault { kNone, kSilent, kWrongMode, kWrongOriginate, kZeroTransmit, kStratumZero };

  // The thread starts last, once the socket is bound and the port known. Requests sent before
  // Serve first polls wait in the socket's buffer.
  UdpTimeResponder() {
    fd_ = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port; getsockname then tells which one it was.
    address.sin_port = 0;
    bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    socklen_t length = sizeof(address);
    getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  // The order matters. stop_ is set before Release, so a thread held on a request wakes and leaves
  // its loop after that round. The descriptor is closed after the join, since Serve would
  // otherwise poll a closed or reused number.
  ~UdpTimeResponder() {
    stop_ = true;
    Release();
    thread_.join();
    close(fd_);
  }

  uint16_t Port() const { return port_; }
  // Serve reads the fault after the hold, so a change made while a request is held applies to that
  // request.
  void SetFault(Fault fault) { fault_ = fault; }
  // The NTP seconds its replies carry (half a second after them).
  void SetSeconds(uint32_t seconds) { seconds_ = seconds; }
  // Held requests wait for Release before they are answered.
  void Hold() {
    std::lock_guard<std::mutex> guard(lock_);
    held_ = true;
  }
  // held_ changes under the lock, so Serve cannot miss the wake-up between its check and its wait.
  void Release() {
    std::lock_guard<std::mutex> guard(lock_);
    held_ = false;
    released_.notify_all();
  }
  // Counts requests of the right size as they arrive, including those held or left unanswered.
  int Requests() const { return requests_; }

 private:
  void Serve() {
    while (!stop_) {
      pollfd waiting{fd_, POLLIN, 0};
      // The 20 ms limit brings the loop back to its stop_ check when nothing arrives.
      if (poll(&waiting, 1, 20) <= 0) continue;
      NtpPacket request{};
      sockaddr_in peer{};
      socklen_t length = sizeof(peer);
      const ssize_t n = recvfrom(fd_, request.data(), request.size(), 0, reinterpret_cast<sockaddr*>(&peer), &length);
      // A datagram of another size is dropped without being counted.
      if (n != static_cast<ssize_t>(kNtpPacketBytes)) continue;
      ++requests_;
      {
        std::unique_lock<std::mutex> guard(lock_);
        released_.wait(guard, [this] { return !held_ || stop_; });
      }
      // Read once, so that one reply follows one fault even if the test changes it meanwhile.
      const Fault fault = fault_;
      if (fault == Fault::kSilent) continue;
      NtpPacket reply{};
      // The low three bits are the mode: 0x24 is version 4 with mode 4, a server's reply, and 0x23
      // is mode 3, a client's request.
      reply[0] = fault == Fault::kWrongMode ? 0x23 : 0x24;
      reply[1] = fault == Fault::kStratumZero ? 0 : 2;
      // A reply echoes the request's transmit time as its originate time; this is how the client
      // matches the reply to what it sent.
      for (size_t i = 0; i < 8; ++i) reply[kNtpOriginateOffset + i] = request[kNtpTransmitOffset + i];
      // Flipping all bits of one byte guarantees a mismatch, whatever the client sent.
      if (fault == Fault::kWrongOriginate) reply[kNtpOriginateOffset] ^= 0xFF;
      const uint32_t seconds = fault == Fault::kZeroTransmit ? 0 : seconds_.load();
      // The fraction counts in units of 1/2^32 second, so 0x80000000 is exactly half a second.
      const uint32_t fraction = fault == Fault::kZeroTransmit ? 0 : 0x80000000u;
      // Network byte order: the shifts are 24, 16, 8 and 0, so the highest byte goes first.
      for (int i = 0; i < 4; ++i) {
        reply[kNtpTransmitOffset + i] = static_cast<uint8_t>(seconds >> (24 - 8 * i));
        reply[kNtpTransmitOffset + 4 + i] = static_cast<uint8_t>(fraction >> (24 - 8 * i));
      }
      sendto(fd_, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&peer), length);
    }
  }

  int fd_ = -1;
  uint16_t port_ = 0;
  std::thread thread_;
  // These are atomics because the test thread and Serve share them without the lock. held_ is a
  // plain bool guarded by lock_, as the condition variable requires.
  std::atomic<bool> stop_{false};
  std::atomic<Fault> fault_{Fault::kNone};
  std::atomic<uint32_t> seconds_{NtpSecondsOf(kNtpUnixSeconds)};
  std::atomic<int> requests_{0};
  std::mutex lock_;
  std::condition_variable released_;
  bool held_ = false;
};

// With several hosts the same address is repeated, so whichever index the clock picks leads to
// this responder.
NtpClockOptions Loopback(const UdpTimeResponder& responder, int32_t timeout_ms = 2000, int hosts = 1) {
  NtpClockOptions options;
  options.servers.assign(static_cast<size_t>(hosts), "127.0.0.1");
  options.port = responder.Port();
  options.timeout_ms = timeout_ms;
  return options;
}

TEST(NtpClockIntegration, CheckedReplyGivesItsTransmitTime) {
  UdpTimeResponder responder;
  NtpClock clock(Loopback(responder));
  std::atomic<int> ready_calls{0};
  clock.SetOnReady([&] { ++ready_calls; });
  clock.Sync();
  ASSERT_TRUE(clock.WaitForExchange(kWaitMs));
  ASSERT_TRUE(clock.Ready());
  // The half second in the reply's fraction must survive the conversion, hence the added 500 ms.
  EXPECT_EQ(clock.ServerTime(), std::chrono::system_clock::time_point(std::chrono::milliseconds(kNtpUnixMillis + 500)));
  EXPECT_EQ(ready_calls, 1);
  EXPECT_FALSE(clock.Busy());
}

TEST(NtpClockIntegration, FaultyRepliesAreRefusedWithAWarning) {
  using Fault = UdpTimeResponder::Fault;
  const std::pair<Fault, const char*> cases[] = {
      {Fault::kWrongMode, "mode 3"},
      {Fault::kWrongOriginate, "originate"},
      {Fault::kZeroTransmit, "zero transmit"},
      {Fault::kStratumZero, "stratum 0"},
  };
  // A new responder and a new clock for each fault, so the single warning expected below belongs
  // to this case.
  for (const auto& [fault, refusal] : cases) {
    UdpTimeResponder responder;
    responder.SetFault(fault);
    NtpClock clock(Loopback(responder));
    clock.Sync();
    ASSERT_TRUE(clock.WaitForExchange(kWaitMs));
    EXPECT_FALSE(clock.Ready()) << refusal;
    const auto warnings = clock.TakeWarnings();
    ASSERT_EQ(warnings.size(), 1u) << refusal;
    EXPECT_NE(warnings[0].find(std::string("NTP reply refused: ") + refusal), std::string::npos) << warnings[0];
  }
}

TEST(NtpClockIntegration, SilentServerEndsTheExchangeAtItsTimeOut) {
  UdpTimeResponder responder;
  responder.SetFault(UdpTimeResponder::Fault::kSilent);
  // The clock's own limit of 100 ms is far below kWaitMs, so the wait succeeds because the
  // exchange gave up.
  NtpClock clock(Loopback(responder, /*timeout_ms=*/100));
  clock.Sync();
  EXPECT_TRUE(clock.Busy());
  ASSERT_TRUE(clock.WaitForExchange(kWaitMs));
  EXPECT_FALSE(clock.Ready());
  EXPECT_FALSE(clock.Busy());
  // The request did arrive, and the clock did not send it again within the exchange.
  EXPECT_EQ(responder.Requests(), 1);
}

TEST(NtpClockIntegration, HostsRotateFromTheSecondAndWrapAfterTheTenth) {
  UdpTimeResponder responder;
  NtpClock clock(Loopback(responder, 2000, /*hosts=*/10));
  std::vector<uint32_t> used;
  for (int i = 0; i < 10; ++i) {
    // Starts the next exchange without waiting for the one before.
    clock.Sync();
    used.push_back(clock.LastServerIndex());
  }
  // The index moves on before it is used: the first Sync takes 1, and the tenth wraps from 9 to 0.
  EXPECT_EQ(used, (std::vector<uint32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0}));
  ASSERT_TRUE(clock.WaitForExchange(kWaitMs));
  // Only the last exchange publishes; the earlier ones were dropped by the next Sync.
  EXPECT_TRUE(clock.Ready());
}

// An app whose trusted clock talks to loopback servers.
class TrustedClockIntegration : public ::testing::Test {
 protected:
  TrustedClockIntegration() {
    native::InstallDeviceInfoRetriever(world, device);
    device->boot_time_ms = 1;
  }
  // Call it before AppDateTime::Initialize, and after Serve when the URL comes from that server.
  void Configure(NtpClockOptions ntp, std::string http_url) {
    AppDateTimeSettings& settings = AppDateTimeSettings::Of(world);
    settings.ntp = std::move(ntp);
    settings.http_time_url = std::move(http_url);
    settings.http_client = http;
    settings.device_clock = clock;
  }
  // Runs frames, letting the HTTP client wait briefly for the network, until `done` or a bound.
  bool RunUntil(const std::function<bool()>& done, float dt = 0.1f) {
    // `done` is called before each round and once more at the end, so it must bear repeated calls.
    // The 400 rounds make 40 seconds of world time at the default step and 200 at a step of 0.5.
    for (int i = 0; i < 400 && !done(); ++i) {
      http->PollFor(10);
      world.RunFrame(dt);
    }
    return done();
  }

  // Serving routes set by the test; outlives the world, whose client keeps connections open.
  void Serve(const std::function<void(httplib::Server&)>& routes) {
    server = std::make_unique<net_testing::LoopbackHttpServer>(routes);
  }

  std::unique_ptr<net_testing::LoopbackHttpServer> server;
  engine::World world;
  std::shared_ptr<native::ScriptedDeviceInfoRetriever> device = std::make_shared<native::ScriptedDeviceInfoRetriever>();
  std::shared_ptr<core::ManualDeviceClock> clock = std::make_shared<core::ManualDeviceClock>(kDeviceMillis);
  std::shared_ptr<net::CurlHttpClient> http = std::make_shared<net::CurlHttpClient>();
};

TEST_F(TrustedClockIntegration, HttpTimeEndpointAloneValidatesTheClock) {
  Serve([](httplib::Server& s) {
    s.Get("/", [](const httplib::Request&, httplib::Response& r) {
      r.set_content(std::to_string(kHttpSeconds), "text/plain");
    });
  });
  Configure({}, server->Url("/"));
  AppDateTime::Initialize(world);
  ASSERT_TRUE(RunUntil([&] { return AppDateTime::Validated(world); }));
  // An exact match is possible because the device clock is a manual one that this test does not
  // advance.
  EXPECT_EQ(AppDateTime::UtcNow(world), std::chrono::system_clock::time_point(std::chrono::seconds(kHttpSeconds)));
  EXPECT_EQ(AppDateTime::Instance(world)->ValidatedBy(), server->Url("/"));
}

TEST_F(TrustedClockIntegration, WhenBothAnswerInTheSameFrameNetworkTimeIsTaken) {
  UdpTimeResponder responder;
  // Keeps network time unanswered until the HTTP answer is in. The release has to come within the
  // exchange's 2000 ms limit.
  responder.Hold();
  Serve([](httplib::Server& s) {
    s.Get("/", [](const httplib::Request&, httplib::Response& r) {
      r.set_content(std::to_string(kHttpSeconds), "text/plain");
    });
  });
  Configure(Loopback(responder), server->Url("/"));
  AppDateTime::Initialize(world);
  ASSERT_TRUE(RunUntil([&] { return AppDateTime::GetHttpClock(world)->Ready(); }));
  // The HTTP answer has arrived, but the clock is not validated by it while the network-time
  // request is still held.
  EXPECT_FALSE(AppDateTime::Validated(world));
  responder.Release();
  // Waiting before the frame makes sure that this one frame finds both answers ready.
  ASSERT_TRUE(AppDateTime::GetNtpClock(world)->WaitForExchange(kWaitMs));
  world.RunFrame(0.1f);
  ASSERT_TRUE(AppDateTime::Validated(world));
  // Had the HTTP answer been taken, the time would be 3599.5 seconds later.
  EXPECT_EQ(AppDateTime::UtcNow(world),
            std::chrono::system_clock::time_point(std::chrono::milliseconds(kNtpUnixMillis + 500)));
  EXPECT_EQ(AppDateTime::Instance(world)->ValidatedBy(), "127.0.0.1");
}

// The rule the HTTP time service is held to (app_date_time_test.cpp): a network-time answer before the build's date
// or decades after it validates nothing, and the run's log says which server answered what.
TEST(TrustedClockNetworkTime, OnlyATimeTheBuildCanRunAtValidatesTheClock) {
  auto sink = std::make_shared<core::RecordingLogSink>();
  // The logger is global, so the test takes its own out again at the end. The Warning level keeps
  // lesser lines out of the sink, which matters because the lines are counted.
  core::Logger::Install(std::make_shared<core::StructuredLogger>(
      std::make_shared<core::LoggingLevelSwitch>(core::LogEventLevel::Warning), sink));
  const int64_t floor = core::kBuildDateUnixSeconds;
  // `reason` is a part of the expected log line and is read just for the times that are refused.
  struct Case {
    const char* name;
    int64_t unix_seconds;
    bool validates;
    std::string reason;
  };
  // The lower bound is inclusive. The reply's half second does not blur it: one second before the
  // build's date becomes half a second before, which is still refused.
  const Case cases[] = {
      {"1970", 0, false, "the time 1970-01-01 00:00:00 UTC is before the build's date"},
      {"a second before the build's date", floor - 1, false, "is before the build's date"},
      {"the build's date", floor, true, ""},
      {"a second after it", floor + 1, true, ""},
      {"decades after it", kLatestPlausibleUnixSeconds + 1, false, "by more than 50 years"},
  };
  for (const Case& c : cases) {
    // The sink is shared by the cases while the world is new in each, so old lines must go first.
    sink->Clear();
    UdpTimeResponder responder;
    // For 1970 this gives 2208988800 and not 0, so the reply passes the zero-transmit check and is
    // refused for its date. The last case lies beyond 2036, where the seconds have wrapped.
    responder.SetSeconds(NtpSecondsOf(c.unix_seconds));
    engine::World world;
    native::InstallDeviceInfoRetriever(world, std::make_shared<native::ScriptedDeviceInfoRetriever>());
    AppDateTimeSettings& settings = AppDateTimeSettings::Of(world);
    settings.ntp = Loopback(responder);
    settings.device_clock = std::make_shared<core::ManualDeviceClock>(kDeviceMillis);
    AppDateTime::Initialize(world);
    world.RunFrame(0.1f);
    ASSERT_TRUE(AppDateTime::GetNtpClock(world)->WaitForExchange(kWaitMs)) << c.name;
    world.RunFrame(0.1f);
    EXPECT_EQ(AppDateTime::Validated(world), c.validates) << c.name;
    const std::vector<std::string> lines = sink->Lines();
    if (c.validates) {
      EXPECT_EQ(AppDateTime::Instance(world)->ValidatedBy(), "127.0.0.1") << c.name;
      // The message is evaluated just when the check fails, so front() is not called on an empty
      // list.
      EXPECT_TRUE(lines.empty()) << c.name << ": " << lines.front();
    } else {
      ASSERT_EQ(lines.size(), 1u) << c.name;
      EXPECT_NE(lines[0].find("the network-time server"), std::string::npos) << lines[0];
      EXPECT_NE(lines[0].find("did not validate the clock"), std::string::npos) << lines[0];
      EXPECT_NE(lines[0].find("\"host\":\"127.0.0.1\""), std::string::npos) << lines[0];
      EXPECT_NE(lines[0].find(c.reason), std::string::npos) << c.name << ": " << lines[0];
    }
  }
  core::Logger::Install(nullptr);
}

TEST_F(TrustedClockIntegration, ClockThatLostItsServersRecoversOnARetry) {
  UdpTimeResponder responder;
  responder.SetFault(UdpTimeResponder::Fault::kSilent);
  // Shared ownership, because the server is a fixture member and its handler outlives the locals
  // of this test. It is atomic because the handler reads it on a server thread.
  auto http_up = std::make_shared<std::atomic<bool>>(false);
  Serve([http_up](httplib::Server& s) {
    s.Get("/", [http_up](const httplib::Request&, httplib::Response& r) {
      if (*http_up) {
        r.set_content(std::to_string(kHttpSeconds), "text/plain");
      } else {
        r.status = 503;
      }
    });
  });
  Configure(Loopback(responder, /*timeout_ms=*/100), server->Url("/"));
  AppDateTime::Initialize(world);
  world.RunFrame(0.1f);
  const auto frozen = AppDateTime::UtcNow(world);
  // Both exchanges end without an answer; the clock stays frozen and waits for its retry.
  ASSERT_TRUE(RunUntil([&] {
    // The result is ignored: the wait just gives the exchange time to end before its state is
    // read.
    AppDateTime::GetNtpClock(world)->WaitForExchange(kWaitMs);
    return !AppDateTime::GetNtpClock(world)->Busy() && !AppDateTime::GetHttpClock(world)->Busy();
  }));
  EXPECT_FALSE(AppDateTime::Validated(world));
  EXPECT_TRUE(world.GetConsole().Contains(engine::LogType::kWarning, "Core: error while getting remote clock: "));
  clock->AdvanceMilliseconds(1000);
  // The device clock moved on by a second, yet the time did not: an unvalidated clock does not
  // follow the device.
  EXPECT_EQ(AppDateTime::UtcNow(world), frozen);

  // Both services come back, and the test does not care which of them validates the clock.
  responder.SetFault(UdpTimeResponder::Fault::kNone);
  *http_up = true;
  ASSERT_TRUE(RunUntil(
      [&] {
        AppDateTime::GetNtpClock(world)->WaitForExchange(kWaitMs);
        return AppDateTime::Validated(world);
      },
      /*dt=*/0.5f));
  // One request from the failed exchange and at least one from a retry; the exact number depends
  // on timing.
  EXPECT_GE(responder.Requests(), 2);
}

}  // namespace
}  // namespace services
