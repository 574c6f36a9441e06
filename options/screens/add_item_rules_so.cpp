/*
 * Supplies the options module's part of the shared add-item form: a tab for entering a student and
 * one for entering an option. InstallAddItemRulesSO creates the tabs and registers a TRulesSO
 * object, through which the shared form clears the fields, asks whether adding is allowed and adds
 * the item. The current task, not the visible tab, decides which set of fields these steps work
 * on. A new item passes the field checks, is built from the texts, is inserted at the chosen
 * position, and the list is then renumbered and marked as changed. FreeAddItemRulesSO undoes the
 * installation.
 */
#include "options/screens/add_item_rules_so.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/list_kinds.h"
#include "core/messages.h"
#include "core/student_set.h"
#include "core/student_tt.h"
#include "core/system_services.h"
#include "options/model/misc_so.h"
#include "options/model/reg_s.h"
#include "options/model/option_so.h"
#include "options/model/student_file_so.h"
#include "options/model/student_so.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/radio_group.h"
#include "timetable/model/roll_class_td.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/header_selection_labels.h"
#include "core/project.h"
#include "ui/dialogs/add_item_fields.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/cell_entry_checks.h"

TAddItemSOF* AddItemSOF = nullptr;

namespace {

// Upper limits for the field checks; the tooltips below repeat them as text, so both have to
// change together.
constexpr int kMaxUnits = 600000;
constexpr int kMaxOptionUnits = 10000;
constexpr int kMaxClassSize = 5000;

// Decides whether roll class and year level come from the timetable's combo boxes or from plain
// edits. ClearStudentTab and AddStudent must use the same test, or a value would be read from the
// hidden control.
bool LinkedTimetable() { return StudentFileSOList && !StudentFileSOList->TimetableFile().isEmpty(); }
// Without MiscSO there is one sub-grid, which also hides the options that need several.
int NoSubGrids() { return MiscSO ? MiscSO->GetNoSubGrids() : 1; }
// An empty title means that the spare field is not in use: its row is hidden and nothing typed in
// it is stored.
QString SpareTitle(int ASpare) { return TMiscSO::StudentSpareFieldOf(MiscSO, ASpare).trimmed(); }
QString OptionSpareTitle() { return TMiscSO::OptionSpareFieldOf(MiscSO).trimmed(); }

QStringList SortedCodes(const TBaseNameList* AList) {
  QStringList codes;
  if (AList) AList->slCodes(codes);
  // Sorted as text, so 10A comes before 7A. A null list gives no codes.
  codes.sort();
  return codes;
}

// Without a project the result is NilS, for which the switches below do nothing and return false.
TTaskSO CurrentTask() { return Project ? Project->GetTaskSO() : NilS; }

bool CodeUsed(const QString& ACode) { return StudentSOList && StudentSOList->ObjectFromCode(ACode); }

QComboBox* AddSetCombo(QFormLayout* ALayout, const QString& ALabel, const char* AName) {
  auto* combo = new QComboBox;
  combo->setObjectName(AName);
  combo->setEditable(true);
  ALayout->addRow(ALabel, combo);
  return combo;
}

void FillCombo(QComboBox* ABox, const QStringList& AItems) {
  ABox->clear();
  ABox->addItems(AItems);
  // Adding items to an empty combo box makes Qt select the first one. Resetting the index and the
  // text keeps that entry from being stored as if the user had chosen it.
  ABox->setCurrentIndex(-1);
  ABox->setEditText(QString());
}

void FillSetNames(QComboBox* ABox, TSetType AType) {
  QStringList names;
  // If there is no set list of this type the box still gets emptied, so no names from before
  // remain.
  if (const TStudentSetList* sets = SetList(AType)) sets->FillSLWithNames(names);
  FillCombo(ABox, names);
}

QString ComboText(const QComboBox* ABox) { return ABox->currentText().trimmed(); }

// A combo box's text checked as a field of that kind; the warning names the grid's invalid-entry text.
bool ComboCheck(QComboBox* ABox, TCharCheck ACheck) {
  // The check runs first because the message fetched below belongs to the latest check. The
  // balloon routine is called for a valid text as well, with an empty message.
  const bool valid = CharCheck(ComboText(ABox), ACheck);
  ShowBalloonMessageBoxForControls(ABox, valid ? QString() : LastCheckMessage(), !valid);
  return valid;
}

// Passes the shared form's requests on to the free functions below. ShowTab and PanelHeight use
// AddItemSOF directly, so the form must exist before an object of this class is registered;
// InstallAddItemRulesSO creates them in that order.
class TRulesSO : public TAddItemModuleRules {
public:
  QWidget* Form() override { return AddItemSOF; }
  void ShowTab(TAddItemType AType) override {
    // The indexes follow the order of the NewTab calls in the form's constructor: students 0,
    // options 1. Types other than option names fall to the student tab.
    ShowOnlyTab(AddItemSOF->pcAddItemSO, AddItemSOF->pcAddItemSO->widget(AType == atOptionNames ? 1 : 0));
  }
  int PanelHeight(TAddItemType) const override { return TabPanelHeight(AddItemSOF->pcAddItemSO); }
  bool EnableDisableButtons() override { return EnableDisableButtonsSO(); }
  void ClearForm() override { ClearFormSO(); }
  bool AddItem(int APosition) override { return AddItemSO(APosition); }
  void FormRecorded() override {
    // Only a new student changes the caption that counts here; the other tasks leave it alone.
    if (CurrentTask() == SIStudentNames) lblSelectedCaption(ltStudentSO);
  }
};

TRulesSO* gRulesSO = nullptr;

// Runs on every exit from the field, also when its text did not change (an empty code is filled then).
class TLeaveFilter : public QObject {
public:
  TLeaveFilter(QLineEdit* AEdit, std::function<void()> ALeave) : QObject(AEdit), fLeave(std::move(ALeave)) {
    // The edit is also the parent, so the filter is deleted together with it and needs no other
    // owner. Return runs the same action, since pressing it need not move the focus.
    AEdit->installEventFilter(this);
    connect(AEdit, &QLineEdit::returnPressed, this, [this] { fLeave(); });
  }
  bool eventFilter(QObject*, QEvent* AEvent) override {
    if (AEvent->type() == QEvent::FocusOut) fLeave();
    // False lets the event go on to the edit, which needs the focus-out for its own handling.
    return false;
  }

private:
  std::function<void()> fLeave;
};

}  // namespace

std::mt19937& StudentCodeRandom() {
  // One generator for the whole program, seeded on first use. It is returned by reference, so a
  // caller can seed it and get repeatable draws.
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}

QString FindStudentCode(const QString& AFamilyName, const QString& AFirstName) {
  // Up to four letters of the family name and one of the first name, in the case they were typed.
  // Smith, Ann gives SmitA plus three random capitals, such as SmitAQXB; a short name like Ng, Bo
  // gives NgB plus three.
  const QString stem = AFamilyName.left(4) + AFirstName.left(1);
  // Both ends are included, so the letters run from A to Z and three of them give 26 x 26 x 26 =
  // 17576 codes per stem.
  std::uniform_int_distribution<int> letter(0, 25);
  // Enough draws to meet a free code long before every one of the 17576 is taken.
  for (int attempt = 0; attempt < 100000; ++attempt) {
    QString code = stem;
    for (int i = 0; i < 3; ++i) code += QChar(char16_t('A' + letter(StudentCodeRandom())));
    if (!CodeUsed(code)) return code;
  }
  // Reached only if no draw found a free code. The caller then puts an empty text in the field,
  // which leaves it as it was.
  return QString();
}

// Builds both tabs, then wires checks to their fields. The two code fields get their own handlers
// because leaving them empty fills them in.
TAddItemSOF::TAddItemSOF(QWidget* parent) : QWidget(parent) {
  setObjectName("AddItemSOF");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  pcAddItemSO = new QTabWidget(this);
  pcAddItemSO->setObjectName("pcAddItemSO");
  layout->addWidget(pcAddItemSO);
  QFormLayout* form = nullptr;
  NewTab(pcAddItemSO, "Students", "tsAddStudents", &form);
  // The layout is kept as a member because ClearStudentTab later looks up labels and hides rows
  // through it. The local pointer is reused for the option tab further down.
  StudentForm = form;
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
  // Roll class and year level: the linked timetable's codes in a combo box, else a plain edit.
  const auto setRow = [form](const QString& ALabel, const char* AEdit, const char* ACombo, QLineEdit*& AEditOut,
                             QComboBox*& AComboOut) {
    // Both controls share one row and both are created; ClearStudentTab shows one of them and
    // hides the other.
    auto* row = new QWidget;
    auto* box = new QHBoxLayout(row);
    box->setContentsMargins(0, 0, 0, 0);
    AEditOut = new QLineEdit;
    AEditOut->setObjectName(AEdit);
    AComboOut = new QComboBox;
    AComboOut->setObjectName(ACombo);
    AComboOut->setEditable(true);
    box->addWidget(AEditOut);
    box->addWidget(AComboOut);
    form->addRow(ALabel, row);
  };
  setRow("Roll Class", "edtRollClass", "cbRollClass", edtRollClass, cbRollClass);
  setRow("Year Level", "edtYearLevel", "cbYearLevel", edtYearLevel, cbYearLevel);
  cbHouse = AddSetCombo(form, "House", "cbHouse");
  cbHomeGroup = AddSetCombo(form, "Home Group", "cbHomeGroup");
  cbWebChoices = AddSetCombo(form, "Web Choices Set", "cbWebChoices");
  // The temporary byte array with the name lives until the call returns, which is enough since
  // setObjectName makes its own copy.
  for (int k = 0; k < 3; ++k)
    cbSpare[k] = AddSetCombo(form, "Spare " + QString::number(k + 1), QString("cbSpare%1").arg(k + 1).toLatin1());
  lbledtStudentsEmail = AddEdit(form, "Email", "lbledtStudentsEmail");
  lbledtStudentsUnits = AddEdit(form, "Units", "lbledtStudentsUnits");
  lbledtStudentsUnits->setToolTip("Enter a number between 0 - 600000");
  DigitsOnly(lbledtStudentsUnits);
  chkAutoAssignLocked = new QCheckBox("Auto-Assign Locked Classes");
  form->addRow(chkAutoAssignLocked);

  // The order matters: the code field has to stay at index 4, because it is fetched by that index
  // below. AddStudent checks the whole list again before it creates anything.
  StudentFields = {Text(lbledtStudentsLastName, ch80), Text(lbledtStudentsFirstName, ch80),
                   Text(lbledtStudentsPreferredName, ch80), Text(lbledtStudentsMiddleName, ch80),
                   Text(lbledtStudentsCode, ch15), Text(lbledtStudentsBOSCode, ch15), Text(edtRollClass, ch15),
                   Text(edtYearLevel, ch15), Text(lbledtStudentsEmail, ch255, false),
                   Whole(lbledtStudentsUnits, [] { return std::pair{0, kMaxUnits}; })};
  for (const TAddItemField& field : StudentFields) {
    // The code is left out here since its own leave handler does the check, after filling an empty
    // field. A check made earlier would see the empty text.
    if (field.Edit == lbledtStudentsCode) continue;
    WireAddItemField(field);
  }
  // Leaving an empty code fills it with a generated one that no student holds.
  const TAddItemField code = StudentFields[4];
  // The field description is captured by value because the local copy ends with the constructor.
  // The order is fill, refresh the buttons, then check, so that the last two see the generated
  // code. Nothing is generated while the form is closing.
  new TLeaveFilter(lbledtStudentsCode, [this, code] {
    if (lbledtStudentsCode->text().trimmed().isEmpty() && !QueryClose)
      lbledtStudentsCode->setText(FindStudentCode(lbledtStudentsLastName->text().trimmed(),
                                                  lbledtStudentsFirstName->text().trimmed()));
    UpdateAddItemButtons();
    FieldExitCheck(code);
  });
  // The code field skipped the general wiring, so its typing has to refresh the buttons from here.
  connect(lbledtStudentsCode, &QLineEdit::textChanged, this, [] { UpdateAddItemButtons(); });
  // The same character limit as for the plain edits of roll class and year level, so either
  // control accepts the same texts. The check is skipped while the form is closing.
  for (QComboBox* box : {cbRollClass, cbYearLevel})
    connect(box->lineEdit(), &QLineEdit::editingFinished, this, [box] {
      if (!QueryClose) ComboCheck(box, ch15);
    });
  for (QComboBox* box : {cbHouse, cbHomeGroup, cbWebChoices, cbSpare[0], cbSpare[1], cbSpare[2]})
    connect(box->lineEdit(), &QLineEdit::editingFinished, this, [box] {
      if (!QueryClose) ComboCheck(box, ch80);
    });

  // From here on the local pointer means the option tab; setRow captured the student layout by
  // value and is not affected.
  NewTab(pcAddItemSO, "Add Options", "tsAddOptionsNames", &form);
  OptionForm = form;
  lbledtOptionsName = AddEdit(form, "Name*", "lbledtOptionsName");
  lbledtOptionsCode = AddEdit(form, "Code*", "lbledtOptionsCode");
  lbledtOptionsBOSCode = AddEdit(form, "BOS Code", "lbledtOptionsBOSCode");
  lbledtOptionsSubGrids = AddEdit(form, "Sub-Grids", "lbledtOptionsSubGrids");
  DigitsOnly(lbledtOptionsSubGrids);
  lbledtOptionsUnits = AddEdit(form, "Units", "lbledtOptionsUnits");
  lbledtOptionsUnits->setToolTip("Enter a number between 0 - 10000");
  DigitsOnly(lbledtOptionsUnits);
  // Unlike sub-grids and units this field is not limited to digits, because it starts with the
  // text Nil Max.
  lbledtOptionsMaxClassSize = AddEdit(form, "Max Class Size", "lbledtOptionsMaxClassSize");
  lbledtOptionsMaxClassSize->setToolTip("Enter a number between 0-5000 (Enter 0 to set no maximum)");
  cbOptionsGender = new QComboBox;
  cbOptionsGender->setObjectName("cbOptionsGender");
  // AddOption stores the first letter of the chosen entry, B, F or M, so each entry must keep a
  // distinct initial.
  cbOptionsGender->addItems({"Both", "Female", "Male"});
  form->addRow("Gender", cbOptionsGender);
  cbOptionsSpare = AddSetCombo(form, "Spare", "cbOptionsSpare");
  chkSameStudents = new QCheckBox("Assign same students in each sub-grid");
  chkSameStudents->setObjectName("chkSameStudents");
  form->addRow(chkSameStudents);
  chkCorrespondingLines = new QCheckBox("Put on corresponding lines of sub-grids");
  chkCorrespondingLines->setObjectName("chkCorrespondingLines");
  form->addRow(chkCorrespondingLines);

  QLineEdit* const maxSize = lbledtOptionsMaxClassSize;
  // The code must stay at index 1, from where it is fetched below. The sub-grid limit is a
  // function rather than a number, so a check uses the count that holds at that moment.
  OptionFields = {Text(lbledtOptionsName, ch80), Text(lbledtOptionsCode, ch15), Text(lbledtOptionsBOSCode, ch15),
                  Whole(lbledtOptionsSubGrids, [] { return std::pair{1, NoSubGrids()}; }),
                  Whole(lbledtOptionsUnits, [] { return std::pair{0, kMaxOptionUnits}; }),
                  {maxSize, [](const QString& AText) {
                     return AText == QLatin1String("Nil Max") || AText.isEmpty() || NumberCheck(AText, 0, kMaxClassSize);
                   }}};
  for (const TAddItemField& field : OptionFields) {
    if (field.Edit == lbledtOptionsCode) continue;
    WireAddItemField(field);
  }
  // Leaving an empty option code fills it with the name's first three characters in capitals.
  const TAddItemField optionCode = OptionFields[1];
  new TLeaveFilter(lbledtOptionsCode, [this, optionCode] {
    // Trimming first makes a field of blanks count as empty, so it is filled too. Chemistry gives
    // CHE; a name shorter than three characters is used whole.
    lbledtOptionsCode->setText(lbledtOptionsCode->text().trimmed());
    if (lbledtOptionsCode->text().isEmpty())
      lbledtOptionsCode->setText(lbledtOptionsName->text().trimmed().left(3).toUpper());
    UpdateAddItemButtons();
    FieldExitCheck(optionCode);
  });
  connect(lbledtOptionsCode, &QLineEdit::textChanged, this, [] { UpdateAddItemButtons(); });
  connect(cbOptionsSpare->lineEdit(), &QLineEdit::editingFinished, this, [this] {
    if (!QueryClose) ComboCheck(cbOptionsSpare, ch80);
  });
}

void TAddItemSOF::FormShow() {
  // Switches the exit checks back on, which are skipped while this flag is set. The tooltip is
  // renewed as well, because the number of sub-grids can change after the form was built.
  QueryClose = false;
  HideBalloon();
  lbledtOptionsSubGrids->setToolTip("Enter a number between 1 - " + QString::number(NoSubGrids()));
}

// Adding is possible once the starred fields of the current task are filled: three for a student,
// two for an option. Whether their contents are valid is checked only when the item is added.
bool EnableDisableButtonsSO() {
  TAddItemSOF* f = AddItemSOF;
  if (!f) return false;
  switch (CurrentTask()) {
    case SIStudentNames:
      return Filled(f->lbledtStudentsLastName) && Filled(f->lbledtStudentsFirstName) && Filled(f->lbledtStudentsCode);
    case SIOptionDetails: return Filled(f->lbledtOptionsName) && Filled(f->lbledtOptionsCode);
    default: return false;
  }
}

void UpdateComboBox(QComboBox* ACombo) {
  // A hidden box is skipped, so the caller has to make it visible first, as ClearOptionTab does.
  if (!ACombo || ACombo->isHidden()) return;
  QStringList texts;
  const QString title = OptionSpareTitle();
  if (TAdvStringGrid* asg = GetAsg(); asg && !title.isEmpty())
    for (int col = 0; col < asg->ColCount(); ++col) {
      // Row 0 holds the headings. The first column whose heading equals the spare title supplies
      // the entries, one per filled cell, with repeated values kept; the break then ignores
      // further columns of that name. Without such a column the box ends up empty.
      if (asg->Cells(col, 0).trimmed() != title) continue;
      for (int row = 1; row < asg->RowCount(); ++row)
        if (!asg->Cells(col, row).trimmed().isEmpty()) texts << asg->Cells(col, row);
      break;
    }
  FillCombo(ACombo, texts);
}

namespace {

void ClearStudentTab(TAddItemSOF* f) {
  for (QLineEdit* edit : {f->lbledtStudentsLastName, f->lbledtStudentsFirstName, f->lbledtStudentsPreferredName,
                          f->lbledtStudentsMiddleName, f->lbledtStudentsCode, f->lbledtStudentsBOSCode,
                          f->edtRollClass, f->edtYearLevel, f->lbledtStudentsEmail})
    edit->clear();
  f->cbStdnGender->setCurrentIndex(0);
  const bool linked = LinkedTimetable();
  if (linked) {
    // With a linked timetable the boxes offer its codes, otherwise the names of the student sets.
    FillCombo(f->cbRollClass, SortedCodes(RollClassSOList));
    FillCombo(f->cbYearLevel, SortedCodes(YearLevelSOList));
  } else {
    FillSetNames(f->cbRollClass, stRollClass);
    FillSetNames(f->cbYearLevel, stYearLevel);
  }
  // Exactly one control of each pair is shown, the one AddStudent will read under the same
  // condition.
  f->cbRollClass->setVisible(linked);
  f->cbYearLevel->setVisible(linked);
  f->edtRollClass->setVisible(!linked);
  f->edtYearLevel->setVisible(!linked);
  FillSetNames(f->cbHouse, stHouse);
  FillSetNames(f->cbHomeGroup, stHomeGroup);
  FillSetNames(f->cbWebChoices, stWebChoices);
  const TSetType spares[3] = {stSpareField1, stSpareField2, stSpareField3};
  for (int k = 0; k < 3; ++k) {
    // The index k counts from 0 and the titles from 1, so cbSpare[0] belongs to title 1. The label
    // created with the form is only a placeholder and gets the real title here.
    FillSetNames(f->cbSpare[k], spares[k]);
    const QString title = SpareTitle(k + 1);
    if (auto* label = qobject_cast<QLabel*>(f->StudentForm->labelForField(f->cbSpare[k]))) label->setText(title);
    f->StudentForm->setRowVisible(f->cbSpare[k], !title.isEmpty());
  }
  f->lbledtStudentsUnits->setText(QString::number(MiscSO ? MiscSO->StudentDefaultUnits() : 0));
  f->chkAutoAssignLocked->setChecked(false);
  // Remembers the position chosen on the shared form, provided that both the form and the settings
  // exist.
  if (RegS && AddItemF) RegS->fAddItemPosition = AddItemF->rgAddPosition->ItemIndex();
  f->lbledtStudentsLastName->setFocus();
}

void ClearOptionTab(TAddItemSOF* f) {
  for (QLineEdit* edit : {f->lbledtOptionsName, f->lbledtOptionsCode, f->lbledtOptionsBOSCode}) edit->clear();
  const bool several = NoSubGrids() > 1;
  f->lbledtOptionsSubGrids->setText("1");
  // With a single sub-grid 1 is the only valid entry, so the field is locked at it.
  f->lbledtOptionsSubGrids->setEnabled(several);
  f->lbledtOptionsUnits->setText("1");
  f->lbledtOptionsMaxClassSize->setText("Nil Max");
  f->cbOptionsGender->setCurrentIndex(0);
  const QString title = OptionSpareTitle();
  if (auto* label = qobject_cast<QLabel*>(f->OptionForm->labelForField(f->cbOptionsSpare))) label->setText(title);
  f->OptionForm->setRowVisible(f->cbOptionsSpare, !title.isEmpty());
  // Must come before UpdateComboBox, which does nothing for a hidden box.
  f->cbOptionsSpare->setVisible(!title.isEmpty());
  UpdateComboBox(f->cbOptionsSpare);
  // Both settings concern several sub-grids. They are unticked and hidden when there is one, and
  // AddOption ignores them in that case too.
  for (QCheckBox* box : {f->chkSameStudents, f->chkCorrespondingLines}) {
    box->setChecked(false);
    f->OptionForm->setRowVisible(box, several);
  }
  f->lbledtOptionsName->setFocus();
}

bool AddStudent(TAddItemSOF* f, int APosition) {
  // All refusals come before the object is created, so a false result leaves the list untouched.
  if (!StudentSOList || !RecheckFields(f->StudentFields)) return false;
  auto text = [](const QLineEdit* edit) { return edit->text().trimmed(); };
  const bool linked = LinkedTimetable();
  // Not specified, or no selection, is stored as N; the other entries are passed on as their full
  // word.
  const QString gender = f->cbStdnGender->currentIndex() <= 0 ? QStringLiteral("N") : f->cbStdnGender->currentText();
  bool ok = false;
  // An empty or unreadable number is not an error here: ok stays false and the default units are
  // used. A typed 0 is a valid number and is kept.
  const int units = text(f->lbledtStudentsUnits).toInt(&ok);
  // The position counts from 0 and the order number from 1, hence APosition + 1. A spare field
  // without a title is stored empty, whatever its hidden box holds. The last argument is the
  // reverse of the check box.
  auto* student = new TStudentSO(
      text(f->lbledtStudentsLastName), text(f->lbledtStudentsFirstName), text(f->lbledtStudentsPreferredName),
      text(f->lbledtStudentsMiddleName), text(f->lbledtStudentsCode), text(f->lbledtStudentsBOSCode), gender,
      linked ? ComboText(f->cbRollClass) : text(f->edtRollClass),
      linked ? ComboText(f->cbYearLevel) : text(f->edtYearLevel), ComboText(f->cbHouse), ComboText(f->cbHomeGroup),
      ComboText(f->cbWebChoices), f->lbledtStudentsEmail->text(), GetGuid(QString()),
      SpareTitle(1).isEmpty() ? QString() : ComboText(f->cbSpare[0]),
      SpareTitle(2).isEmpty() ? QString() : ComboText(f->cbSpare[1]),
      SpareTitle(3).isEmpty() ? QString() : ComboText(f->cbSpare[2]), 0, 0,
      ok ? units : (MiscSO ? MiscSO->StudentDefaultUnits() : 0), APosition + 1, !f->chkAutoAssignLocked->isChecked());
  StudentSOList->Insert(APosition, student);
  // Inserting shifts the students behind the new one. At position 2 in a list of five, the new
  // student is number 3 and the former 3 to 5 must become 4 to 6.
  StudentSOList->OrderNoUpdate();
  StudentSOList->SetChanged(true);
  return true;
}

bool AddOption(TAddItemSOF* f, int APosition) {
  if (!OptionRwSOList || !RecheckFields(f->OptionFields)) return false;
  auto text = [](const QLineEdit* edit) { return edit->text().trimmed(); };
  bool subGridsOk = false, unitsOk = false;
  const int subGrids = text(f->lbledtOptionsSubGrids).toInt(&subGridsOk);
  const int units = text(f->lbledtOptionsUnits).toInt(&unitsOk);
  // Sub-grids and units have no default to fall back on, so an empty number refuses the option.
  // The sub-grid count must also lie between 1 and the current number.
  if (!subGridsOk || !unitsOk || subGrids < 1 || subGrids > NoSubGrids()) return false;
  bool sizeOk = false;
  // The text Nil Max does not convert, which leaves sizeOk false.
  const int size = text(f->lbledtOptionsMaxClassSize).toInt(&sizeOk);
  const int maxSize = sizeOk && size > 0 ? size : 0;  // "Nil Max", no number and 0: no maximum
  const bool several = NoSubGrids() > 1;
  auto* option = new TOptionRwSO(text(f->lbledtOptionsName), text(f->lbledtOptionsCode),
                                 text(f->lbledtOptionsBOSCode), f->cbOptionsGender->currentText().left(1),
                                 GetGuid(QString()), OptionSpareTitle().isEmpty() ? QString() : ComboText(f->cbOptionsSpare),
                                 subGrids, units, maxSize, APosition + 1, several && f->chkCorrespondingLines->isChecked(),
                                 several && f->chkSameStudents->isChecked());
  OptionRwSOList->Insert(APosition, option);
  OptionRwSOList->OrderNoUpdate();
  OptionRwSOList->SetChanged(true);
  // The lists derived from the options are sorted last, once the new option is in place and
  // numbered.
  if (OptionSbSOList) OptionSbSOList->SortUpdate();
  if (OptionGrSOList) OptionGrSOList->SortUpdate();
  return true;
}

}  // namespace

void ClearFormSO() {
  TAddItemSOF* f = AddItemSOF;
  if (!f) return;
  // Runs first so that the closing flag is off before the fields change and the focus moves. The
  // buttons are refreshed at the end, when the required fields are already empty.
  f->FormShow();
  if (CurrentTask() == SIStudentNames) ClearStudentTab(f);
  if (CurrentTask() == SIOptionDetails) ClearOptionTab(f);
  UpdateAddItemButtons();
}

// The position counts from 0. False means that nothing was added: no form, a task without an add
// tab, or refused input.
bool AddItemSO(int APosition) {
  TAddItemSOF* f = AddItemSOF;
  if (!f) return false;
  switch (CurrentTask()) {
    case SIStudentNames: return AddStudent(f, APosition);
    case SIOptionDetails: return AddOption(f, APosition);
    default: return false;
  }
}

void InstallAddItemRulesSO() {
  // The form and the rules are created only if they do not exist yet, so a repeated call registers
  // the same objects again. Both are ready before the shared form gets to know them.
  if (!AddItemSOF) AddItemSOF = new TAddItemSOF;
  if (!gRulesSO) gRulesSO = new TRulesSO;
  SetAddItemModuleRules(SO, gRulesSO);
  BindTaskRoutine<TButtonRoutine>("AddItemShow(atStudents)", [](int) { AddItemShow(atStudents); });
  BindTaskRoutine<TButtonRoutine>("AddItemShow(atOptionNames)", [](int) { AddItemShow(atOptionNames); });
}

void FreeAddItemRulesSO() {
  UnbindTaskRoutine("AddItemShow(atStudents)");
  UnbindTaskRoutine("AddItemShow(atOptionNames)");
  // The shared form is freed only if these rules are still the registered ones; rules set by
  // someone else stay in place.
  if (AddItemModuleRules(SO) == gRulesSO) {
    FreeAddItemForm();
    // The registration is cleared before the rules object is deleted, so no pointer to it is left
    // behind. Resetting both globals lets a later install start afresh and makes a second call
    // here harmless to them.
    SetAddItemModuleRules(SO, nullptr);
  }
  delete AddItemSOF;
  AddItemSOF = nullptr;
  delete gRulesSO;
  gRulesSO = nullptr;
}
