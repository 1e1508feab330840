#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "platform/net/round_trip_probe.h"

namespace net {
namespace {

// Waits for the probe's own thread; the probe's deadline bounds the wait.
void WaitFor(const RoundTrip& trip) {
  while (!trip.IsDone()) std::this_thread::yield();
}

TEST(RoundTripProbeIntegration, MeasuresLoopback) {
  const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::listen(listener, 4), 0);
  socklen_t length = sizeof address;
  ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
  const uint16_t port = ntohs(address.sin_port);

  for (const bool icmp : {false, true}) {  // the TCP round trip, then an echo where this system allows one
    SCOPED_TRACE(icmp);
    RoundTripProbe probe(RoundTripProbe::kDefaultTimeout, port, icmp);
    const auto trip = probe.Start("127.0.0.1");
    WaitFor(*trip);
    EXPECT_GE(trip->TimeMs(), 0);
    EXPECT_LT(trip->TimeMs(), 2000);
  }
  ::close(listener);

  // A refused connect is the host's answer too.
  RoundTripProbe refused(RoundTripProbe::kDefaultTimeout, port, false);
  const auto trip = refused.Start("127.0.0.1");
  WaitFor(*trip);
  EXPECT_GE(trip->TimeMs(), 0);
}

}  // namespace
}  // namespace net
