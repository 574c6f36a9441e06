#pragma once
// The name picker "Select item to view": a type-ahead list from which one teacher, room, class name,
// roll class, student, calendar activity, bulletin or cycle day is chosen.
#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

namespace corvelle {

class TSimpleCombo;

class TGNamePickF : public QDialog {
  Q_OBJECT
public:
  explicit TGNamePickF(QWidget* parent = nullptr);
  ~TGNamePickF() override;

  QLabel* lblFind = nullptr;
  TSimpleCombo* cbNamePick = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CanBtn = nullptr;
  QCheckBox* ChkSort = nullptr;
  QCheckBox* chkCode = nullptr;

  void FormActivate();
  void AcceptHighlighted();  // OK and Enter: the highlighted entry when the typed letters start it

protected:
  void showEvent(QShowEvent* event) override;
};

extern TGNamePickF* GNamePickF;  // the name picker; null while there is none

// The chosen item's number in its data class; -1 when cancelled, 0 when the text names no item.
int PickStudent();
int PickTeacher();
int PickRoom();
int PickRollClass();
int PickClassName();
int PickActivity();
int PickBulletin();
int PickDay();

void FillNamePickList();
QString ChosenNamePickText();

}  // namespace corvelle
