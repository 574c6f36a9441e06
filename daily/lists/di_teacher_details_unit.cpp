/*
 * Applies grid edits and button actions to the daily, emergency and previous teachers, and works
 * out which buttons may be used. A grid row is tied back to its teacher by a key shown in the row:
 * the code for daily teachers, the order number for emergency teachers and the GUID for previous
 * ones. Changes to the emergency teacher list end with renumbering and a redraw, so that rows and
 * order numbers agree again. The frame reaches these functions by name, once
 * InstallTeacherDetailsUnits has bound them.
 */
#include "daily/lists/di_teacher_details_unit.h"

#include "core/grid_utils.h"
#include "core/messages.h"
#include "core/number_date_utils.h"
#include "core/project.h"
#include "core/str_helpers.h"
#include "daily/lists/di_reasons_unit.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/misc_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/reg_d.h"
#include "daily/model/replacement_queries_do.h"
#include "daily/model/teacher_do.h"
#include "daily/model/teacher_replacement_do.h"
#include "daily/model/teacher_statistics_do.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/lists/cell_look_common_td.h"
#include "timetable/model/teacher_td.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/header_controls.h"
#include "ui/frame/header_form.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/cell_entry_checks.h"
#include "ui/grid/grid_edit_modes.h"
#include "ui/grid/list_methods.h"

namespace {

// Reads a limit as hundredths, so "2.25" gives 225, while "NA" in either case gives -1 for no
// limit.
int Limit(const QString& AValue) {
  const QString value = AValue.trimmed().toUpper();
  return value == QLatin1String("NA") ? -1 : DecimalRead(value);
}

// The emergency teacher of a row, by the order number in column 0: codes may repeat.
TEmergencyTeacherDO* EmergencyTeacherOfRow(int ARow) {
  TAdvStringGrid* asg = GetAsg();
  TEmergencyTeacherDOList* list = EmergencyTeacherList();
  // Row 0 holds the headings, so it never stands for a teacher.
  if (!asg || !list || ARow < 1) return nullptr;
  return static_cast<TEmergencyTeacherDO*>(list->ObjectFromOrderNo(sgCol0Number(asg, ARow)));
}
TEmergencyTeacherDO* CurrentEmergencyTeacher() {
  const TAdvStringGrid* asg = GetAsg();
  return asg ? EmergencyTeacherOfRow(asg->Row()) : nullptr;
}

// The optional field (0 "Title" ... 14 "Email", 15 to 17 the spare fields) a column of the emergency
// teachers shows, by the display-fields setting; -1 for "No", "Full Name" and beyond.
int EmergencyFieldOfColumn(int ACol) {
  // Only the first 18 flags count, one for each of the fields 0 to 17.
  const QString shown = RegD()->fShowDisplayFields.left(18);
  // Columns 0 and 1 hold the order number and the name, so the first shown field lands in column
  // 2. With the setting "101", column 2 gives field 0, column 3 gives field 2 and column 4 gives
  // -1.
  int col = 1;
  for (int k = 0; k < shown.size(); ++k)
    if (shown[k] == QLatin1Char('1') && ++col == ACol) return k;
  return -1;
}
constexpr int kEmergencyPriority = 5;
constexpr int kEmergencyEmail = 14;

// The replacements the emergency teacher takes on the active date, with their statistics.
void RemoveReplacementsTakenBy(TEmergencyTeacherDO* ATeacher) {
  // Call this while the teacher object still exists, since the replacements are looked up through
  // its pointer, session by session.
  TTeacherReplacementDOList* replacements = TeacherReplacementList();
  TPeriodYardDutySessionDODAYList* sessions = PeriodYardDutySessionDAYList();
  if (!replacements || !sessions) return;
  for (int s = 0; s < sessions->Count(); ++s)
    for (TTeacherReplacementDO* replacement :
         TeacherReplacementListFromReplacementTeacherAndPeriodYardDutySession(ATeacher, sessions->Items(s)))
      replacements->RemoveReplacementAndStats(replacement);
}

// The order numbers are renewed before the redraw because EmergencyTeacherOfRow finds a teacher by
// the number printed in column 0.
void RenumberAndShow(TBaseNameList* AList) {
  AList->OrderNoUpdate();
  AList->SetChanged(true);
  MainListColRow();
}

}  // namespace

namespace DITeacherDetailsUnit {

void FormatDisplay() {
  MainList();
  ButtonsEnabled();
}

void ButtonsEnabled() {
  const TTeacherTDList* teachers = TeacherList();
  const bool any = teachers && !teachers->IsEmpty();
  const bool quickEdit = QuickEditOn();
  const TAdvStringGrid* asg = GetAsg();
  // Without a grid the column is -1, which keeps QuickEdit disabled.
  const int col = asg ? asg->Col() : -1;
  // Columns 8 to 12 are the settings from eligibility to the overall limit; the phone columns 13
  // to 15 can be edited but not through QuickEdit. The mode itself does not disable this button,
  // unlike the three below.
  sbButtonEnabled(QStringLiteral("QuickEdit"), any && col >= 8 && col <= 12);
  sbButtonActive(QStringLiteral("QuickEdit"), quickEdit);
  sbButtonEnabled(QStringLiteral("Copy"), !quickEdit);
  sbButtonEnabled(QStringLiteral("Sort"), !quickEdit);
  sbButtonEnabled(QStringLiteral("Email"), any && !quickEdit);
}

void EditApply(int ACol, int ARow, const QString& AValue) {
  TAdvStringGrid* asg = GetAsg();
  TTeacherTDList* teachers = TeacherList();
  if (!asg || !teachers) return;
  // The code in column 4 is the key here, so the result does not depend on how the rows are
  // sorted.
  TTeacherDO* teacher = AsTeacherDO(static_cast<TTeacherTD*>(teachers->ObjectFromCode(asg->Cells(4, ARow).trimmed())));
  if (!teacher) return;
  switch (ACol) {
    // Anything other than the exact text "Yes" makes the teacher ineligible.
    case 8: teacher->fEligible = AValue == QLatin1String("Yes"); break;
    // Text that is not a whole number becomes priority 0.
    case 9: teacher->fPriority = AValue.trimmed().toInt(); break;
    case 10:
      // An emptied cell counts as zero; "1.50" is stored as 150.
      teacher->fUnCounted = DecimalRead(AValue.trimmed().isEmpty() ? QStringLiteral("0.0") : AValue);
      // The statistics hold their own uncounted figure, so it has to be updated along with the
      // teacher's field.
      if (TTeacherStatistics* statistics = TeacherStatistics())
        statistics->UpdateUncount(teacher->GetCode(), teacher->fUnCounted);
      break;
    case 11: teacher->fCycleLimit = Limit(AValue); break;
    case 12: teacher->fOverallLimit = Limit(AValue); break;
    case 13: teacher->fPhone = AValue; break;
    case 14: teacher->fMobilePhone = AValue; break;
    case 15: teacher->fOtherPhone = AValue; break;
    // Other columns are not handled here and return before the column is resized.
    default: return;
  }
  asg->AutoSizeCol(ACol);
}

void CopyUnderloadToUncounted() {
  TTeacherTDList* teachers = TeacherList();
  if (!teachers) return;
  for (TTeacherTD* record : teachers->Records()) {
    TTeacherDO* teacher = AsTeacherDO(record);
    if (!teacher) continue;
    // A negative difference is an underload. A final load of 1800 against a proposed 2000 gives
    // -200, stored as 200; a final load of 2100 gives 100, stored as 0.
    const int difference = teacher->GetFinalLoad() - teacher->GetLoadProposed();
    teacher->fUnCounted = difference < 0 ? -difference : 0;
    if (TTeacherStatistics* statistics = TeacherStatistics())
      statistics->UpdateUncount(teacher->GetCode(), teacher->fUnCounted);
  }
  // One redraw after the loop is enough, as the grid is not touched inside it.
  MainListColRow();
}

}  // namespace DITeacherDetailsUnit

namespace DIEmergencyTeacherDetailsUnit {

bool ValidateEmergencyTeacherCode(const QString& ACode) {
  // Trimming lets " AS " be recognised as the code "AS".
  const QString code = ACode.trimmed();
  const TTeacherTDList* teachers = TeacherList();
  const TPreviousTeacherDOList* previous = PreviousTeacherList();
  // A list that does not exist counts as having no match.
  if ((teachers && teachers->ObjectFromCode(code)) || (previous && previous->ObjectFromCode(code))) {
    ShowInfo(kDOEmergencyCodeInUse);
    return false;
  }
  return true;
}

void FormatDisplay() {
  if (GetHeader()) lblColumnDisplayed();
  MainList();
}

void ButtonsEnabled() {
  const TEmergencyTeacherDOList* list = EmergencyTeacherList();
  const int count = list ? list->Count() : 0;
  const bool add = GetAsgAddMode();
  const bool quickEdit = QuickEditOn();
  const TAdvStringGrid* asg = GetAsg();
  // The field number is used rather than the column, because a field's column moves with the
  // display setting. Outside the optional fields it is -1, which fails both tests below.
  const int field = asg ? EmergencyFieldOfColumn(asg->Col()) : -1;
  sbButtonEnabled(QStringLiteral("QuickEdit"),
                  !add && count > 0 && (field == kEmergencyPriority || field > kEmergencyEmail));
  // Sorting needs at least two teachers, while Delete needs just one.
  sbButtonEnabled(QStringLiteral("Sort"), !add && !quickEdit && count > 1);
  sbButtonEnabled(QStringLiteral("Delete"), !add && !quickEdit && count > 0);
  sbButtonActive(QStringLiteral("Add"), add);
  sbButtonActive(QStringLiteral("QuickEdit"), quickEdit);
  // Email depends on the count alone, so it stays enabled in add mode and during a quick edit.
  sbButtonEnabled(QStringLiteral("Email"), count > 0);
}

void EditApply(int ACol, int ARow, const QString& AValue) {
  TAdvStringGrid* asg = GetAsg();
  TEmergencyTeacherDOList* list = EmergencyTeacherList();
  TEmergencyTeacherDO* teacher = EmergencyTeacherOfRow(ARow);
  // The list needs no check of its own: EmergencyTeacherOfRow returns null when there is no list.
  if (!asg || !teacher) return;
  // The heading decides which field is written, since hiding or showing fields shifts the column
  // numbers.
  const QString heading = asg->Cells(ACol, 0);
  const auto is = [&heading](const char* AText) { return heading == QLatin1String(AText); };
  if (is("Title")) {
    QStringList titles = asg->ComboItems();
    // A title already in the drop-down is stored in the list's spelling, so "ms" becomes "Ms". A
    // new one such as "Prof" is added to the drop-down and stored as typed.
    const int at = Str::ControlIndexOf(titles, AValue);
    if (at < 0) {
      titles << AValue;
      asg->SetComboItems(titles);
    }
    teacher->SetSalutation(at < 0 ? AValue : titles[at]);
  } else if (is("First Name")) {
    teacher->SetFirstName(AValue);
  } else if (is("Middle Name")) {
    teacher->SetMiddleName(AValue);
  } else if (is("Family Name")) {
    teacher->SetFamilyName(AValue);
  } else if (is("Code")) {
    // The code is changed through the list rather than on the teacher, because the list keeps an
    // index by code that must follow. The duplicate legend is then checked against the new codes.
    list->ChangeCode(teacher, AValue);
    RemoveDuplicateCodesLegend(list);
  } else if (is("Priority")) {
    teacher->fPriority = AValue.trimmed().toInt();
  } else if (is("Address")) {
    teacher->fAddress = AValue;
  } else if (is("Suburb")) {
    teacher->fSuburb = AValue;
  } else if (is("Post Code")) {
    teacher->fPostcode = AValue;
  } else if (is("State")) {
    teacher->fState = AValue;
  } else if (is("Phone")) {
    teacher->fPhone = AValue;
  } else if (is("Mobile")) {
    teacher->fMobilePhone = AValue;
  } else if (is("Other Phone")) {
    teacher->fOtherPhone = AValue;
  } else if (is("Notes")) {
    // A note that fails the length check leaves the old note in place.
    if (CharCheck(AValue, ch255)) teacher->fNotes = AValue;
  } else if (is("Email")) {
    teacher->SetEmail(AValue);
  } else if (const TMiscDO* misc = GetMiscDO()) {
    // Spare fields are matched by the headings held in the misc settings. The empty test stops a
    // blank heading from matching a spare field that has no name.
    if (!heading.isEmpty() && heading == misc->fEmergencyTeacherSpareField1) teacher->fSpareField1 = AValue;
    else if (!heading.isEmpty() && heading == misc->fEmergencyTeacherSpareField2) teacher->fSpareField2 = AValue;
    else if (!heading.isEmpty() && heading == misc->fEmergencyTeacherSpareField3) teacher->fSpareField3 = AValue;
  }
  list->SetChanged(true);
  // Column 1 shows the full name, which may be built from the part just edited.
  asg->SetCells(1, ARow, teacher->GetName());
  asg->AutoSizeCol(ACol);
}

void RemoveEmergencyTeacher() {
  TEmergencyTeacherDO* teacher = CurrentEmergencyTeacher();
  if (!teacher || !ShowQuestion("Delete emergency teacher " + teacher->GetName() + "?")) return;
  // The order matters: the replacements go first, while the teacher can still be looked up, then
  // the list entry, then the object.
  RemoveReplacementsTakenBy(teacher);
  TEmergencyTeacherDOList* list = EmergencyTeacherList();
  list->RemoveEmergencyTeacher(teacher);
  // Taking the teacher out of the list does not free it, so it is deleted here.
  delete teacher;
  RenumberAndShow(list);
}

}  // namespace DIEmergencyTeacherDetailsUnit

namespace DIPreviousTeachers {

// The buttons follow the redraw, as they depend on whether the list is empty.
void FormatDisplay() {
  MainList();
  DIPreviousTeachersUnit::ButtonsEnabled();
}

}  // namespace DIPreviousTeachers

namespace DIPreviousTeachersUnit {

void ButtonsEnabled() {
  const TPreviousTeacherDOList* previous = PreviousTeacherList();
  const bool any = previous && !previous->IsEmpty();
  // Both buttons need at least one previous teacher, whichever row is current.
  sbButtonEnabled(QStringLiteral("Delete"), any);
  sbButtonEnabled(QStringLiteral("Edit"), any);
}

// Slot 1 is the legend position this screen uses for the colour of emergency teachers.
void SetColourLegend(bool AEmergencyTeacher) {
  if (AEmergencyTeacher)
    LookTD::Legend(1, QStringLiteral(" Emergency Teacher "), clMoneyGreen, clBlack);
  else
    LookTD::LegendRemove(1);
}

void CreateEmergencyTeacher() {
  TAdvStringGrid* asg = GetAsg();
  TPreviousTeacherDOList* previous = PreviousTeacherList();
  TEmergencyTeacherDOList* emergency = EmergencyTeacherList();
  if (!asg || !previous || !emergency) return;
  // The GUID column is found by its heading, so its position may change. If there is none, no
  // teacher is found and nothing happens.
  int guidCol = -1;
  for (int col = 0; col < asg->ColCount(); ++col)
    if (asg->Cells(col, 0) == QLatin1String("Guid")) guidCol = col;
  auto* teacher = guidCol < 0 ? nullptr
                              : static_cast<TTeacherDO*>(previous->ObjectFromGuid(asg->Cells(guidCol, asg->Row())));
  if (!teacher) return;
  const QString name = teacher->NameListFormat();
  // The code decides the direction: if an emergency teacher already has it, the action is a
  // removal, otherwise an addition.
  if (auto* existing = static_cast<TEmergencyTeacherDO*>(emergency->ObjectFromCode(teacher->GetCode()))) {
    if (!ShowQuestion("Are you sure you want to remove " + name + " from the list of emergency teachers?")) return;
    RemoveReplacementsTakenBy(existing);
    emergency->RemoveEmergencyTeacher(existing);
    delete existing;
  } else {
    if (!ShowQuestion("Are you sure you want to add " + name + " to the list of emergency teachers?")) return;
    // The new record copies the names, code, GUID, phones and priority, and stays separate from
    // the previous teacher, who remains in his own list.
    auto* made = new TEmergencyTeacherDO(teacher->GetFamilyName(), teacher->GetFirstName(), teacher->GetMiddleName(),
                                         teacher->GetCode(), teacher->GetSalutation(), teacher->GetEmail(),
                                         teacher->GetGuid(), QString(), QString(), QString(), QString(),
                                         teacher->fPhone, teacher->fMobilePhone, teacher->fOtherPhone, QString(),
                                         teacher->fPriority, teacher->GetOrderNo());
    // The list keeps the new object when it accepts it; when it refuses, the object must be
    // deleted here.
    if (!emergency->AddEmergencyTeacher(made)) delete made;
  }
  RenumberAndShow(emergency);
}

}  // namespace DIPreviousTeachersUnit

// Call this before the screens are used, since the frame finds these functions by the names given
// here.
void InstallTeacherDetailsUnits() {
  BindTaskRoutine<bool(int, int, const QString&)>(QStringLiteral("DITeacherDetailsUnit.EditApply"),
                                                  [](int ACol, int ARow, const QString& AValue) {
                                                    DITeacherDetailsUnit::EditApply(ACol, ARow, AValue);
                                                    // The routine type wants a bool but EditApply
                                                    // returns nothing, so the result is true even when
                                                    // the edit found no teacher.
                                                    return true;
                                                  });
  BindTaskRoutine<TButtonRoutine>(QStringLiteral("CopyUnderloadToUncounted"),
                                  [](int) { DITeacherDetailsUnit::CopyUnderloadToUncounted(); });
  BindTaskRoutine<bool(const QString&)>(QStringLiteral("DIEmergencyTeacherDetailsUnit.ValidateEmergencyTeacherCode"),
                                        DIEmergencyTeacherDetailsUnit::ValidateEmergencyTeacherCode);
  BindTaskRoutine<void()>(QStringLiteral("DITeacherDetailsUnit.FormatDisplay"), DITeacherDetailsUnit::FormatDisplay);
  BindTaskRoutine<void()>(QStringLiteral("DITeacherDetailsUnit.ButtonsEnabled"), DITeacherDetailsUnit::ButtonsEnabled);
  BindTaskRoutine<void()>(QStringLiteral("DIEmergencyTeacherDetailsUnit.FormatDisplay"),
                          DIEmergencyTeacherDetailsUnit::FormatDisplay);
  BindTaskRoutine<void()>(QStringLiteral("DIEmergencyTeacherDetailsUnit.ButtonsEnabled"),
                          DIEmergencyTeacherDetailsUnit::ButtonsEnabled);
  BindTaskRoutine<bool(int, int, const QString&)>(QStringLiteral("DIEmergencyTeacherDetailsUnit.EditApply"),
                                                  [](int ACol, int ARow, const QString& AValue) {
                                                    DIEmergencyTeacherDetailsUnit::EditApply(ACol, ARow, AValue);
                                                    return true;
                                                  });
  // The name bound here says DIPreviousTeachersUnit, while the function lives in the namespace
  // DIPreviousTeachers.
  BindTaskRoutine<void()>(QStringLiteral("DIPreviousTeachersUnit.FormatDisplay"), DIPreviousTeachers::FormatDisplay);
  // The button routine type passes an int, which these actions do not use.
  BindTaskRoutine<TButtonRoutine>(QStringLiteral("RemoveEmergencyTeacher"),
                                  [](int) { DIEmergencyTeacherDetailsUnit::RemoveEmergencyTeacher(); });
  BindTaskRoutine<TButtonRoutine>(QStringLiteral("CreateEmergencyTeacher"),
                                  [](int) { DIPreviousTeachersUnit::CreateEmergencyTeacher(); });
  BindTaskRoutine<void()>(QStringLiteral("DIPreviousTeachersUnit.ButtonsEnabled"),
                          [] { DIPreviousTeachersUnit::ButtonsEnabled(); });
}
