// Office output. The workbook case: 150 teacher timetables of 50 rows by 12 columns, with screen
// colours and double lessons merged across columns, one sheet per teacher, through "E&xcel All" from
// the filled print grid to the saved file (--tiny: 5 teachers). The mail case: a mail-merge run of 200
// recipients (--tiny: 5), each mail with its merged subject and body, the logo by Content-ID and a 50 KB
// attachment of its own, built and handed to the fake transport on the run's sending thread.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/bench_args.h"
#include "core/global_values.h"
#include "core/project.h"
#include "output/email/mail_run.h"
#include "output/email/mail_transport.h"
#include "output/office/excel_output.h"
#include "output/print/print_entry.h"
#include "output/print/print_form.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/modal_service.h"
#include "platform/process_runner.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/grid_forms_for_tests.h"

namespace {

bool gTiny = false;
constexpr int kRows = 50, kCols = 12;

// One teacher's timetable: day and period headings, a class in most cells, every fourth a double
// lesson that the screen shows merged with the cell to its right, and a colour per class.
void FillTimetable(TAdvStringGrid& grid, int teacher) {
  grid.SetColCount(kCols);
  grid.SetRowCount(kRows);
  grid.SetFixedRows(1);
  grid.SetFixedCols(1);
  for (int c = 1; c < kCols; ++c) grid.SetCells(c, 0, "P" + QString::number(c));
  for (int r = 1; r < kRows; ++r) {
    grid.SetCells(0, r, "Day " + QString::number(r));
    for (int c = 1; c < kCols; ++c) {
      const int k = (teacher * 31 + r * 7 + c) % 17;
      grid.SetCells(c, r, k < 3 ? QString() : QStringLiteral("%1MAT").arg(7 + k % 6) + QChar(13) + "R" + QString::number(k));
      grid.SetColors(c, r, k % 5 == 0 ? clYellow : k % 5 == 1 ? clAqua : clWindow);
    }
  }
}

void MergeScreenDoubles() {
  TAdvStringGrid* screen = MainAsg();
  screen->SetColCount(kCols);
  screen->SetRowCount(kRows);
  for (int r = 1; r < kRows; ++r)
    for (int c = 1; c + 1 < kCols; c += 4) screen->MergeCells(c, r, 2, 1);
}

void WorkbookOfTeacherTimetables(benchmark::State& state) {
  const int teachers = gTiny ? 5 : 150;
  TGridFormsForTests forms;
  Project = new TProject;
  Project->SetModule(TD);
  Project->fTaskTD = TRIndividualTeacherTimetables;
  GridSource = PrivGridSource = gsMainAsg;
  PrintStyle = psDrawOnly;
  PrintHooks().SchoolName = [] { return QStringLiteral("Lakeside Secondary College"); };
  PrintHooks().TimetableMergeDoubles = [] { return true; };
  GetPrintF()->cbShowColours->setChecked(true);
  MergeScreenDoubles();
  qint64 bytes = 0;
  Platform::SetOpenDocumentHook([&bytes](const QString& path) {
    bytes = QFile(path).size();
    QFile::remove(path);
    return true;
  });
  TExcelItems items;
  items.TabTitle = [](int i) { return "Teacher Timetable: T" + QString::number(i); };
  items.Fill = [](int i) {
    FillTimetable(*PrintF->asgPrint, i);
    TableTitle = "Teacher Timetable: T" + QString::number(i);
  };
  DiffPage = true;
  for (auto _ : state)
    if (!ExcelExport(teachers, true, items)) state.SkipWithError("the workbook was not written");
  state.counters["sheets"] = teachers;
  state.counters["file_kb"] = double(bytes) / 1024;
  Platform::SetOpenDocumentHook(nullptr);
  DiffPage = false;
  PrintHooks() = TPrintHooks();
  FreePrintF();
  delete Project;
  Project = nullptr;
}

BENCHMARK(WorkbookOfTeacherTimetables)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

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

BENCHMARK(MergedMailRun)->Unit(benchmark::kMillisecond);

// A benchmark shows no dialog.
class TNoDialogs : public TModalResponder {
public:
  TModalReply Respond(const TModalRequest&) override { std::abort(); }
};

}  // namespace

int main(int argc, char** argv) {
  TBenchArgs args(argc, argv);
  gTiny = args.tiny;
  UseOffscreenScreenUnlessSet();
  QApplication app(args.count, args.data());
  TNoDialogs responder;
  QTemporaryDir folder;
  gFolder = &folder;
  ModalService::SetResponder(&responder);
  args.RunBenchmarks();
  return 0;
}
