/*
 * Checks the modal service mostly through a scripted responder: a test queues its answers first,
 * then calls the service, then checks the reply and the recorded requests. The last test swaps in
 * the interactive responder to measure real windows and puts the scripted one back. Responder and
 * cursor hook are shared by the whole program, so a test that replaces either must restore or
 * neutralise it before it ends.
 */
#include "platform/modal_service.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "testing/scripted_responder.h"

namespace {

TEST(ModalService, ScriptedAnswersAreReturnedAndRequestsRecorded) {
  Responder().Answer(mrNo);
  Responder().AnswerInput("Room 12");
  EXPECT_EQ(ModalService::Message(TMsgDlgType::mtConfirmation, "Delete the teacher?", mbYes | mbNo, mbYes), mrNo);
  QString value = "old";
  EXPECT_TRUE(ModalService::InputBox("Rename", "New name:", value));
  EXPECT_EQ(value, "Room 12");
  ASSERT_EQ(Responder().Requests().size(), 2);
  // No caption was passed, so this one comes from the dialog type.
  EXPECT_EQ(Responder().Requests()[0].caption, "Confirm");
  EXPECT_EQ(Responder().Requests()[0].text, "Delete the teacher?");
  // The request keeps the value offered, although the variable itself now holds the answer.
  EXPECT_EQ(Responder().Requests()[1].inputValue, "old");
}

TEST(ModalService, CancelledInputKeepsTheValue) {
  Responder().AnswerInputCancel();
  QString value = "kept";
  EXPECT_FALSE(ModalService::InputBox("Rename", "New name:", value));
  EXPECT_EQ(value, "kept");
}

TEST(ModalService, UnexpectedDialogFailsTheTestWithItsText) {
  // No answer is queued here, so the responder itself must report a failure, and that failure has
  // to contain the message text.
  EXPECT_NONFATAL_FAILURE(
      ModalService::Message(TMsgDlgType::mtError, "The file is damaged.", mbOK, mbOK),
      "The file is damaged.");
}

TEST(ModalService, BusyCursorIsLiftedWhileABoxIsUp) {
  bool busy = true;
  QList<bool> seenDuringBox;
  ModalService::SetBusyCursorHook({[&] { return busy; }, [&](bool b) { busy = b; }});
  Responder().AnswerWith([&](const TModalRequest&) {
    seenDuringBox << busy;
    return TModalReply{mrOk, false, {}};
  });
  ModalService::Message(TMsgDlgType::mtInformation, "Done.", mbOK, mbOK);
  // The box saw the cursor lifted, and the next check shows that it was set busy again afterwards.
  EXPECT_EQ(seenDuringBox, QList<bool>{false});
  EXPECT_TRUE(busy);

  // A box that keeps the cursor leaves it busy.
  TModalRequest request;
  request.keepCursor = true;
  Responder().AnswerWith([&](const TModalRequest&) {
    seenDuringBox << busy;
    return TModalReply{mrOk, false, {}};
  });
  ModalService::Show(request);
  EXPECT_EQ(seenDuringBox.back(), true);
  // The earlier hook refers to the local variable busy, so one without captures must replace it
  // before the test returns.
  ModalService::SetBusyCursorHook({[] { return false; }, [](bool) {}});
}

TEST(ModalService, ButtonsMapToWindowsModalResults) {
  const QList<QPair<TMsgDlgBtn, int>> cases = {{mbYes, 6}, {mbNo, 7}, {mbOK, 1}, {mbCancel, 2},
                                               {mbAbort, 3}, {mbRetry, 4}, {mbIgnore, 5}};
  // The button flags are bits and differ from the results: mbYes is 1 but answers 6, mbOK is 4 but
  // answers 1.
  for (const auto& [button, result] : cases) EXPECT_EQ(ModalResultOfButton(button), result);
}

// The real boxes and forms, shown through the service, are wide enough for their whole title as the
// desktop shows it (with the program's display name) and the frame's icon and three buttons.
TEST(ModalService, ShownWindowsAreWideEnoughForTheirWholeTitle) {
  TModalResponder* scripted = ModalService::Responder();
  const QString displayName = QGuiApplication::applicationDisplayName();
  QGuiApplication::setApplicationDisplayName(QStringLiteral("Kestrane Test Program Version 9"));
  ModalService::SetResponder(nullptr);
  const QString title = QStringLiteral("Columns displayed in the list");
  QFont bold = QApplication::font();
  bold.setBold(true);
  const int needed = QFontMetrics(bold).horizontalAdvance(title + QStringLiteral(" \u2014 ") +
                                                          QGuiApplication::applicationDisplayName()) + 100;
  struct Shown {
    const char* kind;
    int width = 0;
  };
  QList<Shown> shown;
  // Measures the first modal window that shows and closes it.
  const auto measure = [&](const char* AKind) {
    shown.append({AKind});
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [&shown, timer] {
      QWidget* window = QApplication::activeModalWidget();
      if (!window || !window->isVisible()) return;
      shown.back().width = window->width();
      timer->stop();
      timer->deleteLater();
      static_cast<QDialog*>(window)->reject();
    });
    timer->start(10);
  };
  measure("message");
  ModalService::Message(TMsgDlgType::mtInformation, "Saved.", mbOK, mbOK, title);
  measure("input");
  QString value = "x";
  ModalService::InputBox(title, "Name:", value);
  measure("form");
  QDialog form;
  form.setWindowTitle(title);
  (new QVBoxLayout(&form))->addWidget(new QPushButton("OK", &form));
  form.resize(60, 40);
  ModalService::ExecForm(form);
  // Both settings are restored ahead of the ASSERT, which leaves the test at once when it fails.
  ModalService::SetResponder(scripted);
  QGuiApplication::setApplicationDisplayName(displayName);
  ASSERT_EQ(shown.size(), 3);
  for (const Shown& window : shown) EXPECT_GE(window.width, needed) << window.kind;
  // Shown again under a short title, the form may be narrow again.
  form.setWindowTitle(QStringLiteral("Sort"));
  Responder().AnswerWith([&](const TModalRequest& request) {
    // The same form is reused, so a minimum width left over from the long title would show up
    // here.
    EXPECT_LT(request.form->minimumWidth(), needed / 2);
    return TModalReply{mrCancel, false, {}};
  });
  ModalService::ExecForm(form);
}

}  // namespace
