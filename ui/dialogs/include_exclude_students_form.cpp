/*
 * Narrows the students shown in the selection dialog by up to ten facets, one per tab.
 * ShowIncludeExcludeStudents refills the shared facet lists with every value selected and runs the
 * dialog; a later SetStudentsIncluded call tests the students against those lists and sorts them
 * into IncludeExcludeF's two boxes. The boxes of this dialog show one tab at a time and hold its
 * newest values until tcChanging copies them back, so that copy must come before another tab is
 * loaded and before the lists are used for filtering.
 */
#include "ui/dialogs/include_exclude_students_form.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include "core/base_lists.h"
#include "core/base_name_list.h"
#include "core/in_list.h"
#include "core/str_helpers.h"
#include "core/student_set.h"
#include "core/student_tt.h"
#include "core/text_utils.h"
#include "options/model/class_so.h"
#include "options/model/student_so.h"
#include "platform/modal_service.h"
#include "core/project.h"
#include "ui/frame/task_change.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/student_td.h"
#include "ui/dialogs/include_exclude_form.h"
#include "ui/dialogs/include_exclude_kinds.h"
#include "ui/dialogs/include_exclude_lists.h"

TIncludeExcludeStudentsF* IncludeExcludeStudentsF = nullptr;

namespace {

// The facet lists, a selected and an available list per tab; made on first use, freed after each use.
QStringList *slGenderDst = nullptr, *slGenderSrc = nullptr;
QStringList *slRCDst = nullptr, *slRCSrc = nullptr;
QStringList *slYLDst = nullptr, *slYLSrc = nullptr;
QStringList *slHsDst = nullptr, *slHsSrc = nullptr;
QStringList *slHGDst = nullptr, *slHGSrc = nullptr;
QStringList *slWCDst = nullptr, *slWCSrc = nullptr;
QStringList *slSpareField1Dst = nullptr, *slSpareField1Src = nullptr;
QStringList *slSpareField2Dst = nullptr, *slSpareField2Src = nullptr;
QStringList *slSpareField3Dst = nullptr, *slSpareField3Src = nullptr;
QStringList *slClssDst = nullptr, *slClssSrc = nullptr;

// These are positions in kFacets and also tab indexes, so the table and the captions added in the
// constructor must keep the same order.
constexpr int kGenderTab = 0;
constexpr int kClassTab = 9;
constexpr int kTabs = 10;

// Holds the addresses of the list pointers, not the lists, because the lists are created and freed
// while this constant table stays.
struct TFacet {
  QStringList** dst;
  QStringList** src;
  TSetType set;  // stNil for gender and classes
};

const TFacet kFacets[kTabs] = {
    {&slGenderDst, &slGenderSrc, stNil},
    {&slRCDst, &slRCSrc, stRollClass},
    {&slYLDst, &slYLSrc, stYearLevel},
    {&slHsDst, &slHsSrc, stHouse},
    {&slHGDst, &slHGSrc, stHomeGroup},
    {&slWCDst, &slWCSrc, stWebChoices},
    {&slSpareField1Dst, &slSpareField1Src, stSpareField1},
    {&slSpareField2Dst, &slSpareField2Src, stSpareField2},
    {&slSpareField3Dst, &slSpareField3Src, stSpareField3},
    {&slClssDst, &slClssSrc, stNil},
};

// Dereferences without a check: ClearStringLists must have run since the last FreeStringLists.
QStringList& Dst(int tab) { return **kFacets[tab].dst; }
QStringList& Src(int tab) { return **kFacets[tab].src; }

// The class codes the filter offers, each once: the option classes in the options module, else the
// classes of the timetable's class names.
QStringList ClassCodes() {
  QStringList codes;
  if (ProjectModule() == SO) {
    if (ClassSOList)
      for (const TBaseName* aClass : *ClassSOList) slAdd(codes, aClass->GetCode(), false);
    return codes;
  }
  if (TClassListTD* classes = ClassList())
    for (const TClassTD* aClass : *classes)
      if (aClass && aClass->GetClassName()) slAdd(codes, aClass->GetClassName()->GetCode(), false);
  return codes;
}

// Options students once classes exist; the viewer never.
bool ClassTabShown() {
  // In the options module an empty class list hides the tab; in TD and DOM the tab shows even when
  // no class exists.
  if (ProjectModule() == SO) return ClassSOList && ClassSOList->Count() > 0;
  return In(ProjectModule(), {TD, DOM});
}

int StartTab = kGenderTab;  // the tab left active at the previous showing

QString SetValue(const TStudentTT* student, TSetType set) { return TStudentSet::NameOf(student->SetFromSetType(set)); }

// The student passes every facet in table order; a facet with nothing available tests nothing.
bool Passes(const TStudentTT* student, const QList<TClassTD*>* classes, const TStudentSO* optionsStudent) {
  // With "Male" moved to Available, a student passes only if the gender is among the values still
  // selected. With all values moved there, nobody passes.
  if (!Src(kGenderTab).isEmpty() && Str::ControlIndexOf(Dst(kGenderTab), student->GenderStr()) < 0) return false;
  // Skipping a facet with nothing available also lets through students whose value is in neither
  // list.
  for (int tab = 1; tab < kClassTab; ++tab)
    if (!Src(tab).isEmpty() && !Dst(tab).contains(SetValue(student, kFacets[tab].set))) return false;
  if (Src(kClassTab).isEmpty()) return true;
  if (optionsStudent) return optionsStudent->IfClassSOAssignedFromSLCodes(Dst(kClassTab));
  // One selected class is enough; a timetable student without classes fails as soon as any class
  // has been made available.
  if (classes)
    for (const TClassTD* aClass : *classes)
      if (aClass && aClass->GetClassName() && Dst(kClassTab).contains(aClass->GetClassName()->GetCode())) return true;
  return false;
}

void CopyBoxesBack() {
  if (IncludeExcludeStudentsF) IncludeExcludeStudentsF->tcChanging();
}

// The timetable flag decides what the items are cast to, so it must match the real type of the
// students passed in.
template <class TStudents>
void ApplyFilter(const TStudents& students, bool timetable) {
  ModalService::TBusyCursor busy;
  CreateIncludeExcludeForm();
  // Has to precede the copy below, since tcChanging does nothing while the lists are missing. If
  // the filter was never shown, all lists are empty and every student passes.
  if (!slGenderDst) ClearStringLists();
  CopyBoxesBack();
  TIncludeExcludeF* form = IncludeExcludeF;
  form->SrcList->clear();
  form->DstList->clear();
  // Format and kind come from the selection dialog's current state, so the entries are written as
  // that dialog writes them.
  const int format = NameFormatIncExc();
  const TListType kind = IncludeExcludeUnit::ListTypeUnit;
  for (TBaseName* item : students) {
    if (!item) continue;
    const auto* student = static_cast<const TStudentTT*>(item);
    const QList<TClassTD*>* classes = nullptr;
    if (timetable) {
      auto* studentTD = static_cast<TStudentTD*>(item);
      // Timetable students without this flag end up in neither box.
      if (!studentTD->fFilePresent) continue;
      classes = &studentTD->GetListClasses();
    }
    const QString text = IncludeExcludeKinds::ItemText(kind, item, format);
    // Stays null for timetable students, which sends Passes to the class list instead of the
    // options lookup.
    const auto* optionsStudent = timetable ? nullptr : static_cast<const TStudentSO*>(item);
    (Passes(student, classes, optionsStudent) ? form->DstList : form->SrcList)->addItem(text);
  }
}

}  // namespace

TIncludeExcludeStudentsF::TIncludeExcludeStudentsF(QWidget* parent) : TMoveBoxesDialog(parent) {
  setObjectName(QStringLiteral("IncludeExcludeStudentsF"));
  setWindowTitle(QStringLiteral("Select Students to Display"));
  tc = new QTabBar(this);
  for (const char* caption : {" Gender", "Roll Class", "Year Level", "House", "Home Group", "Web Choices",
                              "Spare Field 1", "Spare Field 2", "Spare Field 3", "Class"})
    tc->addTab(QString::fromLatin1(caption));
  gb = new QGroupBox(this);
  gb->installEventFilter(this);
  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  OKBtn->setDefault(true);

  gb->setLayout(fBoxesGrid);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tc);
  layout->addWidget(gb);
  layout->addLayout(buttons);

  // Connected only after the tabs are added: the first addTab emits currentChanged, and tcChange
  // would then overwrite the prepared gender lists with the still empty boxes.
  connect(tc, &QTabBar::currentChanged, this, [this](int) { tcChange(); });
  connect(OKBtn, &QPushButton::clicked, this, [this] { accept(); });
  connect(CancelBtn, &QPushButton::clicked, this, [this] { reject(); });
}

bool TIncludeExcludeStudentsF::eventFilter(QObject* watched, QEvent* event) {
  // Releasing the mouse on the group box works like the Include button, and the event still goes
  // on to its target.
  if (watched == gb && event->type() == QEvent::MouseButtonRelease) BitBtnIncludeClick();
  return QDialog::eventFilter(watched, event);
}

void TIncludeExcludeStudentsF::FormShow() {
  const TModule module = ProjectModule();
  for (int tab = 1; tab < kClassTab; ++tab) {
    const TStudentSetList* sets = SetList(kFacets[tab].set);
    bool shown = sets && sets->Count() > 0;
    if (kFacets[tab].set == stWebChoices) shown = shown && module == SO;
    tc->setTabVisible(tab, shown);
  }
  tc->setTabVisible(kClassTab, ClassTabShown());
  // The project's own captions are used only when exactly three are returned; they go to tabs 6 to
  // 8.
  const QStringList labels = ShowStudentSpareFields();
  for (int i = 0; i < 3; ++i)
    tc->setTabText(6 + i, labels.size() == 3 ? labels[i] : QStringLiteral("Spare Field %1").arg(i + 1));
  // The gender tab is never hidden by the loop above, so it can always stand in for a remembered
  // tab that is hidden now.
  if (!tc->isTabVisible(StartTab)) StartTab = kGenderTab;
  {
    // Without the blocker, a changed index would run tcChange, which would copy the previous
    // showing's boxes over the freshly filled lists.
    const QSignalBlocker blocker(tc);
    tc->setCurrentIndex(StartTab);
  }
  fShownTab = StartTab;
  SrcList->clear();
  DstList->clear();
  SrcList->addItems(Src(fShownTab));
  DstList->addItems(Dst(fShownTab));
  UpdateButtons();
}

void TIncludeExcludeStudentsF::tcChanging() {
  if (!slGenderDst) return;
  Src(fShownTab) = IncludeExcludeKinds::BoxTexts(SrcList);
  Dst(fShownTab) = IncludeExcludeKinds::BoxTexts(DstList);
}

void TIncludeExcludeStudentsF::tcChange() {
  // Must run before fShownTab changes: the tab bar already reports the new tab, and only fShownTab
  // still says which lists the boxes belong to.
  tcChanging();
  fShownTab = qBound(0, tc->currentIndex(), kTabs - 1);
  StartTab = fShownTab;
  SrcList->clear();
  DstList->clear();
  SrcList->addItems(Src(fShownTab));
  DstList->addItems(Dst(fShownTab));
  UpdateButtons();
}

void TIncludeExcludeStudentsF::SetTab(int ATabIndex) { tc->setCurrentIndex(ATabIndex); }

void ClearStringLists() {
  for (const TFacet& facet : kFacets)
    for (QStringList** list : {facet.dst, facet.src}) {
      if (!*list) *list = new QStringList;
      (*list)->clear();
    }
}

void FreeStringLists() {
  for (const TFacet& facet : kFacets)
    for (QStringList** list : {facet.dst, facet.src}) {
      // All lists are created and freed together, so a null slGenderDst tells tcChanging and
      // ApplyFilter that none exist.
      delete *list;
      *list = nullptr;
    }
}

bool ShowIncludeExcludeStudents() {
  // Choices from an earlier showing are dropped here; only the active tab is remembered, in
  // StartTab.
  ClearStringLists();
  Dst(kGenderTab) = {QStringLiteral("Not specified"), QStringLiteral("Female"), QStringLiteral("Male")};
  for (int tab = 1; tab < kClassTab; ++tab) {
    if (kFacets[tab].set == stWebChoices && ProjectModule() != SO) continue;
    if (const TStudentSetList* sets = SetList(kFacets[tab].set))
      for (const TStudentSet* set : *sets)
        if (set) Dst(tab) << set->GetName();
  }
  if (ClassTabShown()) Dst(kClassTab) = ClassCodes();
  if (!IncludeExcludeStudentsF) IncludeExcludeStudentsF = new TIncludeExcludeStudentsF;
  // Loads the boxes from the lists, so it has to follow the filling above.
  IncludeExcludeStudentsF->FormShow();
  return ModalService::ExecForm(*IncludeExcludeStudentsF) == mrOk;
}

void SetStudentsIncludedFromIncludeExcludeStudentsDisplaySO() {
  QList<TBaseName*> students;
  if (StudentSOList)
    for (TBaseName* item : *StudentSOList) students << item;
  ApplyFilter(students, false);
}

void SetStudentsIncludedFromIncludeExcludeStudentsDisplayTD() {
  QList<TBaseName*> students;
  if (TBaseNameList* list = StudentList())
    for (TBaseName* item : *list) students << item;
  ApplyFilter(students, true);
}

void FreeIncludeExcludeStudentsForm() {
  // Resetting the pointer makes CopyBoxesBack skip the deleted form and lets the next showing
  // build a new one.
  delete IncludeExcludeStudentsF;
  IncludeExcludeStudentsF = nullptr;
  FreeStringLists();
}
