#pragma once
// The group clash records of the timetable module. Only what the model touches is here yet: the
// teachers and rooms two groups have in common, and the update-alert flag.
#include <QList>

class TRoomTD;
class TTeacherTD;

class TGroupClashTD {
public:
  QList<TTeacherTD*> ListTeachers;  // not owned
  QList<TRoomTD*> ListRooms;        // not owned
  bool fUpdateAlert = false;
};

class TGroupClashTDList : public QList<TGroupClashTD*> {
public:
  ~TGroupClashTDList() { qDeleteAll(*this); }
  void UpdateGroupClashListsAlertAll() {
    for (TGroupClashTD* clash : *this) clash->fUpdateAlert = true;
  }
};

extern TGroupClashTDList* GroupClashTDList;  // made with the timetable module's lists
