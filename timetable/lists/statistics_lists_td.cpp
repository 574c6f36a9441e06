/*
 * Fills grids with the load and class-size statistics of the whole timetable, of each selected
 * teacher or roll class, and of the single classes of one teacher or roll class. Figures come at
 * two stages: the information stage counts classes as entered, the reports stage as allocated to
 * periods. The lookups read statistics dictionaries held outside these functions, so a list
 * creates those of its stage first, and the three statistics lists free the old ones before that.
 * Loads are whole hundredths until a cell is written, and class sizes are students divided by the
 * classes counted.
 */
#include "timetable/lists/statistics_lists_td.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>

#include "core/grid_utils.h"
#include "core/number_date_utils.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/lists/allocation_grids_td_internal.h"
#include "timetable/lists/report_lists_td_internal.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/objects_td.h"
#include "core/global_values.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/unscheduled_duty_td.h"
#include "timetable/model/yard_duty_td.h"
#include "timetable/screens/tr_timetable_statistics_unit.h"

using namespace TRTimetableStatisticsUnit;

namespace {

// Without RegT the reports stage applies.
bool InfoStage() { return RegT && RegT->fTRStatisticsInfoStage; }
// The load of one period in hundredths; a class's full load is this times PeriodsOf. A class
// without a group counts as 0 in both.
int LoadOf(const TClassTD* AClass) { return AClass->GetClassGroup() ? AClass->GetClassGroup()->GetLoad() : 0; }
int PeriodsOf(const TClassTD* AClass) {
  return AClass->GetClassGroup() ? AClass->GetClassGroup()->GetPeriods() : 0;
}
// A class without a class name is never included.
bool NameIncluded(const TClassTD* AClass) { return AClass->GetClassName() && AClass->GetClassName()->GetIncluded(); }

// Students of a class: all, "F", "M" and any other gender text.
using TCounts = std::array<qint64, 4>;
// The first count is the sum of the other three. The match is exact, so an empty or lower-case
// gender falls into the last one.
TCounts CountStudents(const TClassTD* AClass) {
  TCounts counts{};
  for (const TStudentTD* student : StudentListInClass(AClass)) {
    ++counts[0];
    const QString gender = student->GetGender();
    ++counts[gender == "F" ? 1 : gender == "M" ? 2 : 3];
  }
  return counts;
}

// Student loads of a teacher: each class's students weighted by its load, all and per gender.
struct TStudentLoads {
  // Both arrays keep the order of CountStudents. A class of 5 periods at load 100 with 20
  // students, 12 of them F, adds 10000 and 6000 to the first two loads, and 20 and 12 to the
  // students.
  TCounts load{};
  TCounts students{};
};

// Information: the teacher's entered classes; reports: the classes taught in allocated periods, with
// the periods counted for the teacher. Only included class names unless AAll.
TStudentLoads StudentLoads(const TTeacherTD* ATeacher, bool AInfo, bool AAll) {
  TStudentLoads sums;
  const QList<TClassTD*> classes = AInfo ? TeacherClassListInfo(ATeacher) : TeacherClassListFinal(ATeacher);
  for (TClassTD* cls : classes) {
    // AAll also lets through a class that has no class name.
    if (!AAll && !NameIncluded(cls)) continue;
    const TCounts counts = CountStudents(cls);
    if (counts[0] == 0) continue;
    // The cast comes before the product, so that it is worked out in 64 bits.
    const qint64 weight = AInfo ? qint64(PeriodsOf(cls)) * LoadOf(cls)
                                : qint64(NoClassesCountedfromTeacherStatsFinalDirectory(cls, ATeacher, AAll)) * LoadOf(cls);
    for (size_t k = 0; k < 4; ++k) {
      sums.load[k] += weight * counts[k];
      sums.students[k] += counts[k];
    }
  }
  return sums;
}

QString Load(qint64 AValue) { return DecimalWrite(int(AValue)); }
QString Ratio(double ANumerator, double ADenominator) { return FloatWriteDiv(ANumerator, ADenominator, 3); }
QString Average(qint64 ACount, qint64 AClasses) { return FloatWriteDiv(double(ACount), double(AClasses), 1); }

// Sets the column count from the headings, so it runs before the cells below them are written.
void Headings(TAdvStringGrid* asg, const QStringList& AHeadings) {
  asg->SetColCount(int(AHeadings.size()));
  for (int col = 0; col < AHeadings.size(); ++col) asg->SetCells(col, 0, AHeadings[col]);
}

void Comments(TAdvStringGrid* asg, const QString& AStudentLoad, bool ATeachers) {
  const QStringList comments = {
      AStudentLoad,
      "Total Teaching Load of Selected Classes",
      "Total Number of Students in Selected Classes",
      "Average Class Size of Selected Classes",
      "Total Number of Students (Female) in Selected Classes",
      "Average Class Size (Female) of Selected Classes",
      "Total Number of Students (Male) in Selected Classes",
      "Average Class Size (Male) of Selected Classes",
      "Total Number of Students (Gender Not Specified) in Selected Classes",
      "Average Class Size (Gender Not Specified) of Selected Classes",
      "((Teaching Load x Student Load) + Unscheduled Duties + Meetings + Yard Duties) / (Proposed Load x Students / "
      "Class Size)* 10",
      "Total Teacher Load includes Unscheduled Duty, Meeting and Yard Duty Loads"};
  // The texts start at column 2, so entry 0 belongs to the student load. Roll classes have no
  // index or full load column and stop at 11, which leaves the last two texts unused.
  const int last = ATeachers ? 13 : 11;
  for (int col = 2; col <= last; ++col) asg->AddComment(col, 0, comments[col - 2]);
}

// Columns 4 to 11: students of each kind and their averages over AClasses.
void StudentColumns(TAdvStringGrid* asg, int row, const TCounts& AStudents, qint64 AClasses, bool ATotal) {
  // Counts go to columns 4, 6, 8 and 10, each with its average to the right: 50 students in 2
  // classes give 25 in column 5. A total row with no counted class leaves the averages blank,
  // while other rows still write them.
  for (size_t k = 0; k < 4; ++k) {
    const int col = 4 + 2 * int(k);
    asg->SetCells(col, row, QString::number(AStudents[k]));
    if (!ATotal || AClasses > 0) asg->SetCells(col + 1, row, Average(AStudents[k], AClasses));
  }
}

// The "Total/Average" row closing the list; then the list is framed.
void TotalRow(TAdvStringGrid* asg, int row, qint64 AStudentLoad, qint64 ALoad, const TCounts& AStudents,
              qint64 AClasses, int AFixedCols) {
  // The callers size the grid for the heading, the data rows and this row, so it exists even when
  // nothing is selected.
  asg->SetCells(1, row, "Total/Average");
  asg->SetCells(2, row, Load(AStudentLoad));
  asg->SetCells(3, row, Load(ALoad));
  StudentColumns(asg, row, AStudents, AClasses, true);
  asg->SetFixedCols(AFixedCols);
  asg->SetFixedRows(1);
  asg->AutoSizeColumns();
}

}  // namespace

// Works out both stages side by side, so both teacher dictionaries are created, after the load
// values are updated and before the first lookup. The TTL sums run over every teacher, the STL
// sums over the included ones. A missing list counts as 0.
void ListTRTotalLoadStatistics(TAdvStringGrid* asg) {
  sgClear(asg);
  TRTimetableStatisticsUnit::FreeStatisticsDictionaries();  // the tables follow the edits made since the last fill
  if (TeacherList()) TeacherList()->UpdateAllLoadValues();
  CreateTeacherStatsInfoDictionary();
  CreateTeacherStatsFinalDirectory();
  const QList<TTeacherTD*> included = ReportListsTD::IncludedTeachers();
  const bool allNames = ReportListsTD::AllClassNamesIncluded();
  const qint64 tpl = TeacherList() ? TeacherList()->SumLoadProposed() : 0;
  const int d = MiscTD ? MiscTD->fTeacherProposedLoad : 0;
  const qint64 ydl = YardDutyList() ? YardDutyList()->SumLoad(false) : 0;
  const qint64 ydlf = YardDutyList() ? YardDutyList()->SumLoadAllocated(true) : 0;
  const qint64 ml = MeetingList() ? MeetingList()->SumTeacherLoad() : 0;
  const qint64 mlf = MeetingList() ? MeetingList()->SumTeacherLoadAllocated() : 0;
  // Unscheduled duties have one figure, which both stages use; meetings and yard duties have an
  // allocated sum of their own.
  const qint64 ul = UnscheduledDutyList() ? UnscheduledDutyList()->SumLoad(false) : 0;
  qint64 ttl = 0, ttlf = 0, stl = 0, stlf = 0;
  if (TeacherList())
    for (const TTeacherTD* teacher : TeacherList()->Records()) {
      ttl += TeacherClassLoadInfo(teacher, true);
      ttlf += TeacherClassLoadFinal(teacher, true);
    }
  for (const TTeacherTD* teacher : included) {
    stl += TeacherClassLoadInfo(teacher, false);
    stlf += TeacherClassLoadFinal(teacher, false);
  }
  TCounts ssl{}, tsl{}, sslf{}, tslf{};
  // SSL takes the included class names and TSL all classes, but both cover the included teachers
  // only.
  for (const TTeacherTD* teacher : included) {
    const TStudentLoads info = StudentLoads(teacher, true, false);
    const TStudentLoads final = StudentLoads(teacher, false, false);
    // With every class name included, the information total is taken over from the selected figure
    // instead of being added up again. The reports total is worked out separately in either case.
    const TStudentLoads infoAll = allNames ? info : StudentLoads(teacher, true, true);
    const TStudentLoads finalAll = StudentLoads(teacher, false, true);
    for (size_t k = 0; k < 4; ++k) {
      ssl[k] += info.load[k];
      sslf[k] += final.load[k];
      tsl[k] += infoAll.load[k];
      tslf[k] += finalAll.load[k];
    }
  }
  // Administration is added to the teaching load of the same stage: with ttl 9000 and tal 1000,
  // tttl is 10000 and the administration proportion 0.1.
  const qint64 tal = ul + ml + ydl, talf = ul + mlf + ydlf;
  const qint64 tttl = ttl + tal, tttlf = ttlf + talf;
  // The first factor sets the timetabled load against the proposed load; the second is the class
  // size weighted by load. A total of 12000, a proposed load of 10000, a student load of 250000
  // and a teaching load of 10000 give 1.2 x 25 = 30. A proposed or teaching load below 1 makes the
  // index 0 instead of dividing by it.
  auto index = [tpl](qint64 ATotal, qint64 AStudents, qint64 ALoad) {
    const double x = tpl < 1 ? 0 : double(ATotal) / double(tpl);
    const double y = tpl < 1 || ALoad < 1 ? 0 : double(AStudents) / double(ALoad);
    return FloatWriteDiv(x * y, 1, 3);
  };
  // An empty text leaves its cell blank, as in the reports column of the default load.
  struct TRow {
    const char* name;
    QString info, reports;
  };
  // The "No" column is numbered from the position here, so a row put in the middle renumbers those
  // after it. Full-time equivalents are the proposed load over the default one: 4500 / 1000 gives
  // 4.5.
  const QList<TRow> rows = {
      {"Total Students", QString::number(StudentList() ? StudentList()->Count() : 0), {}},
      {"Total Proposed Teacher Loads (TPL)", Load(tpl), {}},
      {"Teacher Default Load", Load(d), {}},
      {"Proposed Equivalent Full-Time Teachers", Ratio(double(tpl), double(d)), {}},
      {"Total Teacher Max. Yard Duty Load", Load(TeacherList() ? TeacherList()->SumMaxYardDutyLoad() : 0), {}},
      {"Total Yard Duty Load (YDL)", Load(ydl), Load(ydlf)},
      {"Total Meeting Load (ML)", Load(ml), Load(mlf)},
      {"Total Unscheduled Load (UL)", Load(ul), Load(ul)},
      {"Total Administration Load (TAL = UL + ML + YDL)", Load(tal), Load(talf)},
      {"Total Teaching Load (TTL)", Load(ttl), Load(ttlf)},
      {"Total Timetabled Load (TTTL = TTL + TAL)", Load(tttl), Load(tttlf)},
      {"Administration (TAL) Proportion of Total Load", Ratio(double(tal), double(tttl)),
       Ratio(double(talf), double(tttlf))},
      {"Selected Students Load (SSL)", Load(ssl[0]), Load(sslf[0])},
      {"Selected Students Load - Female", Load(ssl[1]), Load(sslf[1])},
      {"Selected Students Load -  Male", Load(ssl[2]), Load(sslf[2])},
      {"Selected Students Load -  Gender Not Specified", Load(ssl[3]), Load(sslf[3])},
      {"Total Students Load (TSL)", Load(tsl[0]), Load(tslf[0])},
      {"Total Students Load - Female", Load(tsl[1]), Load(tslf[1])},
      {"Total Students Load -  Male", Load(tsl[2]), Load(tslf[2])},
      {"Total Students Load -  Gender Not Specified", Load(tsl[3]), Load(tslf[3])},
      {"Selected Teaching Load (STL)", Load(stl), Load(stlf)},
      {"Total Teaching Load (TTL)", Load(ttl), Load(ttlf)},
      {"SSL div TSL", Ratio(double(ssl[0]), double(tsl[0])), Ratio(double(sslf[0]), double(tslf[0]))},
      {"STL div TTL", Ratio(double(stl), double(ttl)), Ratio(double(stlf), double(ttlf))},
      {"Selected Teaching Index ((TTTL / TPL) * (SSL / STL)) ", index(tttl, ssl[0], stl),
       index(tttlf, sslf[0], stlf)},
      {"Total Teaching Index ((TTTL / TPL) * (TSL / TTL))", index(tttl, tsl[0], ttl), index(tttlf, tslf[0], ttlf)}};
  Headings(asg, {"No", "Name", "Information Stage", "Reports Stage"});
  asg->SetRowCount(int(rows.size()) + 1);
  for (int r = 0; r < rows.size(); ++r) {
    asg->SetCells(0, r + 1, QString::number(r + 1));
    asg->SetCells(1, r + 1, QString::fromUtf8(rows[r].name));
    asg->SetCells(2, r + 1, rows[r].info);
    asg->SetCells(3, r + 1, rows[r].reports);
  }
  asg->SetFixedCols(2);
  asg->SetFixedRows(1);
  asg->AutoSizeColumns();
}

// Shows one stage, with a row per included teacher. The students, class count and loads of a row
// have to come from that same stage, or the averages and the index would mix entered with
// allocated classes.
void ListTRTeacherStatistics(TAdvStringGrid* asg) {
  sgClear(asg);
  TRTimetableStatisticsUnit::FreeStatisticsDictionaries();  // the tables follow the edits made since the last fill
  const bool info = InfoStage();
  if (info)
    CreateTeacherStatsInfoDictionary();
  else
    CreateTeacherStatsFinalDirectory();
  const bool allNames = ReportListsTD::AllClassNamesIncluded();
  const QList<TTeacherTD*> teachers = ReportListsTD::IncludedTeachers();
  Headings(asg, {"No", "Teacher", "Student Load", "Teaching Load", "Students", "Avg Class Size", "Students(F)",
                 "Avg Class Size(F)", "Students(M)", "Avg Class Size(M)", "Students(N)", "Avg Class Size(N)",
                 "Teaching Index", "Full Teacher Load"});
  Comments(asg, "Sum of individual Class Load x Class Size of Selected Classes", true);
  asg->SetRowCount(int(teachers.size()) + 2);
  qint64 sumSL = 0, sumTL = 0, sumN = 0;
  TCounts sumStudents{};
  int row = 0;
  for (const TTeacherTD* teacher : teachers) {
    ++row;
    // As taught, every class counts while every class name is included.
    const TStudentLoads selected = StudentLoads(teacher, info, !info && allNames);
    const qint64 sl = selected.load[0];
    // Two teaching loads are kept: the column, the full load and the total use tlShown, while the
    // index uses tl. They can differ only at the reports stage, where separate lookups supply
    // them.
    const qint64 tlShown = info ? TeacherClassLoadInfo(teacher, false) : TeacherClassLoadFinalSelectedClasses(teacher);
    const qint64 tl = info ? tlShown : TeacherClassLoadFinal(teacher, false);
    const qint64 n = info ? TeacherNoStudentClassesCountedInfo(teacher) : TeacherNoStudentClassesCountedFinal(teacher);
    const int yd = info ? teacher->GetYardDutyLoad() : teacher->GetYardDutyLoadFinal();
    const int meetings = info ? teacher->GetMeetingLoad() : teacher->GetMeetingLoadFinal();
    const int unscheduled = teacher->GetUnscheduledDutyLoad();
    // This is the teacher's own order number, not the row, so numbers can be missing where
    // teachers are left out.
    asg->SetCells(0, row, QString::number(teacher->GetOrderNo()));
    asg->SetCells(1, row, AllocationGridsTD::NameColumn(teacher));
    asg->SetCells(2, row, Load(sl));
    asg->SetCells(3, row, Load(tlShown));
    StudentColumns(asg, row, selected.students, n, false);
    QString indexText = QStringLiteral("0");
    if (n >= 1) {
      // Student and teaching load are each brought from hundredths to units before they are
      // multiplied, and the duties are added in units before rounding down. With sl 50000, tl
      // 2000, yd 50, unscheduled 100 and meetings 50 this is 500 x 20 + 2 = 10002.
      const double w = std::floor(double(sl) / 100 * double(tl) / 100 + yd / 100.0 + unscheduled / 100.0 +
                                  meetings / 100.0);
      // The proposed load stays in hundredths here. For 2000 and 4 classes the divisor is 800, so
      // 10002 gives an index of about 12.5 before it is written.
      const double divisor = double(teacher->GetLoadProposed()) * double(n) / 10;
      indexText = std::isfinite(w) && std::isfinite(divisor) ? FloatWriteDiv(w, divisor, 0) : QStringLiteral("Err");
    }
    asg->SetCells(12, row, indexText);
    asg->SetCells(13, row, Load(qint64(yd) + tlShown + unscheduled + meetings));
    // The totals add the values read back from the cell texts, so they agree with what the column
    // shows.
    sumSL += DecimalRead(Load(sl));
    sumTL += DecimalRead(Load(tlShown));
    sumN += n;
    for (size_t k = 0; k < 4; ++k) sumStudents[k] += selected.students[k];
  }
  TotalRow(asg, row + 1, sumSL, sumTL, sumStudents, sumN, 4);
  sgFooter(asg);
}

// Runs like the teacher list for one stage, but takes both loads ready from the roll class lookups
// and adds up only the students itself. There is no teaching index, so the grid ends at column 11.
void ListTRRollClassStatistics(TAdvStringGrid* asg) {
  sgClear(asg);
  TRTimetableStatisticsUnit::FreeStatisticsDictionaries();  // the tables follow the edits made since the last fill
  const bool info = InfoStage();
  if (info)
    CreateRollClassStatsInfoDictionary();
  else
    CreateRollClassStatsFinalDirectory();
  QList<TRollClassTD*> rollClasses;
  if (RollClassList())
    for (TRollClassTD* rollClass : RollClassList()->Records())
      if (rollClass->GetIncluded()) rollClasses << rollClass;
  Headings(asg, {"No", "Roll Class", "Student Load", "Class Load", "Students", "Avg Class Size", "Students(F)",
                 "Avg Class Size(F)", "Students(M)", "Avg Class Size(M)", "Students(N)", "Avg Class Size(N)"});
  Comments(asg, "Sum of Individual Class Load * Class Size of Selected Classes", false);
  asg->SetRowCount(int(rollClasses.size()) + 2);
  qint64 sumSL = 0, sumCL = 0, sumN = 0;
  TCounts sumStudents{};
  int row = 0;
  for (const TRollClassTD* rollClass : rollClasses) {
    ++row;
    const qint64 sl = info ? RollClassStudentLoadInfo(rollClass) : RollClassStudentLoadFinal(rollClass);
    const qint64 cl = info ? RollClassClassLoadInfo(rollClass) : RollClassClassLoadFinal(rollClass);
    const qint64 n = info ? RollClassNoStudentClassesCountedInfo(rollClass)
                          : RollClassNoStudentClassesCountedFinal(rollClass);
    TCounts students{};
    // Classes with an excluded or missing class name are left out, as the column comments speak of
    // selected classes.
    for (const TClassTD* cls : info ? RollClassClassListInfo(rollClass) : RollClassClassListFinal(rollClass))
      if (NameIncluded(cls)) {
        const TCounts counts = CountStudents(cls);
        for (size_t k = 0; k < 4; ++k) students[k] += counts[k];
      }
    asg->SetCells(0, row, QString::number(rollClass->GetOrderNo()));
    asg->SetCells(1, row, rollClass->GetCode());
    asg->SetCells(2, row, Load(sl));
    asg->SetCells(3, row, Load(cl));
    StudentColumns(asg, row, students, n, false);
    sumSL += sl;
    sumCL += cl;
    sumN += n;
    for (size_t k = 0; k < 4; ++k) sumStudents[k] += students[k];
  }
  TotalRow(asg, row + 1, sumSL, sumCL, sumStudents, sumN, 2);
}

namespace {

// One row of a class split: its key, shown cells and working figures.
struct TSplitRow {
  // Identifies the row while classes are merged. The shown text can gain a load in brackets, so it
  // can't serve for the match.
  QString key;
  QString group, text, faculty, teachers;
  // Order number of the roll class, which sorts a teacher's split only.
  int sortKey = 0;
  // The students are divided by counted, so a merged row shows the average size of its classes.
  qint64 load = 0, counted = 0;
  TCounts students{};
};

QString ClassText(const TClassTD* AClass, const TClassNameTD* AName) {
  QString text = AName == ClssNmBlank ? QStringLiteral("< Blank >") : TClassNameTD::ClassOrSubjectOf(AName);
  // When the group has an MRCG, its code is shown in place of the roll class code. Trimming
  // removes the leading space left when there is no code.
  if (RegT && RegT->fShowRollClassCodeOnTT) {
    const TClassGroupTD* group = AClass->GetClassGroup();
    const QString code = !group ? QString()
                         : group->GetMRCG() ? group->GetMRCG()->GetCode()
                                            : ReportListsTD::CodeOf(group->GetRollClass());
    text = (code + " " + text).trimmed();
  }
  return text;
}

void AppendOnce(QString& AList, const QString& AText) {
  // Splitting compares whole entries, so B1 is still added to a list that holds B12, while a
  // second B1 is dropped.
  if (AText.isEmpty() || AList.split(", ").contains(AText)) return;
  AList = AList.isEmpty() ? AText : AList + ", " + AText;
}

QString TeacherText(const TTeacherTD* ATeacher) {
  // No teacher gives an empty text, which AppendOnce skips; the blank teacher is a record of its
  // own and is shown.
  if (!ATeacher) return {};
  return ATeacher == TchrBlank ? QStringLiteral("< Blank >") : ATeacher->NameListFormat();
}

// The class names the class carries in allocated periods, in class-name list order, with their counts.
QList<std::pair<TClassNameTD*, int>> NamesInListOrder(const TClassNameCountDictionary& ANames) {
  // The order matters to ClassesSplit, where the last name takes the figures of the class.
  QList<std::pair<TClassNameTD*, int>> names;
  for (auto it = ANames.cbegin(); it != ANames.cend(); ++it) names << std::pair{it.key(), it.value()};
  std::sort(names.begin(), names.end(), [](const auto& a, const auto& b) {
    return TBaseName::OrderNoOf(a.first) < TBaseName::OrderNoOf(b.first);
  });
  return names;
}

// The split of a teacher's (ATeacher) or a roll class's classes, one row per class text.
void ClassesSplit(TAdvStringGrid* asg, const TTeacherTD* ATeacher, const TRollClassTD* ARollClass) {
  const bool teacherSplit = ARollClass == nullptr;
  const bool info = InfoStage();
  const bool allNames = ReportListsTD::AllClassNamesIncluded();
  if (teacherSplit)
    info ? CreateTeacherStatsInfoDictionary() : CreateTeacherStatsFinalDirectory();
  else
    info ? CreateRollClassStatsInfoDictionary() : CreateRollClassStatsFinalDirectory();
  // These lookups need the dictionary of the same kind and stage, which was created just above.
  const QList<TClassTD*> classes = teacherSplit ? (info ? TeacherClassListInfo(ATeacher) : TeacherClassListFinal(ATeacher))
                                                : (info ? RollClassClassListInfo(ARollClass)
                                                        : RollClassClassListFinal(ARollClass));
  QList<TSplitRow> rows;
  // Finds the row with the class's key or appends a new one, and tells through created which it
  // was. The reference holds only until the next append, because the list may move its rows then.
  auto rowOf = [&](TClassTD* cls, const TClassNameTD* name, bool& created) -> TSplitRow& {
    const TRollClassTD* rollClass = cls->GetClassGroup() ? cls->GetClassGroup()->GetRollClass() : nullptr;
    const QString text = ClassText(cls, name);
    // A teacher's rows are kept apart by roll class, with a tab between code and text. A roll
    // class's rows merge on the text alone, so groups with the same class text share one.
    const QString key = teacherSplit ? ReportListsTD::CodeOf(rollClass) + "\t" + text : text;
    for (TSplitRow& row : rows)
      if (row.key == key) {
        created = false;
        return row;
      }
    created = true;
    TSplitRow row;
    row.key = key;
    row.group = teacherSplit ? ReportListsTD::CodeOf(rollClass) : cls->GroupRowID();
    row.text = text;
    row.faculty = name && name->GetFaculty() ? name->GetFaculty()->NameListFormat() : QString();
    row.sortKey = TBaseName::OrderNoOf(rollClass);
    rows << row;
    return rows.last();
  };
  for (TClassTD* cls : classes) {
    if (!NameIncluded(cls)) continue;
    const TCounts counts = StudentList() && StudentList()->Count() > 0 ? CountStudents(cls) : TCounts{};
    TSplitRow* target = nullptr;
    bool created = false;
    if (info) {
      // As entered, a class has one name and so one row. In a roll class's split, a further class
      // with the same text adds its group and teacher to that row, each once.
      TSplitRow& row = rowOf(cls, cls->GetClassName(), created);
      if (!teacherSplit) {
        if (created) row.teachers = TeacherText(cls->GetTeacher());
        else {
          AppendOnce(row.group, cls->GroupRowID());
          AppendOnce(row.teachers, TeacherText(cls->GetTeacher()));
        }
      }
      // When TeacherShare holds, the load and class count stay as they are, but the students are
      // still added at the end of the loop.
      if (!cls->TeacherShare()) {
        row.load += qint64(LoadOf(cls)) * PeriodsOf(cls);
        ++row.counted;
      }
      target = &row;
    } else {
      // As allocated, a class can carry several names over its periods, and each finds or makes a
      // row.
      const auto names = NamesInListOrder(teacherSplit ? ClassNameDictionaryFromClassAllocationsAndTeacher(cls, ATeacher)
                                                       : ClassNameDictionaryFromClassAllocations(cls));
      int index = -1;
      for (const auto& [name, count] : names) {
        TSplitRow& row = rowOf(cls, name, created);
        // A new row whose name covers just part of the periods shows the load it covers: 3 of 5
        // periods at load 100 put 300, written as a decimal, in brackets.
        if (created && count < PeriodsOf(cls)) row.text += " (" + DecimalWrite(count * LoadOf(cls)) + ")";
        if (created) row.faculty = name && name->GetFaculty() ? name->GetFaculty()->NameListFormat() : QString();
        if (!created && !teacherSplit) AppendOnce(row.group, cls->GroupRowID());
        // Kept as a position, since a later name may append a row and make the reference invalid.
        index = int(&row - rows.data());
      }
      // Without a name in an allocated period the class gets no row, and its students are left out
      // too.
      if (index < 0) continue;
      // The load, class count and students go to the row of the last name in list order only, so
      // the totals don't take them once per name.
      target = &rows[index];
      if (!teacherSplit) {
        const QList<TTeacherTD*> teachers = TeacherListFromClassAllocations(cls);
        QStringList texts;
        // With several teachers each is followed by its own load from the class; a lone teacher is
        // shown without one.
        for (const TTeacherTD* teacher : teachers)
          texts << TeacherText(teacher) +
                       (teachers.size() > 1 ? " (" + DecimalWrite(TeacherLoadFromClass(teacher, cls)) + ")" : QString());
        target->teachers = texts.join(", ");
      }
      if (!cls->TeacherShare()) {
        target->load += teacherSplit ? ClassLoadfromTeacherStatsFinalDirectory(cls, ATeacher, allNames)
                                     : ClassLoadfromRollClassStatsFinalDirectory(cls, ARollClass, allNames);
        target->counted += teacherSplit
                               ? NoStudentClassesCountedfromTeacherStatsFinalDirectory(cls, ATeacher, allNames)
                               : NoStudentClassesCountedfromRollClassStatsFinalDirectory(cls, ARollClass, allNames);
      }
    }
    for (size_t k = 0; k < 4; ++k) target->students[k] += counts[k];
  }
  // A teacher's rows go by roll class order and then by text, a roll class's by text alone. The
  // sort is stable, so rows that compare equal keep the order in which they were found.
  std::stable_sort(rows.begin(), rows.end(), [teacherSplit](const TSplitRow& a, const TSplitRow& b) {
    if (teacherSplit && a.sortKey != b.sortKey) return a.sortKey < b.sortKey;
    return a.text < b.text;
  });
  const QStringList headings =
      teacherSplit ? QStringList{"Roll Class", "Class", "Class Faculty", "Teaching Load", "Class Size", "Class Size (F)",
                                 "Class Size (M)", "Class Size (N)"}
                   : QStringList{"Group (Row)", "Class", "Class Faculty", "Teacher", "Class Load", "Class Size",
                                 "Class Size (F)", "Class Size (M)", "Class Size (N)"};
  const int loadCol = teacherSplit ? 3 : 4;
  sgClear(asg);
  Headings(asg, headings);
  // A total row is added from two rows on: one row makes a grid of 2 lines, three rows make one of
  // 5.
  asg->SetRowCount(int(rows.size()) + (rows.size() >= 2 ? 2 : 1));
  qint64 sumLoad = 0, sumCounted = 0;
  TCounts sumStudents{};
  // While GlobalActivePrint is set, the roll class split writes student sums instead of averages:
  // two classes of 24 and 26 in one row give 50, not 25. The total row shows averages in either
  // case.
  const bool divide = teacherSplit || !GlobalActivePrint;
  for (int r = 0; r < rows.size(); ++r) {
    const TSplitRow& row = rows[r];
    asg->SetCells(0, r + 1, row.group);
    asg->SetCells(1, r + 1, row.text);
    asg->SetCells(2, r + 1, row.faculty);
    if (!teacherSplit) asg->SetCells(3, r + 1, row.teachers);
    asg->SetCells(loadCol, r + 1, Load(row.load));
    for (size_t k = 0; k < 4; ++k)
      asg->SetCells(loadCol + 1 + int(k), r + 1,
                    divide ? FloatWriteDiv(double(row.students[k]), double(row.counted), 0)
                           : QString::number(row.students[k]));
    sumLoad += row.load;
    sumCounted += row.counted;
    for (size_t k = 0; k < 4; ++k) sumStudents[k] += row.students[k];
  }
  if (rows.size() >= 2) {
    const int last = int(rows.size()) + 1;
    asg->SetCells(0, last, "Total/Average");
    asg->SetCells(loadCol, last, Load(sumLoad));
    for (size_t k = 0; k < 4; ++k) asg->SetCells(loadCol + 1 + int(k), last, Average(sumStudents[k], sumCounted));
  }
  // With no rows only the heading is left, and nothing is fixed then.
  asg->SetFixedCols(rows.isEmpty() ? 0 : 1);
  asg->SetFixedRows(rows.isEmpty() ? 0 : 1);
  asg->AutoSizeColumns();
}

}  // namespace

void ListTRTeacherStatisticsIndividualClassesSplit(TAdvStringGrid* asg) { ClassesSplit(asg, TheTeacherTDObj(), nullptr); }

void ListTRRollClassStatisticsIndividualClassesSplit(TAdvStringGrid* asg) {
  // A null roll class would select the teacher's split in ClassesSplit, so the grid is just
  // cleared when there is none.
  if (const TRollClassTD* rollClass = TheRollClassTDObj()) ClassesSplit(asg, nullptr, rollClass);
  else sgClear(asg);
}
