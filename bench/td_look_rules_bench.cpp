// One paint pass of the timetable look rules over the teacher-names display: the background and the
// text colour of every cell, right after the list was built (the duplicate counts are made again) and
// on a repaint; beside it the column walk the duplicate test would take without the counts.
// --tiny uses 40 teachers.
#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "core/grid_utils.h"
#include "core/number_date_utils.h"
#include "core/the_number.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/modal_service.h"
#include "shell/project.h"
#include "timetable/lists/cell_look_rules_td.h"
#include "timetable/lists/teacher_lists_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/teacher_td.h"

namespace {

bool gTiny = false;
int Teachers() { return gTiny ? 40 : 400; }

class TNoDialogs : public TModalResponder {
public:
  TModalReply Respond(const TModalRequest& request) override {
    std::cerr << "unexpected message: " << request.text.toStdString() << '\n';
    std::abort();
  }
};

void MakeSchool() {
  for (int d = 1; d <= 5; ++d) {
    DayList()->AddToList("Day " + QString::number(d), "D" + QString::number(d), d, 0, QString());
    for (int p = 1; p <= 6; ++p)
      PeriodList()->Add(new TPeriodTD(QString(), PeriodList()->Count() + 1, -1, PeriodList()->Count() + 1, p, d, false,
                                      true, true, true, QString(), QString(), QString(), QString()));
  }
  for (int t = 1; t <= Teachers(); ++t) {
    // Every 25th code and every 40th name repeat the one before.
    const int codeNo = t % 25 == 0 ? t - 1 : t, nameNo = t % 40 == 0 ? t - 1 : t;
    auto* teacher = new TTeacherTD("Family" + QString::number(nameNo), "First", false, false, t, 0, 0, 100 * (t % 4),
                                   (t % 9) * 200, "", "", "", "", "", "", "T" + QString::number(codeNo), "");
    teacher->fClassLoad = (t * 37) % 2200;
    teacher->fMeetingLoad = teacher->fUnscheduledDutyLoad = teacher->fYardDutyLoad = 0;
    TeacherList()->AddTeacher(teacher);
  }
}

// The teacher-names display: one column per shown field, one row per teacher.
QString Value(const TTeacherTD* teacher, int field) {
  switch (field) {
    case tnNo: return QString::number(teacher->GetOrderNo());
    case tnFullName: return teacher->GetFirstName() + " " + teacher->GetFamilyName();
    case tnFamilyName: return teacher->GetFamilyName();
    case tnCode: return teacher->GetCode();
    case tnProposedLoad: return DecimalWrite(teacher->GetLoadProposed());
    case tnActualAllot: return QString::number(teacher->GetOrderNo() % 33);
    case tnActualLoad: return DecimalWrite(teacher->LoadInfo()) + (teacher->GetOrderNo() % 17 == 0 ? " (Fclty)" : "");
    case tnPropLoadPercent:
      return teacher->GetLoadProposed() <= 0 ? "100"
                                             : QString::number(teacher->LoadInfo() * 100 / teacher->GetLoadProposed());
    case tnMaxYDLoad: return DecimalWrite(teacher->GetLoadMaxYD());
    case tnYDLoad: return DecimalWrite(50 * (teacher->GetOrderNo() % 5));
    default: return "x";
  }
}

void FillTeacherNames(TAdvStringGrid& grid) {
  const std::vector<int> fields = TeacherNamesShownFields();
  grid.BeginUpdate();
  grid.Clear();
  grid.SetColCount(int(fields.size()));
  grid.SetRowCount(TeacherList()->Count() + 1);
  grid.SetFixedRows(1);
  grid.SetFixedCols(1);
  for (int col = 0; col < int(fields.size()); ++col) grid.SetCells(col, 0, TeacherNamesCaption(fields[col]));
  int row = 1;
  for (const TTeacherTD* teacher : TeacherList()->Records()) {
    for (int col = 0; col < int(fields.size()); ++col) grid.SetCells(col, row, Value(teacher, fields[col]));
    ++row;
  }
  grid.EndUpdate();
}

qint64 PaintPass(TAdvStringGrid& grid) {
  qint64 sum = 0;
  for (int row = 0; row < grid.RowCount(); ++row)
    for (int col = 0; col < grid.ColCount(); ++col) {
      const QString& text = grid.CellRef(col, row);
      const TColor base = grid.IsFixedCell(col, row) ? grid.FixedColor() : clWindow;
      const TColor brush = BrushColorTD(&grid, col, row, text, base);
      sum += brush + FontColorTD(&grid, col, row, text, brush);
    }
  return sum;
}

// A paint right after the list was rebuilt: the counts are made again.
void PaintAfterRebuild(benchmark::State& state) {
  TAdvStringGrid grid;
  FillTeacherNames(grid);
  for (auto _ : state) {
    grid.SetCells(1, 1, grid.Cells(1, 1) + " ");  // a changed cell drops the counts
    benchmark::DoNotOptimize(PaintPass(grid));
  }
  state.counters["cells"] = grid.RowCount() * grid.ColCount();
}

void Repaint(benchmark::State& state) {
  TAdvStringGrid grid;
  FillTeacherNames(grid);
  PaintPass(grid);
  for (auto _ : state) benchmark::DoNotOptimize(PaintPass(grid));
}

// The duplicate tests of the name and code columns by walking the column for every cell.
void ColumnWalkDuplicates(benchmark::State& state) {
  TAdvStringGrid grid;
  FillTeacherNames(grid);
  const int code = TeacherNamesColumnOfField(tnCode);
  for (auto _ : state) {
    int found = 0;
    for (int row = 1; row < grid.RowCount(); ++row)
      for (int col : {1, code}) found += sgDuplicateInColumn(&grid, grid.CellRef(col, row), col, row) ? 1 : 0;
    benchmark::DoNotOptimize(found);
  }
}

BENCHMARK(PaintAfterRebuild)->Unit(benchmark::kMillisecond);
BENCHMARK(Repaint)->Unit(benchmark::kMillisecond);
BENCHMARK(ColumnWalkDuplicates)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--tiny") == 0)
      gTiny = true;
    else
      args.push_back(argv[i]);
  }
  int count = int(args.size());
  QCoreApplication app(count, args.data());
  TNoDialogs responder;
  ModalService::SetResponder(&responder);
  Project = new TProject;
  Project->SetModule(TD);
  Project->fTaskTD = TITeacherNames;
  CreateObjectsTD();
  MakeSchool();
  benchmark::Initialize(&count, args.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  FreeObjectsTD();
  FreeTheNumberObject();
  delete Project;
  Project = nullptr;
  return 0;
}
