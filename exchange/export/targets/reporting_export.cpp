/*
 * Turns the timetable's students, teachers, classes and lessons into the import files of three
 * student reporting systems. The usual path is to walk the model, form each row as a list of
 * fields, drop repeats through a row set, sort, put the heading in front and write the file.
 * Columns the timetable has no value for are filled with blanks so that rows keep the width of
 * their heading. The lesson file of ExportSwift is built differently: its fields are encoded
 * beforehand, cached and joined by hand, because every student is combined with every period.
 */
#include "exchange/export/targets/reporting_export.h"

#include <QFile>
#include <QHash>
#include <QSet>

#include "exchange/export/export_unit.h"
#include "exchange/export/export_walks.h"
#include "exchange/export/export_writer.h"
#include "exchange/export/targets/target_rows.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"

namespace {

QString SetName(const TStudentSet* ASet) { return TStudentSet::NameOf(ASet); }
// A null class name gives an empty text here and in SubjectName, so a row keeps its column when a
// class has no name.
QString SubjectCode(const TClassNameTD* AClassName) { return AClassName ? AClassName->GetSubjectCode() : QString(); }
QString SubjectName(const TClassNameTD* AClassName) { return AClassName ? AClassName->GetSubjectName() : QString(); }
// Pads a row over columns that have no value; the count must match the heading, or the later
// values move under the wrong column.
QStringList Blanks(int ACount) { return QStringList(ACount, QString()); }
// Splits a heading list at every comma, so a column title cannot itself contain one.
QStringList Names(const char* AList) { return QString::fromLatin1(AList).split(QLatin1Char(',')); }
QString Quoted(const QStringList& AFields) { return ExportLine(AFields, true, 0, TCommaRule::Rfc4180); }

// Every class of the class-group list, class group by class group.
template <typename TVisit>
void ForEachClassOfClassGroups(TVisit AVisit) {
  // Classes are reached through their class groups, so a class that is in no group's list is not
  // visited.
  for (TClassGroupTD* classGroup : ClassGroupList()->Records())
    for (TClassTD* aClass : *classGroup->GetListClasses()) AVisit(aClass);
}

}  // namespace

bool ExportReportCard(bool, int ADelimiter) {
  TExportLines lines(true, 1, TCommaRule::Rfc4180);
  TStudentRowSet studentRows;
  ForEachEnrolment([&](TStudentTD* AStudent, TClassTD* AClass) {
    const TTeacherTD* teacher = AClass->GetTeacher();
    // An enrolment is left out when its class has no teacher or the teacher's code is empty; the
    // teacher fields below are then read without further checks.
    if (!teacher || teacher->GetCode().isEmpty()) return;
    const TClassNameTD* className = AClass->GetClassName();
    // Fifteen fields and three blanks make the eighteen columns of the heading; the blanks stand
    // under the three Staff columns at the end.
    const QStringList row = QStringList{AStudent->GetCode(), AStudent->GetFamilyName(), AStudent->GetFirstName(),
                                        AStudent->GetFirstName() + QLatin1Char(' ') + AStudent->GetMiddleName(),
                                        AStudent->GetGender(), SetName(AStudent->GetYearLevelSet()),
                                        SetName(AStudent->GetHouseSet()), SubjectCode(className), CodeText(className),
                                        CodeText(RollClassOfClass(AClass)), teacher->GetCode(), QStringLiteral("M"),
                                        teacher->GetFirstName(), teacher->GetFamilyName(),
                                        NameText(className ? className->GetFaculty() : nullptr)} +
                            Blanks(3);
    // Repeats are judged per student on the formed line, so two classes that would print the same
    // row for a student give one row.
    if (studentRows.Take(AStudent, ExportLine(row, true, 1, TCommaRule::Rfc4180))) lines.Add(row);
  });
  lines.SortByKey();
  // The heading goes in after the sort; added earlier, it would be sorted in among the students.
  lines.InsertLiteral(0, ExportLine(Names("Student ID (Student),Surname (Student),Given Name Preferred (Student),Given "
                                          "Names (Student),Sex (Student),Scholastic Year (Student),Description(House "
                                          "Group),Course Code (Stud Class),Class Name,Roll Class (Student),Teacher,"
                                          "Title(Teacher),Given Name Preferred(Teacher),Surname Preferred(Teacher),"
                                          "Department Name(Department),Title(Staff),Given Name Preferred(Staff),"
                                          "Surname(Staff)"),
                                    true, ADelimiter, TCommaRule::Rfc4180));
  WriteExportFile(lines, QStringLiteral("ReportCard.txt"));
  return true;
}

bool ExportSTAR(bool, int) {
  TExportLines staff, users;
  // This list is never sorted, so its heading can go in first and the rows follow in teacher list
  // order.
  users.AddLiteral(Quoted(Names("UserName,StaffNo,Password,AccessLevel,LastLogin,NumLogin")));
  for (TTeacherTD* teacher : TeacherList()->Records()) {
    // The blanks place the e-mail: three fields and seven blanks put it in column eleven, and two
    // more complete the thirteen columns.
    staff.Add(QStringList{teacher->GetCode(), teacher->GetFamilyName(), teacher->GetFirstName()} + Blanks(7) +
              QStringList{teacher->GetEmail()} + Blanks(2));
    users.Add(QStringList{QString(), teacher->GetCode()} + Blanks(4));
  }
  staff.SortByFirstField();
  staff.InsertLiteral(0, Quoted(Names("StaffNo,Surname,First Name,Title,DateBirth,Sex,Address,PostCode,Phone,Mobile,"
                                      "Email,Archive,SupportStaff")));
  WriteExportFile(staff, QStringLiteral("staff.csv"));
  WriteExportFile(users, QStringLiteral("user.csv"));

  TExportLines homeroom;
  homeroom.AddLiteral(Quoted(Names("Name,StaffNo,YearLevel,Archive,Year11n12")));
  // The homeroom file has no data from the timetable, just its heading and one row of five blank
  // fields.
  homeroom.Add(Blanks(5));
  WriteExportFile(homeroom, QStringLiteral("homeroom.csv"));

  TExportLines students;
  // The row is 6 fields, 4 blanks, the e-mail, 3 blanks, 2 fields and 4 blanks, which makes 20
  // columns with the e-mail as the eleventh and the home group as the fifteenth.
  for (TStudentTD* student : StudentList()->Records())
    students.Add(QStringList{student->GetCode(), student->GetFamilyName(), student->GetFirstName(),
                             student->GetMiddleName(), QString(), student->GetGender()} +
                 Blanks(4) + QStringList{student->GetEmail()} + Blanks(3) +
                 QStringList{SetName(student->GetHomeGroupSet()),
                             QStringLiteral("Year ") + SetName(student->GetYearLevelSet())} +
                 Blanks(4));
  students.SortByFirstField();
  students.InsertLiteral(0, Quoted(Names("StudentNo,Surname,FirstName,MiddleName,DateBirth,Sex,Address,PostCode,Phone,"
                                         "EmergencyContact,Email,HomeLanguage,Religion,Health,HomeRoom,YearLevel,"
                                         "Archive,RegNo,FamilyID,VSN")));
  WriteExportFile(students, QStringLiteral("student.csv"));

  TExportLines subjectClasses;
  TStudentRowSet studentRows;
  ForEachEnrolment([&](TStudentTD* AStudent, TClassTD* AClass) {
    // Without a class name there is no code to report, so the enrolment is skipped before the row
    // dereferences it.
    if (!AClass->GetClassName()) return;
    // The SubjectCode column of this file takes the class-name code, as it does in the subject and
    // teacher-class files, so the three files agree on the value. Year and Term stay blank.
    const QStringList row = {AStudent->GetCode(), AClass->GetClassName()->GetCode(), QString(), QString()};
    if (studentRows.Take(AStudent, Quoted(row))) subjectClasses.Add(row);
  });
  subjectClasses.SortByFirstField();
  subjectClasses.InsertLiteral(0, Quoted(Names("StudentNo,SubjectCode,Year,Term")));
  WriteExportFile(subjectClasses, QStringLiteral("student-subject-class.csv"));

  TExportLines subjects, teacherClasses, comments, tasks;
  teacherClasses.AddLiteral(Quoted(Names("SubjectCode,Term,Year,StaffNo,ReportStatus,ReportType")));
  comments.AddLiteral(Quoted(Names("CommentID,Comments,UserName,SubjectName,Category,YearLevel,Level")));
  tasks.AddLiteral(Quoted(Names("AssessmentID,Items,Keys,SubjectName,YearLevel,Level,Type,Archive,Term,"
                                "DetailDescription,ReportingLevel")));
  // One walk fills four files. Each class adds a row to each of them, with blanks where its name,
  // teacher or year level is missing, and no check for repeats is made here.
  ForEachClassOfClassGroups([&](TClassTD* AClass) {
    const TClassNameTD* className = AClass->GetClassName();
    const QString yearLevel = CodeText(YearLevelOfClass(AClass));
    subjects.Add(QStringList{SubjectName(className), CodeText(className), QStringLiteral("Year ") + yearLevel} + Blanks(7));
    teacherClasses.Add({CodeText(className), QString(), QString(), CodeText(AClass->GetTeacher()), QString(), QString()});
    comments.Add(Blanks(3) + QStringList{SubjectName(className), QString(), yearLevel, QString()});
    tasks.Add(Blanks(3) + QStringList{SubjectName(className), yearLevel} + Blanks(6));
  });
  // Of the four lists only this one is sorted, which is why its heading is inserted afterwards
  // while the other three received theirs before the walk.
  subjects.SortByFirstField();
  subjects.InsertLiteral(0, Quoted(Names("SubjectName,SubjectCode,YearLevel,Description,Archive,ListOrder,PageBreak,"
                                         "PrintOpt,DomainKey,Display")));
  WriteExportFile(subjects, QStringLiteral("subject.csv"));
  WriteExportFile(teacherClasses, QStringLiteral("teacher-class.csv"));
  WriteExportFile(comments, QStringLiteral("comment.csv"));
  WriteExportFile(tasks, QStringLiteral("assessment-task.csv"));
  return true;
}

namespace {

// Whether the student holds the class as one of the five types.
bool Typed(const TStudentTD* AStudent, const TClassTD* AClass) {
  return AStudent->_ListClassesE.Contains(AClass) || AStudent->_ListClassesS.Contains(AClass) ||
         AStudent->_ListClassesB.Contains(AClass) || AStudent->_ListClassesC.Contains(AClass) ||
         AStudent->_ListClassesO.Contains(AClass);
}

// A value in double quotes with nothing removed from it.
QString QuotedAsItIs(QString AValue) {
  // A quote inside the value is doubled, so 5"A becomes "5""A". The parameter is taken by value
  // because replace changes it in place.
  return QLatin1Char('"') + AValue.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}
QString QuotedField(const QString& AValue) { return ExportField(AValue, true, 0, TCommaRule::Rfc4180); }

}  // namespace

bool ExportSwift(bool, int) {
  TExportLines classes;
  // One set serves the whole file here, not one per student; the student code is the first field
  // of each row, so different codes still keep rows apart.
  TRowSet taken;
  ForEachEnrolment([&](TStudentTD* AStudent, TClassTD* AClass) {
    const TClassNameTD* className = AClass->GetClassName();
    const QStringList row = {AStudent->GetCode(), AStudent->GetFirstName() + QLatin1Char('.') + AStudent->GetFamilyName(),
                             SetName(AStudent->GetHouseSet()), QString(), CodeText(className), NameText(className),
                             CodeText(YearLevelOfClass(AClass))};
    if (taken.Take(Quoted(row))) classes.Add(row);
  });
  classes.SortByFirstField();
  classes.InsertLiteral(0, Quoted(Names("Code,Name,HouseID,Campus,ClassCode,ClassDescription,StudentYearLevel")));
  WriteExportFile(classes, QStringLiteral("SWIFTA.csv"));

  // One row per typed class of a student at each period its group is allocated; the first field is the
  // year level of the class's roll class, and the rows are sorted on it.
  QList<std::pair<QString, QString>> rows;
  // The periods each group is allocated at, tested once per group rather than once per student.
  QHash<const TGroupTD*, QSet<const TPeriodTD*>> periodsOfGroup;
  // Returns the periods of a group, working them out on the first request and keeping them. The
  // whole period list is tested once per group, after which each student needs just a set lookup.
  const auto allocatedAt = [&](const TGroupTD* AGroup) -> QSet<const TPeriodTD*> {
    auto found = periodsOfGroup.find(AGroup);
    if (found == periodsOfGroup.end()) {
      QSet<const TPeriodTD*> periods;
      for (const TPeriodTD* period : PeriodList()->Records())
        if (AGroup->IfPeriodAllocated(period)) periods.insert(period);
      found = periodsOfGroup.insert(AGroup, periods);
    }
    return *found;
  };
  // What a row takes from its period and from its class, formed once.
  struct TPeriodText {
    QString day, periodNo, dayNo;
  };
  // Filled in PeriodList order, one entry per period. The student loop below reads it by position,
  // so both must walk the same list in the same order.
  QList<TPeriodText> periodTexts;
  for (TPeriodTD* period : PeriodList()->Records())
    periodTexts.append({QuotedField(CodeText(period->GetDay())), QString::number(PeriodNo(period)), DayNoStr(period)});
  struct TClassText {
    QString yearLevel, code, subject, subjectQuoted, block, name;
  };
  QHash<const TClassTD*, TClassText> classTexts;
  // Forms the encoded texts of a class on first use. It dereferences the class group for the block
  // number, so it may be called only for classes that have one; the filter on typed classes below
  // ensures that. The result is returned by value, because a later insert can move the entries of
  // the hash.
  const auto classText = [&](const TClassTD* AClass) -> TClassText {
    auto found = classTexts.constFind(AClass);
    if (found != classTexts.constEnd()) return *found;
    const TClassNameTD* className = AClass->GetClassName();
    const QString subject = SubjectCode(className);
    return classTexts.insert(AClass, {QuotedField(CodeText(YearLevelOfClass(AClass))), QuotedField(CodeText(className)),
                                      subject, QuotedAsItIs(subject),
                                      QuotedAsItIs(QString::number(AClass->GetClassGroup()->GetBlockNo())),
                                      QuotedField(NameText(className))}).value();
  };
  const QChar comma(u',');
  for (TStudentTD* student : StudentList()->Records()) {
    // The student's typed classes with a group, in the student's order.
    QList<std::pair<TClassTD*, QSet<const TPeriodTD*>>> typed;  // the sets are shared, not copied
    for (TClassTD* aClass : student->GetListClasses()) {
      const TClassGroupTD* classGroup = aClass->GetClassGroup();
      const TGroupTD* group = classGroup ? classGroup->GetGroup() : nullptr;
      // Classes without a group have no allocated periods and classes held under none of the five
      // types are not wanted, so both are dropped before the period loop.
      if (group && Typed(student, aClass)) typed.append({aClass, allocatedAt(group)});
    }
    if (typed.isEmpty()) continue;
    const QString studentCode = QuotedField(student->GetCode());
    int p = 0;
    for (TPeriodTD* period : PeriodList()->Records()) {
      // The index advances at the top of each pass, before anything can be skipped, which keeps it
      // in step with the period.
      const TPeriodText& at = periodTexts.at(p++);
      // A fresh set for each student and period, so only repeats within the same period are
      // dropped.
      TRowSet periodRows;
      for (const auto& [aClass, allocated] : typed) {
        if (!allocated.contains(period)) continue;
        const TClassText text = classText(aClass);
        // Teacher and room are asked for by period because they can differ between the periods of
        // one class, so they cannot be cached with the class texts.
        const QString teacher = CodeText(aClass->TeacherFromPeriod(period));
        const QString room = CodeText(aClass->RoomFromPeriod(period));
        const QString withTeacher = text.subject + QLatin1Char(' ') + teacher;
        // The fifteen fields in heading order, each already encoded. With subject MAT, teacher SMI
        // and room B1, the thirteenth is "MAT SMI" and the fourteenth "MAT SMI B1".
        const QString fields[] = {text.yearLevel, studentCode, at.day, text.code, at.periodNo, QStringLiteral("\" \""),
                                  text.subjectQuoted, QuotedAsItIs(teacher), QuotedAsItIs(room), at.dayNo, at.periodNo,
                                  text.block, QuotedField(withTeacher), QuotedField(withTeacher + QLatin1Char(' ') + room),
                                  text.name};
        QString row;
        row.reserve(200);
        for (const QString& field : fields) {
          // Comparing addresses tells the first field from the rest, so a comma goes between
          // fields and none leads the row.
          if (&field != fields) row += comma;
          row += field;
        }
        if (periodRows.Take(row)) rows.append({text.yearLevel, row});
      }
    }
  }
  // The sort must be stable: rows of equal year level then stay in student order and, within a
  // student, in period order.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto& a, const auto& b) { return CompareExportKeys(a.first, b.first) < 0; });
  TExportLines lessons;
  lessons.AddLiteral(Quoted(Names("yearlevel,studentcode,day,Class Code,period,Howmanyperiods,subject,teacher,room,d,p,"
                                  "blockHeader,ClassWRoom,Class,subjectname")));
  // The rows are finished text; passing them as fields would encode their quotes a second time.
  for (const auto& row : rows) lessons.AddLiteral(row.second);
  WriteExportFile(lessons, QStringLiteral("SWIFTB.csv"));
  // The second file holds the same lines: copied, not formed and encoded again.
  const QString second = ExportPath(ExportFolder, QStringLiteral("SWIFTC.csv"));
  // QFile::copy does not overwrite, so a file left by an earlier export would make the copy fail.
  // A failed copy is raised as an export error.
  DeleteExportFile(second);
  if (!QFile::copy(ExportPath(ExportFolder, QStringLiteral("SWIFTB.csv")), second)) throw TExportFileError(second);
  return true;
}
