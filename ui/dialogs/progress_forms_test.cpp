#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <QSet>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <functional>
#include <map>
#include <gtest/gtest.h>

#include "exchange/liss/liss_client.h"
#include "platform/modal_service.h"
#include "platform/screen_hand_over.h"
#include "platform/window_services.h"
#include "ui/dialogs/liss_request.h"
#include "testing/scripted_responder.h"
#include "ui/dialogs/marquee_progress_form.h"
#include "ui/dialogs/progress_form.h"
#include "ui/dialogs/progress_form_widget.h"
#include "ui/dialogs/progress_parallel_form.h"
#include "ui/dialogs/progress_parallel_form_widget.h"

namespace {

TEST(ProgressForm, StepsCountFromThreeAndStopAtTheMaximum) {
  TPBarF bar;
  bar.PBarSetUp("Saving", "Please wait...", 10);
  EXPECT_EQ(bar.Max(), 13);
  EXPECT_EQ(bar.Position(), 3);
  ASSERT_TRUE(bar.Form());
  EXPECT_EQ(bar.Form()->windowTitle(), "Saving");
  EXPECT_FALSE(bar.Form()->btnCancel->isVisibleTo(bar.Form()));
  for (int i = 0; i < 11; ++i) bar.PBarPosUp();
  EXPECT_EQ(bar.Position(), 13);
  EXPECT_EQ(bar.Form()->pb1->value(), 13);
  bar.PBarPosition(14);  // outside the range
  bar.PBarPosition(-1);
  EXPECT_EQ(bar.Position(), 13);

  bar.PBarSetUp("Sending", "Sending", 10);
  bar.PBarPosUpWithProgressDetails();
  EXPECT_EQ(bar.SubHeading(), "Sending  ( 1 of 10 )");
  EXPECT_EQ(bar.Form()->lblSubHeading->text(), "Sending  ( 1 of 10 )");
  bar.Close();
}

// The caption carries the count of what is left: the form is as wide as its whole caption needs, and
// no wider than a short caption needs.
TEST(ProgressForm, TheFormIsWideEnoughForItsWholeCaption) {
  TPBarF bar;
  bar.PBarSetUp("Automatic Allocate ... 565 group periods left to allocate ", "Please Wait...", 10);
  ASSERT_TRUE(bar.Form());
  const int needed = Platform::TitleWidth(*bar.Form());
  EXPECT_GT(needed, 360);
  EXPECT_GE(bar.Form()->minimumWidth(), needed);
  bar.PBarCaption("Automatic Allocate ... 1565 group periods left to allocate, 12 groups over their spread ");
  EXPECT_GE(bar.Form()->minimumWidth(), Platform::TitleWidth(*bar.Form()));
  bar.PBarSetUp("Saving", "Please wait...", 10);
  EXPECT_EQ(bar.Form()->minimumWidth(), 360);
}

TEST(ProgressForm, TheFilesProgressDrivesTheOneProgressObject) {
  TProgress& progress = PBarProgress();
  progress.PBarSetUp("Reading", "Updating student data ...", 4);
  EXPECT_TRUE(PBarF()->Visible());
  EXPECT_EQ(PBarF()->Caption(), "Reading");
  EXPECT_EQ(PBarF()->SubHeading(), "Updating student data ...");
  EXPECT_EQ(PBarF()->Max(), 7);
  progress.PBarPosUp();
  EXPECT_EQ(PBarF()->Position(), 4);
  progress.PBarPosition(6);
  EXPECT_EQ(PBarF()->Position(), 6);
  progress.PBarCaption("Reading ... 2 left");
  EXPECT_EQ(PBarF()->Caption(), "Reading ... 2 left");
  progress.Close();
  EXPECT_FALSE(PBarF()->Visible());
}

// Work that nothing may interrupt shows the form application-modal, without Cancel; the next set-up is
// modeless again.
TEST(ProgressForm, AModalSetUpBlocksTheApplicationUntilTheNextSetUp) {
  TProgress& progress = PBarProgress();
  progress.PBarSetUpModal("Auto Assign", "Please Wait...", 100);
  EXPECT_TRUE(PBarF()->Modal());
  EXPECT_FALSE(PBarF()->CancelShown());
  ASSERT_NE(PBarF()->Form(), nullptr);
  EXPECT_EQ(PBarF()->Form()->windowModality(), Qt::ApplicationModal);
  progress.Close();
  progress.PBarSetUp("Reading", "Updating student data ...", 4);
  EXPECT_FALSE(PBarF()->Modal());
  EXPECT_EQ(PBarF()->Form()->windowModality(), Qt::NonModal);
  progress.Close();
}

// The engines' progress offers Cancel, modeless or modal, and reports a press of it until it closes.
TEST(ProgressForm, TheEnginesProgressOffersCancelAndReportsIt) {
  TProgress& progress = PBarProgress();
  for (const bool modal : {false, true}) {
    SCOPED_TRACE(modal ? "modal" : "modeless");
    Responsecancel = true;
    progress.PBarSetUpCancel("Automatic Allocate ... 12 group periods left to allocate ", "Please Wait...", 60, modal);
    EXPECT_EQ(PBarF()->Modal(), modal);
    EXPECT_TRUE(PBarF()->CancelShown());
    EXPECT_FALSE(progress.Responsecancel()) << "a new set-up starts uncancelled";
    ASSERT_NE(PBarF()->Form(), nullptr);
    EXPECT_TRUE(PBarF()->Form()->btnCancel->isVisible());
    PBarF()->Form()->btnCancel->click();
    EXPECT_TRUE(progress.Responsecancel());
    progress.Close();
    EXPECT_FALSE(progress.Responsecancel());
  }
}

// Cancel's poll lets the window messages through only where no round began within its interval: a press
// that came in the round before is reported all the same.
TEST(ProgressForm, TheEnginesCancelPollSkipsARoundOfMessagesWithinItsInterval) {
  const std::chrono::milliseconds interval = TCancelPoll::Interval();
  TProgress& progress = PBarProgress();
  progress.PBarSetUpCancel("Automatic Allocate ... 12 group periods left to allocate ", "Please Wait...", 60, false);
  ASSERT_NE(PBarF()->Form(), nullptr);
  int delivered = 0;
  const auto post = [&delivered] { QTimer::singleShot(0, QCoreApplication::instance(), [&delivered] { ++delivered; }); };
  TCancelPoll::SetInterval(std::chrono::hours(1));
  Platform::ProcessMessages();
  post();
  PBarF()->Form()->btnCancel->click();
  EXPECT_TRUE(progress.Responsecancel());
  EXPECT_EQ(delivered, 0) << "a round began within the interval";
  TCancelPoll::SetInterval(std::chrono::milliseconds(0));
  EXPECT_TRUE(progress.Responsecancel());
  EXPECT_EQ(delivered, 1) << "a round due is let through";
  TCancelPoll::SetInterval(interval);
  progress.Close();
}

TEST(ProgressForm, CancelIsOfferedWhenAllowedAndClosingClearsIt) {
  TPBarF bar;
  Responsecancel = true;
  bar.PBarSetUpCancelResponse("Allocating", "", true, 5);
  EXPECT_FALSE(Responsecancel);
  ASSERT_TRUE(bar.Form());
  EXPECT_TRUE(bar.Form()->btnCancel->isVisibleTo(bar.Form()));
  bar.Form()->btnCancel->click();
  EXPECT_TRUE(Responsecancel);
  showCancelButton = true;
  bar.Close();
  EXPECT_FALSE(Responsecancel);  // the next use starts uncancelled
  EXPECT_FALSE(showCancelButton);
  EXPECT_FALSE(bar.Form()->isVisible());
  bar.PBarResume();
  EXPECT_TRUE(bar.Visible());
  bar.Close();
}

// However the progress is set up, hidden and resumed between, its close gives the cursor back.
TEST(ProgressForm, ClosingGivesBackTheBusyCursorAfterEveryRoad) {
  TPBarF bar;
  const std::function<void()> roads[] = {
      [&] { bar.PBarSetUp("One file", "", 3); },
      [&] { bar.PBarSetUp("First file", "", 3); bar.PBarSetUp("Second file", "", 3); },
      [&] { bar.PBarSetUp("Reading", "", 3); bar.Hide(); bar.PBarSetUp("Writing", "", 3); },
      [&] { bar.PBarSetUp("Reading", "", 3); bar.Hide(); bar.PBarResume(); },
      [&] { bar.PBarSetUp("Reading", "", 3); bar.Hide(); },
  };
  for (size_t i = 0; i < std::size(roads); ++i) {
    roads[i]();
    EXPECT_TRUE(ModalService::IsBusyCursor()) << "road " << i;
    bar.Close();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "road " << i;
  }
}

// A run that goes on working after its set-up and a quick pass: the form has already painted its
// sub-heading, bar and Cancel. The window system's delay shows under a real display (-platform xcb);
// offscreen the window is on the screen at once.
// Driven from work run beside the screen, the engines' progress does its window work on the screen's
// thread: its form is made and shown there with the caption the work gives, and Cancel clicked there
// reaches the work.
TEST(ProgressForm, WorkBesideTheScreenHasItsFormMadeAndDrawnOnTheScreensThread) {
  FreePBarF();
  TProgress& progress = PBarProgress();
  QThread* const screen = QThread::currentThread();
  QThread* formThread = nullptr;
  bool visible = false, cancelled = false, cancelledAfterClose = true;
  QString title;
  Platform::RunBesideTheScreen([&] {
    progress.PBarSetUpCancel("Automatic Allocate ... 9 group periods left to allocate ", "Please Wait...", 60, true);
    progress.PBarPosition(5);
    progress.PBarCaption("Automatic Allocate ... 8 group periods left to allocate ");
    progress.PBarDrawNow();
    Platform::OnTheScreen([&] {
      TPBarFormF* form = PBarF()->Form();
      if (!form) return;
      formThread = form->thread();
      visible = form->isVisible();
      title = form->windowTitle();
      form->btnCancel->click();
    });
    cancelled = progress.Responsecancel();
    progress.Close();
    cancelledAfterClose = progress.Responsecancel();
  });
  EXPECT_EQ(formThread, screen);
  EXPECT_TRUE(visible);
  EXPECT_EQ(title, "Automatic Allocate ... 8 group periods left to allocate ");
  EXPECT_TRUE(cancelled);
  EXPECT_FALSE(cancelledAfterClose);
  ASSERT_NE(PBarF()->Form(), nullptr);
  EXPECT_FALSE(PBarF()->Form()->isVisible());
}

// Escape and the window's close button on the form of work under way: Cancel where it is offered, and
// the form stays, modal, until the work ends; without Cancel, nothing.
TEST(ProgressForm, EscapeOrCloseStandForCancelAndLeaveTheFormUp) {
  const struct {
    const char* name;
    bool canCancel;
    std::function<void(TPBarFormF&)> act;
  } cases[] = {
      {"Escape with Cancel", true, [](TPBarFormF& f) {
         QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
         QCoreApplication::sendEvent(&f, &escape);
       }},
      {"close with Cancel", true, [](TPBarFormF& f) { f.close(); }},
      {"Escape without Cancel", false, [](TPBarFormF& f) {
         QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
         QCoreApplication::sendEvent(&f, &escape);
       }},
      {"close without Cancel", false, [](TPBarFormF& f) { f.close(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FreePBarF();
    TProgress& progress = PBarProgress();
    if (c.canCancel) progress.PBarSetUpCancel("Automatic Allocate ... 9 group periods left to allocate ", "Please Wait...", 60, true);
    else progress.PBarSetUpModal("Reading", "Please Wait...", 60);
    TPBarFormF* form = PBarF()->Form();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->isVisible());
    c.act(*form);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(progress.Responsecancel(), c.canCancel);
    progress.Close();
    EXPECT_FALSE(form->isVisible()) << "the work's end takes the form away";
  }
}

TEST(ProgressForm, TheFormIsPaintedBeforeTheRunWorksOn) {
  class TPaints : public QObject {
  public:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override {
      if (AEvent->type() == QEvent::Paint) painted << AWatched;
      return false;
    }
    QSet<QObject*> painted;
  } paints;
  TPBarF bar;
  bar.PBarSetUpCancelResponse("Creating Grid ... 14 class(es) yet to be placed on grid", "Please Wait...", true, 14);
  ASSERT_TRUE(bar.Form());
  for (QWidget* part : std::initializer_list<QWidget*>{bar.Form(), bar.Form()->lblSubHeading, bar.Form()->pb1,
                                                         bar.Form()->btnCancel})
    part->installEventFilter(&paints);
  bar.PBarCaption("Creating Grid  ...  0 class(es) yet to be placed on grid");
  bar.PBarPosition(17);
  // no messages let through from here on, as while the run divides the classes
  EXPECT_TRUE(paints.painted.contains(bar.Form()->lblSubHeading));
  EXPECT_TRUE(paints.painted.contains(bar.Form()->pb1));
  EXPECT_TRUE(paints.painted.contains(bar.Form()->btnCancel));
  bar.Close();
}

// Long work steps far more often than anything it shows changes: a step that changes nothing leaves the
// form unpainted, one that moves the bar paints it.
TEST(ProgressForm, AStepThatChangesNothingLeavesTheFormUnpainted) {
  class TPaints : public QObject {
  public:
    bool eventFilter(QObject*, QEvent* AEvent) override {
      painted += AEvent->type() == QEvent::Paint;
      return false;
    }
    int painted = 0;
  } paints;
  TPBarF bar;
  bar.PBarSetUpCancelResponse("Automatic Allocate ... 30 group periods left to allocate ", "Please Wait...", true, 60);
  ASSERT_TRUE(bar.Form());
  const auto step = [&bar](int APosition) {
    QThread::msleep(110);  // past the 100 ms a step waits between drawings
    bar.PBarPosition(APosition);
    QCoreApplication::processEvents();
  };
  step(10);
  bar.Form()->installEventFilter(&paints);
  bar.Form()->pb1->installEventFilter(&paints);
  for (int i = 0; i < 3; ++i) step(10);
  EXPECT_EQ(paints.painted, 0);
  step(11);
  EXPECT_GT(paints.painted, 0);
  bar.Close();
}

// A run moves the bar and changes the caption's count some ten times a second: the bar that moved is
// painted once, with the next messages let through, and the sub-heading and Cancel beside it not again.
TEST(ProgressForm, AStepPaintsTheBarOnceAndNotTheRestOfTheForm) {
  class TPaints : public QObject {
  public:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override {
      if (AEvent->type() == QEvent::Paint) ++painted[AWatched];
      return false;
    }
    std::map<QObject*, int> painted;
  } paints;
  TPBarF bar;
  bar.PBarSetUpCancelResponse("Automatic Allocate ... 30 group periods left to allocate ", "Please Wait...", true, 60);
  ASSERT_TRUE(bar.Form());
  bar.PBarPosition(30);  // the first step, which draws the whole form
  QCoreApplication::processEvents();
  for (QWidget* part : std::initializer_list<QWidget*>{bar.Form()->lblSubHeading, bar.Form()->pb1, bar.Form()->btnCancel})
    part->installEventFilter(&paints);
  for (int left = 29; left > 26; --left) {
    QThread::msleep(110);  // past the 100 ms a step waits between drawings
    bar.PBarCaption(QString("Automatic Allocate ... %1 group periods left to allocate ").arg(left));
    QThread::msleep(110);
    bar.PBarPosition(30 + 10 * (30 - left));  // a move the bar shows
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(bar.Form()->windowTitle(), "Automatic Allocate ... 27 group periods left to allocate ");
  EXPECT_EQ(bar.Form()->pb1->value(), 60);
  EXPECT_EQ(paints.painted[bar.Form()->pb1], 3);
  EXPECT_EQ(paints.painted[bar.Form()->lblSubHeading], 0);
  EXPECT_EQ(paints.painted[bar.Form()->btnCancel], 0);
  bar.Close();
}

// A run's captions come faster than the form is drawn; the last one is drawn at once when asked, before
// the form closes.
TEST(ProgressForm, ACaptionHeldBackIsDrawnWhenAskedBeforeTheFormCloses) {
  TProgress& progress = PBarProgress();
  progress.PBarSetUpCancel("Automatic Allocate ... 30 group periods left to allocate ", "Please Wait...", 60, true);
  progress.PBarPosition(4);
  progress.PBarCaption("Automatic Allocate ... 20 group periods left to allocate ");
  progress.PBarCaption("Automatic Allocate ... 0 group periods left to allocate ");
  ASSERT_NE(PBarF()->Form(), nullptr);
  EXPECT_NE(PBarF()->Form()->windowTitle(), PBarF()->Caption()) << "held back: drawn at most every 100 ms";
  progress.PBarDrawNow();
  EXPECT_EQ(PBarF()->Form()->windowTitle(), "Automatic Allocate ... 0 group periods left to allocate ");
  progress.Close();
}

// Each form goes on the screen with the caption of its set-up: never with none (the window system then
// shows the program's name) nor with the one of the set-up before.
TEST(ProgressForm, EachFormIsShownWithTheCaptionOfItsSetUp) {
  class TShown : public QObject {
  public:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override {
      if (AEvent->type() == QEvent::Show && AWatched->isWidgetType() && static_cast<QWidget*>(AWatched)->isWindow())
        titles << static_cast<QWidget*>(AWatched)->windowTitle();
      return false;
    }
    QStringList titles;
  };
  TPBarF bar;
  TPBarParallelF parallel;
  const struct {
    const char* name;
    std::function<void(const QString&)> setUp;
    std::function<void()> close;
  } forms[] = {
      {"progress", [&bar](const QString& c) { bar.PBarSetUpCancelResponse(c, "Please Wait...", true, 10); },
       [&bar] { bar.Close(); }},
      {"parallel progress", [&parallel](const QString& c) { parallel.PBarSetUp(c, "Please Wait...", 10); },
       [&parallel] { parallel.Close(); }},
  };
  for (const auto& form : forms) {
    SCOPED_TRACE(form.name);
    for (const QString caption : {"Reading", "Automatic Allocate ... 5 group periods left to allocate "}) {
      TShown shown;
      qApp->installEventFilter(&shown);
      form.setUp(caption);
      qApp->removeEventFilter(&shown);
      EXPECT_EQ(shown.titles.join(" | ").toStdString(), caption.toStdString());
      form.close();
    }
  }
}

// Each time it is shown the form opens centred over the main window, or over the screen without one, its
// frame on the screen; where the user moves it while it is up, it stays.
TEST(ProgressForm, TheFormOpensCentredOverTheMainWindowAndStaysWhereItIsMoved) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const auto centreOf = [](const QRect& ARect) { return ARect.center(); };
  const auto expectCentredOver = [&](const QWidget& AForm, const QRect& AOver) {
    const QRect frame = AForm.frameGeometry();
    EXPECT_TRUE(screen.contains(frame)) << frame.x() << "," << frame.y();
    EXPECT_LE((centreOf(frame) - centreOf(AOver)).manhattanLength(), 4)
        << frame.x() << "," << frame.y() << " over " << AOver.x() << "," << AOver.y();
  };
  TPBarF bar;
  {
    QMainWindow main;
    // In the screen's lower right corner, away from where the form would be put without it.
    main.setGeometry(screen.x() + screen.width() / 2, screen.y() + screen.height() / 2, screen.width() / 2 - 20,
                     screen.height() / 2 - 20);
    main.show();
    QApplication::setActiveWindow(&main);
    for (int shown = 0; shown < 2; ++shown) {
      SCOPED_TRACE(shown);
      bar.PBarSetUpCancelResponse("Automatic Allocate", "Please Wait...", true, 10);
      ASSERT_TRUE(bar.Form());
      expectCentredOver(*bar.Form(), main.frameGeometry());
      const QPoint moved = screen.topLeft() + QPoint(30, 40);
      bar.Form()->move(moved);
      bar.PBarPosition(6);
      bar.PBarCaption("Automatic Allocate ... 5 group periods left to allocate ");
      bar.PBarSetUpCancelResponse("Automatic Allocate", "Searching again...", true, 10);
      bar.DrawNow();
      EXPECT_EQ(bar.Form()->pos(), moved);
      bar.Close();
    }
    main.hide();
  }
  // With no main window up, or with one whose window was never made, over the screen.
  bar.PBarSetUp("Saving", "Please wait...", 10);
  expectCentredOver(*bar.Form(), screen);
  bar.Close();
  QMainWindow neverShown;
  bar.PBarSetUp("Saving", "Please wait...", 10);
  expectCentredOver(*bar.Form(), screen);
  bar.Close();
}

TEST(ProgressParallelForm, SetUpsShowOrLeaveOutTheOverallBar) {
  EXPECT_EQ(TPBarParallelFormF().windowTitle(), "ProgressBarParallelForm");
  struct TCase {
    int overall;
    bool shown;
    int height;
  };
  for (const TCase& c : {TCase{-1, false, 85}, TCase{4, true, 135}}) {
    SCOPED_TRACE(c.overall);
    TPBarParallelF bar;
    bar.PBarSetUpPercentage("Saving version 8", "Teachers", c.overall, 10);
    ASSERT_TRUE(bar.Form());
    EXPECT_EQ(bar.Max(), 13);
    EXPECT_EQ(bar.Position(), 3);
    EXPECT_EQ(bar.Form()->pbProgress->maximum(), 13);
    EXPECT_EQ(bar.Form()->windowTitle(), "Saving version 8");
    EXPECT_EQ(bar.Form()->lblSubHeading->text(), "Teachers");
    EXPECT_EQ(bar.OverallShown(), c.shown);
    EXPECT_EQ(bar.Form()->pbPercentage->isVisibleTo(bar.Form()), c.shown);
    EXPECT_EQ(bar.Form()->lblHeading->isVisibleTo(bar.Form()), c.shown);
    EXPECT_EQ(bar.Form()->height(), c.height);
    EXPECT_FALSE(bar.Form()->btnCancel->isVisibleTo(bar.Form()));
    bar.Close();
  }
}

TEST(ProgressParallelForm, StagesMoveTheOverallBarAndStepsStayInRange) {
  TPBarParallelF bar;
  bar.PBarSetUpPercentage("Saving", "Days", 2, 10);
  EXPECT_EQ(bar.TotalMax(), 5);
  EXPECT_EQ(bar.TotalPosition(), 3);
  EXPECT_EQ(bar.Heading(), "Saving");
  for (int i = 0; i < 11; ++i) bar.PBarPosUp();
  EXPECT_EQ(bar.Position(), 13);
  EXPECT_EQ(bar.TotalPosition(), 3);  // steps leave the overall bar alone

  bar.UpdateProgress(4);  // the next stage: its first step is taken
  EXPECT_EQ(bar.Max(), 7);
  EXPECT_EQ(bar.Position(), 4);
  EXPECT_EQ(bar.TotalPosition(), 4);
  ASSERT_TRUE(bar.Form());
  EXPECT_EQ(bar.Form()->pbPercentage->value(), 4);
  EXPECT_EQ(bar.Form()->pbProgress->maximum(), 7);
  bar.UpdateProgress(4);
  bar.UpdateProgress(4);  // past the overall maximum: it stays there
  EXPECT_EQ(bar.TotalPosition(), 5);
  bar.PBarPositionTotal(6);
  bar.PBarPositionTotal(-1);
  EXPECT_EQ(bar.TotalPosition(), 5);
  bar.PBarPositionTotal(0);
  EXPECT_EQ(bar.TotalPosition(), 0);

  bar.PBarSubHeadingPosition("Rooms", 3);
  bar.PBarPosUpWithProgressDetails();
  EXPECT_EQ(bar.Form()->lblSubHeading->text(), "Rooms  ( 1 of 4 )");
  bar.Close();
}

TEST(ProgressParallelForm, CancelUsesItsOwnFlagAndClosingClearsIt) {
  TPBarParallelF bar;
  PBarParallel::Responsecancel = true;
  Responsecancel = false;
  bar.PBarSetUpCancelResponse("Saving", "", true, 5);
  EXPECT_FALSE(PBarParallel::Responsecancel);
  ASSERT_TRUE(bar.Form());
  EXPECT_TRUE(bar.Form()->btnCancel->isVisibleTo(bar.Form()));
  bar.Form()->btnCancel->click();
  EXPECT_TRUE(PBarParallel::Responsecancel);
  EXPECT_FALSE(Responsecancel);  // the single form's flag is another one
  PBarParallel::showCancelButton = true;
  bar.Hide();
  EXPECT_FALSE(PBarParallel::Responsecancel);
  EXPECT_FALSE(PBarParallel::showCancelButton);
  EXPECT_FALSE(bar.Form()->isVisible());
  bar.PBarPosUp();  // hidden: nothing moves
  EXPECT_EQ(bar.Position(), 3);
  bar.PBarResume();
  EXPECT_TRUE(bar.Form()->isVisible());
  bar.SetResponseCancel(true);
  EXPECT_TRUE(PBarParallel::Responsecancel);
  bar.Close();
  EXPECT_FALSE(PBarParallel::Responsecancel);
}

// A one-request HTTP server on 127.0.0.1 that answers with a status and a body.
class TLoopbackServer {
public:
  TLoopbackServer(int AStatus, QByteArray ABody) : fStatus(AStatus), fBody(std::move(ABody)) {
    QObject::connect(&fServer, &QTcpServer::newConnection, [this] {
      QTcpSocket* socket = fServer.nextPendingConnection();
      QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
        fRequest += socket->readAll();
        if (fRequest.startsWith('\x16')) {  // a TLS handshake: this server speaks plain HTTP only
          socket->disconnectFromHost();
          return;
        }
        const qsizetype end = fRequest.indexOf("\r\n\r\n");
        if (end < 0) return;
        const QByteArray head = fRequest.left(end).toLower();
        const qsizetype at = head.indexOf("content-length:");
        const int length = at < 0 ? 0 : head.mid(at + 15, head.indexOf('\r', at) - at - 15).trimmed().toInt();
        if (fRequest.size() < end + 4 + length) return;
        socket->write("HTTP/1.1 " + QByteArray::number(fStatus) + " X\r\nContent-Length: " +
                      QByteArray::number(fBody.size()) + "\r\nConnection: close\r\n\r\n" + fBody);
        socket->disconnectFromHost();
      });
    });
    fServer.listen(QHostAddress::LocalHost);
  }
  QString Url(const char* scheme = "http") const {
    return QString("%1://127.0.0.1:%2/liss").arg(scheme).arg(fServer.serverPort());
  }
  QByteArray Request() const { return fRequest; }

private:
  QTcpServer fServer;
  int fStatus;
  QByteArray fBody;
  QByteArray fRequest;
};

class MarqueePost : public ::testing::Test {
protected:
  // A real LISS exchange; the rooms request carries the authorisation without a model.
  void SetUp() override { initialLISS("Zoë's school", "user", "pw", "", "Marlowick", "12302"); }
  void TearDown() override { FreeMarqueeProgressF(); }
};

TEST_F(MarqueePost, TheRequestIsPostedAsUtf8AndTheAnswerKept) {
  TLoopbackServer server(200, "<Response>ok</Response>");
  ASSERT_TRUE(ExecuteWebPost("Marlowick", server.Url(), mcPublishRooms, "Sending timetable", "Exchange"));
  EXPECT_EQ(_webResponse, "<Response>ok</Response>");
  const QString rooms = CreateXmlRequest(mcPublishRooms);
  const QByteArray body = rooms.toUtf8();
  EXPECT_NE(body.size(), rooms.size());  // the length counts bytes
  const QByteArray request = server.Request();
  EXPECT_TRUE(request.startsWith("POST /liss HTTP/1.1"));
  EXPECT_TRUE(request.contains("Content-Type: text/xml; charset=utf-8")) << request.toStdString();
  EXPECT_TRUE(request.contains("User-Agent: Marlowick"));
  EXPECT_TRUE(request.contains("Content-Length: " + QByteArray::number(body.size()) + "\r\n"));
  EXPECT_TRUE(request.endsWith(body));
  EXPECT_TRUE(rooms.contains("<methodName>liss.publishRooms</methodName>"));
  EXPECT_TRUE(rooms.contains("<string>Zoë's school</string>"));
  EXPECT_EQ(marqueeProgressF->mmo1->toPlainText(),
            "Sending timetable\nCreating XML Data for Transport over the web.\nXML Document Data Created: 0MB. \n"
            "Transmitting Data Now...\nData transfer successful.");
  EXPECT_FALSE(marqueeProgressF->isVisible());
}

TEST_F(MarqueePost, AFailedPostSaysWhyAndLeavesNoAnswer) {
  TLoopbackServer good(200, "<Response>old</Response>");
  ASSERT_TRUE(ExecuteWebPost("Marlowick", good.Url(), mcHello, "First", "Exchange"));
  const struct {
    const char* name;
    int kind;
    int status;
    const char* scheme;
    const char* cause;  // part of the message after the timeout text
  } cases[] = {
      {"an error status", mcHello, 500, "http", "status 500"},
      {"no request of that kind", 99, 200, "http", "no request to send"},
      {"a server without TLS", mcHello, 200, "https", ""},
  };
  for (const auto& c : cases) {
    TLoopbackServer server(c.status, "<Response>new</Response>");
    Responder().Answer(mrOk);
    EXPECT_FALSE(ExecuteWebPost("Marlowick", server.Url(c.scheme), c.kind, "Again", "Exchange")) << c.name;
    EXPECT_TRUE(Responder().LastText().startsWith("Response from the LISS server timed out\r")) << c.name;
    EXPECT_TRUE(Responder().LastText().contains(c.cause)) << c.name << Responder().LastText().toStdString();
    EXPECT_TRUE(_webResponse.isEmpty()) << c.name;
  }
}

TEST_F(MarqueePost, TheRequestSizeIsShownInWholeMegabytes) {
  InstallLissRequestBuilder([](int) { return QString(2500000, 'a'); });
  TLoopbackServer server(200, "ok");
  ASSERT_TRUE(ExecuteWebPost("Marlowick", server.Url(), 9, "Big", "Exchange"));
  EXPECT_TRUE(marqueeProgressF->mmo1->toPlainText().contains("XML Document Data Created: 2MB. \nTransmitting"));
  InstallLissRequestBuilder(nullptr);
}

}  // namespace
