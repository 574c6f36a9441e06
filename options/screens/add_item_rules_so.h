#pragma once
// The options module's side of the add-item dialog: the student and option tabs, their defaults, checks,
// generated codes and the recording into the options student and option lists.
#include <QWidget>
#include <random>
#include <vector>

#include "ui/dialogs/add_item_form.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QTabWidget;

class TAddItemSOF : public QWidget {
  Q_OBJECT
public:
  explicit TAddItemSOF(QWidget* parent = nullptr);

  QTabWidget* pcAddItemSO;
  QLineEdit* lbledtStudentsLastName;
  QLineEdit* lbledtStudentsFirstName;
  QLineEdit* lbledtStudentsPreferredName;
  QLineEdit* lbledtStudentsMiddleName;
  QLineEdit* lbledtStudentsCode;
  QLineEdit* lbledtStudentsBOSCode;
  QComboBox* cbStdnGender;
  QLineEdit* edtRollClass;
  QLineEdit* edtYearLevel;
  QComboBox* cbRollClass;
  QComboBox* cbYearLevel;
  QComboBox* cbHouse;
  QComboBox* cbHomeGroup;
  QComboBox* cbWebChoices;
  QComboBox* cbSpare[3];
  QLineEdit* lbledtStudentsEmail;
  QLineEdit* lbledtStudentsUnits;
  QCheckBox* chkAutoAssignLocked;

  QLineEdit* lbledtOptionsName;
  QLineEdit* lbledtOptionsCode;
  QLineEdit* lbledtOptionsBOSCode;
  QLineEdit* lbledtOptionsSubGrids;
  QLineEdit* lbledtOptionsUnits;
  QLineEdit* lbledtOptionsMaxClassSize;
  QComboBox* cbOptionsGender;
  QComboBox* cbOptionsSpare;
  QCheckBox* chkSameStudents;
  QCheckBox* chkCorrespondingLines;

  QFormLayout* StudentForm;
  QFormLayout* OptionForm;
  std::vector<TAddItemField> StudentFields;
  std::vector<TAddItemField> OptionFields;

  void FormShow();
};

extern TAddItemSOF* AddItemSOF;  // made by InstallAddItemRulesSO

bool EnableDisableButtonsSO();
void ClearFormSO();
bool AddItemSO(int APosition);
// Fills the combo box, when it shows, with the texts of the display grid's column headed by the option
// spare field's title, in grid order and with repeats; nothing is chosen.
void UpdateComboBox(QComboBox* ACombo);

// A new student's code: up to four characters of the family name, the first of the first name and three
// capital letters, drawn again until no student of the options file holds it. Empty when every draw of
// the letters is taken.
QString FindStudentCode(const QString& AFamilyName, const QString& AFirstName);
std::mt19937& StudentCodeRandom();  // the letters' source; tests seed it

void InstallAddItemRulesSO();
void FreeAddItemRulesSO();
