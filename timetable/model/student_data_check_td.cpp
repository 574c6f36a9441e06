/*
 * Compares the students and classes of the linked student files with the timetable, in two forms.
 * CheckStudentFilesData writes a report in sections to slStudentFileCheck, each section returning
 * whether it passed; CheckStudentFilesDataAlertOnly puts similar questions, stops at the first
 * failure and leaves only the flag StudentCheckAlertActiveTD. The full check sorts the students
 * once and lends them to its sections through ListOfStudents. Apart from both,
 * RemoveStudentsFromClassesIneligible changes the students' class lists and notes what it removed
 * in slNotes.
 */
#include "timetable/model/student_data_check_td.h"

#include <QStringList>
#include <algorithm>

#include "core/base_name_list.h"
#include "core/messages.h"
#include "core/student_set.h"
#include "options/model/class_so.h"
#include "options/model/line_so.h"
#include "core/project.h"
#include "timetable/model/band_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_allocations_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/methods_predicates_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/sort_td.h"
#include "timetable/model/student_file_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/task_branches_td.h"

namespace {

const QString chrSpace = QStringLiteral("      ");
// Built from chrSpace, so it has to stay below it: within one source file such constants are
// initialised in the order they are written.
const QString kDetail = chrSpace + chrSpace;

// All timetable students by file name, then name; made for one full check.
QList<TStudentTD*>* ListOfStudents = nullptr;

// With no report list the line is dropped, so a section can still be run for its result alone.
void Add(const QString& line) {
  if (slStudentFileCheck) slStudentFileCheck->append(line);
}
int ReportCount() { return slStudentFileCheck ? int(slStudentFileCheck->size()) : 0; }
// Compares whole lines without regard to case, over the entire report and not just the current
// section. Sections use it to avoid writing the same finding twice.
bool ReportHolds(const QString& line) {
  return slStudentFileCheck && slStudentFileCheck->contains(line, Qt::CaseInsensitive);
}

QString Location(const QString& path) {
  if (!RegT || !RegT->fShowFileLocation) return QString();
  // The folder is what remains when the length of the file name is cut from the end: if the name
  // part of "data/year7.txt" is "year7.txt", the text is " (data/)".
  const QString name = FileNamePartOfLink(path);
  return " (" + path.left(path.size() - name.size()) + ")";
}
QString FileLine(const QString& path) { return chrSpace + "File: " + FileNamePartOfLink(path) + Location(path); }

// Writes a file line before the first detail line of another file than that of the last file line.
class TFileLines {
public:
  // Only the last file is remembered, so callers must bring their records grouped by file; a file
  // met again after another would get a second file line. An empty path writes none and leaves the
  // remembered file as it was.
  void Before(const QString& path) {
    if (path.isEmpty() || (fAny && path == fLast)) return;
    Add(FileLine(path));
    fLast = path;
    fAny = true;
  }
  void Detail(const QString& path, const QString& line) {
    Before(path);
    Add(line);
  }

private:
  QString fLast;
  bool fAny = false;
};

QList<TStudentTD*> StudentsOf(const TStudentTDList* list) {
  QList<TStudentTD*> students;
  if (list)
    for (TStudentTD* student : list->Records()) students << student;
  return students;
}

QList<TStudentTD*> SortedStudents() {
  if (ListOfStudents) return *ListOfStudents;
  QList<TStudentTD*> students = StudentsOf(StudentTDList);
  // File name comes first because TFileLines needs the students of one file together. The stable
  // sort keeps students with equal file and name in list order.
  std::stable_sort(students.begin(), students.end(), [](const TStudentTD* a, const TStudentTD* b) {
    if (const int d = QString::compare(a->fFileName, b->fFileName, Qt::CaseSensitive)) return d < 0;
    return QString::compare(a->GetName(), b->GetName(), Qt::CaseSensitive) < 0;
  });
  return students;
}

QList<TClassSO*> ClassesSO() {
  QList<TClassSO*> classes;
  if (const TBaseNameList* list = ClassSO::ClassList())
    for (TBaseName* record : *list) classes << static_cast<TClassSO*>(record);
  return classes;
}

QString RollClassCodeOf(const TClassTD* aClass) {
  return TBaseName::CodeOf(aClass && aClass->fClassGroup ? aClass->fClassGroup->GetRollClass() : nullptr);
}
QString ClassNameText(const TClassTD* aClass) {
  return aClass && aClass->fClassName ? aClass->fClassName->NameListFormat() : QString();
}
// Null when the class, its class group or the group is missing; callers test for it before they
// use the group.
TGroupTD* GroupOf(const TClassTD* aClass) {
  return aClass && aClass->fClassGroup ? aClass->fClassGroup->GetGroup() : nullptr;
}
QString RollClassName(const TStudentTD* student) { return TStudentSet::NameOf(student->GetRollClassSet()); }

// Year-level and roll-class sections: one shape over the set each student has and the list it names.
struct TSetSection {
  // An empty string in the heading becomes a blank line in the report.
  QStringList heading;
  TBaseNameList* list;
  // A pointer to the getter, called on each student as (student->*section.set)(), which lets one
  // routine serve both year levels and roll classes.
  TStudentSet* (TStudentTT::*set)() const;
  // The first two texts are joined straight onto the student's name and so begin with a space; the
  // third is the closing line when the timetable has no such records.
  QString withText, noneText, emptySummary;
};

bool SetSection(const TSetSection& section) {
  for (const QString& line : section.heading) Add(line);
  bool passed = true;
  // With nothing recorded in the timetable there is nothing to compare with: the section passes
  // and ends with emptySummary in place of "Files ok".
  const bool recorded = section.list && !section.list->IsEmpty();
  if (recorded) {
    TFileLines files;
    for (const TStudentTD* student : SortedStudents()) {
      const TStudentSet* set = (student->*section.set)();
      // The line stays empty for a student whose set names a recorded code, and that emptiness is
      // what marks the student as being in order.
      QString line;
      if (!set)
        line = kDetail + student->NameFull() + section.noneText;
      else if (!section.list->ObjectFromCode(set->GetName()))
        line = kDetail + student->NameFull() + section.withText + set->GetName() +
               " which is not recorded in timetable file.";
      if (line.isEmpty()) continue;
      files.Detail(student->fFileName, line);
      passed = false;
    }
  }
  if (passed) Add(chrSpace + (recorded ? QStringLiteral("Files ok") : section.emptySummary));
  return passed;
}

// Stops at the first student who fails the test. No student list, or an empty one, counts as
// passed.
template <class TTest>
bool EveryStudent(TTest test) {
  if (StudentTDList)
    for (TStudentTD* student : StudentTDList->Records())
      if (!test(student)) return false;
  return true;
}

QString Titles(const TStudentFileTD* file) {
  // Three empty titles come out as ", , ", the text CheckSpareFieldTitles looks for to recognise a
  // file without titles. The separator must be changed in both places together.
  return file->fStudentSpareField1 + ", " + file->fStudentSpareField2 + ", " + file->fStudentSpareField3;
}

// The first class of each group in the student's combined list.
QList<TClassTD*> FirstClassPerGroup(TStudentTD* student) {
  QList<TClassTD*> firsts;
  QList<TGroupTD*> groups;
  for (TClassTD* aClass : student->GetListClasses()) {
    TGroupTD* group = GroupOf(aClass);
    // A second class of the same group is left out because it has the same period allocations;
    // walking them twice would report every period of the group as a clash. Classes without a
    // group have no allocations to walk.
    if (!group || groups.contains(group)) continue;
    groups << group;
    firsts << aClass;
  }
  return firsts;
}

// Each period met again walking the allocations of the classes' groups, until visit answers false.
template <class TVisit>
void PeriodsMetTwice(const QList<TClassTD*>& classes, TVisit visit) {
  QList<const TPeriodTD*> seen;
  for (const TClassTD* aClass : classes) {
    const TGroupTD* group = GroupOf(aClass);
    if (!group) continue;
    for (const TPeriodAllocatedTD* allocation : group->_ListPeriodsAllocated) {
      // Visited at the second and each later meeting, so three groups in one period call visit
      // twice for it.
      if (seen.contains(allocation->fPeriod)) {
        if (!visit(allocation->fPeriod)) return;
      } else {
        seen << allocation->fPeriod;
      }
    }
  }
}

bool FileTitlesDiffer(Qt::CaseSensitivity sensitivity) {
  if (!StudentFileTDList || StudentFileTDList->IsEmpty()) return false;
  // Every file is measured against the first. The report compares without regard to case and the
  // alert with it, so "House" against "HOUSE" is a difference for the alert alone.
  const QString first = Titles(StudentFileTDList->FirstItem());
  for (const TStudentFileTD* file : StudentFileTDList->Records())
    if (Titles(file).compare(first, sensitivity) != 0) return true;
  return false;
}

bool DuplicateStudentCodes() { return StudentTDList && StudentTDList->IfDuplicateCodes(); }
bool SeveralFilesLinked() { return StudentFileTDList && StudentFileTDList->Count() > 1; }

}  // namespace

// ---- the report ------------------------------------------------------------------------------------------

bool CheckYearLevelInformationRecordedinTimetableFile() {
  // The heading of this section also carries the title of the whole report, so it has to be the
  // first one written.
  return SetSection({{"Student Data Check", QString(), "YEAR LEVEL INFORMATION"},
                     YearLevelTDList,
                     &TStudentTT::GetYearLevelSet,
                     " with Year Level ",
                     " with no Year Level recorded.",
                     "The timetable file has no Year Levels recorded"});
}

bool CheckRollClassInformationRecordedinTimetableFile() {
  return SetSection({{QString(), "ROLL CLASS INFORMATION"},
                     RollClassTDList,
                     &TStudentTT::GetRollClassSet,
                     " with Roll Class ",
                     " with no Roll Class recorded.",
                     "The timetable file has no Roll Class recorded"});
}

bool CheckStudentClassCodesExistInTimetableFile() {
  QList<TClassSO*> classes = ClassesSO();
  // With no classes from student files the section is left out altogether, heading included.
  if (classes.isEmpty()) return true;
  Add(QString());
  Add("CLASS INFORMATION - CLASS, TEACHER AND ROOM CODES");
  // Some remarks below are written without failing the section. Comparing the line count with this
  // one keeps "Files ok" from following such a remark.
  const int afterHeading = ReportCount();
  // Brings the classes of one file together, which both the file lines and the search for repeated
  // codes depend on.
  SortClassSOListOnFileNameRollClassOrderAndClassCode(classes);
  bool passed = true;
  TFileLines files;
  QStringList remembered;
  QString previousFile;
  const QString classInformation = BranchLabelFromTaskTD(TIClassInformation);
  for (int i = 0; i < classes.size(); ++i) {
    const TClassSO* c = classes[i];
    // Repeats are looked for within one file; the same code in another file is not a repeat.
    if (i > 0 && c->fFileName != previousFile) remembered.clear();
    previousFile = c->fFileName;
    // Writes the line and fails the section. A direct call of files.Detail is a remark that leaves
    // the result alone.
    auto fail = [&](const QString& line) {
      files.Detail(c->fFileName, line);
      passed = false;
    };
    const QString code = c->GetCode(), rollClassCode = c->GetRollClassCode();
    // Found by code alone, in whatever roll class it lies, so that a message can tell the user
    // where the timetable has the class.
    const TClassTD* t = ClassObjFromClassNmCode(code);
    const QString d = t ? ClassNameText(t) : c->NameListFormat();
    const QString inTimetable =
        t ? " and Roll Class " + RollClassCodeOf(t) + " in " + classInformation + " in the timetable file."
          : QStringLiteral(".");
    // The class name must match in case. After that there are four outcomes: the class is in the
    // given roll class, the roll class is known but does not have the class, the roll class code
    // is unknown, or no roll class is given.
    if (ClassNameTDList && ClassNameTDList->ObjectFromCodeCaseSensitive(code)) {
      const TRollClassTD* rollClass = c->GetRollClass();
      if (rollClass && ClassObjFromRollClassAndClassCode(rollClass, code)) {
        // The class is where the student file says, so nothing fails. It is still remarked on when
        // such a class is alone in its class group and that group is not joined with others in an
        // MRCG; the first one found is enough.
        for (const TClassTD* like : ClassListFromRollClassCodeAndClassNameCode(rollClassCode, code).Copy()) {
          const TClassGroupTD* classGroup = like->fClassGroup;
          if (!classGroup || classGroup->ListClasses().Count() != 1) continue;
          if (classGroup->GetMRCG() && classGroup->GetMRCG()->ListClassGroups().Count() > 1) continue;
          const QString line = kDetail + "Class " + d + " in Roll Class " + rollClassCode +
                               " is in a single class group and is also in the student file.";
          if (!ReportHolds(line)) files.Detail(c->fFileName, line);
          break;
        }
      } else if (rollClass) {
        fail(t ? kDetail + "Class " + d + " is recorded in Roll Class " + rollClassCode +
                     " in the student file and Roll Class " + RollClassCodeOf(t) + " in " + classInformation +
                     " in the timetable file."
               : kDetail + "Class " + d + " and Roll Class " + rollClassCode +
                     " in student file is not recorded in timetable file.");
      } else if (!rollClassCode.isEmpty()) {
        fail(kDetail + "Class " + d + " is recorded in Roll Class " + rollClassCode + " in the student file" +
             inTimetable + " Roll Class " + rollClassCode + " is not recorded in the timetable file.");
      } else {
        fail(kDetail + "Class " + d + " has no roll class recorded in student file" + inTimetable);
      }
    } else if (!rollClassCode.isEmpty()) {
      fail(kDetail + "Class code " + code + " (case sensitive) is recorded in Roll Class " + rollClassCode +
           " in the student file and is not recorded in timetable file.");
    } else {
      fail(kDetail + "Class code " + code + " (case sensitive) is not recorded in timetable file.");
    }
    // Only a code that leads to no teacher is a failure; a class with no teacher code is accepted.
    // The room below is treated in the same way.
    if (!c->GetTeacher() && !c->GetTeacherCode().isEmpty())
      fail(kDetail + "Class " + d + " has a Teacher " + c->GetTeacherCode() + " not recorded in timetable file.");
    if (!c->GetRoom() && !c->GetRoomCode().isEmpty())
      fail(kDetail + "Class " + d + " has a Room " + c->GetRoomCode() + " not recorded in timetable file.");
    // A code seen earlier in the file is remarked on only when the line of this later class is
    // included, and it does not fail the section.
    if (TBaseName::IncludedOf(c->GetLine()) && remembered.contains(code))
      files.Detail(c->fFileName, kDetail + "Class " + code + " is repeated.");
    else
      remembered << code;
  }
  if (passed && ReportCount() == afterHeading) Add(chrSpace + "Files ok");
  return passed;
}

bool CheckSpareFieldTitles() {
  Add(QString());
  Add("SPARE FIELD TITLES");
  bool noSpareFields = true;
  const bool differ = FileTitlesDiffer(Qt::CaseInsensitive);
  if (StudentFileTDList && !StudentFileTDList->IsEmpty()) {
    const TStudentFileTD* first = StudentFileTDList->FirstItem();
    for (const TStudentFileTD* file : StudentFileTDList->Records()) {
      // Stays true only while every file so far has three empty titles.
      noSpareFields = noSpareFields && Titles(file) == QLatin1String(", , ");
      if (!MiscTD) continue;
      // The check also changes settings: a spare field title still empty in MiscTD is filled from
      // the first file, while one already set is kept. This happens whether or not the files
      // differ.
      for (auto [field, title] : {std::pair{&MiscTD->fStudentSpareField1, &first->fStudentSpareField1},
                                  std::pair{&MiscTD->fStudentSpareField2, &first->fStudentSpareField2},
                                  std::pair{&MiscTD->fStudentSpareField3, &first->fStudentSpareField3}})
        if (field->isEmpty() && !title->isEmpty()) *field = *title;
    }
  }
  if (!differ) {
    Add(chrSpace + (noSpareFields ? "No spare fields specified" : "Files ok"));
    return true;
  }
  Add(chrSpace + "There are differences between student files. The three titles in each file are: ");
  // The list needs no null test here, because FileTitlesDiffer answers true only for a list that
  // has files.
  for (TStudentFileTD* file : StudentFileTDList->Records()) {
    const QString titles = Titles(file);
    Add(FileLine(file->GetFileNamePresent()) +
        (titles == QLatin1String(", , ") ? QStringLiteral(": No spare field titles specified.")
                                        : ":  " + titles + "."));
  }
  return false;
}

bool CheckStudentsTakingTwoClassesFromSameGroup() {
  bool passed = true, headed = false, sameLeftOut = false;
  for (TStudentTD* student : StudentsOf(StudentTDList)) {
    const QList<TClassTD*> classes = student->GetListClasses();
    QList<TGroupTD*> groups;
    for (const TClassTD* a : classes) {
      if (!a->fClassName) continue;
      TGroupTD* group = GroupOf(a);
      if (!group) continue;
      // The first class met in a group only records the group; each further one is a finding.
      // Three classes in one group thus give two findings.
      if (!groups.contains(group)) {
        groups << group;
        continue;
      }
      passed = false;
      // The heading waits for the first finding, so a check that passes leaves nothing in the
      // report.
      if (!headed) {
        Add(QString());
        Add("STUDENT TAKING TWO CLASSES IN THE SAME GROUP (" + BranchLabelFromTaskTD(TIStudentsToClasses) + ")");
        headed = true;
      }
      // The partner: the first class of the group with another class name; failing that, the first other
      // class of the group, so that the student is always named.
      const TClassTD* partner = nullptr;
      const TClassTD* sameName = nullptr;
      int sameNamePassed = 0;
      // Searches the whole list from its start, as the partner may come before or after this
      // class.
      for (const TClassTD* b : classes) {
        if (b == a || !b->fClassName || GroupOf(b) != group) continue;
        if (b->fClassName != a->fClassName) {
          partner = b;
          break;
        }
        if (!sameName) sameName = b;
        ++sameNamePassed;
      }
      // Remembers that a class of the same name was passed over for a different one. For Maths,
      // Maths, Art in one group, the second Maths is paired with Art, and the closing line
      // "Excludes same classes" tells of the Maths left out.
      if (partner)
        sameLeftOut = sameLeftOut || sameNamePassed > 0;
      else
        partner = sameName;
      const QString line = chrSpace + student->NameFull() + " takes two classes in group " + group->GetCode() +
                           " (" + RollClassCodeOf(a) + " " + ClassNameText(a) + " and " + RollClassCodeOf(partner) +
                           " " + ClassNameText(partner) + ")";
      if (!ReportHolds(line)) Add(line);
    }
  }
  if (headed && sameLeftOut && !ReportHolds(chrSpace + "Excludes same classes")) Add(chrSpace + "Excludes same classes");
  return passed;
}

bool CheckStudentsTakingTwoClassesFromDiffGroupAtSameTime() {
  bool passed = true;
  for (TStudentTD* student : StudentsOf(StudentTDList)) {
    const QList<TClassTD*> all = student->GetListClasses();
    // Clashes are looked for with one class per group, but the names below come from the full
    // list, so all the student's classes in that period are shown.
    PeriodsMetTwice(FirstClassPerGroup(student), [&](const TPeriodTD* period) {
      // A result that is still true means no heading has been written yet, so this test must come
      // before passed is cleared.
      if (passed) {
        Add(QString());
        Add("STUDENTS ASSIGNED TO TWO CLASSES FROM DIFFERENT GROUPS AT THE SAME TIME");
      }
      passed = false;
      QStringList names;
      for (const TClassTD* aClass : all) {
        const TGroupTD* group = GroupOf(aClass);
        if (!group) continue;
        for (const TPeriodAllocatedTD* allocation : group->_ListPeriodsAllocated)
          if (allocation->fPeriod == period) names << aClass->GroupRowID() + " " + ClassNameText(aClass);
      }
      const QString line =
          chrSpace + student->NameFull() + " : " + names.join(" and ") + " on " + (period ? period->DayAndPeriodName() : QString());
      // Three groups in one period bring the same line twice, and the second is dropped here.
      if (!ReportHolds(line)) Add(line);
      return true;
    });
  }
  return passed;
}

bool CheckBandsHaveStudentsAssigned() {
  if (!BandTDList || BandTDList->IsEmpty()) return true;
  Add(QString());
  Add("BANDS TO HAVE STUDENTS ASSIGNED (" + BranchLabelFromTaskTD(TIStudentsToBands) + ")");
  bool passed = true;
  if (const TBandTDList* bands = BandList())
    for (const TBandTD* band : bands->Records())
      for (TBandSetTD* set : band->_ListBandSets) {
        const int n = NoStudentsInBandSet2(set, set->GetListClasses()), m = NoStudentsInBandSetRollClass(set);
        // The line gives the shortfall: 22 students in the set against 25 in its roll classes
        // reads "3 students to be assigned".
        if (n >= m) continue;
        Add(chrSpace + GetBandSetStr(band, set) + " has " + QString::number(m - n) + " students to be assigned.");
        passed = false;
      }
  if (passed) Add(chrSpace + "Nil");
  return passed;
}

bool CheckDuplicateStudentCodes() {
  if (!DuplicateStudentCodes()) return true;
  Add(QString());
  Add("DUPLICATE STUDENT CODES");
  Add("Timetables and class lists for these students may not be accurate until they are assigned unique codes");
  // The list is used without a null test, since DuplicateStudentCodes is true only when there is
  // one.
  for (const TStudentTD* student : StudentTDList->Records())
    if (StudentTDList->IfDuplicateCode(student->GetCode(), student->GetOrderNo() - 1))
      Add(chrSpace + student->NameFull() + "  File: " + FileNamePartOfLink(student->fFileName) +
          Location(student->fFileName));
  return false;
}

void CheckStudentFilesData() {
  if (slStudentFileCheck) slStudentFileCheck->clear();
  if (!StudentFileTDList || StudentFileTDList->IsEmpty()) {
    Add("No student files have been linked.");
    return;
  }
  // With a file missing no section is run; the report holds the one explanation, and the alert is
  // raised.
  if (StudentFileTDList->FileAbsent()) {
    Add("No data check is provided because one or more student files are absent (see " +
        BranchLabelFromTaskTD(TIStudentFiles) + ").");
    StudentCheckAlertActiveTD = true;
    return;
  }
  QList<TStudentTD*> students = SortedStudents();
  ListOfStudents = &students;
  // Clears the borrowed pointer however the function is left. It is declared after students and
  // therefore destroyed before them, so the pointer does not outlast the list.
  struct TRelease {
    ~TRelease() { ListOfStudents = nullptr; }
  } release;
  bool passed = CheckYearLevelInformationRecordedinTimetableFile();
  // The call stands to the left of && so that it runs whatever the result so far. The other way
  // round, the first failure would keep the later sections out of the report.
  passed = CheckRollClassInformationRecordedinTimetableFile() && passed;
  passed = CheckStudentClassCodesExistInTimetableFile() && passed;
  passed = CheckSpareFieldTitles() && passed;
  passed = CheckStudentsTakingTwoClassesFromSameGroup() && passed;
  passed = CheckStudentsTakingTwoClassesFromDiffGroupAtSameTime() && passed;
  CheckGroupsHaveStudentsAssigned();
  passed = CheckBandsHaveStudentsAssigned() && passed;
  if (SeveralFilesLinked()) passed = CheckDuplicateStudentCodes() && passed;
  // Only raised here: a report that passes leaves the flag as it was.
  if (!passed) StudentCheckAlertActiveTD = true;
}

// ---- multi-class groups and band sets with students not assigned -------------------------------------------

namespace {

// A group of an MRCG, or of a class group of two or more classes, with a multi-class-group class, in
// whose roll classes some included student takes none of its classes.
bool StudentsUnassigned(TGroupTD* group) {
  TClassGroupTD* first = group->ClassGroup();
  // An MRCG qualifies even without a class group; any other group needs a class group with at
  // least two classes.
  if (!group->GetMRCG() && (!first || first->ListClasses().Count() < 2)) return false;
  const QList<TClassTD*>& classes = group->GetListClasses();
  bool multiClass = false;
  for (const TClassTD* aClass : classes) multiClass = multiClass || aClass->TypeOfClass() == QLatin1String("S");
  if (!multiClass || !StudentTDList) return false;
  QStringList rollClasses;
  // Kept as codes because a student's roll class is known by the name of its set, and the two are
  // matched as text.
  for (const TRollClassTD* rollClass : group->GetListRollClasses()) rollClasses << TBaseName::CodeOf(rollClass);
  for (TStudentTD* student : StudentTDList->Records()) {
    if (!student->GetIncluded() || !rollClasses.contains(TStudentSet::NameOf(student->GetRollClassSet()))) continue;
    bool assigned = false;
    // One class of the group in the student's combined list is enough to count as assigned.
    for (const TClassTD* aClass : student->GetListClasses()) assigned = assigned || classes.contains(aClass);
    if (!assigned) return true;
  }
  return false;
}

}  // namespace

QStringList FillComboboxWithMultiClassGroupsStudentsUnassigned() {
  QStringList entries;
  if (!GroupTDList) return entries;
  for (TGroupTD* group : GroupTDList->Records()) {
    if (!StudentsUnassigned(group)) continue;
    // May be null for a group of an MRCG, since StudentsUnassigned insists on a class group only
    // where there is no MRCG.
    const TClassGroupTD* first = group->ClassGroup();
    entries << TBaseName::CodeOf(first ? first->GetRollClass() : nullptr) + " " + (first ? first->Block() : QString());
  }
  return entries;
}

QStringList FillComboboxWithBandSetsStudentsUnassigned() {
  QStringList entries;
  if (!BandTDList || !StudentTDList) return entries;
  for (TBandTD* band : BandTDList->Records())
    for (TBandSetTD* set : band->_ListBandSets) {
      bool unassigned = false;
      for (const TClassGroupTD* classGroup : set->_ListClassGroups) {
        const QString rollClass = TBaseName::CodeOf(classGroup->GetRollClass());
        for (TStudentTD* student : StudentTDList->Records())
          if (TStudentSet::NameOf(student->GetRollClassSet()) == rollClass && !student->IfInBandSet(set)) {
            unassigned = true;
            break;
          }
        // The break above leaves only the loop over students; this one ends the loop over class
        // groups, so a set is listed once however many students are missing.
        if (unassigned) break;
      }
      if (unassigned) entries << GetBandSetStr(band, set);
    }
  return entries;
}

bool CheckGroupsHaveStudentsAssigned() {
  QStringList groups = FillComboboxWithMultiClassGroupsStudentsUnassigned();
  for (QString& group : groups) group.prepend(chrSpace);
  // Without a report list the section is not written, but the result is still given.
  if (slStudentFileCheck) {
    *slStudentFileCheck << QString()
                        << "MULTI CLASS GROUPS TO HAVE STUDENT ASSIGNED (" + BranchLabelFromTaskTD(TIStudentsToClasses) + ")";
    *slStudentFileCheck << (groups.isEmpty() ? QStringList{chrSpace + "Nil"} : groups);
  }
  return groups.isEmpty();
}

bool CheckGroupsHaveStudentsAssignedAlertOnly() { return FillComboboxWithMultiClassGroupsStudentsUnassigned().isEmpty(); }

// ---- the alert -------------------------------------------------------------------------------------------

bool CheckYearLevelInformationRecordedinTimetableFileAlertOnly() {
  // Lighter than the section of the report: a student passes by having a year level set, and its
  // name is not looked up in the timetable. The roll class alert below works in the same way.
  return !YearLevelTDList || YearLevelTDList->IsEmpty() ||
         EveryStudent([](const TStudentTD* student) { return student->GetYearLevelSet() != nullptr; });
}

bool CheckRollClassInformationRecordedinTimetableFileAlertOnly() {
  return !RollClassTDList || RollClassTDList->IsEmpty() ||
         EveryStudent([](const TStudentTD* student) { return student->GetRollClassSet() != nullptr; });
}

// A multi-class-group class is the student's when it lies in the student's roll class, or its group (an
// MRCG) holds that roll class.
bool CheckStudentRollClassAndMultiRollClassGroupRollClassesALertOnly() {
  if (!RollClassTDList || RollClassTDList->IsEmpty()) return true;
  return EveryStudent([](const TStudentTD* student) {
    const QString rollClass = RollClassName(student);
    for (const TClassTD* aClass : student->_ListClassesS) {
      // A class in the student's own roll class needs no further test. For any other, the group
      // must belong to an MRCG and have the student's roll class among its own; one class that
      // fits neither fails the student.
      if (RollClassCodeOf(aClass) == rollClass) continue;
      TGroupTD* group = GroupOf(aClass);
      bool inGroup = false;
      if (group && group->GetMRCG())
        for (const TRollClassTD* member : group->GetListRollClasses())
          inGroup = inGroup || TBaseName::CodeOf(member) == rollClass;
      if (!inGroup) return false;
    }
    return true;
  });
}

bool CheckStudentClassCodesExistInTimetableFileAlertOnly() {
  for (const TClassSO* c : ClassesSO()) {
    const TRollClassTD* rollClass = c->GetRollClass();
    // Puts the failing conditions of the report section into one test. Repeated codes and single
    // class groups are not looked at, as they do not fail the report either.
    if (!ClassNameTDList || !ClassNameTDList->ObjectFromCodeCaseSensitive(c->GetCode()) || !rollClass ||
        !ClassObjFromRollClassAndClassCode(rollClass, c->GetCode()))
      return false;
    if (!c->GetTeacherCode().isEmpty() && !c->GetTeacher()) return false;
    if (!c->GetRoomCode().isEmpty() && !c->GetRoom()) return false;
  }
  return true;
}

bool CheckSpareFieldTitlesAlertOnly() { return !FileTitlesDiffer(Qt::CaseSensitive); }

bool CheckStudentsTakingTwoClassesFromDiffGroupAtSameTimeAlertOnly() {
  return EveryStudent([](TStudentTD* student) {
    bool clash = false;
    // The assignment inside the return sets the flag and answers false, which ends the walk at the
    // first clash. All classes are passed, not one per group, so two classes of the same group are
    // also caught once that group has an allocated period.
    PeriodsMetTwice(student->GetListClasses(), [&](const TPeriodTD*) { return !(clash = true); });
    return !clash;
  });
}

bool CheckBandsHaveStudentsAssignedAlertOnly() {
  if (!BandTDList || BandTDList->IsEmpty()) return true;
  if (const TBandTDList* bands = BandList())
    for (const TBandTD* band : bands->Records())
      for (TBandSetTD* set : band->_ListBandSets)
        if (NoStudentsInBandSet(set) < NoStudentsInBandSetRollClass(set)) return false;
  return true;
}

void CheckStudentFilesDataAlertOnly() {
  // With no files linked the flag is left untouched.
  if (!StudentFileTDList || StudentFileTDList->IsEmpty()) return;
  // The chain ends at the first failure. The test for absent files stands first so that the others
  // do not run on incomplete data.
  const bool passed = !StudentFileTDList->FileAbsent() && CheckYearLevelInformationRecordedinTimetableFileAlertOnly() &&
                      CheckRollClassInformationRecordedinTimetableFileAlertOnly() &&
                      CheckStudentRollClassAndMultiRollClassGroupRollClassesALertOnly() &&
                      CheckStudentClassCodesExistInTimetableFileAlertOnly() && CheckSpareFieldTitlesAlertOnly() &&
                      CheckStudentsTakingTwoClassesFromDiffGroupAtSameTimeAlertOnly() &&
                      CheckGroupsHaveStudentsAssignedAlertOnly() && CheckBandsHaveStudentsAssignedAlertOnly() &&
                      (!SeveralFilesLinked() || !DuplicateStudentCodes());
  // Set in both directions, so a pass also takes back an alert raised earlier.
  StudentCheckAlertActiveTD = !passed;
}

// ---- ineligible classes ----------------------------------------------------------------------------------

bool RemoveStudentsFromClassesIneligible() {
  // The opening lines are prepared in advance but reach slNotes only if some class is removed.
  QStringList notes{"The following students have been removed from classes they are no longer eligible for.",
                    "Reason: * Student no longer in roll class, ** Student Option class assigned and takes "
                    "precedence, *** Student assigned two classes in same group."};
  bool removed = false;
  auto removeNoted = [&](TStudentTD* student, TClassTD* aClass, const QString& mark) {
    student->RemoveClass(aClass);
    notes << mark + student->GetName() + " removed from the class " + TBaseName::CodeOf(aClass->fClassName) + " in " +
                 (aClass->fClassGroup ? aClass->fClassGroup->RollClassCodeAndBlock() : QString());
    removed = true;
  };
  for (TStudentTD* student : StudentsOf(StudentTDList)) {
    QList<TGroupTD*> optionGroups;
    for (const TClassTD* aClass : student->_ListClassesO) optionGroups << GroupOf(aClass);
    const QString rollClass = RollClassName(student);
    // Runs backwards because removing a class shortens the list, and the positions still to come
    // then keep their classes.
    for (int position = student->_ListClassesS.Count() - 1; position >= 0; --position) {
      // One turn can remove several like classes. If 5 classes shrink to 2 at position 4,
      // positions 3 and 2 no longer exist and are skipped.
      if (position >= student->_ListClassesS.Count()) continue;
      TClassTD* c = student->_ListClassesS.Items(position);
      if (!c || !c->fClassName) continue;
      TGroupTD* group = GroupOf(c);
      QString mark;
      // The first reason that applies gives the mark: an option class in the same group comes
      // first, then a group without the student's roll class, then a class of type "S" from
      // another roll class whose like classes include a core class.
      if (optionGroups.contains(group))
        mark = "** ";
      else if (!IfRollClassCodeInGroup(rollClass, group))
        mark = "* ";
      else if (RollClassCodeOf(c).compare(rollClass, Qt::CaseInsensitive) != 0 &&
               c->TypeOfClass() == QLatin1String("S") &&
               IfCoreClassInList(ClassListFromClassObjARollClassAndClassNameCodes(c).Copy()))
        mark = "* ";
      if (!mark.isEmpty()) {
        // The classes like this one that the student also has go with it, under the same mark.
        for (TClassTD* like : ClassListFromClassObjARollClassAndClassNameCodes(c).Copy())
          if (student->_ListClassesS.Contains(like)) removeNoted(student, like, mark);
        continue;
      }
      if (!group) continue;
      // Counted afresh for each class, since earlier turns may already have removed some of the
      // group's classes.
      int inGroup = 0;
      bool inOwnRollClass = false;
      for (const TClassTD* member : group->GetListClasses()) {
        if (!member->fClassName || !student->_ListClassesS.Contains(member)) continue;
        ++inGroup;
        inOwnRollClass = inOwnRollClass || RollClassCodeOf(member) == rollClass;
      }
      // A 7A student with one class from 7A and one from 7B in the same group loses the 7B class.
      // If both were from 7B, neither would go, because none is in the student's own roll class.
      if (inGroup >= 2 && inOwnRollClass && RollClassCodeOf(c) != rollClass) removeNoted(student, c, "*** ");
    }
  }
  // With nothing removed the student list is not marked as changed and no notes are written.
  if (!removed) return false;
  StudentTDList->SetChanged(true);
  ResetClassStudentsTD = true;
  for (const QString& line : notes) slNotesAdd(line);
  StudentTDList->SplitClasses();
  return true;
}

bool IfStudentTimetableTask() {
  // Without a project the task is NilT, which falls to the default and gives false.
  switch (Project ? Project->GetTaskTD() : NilT) {
    case TIStudentList:
    case TIClassesToStudents:
    case TIStudentsToClasses:
    case TIStudentsToBands:
    case TIStudentsInCommon:
    case TIStudentClassesSummary:
    case TRStudentTimetables:
    case TRStudentClassesAllocations:
    case TRTeacherClassLists:
    case TRRoomClassLists:
    case TRRollClassClassLists:
    case TRAllClassLists:
      return true;
    default:
      return false;
  }
}
