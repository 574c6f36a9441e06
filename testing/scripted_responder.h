#pragma once
// Answers the modal service from a script during tests and records every request. A request with no
// scripted answer left fails the running test with its caption and text.
#include <QList>
#include <deque>
#include <functional>

#include "platform/modal_service.h"

class TScriptedResponder : public TModalResponder {
public:
  using TAnswerFunction = std::function<TModalReply(const TModalRequest&)>;

  void Answer(int modalResult);                                 // a button (mrYes, mrNo, mrOk, ...)
  void AnswerWithCheckBox(int modalResult, bool checked);
  void AnswerInput(const QString& value);                       // OK with the text entered
  void AnswerInputCancel();
  void AnswerWith(TAnswerFunction answer);                      // forms: fill controls, return result

  TModalReply Respond(const TModalRequest& request) override;

  const QList<TModalRequest>& Requests() const { return fRequests; }
  QStringList Texts() const;
  QString LastText() const { return fRequests.isEmpty() ? QString() : fRequests.back().text; }
  int PendingAnswers() const { return int(fAnswers.size()); }
  void Reset();

private:
  std::deque<TAnswerFunction> fAnswers;
  QList<TModalRequest> fRequests;
};

// The responder installed for the running test.
TScriptedResponder& Responder();
