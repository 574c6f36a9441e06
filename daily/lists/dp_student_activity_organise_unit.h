#pragma once
// Organising a student activity: the organise list with its link, add and assign buttons, the screen that
// pairs the day's teachers with its rooms, and the screen that places the day's students with a room or
// a teacher by cut and paste, drag and drop or quick edit.
#include <QDialog>
#include <QList>
#include <QString>

class QLabel;
class QRadioButton;
class TLinkedTeacherRoomsDO;
class TRoomTD;
class TStudentTD;

// "Existing Student Links": which students of the links a new pairing breaks up go into the new link.
class TDPLinkedStudentWarningF : public QDialog {
public:
  explicit TDPLinkedStudentWarningF(QWidget* parent = nullptr);
  QLabel* lblTwo;
  QLabel* lblOne;
  QList<QRadioButton*> rgMergeResult;  // "Discard all students" ... "Link all students "
  int ItemIndex() const;               // -1 while none is chosen
  void RemoveItem(const QString& ACaption);

  QList<TStudentTD*> ManageExistingStudents(const QString& ATeacherStr, const QString& ARoomStr,
                                            const QList<TLinkedTeacherRoomsDO*>& linkList);
};

namespace DPStudentsAtActivityUnit {
extern bool AllowDropActive;
void FormatDisplay();
void ButtonsEnabled();
bool AllowDrop(int ACol);
void PasteFromClipboard();
void QuickEditApply(int ACol, int ARow, const QString& AValue);
TRoomTD* GetRoom(const QString& AHeading);
}  // namespace DPStudentsAtActivityUnit

namespace DPLinkTeachersAndRoomsUnit {
void ButtonsEnabled();
void PasteFromClipboard();
}  // namespace DPLinkTeachersAndRoomsUnit

namespace DPStudentActivityOrganiseUnit {
void FormatDisplay();
void ButtonsEnabled();
void SetDayAct();
void LinkTeachersRooms();
void AssignStudents();
void AddStudents();
QString ActivityLinkTeacherRoomTitle();
QString ActivityLinkStudentTitle();
}  // namespace DPStudentActivityOrganiseUnit

void InstallStudentActivityOrganiseUnit();

inline constexpr char kDORoomSizeExceeded[] = "This change would exceed the maximum room size: ";
