/*
 * Drives NativePopups against a fake popup library, checking which button index becomes which
 * response and when the caller hears of it. A press only records the answer, and the callback runs
 * in the next RunFrame, so the tests show, press, run a frame and then look. The last two tests
 * leave the fixture and build their own world, to cover a null library and a world where no
 * manager was installed.
 */
#include "services/native_popups.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "platform/engine/world.h"
#include "platform/native/native_popup_manager.h"

namespace services {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class NativePopupsTest : public ::testing::Test {
 protected:
  NativePopupsTest() { native::InstallNativePopupManager(world, library); }

  engine::World world;
  // Holding keeps a popup open until Press, so each test picks the button and the moment.
  std::shared_ptr<native::DesktopNativePopupManager> library =
      std::make_shared<native::DesktopNativePopupManager>(/*hold=*/true);
};

TEST_F(NativePopupsTest, ChoiceTurnsTheButtonIndexIntoItsResponse) {
  struct Case {
    int32_t index;
    NativeDialogResponse response;
  };
  // clang-format off
  const Case cases[] = {
      {0,  NativeDialogResponse::Yes},
      {1,  NativeDialogResponse::No},
      {-1, NativeDialogResponse::Back},
      {5,  NativeDialogResponse::No},
  };
  // clang-format on
  for (const Case& c : cases) {
    std::optional<NativeDialogResponse> got;
    NativePopups::ShowDialog(world, "Title", "Question?", "Yes", "No", [&](NativeDialogResponse r) { got = r; });
    ASSERT_TRUE(library->Press(c.index));
    EXPECT_FALSE(got) << "answered inside the press";
    world.RunFrame(kFrame);
    EXPECT_EQ(got, c.response) << c.index;
  }
  // The list keeps closed popups too, so the four rounds of the loop leave four entries.
  const auto shown = library->ShownPopups();
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown[0].title, "Title");
  EXPECT_EQ(shown[0].message, "Question?");
  EXPECT_EQ(shown[0].buttons, (std::vector<std::string>{"Yes", "No"}));
}

TEST_F(NativePopupsTest, MessageAnswersBackForTheBackKeyAndOkOtherwise) {
  std::vector<NativeMessageResponse> got;
  // All three messages are answered before a single frame runs, so this also pins that queued
  // answers arrive in press order and none is lost.
  for (int32_t index : {-1, 0, 3}) {
    NativePopups::ShowMessage(world, "T", "M", "OK", [&](NativeMessageResponse r) { got.push_back(r); });
    library->Press(index);
  }
  world.RunFrame(kFrame);
  EXPECT_EQ(got, (std::vector<NativeMessageResponse>{NativeMessageResponse::Back, NativeMessageResponse::Ok,
                                                     NativeMessageResponse::Ok}));
  EXPECT_EQ(library->ShownPopups().back().buttons, (std::vector<std::string>{"OK"}));
}

TEST_F(NativePopupsTest, AnswerFromAnotherThreadReachesTheFrameLoop) {
  std::optional<NativeDialogResponse> got;
  NativePopups::ShowDialog(world, "T", "M", "Y", "N", [&](NativeDialogResponse r) { got = r; });
  std::thread ui([this] { library->Press(0); });
  // Joining first guarantees the press has happened before the frame that must deliver it.
  ui.join();
  world.RunFrame(kFrame);
  EXPECT_EQ(got, NativeDialogResponse::Yes);
}

TEST_F(NativePopupsTest, MessageWithoutCloseCallbackClosesQuietly) {
  NativePopups::ShowMessage(world, "T", "M", "OK");
  EXPECT_TRUE(library->Press(0));
  world.RunFrame(kFrame);
  EXPECT_EQ(world.GetConsole().ErrorCount(), 0u);
}

TEST(NativePopups, MissingLibraryLogsAndNeverCallsBack) {
  engine::World world;
  native::InstallNativePopupManager(world, nullptr);
  bool called = false;
  NativePopups::ShowDialog(world, "T", "M", "Y", "N", [&](NativeDialogResponse) { called = true; });
  world.RunFrame(kFrame);
  // The caller gets no substitute answer such as Back, so code waiting on the callback must allow
  // for silence.
  EXPECT_FALSE(called);
  EXPECT_TRUE(world.GetConsole().Contains(engine::LogType::kError,
                                          "Class not found: com.orvo.libs.androidpopup.NativePopupManager"));
}

TEST(NativePopups, DesktopLibraryClosesEveryPopupWithTheBackKey) {
  engine::World world;
  std::optional<NativeDialogResponse> got;
  NativePopups::ShowDialog(world, "T", "M", "Y", "N", [&](NativeDialogResponse r) { got = r; });
  EXPECT_FALSE(got);
  world.RunFrame(kFrame);
  EXPECT_EQ(got, NativeDialogResponse::Back);
}

}  // namespace
}  // namespace services
