#pragma once
// The "Assign Rooms" dialog of the edit-timetable task: which lessons the automatic room assignment
// serves.
#include <QDialog>

class QPushButton;
class TRadioGroup;

class TPEditRoomAssignF : public QDialog {
public:
  explicit TPEditRoomAssignF(QWidget* parent = nullptr);

  TRadioGroup* rgAssign = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;
};
