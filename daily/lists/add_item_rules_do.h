#pragma once
// The daily module's side of the add-item dialog: one tab each for teacher absence reasons, lesson
// cancellation reasons, room availability reasons, reminder notes, emergency teachers and bulletin
// messages, with their required fields, defaults, checks and the recording into the daily model.
// Each operation follows the current daily task.
#include <QWidget>
#include <vector>

#include "ui/dialogs/add_item_form.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

class TAddItemDOF : public QWidget {
  Q_OBJECT
public:
  explicit TAddItemDOF(QWidget* parent = nullptr);

  QTabWidget* pcAddItemDO;
  // Room availability reasons.
  QLineEdit* lbledtAvailabilityReason;
  QLineEdit* lbledtAvailabilityCode;
  // Teacher absence reasons.
  QLineEdit* lbledtAbsenceCode;
  QLineEdit* lbledtAbsenceReason;
  QComboBox* cbAbsenceCount;
  // Lesson cancellation reasons.
  QLineEdit* lbledtCancellationCode;
  QLineEdit* lbledtCancellationReason;
  // Reminder notes.
  QPushButton* btnSelectDate;
  QLabel* lblReminderDate;  // the picked date's text; the date itself is kept in its "date" property
  QLineEdit* lbledtReminderNote;
  // Emergency teachers.
  QComboBox* cbEmergencyTitle;
  QLineEdit* lbledtEmergencyFirstName;
  QLineEdit* lbledtEmergencyMiddleName;
  QLineEdit* lbledtEmergencyFamilyName;
  QLineEdit* lbledtEmergencyCode;
  QLineEdit* lbledtEmergencyPriority;
  QLineEdit* lbledtEmergencyAddress;
  QLineEdit* lbledtEmergencySuburb;
  QLineEdit* lbledtEmergencyPostCode;
  QLineEdit* lbledtEmergencyState;
  QLineEdit* lbledtEmergencyPhone;
  QLineEdit* lbledtEmergencyMobile;
  QLineEdit* lbledtEmergencyOtherPhone;
  QLineEdit* lbledtEmergencyNotes;
  QLineEdit* lbledtEmergencyEmail;
  QLineEdit* lbledtEmergencySpare[3];
  QLabel* lblEmergencySpare[3];
  // Bulletin messages.
  QLineEdit* lbledtBulletinTitle;
  QPlainTextEdit* memBulletinMessage;
  QCheckBox* chkBulletinNewPage;
  QCheckBox* chkBulletinInclude;

  std::vector<TAddItemField> AvailabilityFields, AbsenceFields, CancellationFields, ReminderFields,
      EmergencyFields, BulletinFields;

  void FormShow();
  void btnSelectDateClick();
  int ReminderDate() const;  // 0 while none is picked
};

extern TAddItemDOF* AddItemDOF;  // made by InstallAddItemRulesDO

bool EnableDisableButtonsDO();
void ClearFormDO();
bool AddItemDO(int APosition);

// Makes the daily form, plugs its rules into the dialog and binds the daily Add buttons.
void InstallAddItemRulesDO();
void FreeAddItemRulesDO();
