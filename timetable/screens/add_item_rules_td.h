#pragma once
// The timetable module's side of the add-item dialog: the form with a tab per add type it covers (days,
// rooms, faculties, year levels, teachers), its required fields, defaults, checks and the recording into the timetable model.
// Each operation follows the current timetable task.
#include <QStringList>
#include <QWidget>

#include "ui/dialogs/add_item_form.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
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
  // Unscheduled duties.
  QLineEdit* lbledtDutyCode;
  QLineEdit* lbledtDutyName;
  QLineEdit* lbledtDutyLoad;
  QComboBox* cbDutyTeacher;
  // MRCGs.
  QPushButton* btnSelectMRCG;
  QLineEdit* edtMRCGCode;
  QLineEdit* edtMRCGName;
  QListWidget* lvMRCG;
  // Roll classes.
  QLineEdit* lbledtRollClassName;
  QLineEdit* lbledtRollClassCode;
  QComboBox* cbRollClassYearLevel;
  // Meetings.
  QPushButton* btnSelectMeetingTeachers;
  QLineEdit* lbledtMeetingName;
  QLineEdit* lbledtMeetingCode;
  QLineEdit* lbledtMeetingLoad;
  QListWidget* lvMeeting;
  // Faculty groups.
  QPushButton* btnSelectFaculties;
  QLineEdit* lbledtFacultyGroupName;
  QLineEdit* lbledtFacultyGroupCode;
  QListWidget* lvFacultyGroups;
  // Yard duty areas.
  QLineEdit* lbledtYardDutyAreaName;
  QLineEdit* lbledtYardDutyAreaCode;
  // Adjacent allocations.
  QPushButton* btnSelectAdjacentGroups;
  QLineEdit* lbledtAdjacentName;
  QLineEdit* lbledtAdjacentCounts[7];  // doubles, triples, quads, 2, 3, 4 and more than 4 periods
  QCheckBox* chkCanExceed;
  QListWidget* lvAdjacentAllocation;
  // Room usage records.
  QPushButton* btnSelectRURFirst;
  QLineEdit* lbledtRURName;
  QLineEdit* lbledtRURCode;
  QPushButton* btnSelectRURRooms;
  QListWidget* lvRURClasses;
  QListWidget* lvRURRooms;
  // Class information.
  QLabel* lblGroup;
  QLabel* lblPeriods;
  QLabel* lblDoubles;
  QComboBox* cbPeriods;
  QComboBox* cbDoubles;
  QComboBox* cbTeacher;
  QComboBox* cbClass;
  QComboBox* cbRoom;
  QComboBox* cbFaculty;

  std::vector<TAddItemField> DayFields, RoomFields, FacultyFields, YearLevelFields, TeacherFields, DutyFields,
      MRCGFields, RollClassFields, MeetingFields, FacultyGroupFields, YardDutyAreaFields, AdjacentFields, RURFields;

  void FormShow();

  // Entering the first field while it is empty fills it from the second (at most 15 characters), selected.
  std::vector<std::pair<QLineEdit*, QLineEdit*>> FillOnEntry;

private:
  void BuildMemberTabs();  // the tabs of duties, MRCGs, roll classes and what follows them

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

extern TAddItemTDF* AddItemTDF;  // made by InstallAddItemRulesTD

bool EnableDisableButtonsTD();
void ClearFormTD();
bool AddItemTD(int APosition);

// The members chosen on the tabs that pick them; made by the clear operation, all freed after a recording.
extern QStringList* MRCGsl;
extern QStringList* MeetingTchListSl;
extern QStringList* FacultyGroupsSL;
extern QStringList* AdjacentAllocationsSL;
extern QStringList* RURsl;
extern QStringList* RURsl2;
extern quint8 NameFormatIncExcFirst;  // the name format the first list of a room usage record was chosen in
void FreeAddItemStringListsTD();
// The select buttons: the include/exclude dialog on the tab's selection list.
void btnSelectClickResponse(TAddItemType AType);
void btnSelectRoomsClick();

constexpr int kMaxDaysTD = 20;

// Makes the timetable form, plugs its rules into the dialog and binds the Add buttons it covers.
void InstallAddItemRulesTD();
void FreeAddItemRulesTD();
