// The teacher-names list of 400 teachers in its 18 default columns, written and formatted into a grid
// that measures with the real fonts: once with the loads already counted (a rebuild after an edit) and
// once with every load counted afresh (the first display after opening), and into a grid whose view is
// shown. --tiny uses 40 teachers.
#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "core/the_number.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/grid/adv_string_grid_view.h"
#include "platform/modal_service.h"
#include "shell/project.h"
#include "timetable/lists/teacher_lists_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/teacher_td.h"

namespace {

int gTeachers = 400;

class TNoDialogs : public TModalResponder {
public:
  TModalReply Respond(const TModalRequest& request) override {
    std::cerr << "unexpected message: " << request.text.toStdString() << '\n';
    std::abort();
  }
};

// Teachers with three classes each in the class groups of 40 roll classes, members of ten faculties
// with load limits.
void MakeSchool() {
  for (int t = 1; t <= gTeachers; ++t) {
    const QString code = QStringLiteral("T%1").arg(t);
    TeacherTDList->AddTeacher(new TTeacherTD("Family" + code, "First", t % 3 == 0, t % 5 == 0, t, t % 4, t % 2, 200,
                                             1800 + t % 7 * 100, "", "", "", "", code.toLower() + "@school.example",
                                             "Ms", code, ""));
  }
  for (int f = 1; f <= 10; ++f) {
    const QString code = QStringLiteral("F%1").arg(f);
    AddFacultyTD("Faculty " + code, code, "", f, 1200 + f * 50);
  }
  for (int r = 1; r <= 40; ++r) {
    auto* rollClass = new TRollClassTD(QStringLiteral("R%1").arg(r), QStringLiteral("R%1").arg(r), "", "", r);
    RollClassTDList->Add(rollClass);
    for (int b = 1; b <= 30; ++b) {
      auto* classGroup = new TClassGroupTD(rollClass, ClassGroupTDList->Count() + 1, 0, 100, 0, 0, 0, 4 + b % 3, b, "", "");
      ClassGroupTDList->Add(classGroup);
      const int n = ClassGroupTDList->Count();
      auto* className = new TClassNameTD(QStringLiteral("C%1").arg(n), QStringLiteral("C%1").arg(n), "", "", "", "",
                                         "", "", "", nullptr, ClassNameTDList->Count() + 1);
      ClassNameTDList->Add(className);
      TTeacherTD* teacher = TeacherTDList->Item(n % TeacherTDList->Count());
      classGroup->AddClass(teacher, nullptr, "", 1, 0, FacultyTDList->Item(n % 10), className);
    }
  }
  for (TTeacherTD* teacher : TeacherTDList->Records()) FacultyTDList->Item(teacher->GetOrderNo() % 10)->AddTeacher(teacher);
}

void ResetLoads() {
  for (TTeacherTD* teacher : TeacherTDList->Records()) {
    teacher->ResetCounts();
    teacher->SetUnscheduledDutyLoad(-1);
    teacher->SetMeetingLoad(-1);
    teacher->SetYardDutyLoad(-1);
  }
  for (TFacultyTD* faculty : FacultyTDList->Records()) faculty->ResetTeacherLoads();
}

void TeacherNamesCountedLoads(benchmark::State& state) {
  TAdvStringGrid grid;
  ListTITeacherNames(&grid);
  for (auto _ : state) {
    ListTITeacherNames(&grid);
    benchmark::DoNotOptimize(grid.ColWidths(1));
  }
  if (grid.ColCount() != 18 || grid.RowCount() != gTeachers + 1) state.SkipWithError("not the default listing");
}

void TeacherNamesFreshLoads(benchmark::State& state) {
  TAdvStringGrid grid;
  for (auto _ : state) {
    state.PauseTiming();
    ResetLoads();
    state.ResumeTiming();
    ListTITeacherNames(&grid);
    benchmark::DoNotOptimize(grid.ColWidths(1));
  }
}

// The display grid has a view that follows every change the list makes.
void TeacherNamesShownGrid(benchmark::State& state) {
  TAdvStringGrid grid;
  TAdvStringGridView view(&grid);
  view.resize(900, 600);
  view.show();
  for (auto _ : state) {
    ListTITeacherNames(&grid);
    QApplication::processEvents();
  }
}

BENCHMARK(TeacherNamesCountedLoads)->Unit(benchmark::kMillisecond);
BENCHMARK(TeacherNamesFreshLoads)->Unit(benchmark::kMillisecond);
BENCHMARK(TeacherNamesShownGrid)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--tiny") == 0)
      gTeachers = 40;
    else
      args.push_back(argv[i]);
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int count = int(args.size());
  QApplication app(count, args.data());
  TNoDialogs responder;
  ModalService::SetResponder(&responder);
  Project = new TProject;
  Project->SetModule(TD);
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
