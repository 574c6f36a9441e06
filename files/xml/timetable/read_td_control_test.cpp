// What a read keeps of small schools whose texts or codes the entry rules change: names in any script,
// references to records whose stored code differs from the file's, and days whose codes collide.
#include <gtest/gtest.h>

#include <QFile>
#include <QPlainTextEdit>
#include <cstring>
#include <iterator>

#include "files/xml/timetable/timetable_file_fixture_test.h"
#include "testing/scripted_responder.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/same_teacher_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "ui/frame/notes_form.h"

namespace {

// Decodes a literal's bytes as UTF-8, so that Cyrillic and accented letters compare as characters
// and not byte by byte.
QString U(const char* text) { return QString::fromUtf8(text); }

// Gives an empty text when the file can't be opened. The callers that cut or replace a part check
// the positions they find, so a missing file fails there instead of giving an empty school.
QString FileText(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Replaces what the file held. The file closes when the function returns, so the read that follows
// finds the whole text. An empty text counts as written, since zero bytes is not below zero.
bool WriteText(const QString& path, const QString& text) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}

// Each student's classes by list, and the classes of each same-teacher set, by GUID.
QStringList ClassesOfStudentsAndSets() {
  // The lines follow the order of the records and of their lists, so comparing two results also
  // compares order. The letter between student and class names the list the class came from.
  QStringList out;
  for (const TStudentTD* student : StudentTDList->Records()) {
    const std::pair<const char*, const TRefList<TClassTD>*> lists[] = {
        {"C", &student->_ListClassesC}, {"S", &student->_ListClassesS}, {"O", &student->_ListClassesO},
        {"E", &student->_ListClassesE}, {"B", &student->_ListClassesB}};
    for (const auto& [type, list] : lists)
      for (const TClassTD* c : *list) out << student->GetCode() + " " + type + " " + c->GetGuid();
  }
  for (const TSameTeacherTD* set : SameTeacherTDList->Records())
    for (const TClassTD* c : set->_ListClasses) out << "set " + set->GetCode() + " " + c->GetGuid();
  return out;
}

// The periods of every group's allocations and of every teacher's unavailable entries, by GUID.
QStringList AllocatedAndUnavailable() {
  // Allocated lines carry no owner and come before the unavailable ones, which begin with the
  // teacher's code. The expected lists below must keep that order.
  QStringList out;
  for (TClassGroupTD* classGroup : ClassGroupTDList->Records())
    for (const TPeriodAllocatedTD* a : classGroup->GetGroup()->_ListPeriodsAllocated)
      out << "allocated " + TBase::GuidOf(a->fPeriod);
  for (TTeacherTD* teacher : TeacherTDList->Records())
    for (const TPeriodUnavailableTD* u : teacher->_ListPeriodsUnavailable)
      out << teacher->GetCode() + " unavailable " + TBase::GuidOf(u->fPeriod);
  return out;
}

// Shared by the Cyrillic school and the school with colliding day codes: both are expected to have
// allocations at periods 1 and 3, and each test adds its own teacher's unavailable lines after
// them.
const QStringList kFirstPeriodOfEachDay = {
    "allocated {00000002-0000-4000-8000-000000000001}",
    "allocated {00000002-0000-4000-8000-000000000003}",
};

// Reads through OpenNoted rather than Open, so that a test can check both the records and what the
// user was told about them.
class ReadTD : public TimetableFile {
protected:
  // Opens a file and gives the notes the read showed.
  bool OpenNoted(const QString& path) {
    // The form lives only as long as this call, so NotesF must be cleared before the return or it
    // would point at a destroyed form. That is also why the result of Open is kept in a variable
    // and returned last.
    TNotesF notes;
    NotesF = &notes;
    // Cleared for each read, so that a second read in the same test is not credited with the notes
    // of the first.
    fShown.clear();
    // The reply runs while the form is up, takes its text and answers OK so that the read goes on.
    // The text is appended, so several notes in one read are all kept.
    Responder().AnswerWith([&](const TModalRequest&) {
      fShown += notes.Memo1->toPlainText();
      return TModalReply{mrOk, false, {}};
    });
    const bool read = Open(path);
    NotesF = nullptr;
    Responder().Reset();  // a read without notes asks nothing
    return read;
  }
  // Stays empty when the last read showed no notes, which is what the tests of a clean second read
  // check.
  QString fShown;
};

TEST_F(ReadTD, NamesOfAnyScriptSurviveTheReadAndTheSave) {
  // The first pass reads the test data and saves it at its end; the second reads that saved file
  // against the same expectations. A text lost on the way out therefore fails in the second pass
  // only.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "read" : "saved and read again");
    ASSERT_TRUE(OpenNoted(pass == 0 ? TestData("cyrillic_school.tdf9") : Temp("saved.tdf9")));
    ASSERT_EQ(TeacherTDList->Count(), 2);
    EXPECT_EQ(TeacherTDList->Item(0)->GetCode(), U("ИВА"));
    EXPECT_EQ(TeacherTDList->Item(0)->fFamilyName, U("Иванова"));
    EXPECT_EQ(TeacherTDList->Item(1)->fFirstName, U("Пётр"));
    EXPECT_FALSE(TeacherTDList->IfDuplicateCodes());
    ASSERT_EQ(DayTDList->Count(), 2);
    EXPECT_EQ(DayTDList->Item(0)->GetCode(), U("Пн"));
    EXPECT_EQ(DayTDList->Item(1)->GetName(), U("Вторник"));
    EXPECT_EQ(RollClassTDList->Item(1)->GetCode(), U("7Б"));
    EXPECT_EQ(ClassNameTDList->Item(0)->GetName(), U("Математика"));
    // Goes through the roll class's reference, so it checks that the year level was found and not
    // just that it was read.
    EXPECT_EQ(TBaseName::CodeOf(RollClassTDList->Item(0)->fYearLevel), "7");
    const QStringList expected = kFirstPeriodOfEachDay + QStringList{
        U("ПЕТ unavailable {00000002-0000-4000-8000-000000000001}"),
        U("ПЕТ unavailable {00000002-0000-4000-8000-000000000003}")};
    EXPECT_EQ(AllocatedAndUnavailable(), expected);
    EXPECT_TRUE(fShown.isEmpty()) << fShown.toStdString();
    if (pass == 0) ASSERT_TRUE(Save(Temp("saved.tdf9")));
  }
  const QString text = FileText(Temp("saved.tdf9"));
  EXPECT_TRUE(text.contains(U("<LastName>Иванова</LastName>")));
  // A conversion to a character set without Cyrillic usually leaves a question mark for each
  // letter, so a lost name would show up as a run of them.
  EXPECT_FALSE(text.contains("??"));
}

TEST_F(ReadTD, ARollClassKeepsTheYearLevelWhoseCodeWasCut) {
  ASSERT_TRUE(OpenNoted(TestData("long_year_level.tdf9")));
  ASSERT_EQ(YearLevelTDList->Count(), 1);
  // The code is held to 22 characters, which ends it in the middle of the last word.
  EXPECT_EQ(YearLevelTDList->Item(0)->GetCode(), "Year Seven Senior Stud");
  ASSERT_EQ(RollClassTDList->Count(), 1);
  // Compares pointers: the roll class must refer to the very record in the list, not to one that
  // merely has the same code.
  EXPECT_EQ(RollClassTDList->Item(0)->fYearLevel, YearLevelTDList->Item(0));
  ASSERT_TRUE(Save(Temp("saved.tdf9")));
  // The saved reference is the GUID, which cutting the code does not touch, so the link can be
  // found again on the next read.
  EXPECT_TRUE(FileText(Temp("saved.tdf9")).contains("<YearLevelID>{00000007-0000-4000-8000-000000000001}</YearLevelID>"));
  ASSERT_TRUE(OpenNoted(Temp("saved.tdf9")));
  EXPECT_EQ(RollClassTDList->Item(0)->fYearLevel, YearLevelTDList->Item(0));
}

// Each case is one change made to an entered code. The first is cut from 26 characters to 22; in
// the second the comma becomes a blank, which with the blank after it makes two; the third loses
// its outer blanks; the accented one stays as it is.
TEST(ReadTDCodes, CodesOfTheFileFindRecordsStoredUnderTheirEnteredForm) {
  const struct {
    const char* fileCode;
    const char* stored;
  } cases[] = {
      {"Year Seven Senior Students", "Year Seven Senior Stud"},
      {"Senior, Students", "Senior  Students"},
      {"  Seniors ", "Seniors"},
      {"Año Séptimo", "Año Séptimo"},
  };
  for (const auto& c : cases) EXPECT_EQ(TBaseName::StoredCode(U(c.fileCode)), U(c.stored)) << c.fileCode;
}

TEST_F(ReadTD, DaysWhoseCodesCollideAreReadApartAndKeepTheirPeriods) {
  ASSERT_TRUE(OpenNoted(TestData("same_day_codes.tdf9")));
  ASSERT_EQ(DayTDList->Count(), 2);
  EXPECT_EQ(DayTDList->Item(0)->GetCode(), "Week A  Mon");
  // The second day gets a 2 after the shared code, while the first keeps the code unchanged.
  EXPECT_EQ(DayTDList->Item(1)->GetCode(), "Week A  Mon2");
  // The note names the day by its name, since the code is the very thing the two days have in
  // common.
  EXPECT_TRUE(fShown.contains("Day \"Monday B\": its code \"Week A  Mon\"")) << fShown.toStdString();
  // Had the second day been taken for the first, period 3 would be lost or moved; both days'
  // periods must appear for the allocations and for T2.
  const QStringList expected = kFirstPeriodOfEachDay + QStringList{
      "T2 unavailable {00000002-0000-4000-8000-000000000001}",
      "T2 unavailable {00000002-0000-4000-8000-000000000003}"};
  EXPECT_EQ(AllocatedAndUnavailable(), expected);
  ASSERT_TRUE(Save(Temp("saved.tdf9")));
  ASSERT_TRUE(OpenNoted(Temp("saved.tdf9")));
  EXPECT_EQ(DayTDList->Item(1)->GetCode(), "Week A  Mon2");
  // The saved codes are already distinct, so reading them again has nothing to change and nothing
  // to report.
  EXPECT_TRUE(fShown.isEmpty()) << fShown.toStdString();
  EXPECT_EQ(AllocatedAndUnavailable().size(), 4);
}

// A group allocated at two periods that are equal (one day, code and name, other GUIDs) keeps the first
// allocation alone; periods that are all distinct keep every allocation.
TEST_F(ReadTD, AnAllocationAtAPeriodEqualToOneAllocatedIsPassedOver) {
  // The twin's GUID differs from the first only in its last two digits, F1 for 01. That makes it
  // sort after the group's other periods, which the comparison at the end of the test relies on.
  const QString first = "{00000002-0000-4000-8000-000000000001}", twin = "{00000002-0000-4000-8000-0000000000F1}";
  const QString group = "{0000000A-0000-4000-8000-000000000001}";
  const QString sample = FileText(TestData("sample.tdf9"));
  // The second position is that of the closing tag, which the cut leaves out and which is
  // therefore put back when the period is copied.
  const qsizetype from = sample.indexOf("<Period><PeriodID>" + first), to = sample.indexOf("</Period>", from);
  ASSERT_TRUE(from > 0 && to > from);
  const QString period = sample.mid(from, to - from) + "</Period>";
  // Sorted, so that the result does not depend on the order in which the allocations were read.
  const auto allocated = [&] {
    QStringList out;
    for (TClassGroupTD* classGroup : ClassGroupTDList->Records())
      if (classGroup->GetGuid() == group)
        for (const TPeriodAllocatedTD* a : classGroup->GetGroup()->_ListPeriodsAllocated) out << TBase::GuidOf(a->fPeriod);
    out.sort();
    return out.join(" ").toStdString();
  };
  ASSERT_TRUE(OpenNoted(CopySample()));
  const std::string once = allocated();
  // The group must already be allocated at the first period; otherwise the twin would have nothing
  // to collide with and both cases would keep it.
  ASSERT_NE(once.find(first.toStdString()), std::string::npos) << once;
  const struct {
    const char* name;  // of the twin period
    bool equal;
  } cases[] = {{"Period 1", true}, {"Period 1b", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a fresh copy, so the positions found in the sample stay valid and the
    // first twin does not carry over into the second case.
    QString text = sample;
    // The twin goes in at the end of the periods with its own GUID. In the first case the name is
    // replaced by itself, leaving the GUID as the one difference; in the second the name differs
    // too.
    text.insert(sample.indexOf("</Periods>", to), QString(period).replace(first, twin).replace("Period 1", c.name));
    // The new allocation is written after all the others, so the one at the first period comes
    // earlier in the file and is the one expected to stay.
    text.replace("</Allocations>", "<Allocation><AllocationID>{00000011-0000-4000-8000-0000000000F1}</AllocationID>"
                                   "<ClassGroupID>" + group + "</ClassGroupID><PeriodID>" + twin +
                                       "</PeriodID><Manual>false</Manual></Allocation></Allocations>");
    const QString path = Temp("twin_periods.tdf9");
    ASSERT_TRUE(WriteText(path, text));
    ASSERT_TRUE(OpenNoted(path));
    const TPeriodTD* one = nullptr;
    const TPeriodTD* other = nullptr;
    for (const TPeriodTD* p : PeriodTDList->Records()) {
      if (p->GetGuid() == first) one = p;
      if (p->GetGuid() == twin) other = p;
    }
    // Both periods must be in the list even when they are equal: it is the allocation that is
    // passed over, not the period.
    ASSERT_TRUE(one && other);
    ASSERT_EQ(other->EqualTo(one), c.equal);
    // The twin can simply be put at the end because the list is sorted and F1 comes after any GUID
    // ending in decimal digits.
    EXPECT_EQ(allocated(), c.equal ? once : once + " " + twin.toStdString());
  }
}

// A meeting's teachers come in the order each teacher first appears in the family, whatever the order of
// the meeting's own records; a teacher named twice comes once.
TEST_F(ReadTD, AMeetingsTeachersComeInTheOrderEachTeacherFirstAppears) {
  // The number fills the last place of the GUID, so this and the meeting's counterpart work for
  // one digit only.
  const auto teacher = [](int n) {
    return QStringLiteral("<TeacherID>{00000003-0000-4000-8000-00000000000%1}</TeacherID>").arg(n);
  };
  const auto meeting = [](int n) {
    return QStringLiteral("<MeetingID>{00000010-0000-4000-8000-00000000000%1}</MeetingID>").arg(n);
  };
  const auto link = [&](int t, int m) { return "<MeetingTeacher>" + teacher(t) + meeting(m) + "</MeetingTeacher>"; };
  QString text = FileText(TestData("sample.tdf9"));
  // The range takes in the opening tag but not the closing one, so the replacement has to write
  // the opening tag again.
  const qsizetype from = text.indexOf("<MeetingTeachers>"), to = text.indexOf("</MeetingTeachers>");
  ASSERT_TRUE(from > 0 && to > from);
  // Teachers first appear in the order T1, T2, T3. Meeting 1 names T2 before T1 and T1 twice, yet
  // is expected to give T1, T2; meeting 2 gives T1, T3.
  text.replace(from, to - from,
               "<MeetingTeachers>" + link(1, 2) + link(2, 1) + link(1, 1) + link(1, 1) + link(3, 2));
  text.replace("</Meetings>", "<Meeting>" + meeting(2) + "<Code>M2</Code><Name>Second</Name><Load>50</Load>"
                              "</Meeting></Meetings>");
  const QString path = Temp("meetings.tdf9");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text.toUtf8());
  // Closed here because the file object lives on to the end of the test; text still in its buffer
  // would be absent from the read that follows.
  file.close();
  ASSERT_TRUE(OpenNoted(path));
  ASSERT_EQ(MeetingTDList->Count(), 2);
  const auto codes = [](const TMeetingTD* m) {
    QStringList out;
    for (const TTeacherTD* t : m->_ListTeachers) out << t->GetCode();
    return out;
  };
  EXPECT_EQ(codes(MeetingTDList->Item(0)), QStringList({"T1", "T2"}));
  EXPECT_EQ(codes(MeetingTDList->Item(1)), QStringList({"T1", "T3"}));
}

// A meeting named by several allocation records, here and there among the others, takes the period and mark
// of its last one; a record of a period the file lacks leaves its meeting unallocated.
TEST_F(ReadTD, AMeetingTakesThePeriodOfItsLastAllocation) {
  const auto allocation = [](int m, int p, bool manual) {
    return QStringLiteral("<MeetingAllocation><MeetingID>{00000010-0000-4000-8000-00000000000%1}</MeetingID>"
                          "<PeriodID>{00000002-0000-4000-8000-00000000000%2}</PeriodID><Manual>%3</Manual>"
                          "</MeetingAllocation>")
        .arg(m)
        .arg(p)
        .arg(manual ? "true" : "false");
  };
  QString text = FileText(TestData("sample.tdf9"));
  const qsizetype from = text.indexOf("<MeetingAllocations>"), to = text.indexOf("</MeetingAllocations>");
  ASSERT_TRUE(from > 0 && to > from);
  // Meeting 1 has period 2 with the mark, then 4 without, and ends at 4 unmarked. Meeting 2 goes
  // from 3 to 5 and stays marked. Meeting 3 has period 1, then period 0, which the file lacks, and
  // ends with none. The records are interleaved so that last means last for the meeting, not last
  // in a run.
  text.replace(from, to - from,
               "<MeetingAllocations>" + allocation(1, 2, true) + allocation(2, 3, true) + allocation(3, 1, true) +
                   allocation(1, 4, false) + allocation(3, 0, false) + allocation(2, 5, true));
  text.replace("</Meetings>",
               "<Meeting><MeetingID>{00000010-0000-4000-8000-000000000002}</MeetingID><Code>M2</Code><Name>Second"
               "</Name><Load>50</Load></Meeting><Meeting><MeetingID>{00000010-0000-4000-8000-000000000003}</MeetingID>"
               "<Code>M3</Code><Name>Third</Name><Load>50</Load></Meeting></Meetings>");
  const QString path = Temp("meeting_allocations.tdf9");
  ASSERT_TRUE(WriteText(path, text));
  ASSERT_TRUE(OpenNoted(path));
  ASSERT_EQ(MeetingTDList->Count(), 3);
  const auto allocated = [](const TMeetingTD* m) {
    return TBase::GuidOf(m->GetPeriod()) + (m->fManualAllocation ? " manual" : "");
  };
  EXPECT_EQ(allocated(MeetingTDList->Item(0)), "{00000002-0000-4000-8000-000000000004}");
  EXPECT_EQ(allocated(MeetingTDList->Item(1)), "{00000002-0000-4000-8000-000000000005} manual");
  // Empty rather than period 1: the earlier valid record must not come back when the last one
  // names no known period.
  EXPECT_EQ(allocated(MeetingTDList->Item(2)), "");
}

// A meeting's texts read as the file gives them, in any script, with entities, blanks around or none at all.
TEST_F(ReadTD, MeetingsKeepTheTextsOfTheFile) {
  QString text = FileText(TestData("sample.tdf9"));
  // The GUIDs end in 91 to 94 to stay clear of the sample's own meeting. The fields are added
  // after the number is filled in, so nothing in them can be taken for a placeholder.
  const auto meeting = [](int n, const QString& fields) {
    return QStringLiteral("<Meeting><MeetingID>{00000010-0000-4000-8000-00000000009%1}</MeetingID>").arg(n) + fields +
           "<Load>50</Load></Meeting>";
  };
  ASSERT_TRUE(text.contains("</Meetings>"));
  text.replace("</Meetings>", meeting(1, U("<Code>РЕУ</Code><Name>Réunion</Name>")) +
                                  meeting(2, "<Code> M2 </Code><Name>Staff &amp; board</Name>") +
                                  meeting(3, "<Code>M3</Code><Name/>") + meeting(4, "<Code/><Name>Year Seven</Name>") +
                                  "</Meetings>");
  const QString path = Temp("meeting_texts.tdf9");
  ASSERT_TRUE(WriteText(path, text));
  ASSERT_TRUE(OpenNoted(path));
  // Looks meetings up by GUID, so the checks do not depend on where the new ones stand among the
  // sample's.
  const auto of = [](int n) {
    return static_cast<TMeetingTD*>(MeetingTDList->ObjectFromGuid(
        QStringLiteral("{00000010-0000-4000-8000-00000000009%1}").arg(n)));
  };
  ASSERT_TRUE(of(1) && of(2) && of(3) && of(4));
  EXPECT_EQ(of(1)->GetCode(), U("РЕУ"));
  EXPECT_EQ(of(1)->GetName(), U("Réunion"));
  EXPECT_EQ(of(2)->GetCode(), "M2");
  EXPECT_EQ(of(2)->GetName(), "Staff & board");
  EXPECT_EQ(of(3)->GetCode(), "M3");
  // An empty name is not kept: the meeting gets one that begins with Meeting. In the same way the
  // meeting with an empty code gets some code, whose text is left open here.
  EXPECT_TRUE(of(3)->GetName().startsWith("Meeting")) << of(3)->GetName().toStdString();
  EXPECT_EQ(of(4)->GetName(), "Year Seven");
  EXPECT_FALSE(of(4)->GetCode().isEmpty());
}

// Edits naming a code again, in another case, or one the file lacks each find what their own code names:
// a teacher or room per period, none for a missing code (a room edit then keeps its code as a site).
TEST_F(ReadTD, TimetableEditsFindTheRecordsOfTheirOwnCodes) {
  // Numbers are padded to two decimal digits, so period 1 becomes 01 and period 10 stays 10, as in
  // the sample's GUIDs. The code is read as Latin-1, one byte per character, so the byte E9
  // becomes é.
  const auto edit = [](int n, int period, const char* type, const char* code) {
    return QStringLiteral("<TimetableEdit><TimetableEditID>{00000012-0000-4000-8000-0000000000%1}</TimetableEditID>"
                          "<ClassGroupID>{0000000A-0000-4000-8000-000000000001}</ClassGroupID>"
                          "<PeriodID>{00000002-0000-4000-8000-0000000000%2}</PeriodID><Type>%3</Type><Row>1</Row>"
                          "<ItemCode>%4</ItemCode></TimetableEdit>")
        .arg(n, 2, 10, QChar('0'))
        .arg(period, 2, 10, QChar('0'))
        .arg(QString::fromLatin1(type), QString::fromLatin1(code));
  };
  QString text = FileText(TestData("sample.tdf9"));
  const qsizetype from = text.indexOf("<TimetableEdits>"), to = text.indexOf("</TimetableEdits>");
  ASSERT_TRUE(from > 0 && to > from);
  // Class group 1 is allocated periods 1, 10, 14, 23 and 27; its first class has T1 and R1.
  text.replace(from, to - from,
               "<TimetableEdits>" + edit(1, 1, "T", "T2") + edit(2, 10, "T", "T3") + edit(3, 14, "T", "T2") +
                   edit(4, 23, "T", "t3") + edit(5, 27, "T", "T99") + edit(6, 1, "R", "R2") + edit(7, 10, "A", "R3") +
                   edit(8, 14, "R", "R2") + edit(9, 23, "X", "R2") + edit(10, 23, "R", "2x") +
                   edit(11, 27, "R", "3\xe9"));
  ASSERT_TRUE(WriteText(Temp("edits.tdf9"), text));
  ASSERT_TRUE(OpenNoted(Temp("edits.tdf9")));
  const TClassTD* theClass = ClassGroupTDList->Item(0)->ListClasses().Items(0);
  ASSERT_TRUE(theClass);
  QStringList edits;
  // Position 35, counted from the opening brace, is where the last two digits of the GUID begin,
  // so each line starts with the period's number.
  for (const TClassTeacherEditTD* e : theClass->_ListClassTeacherEdits)
    edits << TBase::GuidOf(e->fPeriod).mid(35, 2) + " " + (e->fTeacher ? e->fTeacher->GetCode() : "none");
  for (const TClassRoomEditTD* e : theClass->_ListClassRoomEdits)
    edits << TBase::GuidOf(e->fPeriod).mid(35, 2) + " " + (e->fRoom ? e->fRoom->GetCode() : "none");
  // Eleven edits give ten lines. The lower-case t3 finds T3, T99 finds nobody, and an edit of type
  // A sets a room just as type R does. The edit of type X at period 23 leaves no R2 behind; that
  // period shows only the unknown code 2x.
  EXPECT_EQ(edits,
            QStringList({"01 T2", "10 T3", "14 T2", "23 T3", "27 none", "01 R2", "10 R3", "14 R2", "23 none", "27 none"}));
  // A code that names no room, ASCII or not, gives the site of its first character.
  QList<int> sites;
  for (const TClassRoomEditTD* e : theClass->_ListClassRoomEdits)
    if (!e->fRoom) sites << e->fSiteNo;
  EXPECT_EQ(sites, QList<int>({2, 3}));
}

// Lessons and same-teacher sets find their classes by the class's GUID, whether or not it is plain ASCII;
// a lesson naming a class the file lacks adds nothing.
TEST_F(ReadTD, LessonsAndSameTeacherSetsFindTheirClassesByAnyGuid) {
  ASSERT_TRUE(OpenNoted(CopySample()));
  const QString ascii = "{0000000F-0000-4000-8000-000000000004}", wide = U("{0000000F-0000-4000-8000-00000000000é}");
  QStringList expected = ClassesOfStudentsAndSets();
  // At least two lines must name this class, or exchanging its GUID would prove little.
  ASSERT_TRUE(expected.filter(ascii).size() >= 2) << expected.join("\n").toStdString();
  // The expectation is the plain read with the same exchange made in it, so both reads must agree
  // in every class and in order. The added lesson of class 99 is left out of it on purpose.
  expected.replaceInStrings(ascii, wide);
  QString text = FileText(TestData("sample.tdf9")).replace(ascii, wide);
  text.replace("</StudentLessons>", "<StudentLesson><StudentID>{00000014-0000-4000-8000-000000000001}</StudentID>"
                                    "<CourseID>{0000000F-0000-4000-8000-000000000099}</CourseID>"
                                    "<LessonType>E</LessonType></StudentLesson></StudentLessons>");
  ASSERT_TRUE(WriteText(Temp("wide.tdf9"), text));
  ASSERT_TRUE(OpenNoted(Temp("wide.tdf9")));
  EXPECT_EQ(ClassesOfStudentsAndSets(), expected);
}

// The records of one same-teacher ID make one set, whatever characters the ID has.
TEST_F(ReadTD, SameTeacherSetsAreTheRecordsOfOneID) {
  const QString a = "{00000016-0000-4000-8000-000000000001}", b = "{00000016-0000-4000-8000-000000000002}";
  const QString wide = U("{00000016-0000-4000-8000-00000000000é}");
  const auto record = [](const QString& id, int course) {
    return "<SameTeacher><SameTeacherID>" + id + "</SameTeacherID><FacultyID>{00000005-0000-4000-8000-000000000001}"
           "</FacultyID><CourseID>{0000000F-0000-4000-8000-00000000000" + QString::number(course) +
           "}</CourseID></SameTeacher>";
  };
  QString text = FileText(TestData("sample.tdf9"));
  const qsizetype from = text.indexOf("<SameTeachers>") + qsizetype(strlen("<SameTeachers>"));
  const qsizetype to = text.indexOf("</SameTeachers>");
  ASSERT_GT(to, from);
  // Six records make three sets, numbered in the order their IDs first appear. The last record has
  // the first ID again and must join set 1 as its third class, although records of two other sets
  // stand between.
  text.replace(from, to - from, record(a, 1) + record(a, 4) + record(wide, 2) + record(wide, 3) + record(b, 5) +
                                    record(a, 6));
  ASSERT_TRUE(WriteText(Temp("sets.tdf9"), text));
  ASSERT_TRUE(OpenNoted(Temp("sets.tdf9")));
  QStringList sets;
  for (const TSameTeacherTD* set : SameTeacherTDList->Records()) {
    QString line = set->GetCode() + " " + set->GetGuid();
    for (const TClassTD* c : set->_ListClasses) line += " " + c->GetGuid().right(2);
    sets << line;
  }
  EXPECT_EQ(sets, QStringList({"1 " + a + " 1} 4} 6}", "2 " + wide + " 2} 3}", "3 " + b + " 5}"}));
}

// Each class's share marks and each class group's shared teachers and rooms, worked out as they stand.
QStringList Shares() {
  // A class reads like 21}:1001: the end of its GUID, then four marks of 1 or 0 for teacher shared
  // by all, teacher shared, room shared by all and room shared.
  QStringList out;
  for (TClassGroupTD* classGroup : ClassGroupTDList->Records()) {
    QString line = classGroup->GetGuid();
    for (const TClassTD* c : classGroup->_ListClasses)
      line += QString(" %1:%2%3%4%5").arg(c->GetGuid().right(3)).arg(c->TeacherShareAll()).arg(c->TeacherShare())
                  .arg(c->RoomShareAll()).arg(c->RoomShare());
    for (const TTeacherTD* t : classGroup->GetListTeachersShared()) line += " t:" + t->GetCode();
    for (const TRoomTD* r : classGroup->GetListRoomsShared()) line += " r:" + r->GetCode();
    out << line;
  }
  return out;
}

// An MRCG's members share a teacher and a room after the read just as after adding them one by one, shares
// worked out before each addition.
TEST_F(ReadTD, AnMRCGsMembersShareAsWhenAddedOneByOne) {
  const QString first = "{0000000A-0000-4000-8000-000000000015}", second = "{0000000A-0000-4000-8000-000000000018}";
  QString text = FileText(TestData("sample.tdf9"));
  const QString secondClass = "<ClassGroupID>" + second + "</ClassGroupID><TeacherID>{00000003-0000-4000-8000-000000000002}"
                              "</TeacherID><RoomID>{00000004-0000-4000-8000-000000000002}</RoomID>";
  ASSERT_TRUE(text.contains(secondClass));
  // Teacher 7 and room 1 take the place of teacher 2 and room 2 in the second group's class, which
  // gives the two members a teacher and a room to share.
  text.replace(secondClass, "<ClassGroupID>" + second + "</ClassGroupID><TeacherID>{00000003-0000-4000-8000-000000000007}"
                            "</TeacherID><RoomID>{00000004-0000-4000-8000-000000000001}</RoomID>");
  ASSERT_TRUE(WriteText(Temp("shared.tdf9"), text));
  ASSERT_TRUE(OpenNoted(Temp("shared.tdf9")));
  const QStringList read = Shares();

  const qsizetype from = text.indexOf("<MRCGClassGroups>") + qsizetype(strlen("<MRCGClassGroups>"));
  const qsizetype to = text.indexOf("</MRCGClassGroups>");
  ASSERT_GT(to, from);
  // Takes out the memberships only. The MRCG itself stays, with no members, and is the one they
  // are added to below.
  text.remove(from, to - from);
  ASSERT_TRUE(WriteText(Temp("apart.tdf9"), text));
  ASSERT_TRUE(OpenNoted(Temp("apart.tdf9")));
  const QStringList apart = Shares();
  // Without a difference here the final comparison would hold even if adding members did nothing.
  EXPECT_NE(apart, read);
  ASSERT_EQ(MRCGTDList->Count(), 1);
  for (const QString& guid : {first, second}) {
    TClassGroupTD* member = nullptr;
    for (TClassGroupTD* g : ClassGroupTDList->Records())
      if (g->GetGuid() == guid) member = g;
    ASSERT_NE(member, nullptr);
    MRCGTDList->FirstItem()->AddClassGroup(member);
    // The result is dropped; the call is there so that shares worked out with one member exist
    // before the next is added. Any share kept from then and not renewed would spoil the last
    // comparison.
    Shares();
  }
  EXPECT_EQ(Shares(), read);
}

// A class group's block is the number of its block letter, the first character of any block text.
TEST_F(ReadTD, ClassGroupBlocksAreNumberedFromTheirLetters) {
  // The numbers fit capitals counted from 1, small letters after them and digits after those: B is
  // 2, b is 26 + 2 = 28 and 7 is 52 + 7 = 59. A letter outside these, or no text at all, gives 0.
  const struct {
    const char* block;
    int number;
  } cases[] = {{"b", 28}, {"\xc3\xa9", 0}, {"Bx", 2}, {"7", 59}, {"", 0}};
  QString text = FileText(TestData("sample.tdf9"));
  qsizetype at = 0;
  for (const auto& c : cases) {
    // The search goes on from the last place filled, so the cases land in the first five blocks in
    // the order of the file. Changing the length of the text does no harm, as only what follows
    // that place moves.
    at = text.indexOf("<RollClassBlock>", at) + qsizetype(strlen("<RollClassBlock>"));
    const qsizetype end = text.indexOf("</RollClassBlock>", at);
    // The end may equal the start, since a block in the sample may be empty; only a missing
    // closing tag fails.
    ASSERT_GT(end, at - 1);
    text.replace(at, end - at, U(c.block));
  }
  ASSERT_TRUE(WriteText(Temp("blocks.tdf9"), text));
  ASSERT_TRUE(OpenNoted(Temp("blocks.tdf9")));
  for (int i = 0; i < int(std::size(cases)); ++i) {
    // Case 0 belongs to class group 1 and so on, which holds as long as the sample lists its class
    // groups in the order of their GUIDs.
    const QString guid = QString("{0000000A-0000-4000-8000-00000000000%1}").arg(i + 1);
    const TClassGroupTD* classGroup = nullptr;
    for (const TClassGroupTD* g : ClassGroupTDList->Records())
      if (g->GetGuid() == guid) classGroup = g;
    ASSERT_NE(classGroup, nullptr) << guid.toStdString();
    EXPECT_EQ(classGroup->GetBlockNo(), cases[i].number) << cases[i].block;
  }
}

}  // namespace
