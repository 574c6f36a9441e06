/*
 * Moves entries between Available and Selected lists and writes the result to the selection flags
 * of the data classes. The base class does the moving and the button states for both dialogs.
 * SelectNames runs the first dialog for one kind of item, and its More Options button opens the
 * second through SelectStudentSets. That second dialog shows a single pair of lists on whichever
 * set page is open and keeps the contents of the other pages in hidden lists. Both dialogs must
 * have been created beforehand; without them the two functions return false.
 */
#include "viewers/version81/ui/name_selection.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/modal_service.h"
#include "viewers/version81/data/students.h"
#include "viewers/version81/data/teachers_rooms_classes.h"
#include "viewers/version81/data/viewer_messages.h"
#include "viewers/version81/global_objects.h"
#include "viewers/version81/ui/item_widgets.h"
#include "viewers/version81/ui/student_sets.h"
#include "viewers/version81/viewer_project.h"

namespace corvelle {

TGDisplayIncludeExcludeF* GDisplayIncludeExcludeF = nullptr;
TGDisplaySettingsStudentsF* GDisplaySettingsStudentsF = nullptr;

namespace {

// The kind and text form of the current "Select Names" run. The lists hold plain texts, so
// gNameChoice must match the form they were filled in when ApplySelected passes them back; the
// Name / Code box therefore changes it and refills the lists together.
TNameKind gKind = TNameKind::Teachers;
bool gNameChoice = true;

QString KindWord(TNameKind kind) {
  switch (kind) {
    case TNameKind::Students: return "Students";
    case TNameKind::Teachers: return "Teachers";
    case TNameKind::Rooms: return "Rooms";
    case TNameKind::RollClasses: return "Roll Classes";
    case TNameKind::ClassNames: return "Classes";
  }
  return QString();
}

// A kind added here also needs its own case in FillNameLists, as the default case there fills
// plain names only.
bool OffersChangesToday(TNameKind kind) {
  return kind == TNameKind::Students || kind == TNameKind::Teachers || kind == TNameKind::Rooms;
}

// Students are not handled through TItemsG here and give null, so callers must branch on Students
// before using the result.
TItemsG* ItemsOf(TNameKind kind) {
  switch (kind) {
    case TNameKind::Teachers: return TchrG;
    case TNameKind::Rooms: return RmG;
    case TNameKind::RollClasses: return RCG;
    case TNameKind::ClassNames: return ClssNmG;
    default: return nullptr;
  }
}

void ApplySelected(const TListBox& selected) {
  if (gKind == TNameKind::Students)
    StdntG->SetIncludedFromLB(selected, gNameChoice);
  else
    ItemsOf(gKind)->SetIncludedFromListBox(selected, gNameChoice);
}

// The target is cleared first, so the two lists must be different objects.
void CopyItems(const TListBox& from, TListBox& to) {
  to.Clear();
  for (int i = 0; i < from.Count(); ++i) to.Add(from.Item(i));
}

// Indexed by page number minus one, since the gender page (0) has no lists: page 3 takes entry 2,
// "Select Houses".
const char* const kSetCaptions[] = {"Select Roll Classes", "Select Year Levels", "Select Houses", "Select Home Groups",
                                    "Select Classes"};

// Null for the gender page (0) and the class page (5), which is why the loops that use the result
// run from 1 to 4.
TSets* SetsOfPage(int page) {
  switch (page) {
    case 1: return RollClassSets;
    case 2: return YearLevelSets;
    case 3: return HouseSets;
    case 4: return HomeGroupSets;
    default: return nullptr;
  }
}

}  // namespace

// The shared list handling.

void TIncludeExcludeLists::BuildLists(QWidget* owner, QLabel*& srcLabel, QLabel*& dstLabel, QWidget*& listsPanel) {
  listsPanel = new QWidget(owner);
  auto* grid = new QGridLayout(listsPanel);
  srcLabel = new QLabel("Available:", listsPanel);
  dstLabel = new QLabel("Selected:", listsPanel);
  SrcList = new TListBox(listsPanel);
  DstList = new TListBox(listsPanel);
  for (TListBox* list : {SrcList, DstList}) {
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setMinimumSize(200, 300);
  }
  auto* buttons = new QVBoxLayout;
  buttons->addStretch(1);
  IncludeBtn = new QPushButton(">", listsPanel);
  IncAllBtn = new QPushButton(">>", listsPanel);
  ExcludeBtn = new QPushButton("<", listsPanel);
  ExAllBtn = new QPushButton("<<", listsPanel);
  for (QPushButton* button : {IncludeBtn, IncAllBtn, ExcludeBtn, ExAllBtn}) {
    button->setFixedSize(31, 24);
    // Push buttons in a dialog are auto-default unless told otherwise; with that off, Enter does
    // not trigger a move button that has the focus.
    button->setAutoDefault(false);
    buttons->addWidget(button);
  }
  ExcludeBtn->setEnabled(false);
  ExAllBtn->setEnabled(false);
  buttons->addStretch(1);
  grid->addWidget(srcLabel, 0, 0);
  grid->addWidget(dstLabel, 0, 2);
  grid->addWidget(SrcList, 1, 0);
  grid->addLayout(buttons, 1, 1);
  grid->addWidget(DstList, 1, 2);
  connect(IncludeBtn, &QPushButton::clicked, this, [this] { Include(); });
  connect(ExcludeBtn, &QPushButton::clicked, this, [this] { Exclude(); });
  connect(IncAllBtn, &QPushButton::clicked, this, [this] { IncludeAll(); });
  connect(ExAllBtn, &QPushButton::clicked, this, [this] { ExcludeAll(); });
  connect(SrcList, &QListWidget::itemDoubleClicked, this, [this] { Include(); });
  connect(DstList, &QListWidget::itemDoubleClicked, this, [this] { Exclude(); });
}

// Runs from the last row to the first because taking an item shifts the rows below it. takeItem
// hands the item over to the caller, so it has to be deleted here.
void TIncludeExcludeLists::MoveSelected(TListBox& from, TListBox& to) {
  for (int i = from.Count() - 1; i >= 0; --i) {
    if (!from.item(i)->isSelected()) continue;
    to.Add(from.Item(i));
    delete from.takeItem(i);
  }
}

int TIncludeExcludeLists::GetFirstSelection(const TListBox& list) {
  const QList<int> selected = list.SelectedIndexes();
  return selected.isEmpty() ? -1 : selected.first();
}

// Selects exactly one row, or none in an empty list. The index may be out of range: -1 becomes row
// 0, and 7 in a list of five becomes row 4.
void TIncludeExcludeLists::SetItem(TListBox& list, int index) {
  list.setFocus();
  list.clearSelection();
  if (list.Count() == 0) return;
  index = std::clamp(index, 0, list.Count() - 1);
  list.setCurrentRow(index);
  list.item(index)->setSelected(true);
}

// The buttons depend on whether a list has entries, not on whether any are selected; a click with
// nothing selected moves nothing.
void TIncludeExcludeLists::SetButtons() {
  IncludeBtn->setEnabled(SrcList->Count() > 0);
  IncAllBtn->setEnabled(SrcList->Count() > 0);
  ExcludeBtn->setEnabled(DstList->Count() > 0);
  ExAllBtn->setEnabled(DstList->Count() > 0);
}

// The first selected row is noted before the move, which takes the selection away with the items.
// If rows 2 and 4 of six are moved, row 2 is selected afterwards, which is the former row 3, so
// repeated clicks work down the list.
void TIncludeExcludeLists::MoveOne(TListBox& from, TListBox& to) {
  const int first = GetFirstSelection(from);
  MoveSelected(from, to);
  SetItem(from, first);
  SetButtons();
}

void TIncludeExcludeLists::MoveAll(TListBox& from, TListBox& to) {
  for (int i = 0; i < from.Count(); ++i) to.Add(from.Item(i));
  from.Clear();
  SetItem(from, 0);
  SetButtons();
}

void TIncludeExcludeLists::Include() { MoveOne(*SrcList, *DstList); }
void TIncludeExcludeLists::Exclude() { MoveOne(*DstList, *SrcList); }
void TIncludeExcludeLists::IncludeAll() { MoveAll(*SrcList, *DstList); }
void TIncludeExcludeLists::ExcludeAll() { MoveAll(*DstList, *SrcList); }

// "Select Names".

TGDisplayIncludeExcludeF::TGDisplayIncludeExcludeF(QWidget* parent)
    : TIncludeExcludeLists(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setObjectName("GDisplayIncludeExcludeF");
  QFont font("Segoe UI");
  font.setPixelSize(12);
  setFont(font);
  setStyleSheet("QDialog { color: #1c2f67; }");
  auto* layout = new QVBoxLayout(this);
  QWidget* lists = nullptr;
  BuildLists(this, SrcLabel, DstLabel, lists);
  // Replaces the smaller minimum size that BuildLists has just set.
  for (TListBox* list : {SrcList, DstList}) list->setMinimumSize(400, 496);
  layout->addWidget(lists, 1);
  auto* bottom = new QHBoxLayout;
  BtnDisplayOptions = new QPushButton("More Options...", this);
  BtnDisplayOptions->setToolTip("For selections when specific data conditions apply");
  BtnDisplayOptions->setAutoDefault(false);
  Chk1 = new QCheckBox("Change today", this);
  Chk1->hide();
  chkShowNames = new QCheckBox("Name / Code", this);
  chkShowNames->setChecked(true);
  chkSort = new QCheckBox("Sort", this);
  chkSort->setChecked(true);
  OKBtn = new QPushButton("OK", this);
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton("Cancel", this);
  for (QWidget* control : std::initializer_list<QWidget*>{BtnDisplayOptions, Chk1, chkShowNames, chkSort})
    bottom->addWidget(control);
  bottom->addStretch(1);
  bottom->addWidget(OKBtn);
  bottom->addWidget(CancelBtn);
  layout->addLayout(bottom);
  SrcList->SetSorted(true);
  DstList->SetSorted(true);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  // The clicked signal comes from the user only, so setting these boxes in code does not refill
  // the lists.
  connect(chkSort, &QCheckBox::clicked, this, [this] { ChkSortClick(); });
  connect(chkShowNames, &QCheckBox::clicked, this, [this] {
    gNameChoice = chkShowNames->isChecked();
    FillNameLists();
  });
  connect(Chk1, &QCheckBox::clicked, this, [this] { FillNameLists(); });
  connect(BtnDisplayOptions, &QPushButton::clicked, this, [this] { MoreOptions(); });
  GDisplayIncludeExcludeF = this;
}

TGDisplayIncludeExcludeF::~TGDisplayIncludeExcludeF() {
  if (GDisplayIncludeExcludeF == this) GDisplayIncludeExcludeF = nullptr;
}

// Adds the counts to the labels. Being virtual, it also runs after each move made by the base
// class, so the counts follow the lists.
void TGDisplayIncludeExcludeF::SetButtons() {
  TIncludeExcludeLists::SetButtons();
  SrcLabel->setText("Available: " + QString::number(SrcList->Count()));
  DstLabel->setText("Selected: " + QString::number(DstList->Count()));
}

// Rebuilds both lists from the data class of the current kind. The sort state is set before
// filling so that entries arrive in the wanted order.
void TGDisplayIncludeExcludeF::FillNameLists() {
  SrcList->Clear();
  DstList->Clear();
  SrcList->SetSorted(chkSort->isChecked());
  DstList->SetSorted(chkSort->isChecked());
  // Chk1 can stay checked from an earlier kind while it is hidden, so a hidden box counts as off.
  // isHidden is used because SelectNames fills the lists before the dialog is on screen, when
  // isVisible would still be false.
  const bool changes = Chk1->isChecked() && !Chk1->isHidden() && OffersChangesToday(gKind);
  switch (gKind) {
    case TNameKind::Students:
      if (changes)
        StdntG->FillListBoxesWithChangesToday(*SrcList, *DstList, gNameChoice);
      else
        StdntG->FillListBoxesWithNames(*SrcList, *DstList, gNameChoice);
      break;
    case TNameKind::Teachers:
      if (changes)
        TchrG->FillListBoxesWithChangesToday(*SrcList, *DstList, gNameChoice);
      else
        TchrG->FillListBoxesWithNames(*SrcList, *DstList, gNameChoice);
      break;
    case TNameKind::Rooms:
      if (changes)
        RmG->FillListBoxesWithChangesToday(*SrcList, *DstList, gNameChoice);
      else
        RmG->FillListBoxesWithNames(*SrcList, *DstList, gNameChoice);
      break;
    default: ItemsOf(gKind)->FillListBoxesWithNames(*SrcList, *DstList, gNameChoice); break;
  }
  SetButtons();
}

void TGDisplayIncludeExcludeF::FormActivate() { BtnDisplayOptions->setVisible(gKind == TNameKind::Students); }

void TGDisplayIncludeExcludeF::ChkSortClick() {
  // Sorting can be switched on in place, but the record order is lost once a list is sorted, so
  // switching it off needs a refill from the data class.
  if (chkSort->isChecked()) {
    SrcList->SetSorted(true);
    DstList->SetSorted(true);
    return;
  }
  // Unsorted lists show the record order: what is selected so far is applied first.
  if (DstList->Count() > 0) ApplySelected(*DstList);
  FillNameLists();
}

void TGDisplayIncludeExcludeF::MoreOptions() {
  // OK in the student dialog has already changed the selection flags, so the lists are read again;
  // after Cancel they stay as they are.
  if (gKind == TNameKind::Students && SelectStudentSets()) FillNameLists();
}

// Prepares the dialog for one kind, runs it and applies the Selected list on OK. Cancelling or
// ending with an empty Selected list returns false.
bool SelectNames(TNameKind kind) {
  TGDisplayIncludeExcludeF* form = GDisplayIncludeExcludeF;
  if (!form) return false;
  gKind = kind;
  gNameChoice = form->chkShowNames->isChecked();
  // Has to come before FillNameLists, which looks at whether this box is hidden.
  form->Chk1->setVisible(PrjctG->DODataAvailable() && OffersChangesToday(kind));
  form->Chk1->setText("Change today");
  form->setWindowTitle("Select " + KindWord(kind));
  form->FillNameLists();
  form->FormActivate();
  if (ModalService::ExecForm(*form) != mrOk) return false;
  if (form->DstList->Count() == 0) {
    ShowInformation("No selections were made.");
    return false;
  }
  ApplySelected(*form->DstList);
  return true;
}

// "Select Students to Display".

TGDisplaySettingsStudentsF::TGDisplaySettingsStudentsF(QWidget* parent) : TIncludeExcludeLists(parent) {
  setObjectName("GDisplaySettingsStudentsF");
  setWindowTitle("Select Students to Display");
  auto* layout = new QVBoxLayout(this);
  PageControl1 = new QTabWidget(this);
  // The page order is fixed: HiddenSrc, HiddenDst, SetsOfPage, kSetCaptions and the sorting in
  // PageChanged all go by these positions, from Gender at 0 to Class at 5.
  for (const char* page : {" Gender", "Roll Class", "Year Level", "House", "Home Group", "Class"}) {
    auto* sheet = new QWidget(PageControl1);
    new QVBoxLayout(sheet);
    PageControl1->addTab(sheet, page);
  }
  rgGender = new QGroupBox("Select Gender", PageControl1->widget(0));
  auto* genders = new QVBoxLayout(rgGender);
  rgGenderItems = new QButtonGroup(this);
  // The ids 0 to 3 follow the order of the captions and must agree with the genders table in
  // OKBtnClick and the cases in SelectStudentSets.
  int id = 0;
  for (const char* item :
       {"Males, Females and Not Specified", "Males only", "Females only", "Not Specified only"}) {
    auto* radio = new QRadioButton(item, rgGender);
    rgGenderItems->addButton(radio, id++);
    genders->addWidget(radio);
  }
  PageControl1->widget(0)->layout()->addWidget(rgGender);
  // This one group box with its lists serves all set pages; PageChanged moves it to the page being
  // shown.
  gb = new QGroupBox(this);
  auto* inGroup = new QVBoxLayout(gb);
  QWidget* lists = nullptr;
  BuildLists(gb, lblSrc, lblDst, lists);
  inGroup->addWidget(lists);
  gb->hide();
  for (TListBox** hidden : {&lbRCSrc, &lbRCDst, &lbYLSrc, &lbYLDst, &lbHsSrc, &lbHsDst, &lbHGSrc, &lbHGDst}) {
    *hidden = new TListBox(this);
    (*hidden)->SetSorted(true);
    (*hidden)->hide();
  }
  lbClssSrc = new TListBox(this);
  lbClssDst = new TListBox(this);
  lbClssSrc->hide();
  lbClssDst->hide();
  layout->addWidget(PageControl1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  OKBtn = new QPushButton("OK", this);
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton("Cancel", this);
  HelpBtn = new QPushButton("&Help", this);
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  buttons->addWidget(HelpBtn);
  layout->addLayout(buttons);
  connect(OKBtn, &QPushButton::clicked, this, [this] {
    // Must run before accept, because closing goes through CanClose, which looks at the number of
    // students this step selects.
    OKBtnClick();
    accept();
  });
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(PageControl1, &QTabWidget::currentChanged, this, [this](int page) { PageChanged(page); });
  GDisplaySettingsStudentsF = this;
}

TGDisplaySettingsStudentsF::~TGDisplaySettingsStudentsF() {
  if (GDisplaySettingsStudentsF == this) GDisplaySettingsStudentsF = nullptr;
}

// With no button checked the id is -1, which counts as the first choice, all genders.
int TGDisplaySettingsStudentsF::GenderIndex() const { return std::max(0, rgGenderItems->checkedId()); }

void TGDisplaySettingsStudentsF::SetGenderIndex(int index) {
  if (QAbstractButton* radio = rgGenderItems->button(index)) radio->setChecked(true);
}

void TGDisplaySettingsStudentsF::ShowPage(int page) { PageControl1->setCurrentIndex(page); }

// Page 0 gives null, which makes the two copy methods below do nothing while the gender page is
// the current one.
TListBox* TGDisplaySettingsStudentsF::HiddenSrc(int page) const {
  TListBox* const lists[] = {nullptr, lbRCSrc, lbYLSrc, lbHsSrc, lbHGSrc, lbClssSrc};
  return page >= 0 && page <= 5 ? lists[page] : nullptr;
}

TListBox* TGDisplaySettingsStudentsF::HiddenDst(int page) const {
  TListBox* const lists[] = {nullptr, lbRCDst, lbYLDst, lbHsDst, lbHGDst, lbClssDst};
  return page >= 0 && page <= 5 ? lists[page] : nullptr;
}

// Saves the visible pair into the hidden lists of fPage, the page they belong to;
// UpdateFromSetsListBoxes copies the other way.
void TGDisplaySettingsStudentsF::UpdateSetsListBoxes() {
  if (TListBox* src = HiddenSrc(fPage)) {
    CopyItems(*SrcList, *src);
    CopyItems(*DstList, *HiddenDst(fPage));
  }
}

void TGDisplaySettingsStudentsF::UpdateFromSetsListBoxes() {
  if (TListBox* src = HiddenSrc(fPage)) {
    CopyItems(*src, *SrcList);
    CopyItems(*HiddenDst(fPage), *DstList);
  }
}

void TGDisplaySettingsStudentsF::ClearListBoxes() {
  for (int page = 1; page <= 5; ++page) {
    HiddenSrc(page)->Clear();
    HiddenDst(page)->Clear();
  }
}

void TGDisplaySettingsStudentsF::PageChanged(int page) {
  // The visible lists still belong to the old page, so they are saved before fPage changes. Going
  // from page 1 to page 3 stores them in the roll class pair and then loads the house pair.
  UpdateSetsListBoxes();
  fPage = page;
  if (page == 0) return;
  // House and home group lists keep their order; the other pages show the order as loaded.
  const bool sorted = page == 3 || page == 4;
  SrcList->SetSorted(sorted);
  DstList->SetSorted(sorted);
  QWidget* sheet = PageControl1->widget(page);
  gb->setParent(sheet);
  sheet->layout()->addWidget(gb);
  // Giving a widget a new parent hides it, so it has to be shown again.
  gb->show();
  UpdateFromSetsListBoxes();
  SetButtons();
  gb->setTitle(kSetCaptions[page - 1]);
}

void TGDisplaySettingsStudentsF::OKBtnClick() {
  const ModalService::TBusyCursor busy;
  // Moves made on the page now shown exist only in the visible lists until this copies them.
  UpdateSetsListBoxes();
  const TGenderIncluded genders[] = {TGenderIncluded::B, TGenderIncluded::M, TGenderIncluded::F, TGenderIncluded::N};
  StdntLstG->SetGenderIncluded(genders[GenderIndex()]);
  for (int page = 1; page <= 4; ++page) SetsOfPage(page)->SetIncludedFromListBox(*HiddenSrc(page), *HiddenDst(page));
  // Comes after the gender and all four set pages are stored, since it works out the students from
  // them.
  StdntG->SetStudentsIncludedFromSets();
  StdntG->IncludedLabel();  // counts the selected students
  fIncluded = StdntG->NoIncluded();
}

// Yes means choosing again, so the answer is negated and the dialog stays open; No lets it close
// with no students selected.
bool TGDisplaySettingsStudentsF::CanClose() {
  if (StdntG->NoIncluded() != 0) return true;
  return !AskYesNo("Your selections include no students. Do you wish to make your selections again?");
}

// Both accept and reject end here, so the question about an empty selection can come up on Cancel
// as well as on OK.
void TGDisplaySettingsStudentsF::done(int result) {
  if (!CanClose()) return;
  QDialog::done(result);
}

bool SelectStudentSets() {
  TGDisplaySettingsStudentsF* form = GDisplaySettingsStudentsF;
  if (!form) return false;
  switch (StdntLstG->GenderIncluded()) {
    case TGenderIncluded::M: form->SetGenderIndex(1); break;
    case TGenderIncluded::F: form->SetGenderIndex(2); break;
    case TGenderIncluded::N: form->SetGenderIndex(3); break;
    default: form->SetGenderIndex(0); break;
  }
  // Must come before ClearListBoxes: leaving a set page saves its visible lists into the hidden
  // ones, which would bring back entries of the last run if they had been cleared already.
  form->ShowPage(0);
  form->ClearListBoxes();
  // Only the Selected lists are filled; the Available lists start out empty.
  for (int page = 1; page <= 4; ++page) SetsOfPage(page)->FillListBox(*form->HiddenDst(page));
  form->PageControl1->setTabVisible(5, false);
  return ModalService::ExecForm(*form) == mrOk;
}

}  // namespace corvelle
