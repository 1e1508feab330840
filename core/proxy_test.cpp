/*
 * Drives a Proxy over a Barrier whose AddTask overloads log their calls, with an interceptor that
 * logs what it sees and can swallow a call or swap its arguments. Comparing the two logs shows how
 * far a call got: stopped by the interceptor or run on the target.
 */
#include "core/proxy.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

namespace core {
namespace {

using ::testing::ElementsAre;

// A target that records which overload ran.
struct Barrier {
  std::vector<std::string> calls;
  void AddTask(std::string name) { calls.push_back("AddTask(string) " + name); }
  void AddTask(int32_t count) { calls.push_back("AddTask(int) " + std::to_string(count)); }
  int32_t Count() const { return static_cast<int32_t>(calls.size()); }
};

// Records what it saw; proceeds unless told to swallow.
class RecordingInterceptor : public IInterceptor {
 public:
  std::any Intercept(Invocation& invocation) override {
    seen.push_back(invocation.MethodName() + "/" + std::to_string(invocation.Args().size()));
    // The swap comes after the operation was resolved, so the new arguments choose no other
    // overload; they must fit the one already picked.
    if (replace_args) invocation.SetArgs(*replace_args);
    return swallow ? std::any() : invocation.Proceed();
  }
  bool swallow = false;
  std::optional<ProxyArgs> replace_args;
  std::vector<std::string> seen;
};

class ProxyTest : public ::testing::Test {
 protected:
  // The lambdas reach barrier_ through this, so the table may be used only while the fixture
  // lives. The explicit template arguments are the types that Resolve compares.
  ProxyMethodTable Methods() {
    return ProxyMethodTable()
        .Add<std::string>("AddTask", [this](std::string name) { barrier_.AddTask(std::move(name)); })
        .Add<int32_t>("AddTask", [this](int32_t count) { barrier_.AddTask(count); })
        .Add<>("Count", [this] { return barrier_.Count(); });
  }

  Barrier barrier_;
  std::shared_ptr<RecordingInterceptor> interceptor_ = std::make_shared<RecordingInterceptor>();
  // Declared last because its initializer copies interceptor_, which must already be set: the
  // constructor asserts that it is not null.
  Proxy proxy_{&barrier_, Methods(), interceptor_};
};

TEST_F(ProxyTest, OverloadsAreChosenByTheArgumentsRuntimeTypes) {
  proxy_.Invoke("AddTask", {std::string("load")});
  proxy_.Invoke("AddTask", {int32_t{3}});
  EXPECT_THAT(barrier_.calls, ElementsAre("AddTask(string) load", "AddTask(int) 3"));
  EXPECT_EQ(std::any_cast<int32_t>(proxy_.Invoke("Count", {})), 2);
  EXPECT_THAT(interceptor_->seen, ElementsAre("AddTask/1", "AddTask/1", "Count/0"));
}

TEST_F(ProxyTest, AnInterceptorThatDoesNotProceedLeavesTheTargetUntouched) {
  interceptor_->swallow = true;
  EXPECT_FALSE(proxy_.Invoke("AddTask", {std::string("load")}).has_value());
  EXPECT_TRUE(barrier_.calls.empty());
  EXPECT_THAT(interceptor_->seen, ElementsAre("AddTask/1"));
}

TEST_F(ProxyTest, UnresolvedCallsFailOnProceedAndEmptyArgumentsAreRefused) {
  // A double matches neither std::string nor int32_t, so the method is null and Proceed throws.
  EXPECT_THROW(proxy_.Invoke("AddTask", {1.5}), std::logic_error);
  EXPECT_THROW(proxy_.Invoke("Missing", {}), std::logic_error);
  // An empty std::any is refused in Invoke itself, before the interceptor sees the call.
  EXPECT_THROW(proxy_.Invoke("AddTask", {std::any()}), std::invalid_argument);
  EXPECT_TRUE(barrier_.calls.empty());
}

TEST_F(ProxyTest, ArgumentsReplacedByTheInterceptorMustStillFitTheOperation) {
  // No arguments against one parameter fails the size check. A lone 1.5 passes it and fails in the
  // any_cast to std::string, before AddTask runs, so only "other" is logged at the end.
  interceptor_->replace_args = ProxyArgs{};
  EXPECT_THROW(proxy_.Invoke("AddTask", {std::string("load")}), std::invalid_argument);
  interceptor_->replace_args = ProxyArgs{1.5};
  EXPECT_THROW(proxy_.Invoke("AddTask", {std::string("load")}), std::bad_any_cast);
  interceptor_->replace_args = ProxyArgs{std::string("other")};
  proxy_.Invoke("AddTask", {std::string("load")});
  EXPECT_THAT(barrier_.calls, ElementsAre("AddTask(string) other"));
}

}  // namespace
}  // namespace core
