/*
 * Translates between the records of a list kind and the texts in the two boxes. FillFromFlags and
 * FillFromSL fill the boxes from the included flags, the caller's list or the current record,
 * Rewrite redoes them for another format or order, and StoreIncluded turns chosen texts back into
 * flags. Entries added here carry no record, so the way back rests on building the same text again
 * in the same format. These four answer false for a kind they do not handle, leaving boxes and
 * flags untouched. OrderBy re-sorts the shared lists themselves, so RestoreListOrders has to
 * follow once the choice is over.
 */
#include "ui/dialogs/include_exclude_kinds.h"

#include <algorithm>
#include <functional>
#include <map>

#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>

#include "core/base_lists.h"
#include "core/base_name_list.h"
#include "core/in_list.h"
#include "core/str_helpers.h"
#include "core/student_tt.h"
#include "core/text_utils.h"
#include "core/the_number.h"
#include "options/model/line_so.h"
#include "options/model/methods_so.h"
#include "options/model/misc_so.h"
#include "options/model/option_so.h"
#include "core/project.h"
#include "daily/model/activity_kinds_do.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/period_index.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/same_teacher_td.h"
#include "timetable/model/student_file_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "ui/dialogs/include_exclude_form.h"

// Both are set by OrderBy when it re-sorts the list in question and cleared by RestoreListOrders.
bool RevertGroupListOrder = false;
bool RevertClassGroupListOrder = false;

extern bool IncludeExcludeAddItem;

namespace IncludeExcludeKinds {

namespace {

const QString kGroupTail = QStringLiteral("  (");

void Put(TIncludeExcludeF* form, bool selected, const QString& text) {
  (selected ? form->DstList : form->SrcList)->addItem(text);
}

// A missing list gives no records and null items are dropped, so the loops over the result need no
// checks of their own.
QList<TBaseName*> RecordsOfList(const TBaseNameList* list) {
  QList<TBaseName*> records;
  if (list)
    for (TBaseName* item : *list)
      if (item) records << item;
  return records;
}

// The period of the unavailable-period kinds' current record holds the period.
const TPeriodUnavailableTDList* CurrentUnavailability(TListType k) {
  // Each of these kinds reads the list of its own current record. Without a current record the
  // result is null, which Unavailable takes as no period being unavailable.
  switch (k) {
    case ltGroupPeriodsUnavTD: {
      auto* group = TheNumberList ? static_cast<TGroupTD*>(TheNumberList->GetTheObject(lnGroupTD)) : nullptr;
      return group ? &group->_ListPeriodsUnavailable : nullptr;
    }
    case ltTeacherPeriodsUnavTD: {
      TTeacherTD* teacher = TheTeacherTDObj();
      return teacher ? teacher->GetListPeriodsUnavailable() : nullptr;
    }
    case ltMeetingPeriodsUnavTD: {
      TMeetingTD* meeting = TheMeetingTDObj();
      return meeting ? &meeting->_ListPeriodsUnavailable : nullptr;
    }
    case ltRoomPeriodsUnavTD: {
      TRoomTD* room = TheRoomTDObj();
      return room ? &room->_ListPeriodsUnavailable : nullptr;
    }
    default: return nullptr;
  }
}

bool Unavailable(const TPeriodUnavailableTDList* list, const TPeriodTD* period) {
  if (!list) return false;
  for (const TPeriodUnavailableTD* record : *list)
    if (record && record->fPeriod == period) return true;
  return false;
}

// The class group entries of the group list in its present order, each once.
QStringList GroupListBoxTexts() {
  // Follows GroupTDList as it stands now, so an order set by OrderBy shows in the entries.
  QStringList texts;
  if (GroupTDList)
    for (TBaseName* item : *GroupTDList)
      for (const TClassGroupTD* classGroup : static_cast<TGroupTD*>(item)->GetListClassGroups())
        if (classGroup) slAdd(texts, classGroup->CodeAndMRCGName(), false);
  return texts;
}

// The class groups in the "Order by" order of the choice.
QList<TClassGroupTD*> ClassGroupsInOrder(int choice) {
  QList<TClassGroupTD*> ordered;
  if (!ClassGroupTDList) return ordered;
  QListWidget box;  // both boxes at once: every class group in one list, in the order of the choice
  ClassGroupTDList->FillListBoxes(&box, &box, choice);
  // FillListBoxes leaves just texts in the box, so this map leads from a text back to its class
  // group. emplace keeps the first class group of a text, and a text without a match is skipped.
  std::map<QString, TClassGroupTD*> byText;
  for (TBaseName* item : *ClassGroupTDList) {
    auto* classGroup = static_cast<TClassGroupTD*>(item);
    byText.emplace(classGroup->CodeAndMRCGName(), classGroup);
  }
  for (const QString& text : BoxTexts(&box))
    if (auto found = byText.find(text); found != byText.end()) ordered << found->second;
  return ordered;
}

// An entry of a kind that works out its boxes itself; selected tells whether it starts in the
// Selected box.
struct TOwnEntry {
  QString text;
  bool selected;
};

// The classes of the current faculty's class groups, or of the current same-teacher set's faculty.
QList<TOwnEntry> ClassBoxTexts(TListType k, int format) {
  QList<TOwnEntry> entries;
  if (!ClassGroupTDList) return entries;
  const TSameTeacherTD* set = k == ltSameTeacherFacultyClassesTD ? TheSameTeacherTDObj() : nullptr;
  // A same-teacher set brings its own faculty, while the other kind uses the current one. Without
  // a faculty there are no entries.
  const TFacultyTD* faculty = k == ltSameTeacherFacultyClassesTD ? (set ? set->fFaculty : nullptr) : TheFacultyTDObj();
  if (!faculty) return entries;
  QStringList seen;
  for (TBaseName* item : *ClassGroupTDList) {
    auto* classGroup = static_cast<TClassGroupTD*>(item);
    for (TClassTD* aClass : classGroup->ListClasses()) {
      if (!aClass || aClass->GetFaculty() != faculty) continue;
      const QString className = TBaseName::NameFormatOf(aClass->GetClassName(), format);
      // For this kind each class gets its own entry, and they all start as selected.
      if (k == ltClassNameSameFacultyTD) {
        entries << TOwnEntry{className + ", " + aClass->GroupRowID(), true};
      } else {
        const QString text = TBaseName::CodeOf(classGroup->GetRollClass()) + ", " + className;
        // Classes with the same text share one entry, and the first of them decides its box. set
        // cannot be null here, because the faculty was taken from it.
        if (seen.contains(text)) continue;
        seen << text;
        entries << TOwnEntry{text, set->_ListClasses.Contains(aClass)};
      }
    }
  }
  return entries;
}

// The class names of the current roll class's classes, each once; all of them to choose from.
QList<TOwnEntry> RollClassClassNameBoxTexts(int format) {
  QList<TOwnEntry> entries;
  const TRollClassTD* rollClass = TheRollClassTDObj();
  TClassGroupTDList* classGroups = ClassGroupList();
  if (!rollClass || !classGroups) return entries;
  QStringList seen;
  for (TBaseName* item : *classGroups) {
    auto* classGroup = static_cast<TClassGroupTD*>(item);
    if (classGroup->GetRollClass() != rollClass) continue;
    for (const TClassTD* aClass : classGroup->ListClasses()) {
      if (!aClass || !aClass->GetClassName()) continue;
      const QString text = TBaseName::NameFormatOf(aClass->GetClassName(), format);
      // Compares the formatted text, so class names that read the same in this format appear once.
      if (Str::ControlIndexOf(seen, text) >= 0) continue;
      seen << text;
      entries << TOwnEntry{text, false};
    }
  }
  return entries;
}

// Offers the numbers from 1 up to the setting and selects those the caller's list names. With a
// setting of 4 and a list holding "2", 2 is selected and 1, 3 and 4 are available.
QList<TOwnEntry> LineNumberBoxTexts(const QStringList& sl) {
  QList<TOwnEntry> entries;
  for (int n = 1; n <= TMiscSO::IntegerValuesOf(MiscSO, 2); ++n)
    entries << TOwnEntry{QString::number(n), sl.contains(QString::number(n))};
  return entries;
}

// The options kinds whose boxes come from the grid rather than from included flags or the caller's list.
QList<TOwnEntry> OptionsBoxTexts(TListType k, int format) {
  QList<TOwnEntry> entries;
  switch (k) {
    case ltOptionSbSubGridSO:
      if (OptionSbSOList)
        for (const TBaseName* item : *OptionSbSOList) {
          const auto* sub = static_cast<const TOptionSbSO*>(item);
          const int subGrids = TOptionRwSO::NoSubGridsOf(sub->GetOptionRw());
          // Options with fewer than two sub-grids are left out, and so is the last sub-grid of the
          // others. Of three sub-grids, 1 and 2 are listed and 3 is not.
          if (subGrids >= 2 && sub->GetSubGridNo() < subGrids) entries << TOwnEntry{sub->NameFormat(format), false};
        }
      break;
    case ltLinesOnGrid:
      // The number may have no line object, and such a number gets no entry.
      for (int n = 1; n <= NoLinesWithClassesOnGrid(); ++n)
        if (const TLineSO* line = LineSOObj(n)) entries << TOwnEntry{line->NameFormat(format), false};
      break;
    case ltLineTagSO:
      if (LineSOList)
        for (const TBaseName* item : *LineSOList)
          if (!static_cast<const TLineSO*>(item)->GetLineTag()) entries << TOwnEntry{item->NameFormat(format), false};
      break;
    case ltLinesSubGridOCSO: {
      const TOptionSbSO* sub = TheOptionSbObj();
      const TTaskSO task = Project ? Project->GetTaskSO() : NilS;
      const QList<int> none;
      // The task decides which list of the current option counts as selected. Without an option,
      // or under another task, nothing is held and the numbers all start as available.
      const QList<int>& held = !sub                            ? none
                               : task == SIOCLineJoins        ? sub->ListLineJoins()
                               : task == SIOCLineRestrictions ? sub->ListLineRestrictions()
                                                              : none;
      for (int n = 1; n <= TMiscSO::IntegerValuesOf(MiscSO, 2); ++n)
        entries << TOwnEntry{QString::number(n), held.contains(n)};
      break;
    }
    default: break;
  }
  return entries;
}

bool IsOptionsBoxKind(TListType k) { return In(k, {ltOptionSbSubGridSO, ltLinesOnGrid, ltLineTagSO, ltLinesSubGridOCSO}); }

bool HasOwnBoxTexts(TListType k) {
  return IsOptionsBoxKind(k) ||
         In(k, {ltClassNameSameFacultyTD, ltSameTeacherFacultyClassesTD, ltLineIntegerSO, ltRollClassClassNameDO});
}

// Uses sl for ltLineIntegerSO alone; the other kinds settle the selection without the caller's
// list.
QList<TOwnEntry> OwnBoxTexts(TListType k, int format, const QStringList& sl) {
  if (IsOptionsBoxKind(k)) return OptionsBoxTexts(k, format);
  if (k == ltRollClassClassNameDO) return RollClassClassNameBoxTexts(format);
  return k == ltLineIntegerSO ? LineNumberBoxTexts(sl) : ClassBoxTexts(k, format);
}

// Sorting as text would put "10" before "2", so the entries are sorted as numbers and added again.
// The box must not sort by itself, or addItem would bring the text order back. Just the texts
// survive, as clear deletes the old items.
void SortNumerically(QListWidget* box) {
  QList<int> numbers;
  for (const QString& text : BoxTexts(box)) numbers << text.toInt();
  std::sort(numbers.begin(), numbers.end());
  box->clear();
  for (int n : numbers) box->addItem(QString::number(n));
}

// The period order number of a scaled column; the columns are the periods themselves until the
// analysis library has scaled them.
int ScaledPeriod(int n) {
  // The bounds are tested before the element is read, and an entry of 0 counts as not scaled. If
  // ScalePeriod[2] is 3, column 2 gives period 3; if it is 0 or the table is shorter, column 2
  // stays 2.
  const bool scaled = n > 0 && n < int(ScalePeriod.size()) && ScalePeriod[std::size_t(n)] > 0;
  return scaled ? ScalePeriod[std::size_t(n)] : n;
}

}  // namespace

QStringList BoxTexts(const QListWidget* box) {
  QStringList texts;
  for (int i = 0; i < box->count(); ++i) texts << box->item(i)->text();
  return texts;
}

bool IsStudentKind(TListType k) {
  return In(k, {ltStudentSO, ltStudentAssignSO, ltStudentTD, ltStudentDO, ltStudentAtActivityDO, ltStudentQV});
}
bool IsGroupKind(TListType k) { return In(k, {ltGroupTD, ltGroupSLTD, ltAdjacentAllocationTD}); }
bool IsPeriodPickKind(TListType k) {
  return In(k, {ltPeriodTD, ltGroupPeriodsUnavTD, ltTeacherPeriodsUnavTD, ltMeetingPeriodsUnavTD, ltRoomPeriodsUnavTD});
}

// Works on its own copy of the entries, and kinds that are not group kinds get theirs back
// unchanged.
QStringList CutGroupTails(TListType k, QStringList entries) {
  if (IsGroupKind(k))
    for (QString& entry : entries) entry = strTailRemove(entry, kGroupTail);
  return entries;
}

// Collects the records that take part for a kind. The filters below remove pointers from a local
// list, so the shared lists keep their records.
QList<TBaseName*> RecordsOf(TListType k) {
  if (IsPeriodPickKind(k) || k == ltColumnTD) return RecordsOfList(PeriodTDList);
  if (k == ltLinesTD) {
    QList<TBaseName*> lines;
    // Lines belong to the current student file, so without one there are none to offer.
    if (TStudentFileTD* file = TheStudentFileTDObj())
      for (TBaseName* line : file->_ListLines)
        if (line) lines << line;
    return lines;
  }
  QList<TBaseName*> records = RecordsOfList(BaseListListType(k));
  if (In(k, {ltStudentTD, ltStudentDO}))  // only students of a student file take part
    records.removeIf([](const TBaseName* item) { return !static_cast<const TStudentTD*>(item)->fFilePresent; });
  if (k == ltStudentAtActivityDO) {  // the students of the organised activity's roll classes
    // The cast gives null when the parent is another sort of activity, and the list of roll
    // classes is then empty, as it is without a current activity.
    const auto* activity =
        LinkTR_DayActivity ? dynamic_cast<const TStudentActivityDO*>(LinkTR_DayActivity->ParentActivity()) : nullptr;
    const QList<TRollClassTD*> rollClasses = activity ? activity->ListOfRollClasses() : QList<TRollClassTD*>();
    records.removeIf([&](const TBaseName* item) {
      return !InRollClasses(static_cast<const TStudentTD*>(item), rollClasses);
    });
  }
  return records;
}

// Builds the text of a record both for filling the boxes and for finding the record again in
// StoreIncluded. A change here acts on both sides, and both must use the same format number.
QString ItemText(TListType k, const TBaseName* item, int format) {
  if (!item) return {};
  if (k == ltMRCGTD) return static_cast<const TClassGroupTD*>(item)->RollClassCodeAndBlock();
  // Has to come before the test for period pick kinds, which ltPeriodTD also passes but which
  // gives another text.
  if (k == ltPeriodTD) return static_cast<const TPeriodTD*>(item)->DayAndPeriodName();
  if (IsPeriodPickKind(k)) return static_cast<const TPeriodTD*>(item)->DayAndPeriodNameListFormat();
  if (k == ltColumnTD) return QString::number(item->GetOrderNo());
  if (IsStudentKind(k)) return static_cast<const TStudentTT*>(item)->NameFormat(format);
  return item->NameFormat(format);
}

bool FillFromFlags(TIncludeExcludeF* form, TListType k, int format) {
  if (k == ltColumnTD) {
    // Column entries are bare numbers in an order of their own, so the sort check and the name
    // format are switched off before the boxes are filled.
    form->chkSort->setChecked(false);
    form->chkSort->setEnabled(false);
    form->rgNameFormat->setEnabled(false);
    form->SetSorted(false);
    for (const TBaseName* period : RecordsOf(k)) {
      const int position = static_cast<const TPeriodTD*>(period)->GetPeriodIndex();
      // The entry shows the period's own order number, but the flag is read from the period whose
      // order number equals its index. A period with order number 5 and index 3 appears as "5" and
      // is selected if period 3 is included. PeriodTDList is not null inside this loop, because a
      // missing list yields no records.
      const TBaseName* atPosition = PeriodTDList->ObjectFromOrderNo(position);
      Put(form, atPosition && atPosition->GetIncluded(), ItemText(k, period, 0));
    }
    SortNumerically(form->SrcList);
    SortNumerically(form->DstList);
    return true;
  }
  if (k == ltGroupTD) {
    // For groups, format is the "Order by" choice and not a name format. A class group without a
    // group goes to the available box.
    for (const TClassGroupTD* classGroup : ClassGroupsInOrder(format))
      Put(form, classGroup->GetGroup() && classGroup->GetGroup()->GetIncluded(), classGroup->CodeAndMRCGName());
    return true;
  }
  if (IsStudentKind(k) || k == ltLinesTD) {
    for (const TBaseName* item : RecordsOf(k)) Put(form, item->GetIncluded(), ItemText(k, item, format));
    return true;
  }
  return false;
}

// slFormat is the format in which the caller's list was written, and format is the one the boxes
// show.
bool FillFromSL(TIncludeExcludeF* form, TListType k, const QStringList& sl, int slFormat, int format) {
  // The caller's list is not read for this kind: the included flags decide, and slFormat serves as
  // the order choice.
  if (k == ltGroupTD) return FillFromFlags(form, k, slFormat);
  if (In(k, {ltGroupSLTD, ltAdjacentAllocationTD})) {
    // The caller's list may hold an entry in full or with its tail cut off, so both forms are
    // tried.
    for (const QString& text : GroupListBoxTexts())
      Put(form, sl.contains(text) || sl.contains(strTailRemove(text, kGroupTail)), text);
    return true;
  }
  if (HasOwnBoxTexts(k)) {
    for (const TOwnEntry& entry : OwnBoxTexts(k, format, sl)) Put(form, entry.selected, entry.text);
    return true;
  }
  if (k == ltLinesTD) return FillFromFlags(form, k, format);
  if (In(k, {ltGroupPeriodsUnavTD, ltTeacherPeriodsUnavTD, ltMeetingPeriodsUnavTD, ltRoomPeriodsUnavTD})) {
    // The selection comes from the current record's own unavailable periods and not from sl.
    const TPeriodUnavailableTDList* unavailable = CurrentUnavailability(k);
    for (const TBaseName* period : RecordsOf(k))
      Put(form, Unavailable(unavailable, static_cast<const TPeriodTD*>(period)), ItemText(k, period, format));
    return true;
  }
  if (k == ltFacultyGroupFacultiesTD) {
    const TFacultyGroupTD* current = TheFacultyGroupTDObj();
    for (const TBaseName* item : RecordsOf(k)) {
      const QString text = ItemText(k, item, format);
      const TFacultyGroupTD* group = static_cast<const TFacultyTD*>(item)->GetFacultyGroup();
      // A faculty in the caller's list is selected whatever its group. Otherwise one without a
      // group is available, and one of the current group is selected unless an item is being
      // added. The rest, such as the faculties of other groups, appear in neither box.
      if (Str::ControlIndexOf(sl, text) >= 0)
        Put(form, true, text);
      else if (!group)
        Put(form, false, text);
      else if (!IncludeExcludeAddItem && group == current)
        Put(form, true, text);
    }
    return true;
  }
  if (IsStudentKind(k)) {
    // Each student is looked up by one text and shown by another: with slFormat 0 and format 1,
    // the text in format 0 is searched in sl and the text in format 1 goes into the box.
    for (const TBaseName* item : RecordsOf(k))
      Put(form, Str::ControlIndexOf(sl, ItemText(k, item, slFormat)) >= 0, ItemText(k, item, format));
    return true;
  }
  return false;
}

bool Rewrite(TIncludeExcludeF* form, TListType k, int previousFormat, int format) {
  // Both boxes are copied first, because they are cleared further down and the old texts decide
  // where each new one goes.
  const QStringList oldSrc = BoxTexts(form->SrcList), oldDst = BoxTexts(form->DstList);
  QList<std::pair<QString, QString>> texts;  // each entry before and after the change
  if (IsGroupKind(k)) {
    const QStringList ordered = k == ltGroupTD ? [&] {
      QStringList list;
      for (const TClassGroupTD* classGroup : ClassGroupsInOrder(format)) list << classGroup->CodeAndMRCGName();
      return list;
    }()
                                               : GroupListBoxTexts();
    // A group's text is the same under each choice, so here just the order of the entries changes.
    for (const QString& text : ordered) texts.append({text, text});
  } else if (HasOwnBoxTexts(k)) {
    // Builds the entries twice, in the old and the new format, and pairs them by position. An
    // entry that read one way before is thus known by its new text.
    const QList<TOwnEntry> before = OwnBoxTexts(k, previousFormat, oldDst), after = OwnBoxTexts(k, format, oldDst);
    for (qsizetype i = 0; i < before.size() && i < after.size(); ++i) texts.append({before[i].text, after[i].text});
  } else {
    return false;
  }
  form->SrcList->clear();
  form->DstList->clear();
  // An old text found in neither box is left out, which keeps entries away that were not on offer
  // before. The available box is asked first.
  for (const auto& [before, after] : texts)
    if (oldSrc.contains(before))
      form->SrcList->addItem(after);
    else if (oldDst.contains(before))
      form->DstList->addItem(after);
  return true;
}

// Writes the chosen texts back as included flags. For columns and groups an empty selection clears
// the flags, while for students it leaves them as they were.
bool StoreIncluded(TListType k, const QStringList& selected, int format) {
  if (k == ltColumnTD) {
    if (!PeriodTDList) return true;
    PeriodTDList->SetIncluded(false);
    // Each number passes through ScaledPeriod before the lookup: if ScalePeriod[2] is 3, choosing
    // "2" marks the period with order number 3. A number without a period is skipped.
    for (const QString& number : selected)
      if (TBaseName* period = PeriodTDList->ObjectFromOrderNo(ScaledPeriod(number.toInt()))) period->fIncluded = true;
    return true;
  }
  if (k == ltGroupTD) {
    if (!GroupTDList) return true;
    // The flags are cleared first and after that just set, never cleared again. A group with
    // several class groups is therefore included as soon as the code of one of them is selected.
    // The comparison is with the bare code, so the texts must come without their tails.
    GroupTDList->SetIncluded(false);
    if (ClassGroupTDList)
      for (TBaseName* item : *ClassGroupTDList)
        if (auto* classGroup = static_cast<TClassGroupTD*>(item); classGroup->GetGroup() && selected.contains(classGroup->GetCode()))
          classGroup->GetGroup()->fIncluded = true;
    return true;
  }
  if (IsStudentKind(k)) {
    if (selected.isEmpty()) return true;
    // Goes through the whole list and not through RecordsOf, so students left out of the boxes
    // lose their flag too, unless their text is among the selected ones.
    for (TBaseName* item : RecordsOfList(BaseListListType(k)))
      item->fIncluded = Str::ControlIndexOf(selected, ItemText(k, item, format)) >= 0;
    return true;
  }
  return false;
}

void OrderBy(TListType k, int choice) {
  // Sorts the shared list itself, which other users of the list see as well, and notes that in the
  // flag for RestoreListOrders. For class groups, a choice other than 1 sorts by roll class first;
  // for groups, 0 and 1 have their own order and other values take the third.
  if (k == ltMRCGTD && ClassGroupTDList) {
    if (choice == 1)
      ClassGroupTDList->SortListOnBlockNoRollClass();
    else
      ClassGroupTDList->SortListOnRollClassBlockNo();
    RevertClassGroupListOrder = true;
  } else if (In(k, {ltGroupTD, ltGroupSLTD, ltGroupMultiClassTD, ltAdjacentAllocationTD}) && GroupTDList) {
    if (choice == 0)
      GroupTDList->SortByClassGroup();
    else if (choice == 1)
      GroupTDList->SortByClassGroupBlockNo();
    else
      GroupTDList->SortGroupListOnMRCGRollClassClassGroupBlockNo();
    RevertGroupListOrder = true;
  }
}

void RestoreListOrders() {
  // Sorts again just where OrderBy changed the order. The flags are cleared even when the list has
  // gone meanwhile, so a list made later is not sorted on their account.
  if (RevertGroupListOrder && GroupTDList) GroupTDList->SortList();
  RevertGroupListOrder = false;
  if (RevertClassGroupListOrder && ClassGroupTDList) ClassGroupTDList->SortList();
  RevertClassGroupListOrder = false;
}

// Gives each block letter once, in the order in which the class groups first show it.
QStringList BlockLetters() {
  QStringList letters;
  if (ClassGroupTDList)
    for (TBaseName* item : *ClassGroupTDList)
      if (const QString letter = static_cast<TClassGroupTD*>(item)->Block(); !letters.contains(letter)) letters << letter;
  return letters;
}

// Fills the boxes anew, with the class groups of the letter selected and the others available. An
// empty letter goes back to the stored choice. The included flags themselves do not change here,
// so that way back stays open until StoreIncluded runs.
void QuickPickGroupLetter(TIncludeExcludeF* form, const QString& letter, int choice) {
  form->SrcList->clear();
  form->DstList->clear();
  if (letter.isEmpty()) {
    FillFromFlags(form, ltGroupTD, choice);
    return;
  }
  for (const TClassGroupTD* classGroup : ClassGroupsInOrder(choice))
    Put(form, classGroup->Block() == letter, classGroup->CodeAndMRCGName());
}

}  // namespace IncludeExcludeKinds
