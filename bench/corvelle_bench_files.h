#pragma once
// What the Corvelle benchmarks share: a responder that answers every message and keeps its text, and
// the writing of a generated published file and of a whole generated data folder.
#include <QDate>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdlib>

#include "bench/bench_application.h"
#include "bench/bench_args.h"
#include "bench/no_dialogs.h"
#include "platform/modal_service.h"
#include "platform/windows1252.h"
#include "viewers/version81/data/students.h"
#include "viewers/version81/global_objects.h"
#include "viewers/version81/published_files_loader.h"
#include "viewers/version81/run_environment.h"

namespace corvelle_bench {

// Any message means the folder did not load as it should.
using TNoDialogs = TNoDialogsResponder;

// A published file: a header line and quoted rows, CR LF after every line, Windows-1252 or UTF-8.
inline void WriteFile(const QString& folder, const QString& name, const QString& header,
                      const QList<QStringList>& rows, bool utf8 = false) {
  QString text = header + "\r\n";
  for (const QStringList& row : rows) text += '"' + row.join("\",\"") + "\"\r\n";
  QFile file(folder + '/' + name);
  if (!file.open(QIODevice::WriteOnly)) std::abort();
  file.write(utf8 ? text.toUtf8() : Platform::EncodeWindows1252(text));
}

inline QString N(int i) { return QString::number(i); }

// A generated data folder: students in a cycle of days and periods, teachers, rooms and classes.
struct TSize {
  int students, teachers, rooms, classes, days, periods, lessonsPerStudent;
};

// The cycle's day names and its periods.
inline void WriteDaysAndPeriods(const QString& folder, int days, int periods) {
  QList<QStringList> rows;
  for (int d = 1; d <= days; ++d) rows.append({"D" + N(d), "Day " + N(d)});
  WriteFile(folder, "NDayNames.txt", "\"Day Code\",\"Day Name\"", rows);
  rows.clear();
  for (int d = 1; d <= days; ++d)
    for (int p = 1; p <= periods; ++p) rows.append({N(d), "Period " + N(p), "P" + N(p)});
  WriteFile(folder, "NParamTT.txt", "\"Day No\",\"Period Name\",\"Period Code\"", rows);
}

inline void GenerateFolder(const QString& folder, const TSize& size) {
  WriteDaysAndPeriods(folder, size.days, size.periods);
  QList<QStringList> rows;
  for (int t = 1; t <= size.teachers; ++t) rows.append({"T" + N(t), "Teacher " + N(t), "200", "190"});
  WriteFile(folder, "NTeachCF.txt", "\"Teacher Code\",\"Teacher Name\",\"Proposed Load\",\"Final Load\"", rows);
  rows.clear();
  for (int r = 1; r <= size.rooms; ++r) rows.append({"R" + N(r), "Room " + N(r)});
  WriteFile(folder, "NRoomCF.txt", "\"Room Code\",\"Room Name\"", rows);
  rows.clear();
  for (int c = 1; c <= size.classes; ++c) rows.append({"C" + N(c), "Class " + N(c)});
  WriteFile(folder, "NClassCF.txt", "\"Class Code\",\"Class Name\"", rows);
  rows.clear();
  const int rollClasses = std::max(1, size.students / 25);
  for (int c = 1; c <= rollClasses; ++c) rows.append({"RC" + N(c), "Roll Class " + N(c)});
  WriteFile(folder, "NRClassCF.txt", "\"Roll Class Code\",\"Roll Class Name\"", rows);
  rows.clear();
  for (int s = 1; s <= size.students; ++s)
    rows.append({"Student " + N(s), "S" + N(s), s % 2 ? "F" : "M", "House", "HG", "Year 7", "RC" + N(s % rollClasses + 1)});
  WriteFile(folder, "NPupils.txt", "\"Student Name\",\"Student Code\",\"Gender\"", rows);

  // The lessons: each teacher takes a class in most slots; each student sits some 47 of the 60 slots.
  rows.clear();
  for (int t = 1; t <= size.teachers; ++t)
    for (int d = 1; d <= size.days; ++d)
      for (int p = 1; p <= size.periods; ++p)
        if ((t + d + p) % 6 != 0)
          rows.append({"T" + N(t), "R" + N((t + p) % size.rooms + 1), N(d), N(p), "RC" + N(t % rollClasses + 1),
                       "C" + N((t * 7 + d) % size.classes + 1)});
  WriteFile(folder, "NTRTimeT.txt",
            "\"Teacher Code\",\"Room Code\",\"Day No\",\"Period No\",\"Roll Class Code\",\"Class Code\"", rows);
  rows.clear();
  const int slotCount = size.days * size.periods;
  for (int s = 1; s <= size.students; ++s)
    for (int k = 0; k < size.lessonsPerStudent; ++k) {
      const int slot = (s + k * 7) % slotCount;
      const int d = slot / size.periods + 1;
      const int p = slot % size.periods + 1;
      rows.append({"Student " + N(s), "S" + N(s), N(d), N(p), "C" + N((s + k) % size.classes + 1),
                   "T" + N((s + slot) % size.teachers + 1), "R" + N((s + p) % size.rooms + 1),
                   "RC" + N(s % rollClasses + 1), "C"});
    }
  WriteFile(folder, "NStudTT.txt",
            "\"Student Name\",\"Student Code\",\"Day No\",\"Period No\",\"Class Code\",\"Teacher Code\","
            "\"Room Code\",\"Roll Class Code\",\"Lesson Type\"",
            rows, true);
  // One line per student and class, as the student-class export lists them.
  rows.clear();
  for (int s = 1; s <= size.students; ++s) {
    QSet<int> classes;
    for (int k = 0; k < size.lessonsPerStudent; ++k) {
      const int slot = (s + k * 7) % slotCount;
      const int klass = (s + k) % size.classes + 1;
      if (classes.contains(klass)) continue;
      classes.insert(klass);
      rows.append({"RC" + N(s % rollClasses + 1), "C" + N(klass), "Student " + N(s), "S" + N(s),
                   "T" + N((s + slot) % size.teachers + 1), "x", "R" + N((s + slot % size.periods + 1) % size.rooms + 1)});
    }
  }
  WriteFile(folder, "NStudClass.txt",
            "\"Lesson Roll Class Code\",\"Class Code\",\"Student Name\",\"Student Code\",\"Teacher Code\","
            "\"Expr1005\",\"Room Code\"",
            rows);
  WriteFile(folder, "NParams.txt", "\"Date\",\"Day No\"", {{"45355", "1"}});
}

// Generates the folder (tiny with --tiny), starts the viewer's data on it and runs the benchmarks.
inline int RunOnGeneratedFolder(int argc, char** argv, const TSize& tinySize, const TSize& fullSize,
                                TNoDialogs& responder, bool& tiny, TSize& size) {
  TBenchArgs args(argc, argv);
  tiny = args.tiny;
  // The displays size their columns with real fonts.
  const TBenchApplication<QGuiApplication> app(args, responder);
  QTemporaryDir dir;
  const QString data = dir.filePath("Corvelle Data");
  QDir().mkpath(data);
  QDir().mkpath(dir.filePath("Program"));
  size = tiny ? tinySize : fullSize;
  GenerateFolder(data, size);
  QFile ini(dir.filePath("Program/NetFiles.Ini"));
  if (!ini.open(QIODevice::WriteOnly)) return 1;
  ini.write(Platform::EncodeWindows1252("[QV File Locations]\r\nData Location=" + data + "\r\n"));
  ini.close();
  corvelle::SetProgramFilePath(dir.filePath("Program/Corvelle.exe"));
  corvelle::SetToday(QDate(2024, 3, 4));
  corvelle::CreateCoreObjects();
  corvelle::CreateObjectsG();
  corvelle::ReadPublishedTextFiles();
  if (corvelle::StdntG->NoRecords() != size.students || !responder.lastText.isEmpty()) {
    fprintf(stderr, "the generated folder did not load: %s\n", qPrintable(responder.lastText));
    return 1;
  }
  args.RunBenchmarks();
  corvelle::FreeObjectsG();
  corvelle::FreeCoreObjects();
  return 0;
}

}  // namespace corvelle_bench
