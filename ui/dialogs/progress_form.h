#pragma once
// The progress of long work on the user-interface thread: a heading, a sub-heading and a bar whose first
// three positions are reserved, so step k of n shows as position k + 3. This object holds the state; the
// form that shows it reads it. Each step lets pending window messages through.
#include <QString>

class TPBarF {
public:
  // Sets up for ASteps steps without Cancel and shows the progress (busy cursor on).
  void PBarSetUp(const QString& AHeading, const QString& ASubHeading, int ASteps);
  void PBarPosition(int APosition);  // ignored outside 0 to the maximum
  void PBarPosUp();                  // one step on; nothing at the maximum or while hidden
  void Close();                      // hides it, restores the cursor, clears the cancel flag

  bool Visible() const { return fVisible; }
  int Position() const { return fPosition; }
  int Max() const { return fMax; }
  QString Caption() const { return fCaption; }
  QString SubHeading() const { return fSubHeading; }

private:
  QString fCaption;
  QString fSubHeading = QStringLiteral("lblSubHeading");
  int fMax = 100;
  int fPosition = 0;
  bool fVisible = false;
};

extern bool Responsecancel;  // set by Cancel; long loops poll it

// The one progress object, created on first use.
TPBarF* PBarF();
void FreePBarF();
