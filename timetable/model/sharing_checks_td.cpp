/*
 * Compares classes pair by pair to warn about a teacher or room shared without a share mark, and
 * lists or repairs classes whose faculty tag disagrees with their teacher or class name. The pair
 * checks use the same two tests, one within a class group and one across the class groups of a
 * group. Each listing and its repair walk the tagged classes with the same predicate, so the
 * repair acts on what the listing reports.
 */
#include "timetable/model/sharing_checks_td.h"

#include <QDialog>

#include "core/frame_hooks.h"
#include "core/messages.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"

namespace {

// The repairs call this because a listing still on screen would describe the state before them.
void CloseNotes() {
  if (QDialog* notes = FrameHooks().NotesF()) notes->close();
}

QString NameOf(const TClassTD* c) { return TClassNameTD::NameListFormatOf(c->fClassName); }

// A mark on either class is enough to silence the pair. Two classes without a teacher do not
// match, since a null teacher fails the first test.
bool SameTeacher(const TClassTD* a, const TClassTD* b) {
  return a->fTeacher && a->fTeacher == b->fTeacher && !a->TeacherShare() && !b->TeacherShare();
}

bool SameRoom(const TClassTD* a, const TClassTD* b) {
  return a->fRoom && a->fRoom == b->fRoom && !a->RoomShare() && !b->RoomShare();
}

// Reads fTeacher unchecked, so call it only once SameTeacher has held for the pair; RoomTail
// depends on SameRoom in the same way.
QString TeacherTail(const TClassTD* c) {
  return " with the same Teacher " + c->fTeacher->NameListFormat() + ". The classes will be considered Composite classes.";
}

QString RoomTail(const TClassTD* c) {
  return " with the same Room " + c->fRoom->NameListFormat() + ". The classes will be considered Shared Room classes.";
}

// Every class with a faculty tag, with its class group.
template <class TVisit>
void ForTaggedClasses(TVisit visit) {
  // The faculty test here is what lets visitors use c->fFaculty without checking it.
  if (const TClassGroupTDList* classGroups = ClassGroupList())
    for (const TClassGroupTD* classGroup : classGroups->Records())
      for (TClassTD* c : classGroup->_ListClasses)
        if (c->fFaculty) visit(classGroup, c);
}

}  // namespace

bool CheckClassGroupsForSharedTeachersAndRooms() {
  const TClassGroupTDList* classGroups = ClassGroupList();
  if (!classGroups) return true;
  for (const TClassGroupTD* classGroup : classGroups->Records()) {
    const QList<TClassTD*>& classes = classGroup->_ListClasses.ItemList();
    for (int i = 0; i < classes.size(); ++i)
      for (int j = i + 1; j < classes.size(); ++j) {
        const TClassTD* a = classes[i];
        const TClassTD* b = classes[j];
        // The message names both classes, so a pair is passed over when either has no class name.
        if (!a->fClassName || !b->fClassName) continue;
        const QString head = classGroup->GetCode() + " has more than one class (" + NameOf(a) + " and " + NameOf(b) + ")";
        // The two tests are independent: a pair sharing both teacher and room brings up two boxes.
        if (SameTeacher(a, b)) ShowInfo(head + TeacherTail(a));
        if (SameRoom(a, b)) ShowInfo(head + RoomTail(a));
      }
  }
  return true;
}

bool CheckMRCGsForSharedTeachersAndRoom() {
  const TMRCGTDList* mrcgs = MRCGList();
  TGroupTDList* groups = GroupList();
  // One MRCG is enough to start the check, which then walks all groups, not only those with an
  // MRCG.
  if (!mrcgs || mrcgs->IsEmpty() || !groups) return true;
  for (TGroupTD* group : groups->Records()) {
    if (group->GetListClassGroups().isEmpty()) continue;
    const QList<TClassTD*> classes = group->GetListClasses();
    for (int i = 0; i < classes.size(); ++i)
      for (int j = i + 1; j < classes.size(); ++j) {
        TClassTD* a = classes[i];
        TClassTD* b = classes[j];
        // Pairs inside one class group belong to CheckClassGroupsForSharedTeachersAndRooms, so
        // they are skipped here and not reported twice.
        if (!a->fClassName || a->fClassGroup == b->fClassGroup) continue;
        const QString head = group->RollClassCodeAndBlockAndMRCGorClass() + " has more than one class (" + NameOf(a) +
                             " in " + a->fClassGroup->GetCode() + " and " + NameOf(b) + " in " +
                             b->fClassGroup->GetCode() + ")";
        if (SameTeacher(a, b)) {
          ShowInfo(head + TeacherTail(a));
          a->fClassGroup->SetUpdateTeacherShare(true);
          b->fClassGroup->SetUpdateTeacherShare(true);
        }
        if (SameRoom(a, b)) {
          ShowInfo(head + RoomTail(a));
          a->fClassGroup->SetUpdateRoomShare(true);
          b->fClassGroup->SetUpdateRoomShare(true);
        }
      }
  }
  return true;
}

namespace {

// A missing record gives empty text, so a class without a class name can still be listed.
QString Full(const TBaseName* record) { return record ? record->NameFormatFull() : QString(); }

// Lists the tagged classes that match under the heading; the notes show when one was found.
template <class TMatch, class TLine>
bool ListTaggedClasses(const QString& heading, TMatch match, TLine line) {
  bool found = false;
  // Each match adds four lines: a blank, the heading, a blank and the class. The heading is
  // therefore repeated for each class, and since the notes are not cleared here, a second listing
  // follows the first.
  ForTaggedClasses([&](const TClassGroupTD* classGroup, const TClassTD* c) {
    if (!match(c)) return;
    found = true;
    slNotesAdd(QString());
    slNotesAdd(heading);
    slNotesAdd(QString());
    slNotesAdd(classGroup->RollClassCodeAndBlock() + " class " + Full(c->fClassName) + " with Faculty Tag " +
               c->fFaculty->GetName() + line(c));
  });
  if (found) slNotesShow(false);
  return found;
}

// Needs a tagged class, because fFaculty is read without a check.
bool TeacherOutsideTag(const TClassTD* c) { return c->fTeacher && !c->fFaculty->_ListTeachers.Contains(c->fTeacher); }
// Only a class name with no faculty at all counts. One that belongs to a faculty other than the
// tag is neither listed nor reassigned.
bool ClassNameOutsideTag(const TClassTD* c) { return c->fClassName && !c->fClassName->fFaculty; }

}  // namespace

bool CheckFacultyTagWrongTeacher() {
  return ListTaggedClasses(QStringLiteral("Listing of classes taken by a teacher not in class faculty tag."),
                           TeacherOutsideTag, [](const TClassTD* c) {
                             return " is taken by teacher " + Full(c->fTeacher) + " who is not in that faculty.";
                           });
}

bool CheckFacultyTagWrongClass() {
  return ListTaggedClasses(QStringLiteral("Listing of classes not in class faculty tag."), ClassNameOutsideTag,
                           [](const TClassTD*) { return QStringLiteral(" is not in that faculty."); });
}

void UpdateTeachersInFacultiesFromClassFacultyTags() {
  int count = 0;
  ForTaggedClasses([&](const TClassGroupTD*, const TClassTD* c) {
    // The test is made afresh for each class, after the additions before it. Three classes with
    // one teacher and one tag therefore add that teacher once, and the count is 1, not 3.
    if (!TeacherOutsideTag(c)) return;
    c->fFaculty->AddTeacher(c->fTeacher);
    ++count;
  });
  if (count > 0) ShowInfo(QString::number(count) + " teachers were assigned to the selected faculties.");
  // Runs even when nothing was repaired.
  CloseNotes();
}

void UpdateClassesInFacultiesFromClassFacultyTags() {
  int count = 0;
  ForTaggedClasses([&](const TClassGroupTD*, const TClassTD* c) {
    // Once a name has a faculty it no longer matches, so when classes with different tags share a
    // name, the tag met first decides.
    if (!ClassNameOutsideTag(c)) return;
    c->fClassName->SetFaculty(c->fFaculty);
    ++count;
  });
  if (count > 0) ShowInfo(QString::number(count) + " classes were assigned to the selected faculties.");
  CloseNotes();
}
