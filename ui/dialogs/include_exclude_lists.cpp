/*
 * Runs a two-box dialog, Available on the left and Selected on the right, in which the user picks
 * records of one list kind, and hands the result back as included flags, as texts or as records.
 * Open puts the kind, sort key and format key into the IncludeExcludeUnit variables and sets up
 * the controls; the caller then fills the boxes, activates the form, lowers StartUp and runs the
 * dialog. Boxes hold plain texts, so a choice is matched back to its record by rebuilding the text
 * in the format it was written in. For that reason the format indexes kept between calls must stay
 * in step with the boxes. A second dialog selects by a parent, such as a faculty, and its outcome
 * becomes the Selected box of the first.
 */
#include "ui/dialogs/include_exclude_lists.h"

#include <algorithm>
#include <functional>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

#include "core/base_lists.h"
#include "core/base_name_list.h"
#include "core/grid_utils.h"
#include "core/in_list.h"
#include "core/text_utils.h"
#include "core/the_number.h"
#include "ui/dialogs/email_rules.h"
#include "platform/modal_service.h"
#include "ui/frame/header_selection_labels.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "daily/model/calendar_activity_do.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/methods_predicates_td.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/rur_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "ui/dialogs/include_exclude_form.h"
#include "ui/dialogs/include_exclude_kinds.h"
#include "ui/dialogs/include_exclude_students_form.h"
#include "ui/dialogs/select_item_form.h"
#include "ui/grid/list_methods.h"
#include "options/model/class_so.h"
#include "options/model/line_so.h"
#include "options/model/misc_so.h"
#include "options/model/option_so.h"

namespace IncludeExcludeUnit {
// The kind shown in the first dialog; the storing, quick-pick and button routines read it instead
// of taking a parameter.
TListType ListTypeUnit = ltNil;
// The kind shown in the second dialog, or ltNil while that dialog lists spare-field values.
TListType ListTypeUnit2 = ltNil;
// Key of the remembered sort tick for the first dialog; with lsNil, SetrgNameFormat disables the
// tick in the Code / Name layout.
TListSort ListSortUnit = lsNil;
TListNameFormat ListNameFormatUnit = lfNil;
TListNameFormat ListNameFormatUnit2 = lfNil;
// The format stored for the kind when Open ran. SelectSLFromListType takes it as the format of the
// caller's texts when the task affects the main list.
int ListNameFormatValueUnit = 0;
// The format in which the first dialog's boxes are written at present. UpdateListBoxes needs it to
// recognise the old texts, so it may move on only after a rewrite.
int ListNameFormatValuePreviousUnit = 0;
// Sort tick as it stood after SetrgNameFormat; RestoreOnCancel puts it back.
bool ChkSortOriginal = false;
// Name format choice as it stood after SetrgNameFormat, with -1 for no choice; RestoreOnCancel
// puts it back.
int NameFormatOriginal = 0;
// Raised while code, not the user, changes the controls. The format and sort responses then leave
// the boxes alone, though the format response still stores its value.
bool StartUp = false;
// True when SelectSLFromListType was given a list with entries. QuickPickIncluded then keeps the
// groups of the current MRCG on offer.
bool EditList = false;
}  // namespace IncludeExcludeUnit

using namespace IncludeExcludeUnit;
using namespace IncludeExcludeKinds;

// The format index in which the texts passed to FillListBoxes are written. It must be set before
// that call, which moves it on to the dialog's own format at its end.
quint8 SLItemIndex = 0;
// While set, AllowNoSelections answers false whatever the module and task.
bool IncludedLinkSelected = false;
bool IncludeExcludeAddItem = false;

namespace {

// Shared by the "Order by" entries and NameChosen, which compares with it to tell a group letter
// from a name at position 1.
const QString kGroupLetter = QStringLiteral("Group (letter)");

// Kinds whose first quick pick is by faculty. ltTeacherFacultyGroupTD also lists teachers but
// stays out, because its first box offers faculty groups.
bool IsTeacherKind(TListType k) {
  return In(k, {ltTeacherTD, ltTeacherPeriodsOffTD, ltTeachersConsecutivePeriodsTD, ltTeacherInFacultyClassTD,
                ltTeacherNotUnavTD, ltTeacherDO, ltTeacherQV});
}
// ltTeacherFacultiesTD belongs here because its records are faculties: OwnRule casts them to
// TFacultyTD and asks which hold the current teacher.
bool IsFacultyKind(TListType k) { return In(k, {ltFacultyTD, ltFacultyTagTD, ltTeacherFacultiesTD}); }
// Student kinds for which the append tick is shown.
bool IsStudentAppendKind(TListType k) {
  return In(k, {ltStudentSO, ltStudentTD, ltStudentActivityDO, ltStudentDO, ltStudentAtActivityDO});
}

// The faculties, faculty groups and room usage records that stand beside a kind's list.
TFacultyTDList* FacultiesOf(TListType k) {
  if (In(k, {ltTeacherDO})) return FacultyDOList;
  if (In(k, {ltTeacherQV, ltClassNameQV, ltFacultyQV})) return FacultyQVList;
  return FacultyTDList;
}
TFacultyGroupTDList* FacultyGroupsOf(TListType k) {
  if (In(k, {ltTeacherDO})) return FacultyGroupDOList;
  if (In(k, {ltTeacherQV, ltClassNameQV, ltFacultyQV})) return FacultyGroupQVList;
  return FacultyGroupTDList;
}
// A null list counts as empty, so callers can loop or compare without a test of their own.
int CountOf(const TBaseNameList* list) { return list ? list->Count() : 0; }

// True when the key has an entry, so a caller may read or overwrite the value without a null test
// and without adding a key by accident.
bool StoredFormat(TListNameFormat f) { return f != lfNil && ListNameFormatDictionary && ListNameFormatDictionary->contains(f); }
bool StoredSort(TListSort s) { return s != lsNil && ListSortDictionary && ListSortDictionary->contains(s); }

// Format key of the dialog in question; a form other than the first dialog is taken to be the
// second.
TListNameFormat FormatKindOf(const TIncludeExcludeF* form) {
  return form == IncludeExcludeF ? ListNameFormatUnit : ListNameFormatUnit2;
}

// The format the boxes are written in: the group's choice when it is enabled, else 0.
int BoxFormat(const TIncludeExcludeF* form) {
  // No choice gives index -1, which is raised to 0 so that the texts are written in the first
  // format.
  return form->rgNameFormat->isEnabled() ? qMax(form->NameFormatIndex(), 0) : 0;
}

// A tick in a hidden or disabled box does not count, because SetrgNameFormat may leave an old tick
// standing there.
bool SortTicked(const TIncludeExcludeF* form) {
  return !form->chkSort->isHidden() && form->chkSort->isEnabled() && form->chkSort->isChecked();
}

void ClearBoxes(TIncludeExcludeF* form) {
  form->SrcList->clear();
  form->DstList->clear();
}

// Fills the box from a list of texts, first entry chosen; enabled only with more than one entry.
void Offer(QComboBox* cb, const QString& first, const QStringList& entries) {
  cb->clear();
  cb->addItem(first);
  cb->addItems(entries);
  // Position 0 is the "nothing picked" entry, so the first real entry stands at 1. QuickPickHolds
  // relies on this when it takes a position as an order number.
  cb->setCurrentIndex(0);
  cbDropDownCount(cb);
  cb->setEnabled(cb->count() > 1);
}

// Names in order-number order (position k of a quick pick is the item with order number k).
QStringList NamesByOrderNo(const TBaseNameList* list) {
  QStringList names;
  // The match of position and order number holds while the numbers run from 1 to the count without
  // a gap, since a number with no item adds no entry.
  for (int k = 1; k <= CountOf(list); ++k)
    if (const TBaseName* item = list->ObjectFromOrderNo(k)) names << item->GetName();
  return names;
}

// "Sub-Grid 1" to "Sub-Grid n", only when the file has more than one sub-grid.
QStringList SubGridEntries() {
  QStringList entries;
  const int n = TMiscSO::NoSubGridsOf(MiscS());
  // With one sub-grid the result is empty, and Offer then shows the first entry alone in a
  // disabled box.
  if (n > 1)
    for (int k = 1; k <= n; ++k) entries << QStringLiteral("Sub-Grid ") + QString::number(k);
  return entries;
}

QStringList LineEntries(int n) {
  QStringList entries;
  for (int k = 1; k <= n; ++k) entries << QStringLiteral("Line ") + QString::number(k);
  return entries;
}

// The second dialog lists the options' spare-field values rather than a list kind's records.
bool SpareFieldDialog = false;

QString OptionSpareFieldName() { return TMiscSO::OptionSpareFieldOf(MiscS()); }

// A missing option list leaves both boxes empty; the buttons are still brought up to date.
void FillSpareFields(TIncludeExcludeF* form) {
  ClearBoxes(form);
  if (OptionSbSOList) OptionSbSOList->FillListBoxesWithSpareFields(form->SrcList, form->DstList);
  form->UpdateButtons();
}

// The filter leaves some records out, so a position in this list is not an order number.
// QuickPickHolds therefore finds the chosen record by its name.
QStringList RURNames(bool (*wanted)(const TRURTD*)) {
  QStringList names;
  if (RURTDList)
    for (int i = 0; i < RURTDList->Count(); ++i)
      if (const auto* rur = static_cast<const TRURTD*>(RURTDList->Items(i)); wanted(rur)) names << rur->GetName();
  return names;
}

void Open(TListType AListType);

// List orders are restored when the first dialog closes, before the caller reads the boxes. The
// second dialog skips this, because it runs while the first is still open.
int DialogResult(TIncludeExcludeF* form) {
  const int result = ModalService::ExecForm(*form);
  if (form == IncludeExcludeF) OnCloseForm();
  return result;
}

// Puts back the sort tick and name format found at opening. A sort box that is hidden or disabled
// is passed over, as the user cannot have changed it.
void RestoreOnCancel(TIncludeExcludeF* form) {
  if (!form->chkSort->isHidden() && form->chkSort->isEnabled() && form->chkSort->isChecked() != ChkSortOriginal) {
    form->chkSort->setChecked(ChkSortOriginal);
    form->SetSorted(ChkSortOriginal);
  }
  if (form->NameFormatShown() && form->NameFormatIndex() != NameFormatOriginal) {
    // StartUp is raised so that a response to this format change does not rewrite boxes that are
    // about to be dropped. The old value is kept and restored instead of assuming false.
    const bool old = StartUp;
    StartUp = true;
    form->SetNameFormatIndex(NameFormatOriginal);
    StartUp = old;
  }
}

}  // namespace

// ---- opening ----------------------------------------------------------------------------------------

void SetrgNameFormat(TIncludeExcludeF* form, TListType k) {
  // Chooses one of three layouts: none for line numbers, "Order by" for the group kinds, and Code
  // / Name / both for other kinds. Open must have set the sort and format keys first, because the
  // stored choices are read through them.
  form->rgNameFormat->setEnabled(true);
  form->rgNameFormat->show();
  form->chkAppendDisplaySettings->hide();
  TBaseNameList* list = BaseListListType(k);
  // Stays -1 when nothing is stored, which leaves the group without a choice until
  // FillListBoxesFromListType sets the first entry.
  int choice = -1;
  if (k == ltLineIntegerSO) {
    form->SetNameFormatItems(QStringLiteral("Name Format"), {});
    form->rgNameFormat->hide();
    form->chkSort->setChecked(false);
  } else if (In(k, {ltMRCGTD, ltGroupTD, ltGroupSLTD, ltGroupMultiClassTD, ltAdjacentAllocationTD})) {
    form->chkSort->hide();
    // Cleared as well as hidden, because PaneTakesOver copies the tick without asking whether the
    // box is visible.
    form->chkSort->setChecked(false);
    QStringList items{QStringLiteral("Roll Class"), kGroupLetter};
    if (k != ltMRCGTD) items << QStringLiteral("MRCG");
    form->SetNameFormatItems(QStringLiteral("Order by"), items);
    // For ltMRCGTD the order is a yes/no value in the sort dictionary: false gives position 0,
    // Roll Class, and true gives position 1, the group letter. The other group kinds store a
    // position in the format dictionary.
    if (k == ltMRCGTD)
      choice = ListSortDictionary && ListSortDictionary->value(lsMRCGTD) ? 1 : 0;
    else if (StoredFormat(ListNameFormatUnit))
      choice = ListNameFormatDictionary->value(ListNameFormatUnit);
  } else {
    form->chkSort->show();
    // The positions are the format indexes used throughout: 0 is the code, 1 the name, 2 both.
    // Reordering these entries would change the meaning of stored values.
    form->SetNameFormatItems(QStringLiteral("Name Format"), {QStringLiteral("Code"), QStringLiteral("Name"),
                                                             QStringLiteral("Name / Code")});
    if (IsStudentAppendKind(k)) {
      form->chkAppendDisplaySettings->show();
      form->chkAppendDisplaySettings->setChecked(RegCore && RegCore->fAppendStudentDisplaySettings);
    }
    const bool viewer = Project && Project->GetModule() == QV;
    // In the QV module a sort key is enough to enable the tick; elsewhere a stored value is needed
    // too.
    const bool sortEnabled = ListSortUnit != lsNil && (viewer || StoredSort(ListSortUnit));
    form->chkSort->setEnabled(sortEnabled);
    // The QV module starts ticked without looking at the dictionary. In other modules StoredSort
    // has already shown that the dictionary exists and holds the key.
    if (sortEnabled) form->chkSort->setChecked(viewer || ListSortDictionary->value(ListSortUnit));
    // These entries are written by DayAndNameFormat(1) alone, so the choice is fixed at Name and
    // the group is disabled.
    if (k == ltPeriodYardDutySessionDO) {
      choice = 1;
      form->rgNameFormat->setEnabled(false);
    } else {
      form->rgNameFormat->setEnabled(StoredFormat(ListNameFormatUnit));
      if (StoredFormat(ListNameFormatUnit)) choice = ListNameFormatDictionary->value(ListNameFormatUnit);
      // Names must be unique to be matched back to records. With a stored choice of 1 and two
      // records both named "Maths", the choice becomes 2, so the code tells them apart.
      if (choice == 1 && list && list->IfDuplicateNames()) choice = 2;
    }
  }
  form->SetNameFormatIndex(choice);
  // The first fill will use this format, so it counts as the previous one when the user changes
  // the choice.
  ListNameFormatValuePreviousUnit = qMax(choice, 0);
  // The originals are taken after the stored values are applied, so a cancel returns to what the
  // user first saw.
  ChkSortOriginal = form->chkSort->isChecked();
  NameFormatOriginal = choice;
  form->SetSorted(SortTicked(form));
}

namespace {

QString CaptionOf(TListType k) {
  if (k == ltLineIntegerSO) return QStringLiteral("Select Line Numbers");
  if (k == ltRollClassTwoTD) return QStringLiteral("Select TWO Roll Classes");
  return QStringLiteral("Select ") + strPlural(ListTypeStr(k));
}

// Prepares the first dialog but leaves its boxes empty. StartUp is still raised on return, so the
// caller must fill the boxes, activate the form and then lower it.
void Open(TListType AListType) {
  CreateIncludeExcludeForm();
  TIncludeExcludeF* form = IncludeExcludeF;
  ListTypeUnit = AListType;
  ListSortUnit = ListSortFromListType(AListType);
  ListNameFormatUnit = GetListFormatFromListType(AListType);
  ListNameFormatValueUnit = ListNameFormatDictionary ? ListNameFormatDictionary->value(ListNameFormatUnit, 0) : 0;
  // Writes the value back so that the key exists from here on. A kind seen for the first time gets
  // 0, and StoredFormat then holds for it in SetrgNameFormat.
  if (ListNameFormatDictionary && ListNameFormatUnit != lfNil)
    (*ListNameFormatDictionary)[ListNameFormatUnit] = quint8(ListNameFormatValueUnit);
  StartUp = true;
  ClearBoxes(form);
  SetrgNameFormat(form, AListType);
  form->setWindowTitle(CaptionOf(AListType));
  SetComboBoxes(form, AListType);
  SetBtnDisplayOptionsEnabled();
  // Moving entries up and down is offered only for rooms in the TIRURs task.
  const bool order = AListType == ltRoomTD && Project && Project->GetTaskTD() == TIRURs;
  form->sbUp->setVisible(order);
  form->sbDown->setVisible(order);
}

}  // namespace

// ---- the boxes ---------------------------------------------------------------------------------------

void FillListBoxesFromListType(TIncludeExcludeF* form, TListType k) {
  // A group with entries but no choice gets its first one, so the control agrees with the 0 that
  // BoxFormat would use.
  if (form->NameFormatIndex() < 0 && !form->NameFormatItems().isEmpty()) form->SetNameFormatIndex(0);
  ClearBoxes(form);
  TBaseNameList* list = BaseListListType(k);
  // Periods are written in format 0 and in list order; sorting by text would break that order, so
  // the tick and the format group are switched off.
  if (k == ltPeriodTD) {
    form->chkSort->setChecked(false);
    form->chkSort->setEnabled(false);
    form->rgNameFormat->setEnabled(false);
    form->SetSorted(false);
    // In this task the included flags are passed over and the periods start in Available.
    const bool allAvailable = Project && Project->GetTaskTD() == TPTeachersUnavailable;
    for (int i = 0; i < CountOf(list); ++i) {
      const TBaseName* period = list->Items(i);
      (period->GetIncluded() && !allAvailable ? form->DstList : form->SrcList)->addItem(ItemText(k, period, 0));
    }
  } else if (!FillFromFlags(form, k, BoxFormat(form)) && list) {
    // Reached when FillFromFlags has not dealt with the kind; the list then fills both boxes
    // itself.
    list->FillListBoxesWithNames(form->SrcList, form->DstList, BoxFormat(form));
  }
  form->UpdateButtons();
}

namespace {

// Out means that the item appears in neither box, so the user cannot pick it.
enum class TBox { Out, Available, Selected };
using TBoxRule = std::function<TBox(TBaseName*)>;

TBox SelectedWhen(bool selected) { return selected ? TBox::Selected : TBox::Available; }

// The kinds whose boxes follow the current items or the records' own flags rather than the caller's list.
TBoxRule OwnRule(TListType k) {
  // The returned rule looks up the current faculty, group or teacher when it is called for an
  // item, not when it is made. An empty function means that the kind has no rule of its own.
  const auto teacher = [](TBaseName* item) { return static_cast<TTeacherTD*>(item); };
  switch (k) {
    case ltTeacherFacultyGroupTD:
      return [=](TBaseName* item) {
        // With no current faculty group, the teachers are put in Available.
        const TFacultyGroupTD* group = TheFacultyGroupTDObj();
        return SelectedWhen(group && group->IfTeacherInFacultyGroup(teacher(item)));
      };
    case ltTeacherPeriodsOffTD: return [=](TBaseName* item) { return SelectedWhen(teacher(item)->fPeriodsOff); };
    case ltTeachersConsecutivePeriodsTD:
      return [=](TBaseName* item) { return SelectedWhen(teacher(item)->fConsecutivePeriods); };
    case ltTeacherNotUnavTD:
      // Teachers with an entry in their list of unavailable periods are left out, and nothing
      // starts in Selected.
      return [=](TBaseName* item) {
        return teacher(item)->GetListPeriodsUnavailable()->IsEmpty() ? TBox::Available : TBox::Out;
      };
    case ltTeacherInFacultyClassTD:
      return [=](TBaseName* item) {
        const TFacultyTD* faculty = TheFacultyTDObj();
        // Either test is enough: belonging to the faculty, or being found in a class of it.
        return SelectedWhen(faculty && (faculty->ContainsTeacher(teacher(item)) ||
                                        IfTeacherInClassOfFaculty(teacher(item), faculty)));
      };
    case ltTeacherFacultiesTD:
      return [](TBaseName* item) {
        // The reverse of the teacher rules: the items are faculties, and those holding the current
        // teacher are selected.
        const TTeacherTD* current = TheTeacherTDObj();
        return SelectedWhen(current && static_cast<TFacultyTD*>(item)->ContainsTeacher(current));
      };
    case ltClassNameFacultyTD:
      return [](TBaseName* item) {
        const TFacultyTD* faculty = static_cast<TClassNameTD*>(item)->GetFaculty();
        // A class name without a faculty is free to take. One that belongs to a faculty other than
        // the current one appears in neither box, so it cannot be taken from there.
        if (!faculty) return TBox::Available;
        return faculty == TheFacultyTDObj() ? TBox::Selected : TBox::Out;
      };
    case ltRollClassNoBand:
      return [](TBaseName* item) {
        const auto* rollClass = static_cast<TRollClassTD*>(item);
        // Offers roll classes with two or more blocks that have no band yet; nothing starts in
        // Selected.
        return rollClass->GetBlocks() >= 2 && !BandObjFromRollClass(rollClass) ? TBox::Available : TBox::Out;
      };
    default: return {};
  }
}

}  // namespace

// Fills the boxes from the caller's texts in sl, written in format SLItemIndex. A kind with a rule
// of its own ignores sl; then come MRCG groups, periods, the kinds FillFromSL deals with, and last
// the list's own matching. Duplicate names bring a warning at the end, but the boxes stay filled.
void FillListBoxes(TIncludeExcludeF* form, TListType k, const QStringList& sl) {
  ClearBoxes(form);
  TBaseNameList* list = BaseListListType(k);
  const int format = BoxFormat(form);
  if (const TBoxRule rule = OwnRule(k); rule && list) {
    for (TBaseName* item : *list)
      if (const TBox box = rule(item); box != TBox::Out)
        (box == TBox::Selected ? form->DstList : form->SrcList)->addItem(ItemText(k, item, format));
  } else if (k == ltMRCGTD && list) {
    // A group named in sl is selected and a group in no MRCG is available. A group that belongs to
    // an MRCG and is not in sl appears in neither box. The texts are compared in the box format,
    // not in SLItemIndex.
    for (const TBaseName* item : *list) {
      const QString text = ItemText(k, item, format);
      if (sl.contains(text))
        form->DstList->addItem(text);
      else if (!static_cast<const TClassGroupTD*>(item)->GetMRCG())
        form->SrcList->addItem(text);
    }
  } else if (k == ltPeriodTD) {
    // Periods follow their included flags here, and sl is not used.
    FillListBoxesFromListType(form, k);
  } else if (FillFromSL(form, k, sl, SLItemIndex, format)) {
  } else if (list && k == ltClassNameTD) {
    list->FillListBoxesWithNamesInSLCheckFormatCaseSensitive(sl, form->SrcList, form->DstList, SLItemIndex, format);
  } else if (list) {
    list->FillListBoxesWithNamesInSLCheckFormat(sl, form->SrcList, form->DstList, SLItemIndex, format);
  }
  // The boxes are now written in the dialog's format, so texts read from them for a later fill
  // must be understood in it. A hidden group counts as format 0.
  SLItemIndex = form->rgNameFormat->isHidden() ? 0 : quint8(qMax(form->NameFormatIndex(), 0));
  form->UpdateButtons();
  DuplicateValuesTest(form);
}

// Re-writes both boxes in the new format, each item staying in the box it was in.
void UpdateListBoxes(TIncludeExcludeF* form) {
  // The second dialog is filled again from its source: the spare-field values, or the included
  // flags of ListTypeUnit2.
  if (form != IncludeExcludeF) {
    if (SpareFieldDialog)
      FillSpareFields(form);
    else
      FillListBoxesFromListType(form, ListTypeUnit2);
    return;
  }
  const TListType k = ListTypeUnit;
  // The format of these entries is fixed, so there is nothing to rewrite.
  if (k == ltPeriodYardDutySessionDO) return;
  if (k == ltMRCGTD) {
    // Here the choice changes the order of the groups. The Selected texts are read before
    // FillListBoxes clears the box, and go back in as the caller's list.
    FillListBoxes(form, k, BoxTexts(form->DstList));
    return;
  }
  const int format = BoxFormat(form);
  if (!Rewrite(form, k, ListNameFormatValuePreviousUnit, format)) {
    // Both boxes must be read before they are cleared, as they are the sole record of which item
    // stood where.
    const QStringList oldSrc = BoxTexts(form->SrcList), oldDst = BoxTexts(form->DstList);
    ClearBoxes(form);
    for (const TBaseName* item : RecordsOf(k)) {
      // Builds the text the item had before, to find its box. Going from format 0 to 1, an item
      // with code MAT and name Maths is looked for as "MAT" and, if found in Available, added
      // there as "Maths". An item found in neither box stays out.
      const QString previous = ItemText(k, item, ListNameFormatValuePreviousUnit);
      if (oldSrc.contains(previous))
        form->SrcList->addItem(ItemText(k, item, format));
      else if (oldDst.contains(previous))
        form->DstList->addItem(ItemText(k, item, format));
    }
  }
  // Moved on only now, after the old texts have been matched; the next change of format starts
  // from this one.
  ListNameFormatValuePreviousUnit = form->rgNameFormat->isEnabled() ? format : 0;
  form->UpdateButtons();
}

// Turns the Selected box of the first dialog into included flags on the records. StoreIncluded is
// asked first, and the general ways below serve the kinds it does not deal with.
void SetIncludedFromListBoxListType() {
  TIncludeExcludeF* form = IncludeExcludeF;
  TBaseNameList* list = BaseListListType(ListTypeUnit);
  if (!form || !list) return;
  const QStringList selected = CutGroupTails(ListTypeUnit, BoxTexts(form->DstList));
  if (StoreIncluded(ListTypeUnit, selected, BoxFormat(form))) return;
  if (ListTypeUnit == ltPeriodTD) {
    // Compared in format 0, as the fill wrote them. The flag is written for selected and
    // unselected periods alike, so an old choice is cleared.
    for (TBaseName* period : *list) period->fIncluded = selected.contains(ItemText(ltPeriodTD, period, 0));
    return;
  }
  list->SetIncludedFromSL(selected, BoxFormat(form));
}

// ---- quick picks -------------------------------------------------------------------------------------

namespace {
// Used both to offer the activity entries and to test them, so the two cover the same kinds.
bool IsActivityKind(TListType k) {
  return In(k, {ltTeacherActivityDO, ltEmergencyTeacherActivityDO, ltStudentActivityDO, ltRoomActivityDO});
}
}  // namespace

// Offers the quick picks of a kind in up to three boxes. The entry order here and the position
// tests in QuickPickHolds belong together, so a change to one needs a change to the other.
void SetComboBoxes(TIncludeExcludeF* form, TListType k) {
  // Boxes not offered below must end up empty and disabled, or entries of the last kind would
  // remain.
  for (QComboBox* cb : {form->cb1, form->cb2, form->cb3}) {
    cb->clear();
    cb->setEnabled(false);
  }
  const TFacultyTDList* faculties = FacultiesOf(k);
  const TFacultyGroupTDList* groups = FacultyGroupsOf(k);
  const QString noFaculty = QStringLiteral("<No Faculty Selected>");
  const QString noGroup = QStringLiteral("<No Faculty Group Selected>");
  const QString noRUR = QStringLiteral("<No RUR Selected>");
  if (IsFacultyKind(k) && CountOf(groups) > 0) Offer(form->cb1, noGroup, NamesByOrderNo(groups));
  if (k == ltTeacherFacultyGroupTD && CountOf(groups) > 0) {
    Offer(form->cb1, noGroup, NamesByOrderNo(groups));
    // The current group is known by its list number, while the box is laid out by order number, so
    // the group is looked up to get from one to the other.
    const int current = GetTheNumber(lnFacultyGroupTD);
    if (const TBaseName* group = groups->ObjectFromNumber(current)) form->cb1->setCurrentIndex(group->GetOrderNo());
  }
  // ltTeacherTD and ltTeacherDO get this box even without faculties, in which case Offer disables
  // it. The other kinds need at least two faculties for the pick to divide anything.
  if ((k == ltTeacherTD || k == ltTeacherDO) ||
      ((IsTeacherKind(k) || In(k, {ltClassNameTD, ltClassNameQV})) && CountOf(faculties) > 1))
    Offer(form->cb1, noFaculty, NamesByOrderNo(faculties));
  if ((In(k, {ltTeacherTD, ltTeacherPeriodsOffTD, ltTeachersConsecutivePeriodsTD, ltClassNameTD,
              ltTeacherInFacultyClassTD, ltTeacherDO, ltTeacherQV}) && CountOf(groups) > 0) ||
      k == ltTeacherNotUnavTD)
    Offer(form->cb2, noGroup, NamesByOrderNo(groups));
  if (In(k, {ltTeacherTD, ltTeacherPeriodsOffTD, ltTeachersConsecutivePeriodsTD, ltTeacherInFacultyClassTD,
             ltTeacherNotUnavTD}) && RURTDList && RURTDList->IfTeacherTypeRURs())
    Offer(form->cb3, noRUR, RURNames(&TRURTD::TeacherTypeOf));
  if (k == ltClassNameTD && RURTDList && RURTDList->IfClassTypeRURs())
    Offer(form->cb3, noRUR, RURNames([](const TRURTD* rur) { return rur && !rur->TeacherType(); }));
  // The full RUR list is offered here, so positions are order numbers, unlike in the filtered
  // lists of the third box.
  if (k == ltRoomTD) Offer(form->cb1, noRUR, NamesByOrderNo(RURTDList));
  if (In(k, {ltMRCGTD, ltGroupTD, ltGroupSLTD}))
    Offer(form->cb1, QStringLiteral("<No Group Letter Selected>"), BlockLetters());
  const QString allSubGrids = QStringLiteral("All Sub-Grids");
  if (k == ltOptionSbSO && CountOf(OptionSbSOList) > 0) {
    Offer(form->cb1, QStringLiteral("<Nominated Not Selected>"),
          {QStringLiteral("Options Nominated"), QStringLiteral("Options Not Nominated")});
    // With exactly one sub-grid the box shows "All Sub-Grids" alone and is disabled.
    if (TMiscSO::NoSubGridsOf(MiscS()) >= 1) Offer(form->cb2, allSubGrids, SubGridEntries());
    Offer(form->cb3, QStringLiteral("<Auto Create - No Selection>"),
          {QStringLiteral("Auto Create - Yes"), QStringLiteral("Auto Create - No")});
  }
  if (k == ltLineSO && TMiscSO::NoSubGridsOf(MiscS()) > 1) Offer(form->cb1, allSubGrids, SubGridEntries());
  if (k == ltClassSO && CountOf(LineSOList) > 1) {
    Offer(form->cb1, QStringLiteral("All Lines"), LineEntries(LineSOList->Count()));
    if (TMiscSO::NoSubGridsOf(MiscS()) > 1) Offer(form->cb2, allSubGrids, SubGridEntries());
  }
  if (IsActivityKind(k))
    Offer(form->cb1, QStringLiteral("<No Selection>"),
          {QStringLiteral("Hide Completed Activities"), QStringLiteral("Activities on Selected Date"),
           QStringLiteral("Activities on Today")});
  if (IsPeriodPickKind(k)) {
    if (CountOf(DayTDList) > 1) Offer(form->cb1, QStringLiteral("<No Day Selected>"), NamesByOrderNo(DayTDList));
    QStringList numbers;
    for (int i = 0; i < CountOf(PeriodTDList); ++i) {
      const QString number = QString::number(static_cast<TPeriodTD*>(PeriodTDList->Items(i))->GetPeriodNo());
      // The same period number comes back on other days. Five days of six periods make 30 records
      // but six entries.
      if (!numbers.contains(number)) numbers << number;
    }
    Offer(form->cb2, QStringLiteral("<No Period Selected>"), numbers);
  }
}

namespace {

// Whether the quick pick standing at position pick (above 0) of box cb puts the item into Selected.
bool QuickPickHolds(TListType k, const TIncludeExcludeF* form, const QComboBox* cb, int pick, TBaseName* item) {
  // The group boxes are filled in order-number order, so the position finds the group directly.
  const auto group = [&] { return static_cast<TFacultyGroupTD*>(FacultyGroupsOf(k)->ObjectFromOrderNo(pick)); };
  // The third box holds a filtered list, so the RUR is found by the text shown and not by
  // position.
  const auto rurNamed = [&] { return RURTDList ? static_cast<TRURTD*>(RURTDList->ObjectFromName(cb->currentText())) : nullptr; };
  if (IsFacultyKind(k) && cb == form->cb1) {
    const TFacultyGroupTD* g = group();
    return g && g->_ListFaculties.Contains(static_cast<TFacultyTD*>(item));
  }
  if (IsTeacherKind(k) || k == ltTeacherFacultyGroupTD) {
    auto* teacher = static_cast<TTeacherTD*>(item);
    if (cb == form->cb1 && k != ltTeacherFacultyGroupTD) {
      const auto* faculty = static_cast<TFacultyTD*>(FacultiesOf(k)->ObjectFromOrderNo(pick));
      return faculty && faculty->ContainsTeacher(teacher);
    }
    // The first box gets this far only for ltTeacherFacultyGroupTD, where it offers faculty
    // groups; for the teacher kinds it was answered above.
    if (cb == form->cb1 || cb == form->cb2) {
      const TFacultyGroupTD* g = group();
      return g && g->IfTeacherInFacultyGroup(teacher);
    }
    const TRURTD* rur = rurNamed();
    return rur && rur->_ListTeachers.Contains(teacher);
  }
  if (k == ltRoomTD) {
    const auto* rur = static_cast<TRURTD*>(RURTDList->ObjectFromOrderNo(pick));
    return rur && rur->_ListRooms.Contains(static_cast<TRoomTD*>(item));
  }
  if (k == ltOptionSbSO) {
    const auto* sub = static_cast<TOptionSbSO*>(item);
    // Compares two yes/no values, so one line serves both entries. An option with 3 nominations
    // gives true, which matches position 1 and fails position 2. The Auto Create test below works
    // the same way.
    if (cb == form->cb1) return (sub->NoNominations(true, true) > 0) == (pick == 1);
    if (cb == form->cb2) return sub->GetSubGridNo() == pick;
    return sub->GetAutoCreate() == (pick == 1);
  }
  if (k == ltLineSO) return static_cast<TLineSO*>(item)->GetSubGridNo() == pick;
  if (k == ltClassSO) {
    const auto* aClass = static_cast<TClassSO*>(item);
    if (cb == form->cb1) return TBaseName::OrderNoOf(aClass->GetLine()) == pick;
    // A class without an option is in no sub-grid and so fails the pick.
    const TOptionSbSO* sub = aClass->OptionSb();
    return sub && sub->GetSubGridNo() == pick;
  }
  // The letter is compared as text, because the box holds the letters themselves and not the names
  // of numbered records.
  if (k == ltMRCGTD) return static_cast<TClassGroupTD*>(item)->Block() == cb->currentText();
  if (IsPeriodPickKind(k)) {
    const auto* period = static_cast<TPeriodTD*>(item);
    if (cb == form->cb2) return period->GetPeriodNo() == pick;
    return period->GetDay() && period->GetDay()->GetOrderNo() == pick;
  }
  if (IsActivityKind(k)) {
    auto* activity = static_cast<TCalendarActivityDO*>(item);
    // Positions follow the entries in SetComboBoxes: 1 hides completed activities, 2 takes the
    // selected date, 3 takes today.
    if (pick == 1) return !TCalendarActivityDO::IfCompleted(activity);
    if (pick == 2) return TCalendarActivityDO::IfOnActiveDate(activity);
    return TCalendarActivityDO::IfOnTheDate(activity);
  }
  if (In(k, {ltClassNameTD, ltClassNameQV})) {
    auto* className = static_cast<TClassNameTD*>(item);
    // A class name without a faculty fails both the faculty pick and the faculty group pick.
    const TFacultyTD* faculty = className->GetFaculty();
    if (cb == form->cb1) return faculty && faculty->GetOrderNo() == pick;
    if (cb == form->cb2) {
      const TFacultyGroupTD* g = group();
      return g && faculty && g->_ListFaculties.Contains(faculty);
    }
    const TRURTD* rur = rurNamed();
    return rur && rur->_ListClassNames.Contains(className);
  }
  // A kind with no test above has its items put into Selected.
  return true;
}

}  // namespace

// Divides the items anew after a quick pick: those that pass go to Selected, the rest to
// Available. Apart from periods and group letters, it works on the items already in the two boxes,
// so it does not bring in records left out before.
void QuickPickIncluded(TIncludeExcludeF* form, QComboBox* cb) {
  ModalService::TBusyCursor busy;
  const TListType k = GetListType(form);
  // Must be read before the boxes are cleared, since it limits which records may return.
  const QStringList collected = BoxTexts(form->SrcList) + BoxTexts(form->DstList);
  ClearBoxes(form);
  // One quick pick applies at a time, so the other boxes go back to their first entry.
  for (QComboBox* other : {form->cb1, form->cb2, form->cb3})
    if (other != cb && other->isEnabled()) other->setCurrentIndex(0);
  // At position 0 no test is run, and the items go to Selected.
  const int pick = cb->currentIndex();
  const int format = BoxFormat(form);
  // These kinds have their own routine, which gets an empty letter when the first entry is chosen.
  if (In(k, {ltGroupTD, ltGroupSLTD}) && cb == form->cb1) {
    QuickPickGroupLetter(form, pick > 0 ? cb->currentText() : QString(), format);
    form->UpdateButtons();
    return;
  }
  for (TBaseName* item : RecordsOf(k)) {
    const QString text = ItemText(k, item, format);
    if (!IsPeriodPickKind(k) && !collected.contains(text)) continue;  // periods: the whole list
    // A group already in an MRCG is dropped from both boxes. The exception is editing an existing
    // list, when groups of the current MRCG remain.
    if (const TMRCGTD* mrcg = k == ltMRCGTD ? static_cast<TClassGroupTD*>(item)->GetMRCG() : nullptr;
        mrcg && !(EditList && mrcg == TheMRCGTDObj()))
      continue;
    (pick <= 0 || QuickPickHolds(k, form, cb, pick, item) ? form->DstList : form->SrcList)->addItem(text);
  }
  form->UpdateButtons();
}

// ---- "More Options..." -------------------------------------------------------------------------------

void SetBtnDisplayOptionsEnabled() {
  QPushButton* button = IncludeExcludeF->BtnDisplayOptions;
  const TListType k = ListTypeUnit;
  button->setText(QStringLiteral("More Options..."));
  const int faculties = CountOf(FacultiesOf(k));
  // The starting answer for kinds that no branch below changes. Teachers and class names stay
  // enabled even when there are no faculties to select by.
  bool enabled = In(k, {ltStudentSO, ltTeacherTD, ltClassNameTD, ltStudentTD, ltStudentDO, ltStudentAtActivityDO,
                        ltStudentQV});
  if (IsFacultyKind(k) && faculties > 0) {
    button->setText(QStringLiteral("Select by Faculty Groups..."));
    // The caption changes as soon as there are faculties, but the button works only if there are
    // faculty groups to choose from.
    enabled = CountOf(FacultyGroupsOf(k)) > 0;
  } else if (In(k, {ltTeacherTD, ltClassNameTD, ltTeacherInFacultyClassTD, ltTeacherQV}) && faculties > 0) {
    button->setText(QStringLiteral("Select by Faculties..."));
    enabled = true;
  } else if (In(k, {ltOptionSbSO, ltClassSO}) && !OptionSpareFieldName().isEmpty()) {
    button->setText(QStringLiteral("Select by ") + OptionSpareFieldName() + QStringLiteral("..."));
    enabled = true;
  }
  button->setEnabled(enabled);
}

namespace {

// The second dialog without its quick picks and "More Options...".
TIncludeExcludeF* OpenSecondDialog(const QString& caption) {
  // Created on first use and then kept, so the title, boxes and controls must be set again at each
  // opening.
  if (!IncludeExcludeF2) IncludeExcludeF2 = new TIncludeExcludeF;
  TIncludeExcludeF* form = IncludeExcludeF2;
  ClearBoxes(form);
  form->setWindowTitle(caption);
  form->BtnDisplayOptions->hide();
  for (QComboBox* cb : {form->cb1, form->cb2, form->cb3}) cb->hide();
  form->chkSort->show();
  form->sbUp->hide();
  form->sbDown->hide();
  form->chkAppendDisplaySettings->hide();
  return form;
}

// Runs the prepared second dialog and carries its choices to the first. The result tells whether
// OK was pressed, even if nothing was selected.
bool RunSecondDialog(TIncludeExcludeF* form, bool oldStartUp) {
  form->FormActivate();
  // Lowered only after activation, so that setting up the form does not set off a rewrite of its
  // boxes.
  StartUp = oldStartUp;
  const bool ok = DialogResult(form) == mrOk;
  // Must come before the next step, because the routine reads SpareFieldDialog to know what the
  // entries are.
  if (ok) SetIncludedFromListBoxListType2();
  SpareFieldDialog = false;
  return ok;
}

}  // namespace

// Lets the user select the first dialog's items through records of a parent kind, AListType. The
// first dialog's kind stays in ListTypeUnit.
bool SelectItemsFromListType2(TListType AListType) {
  ListTypeUnit2 = AListType;
  ListNameFormatUnit2 = GetListFormatFromListType(AListType);
  SpareFieldDialog = false;
  const bool old = StartUp;
  StartUp = true;
  TIncludeExcludeF* form = OpenSecondDialog(CaptionOf(AListType));
  const bool stored = StoredFormat(ListNameFormatUnit2);
  form->rgNameFormat->setVisible(stored);
  // Enabled even when hidden, because BoxFormat takes the choice from an enabled group and would
  // otherwise return 0.
  form->rgNameFormat->setEnabled(true);
  // Without a stored format, ltFacultyQV is shown by name and other kinds by code.
  form->SetNameFormatIndex(stored ? ListNameFormatDictionary->value(ListNameFormatUnit2)
                                  : (AListType == ltFacultyQV ? 1 : 0));
  FillListBoxesFromListType(form, AListType);
  return RunSecondDialog(form, old);
}

bool SelectItemsFromListType2SpareField() {
  // Spare-field values are not records of a list kind, so both keys are emptied to keep an earlier
  // kind from being used.
  ListTypeUnit2 = ltNil;
  ListNameFormatUnit2 = lfNil;
  SpareFieldDialog = true;
  const bool old = StartUp;
  StartUp = true;
  TIncludeExcludeF* form = OpenSecondDialog(QStringLiteral("Select ") + OptionSpareFieldName());
  form->rgNameFormat->hide();
  // Disabled as well as hidden, so that BoxFormat gives 0 whatever index was left from an earlier
  // opening.
  form->rgNameFormat->setEnabled(false);
  FillSpareFields(form);
  return RunSecondDialog(form, old);
}

// Works out which items of the first dialog belong to the parents chosen in the second, then
// refills the first dialog with them selected. With nothing chosen it returns false and leaves the
// first dialog as it was.
bool SetIncludedFromListBoxListType2() {
  TIncludeExcludeF* second = IncludeExcludeF2;
  if (!second || second->DstList->count() == 0) return false;
  const TListType k = ListTypeUnit;
  // Two formats are in play: format2 reads the second dialog's entries back to records, and
  // format1 writes the texts meant for the first dialog.
  const int format1 = BoxFormat(IncludeExcludeF), format2 = BoxFormat(second);
  TBaseNameList* chosenList = BaseListListType(ListTypeUnit2);
  QStringList names;
  if (SpareFieldDialog) {
    const QStringList fields = BoxTexts(second->DstList);
    // A sub-option without an option has no spare field to compare and is not chosen.
    const auto chosenField = [&](const TOptionSbSO* sub) {
      const TOptionRwSO* option = sub ? sub->GetOptionRw() : nullptr;
      return option && fields.contains(option->fSpareField);
    };
    if (k == ltOptionSbSO && OptionSbSOList)
      for (const TBaseName* item : *OptionSbSOList)
        if (chosenField(static_cast<const TOptionSbSO*>(item))) slAdd(names, item->NameFormat(format1), false);
    if (k == ltClassSO && ClassSOList)
      for (const TBaseName* item : *ClassSOList)
        if (chosenField(static_cast<const TClassSO*>(item)->OptionSb())) slAdd(names, item->NameFormat(format1), false);
  }
  // In the spare-field case the names are already gathered, and the entries are not record names,
  // so the loop gets an empty list.
  for (const QString& entry : SpareFieldDialog ? QStringList() : BoxTexts(second->DstList)) {
    TBaseName* chosen = chosenList ? chosenList->ObjectFromNameFormat(entry, format2) : nullptr;
    if (!chosen) continue;
    if (IsFacultyKind(k)) {
      for (const TFacultyTD* faculty : static_cast<TFacultyGroupTD*>(chosen)->_ListFaculties)
        slAdd(names, faculty->NameFormat(format1), false);
    } else if (In(k, {ltTeacherTD, ltTeacherInFacultyClassTD, ltTeacherQV})) {
      // With format1 at 0 and a faculty holding teachers AB and CD, names gains "AB" and "CD".
      for (const TTeacherTD* teacher : static_cast<TFacultyTD*>(chosen)->_ListTeachers)
        slAdd(names, teacher->NameFormat(format1), false);
    } else if (In(k, {ltClassNameTD, ltClassNameQV})) {
      // The link is followed from the other side here: the class names are searched for those
      // whose faculty is the chosen record.
      if (TBaseNameList* classNames = BaseListListType(k))
        for (const TBaseName* item : *classNames)
          if (static_cast<const TClassNameTD*>(item)->GetFaculty() == chosen)
            slAdd(names, item->NameFormat(format1), false);
    }
  }
  // Must be set before the fill, which reads the texts in names by this index.
  SLItemIndex = quint8(format1);
  // ltTeacherInFacultyClassTD has a rule of its own that would ignore names, so the boxes are
  // filled as plain teachers.
  FillListBoxes(IncludeExcludeF, k == ltTeacherInFacultyClassTD ? ltTeacherTD : k, names);
  return true;
}

// Leads from the button to the dialog that suits the kind. The parent kind passed on must agree
// with the casts in SetIncludedFromListBoxListType2: faculty groups for faculty kinds, faculties
// for teachers and class names.
void DisplayOptionsClick() {
  const TListType k = ListTypeUnit;
  if (In(k, {ltStudentSO, ltStudentTD, ltStudentDO, ltStudentAtActivityDO, ltStudentQV})) {
    // If the students form is not accepted, the boxes keep their contents.
    if (ShowIncludeExcludeStudents()) {
      if (k == ltStudentSO)
        SetStudentsIncludedFromIncludeExcludeStudentsDisplaySO();
      else
        SetStudentsIncludedFromIncludeExcludeStudentsDisplayTD();
      IncludeExcludeF->UpdateButtons();
      FreeStringLists();
    }
  } else if (IsFacultyKind(k))
    SelectItemsFromListType2(ltFacultyGroupTD);
  else if (In(k, {ltTeacherTD, ltClassNameTD, ltTeacherInFacultyClassTD}))
    SelectItemsFromListType2(ltFacultyTD);
  else if (k == ltTeacherQV)
    SelectItemsFromListType2(ltFacultyQV);
  else if (In(k, {ltOptionSbSO, ltClassSO}))
    SelectItemsFromListType2SpareField();
  IncludeExcludeF->UpdateButtons();
}

// ---- reactions ---------------------------------------------------------------------------------------

TListType GetListType(const TIncludeExcludeF* form) { return form == IncludeExcludeF ? ListTypeUnit : ListTypeUnit2; }

namespace {
// True when items are shown by name alone, the one format in which two records can look the same.
// In the "Order by" layout position 1 is the group letter, which does not count.
bool NameChosen(const TIncludeExcludeF* form) {
  const QStringList items = form->NameFormatItems();
  return form->NameFormatIndex() == 1 && items.size() > 1 && items[1] != kGroupLetter;
}
}  // namespace

// Carries out a change of format or order: warns and corrects if names repeat, stores the choice,
// then rewrites the boxes.
void rgNamesFormatOnClickResponse(TIncludeExcludeF* form) {
  const TBaseNameList* list = BaseListListType(GetListType(form));
  if (NameChosen(form) && list && list->IfDuplicateNames()) {
    ModalService::Message(TMsgDlgType::mtWarning,
                          QStringLiteral("There are duplicate names in the list of items. The format will be "
                                         "changed to show Name / Code."),
                          mbOK, mbOK);
    form->SetNameFormatIndex(2);
    // Runs once more with index 2, for which NameChosen is false, so the call goes no deeper and
    // the corrected choice is what gets stored.
    rgNamesFormatOnClickResponse(form);
    return;
  }
  const TListType k = GetListType(form);
  // The order is changed before the boxes are rewritten, since UpdateListBoxes walks the records
  // in their list order.
  OrderBy(k, form->NameFormatIndex());
  if (k == ltMRCGTD && ListSortDictionary) (*ListSortDictionary)[lsMRCGTD] = form->NameFormatIndex() == 1;
  if (StoredFormat(FormatKindOf(form)))
    (*ListNameFormatDictionary)[FormatKindOf(form)] = quint8(qMax(form->NameFormatIndex(), 0));
  // During set-up the choice is stored, but the boxes are left for the caller to fill.
  if (!StartUp) UpdateListBoxes(form);
}

void chkSortOnClick(TIncludeExcludeF* form) {
  if (StartUp || !form) return;
  // Sorted boxes have lost the list order, so unticking needs a rewrite from the records to bring
  // it back.
  if (!form->chkSort->isChecked()) UpdateListBoxes(form);
  if (StoredSort(ListSortUnit)) (*ListSortDictionary)[ListSortUnit] = form->chkSort->isChecked();
}

// Re-writes the students with the new tick, each staying in its box.
void chkAppendDisplaySettingsClickResponse() {
  TIncludeExcludeF* form = IncludeExcludeF;
  const QList<TBaseName*> students = RecordsOf(ListTypeUnit);
  // Without a form choice or students, the boxes and the setting are left as they are.
  if (!form || !RegCore || form->NameFormatIndex() < 0 || students.isEmpty()) return;
  const bool tick = form->chkAppendDisplaySettings->isChecked();
  const int format = BoxFormat(form);
  const QStringList oldSrc = BoxTexts(form->SrcList), oldDst = BoxTexts(form->DstList);
  ClearBoxes(form);
  for (const TBaseName* student : students) {
    // The setting changes what ItemText returns, so it is turned back for a moment to rebuild the
    // text now in the boxes, and then set to the new tick for the replacement. It ends each round
    // at the new value.
    RegCore->fAppendStudentDisplaySettings = !tick;
    const QString previous = ItemText(ListTypeUnit, student, format);
    RegCore->fAppendStudentDisplaySettings = tick;
    if (oldSrc.contains(previous))
      form->SrcList->addItem(ItemText(ListTypeUnit, student, format));
    else if (oldDst.contains(previous))
      form->DstList->addItem(ItemText(ListTypeUnit, student, format));
  }
  form->UpdateButtons();
}

// Returns true when the texts can be told apart. Formats other than Name pass at once; otherwise
// both boxes are tested together, since a name may stand once in each.
bool DuplicateValuesTest(TIncludeExcludeF* form) {
  if (!NameChosen(form)) return true;
  const QStringList available = BoxTexts(form->SrcList), selected = BoxTexts(form->DstList);
  if (!cbIfDuplicateValuesinTStrings(available, &selected)) return true;
  ModalService::Message(TMsgDlgType::mtWarning,
                        QStringLiteral("There are duplicate names in the list of items. Change the Name Format "
                                       "to show Code or Name/Code before proceeding with selections."),
                        mbOK, mbOK);
  return false;
}

bool CanCloseTest(TIncludeExcludeF* form) { return DuplicateValuesTest(form); }

bool AllowNoSelections() {
  // Comes before the module rules, so it also applies in tasks that would allow an empty choice.
  if (IncludedLinkSelected) return false;
  if (!Project) return true;
  switch (Project->GetModule()) {
    case SO:
      return In(Project->GetTaskSO(), {SIConflictMatrix, SIOCLineJoins, SIOCLineRestrictions});
    case TD:
      return In(Project->GetTaskTD(),
                {TIAllocationPeriodConstraints, TIAllocationSpreadConstraints, TITeacherFaculties, TIStudentFiles,
                 TIClassInformation, TITeachersInFaculties, TIClassesInFaculty, TPBlockRollClassAllocations,
                 TPBlockedRoomsOnOff, TPBlockedTeachersOnOff, TPRollClassAllocations, TPTeachersOnOff,
                 TPRoomsOnOff});
    case DOM:
      // For DPStudentActivities the answer also depends on the kind in the first dialog.
      return Project->GetTaskDO() == DPStudentActivityOrganise ||
             (Project->GetTaskDO() == DPStudentActivities &&
              In(ListTypeUnit, {ltRollClassDO, ltTeacherDO, ltRoomDO}));
    default:
      return true;
  }
}

void OnCloseForm() { RestoreListOrders(); }

// A list written in this value gives empty texts until the next fill or OK sets it again.
void OnActivateForm() {
  if (!FindIfTaskSelectionDoNotEffectMainList()) SLItemIndex = 3;
}

// ---- the entry routines ------------------------------------------------------------------------------

namespace {

// The list number (from 1) of the item written as the text.
int NumberOfText(TListType k, const QString& text, int format) {
  const TBaseNameList* list = BaseListListType(k);
  for (int i = 0; i < CountOf(list); ++i)
    if (ItemText(k, list->Items(i), format) == text) return i + 1;
  // List numbers start at 1, so 0 tells the caller that no item has this text.
  return 0;
}

// The first included item becomes current when the current one of the kind is no longer included.
void KeepCurrentIncluded(TListType k) {
  const TListNumber kind = ListNumberFromListType(k);
  const TBaseNameList* list = BaseListListType(k);
  // Kinds that have no current item are passed over.
  if (kind == lnNil || !TheNumberList || !list) return;
  const TBaseName* current = TheNumberList->GetTheObject(kind);
  if (current && current->GetIncluded()) return;
  // When nothing is included, the current item stays as it is.
  if (const int first = list->NumberFromFirstIncluded(); first > 0) SetTheNumber(first, kind);
}

// ltStudentAssignSO is treated as ltStudentSO, so a dialog of one can update a pane showing the
// other.
bool SameSelectKind(TListType a, TListType b) {
  const auto norm = [](TListType k) { return k == ltStudentAssignSO ? ltStudentSO : k; };
  return norm(a) == norm(b);
}

// The select-item pane showing the same kind takes over the dialog's format and ticks and is refilled.
void PaneTakesOver(const TIncludeExcludeF* form, TListType k) {
  TSelectItemF* pane = GetSelect();
  if (!pane || pane->isHidden() || !SameSelectKind(SelectItemListTypeUnit(), k)) return;
  {
    // Start is raised for these settings and put back before cbNameFormatChange, so the refill
    // below runs in the pane's usual state.
    const bool old = Start;
    Start = true;
    pane->cbNameFormat->setCurrentIndex(BoxFormat(form));
    if (!form->chkAppendDisplaySettings->isHidden())
      pane->chkAppendDisplaySettings->setChecked(form->chkAppendDisplaySettings->isChecked());
    pane->ChkSort->setChecked(form->chkSort->isChecked());
    pane->cbFind->setSortingEnabled(form->chkSort->isChecked());
    Start = old;
  }
  pane->cbNameFormatChange();  // keeps the pane's format and refills it
  // Follows the refill and comes before FillComboBox, so the current item is among the included
  // ones by then.
  KeepCurrentIncluded(k);
  FillComboBox(true);
}

}  // namespace


// Lets the user choose which records of a kind are included, then brings the current item, the
// captions and the lists into line. On cancel the included flags are not written.
void SelectItemsFromListType(TListType AListType) {
  Open(AListType);
  TIncludeExcludeF* form = IncludeExcludeF;
  FillListBoxesFromListType(form, AListType);
  form->FormActivate();
  StartUp = false;
  if (DialogResult(form) != mrOk) {
    RestoreOnCancel(form);
    return;
  }
  // Comes before the steps below, because the current item and the teacher and class name flags
  // are worked out from the new flags.
  SetIncludedFromListBoxListType();
  const int format = BoxFormat(form);
  if (IsHeaderSelectionKind(AListType)) {
    // The QV module updates its caption and main list and returns, without marking the data as
    // changed.
    if (Project && Project->GetModule() == QV) {
      KeepCurrentIncluded(AListType);
      if (In(Project->GetTaskQV(), {GRTeachersFree, GRStudentsFree, GRRoomsFree, GRStudentList}))
        lblSelectedCaption(AListType);
      else
        lblSelectedItemCaption(AListType);
      MainList();
      return;
    }
    if (AListType == Selected1ListType) PaneTakesOver(form, AListType);
    if (ListNameFormatDictionary && ListNameFormatUnit != lfNil)
      (*ListNameFormatDictionary)[ListNameFormatUnit] = quint8(format);
    lblSelectedCaption(AListType);
    // Including a faculty carries over to its teachers and class names, so the teacher caption
    // must follow.
    if (AListType == ltFacultyTD && FacultyTDList) {
      FacultyTDList->SetTeacherIncludedFromFacultyIncluded();
      FacultyTDList->SetClassNameIncludedFromFacultyIncluded();
      lblSelectedCaption(ltTeacherTD);
    }
  } else if (form->DstList->count() > 0) {
    const QStringList selected = BoxTexts(form->DstList);
    const TListNumber kind = ListNumberFromListType(AListType);
    const TBaseName* current = kind != lnNil && TheNumberList ? TheNumberList->GetTheObject(kind) : nullptr;
    // If the current item is no longer selected, the first selected one takes its place. The test
    // compares texts, so it uses the format the boxes are in.
    if (!current || !selected.contains(ItemText(AListType, current, format))) {
      const TListNumber paneKind = ListNumberTypeSelectFromTask();
      // Tails are cut before the search, because NumberOfText compares with the plain item text.
      const int number = NumberOfText(AListType, CutGroupTails(AListType, {selected.first()}).first(), format);
      if (paneKind != lnNil && number > 0) SetTheNumber(number, paneKind);
    }
  }
  if (Project) Project->SetDataHasChanged();
  MainList();
  SuppList();
}

// Lets the user edit the list of texts in sl and returns true on OK; on cancel sl is unchanged.
// The choice is returned in sl and is not stored as included flags.
bool SelectSLFromListType(QStringList& sl, TListType AListType) {
  TIncludeExcludeF* form = nullptr;
  {
    // The block ends before the dialog runs, so the busy cursor covers just the preparation.
    ModalService::TBusyCursor busy;
    Open(AListType);
    form = IncludeExcludeF;
    // FillListBoxes has to know how sl is written, so this must come before it.
    if (!FindIfTaskSelectionDoNotEffectMainList()) SLItemIndex = quint8(ListNameFormatValueUnit);
    EditList = !sl.isEmpty();
    FillListBoxes(form, AListType, sl);
    form->FormActivate();
    StartUp = false;
  }
  if (DialogResult(form) != mrOk) {
    RestoreOnCancel(form);
    return false;
  }
  const bool chosen = !form->rgNameFormat->isHidden() && form->NameFormatIndex() >= 0;
  // Tells later readers how the returned texts are written: in the chosen format when the task
  // leaves the main list alone, otherwise 0.
  SLItemIndex = FindIfTaskSelectionDoNotEffectMainList() && chosen ? quint8(form->NameFormatIndex()) : 0;
  sl = CutGroupTails(AListType, BoxTexts(form->DstList));
  if (Project) Project->SetDataHasChanged();
  return true;
}

quint8 NameFormatIncExc() {
  if (!IncludeExcludeF || IncludeExcludeF->rgNameFormat->isHidden()) return 0;
  return quint8(qMax(IncludeExcludeF->NameFormatIndex(), 0));
}

// ---- periods and yard-duty sessions of a day ---------------------------------------------------------

namespace {

// Days are compared by code and not by address, so a day object from another list also finds its
// entries. A null day gives an empty result.
QList<TPeriodYardDutySessionTD*> EntriesOfDay(const TDayTD* ADay) {
  QList<TPeriodYardDutySessionTD*> entries;
  if (PeriodYardDutySessionDOList && ADay)
    for (TPeriodYardDutySessionTD* entry : *PeriodYardDutySessionDOList)
      if (entry && entry->Day() && entry->Day()->GetCode() == ADay->GetCode()) entries << entry;
  return entries;
}

// Two entries are the same when their period codes agree and they either both lack a yard duty
// session or have sessions with equal codes. A null entry equals nothing.
bool SameEntry(const TPeriodYardDutySessionTD* a, const TPeriodYardDutySessionTD* b) {
  if (!a || !b || TBaseName::CodeOf(a->GetPeriod()) != TBaseName::CodeOf(b->GetPeriod())) return false;
  const TYardDutySessionTD* s = a->GetYardDutySession();
  const TYardDutySessionTD* t = b->GetYardDutySession();
  return (!s && !t) || (s && t && s->GetCode() == t->GetCode());
}

}  // namespace

void FillListBoxesPeriodYardDutySessionDOList(const QList<TPeriodYardDutySessionTD*>& AList, const TDayTD* ADay) {
  TIncludeExcludeF* form = IncludeExcludeF;
  ClearBoxes(form);
  for (const TPeriodYardDutySessionTD* entry : EntriesOfDay(ADay)) {
    // Compares by content, so AList may hold other objects than the list being shown.
    const bool chosen = std::ranges::any_of(AList, [&](const TPeriodYardDutySessionTD* e) { return SameEntry(e, entry); });
    (chosen ? form->DstList : form->SrcList)->addItem(entry->DayAndNameFormat(1));
  }
  form->UpdateButtons();
}

// Returns the entries of ADay that the user selected. The pointers belong to
// PeriodYardDutySessionDOList, so the caller must not delete them. The result is empty both on
// cancel and when nothing was selected; the message appears in the second case.
QList<TPeriodYardDutySessionTD*> SelectPeriodYardDutySessionsDOList(const QList<TPeriodYardDutySessionTD*>& AList,
                                                                    const TDayTD* ADay) {
  Open(ltPeriodYardDutySessionDO);
  TIncludeExcludeF* form = IncludeExcludeF;
  // Keeps the day's entries in list order instead of sorting them by text.
  form->chkSort->setChecked(false);
  form->SetSorted(false);
  form->setWindowTitle(QStringLiteral("Select Periods and Yard Duty Sessions"));
  FillListBoxesPeriodYardDutySessionDOList(AList, ADay);
  form->FormActivate();
  StartUp = false;
  QList<TPeriodYardDutySessionTD*> chosen;
  if (DialogResult(form) != mrOk) return chosen;
  if (form->DstList->count() == 0) {
    ModalService::Message(TMsgDlgType::mtInformation,
                          QStringLiteral("No periods or yard duties were selected. This day will not be included "
                                         "in the activity."),
                          mbOK, mbOK);
    return chosen;
  }
  const QList<TPeriodYardDutySessionTD*> ofDay = EntriesOfDay(ADay);
  // Rebuilds the same text that the fill wrote, so both places must use format 1. The result
  // follows the order of the Selected box.
  for (const QString& text : BoxTexts(form->DstList))
    for (TPeriodYardDutySessionTD* entry : ofDay)
      if (entry->DayAndNameFormat(1) == text) {
        chosen << entry;
        // The first entry with this text is taken, so one box line gives one entry.
        break;
      }
  return chosen;
}
