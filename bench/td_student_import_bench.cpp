// The import of a linked student file's grid classes into the large school made by
// testdata/timetable/make_school.py (--tiny: the tiny one alone): 20 grid lines of a generated options file,
// each with a class in every roll class that has room for them, previewed and imported as class groups and
// multi roll class groups. The school is read again, untimed, before each import.
#include <benchmark/benchmark.h>

#include <QScopeGuard>
#include <QTemporaryDir>

#include "bench/td_bench_school.h"
#include "core/system_services.h"
#include "files/xml/options/options_mapper.h"
#include "platform/grid/adv_string_grid.h"
#include "shell/frame_hooks_install.h"
#include "timetable/lists/student_import_list_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/student_file_td.h"
#include "timetable/screens/ti_student_files_unit.h"

namespace {

constexpr int kLines = 20;

// Answers the import's closing message.
class TOkToAll : public TModalResponder {
public:
  TModalReply Respond(const TModalRequest&) override { return TModalReply{mrOk, false, {}}; }
};

// The school read afresh; its class groups cut to two periods each, so that every roll class has room for
// the lines (the benchmark school fills its cycle).
void ReadSchool(const QString& AFile) {
  FreeObjectsTD();
  CreateObjectsTD();
  if (!TReadTDControl::ReadData(AFile, false)) std::abort();
  for (TClassGroupTD* classGroup : ClassGroupList()->Records())
    if (classGroup->GetPeriods() > 2) classGroup->SetPeriods(2);
  for (TRollClassTD* rollClass : RollClassList()->Records()) rollClass->ResetTotals();
}

// One class of one period on each line for every roll class that can take the lines.
bool WriteOptionsFile(const QString& APath) {
  TSODataModelMapper mapper;
  const int cycle = PeriodList()->Count();
  int k = 0;
  for (int line = 1; line <= kLines; ++line) {
    const QString lineId = QString("{00000098-0000-4000-8000-%1}").arg(line, 12, 10, QChar('0'));
    const auto item = mapper.AddLine(lineId);
    item.Set_LineNo(line);
    item.Set_Code("L" + QString::number(line));
    item.Set_Name("Line " + QString::number(line));
    for (const TRollClassTD* rollClass : RollClassList()->Records()) {
      if (rollClass->GetBlocks() + kLines > 85 || rollClass->GetPeriods() + kLines > cycle) continue;
      const QString id = QString("{00000097-0000-4000-8000-%1}").arg(++k, 12, 10, QChar('0'));
      const auto subject = mapper.AddSubject(id);
      subject.Set_SubjectCode("S" + QString::number(line));
      subject.Set_SubjectName("Subject " + QString::number(line));
      mapper.AddOption(id).Set_SubjectID(id);
      const auto gridClass = mapper.AddClass(id);
      gridClass.Set_LineID(lineId);
      gridClass.Set_OptionID(id);
      gridClass.Set_ClassCode("IMP" + QString::number(line));
      gridClass.Set_RollClassCode(rollClass->GetCode());
      gridClass.Set_NoPeriods(1);
      gridClass.Set_LessonNo(1);
    }
  }
  return k > 0 && mapper.Save(APath);
}

void LinkOptionsFile(const QString& APath) {
  QStringList lines;
  for (int line = 1; line <= kLines; ++line) lines << QString::number(line);
  auto* file = new TStudentFileTD(APath, QString(), lines.join(','), GetGuid(QString()), StudentFileTDList->Count() + 1);
  StudentFileTDList->Add(file);
  TReadTDControl::ReadGridLines(file);
  CreateTheNumberObject();
  SetTheNumber(file->GetOrderNo(), lnStudentFileTD);
}

void ImportGridLines(benchmark::State& state, const QString& AFile) {
  TOkToAll ok;
  TModalResponder* const previous = ModalService::Responder();
  ModalService::SetResponder(&ok);
  const auto restore = qScopeGuard([previous] { ModalService::SetResponder(previous); });
  QTemporaryDir folder;
  const QString options = folder.filePath("Grid.sof9");
  ReadSchool(AFile);
  if (!WriteOptionsFile(options)) {
    state.SkipWithError("no roll class can take the lines");
    return;
  }
  int before = 0, after = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ReadSchool(AFile);
    LinkOptionsFile(options);
    before = ClassGroupList()->Count();
    state.ResumeTiming();
    TAdvStringGrid grid;
    ListTIStudentFilesImport(&grid);
    TIStudentFilesUnit::ImportClassesGoAhead();
    ImportRec.clear();
    after = ClassGroupList()->Count();
  }
  if (after <= before) state.SkipWithError("nothing imported");
  state.counters["class_groups_made"] = after - before;
}

}  // namespace

int main(int argc, char** argv) {
  InstallFrameHooks();
  return td_bench::RunSchoolFileBenchmarks(argc, argv, {QStringLiteral("--large")},
                                           [](const QString& name, const QString& file) {
                                             benchmark::RegisterBenchmark(
                                                 ("ImportGridLines/" + name).toStdString().c_str(),
                                                 ImportGridLines, file)
                                                 ->Unit(benchmark::kMillisecond)
                                                 ->Iterations(3);
                                           });
}
