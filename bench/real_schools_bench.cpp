// Auto Allocate over a folder of school files, as a scheduler runs it: for each school and each mode
// (first-generation, 9.1 one run, 9.1 three phases) the school read and taken to the Process stage (one
// whose stage checks keep it out is refused, with their notes), its unlocked allocations cleared, the
// roll-class display's preparation, the button's engine run and the result written back; then the
// periods placed of needed, the seconds, the closing message, the resource-periods held twice and the
// Check Allocations findings the run added (those the school had before the run, from its own fixed
// allocations, are counted apart), one line a run, and a summary line a mode. Each run is a child
// process of its own with a wall-clock limit, so that a run that hangs or crashes costs only its own line.
//
//   real_schools_bench FOLDER|FILE.tdf9... [--limit=S] [--jobs=N] [--modes=fg,v91,phases] [--witness]
//
// --limit   seconds a run may take (60) from the press of the button, the engines' own limit; a run still
//           going 10 s after it (and after the time the display's own preparation took) is stopped and
//           counted as stopped at the limit, its periods placed read from the engine's cells at that moment.
// --jobs    runs at once (1).
// --witness also checks every *.witness.tdf9 (a complete timetable of the same school) with Check
//           Allocations, and runs completion on it: 10% and 50% of its allocations cleared, the rest locked.
// --tiny    one school made by testdata/timetable/make_school.py --tiny, with itself as witness.
// index.tsv in the folder, when present, names the schools the peer solved and those with a witness.
// REAL_SCHOOLS_CELLS=FILE: each run also appends its school, mode, share, periods placed and a hash of
// the allocations it wrote back to FILE, to compare two builds' timetables.
// REAL_SCHOOLS_SEED=N: the searches again of both engines draw from their seeds offset by N.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <map>
#include <set>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "bench/bench_application.h"
#include "bench/bench_args.h"
#include "bench/td_bench_school.h"
#include "bench/td_bench_teardown.h"
#include "core/messages.h"
#include "core/project.h"
#include "core/task_names.h"
#include "files/xml/timetable/read_td_control.h"
#include "platform/modal_service.h"
#include "timetable/allocation/allocation_driver.h"
#include "timetable/allocation/allocation_run.h"
#include "timetable/allocation/run_beside_the_screen.h"
#include "timetable/allocation/second_generation_prepare.h"
#include "timetable/allocation/second_generation_retry.h"
#include "timetable/allocation/second_generation_run.h"
#include "timetable/analysis/analysis_setup.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/match_tables.h"
#include "timetable/analysis/spread_control.h"
#include "timetable/lists/check_entries_td.h"
#include "timetable/lookahead/allocations_setup.h"
#include "timetable/lookahead/engine_write_back.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/stage_checks_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/screens/tp_auto_allocate_unit.h"
#include "timetable/screens/tp_roll_class_allocations_unit.h"

extern char** environ;

namespace {

enum TMode { kFirstGeneration, kOneRun, kThreePhases, kModes };
const char* const kModeKeys[kModes] = {"fg", "v91", "phases"};
const char* const kModeNames[kModes] = {"first-generation", "9.1 one run", "9.1 three phases"};

// ---------------------------------------------------------------------------------------------------
// The child: one run of one school in one mode.

// Every message the program gives is answered with OK and kept.
class TKeepDialogs : public TModalResponder {
public:
  TModalReply Respond(const TModalRequest& request) override {
    if (request.kind == TModalRequest::Kind::Message) messages << request.text.simplified();
    return TModalReply{mrOk, false, {}};
  }
  QStringList messages;
};
TKeepDialogs gDialogs;

// The result of a run, one tab-separated line between the child and the parent.
struct TResult {
  QString school, mode;
  int clearedShare = 100;  // of the allocations cleared before the run (100: from empty)
  int placed = 0, needed = 0, twice = 0, findings = -1, forced = 0;
  int findingsBefore = 0, twiceBefore = 0;  // of the school before the run; findings counts those the run added
  int resultLeft = -1;  // the periods left the run's result (its message and caption) counted; -1: no result
  double seconds = 0;
  QString state = "done";  // done, refused, time limit, crashed, killed
  QString message, firstFinding;
  bool sanitizer = false;

  QString Line() const {
    auto clean = [](QString s) { return s.replace('\t', ' ').replace('\n', ' '); };
    return QStringList{school, mode, QString::number(clearedShare), QString::number(placed), QString::number(needed),
                       QString::number(twice), QString::number(findings), QString::number(findingsBefore),
                       QString::number(twiceBefore), QString::number(forced),
                       QString::number(seconds, 'f', 3), state, clean(message), clean(firstFinding),
                       QString::number(resultLeft)}
        .join('\t');
  }
  static bool Parse(const QString& ALine, TResult& AResult) {
    const QStringList f = ALine.split('\t');
    if (f.size() != 15) return false;
    AResult.school = f[0];
    AResult.mode = f[1];
    AResult.clearedShare = f[2].toInt();
    AResult.placed = f[3].toInt();
    AResult.needed = f[4].toInt();
    AResult.twice = f[5].toInt();
    AResult.findings = f[6].toInt();
    AResult.findingsBefore = f[7].toInt();
    AResult.twiceBefore = f[8].toInt();
    AResult.forced = f[9].toInt();
    AResult.seconds = f[10].toDouble();
    AResult.state = f[11];
    AResult.message = f[12];
    AResult.firstFinding = f[13];
    AResult.resultLeft = f[14].toInt();
    return true;
  }
  bool Complete() const { return state == "done" && needed > 0 && placed >= needed; }
  // The run's result counted other periods left than the timetable it wrote back holds.
  bool Disagrees() const { return state == "done" && resultLeft >= 0 && placed >= 0 && resultLeft != needed - placed; }
};

TResult gResult;
QString gOut;
std::atomic<bool> gFinished{false};

// The exit status a run gives when its result could not be written.
constexpr int kResultNotWritten = 3;

bool WriteResult(const TResult& AResult) {
  QFile file(gOut);
  const QByteArray line = (AResult.Line() + '\n').toUtf8();
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(line) == line.size() && file.flush())
    return true;
  std::cerr << "could not write the result to " << gOut.toStdString() << ": " << file.errorString().toStdString()
            << std::endl;
  return false;
}

// Periods each group and meeting must have, and those the model holds (a group's allocations beyond its
// periods are not counted).
void CountPlaced(TResult& AResult) {
  AResult.placed = AResult.needed = 0;
  for (TGroupTD* group : GroupTDList->Records()) {
    const QList<TClassGroupTD*>& cgs = group->GetListClassGroups();
    const int periods = cgs.isEmpty() ? 0 : cgs.first()->GetPeriods();
    AResult.needed += periods;
    AResult.placed += std::min(periods, int(group->_ListPeriodsAllocated.Count()));
  }
  for (TMeetingTD* meeting : MeetingTDList->Records()) {
    ++AResult.needed;
    AResult.placed += meeting->GetPeriod() != nullptr;
  }
}

// Teacher, room and roll-class periods the model's allocations hold more than once, read from the model
// alone: shared teachers and rooms are not counted, a group counts each of its resources once.
int ResourcePeriodsHeldTwice() {
  std::map<std::pair<const void*, const TPeriodTD*>, int> uses;
  for (TGroupTD* group : GroupTDList->Records()) {
    std::set<const void*> resources;
    for (TClassTD* c : group->GetListClasses()) {
      if (c->GetTeacher() && !c->TeacherShare()) resources.insert(c->GetTeacher());
      if (c->GetRoom() && !c->RoomShare()) resources.insert(c->GetRoom());
    }
    for (TClassGroupTD* cg : group->GetListClassGroups())
      if (cg->GetRollClass()) resources.insert(cg->GetRollClass());
    std::set<const TPeriodTD*> periods;
    for (TPeriodAllocatedTD* a : group->_ListPeriodsAllocated)
      if (a->fPeriod) periods.insert(a->fPeriod);
    for (const TPeriodTD* p : periods)
      for (const void* r : resources) ++uses[{r, p}];
  }
  for (TMeetingTD* meeting : MeetingTDList->Records())
    if (const TPeriodTD* p = meeting->GetPeriod())
      for (TTeacherTD* t : meeting->_ListTeachers)
        if (t) ++uses[{t, p}];
  int twice = 0;
  for (const auto& [key, n] : uses) twice += n > 1;
  return twice;
}

// A hash of every group's and meeting's allocated periods (positions in the period list), in list order.
quint64 AllocationsHash() {
  quint64 h = 1469598103934665603ull;
  auto mix = [&h](qint64 v) {
    h ^= quint64(v);
    h *= 1099511628211ull;
  };
  std::map<const TPeriodTD*, qint64> position;
  for (TPeriodTD* p : PeriodTDList->Records()) position.emplace(p, qint64(position.size()));
  auto at = [&position](const TPeriodTD* p) { return p && position.count(p) ? position.at(p) : -1; };
  for (TGroupTD* group : GroupTDList->Records()) {
    std::vector<qint64> held;
    for (TPeriodAllocatedTD* a : group->_ListPeriodsAllocated) held.push_back(at(a->fPeriod));
    std::sort(held.begin(), held.end());
    mix(-2);
    for (qint64 p : held) mix(p);
  }
  for (TMeetingTD* meeting : MeetingTDList->Records()) mix(at(meeting->GetPeriod()));
  return h;
}

void AppendCellsHash(const TResult& AResult) {
  const QString path = qEnvironmentVariable("REAL_SCHOOLS_CELLS");
  if (path.isEmpty()) return;
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return;
  file.write(QString("%1\t%2\t%3\t%4\t%5\n")
                 .arg(AResult.school, AResult.mode)
                 .arg(AResult.clearedShare)
                 .arg(AResult.placed)
                 .arg(AllocationsHash(), 16, 16, QChar('0'))
                 .toUtf8());
}

// The roll-class display's preparation, as it formats itself.
void DisplayPreparation() {
  if (Project) Project->fTaskTD = TPRollClassAllocations;
  if (!AnalysisTablesSetUp(false, false)) throw std::runtime_error("the analysis tables could not be set up");
  AllocationsSetup(false);
  SpreadControl();
}

// The Check Allocations report: each indented line that is not "Nil" (or the spread sections' own words
// for nothing found, or the three lines that explain the balance section of a long cycle) is a finding.
QStringList Findings() {
  DisplayPreparation();
  QStringList sl, findings;
  CheckEntriesReport(sl, false);
  if (qEnvironmentVariableIsSet("REAL_SCHOOLS_REPORT")) std::cerr << sl.join('\n').toStdString() << '\n';
  int explaining = 0;
  for (const QString& line : sl) {
    if (line == "BALANCE BETWEEN 2 HALVES OF THE CYCLE (Groups)") {
      explaining = 3;
      continue;
    }
    if (explaining > 0 && line.startsWith("       ")) {
      --explaining;
      continue;
    }
    explaining = 0;
    if (line.startsWith("      ") && line.trimmed() != "Nil" && !line.endsWith("To this point it is OK."))
      findings << line.trimmed();
  }
  return findings;
}

// The findings of the result that were not among ABefore (each line of ABefore excuses one equal line),
// and the resource-periods held twice.
void CheckAllocations(TResult& AResult, QStringList ABefore = {}) {
  AResult.findings = 0;
  AResult.findingsBefore = int(ABefore.size());
  for (const QString& line : Findings()) {
    if (ABefore.removeOne(line)) continue;
    if (AResult.findings++ == 0) AResult.firstFinding = line;
  }
  AResult.twice = ResourcePeriodsHeldTwice();
}

void ReadSchool(const QString& AFile) {
  FreeObjectsTD();
  CreateObjectsTD();
  if (!TReadTDControl::ReadData(AFile, false)) throw std::runtime_error("the file could not be read");
}

// The school taken to the Process stage, where the Auto Allocate button is, as the program takes it: false
// where the stage's checks keep it out, with their notes and the program's message as the run's message.
// The alerts of checks that pass are shown before the press, not by the run: they are not kept.
bool ProcessStageOpens() {
  slNotesClear();
  bool notesCollected = false;
  const bool opens = CheckOnStageChange(&notesCollected);
  QStringList shown = slNotes ? *slNotes : QStringList();
  slNotesClear();
  if (opens) {
    gDialogs.messages.clear();
    return true;
  }
  if (notesCollected) shown << "Attend to information shown before going to the Process or Reports stage.";
  gDialogs.messages = shown + gDialogs.messages;
  return false;
}

// From empty (AShare 100) the school's unlocked allocations are cleared, otherwise AShare percent of its
// allocations (a seeded draw) are cleared and the rest locked.
void ClearShare(int AShare) {
  if (AShare >= 100) {
    for (TGroupTD* group : GroupTDList->Records())
      for (int i = group->_ListPeriodsAllocated.Count() - 1; i >= 0; --i)
        if (!group->_ListPeriodsAllocated.Items(i)->fManual)
          group->DeletePeriodAllocation(group->_ListPeriodsAllocated.Items(i));
    for (TMeetingTD* meeting : MeetingTDList->Records())
      if (!meeting->fManualAllocation) meeting->SetPeriod(nullptr);
    return;
  }
  if (AShare <= 0) return;
  QRandomGenerator draw(20261228u);
  for (TGroupTD* group : GroupTDList->Records())
    for (int i = group->_ListPeriodsAllocated.Count() - 1; i >= 0; --i) {
      TPeriodAllocatedTD* a = group->_ListPeriodsAllocated.Items(i);
      if (a->fManual) continue;
      if (int(draw.bounded(100)) < AShare) group->DeletePeriodAllocation(a);
      else a->fManual = true;
    }
  for (TMeetingTD* meeting : MeetingTDList->Records()) {
    if (meeting->fManualAllocation || !meeting->GetPeriod()) continue;
    if (int(draw.bounded(100)) < AShare) meeting->SetPeriod(nullptr);
    else meeting->fManualAllocation = true;
  }
}

// Allocated cells of the engine's state, read while the run goes on: a figure for a run stopped at the
// limit, not exact.
int CellsPlacedNow() {
  int n = 0;
  const Array2DByte& cells = TheCells.PossibleAA;
  for (std::size_t g = 0; g < cells.size(); ++g)
    for (std::uint8_t code : cells[g]) n += code == 2 || code == 4 || code == 6;
  return n;
}

// Seconds the display's own preparation took, before each press of the button: the run's limit counts
// from the press, so the watchdog allows for them.
std::atomic<qint64> gDisplayMilliseconds{0};

// Auto Allocate on the display: its refusals, the auto-allocate task's button (the form opens unprepared:
// the run prepares the engine), and the engine's result written back.
bool AutoAllocateRoad(TMode AMode) {
  QElapsedTimer display;
  display.start();
  DisplayPreparation();
  TheCells.LastChanceIndex.clear();
  TheCells.LastChanceMessage.clear();
  if (!TPRollClassAllocationsUnit::AdjacentAllocationsMade() || !TPRollClassAllocationsUnit::TriplesAndQuadruplesMade())
    return false;
  NinePointOneTD = AMode != kFirstGeneration;
  gDisplayMilliseconds += display.elapsed();
  if (Project) Project->fTaskTD = TPAutoAllocate;
  const std::optional<AllocationRun::TRunResult> run =
      AMode == kThreePhases ? AllocationRun::RunBesideTheScreen(AllocationRun::TMode::ThreePhases, false, {AllocationRun::RunSeconds})
                            : TPAutoAllocateUnit::AutoAllocations();
  if (!run) std::abort();  // a press refused while a run is under way: none is, here
  gResult.forced = run->forcedCells;
  gResult.resultLeft = run->periodsLeft;
  if (NinePointOneTD) SecondGeneration::AutoClearV91();
  else FirstGeneration::AutoClear();
  WriteEngineResultBack();
  TheCells.PossibleAA.clear();
  return true;
}

void Watchdog(double ALimit) {
  const auto from = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() < from + std::chrono::milliseconds(qint64(ALimit * 1000) + gDisplayMilliseconds))
    if (gFinished) return;
    else std::this_thread::sleep_for(std::chrono::milliseconds(50));
  if (gFinished) return;
  TResult result = gResult;
  result.state = "time limit";
  result.seconds = ALimit + gDisplayMilliseconds / 1000.0;
  result.placed = -1;
  result.message = gDialogs.messages.join(" | ");
  WriteResult(result);
  result.placed = result.clearedShare >= 100 ? CellsPlacedNow() : -1;
  WriteResult(result);
  std::fflush(nullptr);
  _exit(3);
}

int RunChild(const QString& AFile, TMode AMode, int AShare, double ALimit) {
  gResult.school = QFileInfo(AFile).fileName();
  gResult.mode = kModeKeys[AMode];
  gResult.clearedShare = AShare;
  QElapsedTimer timer;
  if (const QByteArray seed = qgetenv("REAL_SCHOOLS_SEED"); !seed.isEmpty()) {
    SecondGeneration::SearchAgainSeed = seed.toUInt();
    FirstGeneration::SearchSeed = seed.toUInt();
  }
  try {
    ReadSchool(AFile);
    if (!ProcessStageOpens()) {
      gFinished = true;
      gResult.state = "refused";
      gResult.message = gDialogs.messages.join(" | ");
      CountPlaced(gResult);
      return WriteResult(gResult) ? 0 : kResultNotWritten;
    }
    ClearShare(AShare);
    const QStringList before = Findings();
    gResult.twiceBefore = ResourcePeriodsHeldTwice();
    TResult counts;
    CountPlaced(counts);
    gResult.needed = counts.needed;
    // The engines keep the limit themselves and end with their message; a run still going well after
    // it hangs.
    AllocationRun::RunSeconds = ALimit;
    std::thread(Watchdog, ALimit + 10).detach();
    timer.start();
    if (!AutoAllocateRoad(AMode)) {
      gResult.state = "refused";
    }
    gResult.seconds = timer.nsecsElapsed() / 1e9;
    gFinished = true;
    gResult.message = gDialogs.messages.join(" | ");
    CountPlaced(gResult);
    AppendCellsHash(gResult);
    CheckAllocations(gResult, before);
  } catch (const std::exception& e) {
    gFinished = true;
    gResult.seconds = timer.isValid() ? timer.nsecsElapsed() / 1e9 : 0;
    gResult.state = "crashed";
    gResult.message = gDialogs.messages.join(" | ") + " | exception: " + e.what();
  }
  return WriteResult(gResult) ? 0 : kResultNotWritten;
}

// ---------------------------------------------------------------------------------------------------
// The parent: the runs shared among child processes, their lines and the summaries.

struct TTask {
  QString file;
  TMode mode;
  int share;
  TResult result;
};

struct TSchoolInfo {
  bool peerSolved = false, hasWitness = false;
};

std::map<QString, TSchoolInfo> ReadIndex(const QString& AFolder) {
  std::map<QString, TSchoolInfo> index;
  QFile file(QDir(AFolder).filePath("index.tsv"));
  if (!file.open(QIODevice::ReadOnly)) return index;
  QTextStream in(&file);
  const QStringList header = in.readLine().split('\t');
  const int solved = int(header.indexOf("peer solved in 60 s")), witness = int(header.indexOf("witness"));
  while (!in.atEnd()) {
    const QStringList f = in.readLine().split('\t');
    if (f.isEmpty() || f[0].isEmpty()) continue;
    TSchoolInfo& info = index[f[0]];
    info.peerSolved = solved >= 0 && solved < f.size() && f[solved] == "yes";
    info.hasWitness = witness >= 0 && witness < f.size() && !f[witness].trimmed().isEmpty();
  }
  return index;
}

QString Percent(double x) { return QString::number(100 * x, 'f', 1) + "%"; }

QString RunLine(const TResult& r) {
  QString line = QString("%1  %2%3  placed %4/%5 (%6)  %7 s  %8")
                     .arg(r.school, -20)
                     .arg(QString(r.mode), -7)
                     .arg(r.clearedShare < 100 ? QString(" %1% cleared").arg(r.clearedShare) : QString())
                     .arg(r.placed < 0 ? QString("?") : QString::number(r.placed))
                     .arg(r.needed)
                     .arg(r.needed > 0 && r.placed >= 0 ? Percent(double(r.placed) / r.needed) : QString("-"))
                     .arg(r.seconds, 0, 'f', 3)
                     .arg(r.state);
  if (r.forced > 0) line += QString("  forced %1").arg(r.forced);
  if (r.Disagrees()) line += QString("  RESULT SAYS %1 LEFT").arg(r.resultLeft);
  line += QString("  twice %1").arg(r.twice);
  if (r.twiceBefore > 0) line += QString(" (%1 before the run)").arg(r.twiceBefore);
  line += QString("  findings %1").arg(r.findings < 0 ? QString("-") : QString::number(r.findings));
  if (r.findingsBefore > 0) line += QString(" (%1 before the run)").arg(r.findingsBefore);
  if (r.sanitizer) line += "  SANITIZER REPORT";
  line += "  message: " + (r.message.isEmpty() ? QString("(none)") : "\"" + r.message + "\"");
  if (!r.firstFinding.isEmpty()) line += "  first finding: " + r.firstFinding;
  return line;
}

bool SanitizerReport(const QString& ALog) {
  QFile file(ALog);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray text = file.readAll();
  return text.contains("ERROR: AddressSanitizer") || text.contains("runtime error:") ||
         text.contains("ERROR: LeakSanitizer");
}

void RunTasks(std::vector<TTask>& ATasks, int AJobs, double ALimit, const QString& ASelf, const QTemporaryDir& ADir) {
  struct TRunning {
    pid_t pid;
    std::size_t task;
    QElapsedTimer timer;
    bool killed = false;
  };
  std::vector<TRunning> running;
  std::size_t next = 0;
  // Beyond the child's own limit and the display's preparations (each bounded by the limit too): it hangs.
  const qint64 hardLimit = qint64(ALimit * 3000) + 30000;
  while (next < ATasks.size() || !running.empty()) {
    while (next < ATasks.size() && int(running.size()) < AJobs) {
      TTask& task = ATasks[next];
      const QString out = ADir.filePath(QString("run-%1.tsv").arg(next));
      const QString log = ADir.filePath(QString("run-%1.log").arg(next));
      std::vector<QByteArray> args = {ASelf.toLocal8Bit(), "--child", task.file.toLocal8Bit(), kModeKeys[task.mode],
                                      QByteArray::number(task.share), QByteArray::number(ALimit), out.toLocal8Bit()};
      std::vector<char*> argv;
      for (QByteArray& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      posix_spawn_file_actions_t actions;
      posix_spawn_file_actions_init(&actions);
      posix_spawn_file_actions_addopen(&actions, 1, log.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      posix_spawn_file_actions_adddup2(&actions, 1, 2);
      pid_t pid = 0;
      if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        std::cerr << "could not start a run\n";
        std::exit(2);
      }
      posix_spawn_file_actions_destroy(&actions);
      TRunning r{pid, next, {}, false};
      r.timer.start();
      running.push_back(r);
      ++next;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    for (auto it = running.begin(); it != running.end();) {
      int status = 0;
      const pid_t done = waitpid(it->pid, &status, WNOHANG);
      if (done == 0) {
        if (!it->killed && it->timer.elapsed() > hardLimit) {
          kill(it->pid, SIGKILL);
          it->killed = true;
        }
        ++it;
        continue;
      }
      TTask& task = ATasks[it->task];
      TResult& r = task.result;
      QFile file(ADir.filePath(QString("run-%1.tsv").arg(it->task)));
      bool parsed = false;
      if (file.open(QIODevice::ReadOnly)) {
        QString line = QString::fromUtf8(file.readAll());
        while (line.endsWith('\n')) line.chop(1);
        parsed = TResult::Parse(line, r);
      }
      if (!parsed) {
        r.school = QFileInfo(task.file).fileName();
        r.mode = kModeKeys[task.mode];
        r.clearedShare = task.share;
        r.seconds = it->timer.elapsed() / 1000.0;
        r.state = it->killed ? "killed" : "crashed";
        if (WIFSIGNALED(status)) r.message = QString("signal %1").arg(WTERMSIG(status));
        else if (WIFEXITED(status) && WEXITSTATUS(status) == kResultNotWritten)
          r.message = "the run could not write its result (see its log)";
        else if (WIFEXITED(status)) r.message = QString("no result (exit status %1)").arg(WEXITSTATUS(status));
      } else if (r.state == "done" && WIFEXITED(status) && WEXITSTATUS(status) != 0) {
        r.state = "crashed";
        r.message += QString(" | exit status %1").arg(WEXITSTATUS(status));
      } else if (r.state == "done" && WIFSIGNALED(status)) {
        r.state = "crashed";
        r.message += QString(" | signal %1").arg(WTERMSIG(status));
      }
      r.sanitizer = SanitizerReport(ADir.filePath(QString("run-%1.log").arg(it->task)));
      std::cout << RunLine(r).toStdString() << std::endl;
      it = running.erase(it);
    }
  }
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void Summaries(const std::vector<TTask>& ATasks, const std::map<QString, TSchoolInfo>& AIndex, bool AWitness) {
  for (int mode = 0; mode < kModes; ++mode) {
    int runs = 0, completed = 0, refused = 0, silent = 0, twice = 0, atLimit = 0, crashed = 0, sanitizer = 0;
    int disagree = 0, completeSaid = 0;
    double longest = 0;
    int witnessRuns = 0, witnessCompleted = 0, findings = 0;
    double seconds = 0;
    std::vector<double> shares, sharesAllowed;  // the second without the schools Auto Allocate refuses
    for (const TTask& task : ATasks) {
      const TResult& r = task.result;
      if (task.mode != mode || task.share != 100 || task.file.endsWith(".witness.tdf9")) continue;
      ++runs;
      seconds += r.seconds;
      completed += r.Complete();
      refused += r.state == "refused";
      silent += r.state == "done" && !r.Complete() && r.message.isEmpty();
      twice += r.twice > 0;
      atLimit += r.state == "time limit" || r.state == "killed";
      crashed += r.state == "crashed";
      sanitizer += r.sanitizer;
      findings += r.Complete() && r.findings > 0;
      disagree += r.Disagrees();
      completeSaid += r.findings > 0 && r.message.split(" | ").last().contains("Auto Allocate is complete");
      longest = std::max(longest, r.seconds);
      const auto info = AIndex.find(r.school);
      if (info != AIndex.end() && info->second.peerSolved && r.needed > 0) {
        shares.push_back(double(std::max(0, r.placed)) / r.needed);
        if (r.state != "refused") sharesAllowed.push_back(shares.back());
      }
      if (info != AIndex.end() && info->second.hasWitness) {
        ++witnessRuns;
        witnessCompleted += r.Complete();
      }
    }
    if (runs == 0) continue;
    std::cout << "summary " << kModeNames[mode] << ": schools " << runs << ", completed " << completed
              << " (with a Check Allocations finding the run added " << findings << "), refused " << refused
              << ", median share placed " << Percent(Median(shares)).toStdString() << " over " << shares.size()
              << " the peer solved (" << Percent(Median(sharesAllowed)).toStdString() << " over the "
              << sharesAllowed.size() << " of them not refused), runs stopping short with no message " << silent << ", results holding a resource twice "
              << twice << ", witnesses completed " << witnessCompleted << " of " << witnessRuns
              << ", stopped at the limit " << atLimit << ", crashed " << crashed << ", sanitizer reports "
              << sanitizer << ", results whose count differs from the cells " << disagree
              << ", saying complete with a finding the run added " << completeSaid << ", longest run "
              << QString::number(longest, 'f', 1).toStdString() << " s, seconds in all "
              << QString::number(seconds, 'f', 0).toStdString() << std::endl;
  }
  if (!AWitness) return;
  int checked = 0, passed = 0;
  for (const TTask& task : ATasks)
    if (task.mode == kFirstGeneration && task.share == 0) {
      ++checked;
      passed += task.result.findings == 0 && task.result.twice == 0 && task.result.placed == task.result.needed;
    }
  std::cout << "summary witness check: " << passed << " of " << checked << " pass" << std::endl;
  for (int share : {10, 50})
    for (int mode = 0; mode < kModes; ++mode) {
      int runs = 0, completed = 0, twice = 0, silent = 0;
      for (const TTask& task : ATasks)
        if (task.mode == mode && task.share == share) {
          ++runs;
          completed += task.result.Complete();
          twice += task.result.twice > 0;
          silent += task.result.state == "done" && !task.result.Complete() && task.result.message.isEmpty();
        }
      std::cout << "summary completion " << share << "% cleared, " << kModeNames[mode] << ": completed " << completed
                << " of " << runs << ", holding a resource twice " << twice << ", stopping short with no message " << silent << std::endl;
    }
}

// A witness is only checked: nothing cleared, no engine run.
int CheckChild(const QString& AFile) {
  gResult.school = QFileInfo(AFile).fileName();
  gResult.mode = kModeKeys[kFirstGeneration];
  gResult.clearedShare = 0;
  try {
    ReadSchool(AFile);
    CountPlaced(gResult);
    CheckAllocations(gResult);
    gResult.state = "checked";
  } catch (const std::exception& e) {
    gResult.state = "crashed";
    gResult.message = e.what();
  }
  return WriteResult(gResult) ? 0 : kResultNotWritten;
}

}  // namespace

int main(int argc, char** argv) {
  double limit = 60;
  int jobs = 1;
  bool witness = false;
  QStringList modes = {"fg", "v91", "phases"};
  QStringList inputs;
  TBenchArgs args(argc, argv, [&](int argc, char** argv, int& i) {
    int n = 0;
    if (IntOption(argv[i], "--limit=", n)) limit = std::max(1, n);
    else if (IntOption(argv[i], "--jobs=", n)) jobs = std::max(1, n);
    else if (std::strcmp(argv[i], "--witness") == 0) witness = true;
    else if (std::strncmp(argv[i], "--modes=", 8) == 0) modes = QString::fromLocal8Bit(argv[i] + 8).split(',');
    else if (std::strcmp(argv[i], "--child") == 0 && i + 5 < argc) {
      inputs = {"--child", argv[i + 1], argv[i + 2], argv[i + 3], argv[i + 4], argv[i + 5]};
      i += 5;
    } else if (argv[i][0] != '-') inputs << QString::fromLocal8Bit(argv[i]);
    else return false;
    return true;
  }, "[--limit=N] [--jobs=N] [--modes=fg,v91,phases] [--witness] FILE.tdf9|FOLDER...", TBenchTiming::Own);
  const TBenchApplication<QCoreApplication> app(args, gDialogs);

  if (!inputs.isEmpty() && inputs[0] == "--child") {
    Project = new TProject;
    Project->SetModule(TD);
    gOut = inputs[5];
    const int mode = int(std::find(kModeKeys, kModeKeys + kModes, inputs[2]) - kModeKeys);
    const int share = inputs[3].toInt();
    const int rc = share == 0 ? CheckChild(inputs[1]) : RunChild(inputs[1], TMode(std::min(mode, kModes - 1)), share, inputs[4].toDouble());
    std::fflush(nullptr);
    FreeAnalysisTables();
    td_bench::FreeTimetableProgram();
    return rc;
  }

  QTemporaryDir work;
  QString indexFolder;
  if (args.tiny) {
    const QString file = td_bench::MakeSchoolFile(work, "--tiny", "tiny.tdf9");
    if (file.isEmpty() || !QFile::copy(file, work.filePath("tiny.witness.tdf9"))) return 1;
    inputs = {file};
    witness = true;
    limit = std::min(limit, 30.0);
  }
  QStringList files;
  for (const QString& input : inputs) {
    if (QFileInfo(input).isDir()) {
      indexFolder = input;
      for (const QString& name : QDir(input).entryList({"*.tdf9"}, QDir::Files, QDir::Name))
        files << QDir(input).filePath(name);
    } else {
      files << input;
      if (indexFolder.isEmpty()) indexFolder = QFileInfo(input).absolutePath();
    }
  }
  if (files.isEmpty()) {
    std::cerr << "usage: real_schools_bench FOLDER|FILE.tdf9... [--limit=S] [--jobs=N] [--modes=fg,v91,phases] "
                 "[--witness] [--tiny]\n";
    return 2;
  }
  const QString self = QFileInfo("/proc/self/exe").symLinkTarget();
  std::vector<TTask> tasks;
  QStringList witnesses;
  for (const QString& file : files) {
    if (file.endsWith(".witness.tdf9")) {
      witnesses << file;
      continue;
    }
    for (int mode = 0; mode < kModes; ++mode)
      if (modes.contains(kModeKeys[mode])) tasks.push_back({file, TMode(mode), 100, {}});
  }
  if (witness && args.tiny) witnesses = {work.filePath("tiny.witness.tdf9")};
  if (witness)
    for (const QString& file : witnesses) {
      tasks.push_back({file, kFirstGeneration, 0, {}});
      for (int share : {10, 50})
        for (int mode = 0; mode < kModes; ++mode)
          if (modes.contains(kModeKeys[mode])) tasks.push_back({file, TMode(mode), share, {}});
    }
  std::cout << "runs " << tasks.size() << ", limit " << limit << " s a run, " << jobs << " at once, "
            << std::thread::hardware_concurrency() << " cores" << std::endl;
  QElapsedTimer total;
  total.start();
  RunTasks(tasks, jobs, limit, self, work);
  Summaries(tasks, ReadIndex(indexFolder), witness);
  std::cout << "wall clock " << QString::number(total.elapsed() / 1000.0, 'f', 0).toStdString() << " s" << std::endl;
  int failures = 0;
  for (const TTask& task : tasks) failures += task.result.state == "crashed" || task.result.sanitizer;
  if (args.tiny) {
    // The made school is clash-free: no run may hold a resource twice, but in the cells it says it placed
    // against a rule.
    for (const TTask& task : tasks) failures += task.result.twice > 0 && task.result.forced == 0;
  }
  return failures > 0 ? 1 : 0;
}
