#include "platform/modal_service.h"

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
  EXPECT_EQ(Responder().Requests()[0].caption, "Confirm");
  EXPECT_EQ(Responder().Requests()[0].text, "Delete the teacher?");
  EXPECT_EQ(Responder().Requests()[1].inputValue, "old");
}

TEST(ModalService, CancelledInputKeepsTheValue) {
  Responder().AnswerInputCancel();
  QString value = "kept";
  EXPECT_FALSE(ModalService::InputBox("Rename", "New name:", value));
  EXPECT_EQ(value, "kept");
}

TEST(ModalService, UnexpectedDialogFailsTheTestWithItsText) {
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
  ModalService::SetBusyCursorHook({[] { return false; }, [](bool) {}});
}

TEST(ModalService, ButtonsMapToWindowsModalResults) {
  const QList<QPair<TMsgDlgBtn, int>> cases = {{mbYes, 6}, {mbNo, 7}, {mbOK, 1}, {mbCancel, 2},
                                               {mbAbort, 3}, {mbRetry, 4}, {mbIgnore, 5}};
  for (const auto& [button, result] : cases) EXPECT_EQ(ModalResultOfButton(button), result);
}

}  // namespace
