// The timetable displays as the frame builds them into the display's own grid, shown (offscreen): the
// first display when the task is chosen and the redraw after an edit, for Check Timetable, Teachers at
// Meetings, the Meetings list, Class Information "show all", MRCGs, Groups Unavailable, the requirement
// sheets, Check Allocations and Teacher Allocations; and "Preview All" of every teacher's timetable.
// Over the large school
// made by testdata/timetable/make_school.py (--tiny: the tiny one) and any school files named with
// --school=PATH (a witness file names its timetable); --iterations=N runs each case N times (1 by default);
// --dump=FOLDER writes what each display showed there. --every-list adds the first display and the redraw of
// every task that has a list, in task order, each chosen as the frame chooses it after the one before; a
// message or form such a task opens is answered (OK, or Cancel for a form) and counted.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTextStream>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstring>
#include <functional>

#include "bench/bench_application.h"
#include "bench/td_bench_school.h"
#include "core/grid_utils.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "core/the_number.h"
#include "files/requirements/requirement_files.h"
#include "files/xml/timetable/timetable_mapper.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/grid/adv_string_grid_view.h"
#include "shell/file_seams.h"
#include "shell/marlowick_start_up.h"
#include "output/print/print_form.h"
#include "platform/office/print_preview.h"
#include "platform/office/print_surface.h"
#include "core/base_lists.h"
#include "core/base_name_list.h"
#include "timetable/model/objects_td.h"
#include "timetable/requirements/requirement_sheet_routines.h"
#include "timetable/requirements/requirement_sheets.h"
#include "ui/dialogs/select_item_form.h"
#include "ui/dialogs/sort_form.h"
#include "ui/frame/header_form.h"
#include "ui/frame/memo_form.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_change.h"
#include "ui/grid/grid_forms_for_tests.h"
#include "ui/grid/list_methods.h"
#include "timetable/lists/display_td.h"

namespace {

int Iterations = 1;
QString DumpFolder;  // --dump=FOLDER: each display written there as text, to compare two builds
bool EveryList = false;
int Answered = 0;  // messages and forms answered for --every-list

// The shown grid as text: its size, fixed rows and columns, widths, heights, merged blocks and cells; or
// the memo's lines.
void Dump(const QString& AName) {
  if (DumpFolder.isEmpty()) return;
  QFile file(QDir(DumpFolder).filePath(AName + ".txt"));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return;
  QTextStream out(&file);
  if (Project->FindIfTaskUsesMemo()) {
    if (GetMemo()) out << GetMemo()->toPlainText() << '\n';
    return;
  }
  const TAdvStringGrid* asg = GetAsg();
  out << asg->ColCount() << ' ' << asg->RowCount() << ' ' << asg->FixedCols() << ' ' << asg->FixedRows() << '\n';
  for (int col = 0; col < asg->ColCount(); ++col) out << asg->ColWidths(col) << ' ';
  out << '\n';
  for (int row = 0; row < asg->RowCount(); ++row) out << asg->RowHeights(row) << ' ';
  out << '\n';
  for (const TGridRect& merge : asg->Merges())
    out << merge.left << ',' << merge.top << ',' << merge.right << ',' << merge.bottom << ' ';
  out << '\n';
  for (int row = 0; row < asg->RowCount(); ++row) {
    for (int col = 0; col < asg->ColCount(); ++col) out << asg->CellRef(col, row) << '\t';
    out << '\n';
  }
  // The legends as the display left them, before the looks below are asked (a rule may make one).
  if (THeaderF* header = GetHeader())
    for (int index = 1; index <= 8; ++index) {
      QLabel** slot = header->LblColourSlot(index);
      if (slot && *slot)
        out << "legend " << index << ' ' << (*slot)->isVisibleTo(header) << ' ' << (*slot)->text() << ' '
            << (*slot)->styleSheet() << '\n';
    }
  // Each cell's look: background, text colour, style and font, asked in one read of the grid as a paint asks.
  const TGridReadPass pass(asg);
  for (int row = 0; row < asg->RowCount(); ++row) {
    for (int col = 0; col < asg->ColCount(); ++col) {
      const TCellAppearance look = asg->CellAppearance(col, row);
      out << look.Brush << ',' << look.Font.Color << ',' << int(look.Font.Style) << ',' << look.Font.Name << ','
          << look.Font.Size << ',' << int(look.HAlign) << ',' << int(look.VAlign) << '\t';
    }
    out << '\n';
  }
}

// The classes sheets report a band allocated in an infeasible manner in an information box, as the large
// school has one: such a box is answered, any other dialog still stops the run.
class TBandReports : public TModalResponder {
public:
  TModalReply Respond(const TModalRequest& request) override {
    if (request.kind == TModalRequest::Kind::Message && request.text.startsWith("Band Number ")) return {mrOk, false, {}};
    if (EveryList) {
      ++Answered;
      return {request.form ? mrCancel : mrOk, false, {}};
    }
    return fOthers.Respond(request);
  }

private:
  td_bench::TNoDialogs fOthers;
};

// The frame's display parts, the grid's window shown as on the home page.
struct TShownDisplay {
  TShownDisplay() {
    RegCore = new TRegCore;  // the timetable settings come with the model
    HeaderF = new THeaderF;
    MemoF = new TMemoF;
    CreateSelectItemForms(nullptr);
    TAdvStringGridView* view = asgF->CreateView();
    view->resize(1400, 900);
    view->show();
  }
  ~TShownDisplay() {
    FreeSortForm();
    FreeSbLists();
    FreePrintF();
    delete SelectItemF;
    delete SelectItemF2;
    SelectItemF = SelectItemF2 = nullptr;
    delete MemoF;
    MemoF = nullptr;
    delete HeaderF;
    HeaderF = nullptr;
  }
  TGridFormsForTests forms;
};

// Reads the school into a fresh model, its requirement sheets written beside a copy in AFolder.
void OpenSchool(const QString& AFile, const QTemporaryDir& AFolder) {
  static QString open;
  if (open == AFile) return;
  td_bench::OpenSchool(AFile);
  FreeTheNumberObject();
  CreateTheNumberObject();
  Project->fFileTD = QDir(AFolder.path()).filePath(QFileInfo(AFile).fileName());
  createUpdateAllDataDisplays();
  ReqSheet() = TRequirementSheet();
  open = AFile;
}

// The task chosen as the user chooses it, through the frame's task change.
void Show(TTaskTD ATask) {
  Project->fTaskTDTemp = ATask;
  SelectTask();
}

// What the display shows, so that a run that showed nothing is seen.
qint64 Shown() {
  if (Project->FindIfTaskUsesMemo()) return GetMemo() ? GetMemo()->blockCount() : 0;
  return GetAsg() ? qint64(GetAsg()->RowCount()) * GetAsg()->ColCount() : 0;
}

struct TCase {
  const char* name;
  TTaskTD task;
  const char* sheet;  // of the requirements task
};
const TCase kCases[] = {
    {"CheckTimetable", TPCheckTimetable, nullptr},
    {"TeachersAtMeetings", TRTeachersAtMeetings, nullptr},
    {"Meetings", TIMeetings, nullptr},
    {"ClassInformationShowAll", TIClassInformationShowAll, nullptr},
    {"MRCGs", TIMRCGs, nullptr},
    {"GroupsUnavailable", TPGroupsUnavailable, nullptr},
    {"CheckAllocations", TPCheckAllocations, nullptr},
    {"TeacherAllocations", TPTeacherAllocations, nullptr},
    {"SheetNonSplitClasses", TIRequirements, "Non-Split Classes"},
    {"SheetSplitClasses", TIRequirements, "Split Classes"},
    {"SheetCompositeClasses", TIRequirements, "Composite Classes"},
    {"SheetBlockedClasses", TIRequirements, "Blocked Classes"},
    {"SheetMultipleClasses", TIRequirements, "Multiple Classes"},
    {"SheetMeetings", TIRequirements, "Meetings"},
};

// The first display when ARedraw is false, else the redraw of the display already shown.
void Display(benchmark::State& state, const QString& AFile, const QTemporaryDir* AFolder, TCase ACase, bool ARedraw,
             const QString& AName) {
  OpenSchool(AFile, *AFolder);
  // A requirement sheet is chosen in the select-item pane of the task's display.
  const auto show = [&] {
    Show(ACase.task);
    if (!ACase.sheet) return;
    GetSelect()->SetText(QString::fromLatin1(ACase.sheet));
    MainListColRow();
  };
  if (ARedraw) show();
  const int answered = Answered;
  for (auto _ : state) {
    if (ARedraw) {
      if (Project->FindIfTaskUsesMemo())
        MainList();  // a report is written again whole: the grid's redraw leaves it
      else
        MainListColRow();
    } else {
      state.PauseTiming();
      Show(NilT);
      ReqSheet() = TRequirementSheet();
      if (ACase.sheet) Show(ACase.task);
      state.ResumeTiming();
      show();
    }
    QApplication::processEvents();
  }
  const qint64 cells = Shown();
  if (cells == 0 && !EveryList) state.SkipWithError("nothing shown");
  state.counters["cells"] = double(cells);
  if (EveryList) state.counters["answered"] = Answered - answered;
  Dump(AName);
  Show(NilT);
}

// "Print Options" opened over every teacher's timetable, and "Preview All" with each teacher on own pages:
// the preview shown until its first page is painted, or the pages recorded when dumped.
class TPrintAllTeachers : public TModalResponder {
public:
  TModalReply Respond(const TModalRequest& request) override {
    if (request.kind == TModalRequest::Kind::Message && request.text.contains("on a different page"))
      return {mrYes, false, {}};
    if (auto* preview = qobject_cast<Platform::TPrintPreviewF*>(request.form)) {
      preview->show();
      QApplication::processEvents();
      pages = preview->PageCount();
      drawn = preview->PagesDrawn();
      preview->hide();
      return {mrCancel, false, {}};
    }
    auto* form = qobject_cast<TPrintF*>(request.form);
    if (!form) return fOthers.Respond(request);
    if (!DumpFolder.isEmpty())
      form->RunOnDevice = [this](TReportOutput, const TReportSettings&,
                                 const std::function<bool(Platform::TPrintSurface&)>& prepare) {
        recording = Platform::TPrintRecording();
        Platform::TPrintSurface surface(recording);
        const bool prepared = prepare(surface);
        surface.End();
        pages = recording.pages;
        return prepared;
      };
    form->sbPreviewAll->click();
    return {mrCancel, false, {}};
  }
  int pages = 0, drawn = 0;
  Platform::TPrintRecording recording;

private:
  TBandReports fOthers;
};

// The recorded pages as text: each page's texts, lines and fills with their places.
void DumpPages(const Platform::TPrintRecording& ARecording, const QString& AName) {
  if (DumpFolder.isEmpty()) return;
  QFile file(QDir(DumpFolder).filePath(AName + ".txt"));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return;
  QTextStream out(&file);
  out << ARecording.pages << " pages\n";
  for (const Platform::TRecordedText& t : ARecording.texts)
    out << t.page << ' ' << t.x << ' ' << t.top << ' ' << t.font.toString() << ' ' << t.color.name() << ' ' << t.text
        << '\n';
  for (const Platform::TRecordedLine& l : ARecording.lines)
    out << l.page << " line " << l.x1 << ' ' << l.y1 << ' ' << l.x2 << ' ' << l.y2 << ' ' << l.width << '\n';
  for (const Platform::TRecordedFill& f : ARecording.fills)
    out << f.page << " fill " << f.rect.x() << ' ' << f.rect.y() << ' ' << f.rect.width() << ' ' << f.rect.height()
        << ' ' << f.color.name() << '\n';
}

void PrintAllTeachers(benchmark::State& state, const QString& AFile, const QTemporaryDir* AFolder, const QString& AName) {
  OpenSchool(AFile, *AFolder);
  Show(TRIndividualTeacherTimetables);
  if (TBaseNameList* teachers = BaseListTask()) teachers->SetIncluded(true);
  Show(TRIndividualTeacherTimetables);
  TModalResponder* others = ModalService::Responder();
  TPrintAllTeachers responder;
  ModalService::SetResponder(&responder);
  for (auto _ : state) FileSeams.PrintGridClick();
  ModalService::SetResponder(others);
  if (responder.pages == 0) state.SkipWithError("no pages");
  state.counters["pages"] = responder.pages;
  if (DumpFolder.isEmpty()) state.counters["drawn"] = responder.drawn;
  state.counters["teachers"] = double(GetSelect()->Entries().size());
  DumpPages(responder.recording, AName);
  Show(NilT);
}

void Register(const QString& AName, const QString& AFile, const QTemporaryDir* AFolder) {
  for (const TCase& c : kCases)
    for (bool redraw : {false, true}) {
      const std::string name = std::string(c.name) + (redraw ? "Redraw/" : "/") + AName.toStdString();
      const QString dumpName = QString::fromStdString(name).replace('/', '-');
      benchmark::RegisterBenchmark(name.c_str(), Display, AFile, AFolder, c, redraw, dumpName)
          ->Unit(benchmark::kMillisecond)
          ->Iterations(Iterations);
    }
  benchmark::RegisterBenchmark(("PrintPreviewAllTeachers/" + AName).toStdString().c_str(), PrintAllTeachers, AFile,
                               AFolder, "PrintPreviewAllTeachers-" + AName)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(Iterations);
  if (!EveryList) return;
  for (int task = NilT + 1; task <= TRPublishHistory; ++task) {
    if (!TaskHasListTD(TTaskTD(task))) continue;
    // Named by the task's number and its first list routine.
    const QString routine = TaskListRoutinesTD(TTaskTD(task)).first();
    const std::string name = QString("Task%1-%2").arg(task, 3, 10, QChar('0')).arg(routine).toStdString();
    for (bool redraw : {false, true}) {
      const std::string full = name + (redraw ? "Redraw/" : "/") + AName.toStdString();
      benchmark::RegisterBenchmark(full.c_str(), Display, AFile, AFolder, TCase{"", TTaskTD(task), nullptr}, redraw,
                                   QString::fromStdString(full).replace('/', '-'))
          ->Unit(benchmark::kMillisecond)
          ->Iterations(Iterations);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  QStringList schools;
  TBenchArgs args(argc, argv, [&](int, char** argv_, int& i) {
    if (std::strncmp(argv_[i], "--school=", 9) == 0) {
      schools << QString::fromLocal8Bit(argv_[i] + 9);
      return true;
    }
    if (std::strcmp(argv_[i], "--every-list") == 0) {
      EveryList = true;
      return true;
    }
    if (std::strncmp(argv_[i], "--dump=", 7) == 0) {
      DumpFolder = QString::fromLocal8Bit(argv_[i] + 7);
      return true;
    }
    return IntOption(argv_[i], "--iterations=", Iterations);
  }, "[--school=FILE.tdf9...] [--dump=FOLDER] [--iterations=N] [--every-list]");
  TBandReports responder;
  const TBenchApplication<QApplication> app(args, responder);
  InstallMarlowickStartUp();
  QTemporaryDir folder;
  Project = new TProject;
  Project->SetModule(TD);
  CreateObjectsTD();
  {
    TShownDisplay display;
    if (schools.isEmpty() || args.tiny) {
      const QString size = args.tiny ? QStringLiteral("--tiny") : QStringLiteral("--large");
      const QString file = td_bench::MakeSchoolFile(folder, size, td_bench::SchoolName(size) + ".tdf9");
      if (file.isEmpty()) return 1;
      Register(td_bench::SchoolName(size), file, &folder);
    }
    if (!args.tiny)
      for (const QString& school : schools) Register(QFileInfo(school).completeBaseName(), school, &folder);
    args.RunBenchmarks();
  }
  td_bench::FreeTimetableProgram();
  return 0;
}
