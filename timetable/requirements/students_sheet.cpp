/*
 * Builds one row per student from the recorded data, updates a sheet with those rows, and tests
 * what each row asks of the student's teachers, companions, class, rooms and totals. A
 * TStudentRowTest is made for a single row: Run() finds the student first, then turns the other
 * fields into members such as subject, teacher and second, and only then calls the combined tests
 * that read them. StudentClassesInOrder() supplies the classes for both the rows and the tests, so
 * the two agree on the number of periods.
 */
#include "timetable/requirements/students_sheet.h"

#include "core/student_set.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/requirements/requirement_lookups.h"
#include "timetable/requirements/requirement_sheet_routines.h"

namespace {

constexpr int kFields = 13;
// This is 14, beyond the fields 3 to 12 that Run() tests, so a combined fault is never laid to a
// single field.
constexpr int kCombination = kFields + 1;  // recorded, never named: a fault of the fields together

QString YearLevelName(const TStudentTD* AStudent) { return TStudentSet::NameOf(AStudent->GetYearLevelSet()); }

int PeriodsOfClasses(const QList<TClassTD*>& AClasses) {
  int sum = 0;
  for (const TClassTD* c : AClasses)
    if (c->GetClassGroup()) sum += c->GetClassGroup()->GetPeriods();
  return sum;
}

// Fields 5 to 9 stay empty, and Run() skips a test whose field is empty, so a row fresh from the
// data is tested only on what is filled here and on its classes.
TRequireRow StudentRow(const TStudentTD* AStudent) {
  TRequireRow row;
  row.Require[3] = AStudent->GetCode();
  row.Require[4] = AStudent->GetName();
  row.Require[10] = QString::number(PeriodsOfClasses(StudentClassesInOrder(AStudent)));
  row.Require[11] = YearLevelName(AStudent);
  row.Require[12] = AStudent->GetGender();
  return row;
}

TStudentTD* StudentObjFromCode(const QString& ACode) { return FirstWithCode(StudentList(), ACode); }

// The class name of the first class whose class name has the subject code.
TClassNameTD* SubjectObjFromCode(const QString& ACode) {
  if (ClassList())
    for (TClassTD* c : *ClassList())
      if (c->GetClassName() && c->GetClassName()->GetSubjectCode() == ACode) return c->GetClassName();
  return nullptr;
}

// The class name's code only has to begin with the subject code, so AR covers both AR1 and AR2.
bool OfSubject(const TClassTD* AClass, const QString& ASubject) {
  return AClass->GetClassName() && AClass->GetClassName()->GetCode().startsWith(ASubject);
}

// A null teacher and one with order number 0 or less both count as nobody.
bool RealTeacher(const TTeacherTD* ATeacher) { return ATeacher && ATeacher->GetOrderNo() > 0; }

QString ClassText(const TClassTD* AClass) { return TClassNameTD::NameListFormatOf(AClass->GetClassName()); }
QString Block(const TClassTD* AClass) { return TClassGroupTD::RollClassCodeAndBlockOf(AClass->GetClassGroup()); }

// A "~" before a code makes the requirement negative; the code is the trimmed rest.
QString Requirement(const QString& AField, bool& ANegative) {
  ANegative = AField.startsWith('~');
  return ANegative ? TrimBlanks(AField.mid(1)) : AField;
}

// One row's test, its student, and the fields that follow from it.
class TStudentRowTest {
public:
  // row and f refer straight into the sheet, so f shows the fields as they stand and the object
  // must not outlive that row. Members are set up in declared order, which is why row has to stay
  // ahead of f.
  TStudentRowTest(TRequirementSheet& S, int j) : S(S), j(j), row(S.Row(j)), f(row.Require) {}
  void Run();

private:
  void Fail(int AField, const QString& ARemark) { S.FirstFailure(j, AField, ARemark); }
  // Acts only while the row is Achieved: the first open matter keeps its remark, and a fault
  // already found is not softened.
  void NotCompleted(const QString& ARemark) {
    if (row.RequireResult == Achieved) S.SetResult(j, DataNotCompleted, ARemark);
  }
  bool Marked() const { return S.dataInCorrectSet.count(kCombination) > 0; }
  void TeacherOfSubject();
  void StudentOfSubject();
  void TeacherWithoutSubject();
  void StudentWithoutSubject();
  void Rooms();

  TRequirementSheet& S;
  int j;
  TRequireRow& row;
  const QString* f;
  TStudentTD* student = nullptr;
  QString name;
  QList<TClassTD*> classes;
  QString subject;  // empty: no known subject
  TTeacherTD* teacher = nullptr;
  bool negativeTeacher = false;
  TStudentTD* second = nullptr;
  bool negativeStudent = false;
};

void TStudentRowTest::Run() {
  if (f[3].isEmpty()) {
    Fail(3, FixFirst("Entering Student codes is mandatory."));
    S.CloseRow(j);
    return;
  }
  student = StudentObjFromCode(f[3]);
  if (!student) {
    Fail(3, FixFirst("This Student code (" + f[3] + ") is not recorded."));
  } else if (!f[4].isEmpty() && f[4] != student->GetName()) {
    Fail(4, FixFirst("The Student name (" + f[4] + ") is not consistent (" + student->GetName() + ")."));
  }
  // Everything below reads the student, so a row with an unknown code or a wrong name is closed
  // here.
  if (row.RequireResult != Achieved) {
    S.CloseRow(j);
    return;
  }
  name = student->NameListFormat();
  classes = StudentClassesInOrder(student);

  if (!f[5].isEmpty()) {
    // An unknown subject leaves subject empty, so the tests without a subject are the ones that
    // run later.
    if (SubjectObjFromCode(f[5]))
      subject = f[5];
    else
      Fail(5, "The subject code " + f[5] + " is not recorded in the data.");
  }
  if (!f[6].isEmpty()) {
    teacher = TeacherObjFromCode(Requirement(f[6], negativeTeacher));
    if (!teacher) Fail(6, "This Teacher code is not recorded.");
  }
  if (!f[7].isEmpty()) {
    // Only the first word after the optional ~ is the code, so ~S12 followed by a name looks for
    // S12 alone.
    const QString code = TrimBlanks(Requirement(f[7], negativeStudent).section(' ', 0, 0));
    second = StudentObjFromCode(code);
    if (!second) {
      Fail(7, "This Student code (" + code + ") is not recorded.");
    } else if (second == student) {
      Fail(7, "The Student code  and the second student code cannot be the same.");
      second = nullptr;
    }
  }
  if (!f[8].isEmpty()) {
    bool known = false, taken = false;
    if (ClassList())
      for (TClassTD* c : *ClassList())
        if (c->GetClassName() && c->GetClassName()->GetCode() == f[8]) {
          known = true;
          // Several classes can carry the same class name; being in one of them is enough.
          taken = taken || classes.contains(c);
        }
    if (!known)
      Fail(8, "The class code (" + f[8] + ") is not recorded.");
    else if (!taken)
      Fail(8, "The class (" + f[8] + ") is not taken by the student " + name + ".");
  }
  if (!subject.isEmpty()) {
    if (teacher) TeacherOfSubject();
    if (second && !Marked()) StudentOfSubject();
  } else {
    if (teacher) TeacherWithoutSubject();
    if (second && !Marked()) StudentWithoutSubject();
  }
  if (!f[9].isEmpty()) Rooms();
  if (!f[10].isEmpty()) {
    const int sum = PeriodsOfClasses(classes);
    if (!IsWholeNumber(f[10]))
      Fail(10, QStringLiteral("The number of periods must be a whole number >= zero."));
    else if (f[10].toInt() != sum)
      Fail(10, "The number of periods must be " + QString::number(f[10].toInt()) + " for the student " + name +
                   " who has " + QString::number(sum) + ".");
  }
  if (!f[11].isEmpty() && f[11] != YearLevelName(student))
    Fail(11, "The year level for the student " + name + " is " + YearLevelName(student) + " not " + f[11] + ".");
  if (!f[12].isEmpty() && f[12] != student->GetGender())
    Fail(12, "The recorded gender of the student " + name + " is " + student->GetGender() + ".");
  // Tested last and only on a row without findings. A student without classes is incomplete, and
  // otherwise the first class with periods left is named.
  if (row.RequireResult == Achieved) {
    if (classes.isEmpty()) {
      NotCompleted("The student " + student->GetFullName() + " / Yr " + YearLevelName(student) + " attends no classes.");
    } else {
      for (TClassTD* c : classes)
        if (PeriodsLeftOfClass(c) > 0) {
          NotCompleted("The student " + f[3] + " takes a class in " + Block(c) + " which has " +
                       QString::number(PeriodsLeftOfClass(c)) + " more period(s) to allocate.");
          break;
        }
    }
  }
  const bool marked = Marked();
  S.CloseRow(j);
  if (marked)
    row.RequireRemarksMessage += " There will be incorrect data from a combination of the fields from " +
                                 S.RequireHeading.value(5) + " to " + S.RequireHeading.value(8);
}

// Works in two stages. First the teachers recorded on the student's classes of the subject are
// counted, which decides for periods still open. Then each allocated period is checked by the
// teacher who takes it, as that one can differ from the class's teacher.
void TStudentRowTest::TeacherOfSubject() {
  const QString teacherName = teacher->NameListFormat();
  // withTeacher, withOther and without split the subject's classes between them, while toAllocate
  // counts across all three.
  int toAllocate = 0, withTeacher = 0, withOther = 0, without = 0;
  QString keptClass;
  QList<TClassTD*> gathered;
  for (TClassTD* c : classes) {
    if (!OfSubject(c, subject)) continue;
    if (PeriodsLeftOfClass(c) > 0) ++toAllocate;
    if (c->GetTeacher() == teacher) {
      if (withTeacher++ == 0) keptClass = ClassText(c);
      gathered << c;
    } else if (RealTeacher(c->GetTeacher())) {
      ++withOther;
      gathered << c;
    } else {
      ++without;
    }
  }
  if (withTeacher + withOther + without == 0) {
    Fail(kCombination, "The student " + name + " does not attend any classes for the subject " + subject + ".");
  } else if (toAllocate > 0) {
    // Once any class of the subject has periods left, ~T1 fails on one class of T1, and T1 fails
    // on one class of another teacher even if T1 has a class too.
    if (negativeTeacher && withTeacher > 0)
      Fail(kCombination, "The student " + name + " is in the class " + keptClass + " taken by the teacher " +
                             teacherName + ".");
    else if (!negativeTeacher && withOther > 0)
      Fail(kCombination, "The student " + name + " takes the subject " + f[5] +
                             " but it is not in the class taken by the teacher " + teacherName + ".");
  }
  if (without > 0)
    NotCompleted("There are " + QString::number(without) + " classes where the subject code " + subject +
                 " has no teacher recorded.");
  else if (toAllocate > 0)
    NotCompleted("There are " + QString::number(toAllocate) + " classes where the subject code " + subject +
                 " still has periods left to allocate.");
  if (Marked()) return;
  for (TClassTD* c : gathered) {
    for (TPeriodTD* period : AllocatedPeriodsOfClass(c)) {
      TTeacherTD* taking = c->TeacherFromPeriod(period);
      const QString when = period->DayAndPeriodNameListFormat();
      if (!RealTeacher(taking)) {
        NotCompleted("There is no teacher taking the class with the subject code " + subject + " on " + when + ".");
      } else if (!negativeTeacher && taking != teacher) {
        Fail(kCombination, "The teacher " + taking->NameListFormat() + " takes the class " + ClassText(c) + " on " +
                               when + ". " + teacherName + " needs to take that class.");
      } else if (negativeTeacher && taking == teacher) {
        Fail(kCombination, "The teacher " + teacherName + " takes the class " + ClassText(c) + " on " + when + ". " +
                               teacherName + " cannot take that class.");
      }
    }
    // Looked at after a class's periods, so a fault spares the remaining classes but not the rest
    // of this class's periods.
    if (row.RequireResult == DataIncorrect) break;
  }
}

// Compares the first class of the subject for each student by its text, so two classes with the
// same class name count as one. AR1 for both is a fault with ~, AR1 against AR2 is a fault without
// it, and a student without the subject only makes the row incomplete.
void TStudentRowTest::StudentOfSubject() {
  auto firstOfSubject = [&](const QList<TClassTD*>& AClasses) {
    for (TClassTD* c : AClasses)
      if (OfSubject(c, subject)) return ClassText(c);
    return QString();
  };
  const QString mine = firstOfSubject(classes);
  const QString theirs = firstOfSubject(StudentClassesInOrder(second));
  const QString secondName = second->NameListFormat();
  if (!mine.isEmpty() && !theirs.isEmpty()) {
    if (negativeStudent && mine == theirs)
      Fail(kCombination, "The student " + name + " is in the class " + mine + " with " + second->GetCode() + "/" +
                             second->GetName() + ".");
    else if (!negativeStudent && mine != theirs)
      Fail(kCombination, "The student " + name + " is in the class " + mine + ". The student " + secondName + " is in " +
                             theirs + ".");
  } else if (mine.isEmpty() && theirs.isEmpty()) {
    NotCompleted("Neither student is doing " + subject + ".");
  } else {
    NotCompleted("Only " + (mine.isEmpty() ? secondName : name) + " is doing " + subject + ".");
  }
}

void TStudentRowTest::TeacherWithoutSubject() {
  // Without a subject there is no telling which class the teacher should take, so a wanted teacher
  // leaves the row incomplete; only ~ can be tested, over all the classes.
  if (!negativeTeacher) {
    NotCompleted(QStringLiteral("A subject code needs to be entered if a teacher is listed, unless the teacher is not "
                                "to take any class that the student is in."));
    return;
  }
  QString teacherFind, unstaffedFind;
  for (TClassTD* c : classes) {
    const QString where = ClassText(c) + " in " + Block(c);
    if (PeriodsLeftOfClass(c) > 0) {
      if (c->GetTeacher() == teacher && teacherFind.isEmpty())
        teacherFind = where;
      else if (!RealTeacher(c->GetTeacher()) && teacherFind.isEmpty() && unstaffedFind.isEmpty())
        unstaffedFind = where;
    }
    // Once the teacher is found nothing later can change the outcome: a meeting with the teacher
    // is a fault, and a class without a teacher counts only when there was no such meeting.
    if (!teacherFind.isEmpty()) continue;
    for (TPeriodTD* period : AllocatedPeriodsOfClass(c)) {
      TTeacherTD* taking = c->TeacherFromPeriod(period);
      if (taking == teacher) {
        teacherFind = where + " on " + period->DayAndPeriodNameListFormat();
        break;
      }
      if (!RealTeacher(taking) && unstaffedFind.isEmpty())
        unstaffedFind = where + " on " + period->DayAndPeriodNameListFormat();
    }
  }
  const QString lead = "The student " + name + " is in the class ";
  const QString tail = " taken by the teacher " + teacher->NameListFormat() + ".";
  if (!teacherFind.isEmpty())
    Fail(kCombination, lead + teacherFind + tail);
  else if (!unstaffedFind.isEmpty())
    NotCompleted(lead + unstaffedFind + tail);
}

void TStudentRowTest::StudentWithoutSubject() {
  if (!negativeStudent) {
    Fail(kCombination, QStringLiteral("A subject code needs to be entered if a 2nd student is listed, unless the 2nd "
                                      "student is not to take any class that the student is in."));
    return;
  }
  const QList<TClassTD*> theirs = StudentClassesInOrder(second);
  int together = 0;
  QString first;
  // The classes themselves are compared here, not their names, so two classes of one name do not
  // put the students together.
  for (TClassTD* c : classes)
    if (c->GetClassName() && theirs.contains(c) && together++ == 0) first = ClassText(c);
  if (together > 0)
    Fail(kCombination, "The student " + name + " is not to be in a class that the student " + second->NameListFormat() +
                           " is also in such as " + first + ".");
}

void TStudentRowTest::Rooms() {
  bool negative = false;
  TListn missing;
  const QList<TRoomTD*> rooms = getTheRoomListFromCode(Requirement(f[9], negative), &missing);
  if (missing.count > 0) {
    Fail(9, QString::number(missing.count) + " room code(s) are not recorded, they are:- " + missing.missing + ".");
    return;
  }
  bool stop = false;
  for (TClassTD* c : classes) {
    for (TPeriodTD* period : AllocatedPeriodsOfClass(c)) {
      TRoomTD* room = c->RoomFromPeriod(period);
      const bool noRoom = !room || room == RmBlank;
      const bool listed = !noRoom && rooms.contains(room);
      // Remembered so that the check further down can tell a fault of this period from one that an
      // earlier field brought; only the former ends both loops.
      const bool wasAchieved = row.RequireResult == Achieved;
      if (negative && listed) {
        Fail(9, "The Student " + name + " is not to attend a class in the room " + room->NameListFormat() +
                    ". This student attends " + ClassText(c) + " in this room on " + period->DayAndPeriodCode() + ".");
      } else if (!negative && !listed) {
        // A period without a room is held against the student only while the row has no other
        // finding.
        if (noRoom && !wasAchieved) continue;
        Fail(9, "The Student " + name + " is not attending a class in one of the listed rooms. This student takes " +
                    ClassText(c) + " in " + TRoomTD::NameListFormatOf(room) + " on " + period->DayAndPeriodCode() +
                    ".");
      } else {
        continue;
      }
      if (wasAchieved && row.RequireResult != Achieved) {
        stop = true;
        break;
      }
    }
    if (stop) break;
  }
  // An incorrect row needs no word on open periods. For the rest, the class's own room stands for
  // the periods still to be placed: with R1, a class in R3 fails, and with ~R1 a class in R1
  // fails.
  if (row.RequireResult == DataIncorrect) return;
  for (TClassTD* c : classes) {
    TGroupTD* group = GroupOfClass(c);
    if (PeriodsLeftOfClass(c) < 1) continue;
    NotCompleted(QString::number(PeriodsLeftOfClass(c)) + " of the " + QString::number(group->Periods()) +
                 " periods are still to be allocated.");
    TRoomTD* room = c->GetRoom();
    // A class without a room settles nothing, so the search goes on; the first open class with a
    // room is the last one looked at.
    if (!room) continue;
    const bool listed = rooms.contains(room);
    if (negative && listed)
      S.FirstFailure(j, 9, "The student " + name + " is not to attend a class in the room " + room->NameListFormat() +
                               ". This student attends " + ClassText(c) + " in that room.", true);
    else if (!negative && !listed)
      S.FirstFailure(j, 9, "The student " + name + " is not attending a class in one of the listed rooms. This student attends " +
                               ClassText(c) + " in " + room->NameListFormat() + ".", true);
    break;
  }
}

}  // namespace

// Joins the five lists in this fixed order, keeping a class at its first place when it appears
// again. The order matters, as remarks name the first class that fits. AStudent must not be null.
QList<TClassTD*> StudentClassesInOrder(const TStudentTD* AStudent) {
  QList<TClassTD*> all;
  for (const auto* list : {&AStudent->_ListClassesE, &AStudent->_ListClassesO, &AStudent->_ListClassesS,
                           &AStudent->_ListClassesC, &AStudent->_ListClassesB})
    for (TClassTD* c : *list)
      if (!all.contains(c)) all << c;
  return all;
}

QList<TRequireRow> importAndSaveStudents() { return RowsOfList(StudentList(), StudentRow); }

void importStudents(TRequirementUpdate& AUpdate) {
  // Field 3, the student code, is what rows are matched on. The second set is exactly what
  // StudentRow() fills, so fields 5 to 9 are not in it.
  for (const TRequireRow& data : importAndSaveStudents()) AUpdate.MatchOrAppend(data, {3}, {3, 4, 10, 11, 12});
}

void analyseStudents(TRequirementSheet& S, bool notConstraintReport) {
  S.TestRows(notConstraintReport, [&](int j, TRequireRow&) { TStudentRowTest(S, j).Run(); });
}
