#pragma once

// Test support for the cluster library: ClusterTestServers runs a NATS server and a one-member etcd as child
// processes on free 127.0.0.1 ports, each with its own temporary data directory, and stops them (and removes the
// directories) when destroyed. StatsdCatcher is a UDP socket on 127.0.0.1 that collects datagrams. WaitFor polls a
// condition with a bound. Nothing here sleeps a fixed time: every wait ends as soon as its condition holds.

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace veskel::cluster::testing {

// Polls `condition` until it holds or `timeout` passes; true when it held.
bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout = std::chrono::seconds(10));

// A port on 127.0.0.1 that was free a moment ago.
int FreeLoopbackPort();

// Starts `argv` (argv[0] a path) with the environment plus `environment` ("NAME=value"; each replaces an inherited
// variable of its name), its output to `logFile`; with `stdoutFile`, its standard output there instead, so that a
// test tells the two streams apart.
// Throws std::runtime_error when it cannot start.
pid_t SpawnProcess(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                   const std::string& logFile, const std::string& stdoutFile = {});
// Sends `signal` and waits (bounded) for the end: the exit code, or nullopt when it did not exit by itself in time
// (it is killed then) or ended by a signal.
std::optional<int> StopProcess(pid_t pid, int signal);

class ClusterTestServers {
 public:
  // Starts both servers and waits until they answer; without `withNats` etcd alone, for a cluster whose calls go
  // over gRPC. Throws std::runtime_error when a program is missing or a server does not come up in time.
  explicit ClusterTestServers(bool withNats = true);
  ~ClusterTestServers();

  ClusterTestServers(const ClusterTestServers&) = delete;
  ClusterTestServers& operator=(const ClusterTestServers&) = delete;

  std::string NatsAddress() const;  // "nats://127.0.0.1:<port>"; empty without the NATS server
  std::string EtcdAddress() const;  // "http://127.0.0.1:<port>"
  // Stops the NATS server, as an outage would; StartNats starts it again on the same port and waits until it
  // answers (throws std::runtime_error when it does not).
  void StopNats();
  void StartNats();
  // The same for etcd, which keeps its data (the records and their leases) across the restart.
  void StopEtcd();
  void StartEtcd();
  // Freezes both servers (SIGSTOP), as links that hang: connections stay open and nothing is answered; Thaw lets
  // them run again. Stopping a frozen server thaws it first.
  void Freeze();
  void Thaw();
  // Runs etcdctl against this etcd with `arguments`; its standard output, or nullopt when it failed.
  std::optional<std::string> Etcdctl(const std::string& arguments) const;

 private:
  // One start on fresh ports; false with `error` set, nothing left running.
  bool TryStart(int attempt, std::string* error);
  pid_t SpawnNats() const;
  pid_t SpawnEtcd() const;
  // Waits (bounded) until etcd answers; false when it ended or never answered.
  bool EtcdAnswers() const;

  bool with_nats_ = true;
  std::string directory_;
  std::string run_;  // the files' prefix of the start that succeeded
  int nats_port_ = 0;
  int etcd_port_ = 0;
  int etcd_peer_port_ = 0;
  pid_t nats_pid_ = -1;
  pid_t etcd_pid_ = -1;
};

class StatsdCatcher {
 public:
  StatsdCatcher();  // throws std::runtime_error when it cannot bind
  ~StatsdCatcher();

  int Port() const { return port_; }
  // Reads every datagram that has arrived, without waiting, and returns all read so far.
  const std::vector<std::string>& Received();
  // Waits until some received datagram contains `text`; true when one did within `timeout`.
  bool WaitForDatagram(const std::string& text, std::chrono::milliseconds timeout = std::chrono::seconds(5));

 private:
  int socket_ = -1;
  int port_ = 0;
  std::vector<std::string> received_;
};

}  // namespace veskel::cluster::testing
