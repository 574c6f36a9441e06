/*
 * Turns each scripted answer into a function from request to reply and queues it. Respond takes
 * them from the front, so answers are used in the order the test queued them, whichever dialog
 * asks.
 */
#include "testing/scripted_responder.h"

#include <gtest/gtest.h>

void TScriptedResponder::Answer(int modalResult) {
  fAnswers.push_back([modalResult](const TModalRequest&) {
    TModalReply reply;
    reply.modalResult = modalResult;
    return reply;
  });
}

void TScriptedResponder::AnswerWithCheckBox(int modalResult, bool checked) {
  fAnswers.push_back([modalResult, checked](const TModalRequest&) {
    TModalReply reply;
    reply.modalResult = modalResult;
    reply.checkBoxChecked = checked;
    return reply;
  });
}

void TScriptedResponder::AnswerInput(const QString& value) {
  fAnswers.push_back([value](const TModalRequest&) {
    TModalReply reply;
    reply.modalResult = mrOk;
    reply.inputValue = value;
    return reply;
  });
}

void TScriptedResponder::AnswerInputCancel() {
  fAnswers.push_back([](const TModalRequest& request) {
    TModalReply reply;
    reply.modalResult = mrCancel;
    // The request's own text goes back, so a caller that reads the value after a cancel finds what
    // it started with.
    reply.inputValue = request.inputValue;
    return reply;
  });
}

void TScriptedResponder::AnswerWith(TAnswerFunction answer) { fAnswers.push_back(std::move(answer)); }

TModalReply TScriptedResponder::Respond(const TModalRequest& request) {
  fRequests.append(request);
  if (fAnswers.empty()) {
    // ADD_FAILURE does not stop the test, so the caller still needs a reply; it gets a cancel.
    ADD_FAILURE() << "Unexpected dialog \"" << request.caption.toStdString() << "\": "
                  << request.text.toStdString();
    TModalReply reply;
    reply.modalResult = mrCancel;
    reply.inputValue = request.inputValue;
    return reply;
  }
  // Taken off the queue before it runs, so an answer that opens another dialog leaves that one the
  // next answer.
  TAnswerFunction answer = std::move(fAnswers.front());
  fAnswers.pop_front();
  return answer(request);
}

QStringList TScriptedResponder::Texts() const {
  QStringList texts;
  for (const TModalRequest& request : fRequests) texts << request.text;
  return texts;
}

void TScriptedResponder::Reset() {
  fAnswers.clear();
  fRequests.clear();
}
