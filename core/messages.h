#pragma once
// The message boxes, questions and collected notes through which the program talks to the user.
// All go through the modal service, so tests answer them from a script.
#include <QString>
#include <QStringList>

#include "platform/modal_service.h"

// Pending window messages are let through first, so that the screen behind the box is up to date.
void ShowInfo(const QString& text);
// As ShowInfo, without letting them through first: what waits to be painted paints behind the box, and
// the box is not kept waiting for it.
void ShowInfoAtOnce(const QString& text);
void ShowError(const QString& text);
bool ShowQuestion(const QString& text);                 // Yes is the default button
bool ShowQuestionNo(const QString& text);               // No is the default button
int ShowQuestionWithCancel(const QString& text);        // mrYes, mrNo or mrCancel
bool ShowQuestionCheckbox(const QString& text);         // GlobalBoolean := keep asking
int ShowQuestionCustomiseDialog(const QString& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons,
                                const QStringList& Captions);
bool ShowQuestionGoToDisplay(const QString& Amessage, const QString& ADisplayShortName);

// The collected notes: created on first use, shown together in the notes form.
extern QStringList* slNotes;
void slNotesClear();
void slNotesAdd(const QString& text);
void slNotesShow(bool Mode);
