#include "platform/screen_hand_over.h"

#include <condition_variable>
#include <exception>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <mutex>
#include <thread>
#include <utility>

namespace Platform {

namespace {

// Between the screen's thread and the work's: one piece of screen work asked for at a time.
struct THandOver {
  std::mutex mutex;
  std::condition_variable changed;
  const std::function<void()>* screen = nullptr;  // asked for and not yet taken
  bool screenDone = false;
  std::exception_ptr screenError;
  bool workDone = false;
};

thread_local THandOver* tHandOver = nullptr;  // on the work's thread

// A new thread's arena is made as large as its first request and the pad, then grown a page at a time,
// a system call each: padded, the work's memory is there at once. The pad is address space only (pages
// come as they are written); after frees the heap keeps up to the pad.
void PadNewArenas() {
#if defined(__GLIBC__)
  static const bool padded = mallopt(M_TOP_PAD, 32 << 20) == 1;
  (void)padded;
#endif
}

}  // namespace

bool BesideTheScreen() { return tHandOver != nullptr; }

void RunBesideTheScreen(const std::function<void()>& AWork) {
  if (tHandOver) {
    AWork();
    return;
  }
  PadNewArenas();
  THandOver handOver;
  std::exception_ptr error;
  std::thread worker([&] {
    tHandOver = &handOver;
    try {
      AWork();
    } catch (...) {
      error = std::current_exception();
    }
    tHandOver = nullptr;
    const std::lock_guard lock(handOver.mutex);
    handOver.workDone = true;
    handOver.changed.notify_all();
  });
  {
    std::unique_lock lock(handOver.mutex);
    for (;;) {
      handOver.changed.wait(lock, [&handOver] { return handOver.workDone || handOver.screen; });
      if (!handOver.screen) break;
      const std::function<void()>* screen = std::exchange(handOver.screen, nullptr);
      lock.unlock();
      std::exception_ptr screenError;
      try {
        (*screen)();
      } catch (...) {
        screenError = std::current_exception();
      }
      lock.lock();
      handOver.screenError = std::move(screenError);
      handOver.screenDone = true;
      handOver.changed.notify_all();
    }
  }
  worker.join();
  if (error) std::rethrow_exception(error);
}

void OnTheScreen(const std::function<void()>& AScreen) {
  THandOver* handOver = tHandOver;
  if (!handOver) {
    AScreen();
    return;
  }
  std::unique_lock lock(handOver->mutex);
  handOver->screen = &AScreen;
  handOver->screenDone = false;
  handOver->changed.notify_all();
  handOver->changed.wait(lock, [handOver] { return handOver->screenDone; });
  if (std::exception_ptr error = std::exchange(handOver->screenError, nullptr)) {
    lock.unlock();
    std::rethrow_exception(error);
  }
}

}  // namespace Platform
