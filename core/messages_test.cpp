/*
 * Drives the message functions through the scripted responder: a test queues the replies a user
 * would give, calls a function, then reads back the requests that reached the modal service.
 * Replies are queued before the call, because a box takes its answer while the call is still
 * running. Some results come back through the shared GlobalBoolean and slNotes, so the order of
 * the calls within a test matters.
 */
#include "core/messages.h"

#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include "core/global_values.h"
#include "ui/frame/notes_form.h"
#include "testing/scripted_responder.h"

namespace {

TEST(Messages, ShowInfoEndsWithAFullStopAndSkipsEmptyTexts) {
  // No reply is queued yet: an empty text must not open a box.
  ShowInfo("");
  Responder().Answer(mrOk);
  Responder().Answer(mrOk);
  Responder().Answer(mrOk);
  ShowInfo("Enter a valid date");
  ShowInfo("Done.");
  // A question mark does not count as an ending, so a full stop is still added.
  ShowInfo("Really?");
  EXPECT_EQ(Responder().Texts(), (QStringList{"Enter a valid date.", "Done.", "Really?."}));
  EXPECT_EQ(Responder().Requests()[0].caption, "Information");
  EXPECT_EQ(Responder().Requests()[0].buttons, TMsgDlgButtons(mbOK));
}

TEST(Messages, ErrorsAndQuestions) {
  Responder().Answer(mrOk);
  // Unlike ShowInfo, an empty error still opens its box.
  ShowError("");
  EXPECT_EQ(Responder().LastText(), "");
  EXPECT_EQ(Responder().Requests().back().dlgType, TMsgDlgType::mtError);

  Responder().Answer(mrYes);
  EXPECT_TRUE(ShowQuestion("Delete?"));
  EXPECT_EQ(Responder().Requests().back().defaultButton, mbYes);
  Responder().Answer(mrYes);
  EXPECT_TRUE(ShowQuestionNo("Delete?"));
  EXPECT_EQ(Responder().Requests().back().defaultButton, mbNo);
  Responder().Answer(mrNo);
  EXPECT_FALSE(ShowQuestion("Delete?"));
  EXPECT_EQ(Responder().Requests().back().caption, "Confirm");

  // Closing the box without choosing a button counts as Cancel, so callers have three results to
  // handle.
  for (int answer : {int(mrYes), int(mrNo), int(mrCancel), int(mrClose)}) {
    Responder().Answer(answer);
    EXPECT_EQ(ShowQuestionWithCancel("Save?"), answer == mrClose ? int(mrCancel) : answer);
  }
  EXPECT_EQ(Responder().Requests().back().buttons, TMsgDlgButtons(mbYes | mbNo | mbCancel));
}

TEST(Messages, CheckboxQuestionLeavesWhetherToKeepAsking) {
  // A ticked box means stop asking, so the flag comes back inverted: ticked gives false.
  Responder().AnswerWithCheckBox(mrNo, true);
  EXPECT_FALSE(ShowQuestionCheckbox("Delete the teacher?"));
  EXPECT_FALSE(GlobalBoolean);
  EXPECT_EQ(Responder().Requests().back().checkBoxText, "Don't ask again this session.");
  EXPECT_FALSE(Responder().Requests().back().checkBoxChecked);
  Responder().AnswerWithCheckBox(mrYes, false);
  EXPECT_TRUE(ShowQuestionCheckbox("Delete the teacher?"));
  EXPECT_TRUE(GlobalBoolean);
}

TEST(Messages, CustomCaptionsGoToTheButtonsInStandardOrder) {
  Responder().Answer(mrNo);
  // A set of buttons has no order of its own, so the single caption goes to Yes, which stands
  // before No.
  EXPECT_EQ(ShowQuestionCustomiseDialog("Which?", TMsgDlgType::mtConfirmation, mbNo | mbYes, {"Keep"}), mrNo);
  const TModalRequest& request = Responder().Requests().back();
  EXPECT_EQ(request.buttonCaptions.size(), 1);
  EXPECT_EQ(request.buttonCaptions.value(mbYes), "Keep");
  EXPECT_TRUE(request.keepCursor);

  Responder().Answer(mrCancel);  // Escape
  // The jump sits on the Cancel button, so Escape and the jump both return false.
  EXPECT_FALSE(ShowQuestionGoToDisplay("Codes repeat.", "Teacher Names"));
  EXPECT_EQ(Responder().Requests().back().buttonCaptions.value(mbCancel), "Go to Teacher Names");
  EXPECT_EQ(Responder().Requests().back().buttonCaptions.value(mbOK), "OK");
  Responder().Answer(mrOk);
  EXPECT_TRUE(ShowQuestionGoToDisplay("Codes repeat.", "Teacher Names"));
}

TEST(Messages, NotesSkipRepeatedLinesIgnoringCase) {
  slNotesClear();
  slNotesAdd("X");
  slNotesAdd("x");
  slNotesAdd("X");
  // Empty lines are exempt from the check for repeats, so both stay.
  slNotesAdd("");
  slNotesAdd("");
  EXPECT_EQ(*slNotes, (QStringList{"X", "", ""}));
  slNotesClear();
  EXPECT_TRUE(slNotes->isEmpty());
}

TEST(Messages, NotesShowOnceInTheNotesForm) {
  NotesF = new TNotesF;
  ASSERT_NE(slNotes, nullptr);
  slNotesClear();  // notes left by tests before this one in the shard
  slNotesShow(true);  // nothing collected: nothing shown
  slNotesAdd("First");
  slNotesAdd("Second");
  QString shown;
  Responder().AnswerWith([&](const TModalRequest& request) {
    // The memo is read inside the reply, at the moment the user would see it.
    shown = static_cast<TNotesF*>(request.form)->Memo1->toPlainText();
    return TModalReply{mrOk, false, {}};
  });
  slNotesShow(true);
  EXPECT_EQ(shown, "First\nSecond");
  EXPECT_EQ(Responder().Requests().back().text, "TNotesF");
  EXPECT_EQ(Responder().Requests().back().caption, "Important Information");
  EXPECT_TRUE(slNotes->isEmpty());
  // The first showing emptied the list, so this call adds no request.
  slNotesShow(true);
  EXPECT_EQ(Responder().Requests().size(), 1);

  slNotesAdd("Third");
  slNotesShow(false);  // modeless
  EXPECT_TRUE(NotesF->isVisible());
  EXPECT_EQ(NotesF->Memo1->toPlainText(), "Third");
  delete NotesF;
  NotesF = nullptr;
  // The list goes with the form; a pointer kept from before must not be used.
  EXPECT_EQ(slNotes, nullptr);
}

}  // namespace
