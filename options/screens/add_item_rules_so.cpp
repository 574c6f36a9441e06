#include "options/screens/add_item_rules_so.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/list_kinds.h"
#include "core/student_set.h"
#include "core/student_tt.h"
#include "core/system_services.h"
#include "options/model/student_so.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/header_selection_labels.h"
#include "core/project.h"
#include "ui/dialogs/add_item_fields.h"

TAddItemSOF* AddItemSOF = nullptr;

namespace {

constexpr int kMaxUnits = 600000;

TTaskSO CurrentTask() { return Project ? Project->GetTaskSO() : NilS; }

bool CodeUsed(const QString& ACode) { return StudentSOList && StudentSOList->ObjectFromCode(ACode); }

QComboBox* AddSetCombo(QFormLayout* ALayout, const QString& ALabel, const char* AName) {
  auto* combo = new QComboBox;
  combo->setObjectName(AName);
  combo->setEditable(true);
  ALayout->addRow(ALabel, combo);
  return combo;
}

void FillSetNames(QComboBox* ABox, TSetType AType) {
  ABox->clear();
  QStringList names;
  if (const TStudentSetList* sets = SetList(AType)) sets->FillSLWithNames(names);
  ABox->addItems(names);
  ABox->setCurrentIndex(-1);
  ABox->setEditText(QString());
}

class TRulesSO : public TAddItemModuleRules {
public:
  QWidget* Form() override { return AddItemSOF; }
  void ShowTab(TAddItemType) override { ShowOnlyTab(AddItemSOF->pcAddItemSO, AddItemSOF->pcAddItemSO->widget(0)); }
  int PanelHeight(TAddItemType) const override { return TabPanelHeight(AddItemSOF->pcAddItemSO); }
  bool EnableDisableButtons() override { return EnableDisableButtonsSO(); }
  void ClearForm() override { ClearFormSO(); }
  bool AddItem(int APosition) override { return AddItemSO(APosition); }
  void FormRecorded() override { lblSelectedCaption(ltStudentSO); }
};

TRulesSO* gRulesSO = nullptr;

}  // namespace

std::mt19937& StudentCodeRandom() {
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}

QString FindStudentCode(const QString& AFamilyName, const QString& AFirstName) {
  const QString stem = AFamilyName.left(4) + AFirstName.left(1);
  std::uniform_int_distribution<int> letter(0, 25);
  // Enough draws to meet a free code long before every one of the 17576 is taken.
  for (int attempt = 0; attempt < 100000; ++attempt) {
    QString code = stem;
    for (int i = 0; i < 3; ++i) code += QChar(char16_t('A' + letter(StudentCodeRandom())));
    if (!CodeUsed(code)) return code;
  }
  return QString();
}

TAddItemSOF::TAddItemSOF(QWidget* parent) : QWidget(parent) {
  setObjectName("AddItemSOF");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  pcAddItemSO = new QTabWidget(this);
  pcAddItemSO->setObjectName("pcAddItemSO");
  layout->addWidget(pcAddItemSO);
  QFormLayout* form = nullptr;
  NewTab(pcAddItemSO, "Students", "tsAddStudents", &form);
  lbledtStudentsLastName = AddEdit(form, "Family Name*", "lbledtStudentsLastName");
  lbledtStudentsFirstName = AddEdit(form, "First Name*", "lbledtStudentsFirstName");
  lbledtStudentsPreferredName = AddEdit(form, "Preferred Name", "lbledtStudentsPreferredName");
  lbledtStudentsMiddleName = AddEdit(form, "Middle Name", "lbledtStudentsMiddleName");
  lbledtStudentsCode = AddEdit(form, "Code*", "lbledtStudentsCode");
  lbledtStudentsBOSCode = AddEdit(form, "BOS Code", "lbledtStudentsBOSCode");
  cbStdnGender = new QComboBox;
  cbStdnGender->setObjectName("cbStdnGender");
  cbStdnGender->addItems({"Not specified", "Male", "Female"});
  form->addRow("Gender", cbStdnGender);
  edtRollClass = AddEdit(form, "Roll Class", "edtRollClass");
  edtYearLevel = AddEdit(form, "Year Level", "edtYearLevel");
  cbHouse = AddSetCombo(form, "House", "cbHouse");
  cbHomeGroup = AddSetCombo(form, "Home Group", "cbHomeGroup");
  cbWebChoices = AddSetCombo(form, "Web Choices Set", "cbWebChoices");
  lbledtStudentsEmail = AddEdit(form, "Email", "lbledtStudentsEmail");
  lbledtStudentsUnits = AddEdit(form, "Units", "lbledtStudentsUnits");
  lbledtStudentsUnits->setToolTip("Enter a number between 0 - 600000");
  DigitsOnly(lbledtStudentsUnits);
  chkAutoAssignLocked = new QCheckBox("Auto-Assign Locked Classes");
  form->addRow(chkAutoAssignLocked);

  StudentFields = {Text(lbledtStudentsLastName, ch80), Text(lbledtStudentsFirstName, ch80),
                   Text(lbledtStudentsPreferredName, ch80), Text(lbledtStudentsMiddleName, ch80),
                   Text(lbledtStudentsCode, ch15), Text(lbledtStudentsBOSCode, ch15), Text(edtRollClass, ch15),
                   Text(edtYearLevel, ch15), Text(lbledtStudentsEmail, ch255, false),
                   Whole(lbledtStudentsUnits, [] { return std::pair{0, kMaxUnits}; })};
  for (const TAddItemField& field : StudentFields) {
    if (field.Edit == lbledtStudentsCode) continue;
    WireAddItemField(field);
  }
  // Leaving an empty code fills it with a generated one that no student holds.
  const TAddItemField code = StudentFields[4];
  connect(lbledtStudentsCode, &QLineEdit::editingFinished, this, [this, code] {
    if (lbledtStudentsCode->text().trimmed().isEmpty() && !QueryClose)
      lbledtStudentsCode->setText(FindStudentCode(lbledtStudentsLastName->text().trimmed(),
                                                  lbledtStudentsFirstName->text().trimmed()));
    UpdateAddItemButtons();
    FieldExitCheck(code);
  });
  connect(lbledtStudentsCode, &QLineEdit::textChanged, this, [] { UpdateAddItemButtons(); });
}

void TAddItemSOF::FormShow() {
  QueryClose = false;
  HideBalloon();
}

bool EnableDisableButtonsSO() {
  TAddItemSOF* f = AddItemSOF;
  if (!f || CurrentTask() != SIStudentNames) return false;
  return Filled(f->lbledtStudentsLastName) && Filled(f->lbledtStudentsFirstName) && Filled(f->lbledtStudentsCode);
}

void ClearFormSO() {
  TAddItemSOF* f = AddItemSOF;
  if (!f) return;
  f->FormShow();
  if (CurrentTask() == SIStudentNames) {
    for (QLineEdit* edit : {f->lbledtStudentsLastName, f->lbledtStudentsFirstName, f->lbledtStudentsPreferredName,
                            f->lbledtStudentsMiddleName, f->lbledtStudentsCode, f->lbledtStudentsBOSCode,
                            f->edtRollClass, f->edtYearLevel, f->lbledtStudentsEmail})
      edit->clear();
    f->cbStdnGender->setCurrentIndex(0);
    FillSetNames(f->cbHouse, stHouse);
    FillSetNames(f->cbHomeGroup, stHomeGroup);
    FillSetNames(f->cbWebChoices, stWebChoices);
    f->lbledtStudentsUnits->setText("0");
    f->chkAutoAssignLocked->setChecked(false);
    f->lbledtStudentsLastName->setFocus();
  }
  UpdateAddItemButtons();
}

bool AddItemSO(int APosition) {
  TAddItemSOF* f = AddItemSOF;
  if (!f || !StudentSOList || CurrentTask() != SIStudentNames) return false;
  if (!RecheckFields(f->StudentFields)) return false;
  auto text = [](const QLineEdit* edit) { return edit->text().trimmed(); };
  const QString gender = f->cbStdnGender->currentIndex() <= 0 ? QStringLiteral("N") : f->cbStdnGender->currentText();
  auto* student = new TStudentSO(text(f->lbledtStudentsLastName), text(f->lbledtStudentsFirstName),
                                 text(f->lbledtStudentsPreferredName), text(f->lbledtStudentsMiddleName),
                                 text(f->lbledtStudentsCode), text(f->lbledtStudentsBOSCode), gender,
                                 text(f->edtRollClass), text(f->edtYearLevel), f->cbHouse->currentText().trimmed(),
                                 f->cbHomeGroup->currentText().trimmed(), f->cbWebChoices->currentText().trimmed(),
                                 f->lbledtStudentsEmail->text(), GetGuid(QString()), QString(), QString(), QString(),
                                 0, 0, text(f->lbledtStudentsUnits).toInt(), APosition + 1,
                                 f->chkAutoAssignLocked->isChecked());
  StudentSOList->Insert(APosition, student);
  StudentSOList->OrderNoUpdate();
  return true;
}

void InstallAddItemRulesSO() {
  if (!AddItemSOF) AddItemSOF = new TAddItemSOF;
  if (!gRulesSO) gRulesSO = new TRulesSO;
  SetAddItemModuleRules(SO, gRulesSO);
  BindTaskRoutine<TButtonRoutine>("AddItemShow(atStudents)", [](int) { AddItemShow(atStudents); });
}

void FreeAddItemRulesSO() {
  UnbindTaskRoutine("AddItemShow(atStudents)");
  if (AddItemModuleRules(SO) == gRulesSO) {
    FreeAddItemForm();
    SetAddItemModuleRules(SO, nullptr);
  }
  delete AddItemSOF;
  AddItemSOF = nullptr;
  delete gRulesSO;
  gRulesSO = nullptr;
}
