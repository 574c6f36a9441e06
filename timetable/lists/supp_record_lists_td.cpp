/*
 * Turns records of the timetable model into rows of a grid. Four routines take a list from the
 * caller and hand their headings, empty text and row function to the shared ListRecords template;
 * the other two find their records through the current duty or the current teacher. An empty
 * result becomes a sentence through sgNilData; otherwise the grid is cleared, given headings,
 * filled from row 1 and formatted last, with the final row number.
 */
#include "timetable/lists/supp_record_lists_td.h"

#include <QStringList>
#include <functional>
#include <memory>

#include "core/grid_utils.h"
#include "core/number_date_utils.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/unscheduled_duty_td.h"

namespace {

// Frees the handed-over container when asked to, whichever way the routine returns.
template <class T>
struct TListGuard {
  const QList<T*>* list;
  bool owned;
  ~TListGuard() {
    if (owned) delete list;
  }
};

// One row per record: the cells the row function gives, one fixed column and one fixed row.
template <class T>
void ListRecords(TAdvStringGrid* asg, const QList<T*>* AList, bool FreeList, const QStringList& headings,
                 const QString& nilText, const std::function<QStringList(int row, const T*)>& cells) {
  // The guard has to stand before the first return, since a call with FreeList and a null grid
  // must still delete the container. Deleting a QList of pointers leaves the records alone, and
  // deleting a null list does nothing.
  const TListGuard<T> guard{AList, FreeList};
  if (!asg) return;
  if (!AList || AList->isEmpty()) {
    sgNilData(asg, nilText);
    return;
  }
  sgClear(asg);
  sgGridHeadings(headings, asg);
  // Row 0 holds the headings, so three records need four rows and fill rows 1 to 3.
  asg->SetRowCount(int(AList->size()) + 1);
  int row = 0;
  for (const T* record : *AList) {
    ++row;
    // The row function decides how many columns are written, so its texts must match the headings
    // in number and order.
    const QStringList texts = cells(row, record);
    for (int col = 0; col < texts.size(); ++col) asg->SetCells(col, row, texts.at(col));
  }
  sgFormatListing(asg, row, 1, 1);
}

// A room wins over a site, so a class with a room never shows its site.
QString RoomCell(const TClassTD* aClass) {
  if (const TRoomTD* room = aClass->GetRoom()) return room->NameListFormat();
  return aClass->Site();  // "Site #" and the number, only on a file with two or more sites
}

}  // namespace

// The number shown comes from the teacher, not from the row, so it can skip values when the list
// holds a selection.
void ListTeacherList(TAdvStringGrid* asg, const QList<TTeacherTD*>* AList, bool FreeList) {
  ListRecords<TTeacherTD>(asg, AList, FreeList, {"No", "Teacher"},
                          QStringLiteral("There are no teachers applicable to this display."),
                          [](int, const TTeacherTD* t) { return QStringList{t->OrderNoStr(), t->NameListFormat()}; });
}

void ListFacultyList(TAdvStringGrid* asg, const QList<TFacultyTD*>* AList, bool FreeList) {
  ListRecords<TFacultyTD>(asg, AList, FreeList, {"No", "Faculty", "Code"},
                          QStringLiteral("There are no faculties applicable to this display."),
                          [](int, const TFacultyTD* f) { return QStringList{f->OrderNoStr(), f->GetName(), f->GetCode()}; });
}

void ListClassNameList(TAdvStringGrid* asg, const QList<TClassNameTD*>* AList, bool FreeList) {
  ListRecords<TClassNameTD>(asg, AList, FreeList, {"No", "Class", "Code"},
                            QStringLiteral("There are no class names applicable to this display."),
                            [](int, const TClassNameTD* c) { return QStringList{c->OrderNoStr(), c->GetName(), c->GetCode()}; });
}

// Unlike the other handed-over lists, the first column counts the rows from 1. A class without a
// teacher gets an empty cell.
void ListClassList(TAdvStringGrid* asg, const QList<TClassTD*>* AList, bool FreeList) {
  ListRecords<TClassTD>(asg, AList, FreeList, {"No", "Class Group", "Class", "Teacher", "Room"},
                        QStringLiteral("There are no classes applicable to this display."),
                        [](int row, const TClassTD* c) {
                          return QStringList{QString::number(row), TClassGroupTD::RollClassCodeAndBlockOf(c->GetClassGroup()),
                                             TClassNameTD::NameListFormatOf(c->GetClassName()),
                                             c->GetTeacher() ? c->GetTeacher()->NameListFormat() : QString(), RoomCell(c)};
                        });
}

// Walks the whole duty list for the teacher pointer of the current duty, so the current duty is
// listed along with the teacher's others.
void ListTIUnscheduledDutiesSuppList(TAdvStringGrid* asg) {
  if (!asg) return;
  const TTeacherTD* teacher = TUnscheduledDutyTD::GetTeacher(TheUnscheduledDutyTDObj());
  const TUnscheduledDutyTDList* duties = UnscheduledDutyList();
  if (!teacher || !duties) {
    sgNilData(asg, QStringLiteral("No teacher has been assigned this duty"));
    return;
  }
  sgClear(asg);
  sgGridHeadings({QStringLiteral("No"), QStringLiteral("Duty"), QStringLiteral("Load")}, asg);
  int row = 0;
  for (const TUnscheduledDutyTD* duty : duties->Records()) {
    if (duty->fTeacher != teacher) continue;
    // The number of matches is not known beforehand, so the row count is checked per match; row is
    // already raised when the cells are written.
    sgRowCountCheck(asg, ++row);
    asg->SetCells(0, row, duty->OrderNoStr());
    asg->SetCells(1, row, duty->GetName());
    asg->SetCells(2, row, DecimalWrite(duty->fLoad));
  }
  sgFormatListing(asg, row, 1, 1);
}

// Without a current teacher the grid keeps what it held; a teacher in no faculty gets a sentence
// instead.
void ListTITeacherFacultiesSupp(TAdvStringGrid* asg) {
  if (!asg) return;
  const TTeacherTD* teacher = TheTeacherTDObj();
  if (!teacher) return;
  QList<TFacultyTD*> faculties;
  if (const TFacultyTDList* list = FacultyList())
    for (TFacultyTD* faculty : list->Records())
      if (faculty->_ListTeachers.Contains(teacher)) faculties << faculty;
  if (faculties.isEmpty()) {
    sgNilData(asg, teacher->GetName() + " is assigned to no faculties");
    return;
  }
  sgClear(asg);
  sgGridHeadings({QStringLiteral("No"), QStringLiteral("Faculty"), QStringLiteral("Load Limit"), QStringLiteral("Actual Load")},
                 asg);
  asg->SetRowCount(int(faculties.size()) + 1);
  int row = 0;
  for (const TFacultyTD* faculty : faculties) {
    ++row;
    // A member of the faculty may have no load record. The limit text is then asked for with null,
    // and the load is worked out by TeacherLoadInFaculty rather than read.
    const TTeacherLoad* record = faculty->FindTeacherLoad(teacher);
    asg->SetCells(0, row, faculty->OrderNoStr());
    asg->SetCells(1, row, faculty->NameListFormat());
    asg->SetCells(2, row, TTeacherLoad::LoadLimitStrOf(record));
    asg->SetCells(3, row, DecimalWrite(record ? record->GetLoad() : TeacherLoadInFaculty(teacher, faculty)));
  }
  sgFormatListing(asg, row, 1, 1);
  asg->AddComment(2, 0, QStringLiteral("Limit if differing from faculty default limit, otherwise faculty limit"));
  asg->AddComment(3, 0, QStringLiteral("Teacher load taken in faculty"));
}
