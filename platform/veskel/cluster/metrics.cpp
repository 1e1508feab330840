/*
 * Copies the reporter list for each report and calls every reporter without holding the lock; the
 * statsd reporter then turns the report into one text datagram. Its three report methods differ
 * only in the kind letter they pass to Send, which formats with FormatDatagram and writes to a
 * connected UDP socket. Create is the way to get a StatsdReporter: it resolves the host and opens
 * the socket, so an existing reporter has a descriptor, which its destructor closes.
 */
#include "platform/veskel/cluster/metrics.h"

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>

namespace veskel::cluster {

void Metrics::AddReporter(std::shared_ptr<IMetricsReporter> reporter) {
  if (!reporter) return;
  std::lock_guard<std::mutex> guard(lock_);
  reporters_.push_back(std::move(reporter));
  // Raised after the push and never lowered. The release store pairs with the acquire load in
  // HasReporters, and a reader that sees true still takes the lock before it touches the vector.
  has_reporters_.store(true, std::memory_order_release);
}

bool Metrics::HasReporters() const { return has_reporters_.load(std::memory_order_acquire); }

// Returns a copy, so a slow reporter does not hold up AddReporter, and the shared pointers keep
// each reporter alive until the report is done.
std::vector<std::shared_ptr<IMetricsReporter>> Metrics::Reporters() const {
  if (!HasReporters()) return {};
  std::lock_guard<std::mutex> guard(lock_);
  return reporters_;
}

void Metrics::ReportSummary(std::string_view name, const MetricTags& tags, double value) const {
  for (const auto& reporter : Reporters()) reporter->ReportSummary(name, tags, value);
}

void Metrics::ReportGauge(std::string_view name, const MetricTags& tags, double value) const {
  for (const auto& reporter : Reporters()) reporter->ReportGauge(name, tags, value);
}

void Metrics::ReportCount(std::string_view name, const MetricTags& tags, double value) const {
  for (const auto& reporter : Reporters()) reporter->ReportCount(name, tags, value);
}

namespace {

void AppendField(std::string& out, std::string_view text) {
  for (char c : text) {
    const bool ends_field =
        c == ':' || c == '|' || c == ',' || c == '#' || c == '@' || c == ' ' || c == '\n' || c == '\r' || c == '\t';
    out.push_back(ends_field ? '_' : c);
  }
}

// `first` lives in the caller and spans both tag groups, so one '#' opens the list and a ','
// precedes each later tag, even when the constant group is empty.
void AppendTags(std::string& out, const MetricTags& tags, bool& first) {
  for (const auto& [key, value] : tags) {
    out.push_back(first ? '#' : ',');
    first = false;
    AppendField(out, key);
    out.push_back(':');
    AppendField(out, value);
  }
}

}  // namespace

std::string StatsdReporter::FormatDatagram(std::string_view prefix, std::string_view name, double value, char kind,
                                           const MetricTags& constantTags, const MetricTags& tags) {
  std::string out;
  AppendField(out, prefix);
  AppendField(out, name);
  char number[32];
  // 17 significant digits bring a double back exactly; the longest result, such as
  // -1.7976931348623157e+308, has 24 characters and fits the buffer. NaN and infinity are sent as
  // 0.
  std::snprintf(number, sizeof number, "%.17g", std::isfinite(value) ? value : 0.0);
  out.push_back(':');
  out += number;
  out.push_back('|');
  out.push_back(kind);
  if (!constantTags.empty() || !tags.empty()) {
    out.push_back('|');
    bool first = true;
    AppendTags(out, constantTags, first);
    AppendTags(out, tags, first);
  }
  return out;
}

std::unique_ptr<StatsdReporter> StatsdReporter::Create(const std::string& host, int32_t port, std::string prefix,
                                                       MetricTags constantTags, std::string* error) {
  if (port < 1 || port > 65535) {
    if (error) *error = "statsd port out of range: " + std::to_string(port);
    return nullptr;
  }
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_DGRAM;
  addrinfo* found = nullptr;
  const std::string service = std::to_string(port);
  if (const int rc = getaddrinfo(host.c_str(), service.c_str(), &hints, &found); rc != 0) {
    if (error) *error = "cannot resolve statsd host '" + host + "': " + gai_strerror(rc);
    return nullptr;
  }
  int fd = -1;
  // Tries the resolved addresses in order, IPv4 or IPv6, and keeps the first that connects.
  // Connecting a UDP socket sends nothing: it only fixes the peer for later sends, so success does
  // not show that an agent is listening.
  for (addrinfo* entry = found; entry != nullptr && fd < 0; entry = entry->ai_next) {
    fd = socket(entry->ai_family, entry->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, entry->ai_protocol);
    if (fd >= 0 && connect(fd, entry->ai_addr, entry->ai_addrlen) != 0) {
      close(fd);
      fd = -1;
    }
  }
  freeaddrinfo(found);
  if (fd < 0) {
    if (error) *error = "cannot open a UDP socket to statsd at " + host + ":" + service;
    return nullptr;
  }
  // The constructor is private, which std::make_unique cannot reach. From here on the reporter
  // owns the descriptor.
  return std::unique_ptr<StatsdReporter>(new StatsdReporter(fd, std::move(prefix), std::move(constantTags)));
}

StatsdReporter::StatsdReporter(int socketFd, std::string prefix, MetricTags constantTags)
    : socket_(socketFd), prefix_(std::move(prefix)), constant_tags_(std::move(constantTags)) {}

StatsdReporter::~StatsdReporter() { close(socket_); }

void StatsdReporter::ReportSummary(std::string_view name, const MetricTags& tags, double value) {
  Send(name, value, 'h', tags);
}

void StatsdReporter::ReportGauge(std::string_view name, const MetricTags& tags, double value) {
  Send(name, value, 'g', tags);
}

void StatsdReporter::ReportCount(std::string_view name, const MetricTags& tags, double value) {
  Send(name, value, 'c', tags);
}

void StatsdReporter::Send(std::string_view name, double value, char kind, const MetricTags& tags) {
  const std::string datagram = FormatDatagram(prefix_, name, value, kind, constant_tags_, tags);
  // Metrics are best effort: a full buffer or an absent agent drops the datagram.
  (void)send(socket_, datagram.data(), datagram.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
}

}  // namespace veskel::cluster
