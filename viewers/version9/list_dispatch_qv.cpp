#include "viewers/version9/list_dispatch_qv.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QStringList>

#include "core/global_values.h"
#include "core/grid_utils.h"
#include "core/messages.h"
#include "core/project.h"
#include "core/reg_g.h"
#include "core/student_tt.h"
#include "core/task_branches_qv.h"
#include "daily/lists/activity_lists_do.h"
#include "daily/lists/change_lists_do.h"
#include "daily/lists/cycle_timetables_do.h"
#include "daily/lists/day_change_summaries_do.h"
#include "daily/lists/student_room_day_timetables_do.h"
#include "daily/lists/teacher_day_timetables_do.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "output/print/print_entry.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/bottom_grid_form.h"
#include "ui/grid/list_methods.h"
#include "ui/grid/supp_list_form.h"
#include "viewers/version9/bulletin_lists_qv.h"
#include "viewers/version9/class_lists_qv.h"
#include "viewers/version9/free_lists_qv.h"
#include "viewers/version9/methods_qv.h"
#include "viewers/version9/select_list_view_items_unit.h"
#include "viewers/version9/student_lists_qv.h"
#include "viewers/version9/teacher_supp_list_qv.h"
#include "timetable/model/period_lookup_index_td.h"

QList<TClassTD*> ClassTDListTemp;

namespace ListsQV {
namespace {

TTaskQV Task() { return Project ? Project->GetTaskQV() : NilG; }

QString ActiveDateText() {
  return CalDO && CalDO->GetActiveDate() > 0 ? FormattedDateFromDate(CalDO->GetActiveDate()) : QString();
}

QString Name(const TBaseName* ARecord) { return TBaseName::NameFormatOf(ARecord, 1); }
QString Code(const TBaseName* ARecord) { return TBaseName::CodeOf(ARecord); }
QString DayName() { return TheDayTDObj() ? TheDayTDObj()->GetName() : QString(); }

// Title with the date appended unless the list shows the timetable without the day's changes.
QString Dated(const QString& ATitle, bool AWithoutChanges) {
  return AWithoutChanges ? ATitle : ATitle + " " + ActiveDateText();
}

// The caption of the picker item being printed in a print of all items, else of the selected one;
// empty when there is none.
QString PickerCaption() {
  const TPickerItemsModel& items = PickerItems();
  const int row = GlobaActivePrintAll ? GlobalRow - 1 : items.Selected();
  if (row < 0 || row >= items.Count()) return QString();
  return items.Item(row).fCaption;
}

// The picker item a bulletin display shows; -1 for none.
int BulletinItemIndex() { return GlobaActivePrintAll ? GlobalRow - 1 : PickerItems().Selected(); }

void ListBulletinItem(TAdvStringGrid* asg) {
  const TRegG& g = *RegG;
  switch (BulletinItemIndex()) {
    case 0: ListDRAbsentTeachers(asg, g.fShowAbsenceReasons, false); break;
    case 1: ListDREmergencyTeachersAvailable(asg, QString()); break;
    case 2:
      ListDRLessonCancellations(asg, g.fShowRollClassCodeOnTT, g.fShowCancellationReasons, g.fShowPeriodLoads);
      break;
    case 3: ListDRTeacherActivitiesReport(asg, g.fShowAbsenceReasons, false); break;
    case 4:
      ListDRStudentActivitiesReport(asg, true, g.fShowAbsenceReasons, g.fShowCancellationReasons,
                                    g.fShowRoomAvailabilityReason, false);
      break;
    case 5: ListDPStudentAttendanceChanges(asg); break;
    case 6:
      ListDRReplacementTeachers(asg, g.fShowAbsenceReasons, g.fSortTeachers, g.fReplacementTeachersFirstColumn,
                                g.fReplacementNotes, g.fTeacherCount, g.fTeacherLoadBulletin, g.fRollClasses);
      break;
    case 7: ListDRRoomChanges(asg, g.fShowRollClassCodeOnTT, g.fShowPeriodLoads); break;
    case 8: ListDRBulletinMessageList(asg); break;
    default: break;
  }
}

// The students named in column GlobalColumn of the main grid, below its fixed rows.
QList<TStudentTD*> StudentsOfClickedColumn() {
  const TAdvStringGrid* main = MainAsg();
  if (!main || GlobalColumn < 0 || GlobalColumn >= main->ColCount()) return {};
  QStringList texts;
  for (int row = main->FixedRows(); row < main->RowCount(); ++row) texts << main->Cells(GlobalColumn, row);
  return ListStudentsFromSL(texts);
}

void ListTeacherTimetable(TAdvStringGrid* asg) {
  const TRegG& g = *RegG;
  if (!g.fDisplayTeacherTodaysTimetable) {
    ListTRIndividualTeacherTimetablesDO(asg, g.fShowTeacherYardDuties, !g.fDisplayTeacherTimetableWithoutChanges,
                                        g.fShowAbsenceReasons, g.fShowCancellationReasons,
                                        g.fShowCompositesAndClashes);
    SetPictures(asg);
  } else if (g.fDisplayTeacherTimetableWithoutChanges) {
    ListGRTeacherTimetablesNoChanges(asg, g.fShowTeacherYardDuties, g.fShowRollClassCodeOnTT,
                                     g.fShowCompositesAndClashes);
  } else {
    ListDRTeacherTimetables(asg, g.fShowAbsenceReasons, g.fShowCancellationReasons, g.fShowRollClassCodeOnTT,
                            g.fShowPeriodLoads, g.fShowTeacherYardDuties, g.fShowCompositesAndClashes);
  }
}

void ListStudentTimetable(TAdvStringGrid* asg) {
  const TRegG& g = *RegG;
  if (!g.fDisplayStudentTodaysTimetable)
    ListTRStudentTimetableDO(asg, g.fShowCancellationReasons, !g.fDisplayStudentTimetableWithoutChanges,
                             g.fShowStudentYardDuties, g.fShowStudentTimetableClashes);
  else if (g.fDisplayStudentTimetableWithoutChanges)
    ListDRStudentTimetablesNoChanges(asg, g.fShowRollClassCodeOnTT, false, g.fShowStudentYardDuties,
                                     g.fShowStudentTimetableClashes);
  else
    ListDRStudentTimetables(asg, g.fShowRollClassCodeOnTT, g.fShowCancellationReasons, g.fShowPeriodLoads,
                            g.fShowStudentYardDuties, g.fShowStudentTimetableClashes);
  SetPictures(asg);
}

void ListRoomTimetable(TAdvStringGrid* asg) {
  const TRegG& g = *RegG;
  if (!g.fDisplayRoomTodaysTimetable)
    ListTRIndividualRoomTimetablesDO(asg, g.fShowCancellationReasons, g.fShowRoomAvailabilityReason,
                                     !g.fDisplayRoomTimetableWithoutChanges, g.fShowRoomYardDuties,
                                     g.fShowSharedRoomsAndClashes);
  else if (g.fDisplayRoomTimetableWithoutChanges)
    ListGRRoomTimetablesNoChanges(asg, g.fShowRollClassCodeOnTT, g.fShowRoomYardDuties, g.fShowSharedRoomsAndClashes);
  else
    ListDRRoomTimetables(asg, g.fShowRollClassCodeOnTT, g.fShowCancellationReasons, g.fShowPeriodLoads,
                         g.fShowRoomAvailabilityReason, g.fShowRoomYardDuties, g.fShowSharedRoomsAndClashes);
}

void ListClassLists(TAdvStringGrid* asg, bool AToday) {
  if (AToday)
    ListGRClassListsToday(asg);
  else
    ListGRClassLists(asg);
}

bool ListsAcrossColumns() { return Project && Project->FindIfTaskListsgCols(); }

// The text of column ACol in the row whose column 0 reads ALabel; empty when there is none.
QString CellOfLabel(const TAdvStringGrid* asg, const QString& ALabel, int ACol) {
  for (int row = 0; row < asg->RowCount(); ++row)
    if (asg->CellRef(0, row) == ALabel) return asg->Cells(ACol, row);
  return QString();
}

// The text after AKey in AText up to the next ";" (or the end); empty without the key.
QString PartAfter(const QString& AText, const QString& AKey) {
  const int at = AText.indexOf(AKey);
  if (at < 0) return QString();
  const int from = at + AKey.size();
  const int end = AText.indexOf(QChar(';'), from);
  return (end < 0 ? AText.mid(from) : AText.mid(from, end - from)).trimmed();
}

// The record a title names, written again in its list format; the text itself when none has it.
template <typename TRecord, typename TList>
QString ListFormatAgain(const TList* AList, const QString& AText) {
  const auto* found = AList ? static_cast<const TRecord*>(AList->ObjectFromNameListFormat(AText)) : nullptr;
  return found ? found->NameListFormat() : AText;
}

QString ClickedColumnTitle() {
  const QString details = ClassDetailsOfColumn(MainAsg(), GlobalColumn);
  return details.isEmpty() ? GlobalString : details;
}

// A photo file name from a code: only the code's own characters, never a path.
QString SafeFileStem(const QString& ACode) {
  QString stem = ACode;
  stem.remove(QChar('/')).remove(QChar('\\')).remove(QChar(':'));
  stem.remove(QStringLiteral(".."));
  return stem.trimmed();
}

}  // namespace

bool OpensClassLists(TTaskQV ATask) {
  switch (ATask) {
    case GRTeacherTimetable: case GREmergencyTeacherTimetable: case GRTeacherClassLists:
    case GREmergencyTeacherClassLists: case GRRoomClassLists: case GRClassLists: case GRRollClassClassLists:
    case GRRoomTimetables: case GRStudentsAtActivities: case GRActivityClassLists:
      return true;
    default: return false;
  }
}

QString OneLine(QString AText) {
  AText.replace(QStringLiteral("\r\n"), QStringLiteral(", "));
  AText.replace(QChar('\r'), QStringLiteral(", "));
  AText.replace(QChar('\n'), QStringLiteral(", "));
  return AText;
}

bool CheckToShowData() {
  const TTaskQV task = Task();
  if (task == GRBulletins || task == GRViewFiles) return true;
  return !(PickerItems().CheckBoxes() && slMain().isEmpty());
}

void TheListAsgQV(TAdvStringGrid* asg) {
  if (!asg || !RegG) return;
  TPeriodLookupScope lookups;
  if (CheckToShowData()) {
    const TRegG& g = *RegG;
    switch (Task()) {
      case GRTeacherTimetable: ListTeacherTimetable(asg); break;
      case GREmergencyTeacherTimetable:
        ListDREmergencyTeacherTimetables(asg, g.fShowEmergencyTeacherYardDuties, g.fShowRollClassCodeOnTT, false,
                                         g.fShowCompositesAndClashes);
        break;
      case GRTeachersFree: ListGRTeachersFree(asg); break;
      case GRStudentsFree: ListGRStudentsFree(asg); break;
      case GRRoomsFree: ListGRRoomsFree(asg); break;
      case GRClassListASG: ListStudentsPhotosOrList(asg, StudentsOfClickedColumn()); break;
      case GRClassListClass: ListStudentsPhotosOrList(asg, StudentListInClassListDO(ClassTDListTemp, ThePeriodTDObj())); break;
      case GRStudentTimetable: ListStudentTimetable(asg); break;
      case GRTeacherClassLists:
      case GRRoomClassLists:
      case GRClassLists:
      case GRRollClassClassLists: ListClassLists(asg, g.fDisplayTodaysClassLists); break;
      case GREmergencyTeacherClassLists: ListClassLists(asg, true); break;
      case GRRoomTimetables: ListRoomTimetable(asg); break;
      case GRStudentsAtActivities: ListGRStudentsAtActivities(asg); break;
      case GRActivityClassLists: ListGRActivityClassLists(asg); break;
      case GRMasterTimetable: ListTRMasterTimetableDO(asg); break;
      case GRBulletins: ListBulletinItem(asg); break;
      case GRBulletinsInWord: ListGRBulletinsInWord(asg); break;
      case GRViewFiles: ListGRViewFiles(asg); break;
      case GRClassListActivity:
        if (GlobalBoolean) ListGRActivityClassLists(asg);
        else ListGRStudentsAtActivityPeriod(asg);
        break;
      case GRStudentTeachers: ListGRStudentTeachers(asg); break;
      case GRRollClassStudentList: ListStudentsInRollClassSelected(asg); break;
      case GRStudentList: ListGRStudentList(asg); break;
      case NilG: case HPG: case GICorvelleModule: case GRClassListsForAll: case GRRollClassTimetable: break;
    }
  }
  asg->SetFloatingFooterVisible(false);
}

QString ClassDetailsOfColumn(const TAdvStringGrid* asg, int ACol) {
  if (!asg || ACol < 0 || ACol >= asg->ColCount()) return QString();
  QString result = CellOfLabel(asg, QStringLiteral("Roll Class"), ACol);
  const QString aClass = CellOfLabel(asg, QStringLiteral("Class"), ACol);
  if (!aClass.isEmpty()) result = result.isEmpty() ? aClass : result + " " + aClass;
  for (const QString& label : {QStringLiteral("Teacher"), QStringLiteral("Room")}) {
    const QString cell = OneLine(CellOfLabel(asg, label, ACol));
    if (cell.isEmpty()) continue;
    result = result.isEmpty() ? cell : result + "; " + cell;
  }
  if (!result.isEmpty()) result += "; " + OneLine(CellOfLabel(asg, QStringLiteral("Period"), ACol));
  return result;
}

QString ClassListDetails() {
  const QString room = ListFormatAgain<TRoomTD>(RoomList(), PartAfter(GlobalString, QStringLiteral("Room: ")));
  const QString teacher = ListFormatAgain<TTeacherTD>(TeacherList(), PartAfter(GlobalString, QStringLiteral("Teacher: ")));
  const TClassNameTD* className = TheClassQVObj ? TheClassQVObj->GetClassName() : nullptr;
  const QString aClass = className ? className->NameListFormat() : QString();
  return "Class List: " + aClass + "; Teacher: " + teacher + "; Room: " + room;
}

QString TheListTitleQV(bool AExcelTab) {
  if (!RegG) return QString();
  const TRegG& g = *RegG;
  const QString date = ActiveDateText();
  switch (Task()) {
    case GRTeacherTimetable: {
      const TTeacherTD* teacher = TheTeacherTDObj();
      if (AExcelTab) return Code(teacher);
      return Dated("Teacher " + Name(teacher) + " - Timetable", g.fDisplayTeacherTimetableWithoutChanges);
    }
    case GREmergencyTeacherTimetable: {
      const TEmergencyTeacherDO* teacher = TheEmergencyTeacherDOObj();
      if (AExcelTab) return Code(teacher);
      return "Emergency teacher " + Name(teacher) + " - Timetable " + date;
    }
    case GRTeachersFree:
      return AExcelTab ? DayName() : Dated(" " + DayName() + " - Teachers Free", g.fDisplayFreeTodayWithoutChanges);
    case GRStudentsFree:
      return AExcelTab ? DayName() : Dated(" " + DayName() + " - Students Free", g.fDisplayFreeTodayWithoutChanges);
    case GRRoomsFree:
      return AExcelTab ? DayName() : Dated(" " + DayName() + " - Rooms Free", g.fDisplayFreeTodayWithoutChanges);
    case GRClassListASG: return AExcelTab ? QStringLiteral("Class List") : ClickedColumnTitle();
    case GRClassListClass: {
      if (AExcelTab) return QStringLiteral("Class List");
      if (Project && OpensClassLists(Project->fTaskQVPrevious)) return ClassListDetails();
      const QString details = ClickedColumnTitle();
      return GlobalBoolean2 ? details + " " + date : details;
    }
    case GRClassListActivity: return AExcelTab ? QStringLiteral("Student Activity") : ClickedColumnTitle();
    case GRStudentTimetable: {
      const TStudentTD* student = TheStudentTDObj();
      const QString full = student ? student->NameFull() : QString();
      if (AExcelTab) return full.left(30);
      return Dated("Student " + full + " - Timetable", g.fDisplayStudentTimetableWithoutChanges);
    }
    case GRStudentTeachers:
      return AExcelTab ? Code(TheStudentTDObj()) : "Student " + Name(TheStudentTDObj()) + " - Teachers";
    case GRTeacherClassLists:
      if (AExcelTab) return Code(TheTeacherTDObj());
      return Dated("Teacher " + Name(TheTeacherTDObj()) + " - Class Lists", !g.fDisplayTodaysClassLists);
    case GREmergencyTeacherClassLists:
      if (AExcelTab) return Code(TheEmergencyTeacherDOObj());
      return "Emergency Teacher " + Name(TheEmergencyTeacherDOObj()) + " - Class Lists " + date;
    case GRRoomClassLists:
      if (AExcelTab) return Code(TheRoomTDObj());
      return Dated("Room " + Name(TheRoomTDObj()) + " - Class Lists", !g.fDisplayTodaysClassLists);
    case GRClassLists: {
      if (AExcelTab) return Code(TheClassNameTDObj());
      const QString title = g.fDisplaySelectedClassListHorizontally
                                ? QStringLiteral("All Selected Class Lists ")
                                : Name(TheClassNameTDObj()) + " - Class List ";
      return g.fDisplayTodaysClassLists ? title + date : title;
    }
    case GRRollClassClassLists:
      if (AExcelTab) return Code(TheRollClassTDObj());
      return Dated("Roll Class " + Name(TheRollClassTDObj()) + " - Class Lists", !g.fDisplayTodaysClassLists);
    case GRRollClassStudentList: return "Roll Class " + Name(TheRollClassTDObj()) + " - Student List";
    case GRRoomTimetables:
      if (AExcelTab) return Code(TheRoomTDObj());
      return Dated("Room " + Name(TheRoomTDObj()) + " - Timetable", g.fDisplayRoomTimetableWithoutChanges);
    case GRStudentsAtActivities:
      return "Students at Activity " + Name(TheStudentActivityDOObj()) + " " + date;
    case GRActivityClassLists: return "Activity Class Lists " + Name(TheStudentActivityDOObj()) + " " + date;
    case GRStudentList: return QStringLiteral("Student List");
    case GRMasterTimetable:
      return AExcelTab ? DayName() : Dated("Master Timetable " + DayName(), g.fDisplayFreeTodayWithoutChanges);
    case GRBulletins: {
      const QString caption = PickerCaption();
      return caption.isEmpty() ? QString() : "Bulletin Item: " + caption + " " + date;
    }
    case GRViewFiles: {
      const QString caption = PickerCaption();
      return caption.isEmpty() ? QString() : "File Type: " + caption;
    }
    default: return QString();
  }
}

void TheSuppListQV(TAdvStringGrid* asg) {
  if (!asg || !RegG) return;
  if (Task() == GRTeacherTimetable) {
    // On screen the duties and load go to the bottom pane; a print builds them into its own grid.
    TAdvStringGrid* target = GlobalActivePrint ? asg : BottomGridF ? BottomGridF->asgBtm : nullptr;
    if (!target) return;
    if (RegG->fDisplayTeacherTodaysTimetable) {
      if (!GlobalActivePrint) sgClear(target);
      return;
    }
    ListsQV::ListTRIndividualTeacherTimetablesSuppList(target);
    return;
  }
  if (!ListsAcrossColumns()) return;
  TAdvStringGrid* current = GetAsg();
  if (current && current != asg) sgListColumn(asg, current, GlobalColumn);
  if (TSuppListF* pane = GetSuppList()) pane->show();
  SuppListTitle(TheSuppListTitleQV(false));
}

QString TheSuppListTitleQV(bool) {
  if (!ListsAcrossColumns()) return QString();
  const TAdvStringGrid* current = GetAsg();
  const QString heading = current && GlobalColumn >= 0 ? current->Cells(GlobalColumn, 0).left(30) : QString();
  return BranchNameFromTaskQV(false) + ": " + DayName() + " " + heading;
}

QString ListTitleDescription() {
  switch (Task()) {
    case GRClassLists: return QStringLiteral("Select multiple classes to print multiple class lists");
    case GRStudentsAtActivities: return QStringLiteral("Select multiple activities to print multiple activity lists");
    case GRStudentList: return QStringLiteral("Select multiple students to create a list of students");
    default: return QString();
  }
}

QString PhotoPathOfCodeQV(const QString& ACode) {
  if (!RegG || RegG->fPhotoLocation.isEmpty()) return QString();
  const QString stem = SafeFileStem(ACode);
  if (stem.isEmpty()) return QString();
  const QDir folder(RegG->fPhotoLocation);
  const QString lower = folder.filePath(stem + ".jpg");
  if (QFileInfo::exists(lower)) return lower;
  const QString upper = folder.filePath(stem + ".JPG");
  return QFileInfo::exists(upper) ? upper : lower;
}

QString PhotoPathQV() {
  if (Task() == GRTeacherTimetable) return PhotoPathOfCodeQV(Code(TheTeacherTDObj()));
  if (Task() == GRStudentTimetable) return PhotoPathOfCodeQV(Code(TheStudentTDObj()));
  return QString();
}

namespace {
QImage& PhotoQVImage() {
  static QImage image;
  return image;
}
}  // namespace

const QImage& PhotoQV() { return PhotoQVImage(); }

void SetPictures(TAdvStringGrid* asg) {
  if (const QString path = PhotoPathQV(); !path.isEmpty() && QFileInfo::exists(path)) {
    QImageReader reader(path);
    reader.setAllocationLimit(64);  // MB: a photo never needs more
    QImage image;
    if (reader.read(&image)) {
      PhotoQVImage() = image;
      if (BottomGridF) BottomGridF->SetPicture(image);
    } else {
      ShowInfo(QStringLiteral("Image file is corrupted."));
    }
  }
  if (!asg || !CalDO || CalDO->GetActiveDate() <= 0 || !CalDO->ActiveDay()) return;
  const int row = CalDO->ActiveDay()->GetOrderNo();
  asg->SetRow(row < asg->RowCount() ? row : asg->RowCount() - 1);
}

}  // namespace ListsQV

void InstallListDispatchQV() {
  if (TModuleLists* lists = ModuleLists(QV)) {
    lists->TheListAsg = [](TAdvStringGrid* asg) { ListsQV::TheListAsgQV(asg); };
    lists->TheSuppList = [](TAdvStringGrid* asg) { ListsQV::TheSuppListQV(asg); };
  }
  TPrintHooks& hooks = PrintHooks();
  hooks.ListTitle = [main = hooks.ListTitle](TModule AModule, bool AExcelTab) {
    if (AModule == QV) return ListsQV::TheListTitleQV(AExcelTab);
    return main ? main(AModule, AExcelTab) : QString();
  };
  hooks.SuppListTitleQV = [](bool AExcelTab) { return ListsQV::TheSuppListTitleQV(AExcelTab); };
}
