// Members of one cluster on real NATS and etcd servers: discovery, remotes over NATS and over gRPC (on loopback
// ports the system chooses), failures, outages of either server, the stop and metrics.

#include "platform/veskel/cluster/cluster.h"

#include <google/protobuf/wrappers.pb.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/veskel/cluster/etcd_codec.h"
#include "platform/veskel/cluster/testing/cluster_test_servers.h"

namespace veskel::cluster {
namespace {

using google::protobuf::StringValue;
using testing::ClusterTestServers;
using testing::StatsdCatcher;
using testing::WaitFor;

constexpr int32_t kTestTtlSec = 2;  // the shortest lease etcd grants with its default timing
// Short, so that a call nobody answers ends quickly. Tests that need a call to stay pending raise
// it to 60000 before joining, so that a time-out cannot be what ended it.
constexpr int32_t kTestRequestTimeoutMs = 300;

enum class Transport { Nats, Grpc };

// One member and what its listener heard.
class Member {
 public:
  // Both transport configs are filled whichever one is used, so the setters and accessors below
  // work alike for either. The prefix keeps the members of one test out of the listings of
  // another, as the tests share one etcd.
  Member(const ClusterTestServers& servers, std::string id, std::string type, std::vector<std::string> watched,
         std::string prefix = "test/", Transport transport = Transport::Nats)
      : transport_(transport) {
    nats_.endpoint = servers.NatsAddress();
    nats_.requestTimeoutMs = kTestRequestTimeoutMs;
    grpc_.host = "127.0.0.1";
    grpc_.clientRpcTimeoutMs = kTestRequestTimeoutMs;
    sd_.endpoints = servers.EtcdAddress();
    sd_.etcdPrefix = std::move(prefix);
    sd_.serverTypesFilter = std::move(watched);
    sd_.heartbeatTTLSec = kTestTtlSec;
    sd_.syncServersIntervalSec = 1;
    // Tests compare this whole value with what a peer's listener heard or what the etcd record
    // parses to, so a change here must be made in those expectations too.
    self_ = Server{std::move(id), std::move(type), R"({"stack":"blue"})", "host", false};
  }

  // Gives nullopt on success and the error text otherwise. The listener appends on a discovery
  // thread while the test reads, hence the lock. The configs are handed over here, so a test
  // changes them before this call.
  std::optional<std::string> Join(const std::string& logFile = "") {
    auto listener = [this](DiscoveryAction action, const Server& server) {
      std::lock_guard<std::mutex> guard(lock_);
      events_.emplace_back(action, server);
    };
    return transport_ == Transport::Grpc
               ? cluster_.Initialize(grpc_, sd_, self_, NativeLogLevel::Warn, listener, logFile)
               : cluster_.Initialize(nats_, sd_, self_, NativeLogLevel::Warn, listener, logFile);
  }
  // Of the transport in use.
  void SetRequestTimeoutMs(int32_t ms) { nats_.requestTimeoutMs = grpc_.clientRpcTimeoutMs = ms; }
  // Sets the limit in both configs, so a test that runs over either transport need not ask which
  // one it has.
  void SetMaxIncomingRpcs(int32_t count) { nats_.serverMaxNumberOfRpcs = grpc_.serverMaxNumberOfRpcs = count; }

  // Searches everything heard so far, so an event that came before the call counts and returns at
  // once. It therefore cannot tell a second arrival of one id from the first;
  // LostRecordIsWrittenAgain counts the events for that.
  bool Heard(DiscoveryAction action, const std::string& id) {
    return WaitFor([&] {
      std::lock_guard<std::mutex> guard(lock_);
      for (const auto& [a, server] : events_) {
        if (a == action && server.id == id) return true;
      }
      return false;
    });
  }

  // A copy, taken under the lock, so the caller can walk it while the listener goes on appending.
  std::vector<std::pair<DiscoveryAction, Server>> Events() {
    std::lock_guard<std::mutex> guard(lock_);
    return events_;
  }

  // Calls and waits for the end of the call.
  std::variant<StringValue, RpcError> Call(const std::string& target, const std::string& route,
                                           const std::string& text) {
    StringValue arg;
    arg.set_value(text);
    std::mutex lock;
    std::optional<std::variant<StringValue, RpcError>> result;
    // The route text must be well formed, as the parsed route is used directly. The callback may
    // run on a library thread or, when the cluster is not joined, inside this call; `lock` is not
    // held here, so both work.
    RpcAs<StringValue>(cluster_, target, *Route::Parse(route), arg, [&](std::variant<StringValue, RpcError> r) {
      std::lock_guard<std::mutex> guard(lock);
      result = std::move(r);
    });
    EXPECT_TRUE(WaitFor([&] {
      std::lock_guard<std::mutex> guard(lock);
      return result.has_value();
    }));
    std::lock_guard<std::mutex> guard(lock);
    // A call that never ended gives the code "none", which no test expects, so the caller's check
    // of the code fails too.
    return result.value_or(RpcError{"none", "no result"});
  }

  Cluster& cluster() { return cluster_; }
  // Changes made through these references are for before Join, as with port and
  // maxReconnectionRetries in the tests below.
  NatsConfig& nats() { return nats_; }
  GrpcConfig& grpc() { return grpc_; }
  SdConfig& sd() { return sd_; }

 private:
  const Transport transport_;
  NatsConfig nats_;
  GrpcConfig grpc_;
  SdConfig sd_;
  Server self_;
  Cluster cluster_;
  std::mutex lock_;
  std::vector<std::pair<DiscoveryAction, Server>> events_;
};

// Starting real servers is slow, so one set serves a whole suite. ClusterRpcTest inherits the same
// static pointer; GoogleTest runs one suite at a time, and the tear-down clears the pointer before
// the next set-up fills it.
class ClusterTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { servers_ = new ClusterTestServers(); }
  static void TearDownTestSuite() {
    delete servers_;
    servers_ = nullptr;
  }
  static ClusterTestServers* servers_;
};

ClusterTestServers* ClusterTest::servers_ = nullptr;

// The same calls over either transport; each member also gets a prefix of its own transport, so runs never meet.
class ClusterRpcTest : public ClusterTest, public ::testing::WithParamInterface<Transport> {
 protected:
  // Turns "rpc/" into "rpc/grpc/" or "rpc/nats/". Member holds a mutex and cannot be copied or
  // moved, so the return must stay a single constructor expression, which builds the object in the
  // caller's variable.
  Member MakeMember(std::string id, std::string type, std::vector<std::string> watched, const std::string& prefix) {
    return Member(*servers_, std::move(id), std::move(type), std::move(watched),
                  prefix + (GetParam() == Transport::Grpc ? "grpc/" : "nats/"), GetParam());
  }
};

// The lambda names the runs, so a failure shows as ".../Grpc" or ".../Nats" instead of a bare
// index.
INSTANTIATE_TEST_SUITE_P(Transports, ClusterRpcTest, ::testing::Values(Transport::Nats, Transport::Grpc),
                         [](const auto& test) { return test.param == Transport::Grpc ? "Grpc" : "Nats"; });

// A remote whose "Upper" answers the argument in capitals and whose "Fail" answers an error.
Remote EchoRemote() {
  Remote remote;
  // Registered with LowerFirstLetter, as the tests do, the two methods are reached as "upper" and
  // "fail".
  remote.Add<StringValue, StringValue>("Upper", [](const StringValue& arg, Answered<StringValue> answer) {
    StringValue out;
    // toupper takes an int in the range of unsigned char; without the cast a byte above 0x7f could
    // arrive negative, which is undefined behaviour.
    for (char c : arg.value()) out.mutable_value()->push_back(char(std::toupper(uint8_t(c))));
    answer(out);
  });
  remote.Add<StringValue, StringValue>("Fail", [](const StringValue&, Answered<StringValue> answer) {
    // A code of the remote's own rather than one of ErrorCodes, so the caller can see that the
    // error crossed the transport unchanged.
    answer(RpcError{"ZET-409", "conflict"});
  });
  return remote;
}

// How many lines of the file hold `text`.
int LinesWith(const std::string& file, const std::string& text) {
  std::ifstream in(file);
  int n = 0;
  // A line that holds the text twice counts once. An empty text is found in any line, so it counts
  // them all, and a file that cannot be opened gives 0.
  for (std::string line; std::getline(in, line);) n += line.find(text) != std::string::npos;
  return n;
}

TEST_F(ClusterTest, MembersSeeEachOthersArrivalAndDepartureAndTheRecordIsInEtcd) {
  Member a(*servers_, "a-1", "metagame", {"game"}, "join/");
  Member b(*servers_, "b-1", "game", {"metagame"}, "join/");
  ASSERT_EQ(a.Join(), std::nullopt);
  ASSERT_EQ(b.Join(), std::nullopt);
  EXPECT_TRUE(a.Heard(DiscoveryAction::ServerAdded, "b-1"));
  EXPECT_TRUE(b.Heard(DiscoveryAction::ServerAdded, "a-1"));
  // b joined second, so it learned of a from the full read made while joining; a learned of b from
  // its watch or a later sync. Both ways must deliver the record with all its fields.
  const auto added = b.Events().front().second;
  EXPECT_EQ(added, (Server{"a-1", "metagame", R"({"stack":"blue"})", "host", false}));

  const auto listing = servers_->Etcdctl("get --prefix join/servers/");
  ASSERT_TRUE(listing.has_value());
  EXPECT_NE(listing->find("join/servers/game/b-1"), std::string::npos) << *listing;
  EXPECT_NE(listing->find(R"("id":"a-1","type":"metagame")"), std::string::npos) << *listing;

  b.cluster().Terminate();
  EXPECT_TRUE(a.Heard(DiscoveryAction::ServerRemoved, "b-1"));
  // Terminate withdraws the record by revoking its lease instead of leaving it to lapse, so the
  // listing is already empty. An empty string is a listing without keys, which is not the same as
  // no listing.
  EXPECT_EQ(servers_->Etcdctl("get --prefix join/servers/game/"), std::string());
  // Each member hears the other once and never itself.
  for (const auto& [action, server] : a.Events()) EXPECT_EQ(server.id, "b-1");
  // One arrival and one departure of b-1.
  EXPECT_EQ(a.Events().size(), 2u);
}

TEST_F(ClusterTest, RecordLapsesWhenTheMemberStopsRenewingIt) {
  Member a(*servers_, "a-2", "metagame", {"game"}, "lapse/");
  Member b(*servers_, "b-2", "game", {"metagame"}, "lapse/");
  ASSERT_EQ(a.Join(), std::nullopt);
  ASSERT_EQ(b.Join(), std::nullopt);
  // From here a's list holds this one event, so the wait below, which looks for a second one,
  // would notice the record lapsing and coming back.
  ASSERT_TRUE(a.Heard(DiscoveryAction::ServerAdded, "b-2"));
  // Renewals keep the record past several lifetimes while the member lives.
  EXPECT_FALSE(WaitFor([&] { return a.Events().size() > 1; }, std::chrono::milliseconds(kTestTtlSec * 1500)));

  // The lease is not revoked, so the removal comes when etcd lets it lapse, about 2 s after the
  // last renewal.
  b.cluster().Abandon();
  EXPECT_TRUE(a.Heard(DiscoveryAction::ServerRemoved, "b-2"));
}

TEST_F(ClusterTest, LostRecordIsWrittenAgain) {
  Member a(*servers_, "a-7", "metagame", {"game"}, "again/");
  Member b(*servers_, "b-7", "game", {"metagame"}, "again/");
  ASSERT_EQ(a.Join(), std::nullopt);
  ASSERT_EQ(b.Join(), std::nullopt);
  ASSERT_TRUE(a.Heard(DiscoveryAction::ServerAdded, "b-7"));
  // Counts the events of b-7 alone. Heard would be satisfied by the first arrival and could not
  // show the second and third.
  auto count = [&](DiscoveryAction action) {
    size_t n = 0;
    for (const auto& [heard, server] : a.Events()) n += heard == action && server.id == "b-7";
    return n;
  };

  // Deleted while its lease lives: the next sync writes it back.
  ASSERT_TRUE(servers_->Etcdctl("del again/servers/game/b-7").has_value());
  EXPECT_TRUE(WaitFor([&] { return count(DiscoveryAction::ServerAdded) == 2; }));
  // No wait is needed: discovery holds each key once, so it reports the removal before it can
  // report the same member as added again. Two arrivals thus imply one departure.
  EXPECT_EQ(count(DiscoveryAction::ServerRemoved), 1u);

  // Its lease revoked (as after an etcd outage longer than the lifetime): the next renewal announces it anew.
  const auto leases = servers_->Etcdctl("lease list");
  ASSERT_TRUE(leases.has_value());
  // The listing covers the whole server and not a prefix, so the loop below revokes the leases of
  // a and b alike, and any other still there.
  std::istringstream lines(*leases);
  std::string line;
  std::getline(lines, line);  // "found N leases"
  while (std::getline(lines, line)) ASSERT_TRUE(servers_->Etcdctl("lease revoke " + line).has_value()) << line;
  // b notices at its next renewal, at most 2 * 1000 / 3 = 666 ms later, or sooner when its watch
  // sees the record go. Writing under the dead lease fails, so it takes a new lease and writes the
  // record under that.
  EXPECT_TRUE(WaitFor([&] { return count(DiscoveryAction::ServerAdded) == 3; }));
  EXPECT_EQ(count(DiscoveryAction::ServerRemoved), 2u);
  const auto listing = servers_->Etcdctl("get --prefix again/servers/");
  ASSERT_TRUE(listing.has_value());
  EXPECT_NE(listing->find("again/servers/game/b-7"), std::string::npos);
  // a lost its lease in the same loop and has to recover by itself as well.
  EXPECT_NE(listing->find("again/servers/metagame/a-7"), std::string::npos);
}

TEST_F(ClusterTest, ASecondMemberOfALiveIdIsRefusedAndTheFirstsRecordStays) {
  Member a(*servers_, "a-10", "metagame", {"game"}, "same/");
  Member first(*servers_, "game-1", "game", {"metagame"}, "same/");
  ASSERT_EQ(a.Join(), std::nullopt);
  ASSERT_EQ(first.Join(), std::nullopt);
  ASSERT_TRUE(a.Heard(DiscoveryAction::ServerAdded, "game-1"));
  // Two members of one id are a misconfiguration: the second does not join, and says whose record holds the id.
  Member second(*servers_, "game-1", "game", {"metagame"}, "same/");
  const std::optional<std::string> refused = second.Join();
  ASSERT_TRUE(refused.has_value());
  // Searched for instead of compared from the start, because the joining code may put its own
  // words before the text from discovery.
  const size_t taken = refused->find(kIdTakenError);
  ASSERT_NE(taken, std::string::npos) << *refused;
  // What follows the marker is the JSON of the record that holds the id, up to the end of the
  // text. Nothing may be appended after it, or this parse would fail.
  EXPECT_EQ(ParseServerRecord(refused->substr(taken + kIdTakenError.size())),
            (Server{"game-1", "game", R"({"stack":"blue"})", "host", false}))
      << *refused;
  // Must leave the first member's record alone. That record hangs on the first one's lease, and
  // the lease granted to the second was already revoked when its announcement was refused.
  second.cluster().Terminate();
  const auto listed = [&] {
    const auto listing = servers_->Etcdctl("get --prefix same/servers/game/ --keys-only");
    return listing.has_value() && listing->find("same/servers/game/game-1") != std::string::npos;
  };
  EXPECT_TRUE(listed()) << "the refused one took nothing with it";
  for (const auto& [action, server] : a.Events()) EXPECT_NE(action, DiscoveryAction::ServerRemoved) << server.id;
}

TEST_F(ClusterTest, ARecordDeletedWhileItsMemberRunsComesBackAtOnceUnderItsLease) {
  Member a(*servers_, "a-12", "metagame", {"game"}, "watched/");
  Member first(*servers_, "game-1", "game", {"metagame"}, "watched/");
  // No sync within the test: only the watch can bring the record back.
  first.sd().syncServersIntervalSec = 600;
  ASSERT_EQ(a.Join(), std::nullopt);
  ASSERT_EQ(first.Join(), std::nullopt);
  ASSERT_TRUE(a.Heard(DiscoveryAction::ServerAdded, "game-1"));
  const auto listed = [&] {
    const auto listing = servers_->Etcdctl("get --prefix watched/servers/game/ --keys-only");
    return listing.has_value() && listing->find("watched/servers/game/game-1") != std::string::npos;
  };
  ASSERT_TRUE(servers_->Etcdctl("del watched/servers/game/game-1").has_value());
  // a's view of the deletion; the return of the record is then read from etcd itself, since it
  // does not depend on what a has heard.
  EXPECT_TRUE(a.Heard(DiscoveryAction::ServerRemoved, "game-1"));
  // The 5 s are far below the 600 s sync interval, so a pass means that the member's own watch saw
  // the deletion and wrote the record back.
  EXPECT_TRUE(WaitFor(listed, std::chrono::seconds(5))) << "the member wrote its record again";
  // Written back under its lease: once the member stops renewing it, as a process that died would, it lapses.
  first.cluster().Abandon();
  // 2 * 3000 = 6000 ms, three lifetimes. The last renewal may fall just before Abandon and keep
  // the lease for another 2 s; the rest is slack.
  EXPECT_TRUE(WaitFor([&] { return !listed(); }, std::chrono::milliseconds(kTestTtlSec * 3000)))
      << "the record written back outlives its member";
}

TEST_F(ClusterTest, AnEtcdOutageIsLoggedWhenItBeginsAndWhenItEnds) {
  Member a(*servers_, "a-11", "metagame", {"game"}, "etcd-outage/");
  Member b(*servers_, "b-11", "game", {"metagame"}, "etcd-outage/");
  // Named by the process: two runs of the suite on one machine must not share a log.
  const std::string dir = ::testing::TempDir() + std::to_string(getpid()) + "-";
  const std::string logs[] = {dir + "etcd-outage-a.log", dir + "etcd-outage-b.log"};
  // Lines left by an earlier process with the same id must not enter the counts below.
  for (const auto& log : logs) std::remove(log.c_str());
  ASSERT_EQ(a.Join(logs[0]), std::nullopt);
  ASSERT_EQ(b.Join(logs[1]), std::nullopt);
  ASSERT_TRUE(a.Heard(DiscoveryAction::ServerAdded, "b-11"));

  servers_->StopEtcd();
  for (const auto& log : logs) {
    // The first failed request of any discovery thread logs the loss; the further failures of the
    // same outage must stay silent, which the next check watches for.
    EXPECT_TRUE(WaitFor([&] { return LinesWith(log, "lost the etcd link") == 1; })) << log;
  }
  // The watch, the syncs and the renewals fail again and again meanwhile (each more than once a second).
  EXPECT_FALSE(WaitFor([&] { return LinesWith(logs[0], "etcd") > 1 || LinesWith(logs[1], "etcd") > 1; },
                       std::chrono::milliseconds(2500)));
  servers_->StartEtcd();
  for (const auto& log : logs) {
    // The first request that etcd answers again ends the outage in the log. A broken watch tries
    // again after 1 s and syncs first, so the return needs no new event; 15 s leave etcd time to
    // start.
    EXPECT_TRUE(WaitFor([&] { return LinesWith(log, "is back after") == 1; }, std::chrono::seconds(15))) << log;
    EXPECT_EQ(LinesWith(log, "lost the etcd link"), 1) << log;
    // The empty text counts all lines. Two lines also mean that the leases outlived the outage,
    // because a member that had to announce itself again would log a third.
    EXPECT_EQ(LinesWith(log, ""), 2) << "the loss and the return, nothing else: " << log;
  }
  // Discovery goes on: a member that joins after the outage is found.
  Member c(*servers_, "c-11", "game", {}, "etcd-outage/");
  ASSERT_EQ(c.Join(), std::nullopt);
  EXPECT_TRUE(a.Heard(DiscoveryAction::ServerAdded, "c-11"));
}

TEST_F(ClusterTest, TerminateReturnsPromptlyWithBothLinksGone) {
  Member a(*servers_, "a-12", "metagame", {"game"}, "gone/");
  ASSERT_EQ(a.Join(), std::nullopt);
  ASSERT_EQ(a.cluster().RegisterRemote(EchoRemote(), "echoRemote", LowerFirstLetter), std::nullopt);
  servers_->StopNats();
  servers_->StopEtcd();
  // Terminate runs on its own thread so that a slow stop shows as a failed check after 4 s. That
  // leaves room for the lease withdrawal, which gives up on a dead etcd after 1 s.
  std::atomic<bool> done{false};
  std::thread stop([&] {
    a.cluster().Terminate();
    done = true;
  });
  // The shutdown deadline (10 s) is for requests that a live link hands over; a dead link has none to hand.
  EXPECT_TRUE(WaitFor([&] { return done.load(); }, std::chrono::seconds(4)));
  // Needed even when the check failed: destroying a thread that was not joined ends the process,
  // and the lambda uses `a` and `done`.
  stop.join();
}

TEST_F(ClusterTest, OnlyWatchedTypesAreReported) {
  Member watcher(*servers_, "w-1", "game", {"metagame"}, "filter/");
  Member other(*servers_, "o-1", "chat", {}, "filter/");
  Member wanted(*servers_, "m-1", "metagame", {}, "filter/");
  ASSERT_EQ(watcher.Join(), std::nullopt);
  // The unwatched member joins before the wanted one. The watch applies changes in order, so by
  // the time m-1 is heard the filter has already had to drop o-1, and the loop at the end checks
  // something real.
  ASSERT_EQ(other.Join(), std::nullopt);
  ASSERT_EQ(wanted.Join(), std::nullopt);
  EXPECT_TRUE(watcher.Heard(DiscoveryAction::ServerAdded, "m-1"));
  EXPECT_TRUE(other.Heard(DiscoveryAction::ServerAdded, "w-1"));  // an empty filter reports every type
  for (const auto& [action, server] : watcher.Events()) EXPECT_EQ(server.type, "metagame");
}

TEST_P(ClusterRpcTest, MembersCallEachOthersRemotesWithProtobufMessages) {
  Member a = MakeMember("a-3", "metagame", {"game"}, "rpc/");
  Member b = MakeMember("b-3", "game", {"metagame"}, "rpc/");
  ASSERT_EQ(a.Join(), std::nullopt);
  ASSERT_EQ(b.Join(), std::nullopt);
  ASSERT_EQ(a.cluster().RegisterRemote(EchoRemote(), "echoRemote", LowerFirstLetter), std::nullopt);
  ASSERT_EQ(b.cluster().RegisterRemote(EchoRemote(), "gameRemote", LowerFirstLetter), std::nullopt);

  // No wait for discovery: b joined second, so the member list it read while joining already holds
  // a-3.
  const auto from_b = b.Call("a-3", "metagame.echoRemote.upper", "hello");
  ASSERT_TRUE(std::holds_alternative<StringValue>(from_b));
  EXPECT_EQ(std::get<StringValue>(from_b).value(), "HELLO");
  const auto from_a = a.Call("b-3", "game.gameRemote.upper", "x y");
  ASSERT_TRUE(std::holds_alternative<StringValue>(from_a));
  EXPECT_EQ(std::get<StringValue>(from_a).value(), "X Y");

  // clang-format off
  const struct { const char* target; const char* route; std::string_view code; } failures[] = {
    {"a-3", "metagame.echoRemote.fail", "ZET-409"},                  // the remote's own error
    {"a-3", "metagame.echoRemote.Upper", ErrorCodes::NotFound},      // the name rule made it "upper"
    {"a-3", "metagame.otherRemote.upper", ErrorCodes::NotFound},
    {"a-3", "game.echoRemote.upper", ErrorCodes::Unavailable},       // nobody of that type has that id
    {"nobody", "metagame.echoRemote.upper", ErrorCodes::Unavailable},
    {"bad id", "metagame.echoRemote.upper", ErrorCodes::BadRequest},
  };
  // clang-format on
  for (const auto& failure : failures) {
    // No row expects a time-out: a missing peer, remote or method must be reported as such and not
    // waited out.
    const auto result = b.Call(failure.target, failure.route, "x");
    ASSERT_TRUE(std::holds_alternative<RpcError>(result)) << failure.route;
    EXPECT_EQ(std::get<RpcError>(result).code, failure.code) << failure.target << " " << failure.route;
  }
  // The return value is the error text, so anything but nullopt means the second registration was
  // refused.
  EXPECT_NE(b.cluster().RegisterRemote(EchoRemote(), "gameRemote", LowerFirstLetter), std::nullopt)
      << "a route part can be registered once";
}

TEST_F(ClusterTest, AfterANatsOutageBothMembersServeAgainAndLogTheLossAndTheReturnOnce) {
  Member a(*servers_, "a-9", "metagame", {"game"}, "outage/");
  Member b(*servers_, "b-9", "game", {"metagame"}, "outage/");
  // The join's retries bound only the join: with none, a lost link still comes back.
  for (Member* m : {&a, &b}) m->nats().maxReconnectionRetries = 0;
  const std::string dir = ::testing::TempDir() + std::to_string(getpid()) + "-";
  const std::string logs[] = {dir + "outage-a.log", dir + "outage-b.log"};
  for (const auto& log : logs) std::remove(log.c_str());
  ASSERT_EQ(a.Join(logs[0]), std::nullopt);
  ASSERT_EQ(b.Join(logs[1]), std::nullopt);
  ASSERT_EQ(a.cluster().RegisterRemote(EchoRemote(), "echoRemote", LowerFirstLetter), std::nullopt);
  ASSERT_EQ(b.cluster().RegisterRemote(EchoRemote(), "gameRemote", LowerFirstLetter), std::nullopt);
  // Any error counts as no answer, so the same check serves while the link is down and when polled
  // until it returns. An unanswered call costs at most the 300 ms request time-out per try.
  auto answers = [&](Member& from, const std::string& target, const std::string& route) {
    const auto result = from.Call(target, route, "up");
    return std::holds_alternative<StringValue>(result) && std::get<StringValue>(result).value() == "UP";
  };
  ASSERT_TRUE(answers(b, "a-9", "metagame.echoRemote.upper"));

  servers_->StopNats();
  EXPECT_FALSE(answers(b, "a-9", "metagame.echoRemote.upper"));
  servers_->StartNats();

  // Polled with real calls, because a connection that is back does not yet prove that a listens
  // again. The 15 s leave time for the server to start and for both links to reconnect.
  EXPECT_TRUE(WaitFor([&] { return answers(b, "a-9", "metagame.echoRemote.upper"); }, std::chrono::seconds(15)));
  // The other direction: it needs b to listen again, where the poll above needed that of a.
  EXPECT_TRUE(answers(a, "b-9", "game.gameRemote.upper"));
  for (const auto& log : logs) {
    // Exactly one of each, although several calls failed in between.
    EXPECT_EQ(LinesWith(log, "lost the NATS link"), 1) << log;
    EXPECT_EQ(LinesWith(log, "is back; listening again"), 1) << log;
  }
  // Discovery runs over etcd alone, so losing NATS must not cost either member its record.
  const auto record = servers_->Etcdctl("get --prefix outage/ --keys-only");
  ASSERT_TRUE(record.has_value());
  EXPECT_NE(record->find("b-9"), std::string::npos);
  EXPECT_NE(record->find("a-9"), std::string::npos);
}

TEST_P(ClusterRpcTest, SilentPeerFailsAtTheRequestTimeoutAndCountsAgainstTheLimit) {
  Member a = MakeMember("a-4", "metagame", {}, "silent/");
  Member b = MakeMember("b-4", "game", {}, "silent/");
  // A single slot: the first call, whose answer is never given, takes it for good.
  a.SetMaxIncomingRpcs(1);
  ASSERT_EQ(a.Join(), std::nullopt);
  ASSERT_EQ(b.Join(), std::nullopt);
  std::mutex lock;
  // The answer functions have to be stored. One that is dropped answers an internal error, and the
  // caller would see that instead of the time-out.
  std::vector<Answered<StringValue>> held;  // answers kept, never given
  Remote silent;
  silent.Add<StringValue, StringValue>("Wait", [&](const StringValue&, Answered<StringValue> answer) {
    std::lock_guard<std::mutex> guard(lock);
    held.push_back(std::move(answer));
  });
  ASSERT_EQ(a.cluster().RegisterRemote(silent, "slowRemote", LowerFirstLetter), std::nullopt);

  const auto start = std::chrono::steady_clock::now();
  const auto result = b.Call("a-4", "metagame.slowRemote.wait", "x");
  const auto waited = std::chrono::steady_clock::now() - start;
  ASSERT_TRUE(std::holds_alternative<RpcError>(result));
  EXPECT_EQ(std::get<RpcError>(result).code, ErrorCodes::Timeout);
  // A lower bound only: it shows that the call was not ended early, while a busy machine may end
  // it later.
  EXPECT_GE(waited, std::chrono::milliseconds(kTestRequestTimeoutMs));

  // The held call still counts against the limit of calls in progress.
  const auto refused = b.Call("a-4", "metagame.slowRemote.wait", "y");
  ASSERT_TRUE(std::holds_alternative<RpcError>(refused));
  EXPECT_EQ(std::get<RpcError>(refused).code, ErrorCodes::TooManyRequests);
  std::lock_guard<std::mutex> guard(lock);
  // The refused call never reached the remote, or it would have added a second answer here.
  EXPECT_EQ(held.size(), 1u);
  held.clear();  // a late or dropped answer after the time-out is harmless
}

TEST_P(ClusterRpcTest, CallsPendingAtTerminateEndUnavailable) {
  Member a = MakeMember("a-5", "metagame", {}, "term/");
  Member b = MakeMember("b-5", "game", {}, "term/");
  // Far longer than the test runs, so Terminate is what ends the call.
  a.SetRequestTimeoutMs(60000);
  ASSERT_EQ(a.Join(), std::nullopt);
  ASSERT_EQ(b.Join(), std::nullopt);
  std::atomic<bool> reached{false};
  Remote silent;
  // Needs no lock: one call arrives, it fills `held` before it sets `reached`, and the test
  // touches `held` only after it has seen `reached`.
  std::vector<Answered<StringValue>> held;
  silent.Add<StringValue, StringValue>("Wait", [&](const StringValue&, Answered<StringValue> answer) {
    held.push_back(std::move(answer));
    reached = true;
  });
  ASSERT_EQ(b.cluster().RegisterRemote(silent, "slowRemote", LowerFirstLetter), std::nullopt);
  // A call made before the record is seen fails at once and would never reach the remote.
  ASSERT_TRUE(a.Heard(DiscoveryAction::ServerAdded, "b-5"));
  std::atomic<bool> ended{false};
  RpcError error;
  RpcAs<StringValue>(a.cluster(), "b-5", *Route::Parse("game.slowRemote.wait"), StringValue(),
                     [&](std::variant<StringValue, RpcError> result) {
                       // `error` is written before `ended`, so a reader who sees `ended` also sees
                       // the error. std::get throws if the call succeeded after all.
                       error = std::get<RpcError>(result);
                       ended = true;
                     });
  ASSERT_TRUE(WaitFor([&] { return reached.load(); }));
  a.cluster().Terminate();
  // Checked without waiting: the caller's own Stop ends its pending calls on the thread that
  // called Terminate, before it returns.
  EXPECT_TRUE(ended.load());
  EXPECT_EQ(error.code, ErrorCodes::Unavailable);
  held.clear();
}

TEST_P(ClusterRpcTest, APeerGoneWithoutWithdrawingItsRecordFailsUnavailableAtOnce) {
  Member a = MakeMember("a-7", "metagame", {}, "gone/");
  Member b = MakeMember("b-7", "game", {}, "gone/");
  a.SetRequestTimeoutMs(60000);
  // Raised so that a slow failure could not pass as a quick one: the limit at the end is 5 s
  // against these 60 s.
  b.SetRequestTimeoutMs(60000);
  ASSERT_EQ(a.Join(), std::nullopt);
  ASSERT_EQ(b.Join(), std::nullopt);
  ASSERT_EQ(a.cluster().RegisterRemote(EchoRemote(), "echoRemote", LowerFirstLetter), std::nullopt);
  ASSERT_TRUE(b.Heard(DiscoveryAction::ServerAdded, "a-7"));
  // A call that works first, so that the failure below comes from the peer being gone and not from
  // a route or link that never worked.
  ASSERT_TRUE(std::holds_alternative<StringValue>(b.Call("a-7", "metagame.echoRemote.upper", "x")));
  a.cluster().Abandon();  // its record lives on until the lease lapses

  const auto start = std::chrono::steady_clock::now();
  // Made at once, while the record is normally still listed, so the transport itself has to notice
  // that nobody serves there.
  const auto result = b.Call("a-7", "metagame.echoRemote.upper", "x");
  ASSERT_TRUE(std::holds_alternative<RpcError>(result));
  EXPECT_EQ(std::get<RpcError>(result).code, ErrorCodes::Unavailable) << std::get<RpcError>(result).message;
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << "not held until the time-out";
}

TEST_F(ClusterTest, OverGrpcTheRecordNamesTheEndpointAndAPortInUseFailsTheJoin) {
  Member a(*servers_, "a-8", "metagame", {}, "port/", Transport::Grpc);
  ASSERT_EQ(a.Join(), std::nullopt);
  const auto record = servers_->Etcdctl("get port/servers/metagame/a-8 --print-value-only");
  ASSERT_TRUE(record.has_value());
  const std::string marker = R"("grpc":"127.0.0.1:)";
  const size_t at = record->find(marker);
  ASSERT_NE(at, std::string::npos) << *record;
  // stoi stops at the first character that is no digit, so from a text like 45123"} it reads
  // 45123. The config left the port open; the record must carry the one the system chose.
  const int port = std::stoi(record->substr(at + marker.size()));
  ASSERT_GT(port, 0);

  Member b(*servers_, "b-8", "game", {}, "port/", Transport::Grpc);
  // a is still listening on this port, so b cannot bind it.
  b.grpc().port = port;
  const auto error = b.Join();
  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->find("cannot listen for gRPC on 127.0.0.1:" + std::to_string(port)), std::string::npos) << *error;
  const auto listing = servers_->Etcdctl("get --prefix port/servers/game/ --keys-only");
  ASSERT_TRUE(listing.has_value());
  // The member has to listen before it announces itself, since the record carries the port. A
  // failed bind therefore leaves nothing in etcd.
  EXPECT_EQ(listing->find("b-8"), std::string::npos) << "nothing announced";
}

// gRPC's server waits for every call it took to be answered: a remote that holds its answer must not hold the
// member's leaving past the shutdown deadline.
TEST_F(ClusterTest, OverGrpcACallUnansweredAtTheShutdownDeadlineIsAnsweredForTheRemote) {
  Member a(*servers_, "a-10", "metagame", {}, "deadline/", Transport::Grpc);
  Member b(*servers_, "b-10", "game", {}, "deadline/", Transport::Grpc);
  a.SetRequestTimeoutMs(60000);
  // Short, so that the stop soon gives up on the remote. The caller's 60 s time-out cannot be what
  // ends the call.
  b.grpc().serverShutdownDeadlineMs = 100;
  ASSERT_EQ(a.Join(), std::nullopt);
  ASSERT_EQ(b.Join(), std::nullopt);
  std::mutex lock;
  std::vector<Answered<StringValue>> held;
  Remote silent;
  silent.Add<StringValue, StringValue>("Wait", [&](const StringValue&, Answered<StringValue> answer) {
    std::lock_guard<std::mutex> guard(lock);
    held.push_back(std::move(answer));
  });
  ASSERT_EQ(b.cluster().RegisterRemote(silent, "slowRemote", LowerFirstLetter), std::nullopt);
  ASSERT_TRUE(a.Heard(DiscoveryAction::ServerAdded, "b-10"));
  std::atomic<bool> ended{false};
  RpcError error;
  RpcAs<StringValue>(a.cluster(), "b-10", *Route::Parse("game.slowRemote.wait"), StringValue(),
                     [&](std::variant<StringValue, RpcError> result) {
                       error = std::get<RpcError>(result);
                       ended = true;
                     });
  // Terminate must find the call in the remote's hands; stopped any earlier, the test could pass
  // on a call that was never taken.
  ASSERT_TRUE(WaitFor([&] {
    std::lock_guard<std::mutex> guard(lock);
    return !held.empty();
  }));
  b.cluster().Terminate();  // returns although the answer is still held
  // Waited for, unlike in CallsPendingAtTerminateEndUnavailable: here the callee stops, and the
  // error still has to travel to a.
  EXPECT_TRUE(WaitFor([&] { return ended.load(); }));
  EXPECT_EQ(error.code, ErrorCodes::Unavailable) << error.message;
  std::lock_guard<std::mutex> guard(lock);
  held.clear();  // a late answer is dropped
}

TEST_F(ClusterTest, MetricsReachTheStatsdAgentWithTheirTags) {
  StatsdCatcher agent;
  Member a(*servers_, "a-6", "game", {}, "metrics/");
  ASSERT_EQ(a.Join(), std::nullopt);
  std::string error;
  // The prefix "soccer." goes before each name, and the tags given here come before those of the
  // single report. "frame_time" with stack:blue thus arrives as "soccer.frame_time" tagged
  // "game:soccer,stack:blue".
  auto reporter = StatsdReporter::Create("127.0.0.1", agent.Port(), "soccer.", {{"game", "soccer"}}, &error);
  ASSERT_NE(reporter, nullptr) << error;
  a.cluster().GetMetrics().AddReporter(std::move(reporter));

  a.cluster().GetMetrics().ReportSummary("frame_time", {{"stack", "blue"}}, 0.25);
  a.cluster().GetMetrics().ReportGauge("matches", {}, 3);
  a.cluster().GetMetrics().ReportCount("handled", {{"code", "200"}}, 1);
  EXPECT_TRUE(agent.WaitForDatagram("soccer.frame_time:0.25|h|#game:soccer,stack:blue"));
  // A report without tags of its own still carries the reporter's constant one. The letter after
  // the value tells the kinds apart: h for a summary, g for a gauge, c for a count.
  EXPECT_TRUE(agent.WaitForDatagram("soccer.matches:3|g|#game:soccer"));
  EXPECT_TRUE(agent.WaitForDatagram("soccer.handled:1|c|#game:soccer,code:200"));
}

TEST_F(ClusterTest, JoinFailsCleanlyWithoutItsServers) {
  // A port that was just free, so connections to it are refused quickly instead of hanging.
  const int dead_port = testing::FreeLoopbackPort();
  Member no_nats(*servers_, "x-1", "game", {}, "fail/");
  no_nats.nats().endpoint = "nats://127.0.0.1:" + std::to_string(dead_port);
  // Without retries the join gives up after the first failed connection.
  no_nats.nats().maxReconnectionRetries = 0;
  const auto nats_error = no_nats.Join();
  ASSERT_TRUE(nats_error.has_value());
  EXPECT_NE(nats_error->find("NATS"), std::string::npos) << *nats_error;

  // NATS is reachable here, so the join gets as far as discovery and fails there; the error has to
  // name that step.
  Member no_etcd(*servers_, "x-2", "game", {}, "fail/");
  no_etcd.sd().endpoints = "http://127.0.0.1:" + std::to_string(dead_port);
  const auto etcd_error = no_etcd.Join();
  ASSERT_TRUE(etcd_error.has_value());
  EXPECT_NE(etcd_error->find("service discovery"), std::string::npos) << *etcd_error;
  // Nothing stayed joined: a later call fails at once.
  const auto result = no_etcd.Call("x-2", "game.r.m", "x");
  ASSERT_TRUE(std::holds_alternative<RpcError>(result));
  EXPECT_EQ(std::get<RpcError>(result).code, ErrorCodes::Unavailable);

  Member grpc(*servers_, "x-3", "game", {}, "fail/");
  // A default config lacks the host that Member's constructor sets. Only the refusal is checked,
  // not its text.
  EXPECT_TRUE(grpc.cluster()
                  .Initialize(GrpcConfig{}, grpc.sd(), Server{"x-3", "game", "{}", "h", false}, NativeLogLevel::Warn,
                              nullptr, "")
                  .has_value());

  // The space is not allowed in a server id.
  Member bad_name(*servers_, "bad id", "game", {}, "fail/");
  EXPECT_TRUE(bad_name.Join().has_value());
}

// The servers' scratch folder goes in TMPDIR: one that cannot hold it is named, with why.
TEST(ClusterTestServersTest, ATmpdirThatCannotHoldTheirFilesIsNamed) {
  const char* kept = std::getenv("TMPDIR");
  // Copied, because setenv may overwrite or free the string that getenv returned.
  const std::string before = kept != nullptr ? kept : "";
  setenv("TMPDIR", "/nonexistent-dp-cluster", 1);
  std::string error;
  try {
    // Expected to throw. If it does not, `error` stays empty and the comparison at the end fails.
    ClusterTestServers servers;
  } catch (const std::runtime_error& e) {
    error = e.what();
  }
  // Put back before the check, for the tests that run later in this process. A variable that was
  // not set is removed again, as an empty TMPDIR is not the same as none.
  if (kept != nullptr) {
    setenv("TMPDIR", before.c_str(), 1);
  } else {
    unsetenv("TMPDIR");
  }
  EXPECT_EQ(error, "cannot make a temporary directory in /nonexistent-dp-cluster: No such file or directory");
}

}  // namespace
}  // namespace veskel::cluster
