#pragma once
// The set-up a benchmark's main shares: its application (a GUI or widgets one on the offscreen platform
// unless the caller chose another), its messages answered by a responder, and no busy cursor, so that
// nothing waits for a person.
#include <QCoreApplication>
#include <QGuiApplication>
#include <type_traits>

#include "bench/bench_args.h"
#include "platform/modal_service.h"

// Every message answered by AResponder; the busy cursor neither shown nor asked for.
inline void AnswerMessagesWith(TModalResponder& AResponder) {
  ModalService::SetResponder(&AResponder);
  ModalService::SetBusyCursorHook({[] { return false; }, [](bool) {}});
}

// The application of the benchmark's main (QCoreApplication, QGuiApplication or QApplication) made on
// the arguments Qt is left, and AnswerMessagesWith(AResponder). The count is taken by reference, as Qt
// takes it: it outlives the application.
template <class TApplication>
class TBenchApplication {
public:
  TBenchApplication(int& ACount, char** AArgs, TModalResponder& AResponder)
      : fApplication(OnTheOffscreenPlatform(ACount), AArgs) {
    AnswerMessagesWith(AResponder);
  }
  TBenchApplication(TBenchArgs& AArgs, TModalResponder& AResponder)
      : TBenchApplication(AArgs.count, AArgs.data(), AResponder) {}
  TBenchApplication(const TBenchApplication&) = delete;
  TBenchApplication& operator=(const TBenchApplication&) = delete;

private:
  static int& OnTheOffscreenPlatform(int& ACount) {
    if constexpr (std::is_base_of_v<QGuiApplication, TApplication>) UseOffscreenScreenUnlessSet();
    return ACount;
  }
  TApplication fApplication;
};
