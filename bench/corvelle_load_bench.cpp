// Corvelle's start-up loader over a generated data folder of the published text files: 1,500 students,
// 120 teachers, 60 rooms, a 10-day cycle of 6 periods, and a published day with its changes.
// --tiny uses a small folder.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/bench_application.h"
#include "bench/bench_args.h"
#include "bench/corvelle_bench_files.h"
#include "platform/modal_service.h"
#include "platform/windows1252.h"
#include "viewers/version81/data/students.h"
#include "viewers/version81/global_objects.h"
#include "viewers/version81/published_files_loader.h"
#include "viewers/version81/run_environment.h"
#include "viewers/version81/viewer_project.h"

namespace {

using corvelle_bench::N;
using corvelle_bench::WriteFile;

// This size has no class or lesson count, unlike the shared one in corvelle_bench: GenerateFolder
// derives six classes from each roll class and writes no lessons.
struct TSize {
  int students, teachers, rooms, days, periods;
};

bool gTiny = false;
QString gProgram;
// Set in main before the benchmarks run; a load counts as good only when it yields exactly this
// many students.
int gExpectedStudents = 0;

corvelle_bench::TNoDialogs gResponder;

// Writes every file of the folder through WriteFile, except the bulletin at the end. Codes are
// built from running numbers, so a row in one file refers to a code that another file defines.
// Several headers name fewer columns than their rows hold, so take the field order from the rows.
void GenerateFolder(const QString& folder, const TSize& size) {
  const QString q = "\"";
  corvelle_bench::WriteDaysAndPeriods(folder, size.days, size.periods);
  QList<QStringList> rows;
  for (int t = 1; t <= size.teachers; ++t)
    rows.append({"T" + N(t), QString::fromUtf8("Teacher Renée ") + N(t), "200", "190", "Family", "Renée", "", "Ms"});
  WriteFile(folder, "NTeachCF.txt", "\"Teacher Code\",\"Teacher Name\",\"Proposed Load\",\"Final Load\"", rows);
  WriteFile(folder, "NETeachCF.txt", "\"Teacher Code\",\"Teacher Name\",\"0\",\"0\"", {{"E1", "Relief One", "0", "0"}});
  WriteFile(folder, "NTeachType.txt", "\"Teacher Code\",\"Expr1001\"", {{"T1", "C"}});
  rows.clear();
  for (int r = 1; r <= size.rooms; ++r) rows.append({"R" + N(r), "Room " + N(r)});
  WriteFile(folder, "NRoomCF.txt", "\"Room Code\",\"Room Name\"", rows);
  // One roll class for every 25 students, 60 for 1,500. The minimum of one keeps the remainder by
  // rollClasses below from dividing by zero when there are fewer than 25 students.
  const int rollClasses = std::max(1, size.students / 25);
  rows.clear();
  for (int c = 1; c <= rollClasses; ++c) rows.append({"RC" + N(c), "Roll Class " + N(c)});
  WriteFile(folder, "NRClassCF.txt", "\"Roll Class Code\",\"Roll Class Name\"", rows);
  rows.clear();
  QList<QStringList> pairs;
  // Six classes in a row belong to one roll class: C6 gives (6 - 1) / 6 + 1 = 1, so RC1, and C7
  // starts RC2.
  for (int c = 1; c <= rollClasses * 6; ++c) {
    rows.append({"C" + N(c), "Class " + N(c), "F", "Faculty", "S", "Subject"});
    pairs.append({"RC" + N((c - 1) / 6 + 1), "C" + N(c), ""});
  }
  WriteFile(folder, "NClassCF.txt", "\"Class Code\",\"Class Name\"", rows);
  WriteFile(folder, "NCorsDet.txt", "\"Roll Class Code\",\"Class Code\",\"Expr1002\"", pairs);
  rows.clear();
  // Students are dealt to the roll classes in turn: with 60 of them, S60 goes to RC60 and S61 is
  // back in RC1. Years run from 7 to 12.
  for (int s = 1; s <= size.students; ++s)
    rows.append({QString::fromUtf8("Student Zoë ") + N(s), "S" + N(s), s % 2 ? "F" : "M", "House " + N(s % 4),
                 "HG" + N(s % 12), "Year " + N(7 + s % 6), "RC" + N((s - 1) % rollClasses + 1), "Family", "Zoë", ""});
  WriteFile(folder, "NPupils.txt", "\"Student Name\",\"Student Code\",\"Gender\",\"House\"", rows);
  rows.clear();
  QList<QStringList> unsched, meetings, unavail;
  for (int t = 1; t <= size.teachers; ++t) {
    // Days start at 1 and wrap round the cycle: in ten days, teacher 10 has day 10 and teacher 11
    // day 1.
    const int d = (t - 1) % size.days + 1;
    rows.append({"D" + N(d) + " Recess", "T" + N(t), N(d), "2", "0", "5", "1", N(t % 5), "Area " + N(t % 5)});
    unsched.append({"Duty " + N(t), "DU", "10", "T" + N(t)});
    // The dash and the euro sign exist in Windows-1252 but not in Latin-1, so they need the right
    // decoding when read back.
    meetings.append({"T" + N(t), QString::fromUtf8("Meeting – €"), N(d), "4", "50"});
    unavail.append({t % 2 ? "N" : "U", "T" + N(t), N(d), "1"});
  }
  WriteFile(folder, "NYarDuty.txt", "\"Session Name\",\"Teacher Code\"", rows);
  WriteFile(folder, "NUnSched.txt", "\"Duty Name\",\"Duty Code\",\"Duty Load\",\"Teacher Code\"", unsched);
  WriteFile(folder, "NMeeting.txt", "\"Teacher Code\",\"Meeting Name\"", meetings);
  WriteFile(folder, "NUnAvail.txt", "\"TypeOf\",\"Teacher/Room Code\"", unavail);

  // The published day: day 1, with its changes.
  WriteFile(folder, "NParams.txt", "\"Date\",\"Day No\"", {{"45355", "1"}});
  const int changes = std::max(1, size.students / 10);
  QList<QStringList> activities, attendance, teacherNotes, roomChanges, cancelled, taken, cancelledDuties, ydActivities;
  for (int i = 1; i <= changes; ++i) {
    // The step of 7 spreads the changes over the students: of 1,500, change 1 falls on S8 and
    // change 150 on S1051. The remainder plus one keeps the code within the students written
    // above.
    const QString s = "S" + N(i * 7 % size.students + 1);
    activities.append({"Activity " + N(i % 8), "A" + N(i % 8), s, "P2", "D1 Recess"});
    attendance.append({"Name", "03/04/2024", N(i % size.periods + 1), "RC1", "C1", "RC2", "C7", "R2", "T2", s});
  }
  for (int t = 1; t <= size.teachers / 2; ++t) {
    teacherNotes.append({"T" + N(t), N(t % size.periods + 1), "Absent due to Illness."});
    // The two rooms of a row are neighbours and wrap at the last one: with 60 rooms, teacher 59
    // gets R60 and R1. They differ as long as there are at least two rooms.
    roomChanges.append({"R" + N(t % size.rooms + 1), N(t % size.periods + 1), "T" + N(t),
                        "R" + N((t + 1) % size.rooms + 1), "RC1", "C1"});
    cancelled.append({N(t % size.periods + 1), "RC1", "T" + N(t), "C1", "R1"});
  }
  // These single rows use T1 to T3 and the relief teacher E1 from "NETeachCF.txt", so a size needs
  // at least three teachers.
  taken.append({"E1", "T1", "2", "A", "Recess", "Area 1", "1", "Period 2"});
  cancelledDuties.append({"2", "T2", "2", "0", "1"});
  ydActivities.append({"T3", "2", "Excursion", "A", "1", "5", "2", "D1 Recess"});
  WriteFile(folder, "NStudAct.txt", "\"Activity\",\"Activity Code\",\"Student Code\"", activities);
  WriteFile(folder, "NStudCh.txt", "\"Student Name\",\"Date\"", attendance);
  WriteFile(folder, "NTeachCh.txt", "\"Teacher Code\",\"Period No\",\"Note\"", teacherNotes);
  WriteFile(folder, "NRoomCh.txt", "\"Room Code New\",\"Period No\"", roomChanges);
  WriteFile(folder, "NCanLess.txt", "\"Period No\",\"Roll Class Code\"", cancelled);
  WriteFile(folder, "NYarddty.txt", "\"Teacher Code New\",\"Teacher Code\"", taken);
  WriteFile(folder, "NCanYD.txt", "\"Period No\",\"Teacher Code\"", cancelledDuties);
  WriteFile(folder, "NYDActivity.txt", "\"Teacher Code\",\"Activity Period No\"", ydActivities);
  WriteFile(folder, "NActivity.txt", "\"Activity\",\"Period No\",\"Teacher Code\",\"Room Code\"",
            {{"Excursion", "2", "T3", "R1"}});
  // Built by hand because section lines starting with $ stand between the quoted rows, while
  // WriteFile puts one header above rows of one kind.
  QString bulletin = "$Bulletin Summary?\r\n";
  for (const char* section : {"Teacher Absences", "Lesson Cancellations", "Room Changes"}) {
    bulletin += QString("$%1?\r\n").arg(section);
    for (int i = 0; i < changes; ++i) bulletin += q + "Teacher " + N(i) + q + ",\"Period 1\"\r\n";
  }
  QFile file(folder + "/NBulletn.txt");
  if (!file.open(QIODevice::WriteOnly)) std::abort();
  file.write(Platform::EncodeWindows1252(bulletin));
}

// Each pass creates the objects, loads the folder and frees everything again, so no pass starts
// from the objects of the one before. Creating and freeing are part of the measured time.
void LoadPublishedFiles(benchmark::State& state) {
  for (auto _ : state) {
    corvelle::CreateCoreObjects();
    corvelle::CreateObjectsG();
    corvelle::ReadPublishedTextFiles();
    // Worked out before the objects are freed, as both checks read from them.
    const bool loaded = corvelle::PrjctG->DODataAvailable() && corvelle::StdntG->NoRecords() == gExpectedStudents;
    corvelle::FreeObjectsG();
    corvelle::FreeCoreObjects();
    if (!loaded || !gResponder.lastText.isEmpty()) {
      state.SkipWithError(("not loaded: " + gResponder.lastText).toStdString().c_str());
      // SkipWithError only marks the run as failed; the loop has to be left here.
      break;
    }
  }
}
BENCHMARK(LoadPublishedFiles)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  TBenchArgs args(argc, argv);
  gTiny = args.tiny;
  const TBenchApplication<QCoreApplication> app(args, gResponder);
  // Deleted with its contents when main returns, so it must outlive RunBenchmarks.
  QTemporaryDir dir;
  const QString data = dir.filePath("Corvelle Data");
  QDir().mkpath(data);
  QDir().mkpath(dir.filePath("Program"));
  const TSize size = gTiny ? TSize{30, 6, 4, 2, 4} : TSize{1500, 120, 60, 10, 6};
  gExpectedStudents = size.students;
  GenerateFolder(data, size);
  QFile ini(dir.filePath("Program/NetFiles.Ini"));
  if (!ini.open(QIODevice::WriteOnly)) return 1;
  ini.write(Platform::EncodeWindows1252("[QV File Locations]\r\nData Location=" + data + "\r\n"));
  // Closed before the benchmarks start, because the file object lives until main returns and its
  // buffered text might otherwise not be on disk yet.
  ini.close();
  corvelle::SetProgramFilePath(dir.filePath("Program/Corvelle.exe"));
  // A fixed day keeps the load independent of the clock.
  corvelle::SetToday(QDate(2024, 3, 4));
  args.RunBenchmarks();
  return 0;
}
