/*
 * Raises each real signal in the test process and checks that it comes out of the event loop with
 * its own number. The test is skipped where the watcher is inactive.
 */
#include "platform/termination_signals.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

TEST(TerminationSignals, EachSignalArrivesOnceOnTheEventLoop) {
  Platform::TTerminationSignals watch;
  if (!watch.Active()) GTEST_SKIP() << "no termination signals here";
  QList<int> received;
  QObject::connect(&watch, &Platform::TTerminationSignals::Requested, [&](int number) { received << number; });
  for (int number : {Platform::TerminateSignalNumber(), Platform::HangUpSignalNumber()}) {
    received.clear();
    Platform::RaiseTerminationSignal(number);
    // raise returns after the handler has run in this thread, so the byte already waits in the
    // pipe; Requested follows when processEvents wakes the notifier.
    EXPECT_TRUE(received.isEmpty());  // nothing is done inside the handler
    QElapsedTimer waited;
    waited.start();
    while (received.isEmpty() && waited.elapsed() < 5000) QCoreApplication::processEvents();
    EXPECT_EQ(received, QList<int>{number});
  }
}

}  // namespace
