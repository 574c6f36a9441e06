/*
 * Builds four tab-separated tables in memory and saves them: classes, blocks, timetable and class
 * membership. The tables refer to one another by class code, so the spelling must agree
 * everywhere: EdumateCode for ordinary classes, a ROLL_ prefix for roll classes and a Duty_ prefix
 * for yard duty areas. TTabRows cleans the values, joins them with tabs and turns away repeated
 * rows unless told otherwise. ExportEdumate puts the header row into a table first and leaves rows
 * in the order they were added, with no sorting.
 */
#include "exchange/export/targets/edumate_export.h"

#include <QSet>

#include "core/student_set.h"
#include "exchange/export/export_walks.h"
#include "exchange/export/export_writer.h"
#include "exchange/export/targets/target_helpers.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

namespace {

using namespace ExportValues;

// Edumate's class code: the class-name code with every blank as "_".
QString EdumateCode(const TClassNameTD* AClassName) { return Code(AClassName).replace(' ', '_'); }

// A null teacher, the TchrBlank placeholder and a teacher with an empty code all come out as NT,
// so the column is never left empty.
QString TeacherOrNT(const TTeacherTD* ATeacher) {
  const QString code = ATeacher && ATeacher != TchrBlank ? ATeacher->GetCode() : QString();
  return code.isEmpty() ? QStringLiteral("NT") : code;
}

// Tab-separated rows written as they stand; a tab or line break inside a value would split the row, so
// it becomes a blank.
class TTabRows {
public:
  // AIgnoreCase affects the comparison alone; the written row keeps the letter case of the one
  // that came first.
  explicit TTabRows(bool AIgnoreCase = false) : fIgnoreCase(AIgnoreCase) {}
  // False when an equal row is held (when distinct).
  bool Add(const QStringList& AFields, bool ADistinct = true) {
    QString line;
    for (int i = 0; i < AFields.size(); ++i) {
      QString value = AFields.at(i);
      value.replace('\t', ' ').replace('\r', ' ').replace('\n', ' ');
      if (i > 0) line += '\t';
      line += value;
    }
    // In a table that ignores case, a row with 12ENG is refused once the same row with 12Eng is
    // held.
    const QString seen = fIgnoreCase ? line.toCaseFolded() : line;
    if (ADistinct && fSeen.contains(seen)) return false;
    // Rows added with ADistinct false are recorded too, so a later distinct Add of an equal row is
    // still refused.
    fSeen.insert(seen);
    fLines.AddLiteral(line);
    return true;
  }
  void Save(const QString& AFileName) const { SaveCodePage(fLines, AFileName); }

private:
  bool fIgnoreCase;
  // Holds the comparison form of the rows in fLines, case-folded when fIgnoreCase is set, so the
  // two must be filled together.
  QSet<QString> fSeen;
  TExportLines fLines;
};

}  // namespace

void ExportEdumate() {
  TTabRows classes, blocks(true);
  classes.Add({"class_code", "class_Name", "class_type", "default_teacher", "link"});
  blocks.Add({"form", "code", "block", "class_code"});
  for (const TRollClassTD* rollClass : RollClassList()->Records()) {
    // The prefix keeps a roll class apart from an ordinary class with the same code. Membership
    // rows and the link column below use it too.
    const QString roll = QStringLiteral("ROLL_") + rollClass->GetCode();
    classes.Add({roll, roll, QStringLiteral("Timetable"), QStringLiteral("NT"), QString()});
  }
  for (TClassGroupTD* classGroup : ClassGroupList()->Records()) {
    const QString rollCode = Code(classGroup->GetRollClass());
    const TMRCGTD* mrcg = classGroup->GetGroup() ? classGroup->GetGroup()->GetMRCG() : nullptr;
    const QString yearLevel = Code(classGroup->GetRollClass() ? classGroup->GetRollClass()->GetYearLevel() : nullptr);
    const bool single = classGroup->ListClasses().Count() == 1;
    for (const TClassTD* aClass : classGroup->ListClasses()) {
      const QString code = EdumateCode(aClass->GetClassName());
      // The link is filled only when the class group has no MRCG of its own and holds exactly one
      // class: a lone class under roll class 7A links to ROLL_7A. The condition covers the whole
      // "or" expression, so either an MRCG or a second class leaves the link empty.
      classes.Add({code, TBaseName::NameOf(aClass->GetClassName()), QStringLiteral("Normal"), TeacherOrNT(aClass->GetTeacher()),
                   classGroup->GetMRCG() || !single ? QString() : QStringLiteral("ROLL_") + rollCode});
      // The group's MRCG decides whether labels are used at all, and an order number below 1
      // counts as none. The row then falls back to the roll class code and the class group's
      // block.
      if (mrcg && mrcg->GetOrderNo() >= 1) {
        // The class group's own MRCG supplies the labels when it has one, otherwise the group's
        // does.
        const TMRCGTD* labels = classGroup->GetMRCG() ? classGroup->GetMRCG() : mrcg;
        blocks.Add({yearLevel, labels->GetNameLabel(), labels->GetCodeLabel(), code});
      } else
        blocks.Add({yearLevel, rollCode, classGroup->Block(), code});
    }
  }
  // Several duties in one area produce the same row, and the distinct check reduces them to one
  // class.
  for (const TYardDutyTD* duty : *YardDutyList())
    classes.Add({QStringLiteral("Duty_") + Code(duty->GetArea()), TBaseName::NameOf(duty->GetArea()),
                 QStringLiteral("Duties"), QStringLiteral("NT")});
  classes.Save(QStringLiteral("Classes.txt"));
  blocks.Save(QStringLiteral("Blocks.txt"));

  TTabRows timetable;
  timetable.Add({"cycle_day_index", "period_short_name", "class_code", "room_code", "teacher_short_name"});
  TLesson lesson;
  for (TPeriodTD* period : PeriodList()->Records())
    for (TClassTD* aClass : *ClassList())
      if (LessonAt(aClass, period, lesson)) {
        // RmBlank is a placeholder room, so it is treated like a missing room and written as NR
        // below.
        const QString room = lesson.Room && lesson.Room != RmBlank ? lesson.Room->GetCode() : QString();
        timetable.Add({DayNoStr(period), period->GetCode(), EdumateCode(lesson.ClassName),
                       room.isEmpty() ? QStringLiteral("NR") : room, TeacherOrNT(lesson.Teacher)});
      }
  for (const TYardDutyTD* duty : *YardDutyList()) {
    TYardDutySessionTD* session = duty->GetYardDutySession();
    // The Duty_ code matches the class row written for the same area above. A duty without a
    // session is still written, with an empty period name.
    timetable.Add({DayNoStr(session ? session->GetPeriod() : nullptr), session ? session->GetSessionCode() : QString(),
                   QStringLiteral("Duty_") + Code(duty->GetArea()), QStringLiteral("NR"), TeacherOrNT(duty->GetTeacher())});
  }
  timetable.Save(QStringLiteral("Timetable.txt"));

  TTabRows membership;
  membership.Add({"student_number", "class_code"});
  for (TStudentTD* student : StudentList()->Records()) {
    for (const TClassTD* aClass : student->GetListClasses())
      membership.Add({student->GetCode(), EdumateCode(aClass->GetClassName())});
    // Passing false skips the distinct check, so the roll class row is written for a student
    // whatever the table already holds.
    membership.Add({student->GetCode(), QStringLiteral("ROLL_") + TStudentSet::NameOf(student->GetRollClassSet())}, false);
  }
  membership.Save(QStringLiteral("ClassMembership.txt"));
}
