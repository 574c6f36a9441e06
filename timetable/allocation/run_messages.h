#pragma once
// A run's closing message and what follows it: shown at once, or kept while the screen writes the result
// back; and the window messages let through now and then while a run works.
#include <QString>

namespace AllocationRun {

// A count with its noun, and the verb it takes, in the run's sentences: "1 period", "2 periods"; "is", "are".
inline QString Counted(int n, const char* AOne, const char* AMany) {
  return QString::number(n) + ' ' + (n == 1 ? AOne : AMany);
}
inline QString IsAre(int n) { return n == 1 ? QStringLiteral("is") : QStringLiteral("are"); }

// The run's progress closed; while a THeldMessage lives it stays, showing the result's count over the
// write-back, until the message shows.
void CloseProgress();
// A run's closing message: kept by the THeldMessage that lives, else shown (as an error with AError)
// once the progress is closed.
void ShowClosingMessage(const QString& AText, bool AError = false);

// An information message that follows a run's closing message: kept with it by the THeldMessage that
// lives and shown after it, else shown now.
void ShowAfterTheClosingMessage(const QString& AText);

// While one lives, a run's closing message is kept instead of shown, so that the screen can write the
// result back and show it first; Show closes the run's progress and shows what was kept, once, without
// waiting for the screen's paint (which follows behind the box), and then what follows it.
class THeldMessage {
public:
  THeldMessage();
  ~THeldMessage();
  THeldMessage(const THeldMessage&) = delete;
  THeldMessage& operator=(const THeldMessage&) = delete;
  void Show();

private:
  friend void ShowClosingMessage(const QString&, bool);
  friend void ShowAfterTheClosingMessage(const QString&);
  THeldMessage* fOuter;
  QString fText;
  bool fError = false;
  QString fAfter;
};

// The window messages let through, at most ten times a second counting the rounds Cancel's poll and the
// progress let through: the searches step thousands of times a second, and a round of the window system
// costs a handover to the screen's thread and back, more than many steps.
void LetMessagesThroughNowAndThen();

}  // namespace AllocationRun
