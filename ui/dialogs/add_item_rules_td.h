#pragma once
// The timetable module's side of the add-item dialog: the form with a tab per add type it covers (days,
// rooms, faculties, year levels, teachers), its required fields, defaults, checks and the recording into the timetable model.
// Each operation follows the current timetable task.
#include <QWidget>

#include "ui/dialogs/add_item_form.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;

class TAddItemTDF : public QWidget {
  Q_OBJECT
public:
  explicit TAddItemTDF(QWidget* parent = nullptr);

  QTabWidget* pcAddItemTD;
  // Days.
  QLineEdit* lbledtDayCode;
  QLineEdit* lbledtDayName;
  QLineEdit* lbledtDayPeriods;
  // Rooms.
  QLineEdit* lbledtRoomCode;
  QLineEdit* lbledtRoomName;
  QLineEdit* lbledtRoomNotes;
  QLineEdit* lbledtRoomSite;
  QLabel* lblRoomSite;
  QLineEdit* lbledtRoomSeats;
  // Faculties.
  QLineEdit* lbledtFacultyCode;
  QLineEdit* lbledtFacultyName;
  QLineEdit* lbledtFacultyLoadLimit;
  // Year levels.
  QLineEdit* lbledtYearLevel;
  // Teachers.
  QComboBox* cbTeacherTitle;
  QLineEdit* lbledtTeacherFirstName;
  QLineEdit* lbledtTeacherMiddleName;
  QLineEdit* lbledtTeacherFamilyName;
  QLineEdit* lbledtTeacherCode;
  QLineEdit* lbledtTeacherEmail;
  QLineEdit* lbledtTeacherProposedLoad;
  QLineEdit* lbledtTeacherMaxYDLoad;
  QLineEdit* lbledtTeacherDaysUnavailable;
  QLineEdit* lbledtTeacherPeriodsUnavailable;
  QLineEdit* lbledtTeacherSpare[3];
  QLabel* lblTeacherSpare[3];
  QCheckBox* chkConsecutivePeriods;
  QCheckBox* chkPeriodsOff;

  std::vector<TAddItemField> DayFields, RoomFields, FacultyFields, YearLevelFields, TeacherFields;

  void FormShow();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

extern TAddItemTDF* AddItemTDF;  // made by InstallAddItemRulesTD

bool EnableDisableButtonsTD();
void ClearFormTD();
bool AddItemTD(int APosition);

constexpr int kMaxDaysTD = 20;

// Makes the timetable form, plugs its rules into the dialog and binds the Add buttons it covers.
void InstallAddItemRulesTD();
void FreeAddItemRulesTD();
