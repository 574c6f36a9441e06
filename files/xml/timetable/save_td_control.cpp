/*
 * Copies the in-memory timetable model into an XML document, saves that document to disk, and
 * works out whether the model still matches the document last loaded or saved. SaveData picks the
 * document to build, then runs one small writer per record family through a chain that stops at
 * the first failure. The writers reach their document through Target(), while the change tests
 * read the global one through Loaded(). IfSave puts the tests in order: readiness first, then the
 * changed flags of the lists, then comparisons field by field. A save to the project's own file
 * also clears those flags, so writers, tests and flags have to be kept in step.
 */
#include "files/xml/timetable/save_td_control.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>

#include "core/messages.h"
#include "core/progress.h"
#include "files/xml/timetable/timetable_mapper.h"
#include "timetable/model/timetable_save_predicates.h"
#include "files/xml/xml_values.h"
#include "platform/guid.h"
#include "core/project.h"
#include "timetable/model/adjacent_allocation_td.h"
#include "timetable/model/band_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/mrcg_checks.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/rur_td.h"
#include "timetable/model/same_teacher_td.h"
#include "timetable/model/student_file_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/unscheduled_duty_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

namespace {

// The mapper a save builds in: the global one for the project's own file, a private one otherwise.
TTDDataModelMapper* gTarget = nullptr;
// With gTarget null this is the global document, so a writer called outside SaveData adds its
// records there.
TTDDataModelMapper& Target() { return gTarget ? *gTarget : TDDataModelMapper(); }

QString Clean(const QString& text) { return XMLValue::CleanText(text); }
// A missing reference becomes an empty string instead of an error. The writers store it and the
// change tests compare against it, so "no room" in the model matches an empty room id read from
// the document.
QString GuidOf(const TBase* record) { return record ? record->GetGuid() : QString(); }
double Serial(const QDateTime& value) { return XMLValue::SerialFromDateTime(value); }
// A stored day serial against the model's time, at the precision the file keeps.
bool SameAsStored(double AStored, const QDateTime& AValue) {
  // Both sides go through the same number-to-text conversion, so digits that the stored text
  // cannot hold do not count as a change.
  return XMLValue::FromReal(AStored) == XMLValue::FromReal(Serial(AValue));
}

// The code an edit names, with every "<Blank>" taken out.
QString EditCode(const TBaseName* item) { return TBaseName::CodeOf(item).remove(QStringLiteral("<Blank>")); }

// Gives an empty list for a null one, which is why most writers loop without a null test of their
// own. The result is a separate list of the same pointers: the records stay owned by the model and
// must outlive the loop.
template <class T>
QList<T*> RecordsOf(const TNameListOf<T>* list) {
  QList<T*> records;
  if (list)
    for (T* record : list->Records()) records << record;
  return records;
}

// ---- family writers, in the order of a save ----------------------------------------------------------

bool SaveSettings() {
  // MiscTD is used without a test here; SaveData checks it before it calls BuildDocument.
  TMiscTD* misc = MiscTD;
  const IXMLSettings s = Target().GetTimetableDevelopmentDataModel().Get_Settings();
  s.Set_ConsecutivePeriods(misc->fConsecutivePeriods);
  s.Set_ProposedTeacherLoad(misc->fTeacherProposedLoad);
  // Stored as the opposite of the model's flag. SettingsDiffer negates it in the same way, and the
  // two must change together.
  s.Set_Lopsided(!misc->GetOptimiseSpreadStored());
  s.Set_PeriodsTeachersOff(misc->fPeriodsTeacherOff);
  s.Set_LoadMinutes(misc->fLoadMinutes);
  s.Set_DefaultSuffixLength(misc->fDefaultSuffixLength);
  s.Set_MoveBetweenSites(misc->fSiteMove);
  s.Set_MaxDaySpread(misc->fMaxDaySpread);
  s.Set_Successive2Periods(misc->fSuccessive2Periods);
  s.Set_Successive3Periods(misc->fSuccessive3Periods);
  s.Set_Allocation(Serial(misc->fLastAllocation));
  s.Set_Blocking(Serial(misc->fLastBlocking));
  // Takes a new value at every save, so SettingsDiffer leaves this field out; comparing it would
  // report a change every time.
  s.Set_DateModified(Serial(QDateTime::currentDateTime()));
  s.Set_SiteNo(misc->GetNoSites());
  s.Set_TeacherSpareFieldTitle1(Clean(misc->fTeacherSpareField1));
  s.Set_TeacherSpareFieldTitle2(Clean(misc->fTeacherSpareField2));
  s.Set_TeacherSpareFieldTitle3(Clean(misc->fTeacherSpareField3));
  s.Set_StudentSpareFieldTitle1(Clean(misc->fStudentSpareField1));
  s.Set_StudentSpareFieldTitle2(Clean(misc->fStudentSpareField2));
  s.Set_StudentSpareFieldTitle3(Clean(misc->fStudentSpareField3));
  s.Set_OptionSpareFieldTitle(Clean(misc->fOptionSpareField));
  s.Set_DOStartDate(Serial(misc->GetDOStartDate()));
  s.Set_TimetableNotice(misc->fTimetableNotice);
  s.Set_DOLastPublishFolder(misc->fDefaultDOArchivePath);
  return true;
}

bool SaveFacultyGroups() {
  for (TFacultyGroupTD* g : RecordsOf(FacultyGroupTDList)) {
    const auto item = Target().AddFacultyGroup(g->GetGuid());
    item.Set_Code(Clean(g->GetCode()));
    item.Set_Name(Clean(g->GetName()));
  }
  return true;
}

bool SaveFaculties() {
  for (TFacultyTD* f : RecordsOf(FacultyTDList)) {
    const auto item = Target().AddFaculty(f->GetGuid());
    item.Set_Code(Clean(f->GetCode()));
    item.Set_Name(Clean(f->GetName()));
    // Links between records are kept as guids, so the file does not depend on the order in which
    // the families are written.
    item.Set_FacultyGroupID(GuidOf(f->fFacultyGroup));
    item.Set_LoadLimit(f->fLoadLimit);
  }
  return true;
}

bool SaveTeachers() {
  // RecordsOf would cope with a null list, but the call below is made on the list itself and needs
  // this test.
  if (!TeacherTDList) return true;
  // Called once for the whole list, ahead of the loop that reads each teacher's proposed, actual
  // and final load.
  TeacherTDList->UpdateAllLoadValues();
  for (TTeacherTD* t : RecordsOf(TeacherTDList)) {
    const auto item = Target().AddTeacher(t->GetGuid());
    item.Set_Code(Clean(t->GetCode()));
    item.Set_FirstName(Clean(t->fFirstName));
    item.Set_MiddleName(Clean(t->fMiddleName));
    item.Set_LastName(Clean(t->fFamilyName));
    item.Set_Salutation(Clean(t->fSalutation));
    item.Set_DaysUnavailable(t->fDaysUnavailable);
    item.Set_PeriodsUnavailable(t->fPeriodsUnavailable);
    item.Set_ProposedLoad(t->GetLoadProposed());
    item.Set_ActualLoad(t->LoadInfo());
    item.Set_FinalLoad(t->LoadFinal());
    item.Set_ConsecutivePeriods(t->fConsecutivePeriods);
    item.Set_MaxYardDutyLoad(t->fLoadMaxYD);
    item.Set_PeriodsOff(t->fPeriodsOff);
    item.Set_Email(t->fEmail);
    item.Set_SpareField1(t->fSpareField1);
    item.Set_SpareField2(t->fSpareField2);
    item.Set_SpareField3(t->fSpareField3);
  }
  return true;
}

bool SaveYearLevels() {
  for (TYearLevelTD* y : RecordsOf(YearLevelTDList)) Target().AddYearLevel(y->GetGuid()).Set_Code(Clean(y->GetCode()));
  return true;
}

bool SaveRooms() {
  for (TRoomTD* r : RecordsOf(RoomTDList)) {
    const auto item = Target().AddRoom(r->GetGuid());
    item.Set_Code(Clean(r->GetCode()));
    item.Set_Name(Clean(r->GetName()));
    item.Set_Seats(r->fSeats);
    item.Set_SiteNo(r->fSiteNo);
    item.Set_Notes(Clean(r->fNote));
  }
  return true;
}

// Reports its own failure: the chain of writers then stops.
bool SaveClasses() {
  try {
    for (TClassNameTD* c : RecordsOf(ClassNameTDList)) {
      const auto item = Target().AddClass(c->GetGuid());
      item.Set_Code(Clean(c->GetCode()));
      item.Set_Name(Clean(c->GetName()));
      item.Set_FacultyID(GuidOf(c->fFaculty));
      item.Set_Suffix(Clean(c->fSuffix));
      item.Set_SubjectName(Clean(c->fSubjectName));
      item.Set_SubjectCode(Clean(c->fSubjectCode));
      item.Set_BOSClassCode1(Clean(c->fBOSClassCode));
      item.Set_BOSClassCode2(Clean(c->fBOSCode2));
      item.Set_BOSClassCode3(Clean(c->fBOSCode3));
      item.Set_ClassCodeCheck(c->IfUsed());
    }
    // An exception caught below becomes a plain false, so the message is shown here once and
    // SaveData fails quietly. Exceptions from the other writers travel up to the handler in
    // SaveData, which shows the same message.
    return true;
  } catch (...) {
    ShowInfo(QString::fromLatin1(kTDSaveError));
    return false;
  }
}

bool SaveMRCGs() {
  for (TMRCGTD* m : RecordsOf(MRCGTDList)) {
    const auto item = Target().AddMRCG(m->GetGuid());
    item.Set_Code(Clean(m->fCodeLabel));
    // The default code comes from the first class group in the list. With no class groups the
    // field is not set at all, while the user's own label above is still written.
    if (const TClassGroupTD* first = m->ListClassGroups().First()) item.Set_DefaultCode(Clean(first->RollClassCodeAndBlock()));
    item.Set_Name(Clean(m->fNameLabel));
    for (const TClassGroupTD* classGroup : m->ListClassGroups())
      Target().AddMRCGClassGroup(m->GetGuid()).Set_ClassGroupID(GuidOf(classGroup));
  }
  return true;
}

bool SaveRollClasses() {
  for (TRollClassTD* r : RecordsOf(RollClassTDList)) {
    const auto item = Target().AddRollClass(r->GetGuid());
    item.Set_Code(Clean(r->GetCode()));
    item.Set_Name(Clean(r->GetName()));
    item.Set_YearLevelID(GuidOf(r->fYearLevel));
  }
  return true;
}

bool SaveRUR() {
  // Rooms go to a family of their own, while teachers and class names are both added as references
  // of the record. A record that is neither class type nor teacher type gets no type value; when
  // both tests hold, "S" wins because it is asked first.
  for (TRURTD* r : RecordsOf(RURTDList)) {
    const auto item = Target().AddRUR(r->GetGuid());
    item.Set_Code(r->GetCode());
    item.Set_Name(r->GetName());
    if (r->ClassType())
      item.Set_RURType(QStringLiteral("S"));
    else if (r->TeacherType())
      item.Set_RURType(QStringLiteral("T"));
    for (const TRoomTD* room : r->_ListRooms) Target().AddRURRoom(r->GetGuid(), GuidOf(room));
    for (const TTeacherTD* teacher : r->_ListTeachers) Target().AddRURReference(r->GetGuid(), GuidOf(teacher));
    for (const TClassNameTD* name : r->_ListClassNames) Target().AddRURReference(r->GetGuid(), GuidOf(name));
  }
  return true;
}

// Writes one row for each pair of faculty and teacher, added under the faculty's guid. A faculty
// with 4 teachers gives 4 rows, and one without teachers gives none.
bool SaveFacultyTeacher() {
  for (TFacultyTD* f : RecordsOf(FacultyTDList))
    for (TTeacherTD* teacher : f->_ListTeachers.ItemList()) {
      const TTeacherLoad* load = f->TeacherLoad(teacher);
      const auto item = Target().AddFacultyTeacher(f->GetGuid());
      item.Set_TeacherID(GuidOf(teacher));
      // A teacher with no load record in this faculty is still written, with both limits 0, so
      // that the membership itself is kept.
      item.Set_LoadLimitMin(load ? load->fLoadLimitMin : 0);
      item.Set_LoadLimitMax(load ? load->fLoadLimitMax : 0);
    }
  return true;
}

bool SaveDays() {
  for (TDayTD* d : RecordsOf(DayTDList)) {
    const auto item = Target().AddDay(d->GetGuid());
    item.Set_Code(Clean(d->GetCode()));
    item.Set_Name(Clean(d->GetName()));
  }
  return true;
}

bool SavePeriods() {
  for (TPeriodTD* p : RecordsOf(PeriodTDList)) {
    const auto item = Target().AddPeriod(p->GetGuid());
    item.Set_DayID(GuidOf(p->fDay));
    item.Set_Code(Clean(p->GetCode()));
    item.Set_Name(Clean(p->GetName()));
    item.Set_Doubles(p->fDoubles);
    item.Set_Triples(p->fTriples);
    item.Set_Quadruples(p->fQuadruples);
    item.Set_SiteMove(p->fSiteMove);
    item.Set_Load(p->fLoad);
    item.Set_Index(p->GetPeriodIndex());
    item.Set_Number(p->fPeriodNo);
    item.Set_StartTime(p->fStartTime);
    item.Set_FinishTime(p->fFinishTime);
  }
  return true;
}

bool SaveYardDutyAreas() {
  for (TYardDutyAreaTD* a : RecordsOf(YardDutyAreaTDList)) {
    const auto item = Target().AddYardDutyArea(a->GetGuid());
    item.Set_Code(a->fCode);
    item.Set_Name(Clean(a->GetName()));
    item.Set_Site(a->fSiteNo);
  }
  return true;
}

bool SaveYardDutySessions() {
  for (TYardDutySessionTD* s : RecordsOf(YardDutySessionTDList)) {
    const auto item = Target().AddYardDutySession(s->GetGuid());
    item.Set_PeriodID(GuidOf(s->fPeriod));
    item.Set_Code(Clean(s->GetSessionCode()));
    item.Set_Name(Clean(s->GetSessionName()));
    item.Set_Precedes(s->fPrecedes);
    item.Set_Load(s->GetLoad());
    item.Set_SessionNo(s->GetSessionNo());
  }
  return true;
}

bool SaveYardDuties() {
  // This list is walked directly and not through RecordsOf, so it needs its own null test. No list
  // counts as success with nothing to write.
  if (!YardDutyTDList) return true;
  for (const TYardDutyTD* d : *YardDutyTDList) {
    const auto item = Target().AddYardDuty(d->GetGuid());
    item.Set_YardDutyAreaID(GuidOf(d->fArea));
    item.Set_YardDutySessionID(GuidOf(d->fYardDutySession));
    item.Set_TeacherID(GuidOf(d->fTeacher));
    item.Set_Load(d->fLoad);
  }
  return true;
}

bool SaveTeacherYardDutyUnavailables() {
  for (TTeacherTD* t : RecordsOf(TeacherTDList))
    for (const TYardDutySessionUnavailableTD* u : t->_ListYardDutySessionsUnavailable) {
      const auto item = Target().AddTeacherYardDutyUnavailable(t->GetGuid());
      item.Set_YardDutySessionID(GuidOf(u->fYardDutySession));
      item.Set_Unavailable(u->fNotAtSchool);
    }
  return true;
}

bool SaveClassGroups() {
  for (TClassGroupTD* c : RecordsOf(ClassGroupTDList)) {
    const auto item = Target().AddClassGroup(c->GetGuid());
    item.Set_RollClassID(GuidOf(c->fRollClass));
    item.Set_RollClassBlock(Clean(c->Block()));
    item.Set_Load(c->fLoad);
    item.Set_Periods(c->fPeriods);
    item.Set_Doubles(c->fDoubles);
    item.Set_Triples(c->fTriples);
    item.Set_Quadruples(c->fQuadruples);
    item.Set_ColourCode(c->fColourNo);
  }
  return true;
}

// Classes are reached through their class groups, so a class that belongs to no class group in the
// list is not written. The class group's guid goes into each row to restore the link.
bool SaveCourses() {
  for (TClassGroupTD* classGroup : RecordsOf(ClassGroupTDList))
    for (TClassTD* c : classGroup->ListClasses()) {
      const auto item = Target().AddCourse(c->GetGuid());
      item.Set_ClassGroupID(classGroup->GetGuid());
      // Teacher, room and faculty are set only when present, while the class name id below is set
      // in either case and is empty when there is none.
      if (c->fTeacher) item.Set_TeacherID(c->fTeacher->GetGuid());
      if (c->fRoom) item.Set_RoomID(c->fRoom->GetGuid());
      if (c->fFaculty) item.Set_FacultyID(c->fFaculty->GetGuid());
      item.Set_TeacherShare(c->TeacherShare());
      item.Set_RoomShare(c->RoomShare());
      item.Set_ClassID(GuidOf(c->fClassName));
      item.Set_Row(c->GetRow());
      item.Set_SiteNo(c->GetSiteNo());
    }
  return true;
}

bool SaveMeetings() {
  for (TMeetingTD* m : RecordsOf(MeetingTDList)) {
    const auto item = Target().AddMeeting(m->GetGuid());
    item.Set_Code(Clean(m->GetCode()));
    item.Set_Name(Clean(m->GetName()));
    item.Set_Load(m->fLoad);
    // The teacher's guid comes first here and the meeting's second, unlike the room and reference
    // calls in SaveRUR, where the owner comes first. Swapped arguments would still compile, since
    // both are strings.
    for (const TTeacherTD* teacher : m->_ListTeachers) Target().AddMeetingTeacher(GuidOf(teacher), m->GetGuid());
  }
  return true;
}

bool SaveUnscheduledDuties() {
  for (TUnscheduledDutyTD* d : RecordsOf(UnscheduledDutyTDList)) {
    const auto item = Target().AddUnscheduledDuty(d->GetGuid());
    item.Set_TeacherID(GuidOf(d->fTeacher));
    item.Set_Code(Clean(d->GetCode()));
    item.Set_Name(Clean(d->GetName()));
    item.Set_Load(d->fLoad);
  }
  return true;
}

bool SaveTeacherUnavailables() {
  for (TTeacherTD* t : RecordsOf(TeacherTDList))
    for (TPeriodUnavailableTD* u : t->_ListPeriodsUnavailable) {
      const auto item = Target().AddTeacherUnavailable(t->GetGuid());
      item.Set_PeriodID(GuidOf(u->fPeriod));
      item.Set_Reason(Clean(u->GetReason()));
      item.Set_Unavailable(!u->fNotAtSchool);
    }
  return true;
}

bool SaveRoomUnavailables() {
  for (TRoomTD* r : RecordsOf(RoomTDList))
    for (TPeriodUnavailableTD* u : r->_ListPeriodsUnavailable) {
      const auto item = Target().AddRoomUnavailable(r->GetGuid());
      item.Set_PeriodID(GuidOf(u->fPeriod));
      item.Set_Reason(Clean(u->GetReason()));
    }
  return true;
}

bool SaveYardDutyAreaUnavailables() {
  for (TTeacherTD* t : RecordsOf(TeacherTDList))
    for (const TYardDutyAreaTD* area : t->_ListUnavailableYardDutyAreas)
      Target().AddYardDutyAreaUnavailable(t->GetGuid(), GuidOf(area));
  return true;
}

// Shared by the ordinary and the blocking allocations, which have the same fields but go to
// different families. The link stored is the guid of the group's class group, not of the group
// itself. The group must not be null.
void SavePeriodAllocations(const TPeriodAllocatedTDList& list, TGroupTD* group, bool blocking) {
  const QString classGroup = GuidOf(group->ClassGroup());
  for (const TPeriodAllocatedTD* a : list) {
    if (blocking) {
      const auto item = Target().AddBlockingAllocation(a->GetGuid());
      item.Set_ClassGroupID(classGroup);
      item.Set_PeriodID(GuidOf(a->fPeriod));
      item.Set_Manual(a->fManual);
    } else {
      const auto item = Target().AddAllocation(a->GetGuid());
      item.Set_ClassGroupID(classGroup);
      item.Set_PeriodID(GuidOf(a->fPeriod));
      item.Set_Manual(a->fManual);
    }
  }
}

bool SaveAllocations() {
  for (TGroupTD* g : RecordsOf(GroupTDList)) SavePeriodAllocations(g->_ListPeriodsAllocated, g, false);
  return true;
}

// The blocking list is held by pointer and can be absent, in which case the group is skipped. The
// ordinary list in SaveAllocations is a plain member and needs no such test.
bool SaveBlockingAllocations() {
  for (TGroupTD* g : RecordsOf(GroupTDList))
    if (g->_ListBlockPeriodsAllocated) SavePeriodAllocations(*g->_ListBlockPeriodsAllocated, g, true);
  return true;
}

// These rows are added under the period's guid, with the class group as a field. The teacher, room
// and meeting versions do the reverse: the owner is the key and the period is the field.
bool SaveGroupUnavailables() {
  for (TGroupTD* g : RecordsOf(GroupTDList))
    for (TPeriodUnavailableTD* u : g->_ListPeriodsUnavailable) {
      const auto item = Target().AddGroupPeriodUnavailable(GuidOf(u->fPeriod));
      item.Set_ClassGroupID(GuidOf(g->ClassGroup()));
      item.Set_Reason(Clean(u->GetReason()));
    }
  return true;
}

// A meeting without a period still gets a row, with an empty period id. IfSaveMeetingAllocations
// relies on this: it compares an unplaced meeting with that empty id.
bool SaveMeetingAllocations() {
  for (TMeetingTD* m : RecordsOf(MeetingTDList)) {
    const auto item = Target().AddMeetingAllocation(m->GetGuid());
    item.Set_PeriodID(GuidOf(m->fPeriod));
    item.Set_Manual(m->fManualAllocation);
  }
  return true;
}

bool SaveMeetingUnavailables() {
  for (TMeetingTD* m : RecordsOf(MeetingTDList))
    for (TPeriodUnavailableTD* u : m->_ListPeriodsUnavailable) {
      const auto item = Target().AddMeetingUnavailable(m->GetGuid());
      item.Set_PeriodID(GuidOf(u->fPeriod));
      item.Set_Reason(Clean(u->GetReason()));
    }
  return true;
}

// Each meeting gets one row, also when it has no column set, and the manual flag is true for all
// of them.
bool SaveMeetingPreallocations() {
  for (TMeetingTD* m : RecordsOf(MeetingTDList)) {
    const auto item = Target().AddMeetingPreallocation(m->GetGuid());
    // The column is stored by its order number and not by guid, and IfSaveMeetingPreallocations
    // compares the same number.
    item.Set_ColumnNo(TBaseName::OrderNoOf(m->fColPeriod));
    item.Set_Manual(true);
  }
  return true;
}

// One edit of a class, as the file and the change test see it.
struct TEditView {
  // Borrowed from the class's own lists. It dangles once RemoveEdit has run for this edit, so a
  // view must not be kept across a removal.
  TBase* edit;
  TPeriodTD* period;
  // One letter naming the list the edit came from: "R" room, "T" teacher, "C" class name.
  // RemoveEdit picks its cast by it, and the same letter is stored in the file.
  const char* type;
  QString code;
};

// Merges the three typed edit lists of a class into one, rooms first, then teachers, then class
// names. The result is a snapshot: edits added or removed later do not show in it.
QList<TEditView> EditsOf(TClassTD* c) {
  QList<TEditView> edits;
  for (TClassRoomEditTD* e : c->_ListClassRoomEdits) edits.append({e, e->fPeriod, "R", EditCode(e->fRoom)});
  for (TClassTeacherEditTD* e : c->_ListClassTeacherEdits) edits.append({e, e->fPeriod, "T", EditCode(e->fTeacher)});
  for (TClassNameEditTD* e : c->_ListClassNameEdits) edits.append({e, e->fPeriod, "C", EditCode(e->fClassName)});
  return edits;
}

// Takes one edit out of its class (the edit is destroyed).
void RemoveEdit(TClassTD* c, const TEditView& e) {
  // The casts are valid only because EditsOf pairs each letter with the matching edit type. A
  // letter set wrongly would cast to an unrelated class.
  if (e.type[0] == 'R') c->_ListClassRoomEdits.Remove(static_cast<TClassRoomEditTD*>(e.edit));
  if (e.type[0] == 'T') c->_ListClassTeacherEdits.Remove(static_cast<TClassTeacherEditTD*>(e.edit));
  if (e.type[0] == 'C') c->_ListClassNameEdits.Remove(static_cast<TClassNameEditTD*>(e.edit));
}

// An edit at a period its group no longer has goes, with every edit of the group at that period.
void DropStaleEdits(TClassTD* c, TGroupTD* group) {
  // Handles one stale edit per pass and then reads the lists again, since a removal can destroy
  // other edits held in the snapshot. Take a room edit and a teacher edit at a dropped period: the
  // first pass finds the room edit, and the next starts from whatever is left. The loop ends when
  // no stale edit is found.
  for (;;) {
    const QList<TEditView> edits = EditsOf(c);
    // An edit is stale if its period is null or no longer allocated to the group. Without a group
    // each edit of the class is stale, so all of them go.
    const auto stale = std::find_if(edits.cbegin(), edits.cend(), [group](const TEditView& e) {
      return !group || !e.period || !group->IfPeriodAllocated(e.period);
    });
    if (stale == edits.cend()) return;
    // Kept for comparing addresses only. DeletePeriodEdits may already have destroyed the edit, so
    // it must not be dereferenced from here on.
    const TBase* edit = stale->edit;
    // Needs both a group and a period; otherwise only the edit itself is taken out by the loop
    // below. That loop also covers the case where the edit is still in the class after this call,
    // and finds nothing if it has gone.
    if (group && stale->period) group->DeletePeriodEdits(stale->period);
    for (const TEditView& e : EditsOf(c))
      if (e.edit == edit) RemoveEdit(c, e);
  }
}

// Saving is not read-only here: stale edits are removed from the model itself before the rest are
// written, also when the save goes to a file other than the project's own.
bool SaveTimetableEdit() {
  for (TClassGroupTD* classGroup : RecordsOf(ClassGroupTDList))
    for (TClassTD* c : classGroup->ListClasses().ItemList()) {
      DropStaleEdits(c, classGroup->GetGroup());
      for (const TEditView& e : EditsOf(c)) {
        const auto item = Target().AddTimetableEdit(e.edit->GetGuid());
        item.Set_ClassGroupID(classGroup->GetGuid());
        item.Set_PeriodID(GuidOf(e.period));
        item.Set_Type_(QString::fromLatin1(e.type));
        item.Set_Row(c->GetRow());
        item.Set_ItemCode(Clean(e.code));
      }
    }
  return true;
}

// Writes the finished timetable as flat rows, one for each allocated period, class group and
// class. A group with 5 allocated periods and two class groups holding 1 and 2 classes gives 5 × 3
// = 15 rows. A group with no allocations gives none.
bool SaveTimetables() {
  for (TGroupTD* g : RecordsOf(GroupTDList)) {
    const QList<TPeriodAllocatedTD*> allocations = g->_ListPeriodsAllocated.ItemList();
    const QList<TClassGroupTD*> classGroups = g->GetListClassGroups();
    for (const TPeriodAllocatedTD* a : allocations)
      for (TClassGroupTD* classGroup : classGroups)
        for (TClassTD* c : classGroup->ListClasses().ItemList()) {
          // The rows have no counterpart record in the model, so each save gives them new guids.
          // Nothing may rely on these ids staying the same from one save to the next.
          const auto item = Target().AddTimetable(Platform::NewGuidText());
          item.Set_RollClassID(GuidOf(classGroup->fRollClass));
          item.Set_PeriodID(GuidOf(a->fPeriod));
          // Class name, room and teacher are asked for at this period, whereas SaveCourses stores
          // the class's own fields.
          item.Set_ClassID(GuidOf(c->ClassNameFromPeriod(a->fPeriod)));
          item.Set_RoomID(GuidOf(c->RoomFromPeriod(a->fPeriod)));
          item.Set_TeacherID(GuidOf(c->TeacherFromPeriod(a->fPeriod)));
        }
  }
  return true;
}

bool SaveCompareFiles() {
  for (TTeacherFileTD* f : RecordsOf(TeacherFileTDList)) {
    const auto item = Target().AddCompareFile(f->GetGuid());
    item.Set_FileName(Clean(f->fFileName));
    item.Set_Weight(f->fWeight);
  }
  return true;
}

// Writes one row per class group in each set, repeating the band's guid: 2 sets of 3 class groups
// give 6 rows. A band with no class group in any set leaves no trace in the file.
bool SaveBands() {
  for (TBandTD* b : RecordsOf(BandTDList))
    for (const TBandSetTD* set : b->_ListBandSets)
      for (const TClassGroupTD* classGroup : set->_ListClassGroups) {
        const auto item = Target().AddBand(b->GetGuid());
        item.Set_ClassGroupID(GuidOf(classGroup));
        item.Set_SetNo(set->fSetNo);
        item.Set_BandNo(b->GetOrderNo());
      }
  return true;
}

// Only the classes produce rows, and the faculty is repeated on each. A record with an empty class
// list is therefore not written.
bool SaveSameTeachers() {
  for (TSameTeacherTD* s : RecordsOf(SameTeacherTDList))
    for (const TClassTD* c : s->_ListClasses) {
      const auto item = Target().AddSameTeacher(s->GetGuid());
      item.Set_FacultyID(GuidOf(s->fFaculty));
      item.Set_CourseID(GuidOf(c));
    }
  return true;
}

bool SaveAdjacentAllocations() {
  for (TAdjacentAllocationTD* a : RecordsOf(AdjacentAllocationTDList)) {
    const auto item = Target().AddAdjacentAllocation(a->GetGuid());
    item.Set_Name(Clean(a->GetName()));
    item.Set_Doubles(a->fDoubles);
    item.Set_Triples(a->fTriples);
    item.Set_Quadruples(a->fQuads);
    item.Set_TwoPeriods(a->fTwoPeriods);
    item.Set_ThreePeriods(a->fThreePeriods);
    item.Set_FourPeriods(a->fFourPeriods);
    const int moreFour = TAdjacentAllocationTD::GetMoreFourPeriods(a);
    item.Set_MoreFourPeriods(moreFour);
    // A yes/no companion to the value above: 3 is stored with 1, while 0 or a negative value is
    // stored with 0.
    item.Set_MoreFourPeriodsNo(moreFour < 1 ? 0 : 1);
    item.Set_CanExceed(a->fCanExceed);
    for (TGroupTD* group : a->_ListGroups)
      Target().AddAdjacentAllocationGroup(a->GetGuid()).Set_GroupID(GuidOf(group->ClassGroup()));
  }
  return true;
}

bool SaveStudentFiles() {
  for (TStudentFileTD* f : RecordsOf(StudentFileTDList)) {
    const auto item = Target().AddStudentFile(f->GetGuid());
    item.Set_FileName(Clean(f->GetFileName()));
    item.Set_Lines(Clean(f->GetLineNumbers()));
  }
  return true;
}

// The copy of the students and their lessons is kept only while a student file is linked.
bool StudentCopyKept() { return StudentFileTDList && !StudentFileTDList->IsEmpty(); }

// A student's fields as the Students family keeps them.
using TStudentField = std::pair<IXMLStudents_Student::TField, QString>;
// Used both to write the students and to compare them in IfSaveStudentCopy, so a field added here
// is saved and tested at once. The values are already cleaned, which lets the test compare them
// directly with the stored text. House, year level and the other sets are kept by name, not by
// guid.
QList<TStudentField> StudentFields(const TStudentTD* s) {
  using R = IXMLStudents_Student;
  return {{R::f_Code, Clean(s->GetCode())},
          {R::f_FirstName, Clean(s->fFirstName)},
          {R::f_PreferredName, Clean(s->fPreferredName)},
          {R::f_MiddleName, Clean(s->fMiddleName)},
          {R::f_FamilyName, Clean(s->fFamilyName)},
          {R::f_Gender, Clean(s->fGender)},
          {R::f_Email, Clean(s->fEmail)},
          {R::f_House, Clean(TStudentSet::NameOf(s->fHouseSet))},
          {R::f_RollClass, Clean(TStudentSet::NameOf(s->fRollClassSet))},
          {R::f_YearLevel, Clean(TStudentSet::NameOf(s->fYearLevelSet))},
          {R::f_HomeGroup, Clean(TStudentSet::NameOf(s->fHomeGroupSet))},
          {R::f_WCSet, Clean(TStudentSet::NameOf(s->fWebChoicesSet))},
          {R::f_BOSCode, Clean(s->fBOSCode)},
          {R::f_SpareField1, Clean(TStudentSet::NameOf(s->fSpareField1))},
          {R::f_SpareField2, Clean(TStudentSet::NameOf(s->fSpareField2))},
          {R::f_SpareField3, Clean(TStudentSet::NameOf(s->fSpareField3))}};
}

// A student's lessons as the StudentLessons family keeps them: lesson type, class code, roll class code;
// one for each roll class and class name.
struct TStudentLessonRow {
  QString type, classCode, rollClassCode;
  // Compares all three texts; IfSaveStudentCopy uses it to match a stored lesson with a fresh one.
  bool operator==(const TStudentLessonRow&) const = default;
};
// Gives the rows in the order of the student's class list. That order matters, because
// IfSaveStudentCopy compares row by row and would see the same lessons in another order as a
// change.
QList<TStudentLessonRow> StudentLessonRows(TStudentTD* s) {
  QList<TStudentLessonRow> rows;
  // Holds the pairs already produced, joined as roll class code, "#", class code. Two classes that
  // both give "10A#ENG" yield a single row, and its lesson type is that of the class met first.
  QSet<QString> written;
  for (TClassTD* c : s->GetListClasses()) {
    const TClassNameTD* name = c->GetClassName();
    // A class without a class name has no code to store and gives no lesson.
    if (!name) continue;
    const QString rollClass = TBaseName::CodeOf(c->GetClassGroup() ? c->GetClassGroup()->fRollClass : nullptr);
    if (written.contains(rollClass + QLatin1Char('#') + name->GetCode())) continue;
    written.insert(rollClass + QLatin1Char('#') + name->GetCode());
    rows.append({s->ClassType(c), name->GetCode(), rollClass});
  }
  return rows;
}

bool SaveStudents() {
  // With no student file linked the family stays empty, and that is a success: returning false
  // would stop the rest of the chain.
  if (!StudentCopyKept()) return true;
  for (TStudentTD* s : RecordsOf(StudentTDList)) {
    const auto item = Target().AddStudent(s->GetGuid());
    // Each value is written through its field descriptor, the same table IfSaveStudentCopy reads
    // with, so there is no separate setter call to keep in step.
    for (const auto& [field, value] : StudentFields(s)) item.WriteText(IXMLStudents_Student::kFields[field], value);
  }
  return true;
}

bool SaveStudentLessons() {
  if (!StudentCopyKept()) return true;
  for (TStudentTD* s : RecordsOf(StudentTDList))
    for (const TStudentLessonRow& row : StudentLessonRows(s)) {
      const auto item = Target().AddStudentLesson(s->GetGuid());
      // Left empty for each lesson; the lesson is described by the type and the two codes below.
      item.Set_CourseID(QString());
      item.Set_LessonType(row.type);
      item.Set_ClassCode(row.classCode);
      item.Set_RollClassCode(row.rollClassCode);
    }
  return true;
}

// Runs the writers while every earlier one succeeded; the progress takes its steps whatever happens.
class TWriterChain {
public:
  // If the second of three writers returns false, the third is not called, and neither is any
  // writer in later Run calls. Those calls still move the progress bar unless step is false.
  void Run(std::initializer_list<bool (*)()> writers, bool step = true) {
    for (bool (*writer)() : writers)
      if (fOk) fOk = writer();
    if (step) Progress().PBarPosUp();
  }
  bool Ok() const { return fOk; }

private:
  // Never returns to true once a writer has failed, since it is assigned only while it is still
  // true.
  bool fOk = true;
};

// Each Run is one step of the progress bar, so the grouping sets the pace of the bar and not what
// is written. SaveTimetableEdit runs before SaveTimetables, so stale edits have already left the
// model when the timetable rows are worked out.
bool BuildDocument() {
  TWriterChain chain;
  chain.Run({SaveSettings, SaveFacultyGroups, SaveFaculties});
  chain.Run({SaveTeachers, SaveCompareFiles});
  chain.Run({SaveYearLevels, SaveRooms});
  chain.Run({SaveClasses, SaveMRCGs});
  chain.Run({SaveRollClasses, SaveRUR});
  chain.Run({SaveFacultyTeacher, SaveBands, SaveDays});
  chain.Run({SavePeriods, SaveYardDutyAreas});
  chain.Run({SaveYardDutySessions, SaveYardDuties});
  chain.Run({SaveTeacherYardDutyUnavailables, SaveClassGroups});
  chain.Run({SaveCourses, SaveMeetings});
  chain.Run({SaveUnscheduledDuties, SaveTeacherUnavailables});
  chain.Run({SaveRoomUnavailables, SaveYardDutyAreaUnavailables});
  chain.Run({SaveAllocations, SaveBlockingAllocations});
  chain.Run({SaveGroupUnavailables, SaveMeetingAllocations});
  chain.Run({SaveMeetingUnavailables, SaveMeetingPreallocations});
  chain.Run({TSaveTDControl::SavePublishedTimetables, SaveTimetableEdit});
  chain.Run({SaveSameTeachers, SaveAdjacentAllocations});
  chain.Run({SaveStudentFiles, SaveTimetables});
  chain.Run({SaveStudents});
  chain.Run({SaveStudentLessons});
  return chain.Ok();
}

}  // namespace

// True for the project's own path and for the same path with the extension replaced by .tdf9. With
// a project file "school.v2.tdf", the target "school.v2.tdf9" in the same folder is its own too,
// since only the last extension is dropped. Paths are made absolute and then compared as text, so
// a difference in letter case makes another file. No project, no project path or an empty target
// gives false.
bool IsOwnTimetableFile(const QString& filePath) {
  if (!Project || Project->GetFileTD().isEmpty() || filePath.isEmpty()) return false;
  const QFileInfo own(Project->GetFileTD());
  const QFileInfo target(filePath);
  const QString asTdf9 = QFileInfo(own.dir(), own.completeBaseName() + QStringLiteral(".tdf9")).absoluteFilePath();
  return target.absoluteFilePath() == own.absoluteFilePath() || target.absoluteFilePath() == asTdf9;
}

// Builds the whole document first and writes the file only if each writer succeeded, so a failed
// writer leaves the target file untouched. Returns false on any failure and lets no exception from
// the build or the write escape.
bool TSaveTDControl::SaveData(const QString& filePath) {
  TProgress& progress = Progress();
  const bool own = IsOwnTimetableFile(filePath);
  // Declared outside the try block so that it outlives the write and stays valid for as long as
  // gTarget points to it.
  std::unique_ptr<TTDDataModelMapper> privateMapper;
  bool result = false;
  try {
    progress.PBarSetUp(QStringLiteral("Saving"), QStringLiteral("Please wait..."), 24);
    progress.PBarPosUp();
    if (own) {
      // A save to the project's own file replaces the global document, which from then on is what
      // the change tests compare with.
      NewTDDataModelMapper();
      gTarget = nullptr;
    } else {
      // A save elsewhere is built apart, so the global document still stands for the project's own
      // file and the change tests keep their meaning.
      privateMapper = std::make_unique<TTDDataModelMapper>();
      gTarget = privateMapper.get();
    }
    progress.PBarPosUp();
    // Without MiscTD there is no model to save: nothing is built or written, and the result stays
    // false.
    if (MiscTD && BuildDocument()) result = Target().Save(filePath);
    progress.PBarPosUp();
    // Only a successful save to the project's own file clears the change marks. After a copy saved
    // elsewhere, the project still counts as unsaved.
    if (result && own) ResetListsTDChanges();
  } catch (...) {
    ShowInfo(QString::fromLatin1(kTDSaveError));
    result = false;
  }
  // The held document is now the model's, not the file's: the changes stay marked as unsaved.
  if (!result && own && Project) Project->fDataHasChangedTD = true;
  // Reached on success and failure alike, because the handler above catches everything. Left set,
  // the pointer would refer to a mapper that is destroyed on return.
  gTarget = nullptr;
  progress.Close();
  return result;
}

// Writes to the global document and not to Target(), so CreateFile has to renew that document
// first.
bool TSaveTDControl::SaveSettingDefaults() {
  const IXMLSettings s = TDDataModelMapper().GetTimetableDevelopmentDataModel().Get_Settings();
  s.WriteNewFileValues(Serial(QDateTime::currentDateTime()));
  // A new model keeps maximum day spread on; the file says so, so that it opens unchanged.
  s.Set_MaxDaySpread(true);
  return true;
}

// Replaces the global document even if the write then fails. Unlike SaveData it shows no message;
// the caller learns of a failure only from the result.
bool TSaveTDControl::CreateFile(const QString& filePath) {
  try {
    NewTDDataModelMapper();
    SaveSettingDefaults();
    return TDDataModelMapper().Save(filePath);
  } catch (...) {
    return false;
  }
}

// The records are added without a guid, which is why IfSavePublishedTimetables has to pair them by
// archive name and order. Being public, this can also run outside SaveData, and then it adds to
// the global document.
bool TSaveTDControl::SavePublishedTimetables() {
  const TPublishedTimetableList* history = PublishedTimetablesList();
  for (int i = 0; i < history->Count(); ++i) {
    const TPublishedTimetable* p = history->Items(i);
    const auto item = Target().AddPublishedTimetable();
    item.Set_TimetableName(p->fTimetableName);
    item.Set_ArchiveName(p->fArchiveName);
    // An empty folder is left out of the record instead of being written as empty text.
    if (!p->fFolder.isEmpty()) item.Set_Folder(p->fFolder);
    if (!p->fQVFolder.isEmpty()) item.Set_QVFolder(p->fQVFolder);
    item.Set_PublishDate(Serial(p->fPublishDate));
    item.Set_StartDate(Serial(p->fStartDate));
    item.Set_Comments(p->fComments);
    item.Set_Deleted(p->fDeleted);
    item.Set_PublishedTimetableGroup(p->fPublishedTimetableGroup);
  }
  return true;
}

// ---- change detection ----------------------------------------------------------------------------------

namespace {

// The timetable lists whose changed flags count, in the order they are tested.
QList<TBaseNameList*> ChangeFlaggedLists() {
  // Shared by the test and the reset, so a list added here is covered by both. Entries may be
  // null, and both callers check for that. YardDutyTDList is not among them; IfSaveYardDuties
  // compares its contents instead.
  return {AdjacentAllocationTDList, BandTDList,        ClassGroupTDList,      ClassNameTDList,    DayTDList,
          FacultyGroupTDList,       FacultyTDList,     GroupTDList,           MeetingTDList,      MRCGTDList,
          PeriodTDList,             RollClassTDList,   RoomTDList,            RURTDList,          SameTeacherTDList,
          StudentFileTDList,        StudentTDList,     TeacherFileTDList,     TeacherTDList,      UnscheduledDutyTDList,
          YardDutyAreaTDList,       YardDutySessionTDList, YearLevelTDList};
}

// The change tests use this and not Target(), so they compare with the global document whatever a
// save has been building.
TTDDataModelMapper& Loaded() { return TDDataModelMapper(); }

// Dates as the user's regional format shows them.
QString DateText(const QDateTime& value) {
  // Two times that look the same in the short format count as equal, so a difference too small to
  // be shown is no change. An invalid date gives empty text, and two invalid dates therefore
  // match.
  return value.isValid() ? QLocale().toString(value, QLocale::ShortFormat) : QString();
}

}  // namespace

bool SaveTDActive = false;

// The quick test, reading flags only: the project's flag, then each list's, then the students'
// class changes. The first one set decides.
bool IfListsTDChanged() {
  if (Project && Project->fDataHasChangedTD) return true;
  for (const TBaseNameList* list : ChangeFlaggedLists())
    if (list && list->fChanged) return true;
  return StudentTDList && StudentTDList->StudentClassChanges();
}

// Must clear everything IfListsTDChanged looks at; a flag left set would make IfSave report
// changes right after a good save.
void ResetListsTDChanges() {
  if (Project) Project->fDataHasChangedTD = false;
  for (TBaseNameList* list : ChangeFlaggedLists())
    if (list) list->SetChanged(false);
  if (StudentTDList) StudentTDList->ResetStudentClassChanges();
}

// Answers without writing anything. NotReady takes precedence over Changes, so a model whose MRCGs
// fail their check is reported as such whether or not it was edited.
TTDSaveState TSaveTDControl::IfSave() {
  // Pending events run before anything is tested, so whatever they change in the model is part of
  // the answer. There is nothing to process without an application object.
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
  if (!MiscTD) return TTDSaveState::NoChanges;
  if (!CheckMRCGsSaveReady()) return TTDSaveState::NotReady;
  if (IfListsTDChanged()) return TTDSaveState::Changes;
  try {
    // Runs only when no flag is set and stops at the first difference, to catch changes that
    // reached the model without marking a list.
    for (bool (*differs)() : {IfSaveSettings, IfSaveClassGroups, IfSaveCourses, IfSaveCompareFiles, IfSaveYardDuties,
                              IfSaveMeetingAllocations, IfSaveMeetingPreallocations, IfSaveTimetableEdit,
                              IfSavePublishedTimetables})
      if (differs()) return TTDSaveState::Changes;
  } catch (...) {
    // A comparison that cannot be made is no proof that the file holds the model.
    return TTDSaveState::Changes;
  }
  return TTDSaveState::NoChanges;
}

namespace {

// True at the first setting that differs. The allocation and blocking times are compared as
// displayed text, not as raw serials. The const_cast is there because GetNoSites is not a const
// method. A getter may throw on a value it cannot read, and IfSaveSettings turns that into a
// change.
bool SettingsDiffer(const IXMLSettings& s, const TMiscTD* m) {
  return s.Get_ConsecutivePeriods() != m->fConsecutivePeriods ||
         s.Get_ProposedTeacherLoad() != m->fTeacherProposedLoad || s.Get_Lopsided() != !m->GetOptimiseSpreadStored() ||
         s.Get_TimetableNotice() != m->fTimetableNotice || s.Get_PeriodsTeachersOff() != m->fPeriodsTeacherOff ||
         s.Get_LoadMinutes() != m->fLoadMinutes || s.Get_DefaultSuffixLength() != m->fDefaultSuffixLength ||
         s.Get_MoveBetweenSites() != m->fSiteMove || s.Get_MaxDaySpread() != m->fMaxDaySpread ||
         s.Get_Successive2Periods() != m->fSuccessive2Periods ||
         s.Get_Successive3Periods() != m->fSuccessive3Periods ||
         DateText(XMLValue::DateTimeFromSerial(s.Get_Allocation())) != DateText(m->fLastAllocation) ||
         DateText(XMLValue::DateTimeFromSerial(s.Get_Blocking())) != DateText(m->fLastBlocking) ||
         s.Get_SiteNo() != const_cast<TMiscTD*>(m)->GetNoSites() ||
         s.Get_TeacherSpareFieldTitle1() != m->fTeacherSpareField1 ||
         s.Get_TeacherSpareFieldTitle2() != m->fTeacherSpareField2 ||
         s.Get_TeacherSpareFieldTitle3() != m->fTeacherSpareField3 ||
         s.Get_StudentSpareFieldTitle1() != m->fStudentSpareField1 ||
         s.Get_StudentSpareFieldTitle2() != m->fStudentSpareField2 ||
         s.Get_StudentSpareFieldTitle3() != m->fStudentSpareField3 ||
         s.Get_OptionSpareFieldTitle() != m->fOptionSpareField ||
         s.Get_DOLastPublishFolder() != m->fDefaultDOArchivePath;
}

}  // namespace

// With no settings in the model there is nothing that could differ, so the answer is false.
bool TSaveTDControl::IfSaveSettings() {
  const TMiscTD* m = MiscTD;
  if (!m) return false;
  const IXMLSettings s = Loaded().GetTimetableDevelopmentDataModel().Get_Settings();
  // A setting the loaded document lacks, or holds no value of its kind, counts as a change.
  for (const TXMLField& field : IXMLSettings::kFields)
    if (field.access == TXMLAccess::Ordinary && !s.HasField(field)) return true;
  try {
    return SettingsDiffer(s, m);
  } catch (...) {
    return true;
  }
}


// Looks up each class group of the model by guid in the loaded document; one that is not there is
// new and counts as a change. The loop follows the model's side only, so a record left only in the
// document is a matter for the changed flag tested first.
bool TSaveTDControl::IfSaveClassGroups() {
  if (!ClassGroupTDList) return false;
  if (ClassGroupTDList->fChanged) return true;
  const auto& loaded = Loaded().GetClassGroupMapper();
  for (TClassGroupTD* c : RecordsOf(ClassGroupTDList)) {
    const IXMLClassGroups_ClassGroup item = loaded.Value(c->GetGuid());
    if (item.IsNull()) return true;
    if (item.Get_RollClassID() != GuidOf(c->fRollClass) || item.Get_RollClassBlock() != c->Block() ||
        item.Get_Load() != c->fLoad || item.Get_Periods() != c->fPeriods || item.Get_Doubles() != c->fDoubles ||
        item.Get_Triples() != c->fTriples || item.Get_Quadruples() != c->fQuadruples ||
        item.Get_ColourCode() != c->fColourNo)
      return true;
  }
  return false;
}

bool TSaveTDControl::IfSaveCourses() {
  if (!ClassGroupTDList) return false;
  if (ClassGroupTDList->fChanged) return true;
  const auto& loaded = Loaded().GetCourseMapper();
  for (TClassGroupTD* classGroup : RecordsOf(ClassGroupTDList))
    for (TClassTD* c : classGroup->ListClasses()) {
      const IXMLCourses_Course item = loaded.Value(c->GetGuid());
      if (item.IsNull()) return true;
      // The class group id is compared as well, so a class moved to another class group is found
      // even if its own fields are the same.
      if (item.Get_ClassGroupID() != classGroup->GetGuid() || item.Get_TeacherID() != GuidOf(c->fTeacher) ||
          item.Get_RoomID() != GuidOf(c->fRoom) || item.Get_FacultyID() != GuidOf(c->fFaculty) ||
          item.Get_ClassID() != GuidOf(c->fClassName) || item.Get_Row() != c->GetRow() ||
          item.Get_SiteNo() != c->GetSiteNo())
        return true;
    }
  return false;
}

bool TSaveTDControl::IfSaveStudentCopy() {
  if (!StudentCopyKept()) return false;
  const auto& students = Loaded().GetStudentMapper();
  // Catches removed students, whom the loop over the model's students below would never meet.
  if (students.Count() != StudentTDList->Count()) return true;
  const auto& lessons = Loaded().GetStudentLessonMapper();
  int lessonCount = 0;
  // Stored lessons are kept in one list per student; this adds up the sizes of all the lists for
  // the final comparison.
  lessons.ForEachList([&](const auto& list) { lessonCount += list.Count(); });
  int written = 0;
  for (TStudentTD* s : RecordsOf(StudentTDList)) {
    const IXMLStudents_Student item = students.Value(s->GetGuid());
    if (item.IsNull()) return true;
    for (const auto& [field, value] : StudentFields(s))
      if (item.ReadText(IXMLStudents_Student::kFields[field]) != value) return true;
    const QList<TStudentLessonRow> rows = StudentLessonRows(s);
    written += int(rows.size());
    const auto* kept = lessons.Value(s->GetGuid());
    // A student without a stored list counts as having 0 lessons. Once the sizes agree, the loop
    // below can use kept without a test: it runs only if rows is not empty, and then kept cannot
    // be null.
    if ((kept ? kept->Count() : 0) != int(rows.size())) return true;
    for (int i = 0; i < rows.size(); ++i) {
      const auto& r = kept->Items(i);
      if (TStudentLessonRow{r.Get_LessonType(), r.Get_ClassCode(), r.Get_RollClassCode()} != rows[i]) return true;
    }
  }
  // Finds stored lessons filed under a guid that no student in the model has. If the students'
  // rows add up to 9 and the document holds 11, two are left over and the copy differs.
  return written != lessonCount;
}

// A null list counts as 0 files, so a document that still holds some is a change. Once the counts
// agree, finding each of the model's files by guid shows that both sides hold the same ones.
bool TSaveTDControl::IfSaveCompareFiles() {
  const auto& loaded = Loaded().GetCompareFileMapper();
  const int count = TeacherFileTDList ? TeacherFileTDList->Count() : 0;
  if (loaded.Count() != count) return true;
  for (TTeacherFileTD* f : RecordsOf(TeacherFileTDList)) {
    const IXMLComparisonFiles_ComparisonFile item = loaded.Value(f->GetGuid());
    if (item.IsNull() || item.Get_ComparisonFileID() != f->GetGuid() || item.Get_FileName() != f->fFileName ||
        item.Get_Weight() != f->fWeight)
      return true;
  }
  return false;
}

bool TSaveTDControl::IfSaveYardDuties() {
  const auto& loaded = Loaded().GetYardDutyMapper();
  const int count = YardDutyTDList ? YardDutyTDList->Count() : 0;
  if (loaded.Count() != count) return true;
  // Reached only when the document holds no yard duties either, so the two sides agree.
  if (!YardDutyTDList) return false;
  for (const TYardDutyTD* d : *YardDutyTDList) {
    const IXMLYardDuties_YardDuty item = loaded.Value(d->GetGuid());
    if (item.IsNull() || item.Get_YardDutyAreaID() != GuidOf(d->fArea) ||
        item.Get_YardDutySessionID() != GuidOf(d->fYardDutySession) || item.Get_TeacherID() != GuidOf(d->fTeacher) ||
        item.Get_Load() != d->fLoad)
      return true;
  }
  return false;
}

// The document keeps a list of rows per meeting, and one row with the meeting's current period is
// enough for a match. A meeting with no stored rows is passed over and does not count as a change
// here.
bool TSaveTDControl::IfSaveMeetingAllocations() {
  const auto& loaded = Loaded().GetMeetingAllocationMapper();
  for (TMeetingTD* m : RecordsOf(MeetingTDList)) {
    const auto* items = loaded.Value(m->GetGuid());
    if (!items) continue;
    bool found = false;
    for (const auto& item : *items) found = found || item.Get_PeriodID() == GuidOf(m->fPeriod);
    if (!found) return true;
  }
  return false;
}

// Works like the test for meeting allocations, but compares the column's order number; the manual
// flag is not compared because SaveMeetingPreallocations stores the same value for each meeting.
bool TSaveTDControl::IfSaveMeetingPreallocations() {
  const auto& loaded = Loaded().GetMeetingPreallocationMapper();
  for (TMeetingTD* m : RecordsOf(MeetingTDList)) {
    const auto* items = loaded.Value(m->GetGuid());
    if (!items) continue;
    bool found = false;
    for (const auto& item : *items) found = found || item.Get_ColumnNo() == TBaseName::OrderNoOf(m->fColPeriod);
    if (!found) return true;
  }
  return false;
}

// Reads the edits as they are and, unlike SaveTimetableEdit, drops no stale ones, so asking the
// question does not alter the model.
bool TSaveTDControl::IfSaveTimetableEdit() {
  const auto& loaded = Loaded().GetTimetableEditMapper();
  int edits = 0;
  for (TClassGroupTD* classGroup : RecordsOf(ClassGroupTDList))
    for (TClassTD* c : classGroup->ListClasses()) {
      const int row = c->GetRow();
      for (const TEditView& e : EditsOf(c)) {
        ++edits;
        const auto* items = loaded.Value(e.edit->GetGuid());
        if (!items) return true;
        bool found = false;
        // All five values must agree within the same stored row; matches spread over several rows
        // do not count.
        for (const auto& item : *items)
          found = found || (item.Get_ClassGroupID() == classGroup->GetGuid() && item.Get_PeriodID() == GuidOf(e.period) &&
                            item.Get_Type_() == QLatin1String(e.type) && item.Get_Row() == row &&
                            item.Get_ItemCode() == e.code);
        if (!found) return true;
      }
    }
  // By now each of the model's edits has been found, so a different total means the document holds
  // edits the model has lost. With 3 edits in the model and 4 stored, the answer is true.
  return loaded.Count() != edits;
}

bool TSaveTDControl::IfSavePublishedTimetables() {
  const auto& loaded = Loaded().GetPublishedTimetablesMapper();
  const TPublishedTimetableList* history = PublishedTimetablesList();
  // Records are paired with the stored ones in order: two publications within one second share a name.
  QHash<QString, QList<IXMLPublishedTimetables_PublishedTimetable>> byArchive;
  // Follows the key list so that records sharing an archive name stay in stored order, which the
  // pairing below depends on.
  for (const QString& key : loaded.fKeyList) {
    const auto item = loaded.Items(key);
    byArchive[item.Get_ArchiveName()].append(item);
  }
  // Counts how many records of each archive name have been paired so far, starting from 0. With
  // two records named "A", the first is compared with stored[0] and the second with stored[1]. If
  // only one "A" is stored, the second has no partner and is passed over.
  QHash<QString, int> used;
  for (int i = 0; i < history->Count(); ++i) {
    const TPublishedTimetable* p = history->Items(i);
    const QList<IXMLPublishedTimetables_PublishedTimetable> stored = byArchive.value(p->fArchiveName);
    const int n = used[p->fArchiveName]++;
    if (n >= stored.size()) continue;
    const auto& item = stored[n];
    if (item.Get_Comments() != p->fComments || item.Get_Deleted() != p->fDeleted ||
        !SameAsStored(item.Get_PublishDate(), p->fPublishDate) ||
        item.Get_PublishedTimetableGroup() != p->fPublishedTimetableGroup ||
        !SameAsStored(item.Get_StartDate(), p->fStartDate))
      return true;
  }
  return false;
}

namespace {

// The saver's answers for the save test, registered for as long as the program runs.
class TSaveTDPredicates final : public TTimetableSavePredicates {
public:
  // Registers the object's own address, so it must stay in place until the destructor withdraws
  // it; there is room for no second instance at the same time.
  TSaveTDPredicates() { RegisterTimetableSavePredicates(this); }
  ~TSaveTDPredicates() override { RegisterTimetableSavePredicates(nullptr); }
  bool IfSaveSettings() const override { return TSaveTDControl::IfSaveSettings(); }
  bool IfSaveYardDuties() const override { return TSaveTDControl::IfSaveYardDuties(); }
  bool IfSaveMeetingAllocations() const override { return TSaveTDControl::IfSaveMeetingAllocations(); }
  bool IfSaveMeetingPreallocations() const override { return TSaveTDControl::IfSaveMeetingPreallocations(); }
  bool IfSaveTimetableEdit() const override { return TSaveTDControl::IfSaveTimetableEdit(); }
};

// Never used by name: constructing it does the registration, so removing it would leave the save
// test without these answers. It is built during static initialisation, so the registration call
// must not need the application object or the model.
const TSaveTDPredicates gSavePredicates;

}  // namespace
