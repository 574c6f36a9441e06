// The LISS server's answers over any bytes, read by both readers: the records of a getter into a typed
// table, and the fault check of a publish call. Any input gives records, a refusal or a fault message,
// never a crash.
#include <cstddef>
#include <cstdint>
#include <memory>

#include <QByteArray>
#include <QCoreApplication>

#include "exchange/import/import_readers.h"
#include "exchange/liss/liss_client.h"
#include "platform/client_data_set.h"
#include "platform/modal_service.h"

namespace {

class TOkToEverything : public TModalResponder {
public:
  TModalReply Respond(const TModalRequest&) override {
    TModalReply reply;
    reply.modalResult = mrOk;
    return reply;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static int argc = 1;
  static char name[] = "liss_response_fuzz";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
  static TOkToEverything responder;
  ModalService::SetResponder(&responder);
  const QString answer = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
  const std::unique_ptr<TXMLParseConfig> config(StandardXMLParseConfig());
  if (ParseLISSMethodResponse(answer, config.get()))
    for (int r = 0; r < LissRecords()->RecordCount(); ++r)
      for (const QVariant& value : LissRecords()->Record(r)) (void)value.toString();
  (void)ParseLISSSetResponse(answer, config.get());
  ADOTableWiz.reset();
  return 0;
}
