/*
 * Supplies the daily module's side of the shared add-item dialog: six tabs on one form, and the
 * rules object that the dialog calls to show, check, clear and record them. Installing builds both
 * objects, registers the rules under DOM and binds one show routine per item type. The visible tab
 * follows the item type passed in, but enabling, clearing and recording follow the project's
 * current task, so the two must agree. Recording rechecks the tab's fields before it builds or
 * inserts a record, and returns false when a check fails. Freeing undoes the installation.
 */
#include "daily/lists/add_item_rules_do.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/project.h"
#include "core/system_services.h"
#include "daily/lists/di_teacher_details_unit.h"
#include "daily/model/calendar_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/file_lists_do.h"
#include "daily/model/misc_do.h"
#include "daily/model/reason_do.h"
#include "timetable/model/teacher_td.h"
#include "ui/dialogs/add_item_fields.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/program_glyphs.h"
#include "ui/frame/task_change.h"
#include "ui/frame/task_routines.h"

// Null until InstallAddItemRulesDO builds it and again after FreeAddItemRulesDO, which is why the
// free functions below test it before use.
TAddItemDOF* AddItemDOF = nullptr;

namespace {

constexpr int kMaxPriority = 2500;
constexpr char kCodeHint[] = "Entry must have no more than 15 characters";

// With no project open this yields NilD, which matches no case in the switches below: the buttons
// stay disabled and nothing is recorded.
TTaskDO CurrentTask() { return Project ? Project->GetTaskDO() : NilD; }

// Trimmed; checked only when not empty.
TAddItemField TextWhenFilled(QLineEdit* AEdit, TCharCheck ACheck) {
  // An empty text passes here, because a required field left blank is caught by
  // EnableDisableButtonsDO and an optional one, such as the emergency notes, may stay blank.
  // ACheck is captured by value since the lambda is kept in the field list long after this call
  // returns.
  return {AEdit, [ACheck](const QString& text) { return text.isEmpty() || CharCheck(text, ACheck); }};
}

TAddItemField Code(QLineEdit* AEdit) {
  AEdit->setToolTip(kCodeHint);
  return Text(AEdit, ch80);
}

// Adapter between the shared dialog and the free functions below. It holds no state of its own:
// everything is read from AddItemDOF, so the form must exist whenever the dialog calls in.
class TRulesDO : public TAddItemModuleRules {
public:
  QWidget* Form() override { return AddItemDOF; }
  void ShowTab(TAddItemType AType) override {
    // The page is looked up by object name among the tab widget's descendants, so the names in
    // PageName must match those given to NewTab in the constructor, letter for letter.
    ShowOnlyTab(AddItemDOF->pcAddItemDO, AddItemDOF->pcAddItemDO->findChild<QWidget*>(PageName(AType)));
  }
  int PanelHeight(TAddItemType) const override { return TabPanelHeight(AddItemDOF->pcAddItemDO); }
  bool EnableDisableButtons() override { return EnableDisableButtonsDO(); }
  void ClearForm() override { ClearFormDO(); }
  bool AddItem(int APosition) override { return AddItemDO(APosition); }

  // Odd spellings such as "Avalablity" are part of the lookup key; changing one here without the
  // constructor breaks the match.
  static QString PageName(TAddItemType AType) {
    switch (AType) {
      case atRoomAvalablity: return "tsAddRoomAvalablityReasons";
      case atTeacherAbsencesReason: return "tsAddTeacherAbsencesReason";
      case atLessonCancellationReason: return "tsAddLessonCancellationReason";
      case atReminderNotes: return "tsAddReminderNotes";
      case atEmergencyTeacherDetails: return "tsAddEmergencyTeacherDetails";
      case atBulletinMessage: return "tsAddBulletinMessage";
      default: return QString();
    }
  }
};

TRulesDO* gRulesDO = nullptr;

// Drives both the binding and the unbinding of the show routines. A new item type needs an entry
// here, a case in PageName, a tab in the constructor and a case in each task switch.
const TAddItemType kCoveredTypes[] = {atTeacherAbsencesReason, atLessonCancellationReason, atRoomAvalablity,
                                      atReminderNotes,         atEmergencyTeacherDetails,  atBulletinMessage};

QString Trimmed(const QLineEdit* AEdit) { return AEdit->text().trimmed(); }

// Shared by the three reason lists, whose records differ only in extra constructor arguments. Any
// extras go between the GUID and the final number; the absence reason passes its count flag this
// way, the other two pass none. That final number is one more than the insert position, so a
// record inserted at position 3 gets 4.
template <class TList, class TReason, class... TExtra>
bool RecordReason(TList* AList, const std::vector<TAddItemField>& AFields, QLineEdit* AReason, QLineEdit* ACode,
                  int APosition, TExtra... AExtra) {
  // Tested before anything is allocated, so a missing list or a failed field leaves no record
  // behind.
  if (!AList || !RecheckFields(AFields)) return false;
  if constexpr (sizeof...(TExtra) == 0)
    AList->Insert(APosition, new TReason(Trimmed(AReason), Trimmed(ACode), GetGuid(QString()), APosition + 1));
  else
    AList->Insert(APosition,
                  new TReason(Trimmed(AReason), Trimmed(ACode), GetGuid(QString()), AExtra..., APosition + 1));
  AList->OrderNoUpdate();
  return true;
}

// Takes no position, unlike the other record functions: the note is added from its text and date
// alone. The display is refreshed only once the add has succeeded.
bool RecordReminder() {
  TAddItemDOF* f = AddItemDOF;
  if (!RecheckFields(f->ReminderFields)) return false;
  if (!AddReminderNoteDO(f->lbledtReminderNote->text(), f->ReminderDate())) return false;
  FormatDisplay();
  return true;
}

// ANumber is zero-based and must be 0 to 2, as the array index is not checked. An empty result
// means the spare field has no title, and callers then hide it and skip storing it.
QString SpareTitle(int ANumber) {
  if (!MiscDO) return QString();
  const QString titles[3] = {MiscDO->fEmergencyTeacherSpareField1, MiscDO->fEmergencyTeacherSpareField2,
                             MiscDO->fEmergencyTeacherSpareField3};
  return titles[ANumber];
}

// Both the field recheck and the separate code validation come before the record is created, so
// each early return leaves the list untouched.
bool RecordEmergencyTeacher(int APosition) {
  TAddItemDOF* f = AddItemDOF;
  if (!EmergencyTeacherDOList || !RecheckFields(f->EmergencyFields)) return false;
  const QString code = Trimmed(f->lbledtEmergencyCode);
  if (!DIEmergencyTeacherDetailsUnit::ValidateEmergencyTeacherCode(code)) return false;
  // Address and email are stored as typed while the other texts are trimmed. The fallback priority
  // of 100 is the same number that ClearFormDO puts in the edit.
  auto* teacher = new TEmergencyTeacherDO(
      Trimmed(f->lbledtEmergencyFamilyName), Trimmed(f->lbledtEmergencyFirstName),
      Trimmed(f->lbledtEmergencyMiddleName), code, f->cbEmergencyTitle->currentText().trimmed(),
      f->lbledtEmergencyEmail->text(), GetGuid(QString()), f->lbledtEmergencyAddress->text(),
      Trimmed(f->lbledtEmergencySuburb), Trimmed(f->lbledtEmergencyState), Trimmed(f->lbledtEmergencyNotes),
      Trimmed(f->lbledtEmergencyPhone), Trimmed(f->lbledtEmergencyMobile), Trimmed(f->lbledtEmergencyOtherPhone),
      Trimmed(f->lbledtEmergencyPostCode), NumberOr(f->lbledtEmergencyPriority, 100), APosition + 1);
  // Only titled spare fields are copied. If just the first and third have titles, fSpareField2
  // keeps what the constructor gave it, whatever its hidden edit holds.
  QString* spares[3] = {&teacher->fSpareField1, &teacher->fSpareField2, &teacher->fSpareField3};
  for (int n = 0; n < 3; ++n)
    if (!SpareTitle(n).isEmpty()) *spares[n] = Trimmed(f->lbledtEmergencySpare[n]);
  EmergencyTeacherDOList->InsertEmergencyTeacher(APosition, teacher);
  EmergencyTeacherDOList->OrderNoUpdate();
  return true;
}

// The title is trimmed but the message body is passed as typed, keeping its line breaks and
// leading spaces.
bool RecordBulletin(int APosition) {
  TAddItemDOF* f = AddItemDOF;
  if (!RecheckFields(f->BulletinFields)) return false;
  if (!AddBulletinMessageToRow(APosition, Trimmed(f->lbledtBulletinTitle), f->memBulletinMessage->toPlainText(),
                               f->chkBulletinInclude->isChecked(), f->chkBulletinNewPage->isChecked()))
    return false;
  FormatDisplay();
  return true;
}

void ClearEdits(std::initializer_list<QLineEdit*> AEdits) {
  for (QLineEdit* edit : AEdits) edit->clear();
}

}  // namespace

// Builds the tabs in turn, with `form` pointing at the layout of the newest tab, so each AddEdit
// call must follow the NewTab it belongs to. Captions ending in an asterisk are the entries that
// EnableDisableButtonsDO requires.
TAddItemDOF::TAddItemDOF(QWidget* parent) : QWidget(parent) {
  setObjectName("AddItemDOF");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  pcAddItemDO = new QTabWidget(this);
  pcAddItemDO->setObjectName("pcAddItemDO");
  layout->addWidget(pcAddItemDO);
  QFormLayout* form = nullptr;

  NewTab(pcAddItemDO, "Room Availability Reasons", "tsAddRoomAvalablityReasons", &form);
  lbledtAvailabilityReason = AddEdit(form, "Availability Reason*", "lbledtAvailabilityReason");
  lbledtAvailabilityCode = AddEdit(form, "Code*", "lbledtAvailabilityCode");
  AvailabilityFields = {TextWhenFilled(lbledtAvailabilityReason, ch80), Code(lbledtAvailabilityCode)};

  NewTab(pcAddItemDO, "Teacher Absence Reasons", "tsAddTeacherAbsencesReason", &form);
  lbledtAbsenceCode = AddEdit(form, "Code*", "lbledtAbsenceCode");
  lbledtAbsenceReason = AddEdit(form, "Absence Reason*", "lbledtAbsenceReason");
  cbAbsenceCount = new QComboBox;
  cbAbsenceCount->setObjectName("cbAbsenceCount");
  // AddItemDO compares the chosen text with "Yes" and ClearFormDO resets to index 0, so both the
  // wording and the order matter.
  cbAbsenceCount->addItems({"No", "Yes"});
  form->addRow("Count", cbAbsenceCount);
  AbsenceFields = {Code(lbledtAbsenceCode), TextWhenFilled(lbledtAbsenceReason, ch80)};

  NewTab(pcAddItemDO, "Lesson Cancellation Reasons", "tsAddLessonCancellationReason", &form);
  lbledtCancellationCode = AddEdit(form, "Code*", "lbledtCancellationCode");
  lbledtCancellationReason = AddEdit(form, "Cancellation Reason*", "lbledtCancellationReason");
  CancellationFields = {Code(lbledtCancellationCode), TextWhenFilled(lbledtCancellationReason, ch80)};

  NewTab(pcAddItemDO, "Reminder Notes", "tsAddReminderNotes", &form);
  btnSelectDate = new QPushButton("&Select Date*");
  btnSelectDate->setObjectName("btnSelectDate");
  btnSelectDate->setIcon(ProgramGlyph("Edit"));
  lblReminderDate = new QLabel;
  lblReminderDate->setObjectName("lblReminderDate");
  form->addRow(btnSelectDate, lblReminderDate);
  lbledtReminderNote = AddEdit(form, "Reminder Note*", "lbledtReminderNote");
  ReminderFields = {Text(lbledtReminderNote, ch255, false)};
  connect(btnSelectDate, &QPushButton::clicked, this, [this] { btnSelectDateClick(); });

  NewTab(pcAddItemDO, "Emergency Teachers", "tsAddEmergencyTeacherDetails", &form);
  cbEmergencyTitle = new QComboBox;
  cbEmergencyTitle->setObjectName("cbEmergencyTitle");
  // Must come before EmergencyFields is filled: a combo box that is not editable returns null from
  // lineEdit().
  cbEmergencyTitle->setEditable(true);
  form->addRow("Title", cbEmergencyTitle);
  lbledtEmergencyFirstName = AddEdit(form, "First Name*", "lbledtEmergencyFirstName");
  lbledtEmergencyMiddleName = AddEdit(form, "Middle Name", "lbledtEmergencyMiddleName");
  lbledtEmergencyFamilyName = AddEdit(form, "Family Name*", "lbledtEmergencyFamilyName");
  lbledtEmergencyCode = AddEdit(form, "Code*", "lbledtEmergencyCode");
  lbledtEmergencyPriority = AddEdit(form, "Priority", "lbledtEmergencyPriority");
  lbledtEmergencyPriority->setToolTip("Enter a number between 0 - 2500");
  DigitsOnly(lbledtEmergencyPriority);
  lbledtEmergencyAddress = AddEdit(form, "Address", "lbledtEmergencyAddress");
  lbledtEmergencySuburb = AddEdit(form, "Suburb", "lbledtEmergencySuburb");
  lbledtEmergencyPostCode = AddEdit(form, "Post Code", "lbledtEmergencyPostCode");
  lbledtEmergencyState = AddEdit(form, "State", "lbledtEmergencyState");
  lbledtEmergencyPhone = AddEdit(form, "Phone", "lbledtEmergencyPhone");
  lbledtEmergencyMobile = AddEdit(form, "Mobile", "lbledtEmergencyMobile");
  lbledtEmergencyOtherPhone = AddEdit(form, "Other Phone", "lbledtEmergencyOtherPhone");
  lbledtEmergencyNotes = AddEdit(form, "Notes", "lbledtEmergencyNotes");
  lbledtEmergencyEmail = AddEdit(form, "Email", "lbledtEmergencyEmail");
  // The caption labels are kept as well, because ClearFormDO later replaces each caption with the
  // configured title or hides it. With n = 0 the edit is named lbledtEmergencySpare1 and first
  // captioned "Spare Field 1".
  for (int n = 0; n < 3; ++n)
    lbledtEmergencySpare[n] = AddEdit(form, QString("Spare Field %1").arg(n + 1),
                                      qPrintable(QString("lbledtEmergencySpare%1").arg(n + 1)), &lblEmergencySpare[n]);
  EmergencyFields = {Text(cbEmergencyTitle->lineEdit(), ch15),
                     Text(lbledtEmergencyFirstName, ch80),
                     Text(lbledtEmergencyMiddleName, ch80),
                     Text(lbledtEmergencyFamilyName, ch80),
                     Code(lbledtEmergencyCode),
                     Whole(lbledtEmergencyPriority, [] { return std::pair{0, kMaxPriority}; }),
                     Text(lbledtEmergencyAddress, ch255, false),
                     Text(lbledtEmergencySuburb, ch80),
                     Text(lbledtEmergencyPostCode, ch80),
                     Text(lbledtEmergencyState, ch80),
                     Text(lbledtEmergencyPhone, ch80),
                     Text(lbledtEmergencyMobile, ch80),
                     Text(lbledtEmergencyOtherPhone, ch80),
                     TextWhenFilled(lbledtEmergencyNotes, ch255),
                     Text(lbledtEmergencyEmail, ch255, false)};
  for (QLineEdit* spare : lbledtEmergencySpare) EmergencyFields.push_back(Text(spare, ch80));

  NewTab(pcAddItemDO, "Bulletin Messages", "tsAddBulletinMessage", &form);
  lbledtBulletinTitle = AddEdit(form, "Title*", "lbledtBulletinTitle");
  lbledtBulletinTitle->setToolTip(kCodeHint);
  memBulletinMessage = new QPlainTextEdit;
  memBulletinMessage->setObjectName("memBulletinMessage");
  form->addRow("Message", memBulletinMessage);
  chkBulletinNewPage = new QCheckBox("Display Message on New Page");
  chkBulletinInclude = new QCheckBox("Include in Bulletin");
  chkBulletinInclude->setChecked(true);
  form->addRow(chkBulletinNewPage);
  form->addRow(chkBulletinInclude);
  BulletinFields = {Text(lbledtBulletinTitle, ch80)};

  // Wiring comes last, when all six lists are complete; a field added to a list after this loop
  // would not be wired.
  for (const auto* fields :
       {&AvailabilityFields, &AbsenceFields, &CancellationFields, &ReminderFields, &EmergencyFields, &BulletinFields})
    for (const TAddItemField& field : *fields) WireAddItemField(field);
}

void TAddItemDOF::FormShow() {
  QueryClose = false;
  HideBalloon();
}

// The date lives in a dynamic property on the label, beside its formatted text. An unset property
// converts to 0, so 0 means no date has been chosen.
int TAddItemDOF::ReminderDate() const { return lblReminderDate->property("date").toInt(); }

// The picker is found by name at run time. If none is bound, or it returns 0, any date chosen
// earlier stays. Focus then moves to the note when a date is showing, otherwise back to the
// button.
void TAddItemDOF::btnSelectDateClick() {
  const auto pick = TaskRoutine<int()>(QStringLiteral("DISelectDateUnit.PickReminderDate"));
  const int date = pick ? pick() : 0;
  if (date) {
    lblReminderDate->setProperty("date", date);
    lblReminderDate->setText(FormattedDateFromDate(date));
  }
  if (!lblReminderDate->text().isEmpty())
    lbledtReminderNote->setFocus();
  else
    btnSelectDate->setFocus();
  UpdateAddItemButtons();
}

// Tells whether the current task's required entries are filled. It looks only for presence;
// lengths and characters are left to the field checks that run again on recording.
bool EnableDisableButtonsDO() {
  TAddItemDOF* f = AddItemDOF;
  if (!f) return false;
  switch (CurrentTask()) {
    case DITeacherAbsenceReasons: return Filled(f->lbledtAbsenceCode) && Filled(f->lbledtAbsenceReason);
    case DILessonCancellationReasons: return Filled(f->lbledtCancellationCode) && Filled(f->lbledtCancellationReason);
    case DIRoomAvailabilityReasons: return Filled(f->lbledtAvailabilityReason) && Filled(f->lbledtAvailabilityCode);
    case DIReminderNotes: return f->ReminderDate() != 0 && Filled(f->lbledtReminderNote);
    case DIEmergencyTeacherDetails:
      return Filled(f->lbledtEmergencyFirstName) && Filled(f->lbledtEmergencyFamilyName) &&
             Filled(f->lbledtEmergencyCode);
    case DRBulletinMessage: return Filled(f->lbledtBulletinTitle);
    default: return false;
  }
}

// Resets only the current task's tab, then puts focus on its first entry to fill. The button
// update comes last so that it sees the emptied fields.
void ClearFormDO() {
  TAddItemDOF* f = AddItemDOF;
  if (!f) return;
  f->FormShow();
  switch (CurrentTask()) {
    case DITeacherAbsenceReasons:
      ClearEdits({f->lbledtAbsenceCode, f->lbledtAbsenceReason});
      f->cbAbsenceCount->setCurrentIndex(0);
      f->lbledtAbsenceCode->setFocus();
      break;
    case DILessonCancellationReasons:
      ClearEdits({f->lbledtCancellationCode, f->lbledtCancellationReason});
      f->lbledtCancellationCode->setFocus();
      break;
    case DIRoomAvailabilityReasons:
      ClearEdits({f->lbledtAvailabilityReason, f->lbledtAvailabilityCode});
      f->lbledtAvailabilityCode->setFocus();
      break;
    case DIReminderNotes:
      // Text and property are cleared together: the text decides where focus goes after picking,
      // the property decides whether the note can be added.
      f->lblReminderDate->clear();
      f->lblReminderDate->setProperty("date", 0);
      f->lbledtReminderNote->clear();
      f->btnSelectDate->setFocus();
      break;
    case DIEmergencyTeacherDetails: {
      // The title list is rebuilt from the timetable teachers' salutations, skipping blanks and
      // repeats: Mr, Ms, Mr gives Mr, Ms. Matching is case-sensitive, so "Mr" and "MR" would both
      // be listed.
      f->cbEmergencyTitle->clear();
      if (TTeacherTDList* teachers = TeacherList())
        for (const TTeacherTD* teacher : teachers->Records())
          if (!teacher->GetSalutation().isEmpty() && f->cbEmergencyTitle->findText(teacher->GetSalutation()) < 0)
            f->cbEmergencyTitle->addItem(teacher->GetSalutation());
      // Qt selects the first item added to an empty combo box, so the selection has to be removed
      // or the form would open with a title already chosen.
      f->cbEmergencyTitle->setCurrentIndex(-1);
      f->cbEmergencyTitle->setEditText(QString());
      ClearEdits({f->lbledtEmergencyFirstName, f->lbledtEmergencyMiddleName, f->lbledtEmergencyFamilyName,
                  f->lbledtEmergencyCode, f->lbledtEmergencyAddress, f->lbledtEmergencySuburb,
                  f->lbledtEmergencyPostCode, f->lbledtEmergencyState, f->lbledtEmergencyPhone,
                  f->lbledtEmergencyMobile, f->lbledtEmergencyOtherPhone, f->lbledtEmergencyNotes,
                  f->lbledtEmergencyEmail});
      f->lbledtEmergencyPriority->setText("100");
      // Titles are read afresh on each clear, so a renamed or newly titled spare field appears the
      // next time the form is reset.
      for (int n = 0; n < 3; ++n) {
        const QString title = SpareTitle(n);
        f->lbledtEmergencySpare[n]->clear();
        f->lbledtEmergencySpare[n]->setVisible(!title.isEmpty());
        f->lblEmergencySpare[n]->setVisible(!title.isEmpty());
        f->lblEmergencySpare[n]->setText(title);
      }
      f->cbEmergencyTitle->setFocus();
      break;
    }
    case DRBulletinMessage:
      f->lbledtBulletinTitle->clear();
      f->memBulletinMessage->clear();
      f->chkBulletinNewPage->setChecked(false);
      f->lbledtBulletinTitle->setFocus();
      break;
    default: break;
  }
  UpdateAddItemButtons();
}

// Sends the add to the recorder for the current task, returning false if the form is absent, the
// task is not covered or the recorder refuses the entry. APosition is the zero-based insert
// position.
bool AddItemDO(int APosition) {
  TAddItemDOF* f = AddItemDOF;
  if (!f) return false;
  switch (CurrentTask()) {
    case DITeacherAbsenceReasons:
      return RecordReason<TAbsenceReasonDOList, TAbsenceReasonDO>(AbsenceReasonDOList, f->AbsenceFields,
                                                                  f->lbledtAbsenceReason, f->lbledtAbsenceCode,
                                                                  APosition, f->cbAbsenceCount->currentText() == "Yes");
    case DILessonCancellationReasons:
      return RecordReason<TCancelReasonDOList, TCancelReasonDO>(CancelReasonDOList, f->CancellationFields,
                                                                f->lbledtCancellationReason, f->lbledtCancellationCode,
                                                                APosition);
    case DIRoomAvailabilityReasons:
      return RecordReason<TRoomAvailabilityReasonDOList, TRoomAvailabilityReasonDO>(
          RoomAvailabilityReasonDOList, f->AvailabilityFields, f->lbledtAvailabilityReason, f->lbledtAvailabilityCode,
          APosition);
    case DIReminderNotes: return RecordReminder();
    case DIEmergencyTeacherDetails: return RecordEmergencyTeacher(APosition);
    case DRBulletinMessage: return RecordBulletin(APosition);
    default: return false;
  }
}

// Calling it again reuses the existing form and rules object and simply registers and binds them
// once more. Each routine captures its item type by value, as it runs long after the loop has
// ended.
void InstallAddItemRulesDO() {
  if (!AddItemDOF) AddItemDOF = new TAddItemDOF;
  if (!gRulesDO) gRulesDO = new TRulesDO;
  SetAddItemModuleRules(DOM, gRulesDO);
  for (TAddItemType type : kCoveredTypes)
    BindTaskRoutine<TButtonRoutine>("AddItemShow(" + AddItemTypeName(type) + ")", [type](int) { AddItemShow(type); });
}

// Order matters: the show routines are unbound first so nothing can open the dialog during
// teardown, and the shared form is released before the widget and rules it uses are deleted. If
// other rules are registered under DOM by then, they and the shared form are left alone. Pointers
// are reset so that a later install builds afresh.
void FreeAddItemRulesDO() {
  for (TAddItemType type : kCoveredTypes) UnbindTaskRoutine("AddItemShow(" + AddItemTypeName(type) + ")");
  if (AddItemModuleRules(DOM) == gRulesDO) {
    FreeAddItemForm();
    SetAddItemModuleRules(DOM, nullptr);
  }
  delete AddItemDOF;
  AddItemDOF = nullptr;
  delete gRulesDO;
  gRulesDO = nullptr;
}
