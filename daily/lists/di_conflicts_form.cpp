/*
 * Shows the archive records that could not be matched to the current date's timetable as lines of
 * text in a modal dialog, and lets the user discard them. The records stay in the archive manager;
 * the form only reads them and asks the manager to clear them. One form is created on first use
 * and kept, so its contents are rebuilt each time ShowConflicts opens it. Most of the code is one
 * ListFamily call per kind of record, with a small function that builds the detail text for that
 * kind.
 */
#include "daily/lists/di_conflicts_form.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/messages.h"
#include "daily/file/archive_manager.h"
#include "daily/model/emergency_teacher_do.h"
#include "platform/modal_service.h"

namespace {

// The one shared form, null until ConflictsForm first creates it and again after
// FreeConflictsForm.
TConflictsForm* Form = nullptr;

// A field as stored; the list shows a record whatever it holds, so nothing here parses strictly.
QString Field(const TXMLBoundNode& ARecord, const char* AElement) {
  QString text;
  ARecord.Node().ChildText(AElement, &text);
  return text.trimmed();
}

// Only "true" in any letter case or "1" counts as Yes. " TRUE " gives Yes because Field trims it,
// while "yes" or an empty text gives No.
QString Precedes(const TXMLBoundNode& ARecord) {
  const QString text = Field(ARecord, "Precedes");
  return text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || text == QLatin1String("1")
             ? QStringLiteral("Yes")
             : QStringLiteral("No");
}

// An empty id, an unknown one or a missing teacher list gives an empty name, so the record is
// still listed, with nothing after its teacher label.
QString EmergencyTeacherName(const QString& AGuid) {
  const TEmergencyTeacherDOList* teachers = EmergencyTeacherList();
  const TBaseName* teacher = teachers && !AGuid.isEmpty() ? teachers->ObjectFromGuid(AGuid) : nullptr;
  return teacher ? teacher->GetName() : QString();
}

// A family's header, then per record its detail line with the error type and the file it was made against.
template <class TRecord, class TDetail>
void ListFamily(TConflictsForm& AForm, const QList<TRecord>& ARecords, const char* AHeader, TDetail ADetail) {
  // An empty family adds nothing, not even its header. Otherwise there is one header line and two
  // lines per record, so three records make seven lines.
  if (ARecords.isEmpty()) return;
  AForm.AddLine(QString::fromLatin1(AHeader));
  for (const TRecord& r : ARecords) {
    // toInt gives 0 for text that is not a number, so a damaged error type is named as type 0
    // instead of stopping the list.
    AForm.AddLine(ADetail(r) + " | Error Type - " + ArchiveErrorTypeName(Field(r, "ArchiveErrorType").toInt()));
    AForm.AddLine("File - " + Field(r, "ArchiveTimetableReference"));
  }
}

}  // namespace

TConflictsForm::TConflictsForm(QWidget* AOwner) : QDialog(AOwner) {
  setObjectName(QStringLiteral("ConflictsForm"));
  setWindowTitle(QStringLiteral("Timetable Conflicts"));
  btn1 = new QPushButton(QStringLiteral("Clear All Conflicts"), this);
  // Push buttons in a QDialog are auto-default unless told otherwise, so without this the Enter
  // key could press the clear button.
  btn1->setAutoDefault(false);
  Memo1 = new QPlainTextEdit(this);
  Memo1->setReadOnly(true);
  // Detail lines can be long. Without wrapping each stays on one line, and the memo scrolls
  // sideways.
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  auto* panel = new QHBoxLayout;
  panel->addWidget(btn1);
  panel->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(panel);
  layout->addWidget(Memo1, 1);
  resize(760, 420);
  // The form is the context object, so the connection ends with it and the captured pointer cannot
  // be used after the form is gone.
  connect(btn1, &QPushButton::clicked, this, [this] { btn1Click(); });
}

void TConflictsForm::AddLine(const QString& AText) { Memo1->appendPlainText(AText); }

// Rebuilds the whole text from the manager's current records, so it can be called again at any
// time, as btn1Click does after clearing. The order of the calls below is the order in which the
// families appear.
void TConflictsForm::ListConflicts() {
  using namespace DailyXML;
  // AddLine only appends, so without this the previous listing would stay above the new one.
  Memo1->clear();
  // An earlier run with no issues may have left the button disabled on this same form, so it is
  // switched back on before the test below.
  btn1->setEnabled(true);
  const TArchiveManager& m = ArchiveManager();
  if (!m.HasIssues()) {
    AddLine(QStringLiteral("There are no conflicts on the current date."));
    btn1->setEnabled(false);
    return;
  }
  ListFamily(*this, m.fEmergencyTeacherAvailables,
             "There is an issue(s) with the following emergency teachers availability.",
             [](const IXMLEmergencyTeacherAvailables_EmergencyTeacherAvailable& r) {
               return " Teacher - " + EmergencyTeacherName(r.Get_EmergencyTeacherID()) + " | Period Code - " +
                      r.Get_PeriodCode();
             });
  // Yard-duty records carry a Precedes flag beside their codes, shown as Yes or No rather than as
  // stored.
  ListFamily(*this, m.fEmergencyTeacherYardDutyAvailables,
             "There is an issue(s) with the following emergency teachers yard duty availability.",
             [](const IXMLEmergencyTeacherYardDutyAvailables_EmergencyTeacherYardDutyAvailable& r) {
               return "Teacher - " + EmergencyTeacherName(r.Get_EmergencyTeacherID()) + " | Period Code - " +
                      r.Get_PeriodCode() + " | Yard Duty Code - " + r.Get_YardDutySessionCode() + " | Precedes - " +
                      Precedes(r);
             });
  ListFamily(*this, m.fLessonCancellations, "There is an issue(s) with the following lesson cancellation.",
             [](const IXMLLessonCancellations_LessonCancellation& r) {
               return "Period Code - " + r.Get_PeriodCode() + " | Roll Class Code - " + r.Get_RollClassCode() +
                      " | Class Code - " + r.Get_ClassCode();
             });
  // The session number is taken as stored text through Field, so an unreadable number is shown as
  // it stands.
  ListFamily(*this, m.fYardDutyCancellations, "There is an issue(s) with the following yard duty cancellation.",
             [](const IXMLYardDutyCancellations_YardDutyCancellation& r) {
               return "Period Code - " + r.Get_PeriodCode() + " | Yard Duty Code - " + r.Get_YardDutyCode() +
                      " | Precedes - " + Precedes(r) + " | Session No - " + Field(r, "SessionNo");
             });
  // The detail names the teacher alone, so two adjustments for the same teacher can differ only in
  // their error type and file.
  ListFamily(*this, m.fLoadAdjustments, "There is an issue(s) with the following load adjustments.",
             [](const IXMLLoadAdjustments_LoadAdjustment& r) { return "Teacher Code - " + r.Get_TeacherCode(); });
  ListFamily(*this, m.fPeriodReplacements, "There is an issue(s) with the following period replacements.",
             [](const IXMLPeriodReplacements_PeriodReplacement& r) {
               return "Replacement Teacher Code - " + r.Get_ReplacementTeacherCode() + " | Roll Class Code - " +
                      r.Get_RollClassCode() + " | Period Code - " + r.Get_PeriodCode() + " | Class Code - " +
                      r.Get_ClassCode();
             });
  ListFamily(*this, m.fRoomAvailables, "There is an issue(s) with the following room availables.",
             [](const IXMLRoomAvailables_RoomAvailable& r) {
               return "Room Code - " + r.Get_RoomCode() + " | Period Code - " + r.Get_PeriodCode();
             });
  // The room shown is the replacement room, not the one that the lesson had before.
  ListFamily(*this, m.fRoomReplacements, "There is an issue(s) with the following room replacements.",
             [](const IXMLRoomReplacements_RoomReplacements& r) {
               return "Room Code - " + r.Get_ReplacementRoomCode() + " | Period Code - " + r.Get_PeriodCode();
             });
  // Kept aside and written back like the others, so listed and discarded with them.
  ListFamily(*this, m.fRoomEdits, "There is an issue(s) with the following room edits.",
             [](const IXMLRoomEdits_RoomEdit& r) {
               return "Room Code - " + r.Get_ReplacementRoomCode() + " | Period Code - " + r.Get_PeriodCode() +
                      " | Roll Class Code - " + r.Get_RollClassCode() + " | Class Code - " + r.Get_ClassCode();
             });
  ListFamily(*this, m.fTeacherAbsences, "There is an issue(s) with the following teacher absence.",
             [](const IXMLTeacherAbsences_TeacherAbsence& r) {
               return "Teacher Code - " + r.Get_TeacherCode() + " | Period Code - " + r.Get_PeriodCode() +
                      " | Precedes - " + Precedes(r) + " | Session No - " + Field(r, "SessionNo");
             });
  ListFamily(*this, m.fYardDutyReplacements, "There is an issue(s) with the following yard duty replacements.",
             [](const IXMLYardDutyReplacements_YardDutyReplacement& r) {
               return "Replacement Teacher Code - " + r.Get_ReplacementTeacherCode() + " | Period Code - " +
                      r.Get_PeriodCode() + " | Yard Duty Code - " + r.Get_YardDutyCode() + " | Precedes - " +
                      Precedes(r) + " | Session No - " + Field(r, "SessionNo");
             });
  // One record holds both ends of a student's move: the Normal values are shown as Current,
  // followed by the New ones.
  ListFamily(*this, m.fAttendenceChanges, "There is an issue(s) with the following attendence changes.",
             [](const IXMLAttendenceChanges_AttendenceChange& r) {
               return "Student Code - " + r.Get_StudentCode() + " | Current Period Code - " + r.Get_NormalPeriodCode() +
                      " | Current Roll Class Code - " + r.Get_NormalRollClassCode() + " | Current Class Code - " +
                      r.Get_NormalClassCode() + " | New Period Code - " + r.Get_NewPeriodCode() +
                      " | New Roll Class Code - " + r.Get_NewRollClassCode() + " | New Class Code - " +
                      r.Get_NewClassCode();
             });
  ListFamily(*this, m.fCalendarActivityStudents,
             "There is an issue(s) with the following calendar activity students.",
             [](const IXMLCalendarActivityStudents_CalendarActivityStudent& r) {
               return "Student Code - " + r.Get_StudentCode();
             });
}

void TConflictsForm::btn1Click() {
  // Any answer other than OK returns before anything is touched. The records are the only copy
  // this form works from, so the question has to come before the clearing.
  if (ShowQuestionCustomiseDialog(
          QStringLiteral("Are you sure you want to clear the conflicts and delete any record of changes made on the "
                         "current date?"),
          TMsgDlgType::mtConfirmation, mbOK | mbCancel, {}) != mrOk)
    return;
  ArchiveManager().ClearAllIssues();
  // Lists again from the manager instead of just emptying the memo, so once no issues remain the
  // "no conflicts" line appears and the button is disabled.
  ListConflicts();
}

// The form is created without an owner, so no parent widget deletes it and FreeConflictsForm has
// to. A pointer returned here must not be kept beyond that call.
TConflictsForm* ConflictsForm() {
  if (!Form) Form = new TConflictsForm;
  return Form;
}

void FreeConflictsForm() {
  // Deleting null does nothing, so this may be called when the form was never opened. Setting the
  // pointer to null lets a later ConflictsForm create a new form instead of returning a deleted
  // one.
  delete Form;
  Form = nullptr;
}

void ShowConflicts() {
  TConflictsForm* form = ConflictsForm();
  // Filled before it is shown, because the kept form still holds the text of its last use, perhaps
  // for another date.
  form->ListConflicts();
  ModalService::ExecForm(*form);
}
