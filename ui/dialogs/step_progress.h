#pragma once
// What the progress forms share: a caption, a sub-heading and a step bar whose first three positions are
// reserved (step k of n shows as position k + 3), with Cancel setting the cancel flag of the form's own unit.
// Each step lets pending window messages through, so that Cancel is handled inside the long loop. Called
// from work run beside the screen (Platform::RunBesideTheScreen), what it does to its window is handed to
// the screen's thread.
#include <QString>
#include <chrono>

class QWidget;

class TStepProgress {
public:
  TStepProgress(const TStepProgress&) = delete;
  TStepProgress& operator=(const TStepProgress&) = delete;

  void PBarPosition(int APosition);  // ignored outside 0 to the maximum
  void PBarPosUp();                  // one step on; nothing at the maximum or while hidden
  // One step on, with "  ( k of n )" after the sub-heading.
  void PBarPosUpWithProgressDetails();
  void PBarPosUpSubHeading(const QString& ASubHeading);
  void PBarSubHeadingPosition(const QString& ASubHeading, int APosition);
  void PBarResume();  // shows a hidden form again
  // A new caption. While Cancel is offered (long work that polls it between its steps), a step or a caption
  // redraws the form at most every 100 ms, and only when what it shows has changed; what is left is drawn
  // by the next one, or by DrawPending.
  void PBarCaption(const QString& ACaption);
  void DrawPending();
  // Drawn at once, whenever it was last drawn, and the window messages let through.
  void DrawNow();
  void SetResponseCancel(bool AValue) { fResponseCancel = AValue; }
  void Close();  // hides it, restores the cursor, clears the cancel flags
  void Hide();   // hides it and clears the cancel flags

  bool Visible() const { return fVisible; }
  int Position() const { return fPosition; }
  int Max() const { return fMax; }
  QString Caption() const { return fCaption; }
  QString SubHeading() const { return fSubHeading; }
  bool CancelShown() const { return fCancelShown; }

protected:
  TStepProgress(bool& AResponseCancel, bool& AShowCancelButton);
  virtual ~TStepProgress();

  // The common start of a set-up: busy cursor, caption, sub-heading, Cancel, the step bar at its start.
  void SetUpSteps(const QString& AHeading, const QString& ASubHeading, bool ACanCancel, int ASteps);
  // Shows the form (made when a widget application runs), put over the main window when it was hidden, and
  // lets messages through.
  void Show();
  static void LetMessagesThrough();
  // Refresh on the screen's thread (work run beside the screen hands it over, Platform::OnTheScreen).
  void RefreshOnTheScreen();
  static bool CanMakeForm();

  // The form's window, made first when AMake is set and a widget application runs; null without one.
  virtual QWidget* FormWindow(bool AMake) = 0;
  virtual void Refresh() = 0;  // copies the state into the form, when there is one
  // Long work that offers Cancel has drawn the form whole after its set-up and lets messages through.
  bool UnderWay() const { return fCancelShown && fVisible && fLetThrough; }
  bool fRaiseOnStep = false;   // a step up brings the form to the front first

  QString fCaption;
  QString fSubHeading = QStringLiteral("lblSubHeading");
  int fMax = 100;
  int fPosition = 0;
  bool fVisible = false;
  bool fCancelShown = false;
  // Shown from work run beside the screen, whose thread puts the form on the screen and paints it when
  // the work lets messages through, without the work waiting for it.
  bool fShownBesideTheScreen = false;

private:
  void HoldBusyCursor(bool AHold);
  void Redraw(bool ALetMessagesThrough);
  // The form refreshed when what it shows differs from what it was last refreshed with.
  void RefreshWhenChanged();

  std::chrono::steady_clock::time_point fDrawn{};
  bool fDrawPending = false;
  bool fLetThrough = false;  // a step let messages through since the set-up
  struct TShown {
    QString caption, subHeading;
    int max = -1, position = -1;
    bool cancel = false;
    bool operator==(const TShown&) const = default;
  } fShown;  // what the form was last refreshed with while Cancel is offered

  bool fHoldsBusyCursor = false;
  bool& fResponseCancel;
  bool& fShowCancelButton;
};
