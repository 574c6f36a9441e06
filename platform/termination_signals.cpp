/*
 * Turns SIGTERM and SIGHUP into a Qt signal by way of a pipe. The handler writes the signal's
 * number as one byte, the notifier sees the pipe become readable in the event loop, and Read emits
 * Requested for each byte. The pipe and the saved signal actions are globals, because a signal
 * handler gets no object to work on. Outside Unix the object stays inactive and both signal
 * numbers are 0.
 */
#include "platform/termination_signals.h"

#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace Platform {

#ifdef Q_OS_UNIX

namespace {

int gPipe[2] = {-1, -1};
struct sigaction gPreviousTerm, gPreviousHup;

// It can interrupt code at any point, so it calls just write, which is async-signal-safe, and puts
// errno back for the code it interrupted.
void OnSignal(int signalNumber) {
  const int saved = errno;
  const unsigned char byte = static_cast<unsigned char>(signalNumber);
  [[maybe_unused]] const ssize_t written = ::write(gPipe[1], &byte, 1);
  errno = saved;
}

}  // namespace

TTerminationSignals::TTerminationSignals(QObject* parent) : QObject(parent) {
  // A second object finds the pipe open and returns with fNotifier null, so its destructor leaves
  // the first one's pipe and handlers alone.
  if (gPipe[0] >= 0 || ::pipe(gPipe) != 0) return;
  for (int fd : gPipe) {
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
  }
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGTERM, &action, &gPreviousTerm);
  ::sigaction(SIGHUP, &action, &gPreviousHup);
  fNotifier = new QSocketNotifier(gPipe[0], QSocketNotifier::Read, this);
  connect(fNotifier, &QSocketNotifier::activated, this, &TTerminationSignals::Read);
}

TTerminationSignals::~TTerminationSignals() {
  if (!fNotifier) return;
  ::sigaction(SIGTERM, &gPreviousTerm, nullptr);
  ::sigaction(SIGHUP, &gPreviousHup, nullptr);
  // The old handlers are back by now, so no signal writes into the closing pipe, and the notifier
  // goes before its descriptor does.
  delete fNotifier;
  for (int& fd : gPipe) {
    ::close(fd);
    // The -1 lets a later object open a new pipe.
    fd = -1;
  }
}

// Empties the pipe, as several signals may wait behind one activation; O_NONBLOCK makes the last
// read fail instead of blocking the thread.
void TTerminationSignals::Read() {
  unsigned char byte = 0;
  while (::read(gPipe[0], &byte, 1) == 1) emit Requested(byte);
}

void RaiseTerminationSignal(int signalNumber) {
  if (signalNumber > 0) ::raise(signalNumber);
}

int TerminateSignalNumber() { return SIGTERM; }
int HangUpSignalNumber() { return SIGHUP; }

#else

// Windows ends a program through its windows (the session's end closes them), not through signals.
TTerminationSignals::TTerminationSignals(QObject* parent) : QObject(parent) {}
TTerminationSignals::~TTerminationSignals() = default;
void TTerminationSignals::Read() {}
void RaiseTerminationSignal(int) {}
int TerminateSignalNumber() { return 0; }
int HangUpSignalNumber() { return 0; }

#endif

}  // namespace Platform
