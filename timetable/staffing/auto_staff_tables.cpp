#include "timetable/staffing/auto_staff_tables.h"

#include <QHash>

#include "core/messages.h"
#include "core/number_date_utils.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

Array2DInteger minMatch;

int ProposedTeacherNo(int AClassNo) {
  if (minMatch.empty() || AClassNo < 0 || AClassNo >= int(minMatch[0].size())) return 0;
  return minMatch[0][std::size_t(AClassNo)];
}

namespace {

TTeacherTD* Proposed(const TClassTD* AClass) {
  const int no = ProposedTeacherNo(AClass->GetClassNo());
  return no > 0 && TeacherTDList ? TeacherTDList->ItemFromNumber(no) : nullptr;
}

int ClassLoad(const TClassTD* AClass) {
  const TClassGroupTD* cg = AClass->GetClassGroup();
  return cg ? cg->GetPeriods() * cg->GetLoad() : 0;
}

// The proposed classes of each teacher: classes without a teacher that the table gives one.
QHash<const TTeacherTD*, QList<TClassTD*>> ProposedClasses() {
  QHash<const TTeacherTD*, QList<TClassTD*>> proposed;
  if (TClassListTD* classes = ClassList())
    for (TClassTD* c : *classes)
      if (!c->GetTeacher())
        if (TTeacherTD* t = Proposed(c)) proposed[t] << c;
  return proposed;
}

}  // namespace

void TheLoads(TAdvStringGrid* asg) {
  if (!asg || !TeacherTDList) return;
  const auto proposed = ProposedClasses();
  asg->SetCells(1, 0, "Name PL / AL");
  int row = 0;
  for (TTeacherTD* t : TeacherTDList->Records()) {
    int load = t->LoadInfo();
    for (const TClassTD* c : proposed.value(t)) load += ClassLoad(c);
    asg->SetRowCount(row + 3);
    asg->SetCells(0, row + 1, QString::number(t->GetOrderNo()));
    asg->SetCells(1, row + 1, t->NameListFormat());
    asg->SetCells(2, row + 1, DecimalWrite(t->GetLoadProposed()));
    asg->SetCells(3, row + 1, DecimalWrite(load));
    row += 2;
  }
}

void loadComp(TAdvStringGrid* asg) {
  if (!asg) return;
  const auto proposed = ProposedClasses();
  asg->SetRowCount(1);
  asg->SetColCount(4);
  asg->SetRows(0, {"No.", "Name  P.L.", "New/Old", "Classes >>>"});
  if (!TeacherTDList) return;
  int row = 0;
  for (TTeacherTD* t : TeacherTDList->Records()) {
    const QList<TClassTD*> classes = proposed.value(t);
    if (classes.isEmpty()) continue;
    asg->SetRowCount(++row + 1);
    asg->SetCells(0, row, QString::number(t->GetOrderNo()));
    asg->SetCells(1, row, t->NameListFormat() + "  " + DecimalWrite(t->GetLoadProposed()));
    asg->SetCells(2, row, "New");
    for (int k = 0; k < classes.size(); ++k) {
      if (asg->ColCount() < 4 + k) asg->SetColCount(4 + k);
      const TClassGroupTD* cg = classes[k]->GetClassGroup();
      asg->SetCells(3 + k, row, TBaseName::CodeOf(cg ? cg->GetRollClass() : nullptr) + ' ' +
                                    TBaseName::CodeOf(classes[k]->GetClassName()));
    }
  }
}

void theYardDutyList(TAdvStringGrid* asg) {
  if (!asg || !YardDutyList()) return;
  int row = 0;
  for (const TYardDutyTD* duty : *YardDutyList()) {
    asg->SetRowCount(++row + 1);
    if (asg->ColCount() < 3) asg->SetColCount(3);
    const TYardDutyAreaTD* area = duty->GetArea();
    asg->SetCells(0, row, area ? area->NameListFormat() : QString());
    asg->SetCells(1, row, duty->GetYardDutySession() ? duty->GetYardDutySession()->DayAndSessionNameListFormat() : QString());
    asg->SetCells(2, row, duty->GetTeacher() ? duty->GetTeacher()->NameListFormat() : QString());
  }
}

void autoStaffList() {
  const auto proposed = ProposedClasses();
  slNotesAdd("ALLOCATION SUMMARY");
  int count = 0;
  for (const QList<TClassTD*>& classes : proposed) count += int(classes.size());
  slNotesAdd("      " + (count ? QString::number(count) + " classes proposed a teacher" : QStringLiteral("Nil")));
  slNotesAdd("");
  slNotesAdd("TEACHER CLASHES");
  slNotesAdd("      Nil");
}

QStringList PendingStaffingRoutines() {
  return {"TheLoads", "autoStaffList", "loadComp", "theYardDutyList"};
}
