#pragma once
// The progress of long work as the files and the engines drive it: started with a caption, a sub-heading
// and a number of steps, stepped on or set to a position, and finished. The progress form is installed at
// start-up; until then the progress shows nowhere.
#include <QString>
#include <chrono>

class TProgress {
public:
  virtual ~TProgress() = default;
  // Starts over with ASteps steps and shows the progress.
  virtual void PBarSetUp(const QString& AHeading, const QString& ASubHeading, int ASteps) = 0;
  // The same, the progress application-modal until it closes (work that nothing may interrupt).
  virtual void PBarSetUpModal(const QString& AHeading, const QString& ASubHeading, int ASteps) {
    PBarSetUp(AHeading, ASubHeading, ASteps);
  }
  virtual void PBarPosUp() = 0;                  // one step on
  virtual void PBarPosition(int APosition) = 0;  // to that position
  // A new caption for the progress showing (long work that reports what is left as it goes).
  virtual void PBarCaption(const QString& ACaption) { (void)ACaption; }
  // What the progress holds drawn at once and shown by the window system (the last count before it closes).
  virtual void PBarDrawNow() {}
  // Starts over as PBarSetUp (as PBarSetUpModal when AModal) with Cancel offered and not yet pressed.
  virtual void PBarSetUpCancel(const QString& AHeading, const QString& ASubHeading, int ASteps, bool AModal = false) {
    if (AModal) PBarSetUpModal(AHeading, ASubHeading, ASteps);
    else PBarSetUp(AHeading, ASubHeading, ASteps);
  }
  // Cancel was pressed since the last set-up that offered it; the window messages waiting are handled
  // first. Long work polls it between its steps.
  virtual bool Responsecancel() { return false; }
  virtual void Close() = 0;                      // finished: the progress goes away
};

// The installed progress; one that does nothing while none is.
TProgress& Progress();
// Not owned; null leaves none installed.
void InstallProgress(TProgress* AProgress);

// Cancel on the installed progress as long work polls it: asked at most every 100 ms (each ask lets the
// window messages through and keeps the form painted), and kept once pressed until Reset.
class TCancelPoll {
public:
  // How long after an ask the next is due, for every poll (100 ms; a test's zero asks at every poll).
  static void SetInterval(std::chrono::milliseconds AInterval);
  static std::chrono::milliseconds Interval();

  void Reset() {
    fPressed = false;
    fAsked = {};
  }
  bool Pressed();                                  // asks the progress when due
  bool WasPressed() const { return fPressed; }     // without asking

private:
  bool fPressed = false;
  std::chrono::steady_clock::time_point fAsked{};
};
