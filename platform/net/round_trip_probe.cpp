/*
 * Times one round trip to a host on a detached thread per probe. Start fixes the deadline, turns
 * away malformed names at once and returns a RoundTrip that the thread finishes later. The thread
 * resolves the name, tries an ICMP echo if allowed, and times a TCP connect only when no echo
 * could be attempted; an echo that fails or goes unanswered ends the trip as failed. Results
 * travel as milliseconds, with -1 for failure.
 */
#include "platform/net/round_trip_probe.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <optional>
#include <thread>

namespace net {
namespace {

using Clock = std::chrono::steady_clock;

// Owns one descriptor and closes it on every return path. A negative one from a failed call is
// held but not closed; copying is off because two owners would close it twice.
class Socket {
 public:
  explicit Socket(int fd) : fd_(fd) {}
  ~Socket() {
    if (fd_ >= 0) ::close(fd_);
  }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Clamped at 0 because poll takes a negative time-out as no limit. Part milliseconds are cut off,
// so 0.9 ms left gives 0.
int RemainingMs(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

struct Address {
  sockaddr_storage storage{};
  socklen_t length = 0;
  int family = AF_UNSPEC;
};

// Copies out the first result before the list is freed. No service is given, so the port stays
// unset until TcpRoundTrip fills it in.
bool Resolve(const std::string& host, Address& address) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (::getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || found == nullptr) return false;
  std::memcpy(&address.storage, found->ai_addr, found->ai_addrlen);
  address.length = found->ai_addrlen;
  address.family = found->ai_family;
  ::freeaddrinfo(found);
  return true;
}

// The echo time, or none when echo sockets are not allowed here.
std::optional<double> IcmpEcho(const Address& address, Clock::time_point deadline) {
  // An empty result sends the caller on to TCP, whereas -1 is final. IPv6 hosts take the TCP way,
  // since the request below is an IPv4 echo.
  if (address.family != AF_INET) return std::nullopt;
  // With this socket type the kernel fills in the echo identifier and checksum and passes on only
  // replies to this socket, so the request leaves both at zero.
  const Socket socket(::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, IPPROTO_ICMP));
  if (socket.Get() < 0) return std::nullopt;
  icmphdr request{};
  request.type = ICMP_ECHO;
  request.un.echo.sequence = htons(1);
  const auto start = Clock::now();
  if (::sendto(socket.Get(), &request, sizeof request, 0, reinterpret_cast<const sockaddr*>(&address.storage),
               address.length) < 0) {
    return -1.0;
  }
  // Messages that are not echo replies lead back to poll, which waits only for what is left until
  // the deadline.
  for (;;) {
    pollfd wait{socket.Get(), POLLIN, 0};
    if (::poll(&wait, 1, RemainingMs(deadline)) <= 0) return -1.0;
    icmphdr reply{};
    const ssize_t got = ::recv(socket.Get(), &reply, sizeof reply, 0);
    if (got >= static_cast<ssize_t>(sizeof reply) && reply.type == ICMP_ECHOREPLY) return MillisecondsSince(start);
    if (got < 0 && errno != EAGAIN && errno != EINTR) return -1.0;
  }
}

// Takes the address by value, so the port is written into a copy.
double TcpRoundTrip(Address address, uint16_t port, Clock::time_point deadline) {
  if (address.family == AF_INET) {
    reinterpret_cast<sockaddr_in*>(&address.storage)->sin_port = htons(port);
  } else if (address.family == AF_INET6) {
    reinterpret_cast<sockaddr_in6*>(&address.storage)->sin6_port = htons(port);
  } else {
    return -1;
  }
  const Socket socket(::socket(address.family, SOCK_STREAM | SOCK_NONBLOCK, 0));
  if (socket.Get() < 0) return -1;
  const auto start = Clock::now();
  if (::connect(socket.Get(), reinterpret_cast<const sockaddr*>(&address.storage), address.length) == 0) {
    return MillisecondsSince(start);
  }
  if (errno == ECONNREFUSED) return MillisecondsSince(start);
  if (errno != EINPROGRESS) return -1;
  pollfd wait{socket.Get(), POLLOUT, 0};
  if (::poll(&wait, 1, RemainingMs(deadline)) <= 0) return -1;
  // Writable means only that the connect has ended; SO_ERROR tells how.
  int error = 0;
  socklen_t length = sizeof error;
  if (::getsockopt(socket.Get(), SOL_SOCKET, SO_ERROR, &error, &length) != 0) return -1;
  // Accepted or refused, the host answered.
  return error == 0 || error == ECONNREFUSED ? MillisecondsSince(start) : -1;
}

}  // namespace

// A colon selects the IPv6 branch, which checks characters only and leaves the form to the lookup.
bool IsValidHostName(const std::string& host) {
  if (host.empty() || host.size() > 253) return false;
  if (host.find(':') != std::string::npos) {
    for (const char c : host) {
      if (!std::isxdigit(static_cast<unsigned char>(c)) && c != ':' && c != '.') return false;
    }
    return true;
  }
  // Counts the characters since the last dot. "a..b" fails at the second dot with a count of 0,
  // and "a-.b" fails at the dot because a hyphen precedes it.
  size_t label = 0;
  char previous = '.';
  for (const char c : host) {
    if (c == '.') {
      if (label == 0 || previous == '-') return false;
      label = 0;
    } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '-') {
      if (label == 0 && c == '-') return false;
      if (++label > 63) return false;
    } else {
      return false;
    }
    previous = c;
  }
  // The last label has no dot after it, so its closing hyphen is caught here; a name ending in a
  // dot passes.
  return previous != '-';
}

std::shared_ptr<const RoundTrip> RoundTripProbe::Start(const std::string& host) {
  // Taken before the thread starts, so the lookup uses up the same time budget as the measurement.
  const auto deadline = Clock::now() + timeout_;
  auto trip = std::make_shared<RoundTrip>(deadline);
  if (!IsValidHostName(host)) {
    trip->Finish(-1);
    return trip;
  }
  // A lookup that hangs past the deadline keeps only its thread: the trip already reads as failed.
  std::thread([trip, host, deadline, port = tcp_port_, icmp = allow_icmp_] {
    Address address;
    if (!Resolve(host, address) || Clock::now() >= deadline) {
      trip->Finish(-1);
      return;
    }
    if (icmp) {
      // Tests whether there is a result, not its value: an echo of -1 also finishes the trip.
      if (const auto echo = IcmpEcho(address, deadline)) {
        trip->Finish(*echo);
        return;
      }
    }
    trip->Finish(TcpRoundTrip(address, port, deadline));
  }).detach();
  return trip;
}

}  // namespace net
