/*
 * Sorts the daily lists by order number, joins names into one text, and tests teachers for edited
 * settings and repeated names. The public sorts and name texts are thin fronts for the shared
 * templates above them. Both duplicate checks walk one combined name list, teachers before
 * emergency teachers, but they fold letter case differently and do not count the same repeats.
 */
#include "daily/model/teacher_names_do.h"

#include <QSet>
#include <QStringList>
#include <algorithm>

#include "core/text_utils.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/teacher_do.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"

namespace {

template <class T>
void ByOrderNo(QList<T*>& AList) {
  // The sort is stable, so items with equal order numbers keep their places relative to each
  // other.
  std::stable_sort(AList.begin(), AList.end(), [](const T* a, const T* b) { return a->GetOrderNo() < b->GetOrderNo(); });
}

template <class T, class F>
QString DistinctNames(const QList<T*>* AList, F AName) {
  if (!AList) return QString();
  QStringList names;
  // Null entries are skipped and the first spelling met is the one kept: 7A, 7a, 8B gives 7A,8B.
  for (const T* item : *AList)
    if (item && !names.contains(AName(item), Qt::CaseInsensitive)) names << AName(item);
  return strFromSL(names);
}

template <class T>
QString DistinctNames(const QList<T*>* AList) {
  return DistinctNames(AList, [](const T* item) { return item->NameListFormat(); });
}

// Only the letters A to Z fold.
QString AsciiUpper(const QString& AName) {
  // É and é therefore stay two keys here, while toCaseFolded in the duplicate text makes them one.
  QString folded = AName;
  for (QChar& c : folded)
    if (c >= QChar('a') && c <= QChar('z')) c = QChar(c.unicode() - 'a' + 'A');
  return folded;
}

// The names of the daily module's teachers and then its emergency teachers, the empty ones left out.
QStringList TeacherAndEmergencyTeacherNames(int& ATeacherCount) {
  QStringList names;
  if (TeacherDOList)
    for (const TTeacherTD* teacher : TeacherDOList->Records())
      if (!teacher->GetName().isEmpty()) names << teacher->GetName();
  // Marks where the emergency teachers begin: a name at an index below this count is a teacher's.
  // Empty names are already left out of it.
  ATeacherCount = int(names.size());
  if (EmergencyTeacherDOList)
    for (int i = 0; i < EmergencyTeacherDOList->Count(); ++i)
      if (!EmergencyTeacherDOList->Item(i)->GetName().isEmpty()) names << EmergencyTeacherDOList->Item(i)->GetName();
  return names;
}

}  // namespace

void SortTeacherDOListOnOrderNo(QList<TTeacherDO*>& AList) { ByOrderNo(AList); }
void SortEmergencyTeacherDOListOnOrderNo(QList<TEmergencyTeacherDO*>& AList) { ByOrderNo(AList); }
QString TeacherNamesFromListOfTeachersDO(const QList<TTeacherDO*>* AList) { return DistinctNames(AList); }
QString EmergencyTeacherNamesFromListOfEmergencyTeachersDO(const QList<TEmergencyTeacherDO*>* AList) {
  return DistinctNames(AList);
}
QString RoomNamesFromListOfRoomsDO(const QList<TRoomTD*>* AList) { return DistinctNames(AList); }
QString RollClassNamesFromListOfRollClasses(const QList<TRollClassTD*>* AList) {
  return DistinctNames(AList, [](const TRollClassTD* item) { return item->GetCode(); });
}

bool TeacherListEdited() {
  const TTeacherTDList* teachers = TeacherList();
  if (!teachers) return false;
  // Limits are read through their getters, so a stored -5 comes back as -1 and does not count as
  // edited.
  for (TTeacherTD* t : teachers->Records())
    if (TTeacherDO* teacher = AsTeacherDO(t))
      if (teacher->GetCycleLimit() != -1 || teacher->GetOverallLimit() != -1 || teacher->fUnCounted != 0 ||
          teacher->fPriority != 100 || !teacher->fEligible)
        return true;
  return false;
}

bool IfDuplicateTeacherorEmergencyTeacherNames() {
  int teachers = 0;
  const QStringList names = TeacherAndEmergencyTeacherNames(teachers);
  QSet<QString> seen;
  for (int i = 0; i < names.size(); ++i) {
    const QString key = AsciiUpper(names[i]);
    // Teachers' names are entered but cannot report a repeat themselves. Kim Lee and kim LEE as
    // two teachers give false; an emergency teacher KIM lee after them gives true.
    if (i >= teachers && seen.contains(key)) return true;
    seen.insert(key);
  }
  return false;
}

QString DuplicateTeacherorEmergencyTeacherNames() {
  int teachers = 0;
  QSet<QString> seen;
  QString result;
  // The teacher count plays no part here, so two teachers of one name are listed as well.
  for (const QString& name : TeacherAndEmergencyTeacherNames(teachers)) {
    const QString key = name.toCaseFolded();
    if (!seen.contains(key)) {
      seen.insert(key);
    } else {
      if (!result.isEmpty()) result += QChar('\r');
      // The repeat's own spelling is added, not the first one: Kim Lee, kim LEE, KIM lee gives the
      // two lines kim LEE and KIM lee.
      result += name;
    }
  }
  return result;
}
