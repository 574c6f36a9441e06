#include "platform/screen_hand_over.h"
#include "platform/window_services.h"

#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// The work runs on a thread of its own; each piece of screen work it hands over runs on the caller's
// thread, in turn with it: what one writes the other reads next, and nothing of the work runs meanwhile.
TEST(ScreenHandOver, TheWorkRunsOnItsOwnThreadAndItsScreenWorkOnTheCallersInTurn) {
  const std::thread::id screen = std::this_thread::get_id();
  std::thread::id work, nested;
  std::vector<std::thread::id> handed;
  std::vector<int> steps;
  bool besideInWork = false, besideOnScreen = true;
  Platform::RunBesideTheScreen([&] {
    work = std::this_thread::get_id();
    besideInWork = Platform::BesideTheScreen();
    for (int i = 0; i < 50; ++i) {
      steps.push_back(2 * i);
      Platform::OnTheScreen([&] {
        handed.push_back(std::this_thread::get_id());
        besideOnScreen = besideOnScreen && Platform::BesideTheScreen();
        // Screen work asking for screen work runs it at once.
        Platform::OnTheScreen([&] { steps.push_back(steps.back() + 1); });
      });
      ASSERT_EQ(steps.back(), 2 * i + 1);
    }
    Platform::RunBesideTheScreen([&] { nested = std::this_thread::get_id(); });
  });
  EXPECT_NE(work, screen);
  EXPECT_EQ(nested, work) << "work run from the work runs on its thread";
  EXPECT_TRUE(besideInWork);
  EXPECT_FALSE(besideOnScreen);
  ASSERT_EQ(handed.size(), 50u);
  for (const std::thread::id id : handed) EXPECT_EQ(id, screen);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(steps[std::size_t(i)], i);
  EXPECT_FALSE(Platform::BesideTheScreen());
  bool atOnce = false;
  Platform::OnTheScreen([&] { atOnce = std::this_thread::get_id() == screen; });
  EXPECT_TRUE(atOnce) << "outside the work, screen work runs at once";
}

// An exception the screen work throws reaches the work that handed it over, which may go on; one the work
// throws reaches the caller.
TEST(ScreenHandOver, ExceptionsCrossBackToWhoAskedForTheWork) {
  std::string caught;
  bool wentOn = false;
  try {
    Platform::RunBesideTheScreen([&] {
      try {
        Platform::OnTheScreen([] { throw std::runtime_error("a fault on the screen"); });
      } catch (const std::runtime_error& e) {
        caught = e.what();
      }
      Platform::OnTheScreen([&] { wentOn = true; });
      throw std::out_of_range("a fault in the work");
    });
    ADD_FAILURE() << "the work's exception did not reach the caller";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "a fault in the work");
  }
  EXPECT_EQ(caught, "a fault on the screen");
  EXPECT_TRUE(wentOn);
}

// Work beside the screen that lets the messages through now and then skips a round while one began less
// than the gap ago, whoever let it through, and lets one through once it is due.
TEST(ScreenHandOver, MessagesLetThroughNowAndThenCountEveryRound) {
  using std::chrono::hours, std::chrono::milliseconds;
  int delivered = 0;
  const auto post = [&delivered] { QTimer::singleShot(0, QCoreApplication::instance(), [&delivered] { ++delivered; }); };
  std::vector<int> seen;
  Platform::RunBesideTheScreen([&] {
    Platform::OnTheScreen(post);
    Platform::ProcessMessages();
    seen.push_back(delivered);
    Platform::OnTheScreen(post);
    Platform::ProcessMessagesNowAndThen(hours(1));
    seen.push_back(delivered);
    Platform::ProcessMessagesNowAndThen(milliseconds(0));
    seen.push_back(delivered);
  });
  EXPECT_EQ(seen, (std::vector<int>{1, 1, 2}));
}

}  // namespace
