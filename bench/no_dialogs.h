#pragma once
// A responder for benchmarks that answers every message with OK and keeps the last text: any message
// usually means the data did not load as it should.
#include <QString>

#include "platform/modal_service.h"

class TNoDialogsResponder : public TModalResponder {
public:
  TModalReply Respond(const TModalRequest& request) override {
    lastText = request.text;
    return {mrOk, false, {}};
  }
  QString lastText;
};
