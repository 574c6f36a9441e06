#include "timetable/screens/ti_class_information_unit.h"

#include <QComboBox>
#include <QLabel>

#include "core/list_kinds.h"
#include "core/messages.h"
#include "core/system_services.h"
#include "core/text_utils.h"
#include "core/the_number.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/radio_group.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/screens/add_item_rules_td.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

namespace {

const QString kSiteEntry = QStringLiteral(" Site #");

int CursorCol() {
  const TAdvStringGrid* sg = GetAsg();
  return sg ? sg->Col() : 0;
}

int CyclePeriods() { return PeriodList() ? PeriodList()->Count() : 0; }

int ClassGroupCount(const TRollClassTD* ARollClass) {
  int count = 0;
  for (const TClassGroupTD* classGroup : ClassGroupList()->Records())
    if (classGroup->GetRollClass() == ARollClass) ++count;
  return count;
}

bool NewGroupColumn(const TRollClassTD* ARollClass, int ACol) {
  return ACol <= 0 || ACol > ClassGroupCount(ARollClass);
}

void Fill(QComboBox* ABox, const TBaseNameList* AList, TListType AKind, const QStringList& AFirst = {}) {
  ABox->clear();
  ABox->addItems(AFirst);
  if (AList)
    for (const TBaseName* item : *AList) ABox->addItem(item->NameFormat(GetNameFormatFromListType(AKind)));
  ABox->setMaxVisibleItems(qMin(ABox->count() + 1, 30));
  ABox->setCurrentIndex(-1);
  ABox->setEditText(QString());
}

}  // namespace

TClassGroupTD* ClassGroupOfColumn(const TRollClassTD* ARollClass, int ACol) {
  if (!ARollClass || ACol <= 0) return nullptr;
  for (TClassGroupTD* classGroup : ClassGroupList()->Records())
    if (classGroup->GetRollClass() == ARollClass && classGroup->GetBlockNo() == ACol) return classGroup;
  return nullptr;
}

bool RetrieveClassInformation() {
  TAddItemTDF* f = AddItemTDF;
  if (!f) return false;
  const int col = CursorCol();
  const TRollClassTD* rollClass = TheRollClassTDObj();
  f->lblGroup->setText("Group " + QString(LetterFromNumber(col)));
  const bool newGroup = NewGroupColumn(rollClass, col);
  const int left = CyclePeriods() - (rollClass ? rollClass->GetPeriods() : 0);
  f->cbPeriods->clear();
  f->cbDoubles->clear();
  for (int n = 1; n <= left; ++n) f->cbPeriods->addItem(QString::number(n));
  for (int n = 0; n <= left / 2; ++n) f->cbDoubles->addItem(QString::number(n));
  f->lblPeriods->setVisible(newGroup);
  f->cbPeriods->setVisible(newGroup);
  f->lblDoubles->setVisible(newGroup && left > 1);
  f->cbDoubles->setVisible(newGroup && left > 1);
  Fill(f->cbTeacher, TeacherList(), ltTeacherTD);
  Fill(f->cbFaculty, FacultyList(), ltFacultyTD);
  Fill(f->cbClass, ClassNameList(), ltClassNameTD);
  QStringList sites;
  if (TMiscTD::NoSitesOf(MiscTD) > 1)
    for (int site = 1; site <= TMiscTD::NoSitesOf(MiscTD); ++site) sites << kSiteEntry + QString::number(site);
  Fill(f->cbRoom, RoomList(), ltRoomTD, sites);
  (newGroup ? static_cast<QWidget*>(f->cbPeriods) : f->cbTeacher)->setFocus();
  return true;
}

bool AddClasses(int ARow) {
  TAddItemTDF* f = AddItemTDF;
  TRollClassTD* rollClass = TheRollClassTDObj();
  if (!f || !rollClass) return false;
  TAdvStringGrid* sg = GetAsg();
  const int col = CursorCol();
  const bool newGroup = NewGroupColumn(rollClass, col);
  if (newGroup && rollClass->GetPeriods() >= CyclePeriods()) {
    ShowInfo("The number of periods for this roll class is at the cycle limit. Reduce the period number in one group "
             "before adding an extra group.");
    return false;
  }
  const QString text = f->cbClass->currentText().trimmed();
  f->cbClass->setEditText(text);
  TClassNameTD* className = nullptr;
  if (!text.isEmpty()) {
    className = static_cast<TClassNameTD*>(
        ClassNameList()->ObjectFromNameFormatCaseSensitive(text, GetNameFormatFromListType(ltClassNameTD)));
    if (!className) {
      if (text.size() > 15 || !CharCheck(text, ch15)) {
        ShowError(text.size() > 15 ? "The class " + text +
                                         " has not been recorded.  Class codes (not names) must be entered when "
                                         "creating a new class.  Class codes cannot exceed 15 characters."
                                   : LastCheckMessage());
        return false;
      }
      className = new TClassNameTD(text, text, QString(), QString(), QString(), QString(), QString(), QString(),
                                   GetGuid(QString()), nullptr, ClassNameList()->Count() + 1);
      ClassNameList()->Add(className);
    }
  }
  TClassGroupTD* classGroup = newGroup ? nullptr : ClassGroupOfColumn(rollClass, col);
  if (newGroup) {
    const int block = col <= 0 ? 1 : ClassGroupCount(rollClass) + 1;
    bool ok = false;
    int periods = f->cbPeriods->currentText().toInt(&ok);
    if (!ok) periods = 1;
    int doubles = f->cbDoubles->currentText().toInt(&ok);
    if (!ok) doubles = 0;
    classGroup = new TClassGroupTD(rollClass, ClassGroupList()->Count() + 1, block, 100, 0, 0, doubles, periods, block,
                                   GetGuid(QString()), QString());
    ClassGroupList()->Add(classGroup);
    ClassGroupList()->SortList();
    rollClass->ResetTotals();
    GroupList()->UpdateList();
  }
  if (!classGroup) return false;
  const int roomFormat = GetNameFormatFromListType(ltRoomTD);
  const QString roomText = f->cbRoom->currentText().trimmed().isEmpty() ? QString() : f->cbRoom->currentText();
  TRoomTD* room = nullptr;
  int site = 1;
  if (roomText.startsWith(kSiteEntry)) {
    bool ok = false;
    site = roomText.mid(roomText.lastIndexOf(kSiteEntry) + kSiteEntry.size()).toInt(&ok);
    if (!ok) site = 1;
  } else {
    room = static_cast<TRoomTD*>(RoomList()->ObjectFromNameFormat(roomText.trimmed(), roomFormat));
  }
  auto* teacher = static_cast<TTeacherTD*>(
      TeacherList()->ObjectFromNameFormat(f->cbTeacher->currentText().trimmed(), GetNameFormatFromListType(ltTeacherTD)));
  auto* faculty = static_cast<TFacultyTD*>(
      FacultyList()->ObjectFromNameFormat(f->cbFaculty->currentText().trimmed(), GetNameFormatFromListType(ltFacultyTD)));
  classGroup->AddClass(teacher, room, GetGuid(QString()), site, ARow, faculty, className);
  rollClass->ResetTotals();
  SetAsgEditMode(true);
  if (!sg) return true;
  // Where the next class goes: down the same group, or across to the next group's matching row.
  const int k = qMax(ARow, 0);
  const bool vertical = AddItemF && AddItemF->rgHorizVer->ItemIndex() == 1;
  if (vertical) {
    sg->SetRow(4 * k + 7);
  } else {
    const int groups = ClassGroupCount(rollClass);
    sg->SetCol(col >= groups && rollClass->GetPeriods() >= CyclePeriods() ? 1 : col + 1);
  }
  return true;
}
