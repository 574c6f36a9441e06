// Reading, writing and change detection of the timetable file, on the sample school and small files.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <pugixml.hpp>
#include <cstring>
#include <map>
#include <utility>

#include "core/messages.h"
#include "core/the_number.h"
#include "files/xml/options/options_mapper.h"
#include "files/xml/options/read_so_control.h"
#include "files/xml/timetable/linked_options_file_test.h"
#include "files/xml/timetable/read_td_control.h"
#include "files/xml/timetable/save_td_control.h"
#include "files/xml/timetable/timetable_file_fixture_test.h"
#include "files/xml/timetable/timetable_mapper.h"
#include "timetable/model/timetable_save_predicates.h"
#include "files/xml/hand_edits_test.h"
#include "files/xml/xml_values.h"
#include "options/model/line_so.h"
#include "platform/file_services.h"
#include "platform/modal_service.h"
#include "platform/special_folders.h"
#include "core/reg_core.h"
#include "timetable/model/mrcg_checks.h"
#include "ui/frame/notes_form.h"
#include "core/project.h"
#include "testing/scripted_responder.h"
#include "testing/source_files.h"
#include "testing/test_environment.h"
#include "timetable/model/adjacent_allocation_td.h"
#include "timetable/model/band_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_allocations_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/methods_removal_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/rur_td.h"
#include "timetable/model/same_teacher_td.h"
#include "timetable/model/student_file_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

namespace {

// Gives an empty array when the file cannot be opened, so a missing file shows up as a failed
// content check in the caller. The callers assert the save or the copy first, which keeps an empty
// result from passing for a real one.
QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A save's bytes without what every save writes afresh.
QByteArray WithoutFreshValues(QByteArray bytes) {
  // Cuts the two values down to the self-closing form instead of removing the elements, so their
  // presence and place still count in a comparison. The pattern [^<]* stops at the next tag, so a
  // match cannot run over into a neighbouring element, and an element that is already empty comes
  // out the same.
  QString text = QString::fromUtf8(bytes);
  text.replace(QRegularExpression("<DateModified>[^<]*</DateModified>"), "<DateModified/>");
  text.replace(QRegularExpression("<TimetableID>[^<]*</TimetableID>"), "<TimetableID/>");
  return text.toUtf8();
}

// Links are compared by ID and not by address, since Open frees the model and builds new objects:
// the same teacher has another pointer after each read but the same ID.
QString G(const TBase* record) { return TBase::GuidOf(record); }

// The model as text: every family the file holds, record by record, in list order.
QString ModelText() {
  // Two models are equal for these tests when their texts are equal, so only what is printed here
  // is guarded by the round trips. A room gives its ID, code and seats, for example, but not its
  // name. A field newly stored in the file needs a place here as well. List order counts too,
  // because the lines are not sorted.
  QStringList out;
  const TMiscTD* m = MiscTD;
  // Each single arg fills the lowest marker still open, so the first five values take %1 to %5.
  // The call with three strings fills %6 to %8 in one step, and the suffix length is left for %9.
  // Adding a value in the middle shifts all later ones.
  out << QStringLiteral("settings %1 %2 %3 %4 %5 %6 %7 %8 %9")
             .arg(m->fConsecutivePeriods)
             .arg(m->fTeacherProposedLoad)
             .arg(m->GetOptimiseSpreadStored())
             .arg(m->fMaxDaySpread)
             .arg(m->fLoadMinutes)
             .arg(m->fTimetableNotice, m->fTeacherSpareField1, m->fLastAllocation.toString(Qt::ISODateWithMs))
             .arg(m->fDefaultSuffixLength);
  for (TDayTD* d : DayTDList->Records()) out << "day " + G(d) + d->GetCode() + d->GetName();
  for (TPeriodTD* p : PeriodTDList->Records())
    out << QStringLiteral("period %1 %2 %3 %4 %5 %6 %7 %8")
               .arg(G(p), G(p->fDay), p->GetCode(), p->GetName(), p->fStartTime, p->fFinishTime)
               .arg(p->fPeriodNo)
               .arg(p->fLoad);
  for (TYearLevelTD* y : YearLevelTDList->Records()) out << "year " + G(y) + y->GetCode();
  for (TRollClassTD* r : RollClassTDList->Records()) out << "roll " + G(r) + r->GetCode() + G(r->fYearLevel);
  for (TFacultyGroupTD* f : FacultyGroupTDList->Records()) out << "faculty group " + G(f) + f->GetCode();
  for (TFacultyTD* f : FacultyTDList->Records()) {
    // The members of a faculty are printed below it with the load limit they have in that faculty.
    // The limit belongs to the pair of teacher and faculty, so the teacher's own line further down
    // cannot show it.
    out << "faculty " + G(f) + f->GetCode() + G(f->fFacultyGroup);
    for (TTeacherTD* t : f->_ListTeachers.ItemList())
      out << QStringLiteral("  teacher %1 %2").arg(G(t)).arg(f->TeacherLoadMax(t));
  }
  for (TTeacherTD* t : TeacherTDList->Records()) {
    out << QStringLiteral("teacher %1 %2 %3 %4 %5 %6").arg(G(t), t->GetCode(), t->fFirstName, t->fFamilyName,
                                                           t->fEmail).arg(t->LoadInfo());
    // Unavailable periods, yard duty sessions and areas are three separate lists of the teacher.
    // Each line starts with its own word, so an entry that moved from one list to another would
    // change the text.
    for (const TPeriodUnavailableTD* u : t->_ListPeriodsUnavailable)
      out << "  unavailable " + G(u->fPeriod) + u->fReason + QString::number(u->fNotAtSchool);
    for (const TYardDutySessionUnavailableTD* u : t->_ListYardDutySessionsUnavailable)
      out << "  session " + G(u->fYardDutySession) + QString::number(u->fNotAtSchool);
    for (const TYardDutyAreaTD* a : t->_ListUnavailableYardDutyAreas) out << "  area " + G(a);
  }
  for (TRoomTD* r : RoomTDList->Records()) out << QStringLiteral("room %1 %2 %3").arg(G(r), r->GetCode()).arg(r->fSeats);
  for (TClassNameTD* c : ClassNameTDList->Records()) out << "class name " + G(c) + c->GetCode() + G(c->fFaculty);
  for (TRURTD* r : RURTDList->Records()) {
    out << "rur " + G(r) + r->GetCode();
    for (auto* x : r->_ListRooms) out << "  room " + G(x);
    for (auto* x : r->_ListTeachers) out << "  teacher " + G(x);
    for (auto* x : r->_ListClassNames) out << "  class name " + G(x);
  }
  for (TClassGroupTD* cg : ClassGroupTDList->Records()) {
    out << QStringLiteral("class group %1 %2 %3 %4 %5").arg(G(cg), G(cg->fRollClass), cg->Block(), G(cg->fMRCG))
               .arg(cg->fPeriods);
    for (TClassTD* c : cg->ListClasses()) {
      // The row is printed with the class because timetable edits name their class by class group
      // and row. A class that came back in another row would take its edits to the wrong place.
      out << "  class " + G(c) + G(c->fTeacher) + G(c->fRoom) + G(c->fClassName) + QString::number(c->GetRow());
      for (auto* e : c->_ListClassTeacherEdits) out << "    edit " + G(e) + G(e->fPeriod) + G(e->fTeacher);
    }
  }
  for (TMRCGTD* mr : MRCGTDList->Records()) out << "mrcg " + G(mr) + mr->GetCode() + mr->fCodeLabel + mr->fNameLabel;
  for (TGroupTD* g : GroupTDList->Records()) {
    out << "group " + G(g);
    for (const TPeriodAllocatedTD* a : g->_ListPeriodsAllocated) out << "  at " + G(a) + G(a->fPeriod);
  }
  for (TMeetingTD* mt : MeetingTDList->Records()) {
    out << "meeting " + G(mt) + mt->GetCode() + G(mt->fPeriod) + QString::number(mt->fManualAllocation);
    for (auto* t : mt->_ListTeachers) out << "  teacher " + G(t);
  }
  for (TYardDutyAreaTD* a : YardDutyAreaTDList->Records()) out << "area " + G(a) + a->fCode;
  for (TYardDutySessionTD* s : YardDutySessionTDList->Records()) out << "session " + G(s) + G(s->fPeriod);
  for (const TYardDutyTD* d : *YardDutyTDList) out << "duty " + G(d) + G(d->fTeacher) + QString::number(d->fLoad);
  for (TBandTD* b : BandTDList->Records()) {
    out << QStringLiteral("band %1 %2").arg(G(b)).arg(b->GetOrderNo());
    // The set number is repeated on every class group's line, so a set without class groups leaves
    // no trace in this text. Tests that care about the number of sets count _ListBandSets
    // themselves.
    for (const TBandSetTD* set : b->_ListBandSets)
      for (auto* cg : set->_ListClassGroups) out << QStringLiteral("  set %1 %2").arg(set->fSetNo).arg(G(cg));
  }
  for (TSameTeacherTD* st : SameTeacherTDList->Records()) {
    out << "same teacher " + G(st) + G(st->fFaculty);
    for (auto* c : st->_ListClasses) out << "  class " + G(c);
  }
  for (TAdjacentAllocationTD* a : AdjacentAllocationTDList->Records()) {
    out << QStringLiteral("adjacent %1 %2 %3 %4 %5 %6 %7 %8 %9")
               .arg(G(a), a->GetName())
               .arg(a->fDoubles)
               .arg(a->fTriples)
               .arg(a->fQuads)
               .arg(a->fTwoPeriods)
               .arg(a->fThreePeriods)
               .arg(a->fFourPeriods)
               .arg(a->fMoreFourPeriods) +
               QString::number(a->fCanExceed);
    for (auto* g : a->_ListGroups) out << "  group " + G(g);
  }
  for (TTeacherFileTD* f : TeacherFileTDList->Records())
    out << QStringLiteral("compare file %1 %2 %3").arg(G(f), f->fFileName).arg(f->fWeight);
  // Whether the linked file was found is part of the text. Two readings therefore compare equal
  // only when the options file lies beside both timetables, which is why the tests save into the
  // folder that CopySample filled.
  for (TStudentFileTD* f : StudentFileTDList->Records())
    out << "student file " + G(f) + f->fFileName + " " + f->fLineNumbers + QString::number(f->fFilePresent);
  for (TStudentTD* st : StudentTDList->Records()) {
    out << "student " + G(st) + st->GetCode() + st->fFirstName + st->fFamilyName + st->fGender +
               TStudentSet::NameOf(st->fRollClassSet) + TStudentSet::NameOf(st->fYearLevelSet) +
               TStudentSet::NameOf(st->fHouseSet);
    // The type letter goes beside the class, so a lesson that changed from option to core, with
    // the class itself unchanged, still shows as a difference.
    for (TClassTD* c : st->GetListClasses()) out << "  lesson " + G(c) + st->ClassType(c);
  }
  return out.join('\n');
}

int Allocations() {
  int n = 0;
  // Counts over groups and not over class groups, since the allocated periods are held by the
  // group. Going through the class groups would count the periods of an MRCG once for each of its
  // members.
  for (TGroupTD* g : GroupTDList->Records()) n += g->_ListPeriodsAllocated.Count();
  return n;
}

// These numbers fix the sample for the other tests, which pick records by position, such as class
// groups 0 to 4 or groups 5 and 6. Whoever changes the sample file has to update the counts here
// and look through those positions.
TEST_F(TimetableFile, TheSampleReadsWithItsCountsAndLoadsAndNothingToSave) {
  ASSERT_TRUE(Open(CopySample()));
  EXPECT_EQ(DayTDList->Count(), 5);
  EXPECT_EQ(PeriodTDList->Count(), 30);
  EXPECT_EQ(TeacherTDList->Count(), 8);
  EXPECT_EQ(RoomTDList->Count(), 6);
  EXPECT_EQ(YearLevelTDList->Count(), 3);
  EXPECT_EQ(RollClassTDList->Count(), 6);
  EXPECT_EQ(ClassNameTDList->Count(), 10);  // 9HIS, of the linked options file, without a class group
  EXPECT_EQ(ClassGroupTDList->Count(), 18);
  // One fewer than the class groups: the two class groups of the MRCG share a group, so 18 - 2 + 1
  // = 17.
  EXPECT_EQ(GroupTDList->Count(), 17);
  EXPECT_EQ(Allocations(), 85);
  // The counts in front of an Item(0) are ASSERTs and the others EXPECTs. A wrong count here ends
  // the test before an item is taken from an empty list, while the others let the remaining checks
  // run.
  ASSERT_EQ(MeetingTDList->Count(), 1);
  EXPECT_EQ(MeetingTDList->Item(0)->GetOrderNo(), 1);  // the model's count + 1
  EXPECT_EQ(MeetingTDList->Item(0)->_ListTeachers.Count(), 3);
  EXPECT_NE(MeetingTDList->Item(0)->fPeriod, nullptr);
  EXPECT_EQ(YardDutyTDList->Count(), 1);
  EXPECT_EQ(TeacherTDList->Item(7)->_ListPeriodsUnavailable.Count(), 1);
  ASSERT_EQ(MRCGTDList->Count(), 1);
  EXPECT_EQ(MRCGTDList->Item(0)->ListClassGroups().Count(), 2);
  ASSERT_EQ(TeacherFileTDList->Count(), 1);
  EXPECT_EQ(TeacherFileTDList->Item(0)->fWeight, 10);
  ASSERT_EQ(SameTeacherTDList->Count(), 1);
  EXPECT_EQ(SameTeacherTDList->Item(0)->_ListClasses.Count(), 2);
  ASSERT_EQ(AdjacentAllocationTDList->Count(), 1);
  EXPECT_EQ(AdjacentAllocationTDList->Item(0)->_ListGroups.Count(), 2);
  // The linked options file lies beside it: the students come from it, with their lessons.
  ASSERT_EQ(StudentFileTDList->Count(), 1);
  EXPECT_TRUE(StudentFileTDList->Item(0)->fFilePresent);
  ASSERT_EQ(StudentTDList->Count(), 60);
  int lessons = 0;
  // The sum over the students counts a class once for each student in it. The same 134 is expected
  // again where the lessons are read by type and where they are counted in a saved file.
  for (TStudentTD* st : StudentTDList->Records()) lessons += int(st->GetListClasses().size());
  EXPECT_EQ(lessons, 134);
  EXPECT_EQ(StudentTDList->Item(59)->GetOrderNo(), 60);
  int edits = 0;
  for (TClassGroupTD* cg : ClassGroupTDList->Records())
    for (TClassTD* c : cg->ListClasses()) edits += c->_ListClassTeacherEdits.Count();
  EXPECT_EQ(edits, 1);
  // Position i in both arrays is the teacher at position i of the list. LoadInfo must give the
  // sum: 1500 + 100 = 1600 for the first, 1000 + 25 = 1025 for the fourth, and 1000 for the last
  // four. Splitting the numbers tells which part is off when a sum fails.
  const int classLoads[] = {1500, 1500, 1000, 1000, 1000, 1000, 1000, 1000};
  const int otherLoads[] = {100, 100, 100, 25, 0, 0, 0, 0};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(TeacherTDList->Item(i)->LoadInfo(), classLoads[i] + otherLoads[i]) << i;
  // A cycle of five days keeps the stored spread option: the file is not changed by reading it.
  EXPECT_TRUE(MiscTD->GetOptimiseSpreadStored());
  // Reading must neither leave a change flag set nor give the model a value that differs from the
  // loaded document, or a user would be asked to save a file just opened.
  EXPECT_EQ(TSaveTDControl::IfSave(), TTDSaveState::NoChanges);
}

// The first file is written from the sample's model and the second from the model read back out of
// the first. Equal bytes, apart from the fresh values, show that saving has settled: a value that
// drifted a little with each round would show up in the second file.
TEST_F(TimetableFile, ReadSaveReadSaveGivesTheSameFileAndTheSameModel) {
  ASSERT_TRUE(Open(CopySample()));
  const QString model = ModelText();
  ASSERT_TRUE(Save(Temp("first.tdf9")));
  ASSERT_TRUE(Open(Temp("first.tdf9")));
  EXPECT_EQ(ModelText(), model);
  // Open has made first.tdf9 the project's file and document, so this compares the model with what
  // the saver wrote and not with the sample.
  EXPECT_EQ(TSaveTDControl::IfSave(), TTDSaveState::NoChanges);
  ASSERT_TRUE(Save(Temp("second.tdf9")));
  const QByteArray first = ReadBytes(Temp("first.tdf9")), second = ReadBytes(Temp("second.tdf9"));
  EXPECT_NE(first, second);  // new TimetableIDs
  EXPECT_EQ(WithoutFreshValues(first), WithoutFreshValues(second));
  // The declaration has to be at the very first byte, so the check also rules out a byte order
  // mark or a blank line in front of it.
  EXPECT_TRUE(first.startsWith("<?xml version=\"1.0\"?>"));
}

// Moves every child of the element to the front, last first: the children's order reversed.
void Reverse(pugi::xml_node node) {
  // The children are copied into a vector first, as moving nodes while walking the live list would
  // upset the walk. For a, b, c the steps give a b c, then b a c, then c b a.
  std::vector<pugi::xml_node> children(node.begin(), node.end());
  for (pugi::xml_node child : children) node.prepend_move(child);
}

TEST_F(TimetableFile, TheOrderOfFamiliesAndOfFieldsChangesNothing) {
  ASSERT_TRUE(Open(CopySample()));
  const QString model = ModelText();
  pugi::xml_document document;
  ASSERT_TRUE(document.load_file(TestData("sample.tdf9").toLocal8Bit().constData()));
  pugi::xml_node root = document.document_element();
  // Turns round the families under the root, so that records are met before the records they refer
  // to. A reader that resolved links while going down the file once would lose them here.
  Reverse(root);
  for (pugi::xml_node family : root) {
    // Settings holds its fields directly, while the other families hold records that hold fields.
    // Its own children are therefore reversed, and the continue keeps the loop below from going
    // one level too deep.
    if (QLatin1String(family.name()) == QLatin1String("Settings")) {
      Reverse(family);
      continue;
    }
    // Only the fields inside each record are turned round. The records keep their order within the
    // family, because the model's lists follow it and ModelText prints them in that order.
    for (pugi::xml_node item : family) Reverse(item);
  }
  const QString reordered = Temp("reordered.tdf9");
  ASSERT_TRUE(document.save_file(reordered.toLocal8Bit().constData()));
  ASSERT_TRUE(Open(reordered));
  EXPECT_EQ(ModelText(), model);
}

TEST_F(TimetableFile, SmallFilesOfTheEdgesRead) {
  // A record whose ID repeats an earlier one's that nothing names is read under a new ID, and noted.
  ASSERT_TRUE(Open(TestData("duplicate_keys.tdf9")));
  // The record between the two checked ones stays in the list as well: three records in the file
  // give three teachers. The earlier record keeps {T-1}, so links to that ID go on pointing to it,
  // and the later one takes the new ID.
  ASSERT_EQ(TeacherTDList->Count(), 3);
  EXPECT_EQ(TeacherTDList->Item(0)->GetCode(), "AB");
  EXPECT_EQ(G(TeacherTDList->Item(0)), "{T-1}");
  EXPECT_EQ(TeacherTDList->Item(2)->GetCode(), "EF");
  EXPECT_NE(G(TeacherTDList->Item(2)), "{T-1}");

  ASSERT_TRUE(Open(TestData("comma_decimal.tdf9")));
  // The half in the serial number makes this check see the fraction: a reader that cut the number
  // off at its decimal sign would give another time.
  EXPECT_EQ(MiscTD->fLastAllocation, XMLValue::DateTimeFromSerial(46023.5));

  ASSERT_TRUE(Open(TestData("indented_bom.tdf9")));
  ASSERT_EQ(DayTDList->Count(), 1);
  EXPECT_EQ(DayTDList->Item(0)->GetName(), "Monday");
}

TEST_F(TimetableFile, AMissingTypedElementEndsTheReadWithTheOpeningError) {
  const QString path = TestData("missing_typed_element.tdf9");
  // The answer has to be in place before Open, since the failing read shows its message while it
  // runs. Open then returns false, and LastText holds what was shown. The carriage return in the
  // expected text parts the general sentence from the reason.
  Responder().Answer(mrOk);
  EXPECT_FALSE(Open(path));
  // The designed text, then the reason: the element, the line, what was expected.
  EXPECT_EQ(Responder().LastText(), "An error occurred when opening " + path +
                                        "\rThe element \"Seats\" of \"Room\" in \"Rooms\" is missing (expected: integer) (line 1).")
      << Responder().LastText().toStdString();
}

// Loads that add up past what a load holds end the read with the opening error and that cause.
TEST_F(TimetableFile, AnOverflowingLoadEndsTheReadWithItsCause) {
  const QString path = CopySample();
  QString text = QString::fromUtf8(ReadBytes(path));
  const QString group = "<ClassGroupID>{0000000A-0000-4000-8000-000000000001}</ClassGroupID>";
  // The inner search finds the first class group's ID and the outer one the next load after it, so
  // that class group's own load is meant and not the first 100 in the file. If either text is
  // absent the result is -1, which the assertion below catches.
  const qsizetype at = text.indexOf("<Load>100</Load>", text.indexOf(group));
  ASSERT_GT(at, 0);
  // 16 is the length of the text replaced: 6 for the opening tag, 3 for the number and 7 for the
  // closing tag. 2147483647 is the largest signed 32-bit value, so adding any further load to it
  // goes over.
  text.replace(at, 16, "<Load>2147483647</Load>");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(text.toUtf8());
  // Closing writes out what QFile still buffers. Open reads the path through a file handle of its
  // own and could otherwise find the file cut short.
  file.close();
  Responder().Answer(mrOk);
  EXPECT_FALSE(Open(path));
  EXPECT_EQ(Responder().LastText(), "An error occurred when opening " + path +
                                        "\rLoads in the file add up to more than can be counted (Arithmetic overflow).")
      << Responder().LastText().toStdString();
}

TEST_F(TimetableFile, ADanglingDocumentReferenceIsNotedAndTheFileOpens) {
  TNotesF notes;
  NotesF = &notes;
  QString shown;
  // The notes are copied while the dialog is being answered, the moment at which a user would see
  // them. The lambda refers to the local form and string, so it may run only while both are alive.
  Responder().AnswerWith([&](const TModalRequest&) {
    shown = notes.Memo1->toPlainText();
    return TModalReply{mrOk, false, {}};
  });
  const bool read = Open(TestData("dangling_reference.tdf9"));
  // Taken back before the assertion, because a failing ASSERT leaves the function at once and the
  // global would then point to a form that no longer exists.
  NotesF = nullptr;
  ASSERT_TRUE(read);
  ASSERT_EQ(FacultyTDList->Count(), 2);
  // Only the link that leads nowhere is dropped. The faculty itself stays, and the second faculty,
  // whose group exists, keeps its link.
  EXPECT_EQ(FacultyTDList->Item(0)->fFacultyGroup, nullptr);
  EXPECT_EQ(TBaseName::CodeOf(FacultyTDList->Item(1)->fFacultyGroup), "ACAD");
  EXPECT_TRUE(shown.contains("Faculty \"SCI\"")) << shown.toStdString();
  EXPECT_TRUE(shown.contains("{G-404}")) << shown.toStdString();
}

TEST_F(TimetableFile, ARoomUsageRecordOfTeachersAndClassNamesKeepsBoth) {
  ASSERT_TRUE(Open(CopySample()));
  auto* rur = new TRURTD("Labs", "LAB", QString(), 1);
  RURTDList->Add(rur);
  rur->_ListRooms.Add(RoomTDList->Item(0));
  rur->_ListTeachers.Add(TeacherTDList->Item(2));
  rur->_ListClassNames.Add(ClassNameTDList->Item(1));
  // Taken after the record was filled by hand and before the save, so the comparison below is
  // between what was put in and what came back from the file.
  const QString model = ModelText();
  ASSERT_TRUE(Save(Temp("rur.tdf9")));
  ASSERT_TRUE(Open(Temp("rur.tdf9")));
  EXPECT_EQ(ModelText(), model);
  ASSERT_EQ(RURTDList->Count(), 1);
  EXPECT_EQ(RURTDList->Item(0)->_ListTeachers.Count(), 1);
  EXPECT_EQ(RURTDList->Item(0)->_ListClassNames.Count(), 1);
}

TEST_F(TimetableFile, BandsSameTeacherSetsAdjacentAllocationsAndCompareFilesSurviveTheFile) {
  ASSERT_TRUE(Open(CopySample()));
  auto* band = new TBandTD("1", "{B-1}", 1);
  BandTDList->Add(band);
  // Set numbers start at 1 and list positions at 0, hence set - 1: set 1 takes class group 0 and
  // set 2 takes class group 1.
  for (int set = 1; set <= 2; ++set) {
    auto* bandSet = new TBandSetTD(band, set);
    band->_ListBandSets.Add(bandSet);
    bandSet->_ListClassGroups.Add(ClassGroupTDList->Item(set - 1));
  }
  auto* same = new TSameTeacherTD("1", "1", "{S-1}", 1, FacultyTDList->Item(0));
  SameTeacherTDList->Add(same);
  same->_ListClasses.Add(ClassGroupTDList->Item(3)->ListClasses().First());
  same->_ListClasses.Add(ClassGroupTDList->Item(4)->ListClasses().First());
  auto* rule = new TAdjacentAllocationTD("Labs", QString(), "{A-1}", 1, 0, 0, 2, 0, 0, 6, 1, true);
  AdjacentAllocationTDList->Add(rule);
  rule->_ListGroups.Add(GroupTDList->Item(5));
  rule->_ListGroups.Add(GroupTDList->Item(6));
  TeacherFileTDList->Add(new TTeacherFileTD("Two years ago.tdf9", QString(), "{C-1}", 30, 2));
  // The students' classes as reading gives them with the band: saved and read once first.
  ASSERT_TRUE(Save(Temp("banded.tdf9")));
  ASSERT_TRUE(Open(Temp("banded.tdf9")));
  // The text to compare with is taken after one round through the file. A text taken straight
  // after the objects were added would still hold the students' classes as they were without the
  // band, and would differ for that reason alone.
  const QString model = ModelText();
  ASSERT_TRUE(Save(Temp("families.tdf9")));
  // Save has made families.tdf9 the project's own file, so the saved document is now the one the
  // model is compared with, and nothing may be left over.
  EXPECT_EQ(TSaveTDControl::IfSave(), TTDSaveState::NoChanges);
  ASSERT_TRUE(Open(Temp("families.tdf9")));
  EXPECT_EQ(ModelText().toStdString(), model.toStdString());
  ASSERT_EQ(BandTDList->Count(), 1);
  EXPECT_EQ(BandTDList->Item(0)->_ListBandSets.Count(), 2);
  // The sample brings one same teacher set, one adjacent allocation rule and one compare file of
  // its own. The added ones are therefore second, at position 1, while the sample has no band and
  // the added one stands at 0.
  ASSERT_EQ(SameTeacherTDList->Count(), 2);
  EXPECT_EQ(SameTeacherTDList->Item(1)->_ListClasses.Count(), 2);
  ASSERT_EQ(AdjacentAllocationTDList->Count(), 2);
  EXPECT_EQ(AdjacentAllocationTDList->Item(1)->_ListGroups.Count(), 2);
  ASSERT_EQ(TeacherFileTDList->Count(), 2);
  EXPECT_EQ(TeacherFileTDList->Item(1)->fWeight, 30);

  // A changed weight is seen by the comparison alone.
  TeacherFileTDList->Item(1)->fWeight = 31;
  EXPECT_TRUE(TSaveTDControl::IfSaveCompareFiles());
  EXPECT_EQ(TSaveTDControl::IfSave(), TTDSaveState::Changes);
}

TEST_F(TimetableFile, ABandRecordOfAClassGroupPlacedBeforeOrOfAMissingBandNumberPlacesNothing) {
  ASSERT_TRUE(Open(CopySample()));
  TTDDataModelMapper& mapper = TDDataModelMapper();
  const QString first = G(ClassGroupTDList->Item(0)), second = G(ClassGroupTDList->Item(1));
  // Writes band records straight into the loaded document through the mapper, past the model. This
  // allows records that a save would not produce, such as one class group in two bands.
  const auto add = [&](const QString& band, const QString& classGroup, int bandNo, int setNo) {
    const auto item = mapper.AddBand(band);
    item.Set_ClassGroupID(classGroup);
    item.Set_BandNo(bandNo);
    item.Set_SetNo(setNo);
  };
  add("{B-1}", first, 1, 1);
  add("{B-1}", second, 1, 2);
  add("{B-2}", first, 2, 1);   // placed in band 1 already: band 2 is never made
  add("{B-3}", second, 3, 1);  // placed already as well
  add("{B-4}", "{G-404}", 4, 1);
  // The class group {G-405} is in the document and only its roll class is absent. It tells apart
  // the two reasons for not placing a record: {B-4} names a class group that is nowhere, {B-5} one
  // that exists but could not be read into the model.
  const auto orphan = mapper.AddClassGroup("{G-405}");  // its roll class is not in the file
  orphan.Set_RollClassID("{R-405}");
  orphan.Set_RollClassBlock("A");
  add("{B-5}", "{G-405}", 5, 1);
  BandTDList->Clear();
  // Open may have left notes of its own. They are cleared so that the text checked below comes
  // from ReadBands alone.
  slNotesClear();
  // The result is true although three bands are not made: a record that cannot be placed costs a
  // note at most and does not end the read. {B-2} and {B-3} get no note, as their class groups
  // have a place already.
  ASSERT_TRUE(TReadTDControl::ReadBands());
  ASSERT_EQ(BandTDList->Count(), 1);
  EXPECT_EQ(BandTDList->Item(0)->_ListBandSets.Count(), 2);
  ASSERT_TRUE(slNotes);
  EXPECT_EQ(slNotes->join('\n'), "Band \"{B-4}\": its class group {G-404} is not in the file.\n"
                                  "Band \"{B-5}\": the roll class of its class group {R-405} is not in the file.");
}

TEST_F(TimetableFile, BandRecordsOfAKeyComingBackAfterOthersJoinTheKeysFirstBandWhateverItsBytes) {
  // A key's records come together; a record placed already reads nothing more, not even its bad number.
  for (const QString second : {QStringLiteral("{B-2}"), QStringLiteral("{B-\u00e9}")}) {
    SCOPED_TRACE(second.toStdString());
    // The copy edited in the previous pass is removed so that each pass starts from the sample as
    // shipped. Otherwise the second pass would find the bands of the first in the text and add its
    // own to them.
    QFile::remove(Temp("sample.tdf9"));
    const QString path = CopySample();
    const auto band = [](const QString& id, int classGroup, const QString& bandNo, int setNo) {
      return QStringLiteral("<Band><BandID>%1</BandID><ClassGroupID>{0000000A-0000-4000-8000-00000000000%2}"
                            "</ClassGroupID><BandNo>%3</BandNo><SetNo>%4</SetNo></Band>\n")
          .arg(id).arg(classGroup).arg(bandNo).arg(setNo);
    };
    QString text = QString::fromUtf8(ReadBytes(path));
    // Class group 1 goes to set 1 of {B-1}, class group 4 to the second band, then class group 2
    // to set 2 of {B-1}, whose records are interrupted by the other band. The last record names
    // class group 1 again, so its band number x must not be parsed; parsing it would end the read.
    text.replace("<StudentFiles>", "<Bands>\n" + band("{B-1}", 1, "1", 1) + band(second, 4, "2", 1) +
                                       band("{B-1}", 2, "1", 2) + band("{B-3}", 1, "x", 1) + "</Bands>\n<StudentFiles>");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
    file.close();
    ASSERT_TRUE(Open(path));
    ASSERT_EQ(BandTDList->Count(), 2);
    EXPECT_EQ(G(BandTDList->Item(0)), "{B-1}");
    EXPECT_EQ(BandTDList->Item(0)->_ListBandSets.Count(), 2);
    EXPECT_EQ(G(BandTDList->Item(1)), second);
    EXPECT_EQ(BandTDList->Item(1)->_ListBandSets.Count(), 1);
  }
}

TEST_F(TimetableFile, BandsReadFromTheModelsClassGroupsPlaceWhatTheFilesClassGroupsPlace) {
  // Bands 1 and 2 over 7A and 7B, blocks A and B. Each case changes the file where the model's class groups
  // could not stand in for the file's; the bands of the read must be those a read of them from the file
  // gives (ReadBands outside a read).
  const auto classGroup = [](int n) { return QStringLiteral("{0000000A-0000-4000-8000-00000000000%1}").arg(n); };
  const auto band = [&](int bandNo, const QString& id, int setNo) {
    // The marker %1 stands twice and one arg fills both, so ID and band number belong together:
    // band(2, ...) gives {B-2} and 2.
    return QStringLiteral("<Band><BandID>{B-%1}</BandID><ClassGroupID>%2</ClassGroupID><BandNo>%1</BandNo>"
                          "<SetNo>%3</SetNo></Band>\n")
        .arg(bandNo).arg(id).arg(setNo);
  };
  // Writes a band as its ID, a colon and its sets, with sets parted by semicolons and class groups
  // by commas. "{B-1}:1=7A A;2=7B A" is a band with 7A A in set 1 and 7B A in set 2. A band
  // without sets ends at the colon.
  const auto describe = [] {
    QStringList bands;
    for (const TBandTD* b : BandTDList->Records()) {
      QStringList sets;
      for (const TBandSetTD* set : b->_ListBandSets) {
        QStringList codes;
        for (const TClassGroupTD* group : set->_ListClassGroups) codes << group->GetCode();
        sets << QString::number(set->fSetNo) + "=" + codes.join(',');
      }
      bands << G(b) + ":" + sets.join(';');
    }
    return bands.join('|');
  };
  // ID, roll class and block are taken as one text, so a replacement hits exactly one class group.
  // The block letter alone occurs in many records.
  const QString ofBlock = "<ClassGroupID>%1</ClassGroupID><RollClassID>{00000009-0000-4000-8000-00000000000%2}"
                          "</RollClassID><RollClassBlock>%3</RollClassBlock>";
  const auto block = [&](int n, int rollClass, const char* from, const char* to) {
    return std::pair{ofBlock.arg(classGroup(n)).arg(rollClass).arg(from), ofBlock.arg(classGroup(n)).arg(rollClass).arg(to)};
  };
  // An empty class group of 7A, dropped by the read.
  const auto empty = [&](const char* letter) {
    // Puts the extra class group in front of all others by replacing the opening tag of the family
    // with itself and the new record. No class refers to {G-9}, which is what makes it empty.
    return std::pair{QStringLiteral("<ClassGroups>"),
                     "<ClassGroups>\n<ClassGroup>" + ofBlock.arg("{G-9}").arg(1).arg(letter) +
                         "<Load>100</Load><Periods>5</Periods><Doubles>0</Doubles><Triples>0</Triples>"
                         "<Quadruples>0</Quadruples><ColourCode>1</ColourCode></ClassGroup>"};
  };
  // In the unchanged file class groups 1, 2 and 3 are blocks A, B and C of 7A, and 4 and 5 are
  // blocks A and B of 7B. Band 1 takes 1 and 4 into two sets, band 2 takes 2 and 5 into the same
  // set, which gives the text of the first case. The other cases differ from it by what their
  // change makes of these class groups.
  const struct {
    const char* name;
    QList<std::pair<QString, QString>> changes;  // to the file
    QString extraBand;
    const char* bands;
  } cases[] = {
      {"as written", {}, {}, "{B-1}:1=7A A;2=7B A|{B-2}:1=7A B,7B B"},
      {"a block of two letters", {block(2, 1, "B", "BB")}, {}, "{B-1}:1=7A A;2=7B A|{B-2}:1=7B B"},
      {"two roll classes of a code",
       {{"<Code>7B</Code><Name>Roll class 7B</Name>", "<Code>7A</Code><Name>Roll class 7B</Name>"}}, {},
       "{B-1}:1=7A A|{B-2}:1=7A B"},
      {"two class groups of a roll class and block", {block(5, 2, "B", "A")}, {}, "{B-1}:1=7A A;2=7B A|{B-2}:1=7A B"},
      {"a class group without classes", {empty("D")}, band(3, "{G-9}", 1), "{B-1}:1=7A A;2=7B A|{B-2}:1=7A B,7B B|{B-3}:"},
      // 7A's blocks A, C, D after B is dropped are numbered A, B, C: the band of C places the class group
      // now of block C.
      {"blocks numbered again", {block(3, 1, "C", "D"), block(2, 1, "B", "C"), empty("B")}, {},
       "{B-1}:1=7A A;2=7B A|{B-2}:1=7A C,7B B"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(Temp("sample.tdf9"));
    const QString path = CopySample();
    QString text = QString::fromUtf8(ReadBytes(path));
    for (const auto& [from, to] : c.changes) {
      // A replacement whose text is not found changes nothing and says nothing. The assertion
      // keeps a case from running on the plain sample after the sample has been edited.
      ASSERT_TRUE(text.contains(from));
      text.replace(from, to);
    }
    text.replace("<StudentFiles>", "<Bands>\n" + band(1, classGroup(1), 1) + band(1, classGroup(4), 2) +
                                       band(2, classGroup(2), 1) + band(2, classGroup(5), 1) + c.extraBand +
                                       "</Bands>\n<StudentFiles>");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
    file.close();
    ASSERT_TRUE(Open(path));
    const QString read = describe();
    EXPECT_EQ(read.toStdString(), c.bands);
    // The list of pointers is copied before Clear, which empties the list without deleting the
    // bands. They are deleted from the copy afterwards, so none is left over when ReadBands fills
    // the list with new ones.
    const QList<TBaseName*> bands = BandTDList->ItemList();
    BandTDList->Clear();
    qDeleteAll(bands);
    // Called alone, after the read has ended, ReadBands has to work from the document still
    // loaded. The same description from both calls shows that the two ways of finding a class
    // group agree.
    ASSERT_TRUE(TReadTDControl::ReadBands());
    EXPECT_EQ(describe().toStdString(), read.toStdString());
  }
}

TEST_F(TimetableFile, SameTeacherRecordsFindTheirClassesByGuidsShortOtherThanASCIIOrAlikeInTheirLastCharacters) {
  const QString path = CopySample();
  QString text = QString::fromUtf8(ReadBytes(path));
  const auto course = [](int n) { return QStringLiteral("{0000000F-0000-4000-8000-00000000000%1}").arg(n); };
  // The third ID differs from that of course 6 in its first digit only and is given to course 5. A
  // search that compared just the ends of the IDs could then return class 5 where 6 is asked for.
  const QString shortId = "{K}", wideId = QStringLiteral("{K-\u00e9}"), twinId = "{1000000F-0000-4000-8000-000000000006}";
  for (const auto& [n, id] : {std::pair{2, shortId}, std::pair{3, wideId}, std::pair{5, twinId}}) {
    const QString from = "<Course><CourseID>" + course(n) + "</CourseID>";
    ASSERT_TRUE(text.contains(from));
    text.replace(from, "<Course><CourseID>" + id + "</CourseID>");
  }
  QString records;
  // Three records share the ID {S-9} and so make one set with three classes. The order of the
  // records is the order expected in _ListClasses below.
  for (const QString& id : {shortId, wideId, course(6)})
    records += "<SameTeacher><SameTeacherID>{S-9}</SameTeacherID><FacultyID/><CourseID>" + id +
               "</CourseID></SameTeacher>\n";
  for (int set = 10; set < 22; ++set)  // sets enough for numbers of two digits
    records += QStringLiteral("<SameTeacher><SameTeacherID>{S-%1}</SameTeacherID><FacultyID/><CourseID>%2"
                              "</CourseID></SameTeacher>\n").arg(set).arg(course(1));
  text.replace("</SameTeachers>", records + "</SameTeachers>");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(text.toUtf8());
  file.close();
  ASSERT_TRUE(Open(path));
  const TSameTeacherTD* set = nullptr;
  for (const TSameTeacherTD* s : SameTeacherTDList->Records())
    if (G(s) == "{S-9}") set = s;
  ASSERT_TRUE(set);
  QStringList found;
  for (const TClassTD* c : set->_ListClasses) found << G(c);
  EXPECT_EQ(found, QStringList({shortId, wideId, course(6)}));
  // The twelve sets {S-10} to {S-21} and {S-9} are 13 in any case, before those of the sample.
  // With more than nine, an order by text would put 10 before 2, which the loop below would show
  // as a code that does not fit its position.
  ASSERT_GE(SameTeacherTDList->Count(), 13);
  for (int i = 0; i < SameTeacherTDList->Count(); ++i)
    EXPECT_EQ(SameTeacherTDList->Item(i)->GetCode(), QString::number(i + 1));
}

TEST_F(TimetableFile, AdjacentAllocationRulesTakeTheirGroupsInFileOrderWhateverTheBytesOfTheirIDs) {
  // The second rule's groups come before and after the third's; an ID other than ASCII files the family. A
  // group whose rule ID cannot be read fails the read by that element, as a key of any family does, instead of
  // dropping it and the groups after it.
  struct TCase {
    QString second;
    bool unreadableGroupKey;
  };
  // The three cases are a plain ID, an ID with a character beyond ASCII, and a plain ID whose last
  // group record has a broken key. The first two must give the same result, as the way the groups
  // are looked up may not depend on the bytes of the ID.
  for (const TCase& c : {TCase{"{A-2}", false}, TCase{"{A-\u00e9}", false}, TCase{"{A-2}", true}}) {
    SCOPED_TRACE(c.second.toStdString() + (c.unreadableGroupKey ? " unreadable" : ""));
    QFile::remove(Temp("sample.tdf9"));
    const QString path = CopySample();
    QString text = QString::fromUtf8(ReadBytes(path));
    const auto rule = [](const QString& id) {
      return "<AdjacentAllocation><AdjacentAllocationID>" + id + "</AdjacentAllocationID><Name>" + id +
             "</Name><Doubles>1</Doubles><Triples>0</Triples><Quadruples>0</Quadruples><TwoPeriods>1</TwoPeriods>"
             "<ThreePeriods>0</ThreePeriods><FourPeriods>0</FourPeriods><MoreFourPeriods>0</MoreFourPeriods>"
             "<MoreFourPeriodsNo>0</MoreFourPeriodsNo><CanExceed>false</CanExceed></AdjacentAllocation>\n";
    };
    const auto member = [](const QString& id, int classGroup) {
      return "<AdjacentAllocationGroup><AdjacentAllocationID>" + id + "</AdjacentAllocationID><GroupID>" +
             QStringLiteral("{0000000A-0000-4000-8000-00000000000%1}").arg(classGroup) +
             "</GroupID></AdjacentAllocationGroup>\n";
    };
    const QString second = c.second;
    text.replace("</AdjacentAllocations>", rule(second) + rule("{A-3}") + "</AdjacentAllocations>");
    // The records come as class group 5 for the second rule, 3 for the third, then 4 for the
    // second again. Grouped by rule, in file order, this makes "7B B,7B A" and "7A C". In the last
    // case an XML comment inside the ID splits its text into two nodes, and the reader accepts
    // only one.
    text.replace("</AdjacentAllocationGroups>",
                 member(second, 5) + member("{A-3}", 3) +
                     member(c.unreadableGroupKey ? "{A-<!-- -->2}" : second, 4) + "</AdjacentAllocationGroups>");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
    file.close();
    if (c.unreadableGroupKey) {
      Responder().Answer(mrOk);
      EXPECT_FALSE(Open(path));
      EXPECT_EQ(Responder().LastText(), "An error occurred when opening " + path +
                                            "\rElement \"AdjacentAllocationID\" does not contain a single text node.")
          << Responder().LastText().toStdString();
      // The refused file leaves no rules to compare, and the next pass makes the model afresh.
      continue;
    }
    ASSERT_TRUE(Open(path));
    QStringList rules;
    for (const TAdjacentAllocationTD* r : AdjacentAllocationTDList->Records()) {
      QStringList groups;
      for (const TGroupTD* group : r->_ListGroups) groups << group->GetCode();
      rules << groups.join(',');
    }
    // The first part, "7A A,7A B", is the sample's own rule, which stands before the two added
    // ones and must not pick up any of their groups.
    EXPECT_EQ(rules.join('|').toStdString(), "7A A,7A B|7B B,7B A|7A C");
  }
}

TEST_F(TimetableFile, LessonsReadByTypeAndTheStudentCopyIsKeptOnlyWhileAFileIsLinked) {
  ASSERT_TRUE(Open(CopySample()));
  const auto lessons = [] {
    int n = 0;
    for (TStudentTD* st : StudentTDList->Records()) n += int(st->GetListClasses().size());
    return n;
  };
  // Only the links between students and classes go. The students stay, since ReadStudentLessons
  // adds classes to students already in the model.
  StudentTDList->ClearAllClasses();
  // The sample's lessons are option and core ones but those of the MRCG 9SCI, split ones of four 9A students.
  ASSERT_TRUE(TReadTDControl::ReadStudentLessons(false));
  EXPECT_EQ(lessons(), 4);
  // Nothing is cleared between the two calls, so the total of 134 also shows that the four lessons
  // of the first call are not counted a second time.
  ASSERT_TRUE(TReadTDControl::ReadStudentLessons(true));
  EXPECT_EQ(lessons(), 134);

  // Written in the code form, one lesson per roll class and class name, and read back the same.
  ASSERT_TRUE(Save(Temp("lessons.tdf9")));
  const QString text = QString::fromUtf8(ReadBytes(Temp("lessons.tdf9")));
  EXPECT_EQ(text.count("<StudentLesson>"), 134);
  // In the code form the element for the class ID stays but is empty. The class is then found by
  // its class name's code and the roll class code.
  EXPECT_TRUE(text.contains("<CourseID/><LessonType>C</LessonType>"));
  ASSERT_TRUE(Open(Temp("lessons.tdf9")));
  EXPECT_EQ(lessons(), 134);

  // Without a linked file the students stay in the model but not in the file.
  const QList<TBaseName*> files = StudentFileTDList->ItemList();
  StudentFileTDList->Clear();
  qDeleteAll(files);
  ASSERT_TRUE(Save(Temp("unlinked.tdf9")));
  // The closing bracket belongs to the search: without it the text would also be found in elements
  // whose names merely begin with Student.
  EXPECT_FALSE(QString::fromUtf8(ReadBytes(Temp("unlinked.tdf9"))).contains("<Student>"));
  ASSERT_TRUE(Open(Temp("unlinked.tdf9")));
  EXPECT_EQ(StudentTDList->Count(), 0);
}

TEST_F(TimetableFile, StudentsOfTheFileCopyLeaveClassesTheyNoLongerQualifyFor) {
  // Only the timetable is copied here, not the options file. With the options file beside it the
  // students would come from there, and the edit made to the file's own copy would have no effect.
  // CopySample, which brings the options file, therefore comes later in this test.
  ASSERT_TRUE(QFile::copy(TestData("sample.tdf9"), Temp("ineligible.tdf9")));
  QFile::setPermissions(Temp("ineligible.tdf9"), QFile::ReadOwner | QFile::WriteOwner);
  GiveTheFirstStudentAClassOfAnotherRollClass(Temp("ineligible.tdf9"));

  // The responder needs an answer because the removal of the student is shown to the user. The
  // text is taken out of the form before the form is deleted.
  NotesF = new TNotesF;
  Responder().Answer(mrOk);
  ASSERT_TRUE(Open(Temp("ineligible.tdf9")));
  const QString notes = NotesF->Memo1->toPlainText();
  delete NotesF;
  NotesF = nullptr;
  TStudentTD* first = StudentTDList->Item(0);
  EXPECT_TRUE(first->_ListClassesS.IsEmpty());
  // Its lessons, named by codes after a lesson named by its class, are not read: it keeps the core class
  // 7SCI alone (7ENG and 7MAT are other students' option classes).
  ASSERT_EQ(first->GetListClasses().size(), 1);
  EXPECT_EQ(first->GetListClasses().first()->GetClassName()->GetCode(), "7SCI");
  EXPECT_TRUE(notes.startsWith("The following students have been removed from classes they are no longer eligible for."));
  EXPECT_TRUE(notes.contains("* " + first->GetName() + " removed from the class "));
  EXPECT_NE(TSaveTDControl::IfSave(), TTDSaveState::NoChanges);  // the students changed

  // The sample as it is, with its options file or alone (its own copy of the students then stands in):
  // nothing to take out, nothing to save.
  QDir().mkpath(Temp("alone"));
  const QString alone = Temp("alone/sample.tdf9");
  ASSERT_TRUE(QFile::copy(TestData("sample.tdf9"), alone));
  QFile::setPermissions(alone, QFile::ReadOwner | QFile::WriteOwner);
  for (const QString& path : {CopySample(), alone}) {
    SCOPED_TRACE(path.toStdString());
    NotesF = new TNotesF;
    // No answer is scripted in this loop because no dialog is expected: there is nothing to report
    // and the notes stay empty.
    ASSERT_TRUE(Open(path));
    EXPECT_EQ(NotesF->Memo1->toPlainText().toStdString(), "");
    delete NotesF;
    NotesF = nullptr;
    // Confirms that the two passes really took different roads: the copy made by CopySample finds
    // its options file, the one in the folder of its own does not.
    EXPECT_EQ(StudentFileTDList->Item(0)->fFilePresent, path != alone);
    EXPECT_EQ(TSaveTDControl::IfSave(), TTDSaveState::NoChanges);
  }
}

TEST_F(TimetableFile, AnOptionClassTakesTheStudentOutOfTheSplitClassOfItsGroupOnEitherRoad) {
  // Number 11 of 9A, who holds 9SCI of 9B as an option, is also given the MRCG's 9SCI of 9A as a split class
  // in the file's copy of the students; opened with the options file, or alone with the copy standing in.
  const QString id = "{00000014-0000-4000-8000-000000000011}";
  const QByteArray option = "<StudentLesson><StudentID>" + id.toLatin1() +
                            "</StudentID><CourseID/><LessonType>O</LessonType><ClassCode>9SCI</ClassCode>"
                            "<RollClassCode>9B</RollClassCode></StudentLesson>\n";
  for (const bool withOptions : {true, false}) {
    SCOPED_TRACE(withOptions ? "with its options file" : "alone");
    // A folder of its own for each pass, so that an options file left by the first pass cannot
    // turn the second into a repeat of it.
    const QString folder = TestEnvironment::NewTempFolder();
    const QString path = CopySampleTimetable(folder);
    if (!withOptions) ASSERT_TRUE(QFile::remove(QDir(folder).filePath("Options 2026.sof9")));
    QByteArray bytes = ReadBytes(path);
    const qsizetype at = bytes.indexOf(option);
    ASSERT_GE(at, 0);
    // The new lesson is a copy of the option lesson with the type changed to S and the roll class
    // to 9A, put directly behind the original. The bracket in "9B<" limits the second replacement
    // to the element's text.
    bytes.insert(at + option.size(), QByteArray(option).replace("<LessonType>O", "<LessonType>S").replace("9B<", "9A<"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();

    NotesF = new TNotesF;
    Responder().Answer(mrOk);
    ASSERT_TRUE(Open(path));
    const QString notes = NotesF->Memo1->toPlainText();
    delete NotesF;
    NotesF = nullptr;
    ASSERT_EQ(StudentFileTDList->Item(0)->fFilePresent, withOptions);
    const auto* student = static_cast<TStudentTD*>(StudentTDList->ObjectFromGuid(id));
    ASSERT_TRUE(student);
    // The split class goes and the option class of 9B stays, with and without the options file.
    // The note names the class the student was taken from, 9SCI in 9A, so a removal of the wrong
    // one of the two would show.
    EXPECT_TRUE(student->_ListClassesS.IsEmpty());
    ASSERT_EQ(student->_ListClassesO.Count(), 1);
    EXPECT_EQ(TBaseName::CodeOf(student->_ListClassesO.Items(0)->fClassGroup->GetRollClass()), "9B");
    EXPECT_TRUE(notes.startsWith("The following students have been removed from classes they are no longer eligible for."));
    EXPECT_TRUE(notes.contains("** " + student->GetName() + " removed from the class 9SCI in 9A "));
    EXPECT_NE(TSaveTDControl::IfSave(), TTDSaveState::NoChanges);  // the file's copy still holds the class
  }
}

TEST_F(TimetableFile, TheSaverAnswersTheSaveTest) {
  ASSERT_TRUE(Open(CopySample()));
  const TTimetableSavePredicates& file = TimetableSavePredicates();
  EXPECT_FALSE(file.IfSaveMeetingAllocations());
  TMeetingTD* meeting = MeetingTDList->Item(0);
  // Picks a period that is certain to differ: position 1 if the meeting is at position 0,
  // otherwise position 0. Setting the same period again would be no change and the check below
  // would fail.
  meeting->SetPeriod(PeriodTDList->Item(PeriodTDList->IndexOf(meeting->fPeriod) == 0 ? 1 : 0));
  EXPECT_TRUE(file.IfSaveMeetingAllocations());
  // The change to the meeting must stay within its own family, so the yard duties still answer
  // that nothing has to be saved.
  EXPECT_FALSE(file.IfSaveYardDuties());
}

TEST_F(TimetableFile, ChangesAreSeenAndASaveToTheOwnFileClearsThem) {
  ASSERT_TRUE(Open(CopySample()));
  TMeetingTD* meeting = MeetingTDList->Item(0);
  TPeriodTD* before = meeting->fPeriod;
  // Seen by the comparison alone, without any change flag.
  meeting->SetPeriod(PeriodTDList->Item(PeriodTDList->IndexOf(before) == 0 ? 1 : 0));
  // SetPeriod can leave a change flag behind. With the flags reset, only the difference between
  // the model and the document is left to make IfSave answer Changes. The same reset after the way
  // back shows that an undone change counts as none.
  ResetListsTDChanges();
  EXPECT_TRUE(TSaveTDControl::IfSaveMeetingAllocations());
  EXPECT_EQ(TSaveTDControl::IfSave(), TTDSaveState::Changes);
  meeting->SetPeriod(before);
  ResetListsTDChanges();
  EXPECT_EQ(TSaveTDControl::IfSave(), TTDSaveState::NoChanges);

  // A save elsewhere (a published copy) leaves the flags and the document in hand alone.
  TeacherTDList->SetChanged(true);
  const TXMLElement loaded = TDDataModelMapper().GetTimetableDevelopmentDataModel().Node();
  // Calls SaveData directly and not through the fixture's Save, which would first make this path
  // the project's own file. The saver tells a save elsewhere from one to the own file by that
  // path.
  ASSERT_TRUE(TSaveTDControl::SaveData(Temp("published.ptf9")));
  EXPECT_TRUE(QFileInfo::exists(Temp("published.ptf9")));
  EXPECT_TRUE(IfListsTDChanged());
  // Compares the node and not its content: the mapper must still hold the very document that was
  // loaded, since later comparisons are made against it.
  EXPECT_TRUE(TDDataModelMapper().GetTimetableDevelopmentDataModel().Node() == loaded);

  // The own file: flags cleared, nothing left to save.
  ASSERT_TRUE(TSaveTDControl::SaveData(Project->GetFileTD()));
  EXPECT_FALSE(IfListsTDChanged());
  EXPECT_EQ(TSaveTDControl::IfSave(), TTDSaveState::NoChanges);
}

TEST_F(TimetableFile, IfSaveAnswersNotReadyAndCountsAFailedComparisonAsAChange) {
  ASSERT_TRUE(Open(CopySample()));
  const auto& classGroups = TDDataModelMapper().GetClassGroupMapper();
  const auto item = classGroups.Items(classGroups.fKeyList.first());
  // Writes a text that is no integer into the loaded document. The comparison has to read that
  // load back and throws, which stands for any comparison that cannot be carried out.
  item.WriteText(IXMLClassGroups_ClassGroup::kFields[IXMLClassGroups_ClassGroup::f_Load], "heavy");
  EXPECT_THROW(TSaveTDControl::IfSaveClassGroups(), std::exception);
  // The exception must not leave IfSave. Counting it as a change means the user is asked to save,
  // where the answer NoChanges could lose work.
  EXPECT_EQ(TSaveTDControl::IfSave(), TTDSaveState::Changes);

  // Nothing asks again here: the MRCG keeps waiting.
  const std::function<bool()> askAgain = std::exchange(PendingSharingAskAgain, nullptr);
  ListMRCGsCompositeClasses << MRCGTDList->Item(0);
  TeacherTDList->SetChanged(true);
  EXPECT_EQ(TSaveTDControl::IfSave(), TTDSaveState::NotReady);
  PendingSharingAskAgain = askAgain;
  delete Project;
  Project = new TProject;
  FreeObjectsTD();
  // The new project has no timetable file and the model's objects are freed. IfSave must answer
  // from the project alone, without looking into the lists.
  EXPECT_EQ(TSaveTDControl::IfSave(), TTDSaveState::NoChanges);  // no timetable open
  // Made again because TearDown frees the model's objects in the same way after every test.
  CreateObjectsTD();
}

TEST_F(TimetableFile, ANewFileOpensWithItsSettingsAndNothingToSave) {
  const QString path = Temp("new.tdf9");
  ASSERT_TRUE(TSaveTDControl::CreateFile(path));
  const QString text = QString::fromUtf8(ReadBytes(path));
  EXPECT_TRUE(text.contains("<MaxDaySpread>true</MaxDaySpread>"));
  EXPECT_TRUE(text.contains("<DefaultSuffixLength>1</DefaultSuffixLength>"));
  // The same file is opened once as new and once as an ordinary file. Neither way may give the
  // model a setting that the file just created does not hold, or a save would be due at once.
  for (bool newFile : {true, false}) {
    ASSERT_TRUE(Open(path, newFile));
    EXPECT_EQ(TeacherTDList->Count(), 0);
    EXPECT_EQ(TSaveTDControl::IfSave(), TTDSaveState::NoChanges) << newFile;
  }
}

TEST_F(TimetableFile, AnEditAtAPeriodNoLongerAllocatedGoesAtTheNextSave) {
  ASSERT_TRUE(Open(CopySample()));
  TClassTD* edited = nullptr;
  for (TClassGroupTD* cg : ClassGroupTDList->Records())
    for (TClassTD* c : cg->ListClasses())
      if (!c->_ListClassTeacherEdits.IsEmpty()) edited = c;
  ASSERT_NE(edited, nullptr);
  // The allocations belong to the group and not to the class or its class group, so the way from
  // the class to the periods goes through both.
  TGroupTD* group = edited->GetClassGroup()->GetGroup();
  TPeriodTD* period = edited->_ListClassTeacherEdits.First()->fPeriod;
  // Taken out of the allocations without the model's own clean-up.
  for (TPeriodAllocatedTD* a : group->_ListPeriodsAllocated.ItemList())
    if (a->fPeriod == period) group->_ListPeriodsAllocated.Remove(a);
  // Either sign is enough here: the comparison of the edits, or a flag set when the allocation was
  // removed.
  EXPECT_TRUE(TSaveTDControl::IfSaveTimetableEdit() || IfListsTDChanged());
  ASSERT_TRUE(Save(Temp("edits.tdf9")));
  // The save cleans the model too, and not only the file: the edit is gone from the class in
  // memory, so model and file agree afterwards.
  EXPECT_TRUE(edited->_ListClassTeacherEdits.IsEmpty());
  EXPECT_FALSE(QString::fromUtf8(ReadBytes(Temp("edits.tdf9"))).contains("<TimetableEdit>"));
}

TEST_F(TimetableFile, ThePublishedReadsOfTheDailyModuleCheckTheEssentials) {
  // The module decides which set of lists is in use. PeriodList() below must therefore return the
  // daily module's list, and the counts are taken from the lists of that module.
  Project->SetModule(DOM);
  ASSERT_TRUE(TReadTDControl::ReadDataDO(TestData("sample.tdf9")));
  EXPECT_EQ(PeriodList(), PeriodDOList);
  EXPECT_EQ(PeriodDOList->Count(), 30);
  EXPECT_EQ(TeacherDOList->Count(), 8);
  EXPECT_EQ(GroupDOList->Count(), 17);
  EXPECT_EQ(DayDOList->Count(), 0);  // the daily read takes no days
  int blanks = 0;
  for (TClassGroupTD* cg : ClassGroupDOList->Records())
    for (TClassTD* c : cg->ListClasses()) blanks += c->_ListClassTeacherEdits.Count();
  EXPECT_EQ(blanks, 1);

  // The timetable module opens this same file without complaint in an earlier test. The daily read
  // asks for more, and refuses it with a message of its own.
  const QString path = TestData("comma_decimal.tdf9");
  Responder().Answer(mrOk);
  EXPECT_FALSE(TReadTDControl::ReadDataDO(path));
  EXPECT_EQ(Responder().LastText(), "The Timetable file, " + path +
                                        " is missing essential data (eg insufficient periods). No link is established "
                                        "with this timetable database.");
  // The daily module's objects are freed before the module is set back, since TearDown calls
  // FreeObjectsTD for the timetable module's objects only.
  FreeTimetableObjects(DOM);
  Project->SetModule(TD);
}


TEST_F(TimetableFile, RefreshTakesTeachersAndRoomsFromTheFileAndRemovesTheGoneWithTheirReferences) {
  const QString path = CopySample();
  ASSERT_TRUE(Open(path));
  // The pointer is kept across the refresh. Checking the new names through it shows that a known
  // teacher is updated in place and not replaced, so the classes that point to the teacher stay
  // valid.
  TTeacherTD* first = TeacherTDList->Records().begin().operator*();
  const QString firstCode = first->GetCode();
  TRoomTD* lastRoom = static_cast<TRoomTD*>(RoomTDList->Items(RoomTDList->Count() - 1));
  const QString lastRoomGuid = TBase::GuidOf(lastRoom);
  DeleteRoomObjFromLists(lastRoom);  // the file still holds it
  QString text = QString::fromUtf8(ReadBytes(path));
  text.replace("<Code>T1</Code><FirstName>Ann</FirstName><MiddleName/><LastName>Teacher1</LastName>",
               "<Code>X1</Code><FirstName>Anne</FirstName><MiddleName/><LastName>Renamed</LastName>");
  // The lazy .*? ends at the first closing tag after the ID, so one teacher is removed and not the
  // rest of the family. The braces of the ID are escaped because they have a meaning of their own
  // in a regular expression.
  text.remove(QRegularExpression("<Teacher><TeacherID>\\{00000003-0000-4000-8000-000000000008\\}.*?</Teacher>"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(text.toUtf8());
  file.close();

  ASSERT_TRUE(TReadTDControl::RefreshTeachersAndRooms(path));
  EXPECT_EQ(TeacherTDList->Count(), 7);
  EXPECT_EQ(first->fFamilyName, "Renamed");
  EXPECT_EQ(first->fFirstName, "Anne");
  EXPECT_EQ(first->GetCode(), firstCode);  // only the names come from the file
  for (TTeacherTD* t : TeacherTDList->Records())
    EXPECT_NE(TBase::GuidOf(t), "{00000003-0000-4000-8000-000000000008}");
  TRoomTD* back = static_cast<TRoomTD*>(RoomTDList->Items(RoomTDList->Count() - 1));
  EXPECT_EQ(TBase::GuidOf(back), lastRoomGuid);
  // Seven teachers are left and the room is the sixth, so the running counter gives it 13. Numbers
  // do not start again at 1 for the rooms.
  EXPECT_EQ(back->GetOrderNo(), 7 + 6);  // the counter runs on from the teachers
  // Looks for the ID in the whole model text: the removed teacher had at least an unavailable
  // period, and a link left behind in any printed family would show here.
  EXPECT_FALSE(ModelText().contains("{00000003-0000-4000-8000-000000000008}"));

  Responder().Answer(mrOk);
  EXPECT_FALSE(TReadTDControl::RefreshTeachersAndRooms(Temp("missing.tdf9")));
  EXPECT_EQ(Responder().LastText(), "An error occurred when opening " + Temp("missing.tdf9") + "\rThe file \"" +
                                        Temp("missing.tdf9") + "\" could not be read: No such file or directory.")
      << Responder().LastText().toStdString();
}

TEST_F(TimetableFile, StudentsOfAPresentLinkedFileComeFromItAndAreReadAgainWhenItChanges) {
  const QString path = CopySample();
  const QString options = Temp("Options 2026.sof9");
  // Replaces the options file that CopySample put beside the timetable. Two students instead of
  // the sample's 60 then show that they come from the linked file and not from the copy inside the
  // timetable.
  WriteLinkedOptionsFile(options, "Renamed");
  ASSERT_TRUE(Open(path));
  ASSERT_EQ(StudentTDList->Count(), 2);
  TStudentTD* known = static_cast<TStudentTD*>(StudentTDList->Items(0));
  EXPECT_EQ(TBase::GuidOf(known), "{00000014-0000-4000-8000-000000000001}");
  EXPECT_EQ(known->fFirstName, "Renamed");
  EXPECT_TRUE(known->fFilePresent);
  EXPECT_EQ(TStudentSet::NameOf(static_cast<TStudentTD*>(StudentTDList->Items(1))->fRollClassSet), "7C");
  EXPECT_EQ(StudentTDList->Items(1)->GetOrderNo(), 2);
  auto* file = static_cast<TStudentFileTD*>(StudentFileTDList->Items(0));
  ASSERT_EQ(file->_ListLines.Count(), 4);
  EXPECT_EQ(file->_ListLines.Items(3)->GetCode(), "L4");
  EXPECT_TRUE(file->_ListLines.Items(2)->fIncluded);
  EXPECT_FALSE(file->_ListLines.Items(3)->fIncluded);
  // The flag asks for the linked files to be read again. Reading the timetable has just done that,
  // so it must be down.
  EXPECT_FALSE(UpdateStudentFilesTD);

  // An unchanged file is not read again; one changed on disk is.
  known->SetFirstName("Edited");
  UpdateStudentFilesTD = true;
  EXPECT_FALSE(ReadTD::UpdateStudentFilesPresent(false));
  EXPECT_EQ(known->fFirstName, "Edited");
  WriteLinkedOptionsFile(options, "Again");
  // The file's time is moved two minutes ahead because a rewrite within the same instant could
  // carry the time already known, and the change would then go unseen.
  ASSERT_TRUE(Platform::SetFileModified(options, QDateTime::currentDateTime().addSecs(120)));
  UpdateStudentFilesTD = true;
  ReadTD::UpdateStudentFilesPresent(false);
  EXPECT_EQ(known->fFirstName, "Again");
  EXPECT_EQ(StudentTDList->Count(), 2);
}
TEST_F(TimetableFile, ASettingTheLoadedDocumentLacksCountsAsAChange) {
  const struct {
    const char* element;
    bool remove;  // else emptied
  } cases[] = {{"LoadMinutes", true}, {"TimetableNotice", true}, {"DateModified", true}, {"LoadMinutes", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.element);
    ASSERT_TRUE(Open(CopySample()));
    EXPECT_FALSE(TSaveTDControl::IfSaveSettings());
    // The edit goes into the loaded document and leaves the model alone. It plays a file written
    // without that setting, for which the model has a value to add.
    const TXMLElement settings = TDDataModelMapper().GetTimetableDevelopmentDataModel().Get_Settings().Node();
    if (c.remove)
      ASSERT_EQ(settings.RemoveChildElements(c.element), 1);
    else
      settings.SetChildText(c.element, "");
    // Starts as false, so a call that throws fails the check below as well as the one for the
    // exception.
    bool changed = false;
    EXPECT_NO_THROW(changed = TSaveTDControl::IfSaveSettings());
    EXPECT_TRUE(changed);
    EXPECT_EQ(TSaveTDControl::IfSave(), TTDSaveState::Changes);
  }
}

// Under the leak checker: the students read first are freed when the linked files are read again, and
// the class cache built over them is built again over the new ones.
TEST_F(TimetableFile, ReadingLinkedStudentsAgainFreesTheEarlierOnes) {
  const QString path = CopySample();
  WriteLinkedOptionsFile(Temp("Options 2026.sof9"), "First");
  ASSERT_TRUE(Open(path));
  ASSERT_EQ(StudentTDList->Count(), 2);
  TClassTD* someClass = ClassGroupTDList->Item(0)->ListClasses().Items(0);
  // The linked students are given a class by hand because the cache needs at least one entry to be
  // worth checking. Setting ResetClassStudentsTD makes the next StudentListInClass build the cache
  // anew.
  StudentTDList->Item(0)->AddClass(someClass, "C");
  ResetClassStudentsTD = true;
  ASSERT_EQ(StudentListInClass(someClass).size(), 1);
  for (const char* name : {"Second", "Third"}) {
    WriteLinkedOptionsFile(Temp("Options 2026.sof9"), name);
    UpdateStudentFilesTD = true;
    EXPECT_TRUE(ReadTD::UpdateStudentFiles());
    ASSERT_EQ(StudentTDList->Count(), 2);
    EXPECT_EQ(StudentTDList->Item(0)->fFirstName, name);
    // Looks up every cached student in the current list. A pointer left from the students freed by
    // the second reading would not be found there and give -1.
    for (TStudentTD* student : StudentListInClass(someClass)) EXPECT_GE(StudentTDList->IndexOf(student), 0);
  }
}

TEST_F(TimetableFile, LinkedFilesGiveTheirSpareFieldCaptionsAndDifferingOnesBecomeNumbered) {
  const QString path = CopySample();
  WriteLinkedOptionsFile(Temp("Options 2026.sof9"), "Renamed", {"House Colour", "Sport", ""});
  ASSERT_TRUE(Open(path));
  auto* first = static_cast<TStudentFileTD*>(StudentFileTDList->Items(0));
  EXPECT_EQ(first->fStudentSpareField1, "House Colour");
  EXPECT_EQ(first->fStudentSpareField2, "Sport");
  EXPECT_EQ(MiscTD->fStudentSpareField1, "House Colour");
  EXPECT_EQ(MiscTD->fStudentSpareField2, "Sport");
  EXPECT_EQ(MiscTD->fStudentSpareField3, "");

  // A second linked file: a differing caption gives the numbered one, an equal or empty one keeps it,
  // a caption only the second file has is taken.
  const QString second = Temp("Year 8.sof9");
  WriteLinkedOptionsFile(second, "Other", {"Mentor", "", "Bus"});
  StudentFileTDList->Add(new TStudentFileTD(second, "", "", "", 2));
  // The captions of the timetable are put together from all linked files, so they start empty. The
  // result of the first reading would otherwise take part in the comparison.
  MiscTD->ClearStudentSpareFields();
  EXPECT_TRUE(TReadSOControl::ReadStudentV9Files());
  // House Colour and Mentor differ, which gives the numbered caption. Sport meets an empty caption
  // and stays, and Bus is taken because the first file's third caption is empty.
  EXPECT_EQ(MiscTD->fStudentSpareField1, "Spare Field 1");
  EXPECT_EQ(MiscTD->fStudentSpareField2, "Sport");
  EXPECT_EQ(MiscTD->fStudentSpareField3, "Bus");
  auto* added = static_cast<TStudentFileTD*>(StudentFileTDList->Items(1));
  // Each file keeps the captions it came with. Only the common ones in MiscTD are merged.
  EXPECT_EQ(added->fStudentSpareField1, "Mentor");
  EXPECT_EQ(added->fStudentSpareField2, "");
}
}  // namespace


// A duplicated ID or a reference to a record the file lacks never loses a record unseen: the file is refused
// with the records named, or read with the records noted and saved with every family whole.
TEST_F(TimetableFile, AHandEditedFileIsReadWholeWithNotesOrRefused) {
  using E = THandEdit;
  // An entry gives the kind of edit, the element and its field, then the text to set, the note
  // expected, the family that may lose a record, whether the read must be refused, and whether the
  // file is opened without its options file. An empty note asks for no particular words, since
  // every text contains the empty one. A null note stands for the usual words of that kind, chosen
  // further down.
  const THandEdit edits[] = {
      {E::kRepeatID, "RollClass", "RollClassID"},       {E::kRepeatID, "ClassGroup", "ClassGroupID"},
      {E::kRepeatID, "Course", "CourseID"},             {E::kRepeatID, "Period", "PeriodID"},
      {E::kRepeatID, "Teacher", "TeacherID"},           {E::kRepeatID, "Room", "RoomID"},
      {E::kRepeatID, "Class", "ClassID"},               {E::kRepeatID, "Day", "DayID"},
      {E::kRepeatID, "YearLevel", "YearLevelID"},       {E::kRepeatID, "Faculty", "FacultyID"},
      {E::kRepeatID, "Allocation", "AllocationID"},     {E::kCopyRecord, "Meeting", nullptr},
      {E::kCopyRecord, "MRCG", nullptr},                {E::kCopyRecord, "YardDutyArea", nullptr},
      {E::kCopyRecord, "FacultyGroup", nullptr},        {E::kCopyRecord, "YardDuty", nullptr},
      {E::kDangling, "Course", "TeacherID"},            {E::kDangling, "Course", "ClassID"},
      {E::kDangling, "Course", "ClassGroupID"},         {E::kDangling, "Course", "RoomID"},
      {E::kDangling, "Course", "FacultyID"},            {E::kDangling, "ClassGroup", "RollClassID"},
      {E::kDangling, "Allocation", "ClassGroupID"},     {E::kDangling, "Allocation", "PeriodID"},
      {E::kDangling, "RollClass", "YearLevelID"},       {E::kDangling, "Faculty", "FacultyGroupID"},
      {E::kDangling, "Class", "FacultyID"},             {E::kDangling, "Period", "DayID"},
      {E::kDangling, "FacultyTeacher", "TeacherID"},    {E::kDangling, "FacultyTeacher", "FacultyID"},
      {E::kDangling, "MeetingTeacher", "TeacherID"},    {E::kDangling, "MRCGClassGroup", "ClassGroupID"},
      {E::kDangling, "SameTeacher", "CourseID"},        {E::kDangling, "AdjacentAllocationGroup", "GroupID"},
      {E::kDangling, "TeacherUnavailable", "TeacherID"}, {E::kDangling, "YardDuty", "TeacherID"},
      {E::kDangling, "YardDutySession", "PeriodID"},    {E::kDangling, "MeetingAllocation", "PeriodID"},
      {E::kDangling, "TimetableEdit", "ClassGroupID"},
      // Texts the entry rules or the save change are noted with what the save writes.
      {E::kSetText, "Room", "Name", "Lab, North", "The character \",\" has been replaced by \" \" in Lab, North"},
      {E::kSetText, "Teacher", "LastName", "Smith\nJones",
       "Teacher \"T1\": its family name \"Smith [line break] Jones\" is read as \"SmithJones\"."},
      {E::kSetText, "Teacher", "FirstName", " Ann\t", "its first name \" Ann\t\" is read as \"Ann\"."},
      // Numbers the model holds only from 0 up are refused below 0; the others are kept as they stand.
      {E::kSetText, "ClassGroup", "Doubles", "-7", "Class group \"1 of ClassGroups\": its doubles -7 is below 0.",
       nullptr, true},
      {E::kSetText, "Course", "SiteNo", "-7", "its site no -7 is below 0", nullptr, true},
      {E::kSetText, "YardDutySession", "Load", " -7 ", "its load -7 is below 0", nullptr, true},
      {E::kSetText, "FacultyTeacher", "LoadLimitMax", "-7", "its load limit max -7 is below 0", nullptr, true},
      {E::kSetText, "Room", "Seats", "-7", ""},
      {E::kSetText, "Teacher", "DaysUnavailable", "-7", ""},
      // Periods without their days are refused.
      {E::kEmptyFamily, "Day", nullptr, nullptr, "Period \"P1\": its day {00000001-0000-4000-8000-000000000001} is "
                                                "not in the file.", nullptr, true},
      // A record others name by its code refused without one; two teachers of one code keep both their
      // faculties.
      {E::kSetText, "RollClass", "Code", "", "Roll class \"{00000009-0000-4000-8000-000000000001}\": its code is empty",
       nullptr, true},
      {E::kSetText, "Class", "Code", " ", "its code is empty; other records name it by its code", nullptr, true},
      {E::kRepeatID, "Teacher", "Code", nullptr, ""},
      // Records the model cannot hold: each is named by a note.
      {E::kSetText, "TimetableEdit", "Row", "0", "its row \"0\" is not a row", "TimetableEdits"},
      {E::kSetText, "TimetableEdit", "Row", "2", "its row \"2\" is not a row", "TimetableEdits"},
      {E::kSetText, "TimetableEdit", "Row", "-7", "its row \"-7\" is not a row", "TimetableEdits"},
      {E::kSetText, "TimetableEdit", "Row", "+5", "is not a row", "TimetableEdits"},
      {E::kSetText, "TimetableEdit", "Type", "Q", "its type \"Q\" is not a type of edit", "TimetableEdits"},
      {E::kSetText, "TimetableEdit", "PeriodID", "{00000002-0000-4000-8000-000000000030}", "is not allocated",
       "TimetableEdits"},
      {E::kDangling, "StudentLesson", "StudentID", nullptr, "the student is not in the file; they are not kept",
       "StudentLessons", false, true},
  };
  ASSERT_TRUE(Open(CopySample()));
  ASSERT_TRUE(Save(Temp("baseline.tdf9")));
  // Counted in a saved file and not in the sample, so both sides of the comparison below were
  // written by the saver and differ only through the edit.
  const std::map<std::string, int> whole = FamilyCounts(Temp("baseline.tdf9"));
  QString shown;
  // The destructor takes the global back on each way out of a pass, including the continue after a
  // refusal and the return of a failing ASSERT. The form is a member, so it is still alive when
  // NotesF is cleared.
  struct TNotesScope {
    TNotesF notes;
    TNotesScope() { NotesF = &notes; }
    ~TNotesScope() { NotesF = nullptr; }
  };
  for (const THandEdit& edit : edits) {
    TNotesScope scope;
    TNotesF& notes = scope.notes;
    const std::string name = std::string(edit.item) + (edit.field ? std::string(" ") + edit.field : std::string()) +
                             (edit.kind == E::kCopyRecord ? " copied"
                              : edit.kind == E::kRepeatID ? " repeated"
                              : edit.kind == E::kSetText  ? std::string(" \"") + edit.text + "\""
                              : edit.kind == E::kEmptyFamily ? " emptied"
                                                          : " dangling");
    SCOPED_TRACE(name);
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(TestData("sample.tdf9").toLocal8Bit().constData()));
    ASSERT_TRUE(ApplyEdit(document, edit));
    QDir().mkpath(Temp("alone"));
    // The folder alone has no options file, so the lessons inside the timetable are the ones read.
    // Beside the options file an edit to them would not be seen.
    const QString path = Temp(edit.alone ? "alone/edited.tdf9" : "edited.tdf9");
    ASSERT_TRUE(document.save_file(path.toLocal8Bit().constData()));
    shown.clear();
    Responder().Reset();  // an edit kept whole opens without a word
    // Set anew for every pass, as the lambda refers to the form of this pass. The text is added up
    // because one read may show more than one dialog.
    Responder().AnswerWith([&](const TModalRequest& request) {
      shown += request.text + notes.Memo1->toPlainText();
      return TModalReply{mrOk, false, {}};
    });
    const bool read = Open(path);
    // An edit marked as refused must fail. For the others both outcomes are allowed here, as long
    // as the message or the notes name the record, which the two branches below check.
    EXPECT_TRUE(!edit.refused || !read);
    if (!read) {
      EXPECT_TRUE(shown.startsWith("An error occurred when opening " + path + "\rThe file was not opened"))
          << shown.toStdString();
      EXPECT_TRUE(!edit.noted || shown.contains(QString::fromUtf8(edit.noted))) << shown.toStdString();
      continue;
    }
    const char* noted = edit.noted                 ? edit.noted
                        : edit.kind == E::kDangling ? "is not in the file"
                                                    : "is read under the new ID";
    EXPECT_TRUE(shown.contains(QString::fromUtf8(noted))) << shown.toStdString();
    // An unrelated edit, then the save.
    MiscTD->fTimetableNotice = QStringLiteral("Edited");
    ASSERT_TRUE(Save(Temp("saved.tdf9")));
    const std::map<std::string, int> saved = FamilyCounts(Temp("saved.tdf9"));
    // The count may be higher than in the baseline, as a copied record adds one, but not lower. A
    // family absent from the saved file counts as 0, and only the family named in the entry is
    // left out.
    for (const auto& [family, count] : whole)
      if (!edit.loses || family != edit.loses)
        EXPECT_GE(saved.count(family) ? saved.at(family) : 0, count) << family;
  }
}

// Two records of one family naming the same missing record are two lines of the refusal, told apart by place.
TEST_F(TimetableFile, ARefusalNamesEachOfTwoLinksToOneMissingRecordByItsPlace) {
  const QString path = CopySample();
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QByteArray bytes = file.readAll();
  file.close();
  const QByteArray teacher = "<TeacherID>{00000003-0000-4000-8000-000000000008}</TeacherID>";
  const QByteArray missing = "<TeacherID>{0BAD0000-0000-4000-8000-000000000404}</TeacherID>";
  const QByteArray record = teacher + "<PeriodID>{00000002-0000-4000-8000-000000000030}</PeriodID>";
  ASSERT_TRUE(bytes.contains("<TeacherUnavailable>" + record));
  // One record becomes two that name the same absent teacher, for periods 29 and 30. The
  // replacement ends after the second period's ID, so the rest of the original record closes the
  // second one.
  bytes.replace("<TeacherUnavailable>" + record,
                "<TeacherUnavailable>" + missing + "<PeriodID>{00000002-0000-4000-8000-000000000029}</PeriodID>"
                "<Reason/><Unavailable>true</Unavailable></TeacherUnavailable>\n<TeacherUnavailable>" + missing +
                    "<PeriodID>{00000002-0000-4000-8000-000000000030}</PeriodID>");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
  file.close();
  Responder().Answer(mrOk);
  EXPECT_FALSE(Open(path));
  const QString shown = Responder().LastText();
  // Both lines carry the same missing ID, so only "1 of" and "2 of" tell them apart. Checking them
  // as one text also fixes their order and that nothing stands between them but the line break.
  EXPECT_TRUE(shown.contains("Teacher unavailable \"1 of TeacherUnavailables\": its teacher "
                             "{0BAD0000-0000-4000-8000-000000000404} is not in the file.\r"
                             "Teacher unavailable \"2 of TeacherUnavailables\": its teacher "))
      << shown.toStdString();
}
