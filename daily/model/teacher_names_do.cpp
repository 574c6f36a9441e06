#include "daily/model/teacher_names_do.h"

#include <QStringList>
#include <algorithm>

#include "core/text_utils.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/teacher_do.h"
#include "timetable/model/room_td.h"

namespace {

template <class T>
void ByOrderNo(QList<T*>& AList) {
  std::stable_sort(AList.begin(), AList.end(), [](const T* a, const T* b) { return a->GetOrderNo() < b->GetOrderNo(); });
}

template <class T>
QString DistinctNames(const QList<T*>* AList) {
  if (!AList) return QString();
  QStringList names;
  for (const T* item : *AList)
    if (item && !names.contains(item->NameListFormat())) names << item->NameListFormat();
  return strFromSL(names);
}

}  // namespace

void SortTeacherDOListOnOrderNo(QList<TTeacherDO*>& AList) { ByOrderNo(AList); }
void SortEmergencyTeacherDOListOnOrderNo(QList<TEmergencyTeacherDO*>& AList) { ByOrderNo(AList); }
QString TeacherNamesFromListOfTeachersDO(const QList<TTeacherDO*>* AList) { return DistinctNames(AList); }
QString EmergencyTeacherNamesFromListOfEmergencyTeachersDO(const QList<TEmergencyTeacherDO*>* AList) {
  return DistinctNames(AList);
}
QString RoomNamesFromListOfRoomsDO(const QList<TRoomTD*>* AList) { return DistinctNames(AList); }
