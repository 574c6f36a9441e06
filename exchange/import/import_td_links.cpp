/*
 * Links pairs of existing timetable records that are named by the rows of an import source. One
 * generic comparison and one generic import do the work, driven by a TLinkKind that says how to
 * find the two records, test their link and make it. Each public function checks its lists, builds
 * the lookups as local variables and passes a kind made from them. The kinds refer to those
 * lookups without copying them, so the lookups must outlive the call.
 */
#include "exchange/import/import_td_links.h"

#include <QHash>
#include <functional>
#include <memory>

#include "core/messages.h"
#include "core/project.h"
#include "exchange/import/import_compare.h"
#include "exchange/import/import_fields.h"
#include "exchange/import/import_readers.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/teacher_td.h"

namespace {

// A list's records by code as they are now (case aside), else by name.
class TCodeOrNameIndex {
public:
  // A null list is accepted: no code index is built, and Find answers null before it would need
  // one.
  explicit TCodeOrNameIndex(const TBaseNameList* AList) : fList(AList) {
    if (AList) fCodes = std::make_unique<TCodeIndex>(*AList);
  }
  TBaseName* Find(const QString& AValue) const {
    if (!fList || AValue.isEmpty()) return nullptr;
    // A code wins over a name. If "ART" is the code of one faculty and the name of another, the
    // one with the code is returned.
    if (TBaseName* found = fCodes->Find(AValue)) return found;
    return fList->ObjectFromName(AValue);
  }

private:
  const TBaseNameList* fList;
  std::unique_ptr<TCodeIndex> fCodes;
};

// One link type: the two records a row names, whether they are linked already, and the linking.
struct TLinkKind {
  // Pointers to the shared field names, so the name in force when a row is read is used. The
  // builders below fill this struct by position, so the order of the members must match theirs.
  const QString* ownerField;
  const QString* memberField;
  std::function<TBaseName*(const QString&)> owner;
  std::function<TBaseName*(const QString&)> member;
  std::function<bool(TBaseName*, TBaseName*)> linked;
  std::function<void(TBaseName*, TBaseName*)> link;
};

// Marks only pairs whose records both exist and are not linked yet. Rows with an unknown record
// and links that are already there get no status, and no row is ever reported as changed.
void CompareLinks(const TLinkKind& AKind) {
  for (FirstRecord(); !IfEOF(); NextRecord()) {
    TBaseName* owner = AKind.owner(StringReadCheck(*AKind.ownerField));
    TBaseName* member = owner ? AKind.member(StringReadCheck(*AKind.memberField)) : nullptr;
    if (owner && member && !AKind.linked(owner, member)) RecordStatusUpdate(false, true, RecordNo());
  }
}

// Links the records of the rows marked new; rows whose records are gone since the comparison, or
// linked meanwhile, are passed over.
bool ImportLinks(const TLinkKind& AKind, TBaseNameList* AChanged) {
  int linked = 0;
  for (int recNo : ChosenRecords(RecordNew)) {
    GoToRecord(recNo);
    TBaseName* owner = AKind.owner(StringReadCheck(*AKind.ownerField));
    TBaseName* member = owner ? AKind.member(StringReadCheck(*AKind.memberField)) : nullptr;
    // The link is tested again at this point, so if a pair of teacher and meeting occurs in two
    // chosen rows, the first links it, the second is passed over and the count is 1.
    if (!owner || !member || AKind.linked(owner, member)) continue;
    AKind.link(owner, member);
    ++linked;
  }
  // Both marks are set once after the loop, and only if something was linked.
  if (linked > 0) {
    if (AChanged) AChanged->SetChanged(true);
    if (Project) Project->SetDataHasChanged(true);
  }
  slNotesShow(true);
  return linked > 0;
}

// Both sides may be given by code or by name. The group is the owner because it holds the list of
// faculties that is tested and extended.
TLinkKind FacultyGroupFaculties(const TCodeOrNameIndex& AGroups, const TCodeOrNameIndex& AFaculties) {
  return {&FacultyGroupFGFclty, &FacultyFGFclty, [&](const QString& A) { return AGroups.Find(A); },
          [&](const QString& A) { return AFaculties.Find(A); },
          [](TBaseName* AGroup, TBaseName* AFaculty) {
            return static_cast<TFacultyGroupTD*>(AGroup)->_ListFaculties.Contains(static_cast<TFacultyTD*>(AFaculty));
          },
          // A faculty of another group stays there.
          [](TBaseName* AGroup, TBaseName* AFaculty) {
            static_cast<TFacultyGroupTD*>(AGroup)->AddFaculty(static_cast<TFacultyTD*>(AFaculty));
          }};
}

// The meeting may be given by code or name, but the teacher by code alone, as a plain code index
// has no fallback to names.
TLinkKind MeetingTeachers(const TCodeOrNameIndex& AMeetings, const TCodeIndex& ATeachers) {
  return {&MeetingMtngTchr, &TeacherMtngTchr, [&](const QString& A) { return AMeetings.Find(A); },
          [&](const QString& A) { return ATeachers.Find(A); },
          [](TBaseName* AMeeting, TBaseName* ATeacher) {
            return static_cast<TMeetingTD*>(AMeeting)->HasTeacher(static_cast<TTeacherTD*>(ATeacher));
          },
          [](TBaseName* AMeeting, TBaseName* ATeacher) {
            static_cast<TMeetingTD*>(AMeeting)->AddTeacher(static_cast<TTeacherTD*>(ATeacher));
          }};
}

// Teachers are again found by code only, while the faculty may be given by either.
TLinkKind FacultyTeachers(const TCodeOrNameIndex& AFaculties, const TCodeIndex& ATeachers) {
  return {&FacultyFcltyTchr, &TeacherFcltyTchr, [&](const QString& A) { return AFaculties.Find(A); },
          [&](const QString& A) { return ATeachers.Find(A); },
          [](TBaseName* AFaculty, TBaseName* ATeacher) {
            return static_cast<TFacultyTD*>(AFaculty)->_ListTeachers.Contains(static_cast<TTeacherTD*>(ATeacher));
          },
          [](TBaseName* AFaculty, TBaseName* ATeacher) {
            static_cast<TFacultyTD*>(AFaculty)->AddTeacher(static_cast<TTeacherTD*>(ATeacher));
          }};
}

// Class names by their exact code: case counts here.
QHash<QString, TBaseName*> ClassNamesByExactCode() {
  // Keys are trimmed but keep their case, so "9MatA" and "9mata" are two entries. Where trimmed
  // codes coincide, the first in the list is kept. The lookup in FacultyClasses trims in the same
  // way.
  QHash<QString, TBaseName*> index;
  if (ClassNameTDList)
    for (TBaseName* item : *ClassNameTDList)
      if (!index.contains(item->GetCode().trimmed())) index.insert(item->GetCode().trimmed(), item);
  return index;
}

// The class name is the owner here, because it carries the reference to its faculty. It has just
// one, so linking replaces an earlier faculty, and of two chosen rows that give one class
// different faculties the later one stands.
TLinkKind FacultyClasses(const QHash<QString, TBaseName*>& AClassNames, const TCodeOrNameIndex& AFaculties) {
  return {&ClassFcltyClssNm, &FacultyFcltyClssNm, [&](const QString& A) { return AClassNames.value(A.trimmed()); },
          [&](const QString& A) { return AFaculties.Find(A); },
          [](TBaseName* AClassName, TBaseName* AFaculty) {
            return static_cast<TClassNameTD*>(AClassName)->GetFaculty() == AFaculty;
          },
          [](TBaseName* AClassName, TBaseName* AFaculty) {
            static_cast<TClassNameTD*>(AClassName)->SetFaculty(static_cast<TFacultyTD*>(AFaculty));
          }};
}

}  // namespace

void CompareTDFacultyGroupFaculties() {
  if (!FacultyGroupTDList || !FacultyTDList) return;
  // These locals must stay named variables that live until CompareLinks returns, because the
  // kind's functions hold references to them.
  const TCodeOrNameIndex groups(FacultyGroupTDList), faculties(FacultyTDList);
  CompareLinks(FacultyGroupFaculties(groups, faculties));
}

bool ImportNewFacultyGroupFacultiesTD() {
  if (!FacultyGroupTDList || !FacultyTDList) return false;
  const TCodeOrNameIndex groups(FacultyGroupTDList), faculties(FacultyTDList);
  // The list passed for marking is the owners' list, since the link is stored in the group.
  return ImportLinks(FacultyGroupFaculties(groups, faculties), FacultyGroupTDList);
}

void CompareTDMeetingTeachers() {
  if (!MeetingTDList || !TeacherTDList) return;
  const TCodeOrNameIndex meetings(MeetingTDList);
  const TCodeIndex teachers(*TeacherTDList);
  CompareLinks(MeetingTeachers(meetings, teachers));
}

bool ImportNewMeetingTeachersTD() {
  if (!MeetingTDList || !TeacherTDList) return false;
  const TCodeOrNameIndex meetings(MeetingTDList);
  const TCodeIndex teachers(*TeacherTDList);
  const bool result = ImportLinks(MeetingTeachers(meetings, teachers), MeetingTDList);
  // The entry check covers only meetings and teachers, so the faculty list needs its own null test
  // here.
  if (FacultyTDList) FacultyTDList->SortTeachers();
  return result;
}

void CompareTDFacultyTeachers() {
  if (!FacultyTDList || !TeacherTDList) return;
  const TCodeOrNameIndex faculties(FacultyTDList);
  const TCodeIndex teachers(*TeacherTDList);
  CompareLinks(FacultyTeachers(faculties, teachers));
}

bool ImportNewFacultyTeachersTD() {
  if (!FacultyTDList || !TeacherTDList) return false;
  const TCodeOrNameIndex faculties(FacultyTDList);
  const TCodeIndex teachers(*TeacherTDList);
  const bool result = ImportLinks(FacultyTeachers(faculties, teachers), FacultyTDList);
  // Runs after the linking, so that teachers just added are sorted too. The list was already
  // tested on entry.
  FacultyTDList->SortTeachers();
  return result;
}

void CompareTDFacultyClasses() {
  if (!ClassNameTDList || !FacultyTDList) return;
  const QHash<QString, TBaseName*> classNames = ClassNamesByExactCode();
  const TCodeOrNameIndex faculties(FacultyTDList);
  CompareLinks(FacultyClasses(classNames, faculties));
}

bool ImportNewFacultyClassesTD() {
  if (!ClassNameTDList || !FacultyTDList) return false;
  const QHash<QString, TBaseName*> classNames = ClassNamesByExactCode();
  const TCodeOrNameIndex faculties(FacultyTDList);
  // The faculty is stored in the class name, so it is the class name list that gets marked as
  // changed.
  return ImportLinks(FacultyClasses(classNames, faculties), ClassNameTDList);
}
