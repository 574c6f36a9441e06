// Office output: a mail-merge run of 200 recipients (--tiny: 5), each mail with its merged subject and body,
// the logo by Content-ID and a 50 KB attachment of its own, built and handed to the fake transport on the
// run's sending thread.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/bench_args.h"
#include "output/email/mail_run.h"
#include "output/email/mail_transport.h"

namespace {

bool gTiny = false;
QTemporaryDir* gFolder = nullptr;

QString WriteFile(const QString& AName, const QByteArray& AData) {
  const QString path = QDir(gFolder->path()).filePath(AName);
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(AData);
  return path;
}

void MergedMailRun(benchmark::State& state) {
  const int count = gTiny ? 5 : 200;
  TMailRunRequest request;
  request.sender = "office@school.example";
  request.replyTo = "replies@school.example";
  request.logoPath = WriteFile("crest.png", QByteArray(6000, 'L'));
  QByteArray pdf(50 * 1024, '\0');
  for (int i = 0; i < pdf.size(); ++i) pdf[i] = char((i * 7919) >> 3);
  QStringList attachments;
  for (int i = 0; i < count; ++i) {
    request.recipients.append({QStringLiteral("Teacher %1").arg(i), QStringLiteral("t%1@school.example").arg(i), i});
    attachments << WriteFile(QStringLiteral("Teacher %1.pdf").arg(i), pdf);
  }
  request.prepare = [&attachments](const TMailRecipient& ARecipient, int, TPreparedMail& AMail, QString&) {
    AMail.subject = "Timetable for " + ARecipient.name;
    AMail.htmlBody = "<p>Dear " + ARecipient.name.toHtmlEscaped() + ",</p><p>Your timetable is attached.</p>";
    AMail.attachments = {attachments[ARecipient.index]};
    return true;
  };
  qint64 sent = 0;
  for (auto _ : state) {
    auto transport = std::make_unique<TFakeMailTransport>();
    const std::shared_ptr<TFakeMailLog> log = transport->Log();
    TMailRun run(std::move(transport));
    if (!run.Run(request) || log->Sent().size() != count) state.SkipWithError("the run did not send every mail");
    sent += log->Sent().size();
  }
  state.counters["mails"] = benchmark::Counter(double(sent), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(MergedMailRun)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  TBenchArgs args(argc, argv);
  gTiny = args.tiny;
  QCoreApplication app(args.count, args.data());
  QTemporaryDir folder;
  gFolder = &folder;
  benchmark::Initialize(&args.count, args.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
