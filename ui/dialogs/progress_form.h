#pragma once
// The progress of long work on the user-interface thread: a heading, a sub-heading and a bar whose first
// three positions are reserved, so step k of n shows as position k + 3. This object holds the state; its
// modeless form (made when a widget application runs) shows it. Each step lets pending window messages
// through, so that the form's Cancel is handled inside the long loop.
#include <QString>
#include <memory>

class TPBarFormF;

class TPBarF {
public:
  TPBarF();
  ~TPBarF();
  TPBarF(const TPBarF&) = delete;
  TPBarF& operator=(const TPBarF&) = delete;

  // Sets up for ASteps steps without Cancel and shows the progress (busy cursor on).
  void PBarSetUp(const QString& AHeading, const QString& ASubHeading, int ASteps);
  // The same; clears the cancel flag and offers Cancel when allowed.
  void PBarSetUpCancelResponse(const QString& AHeading, const QString& ASubHeading, bool ACanCancel, int ASteps);
  void PBarPosition(int APosition);  // ignored outside 0 to the maximum
  void PBarPosUp();                  // one step on; nothing at the maximum or while hidden
  // One step on, with "  ( k of n )" after the sub-heading.
  void PBarPosUpWithProgressDetails();
  void PBarPosUpSubHeading(const QString& ASubHeading);
  void PBarSubHeadingPosition(const QString& ASubHeading, int APosition);
  void PBarResume();  // shows a hidden form again
  void SetResponseCancel(bool AValue);
  void Close();  // hides it, restores the cursor, clears the cancel flags
  void Hide();   // hides it and clears the cancel flags

  bool Visible() const { return fVisible; }
  int Position() const { return fPosition; }
  int Max() const { return fMax; }
  QString Caption() const { return fCaption; }
  QString SubHeading() const { return fSubHeading; }
  bool CancelShown() const { return fCancelShown; }
  TPBarFormF* Form() const { return fForm.get(); }  // null without a widget application

private:
  void Show();
  void Refresh();

  QString fCaption;
  QString fSubHeading = QStringLiteral("lblSubHeading");
  int fMax = 100;
  int fPosition = 0;
  bool fVisible = false;
  bool fCancelShown = false;
  std::unique_ptr<TPBarFormF> fForm;
};

extern bool Responsecancel;     // set by Cancel; long loops poll it
extern bool showCancelButton;   // set by some callers before a run; cleared when the form closes or hides
extern QString stringCancel;

// The one progress object, created on first use.
TPBarF* PBarF();
void FreePBarF();
