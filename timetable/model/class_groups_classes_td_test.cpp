/*
 * Builds small timetables with the fixture's helpers, changes them through class groups and
 * classes, and compares the resulting fields and texts with fixed values. ClassGroups and Classes
 * are two names for the same fixture, so both suites work on the same kind of model. Most state is
 * reached through global objects such as ClassGroupTDList, GroupTDList, BandTDList, MiscTD and
 * RegT, which later steps of a test see changed. Order matters: periods are fetched after
 * MakeCycle, and a class group's fGroup is used only after MakeGroups has been called with the
 * class groups in place.
 */
#include <QColor>
#include <climits>

#include "timetable/model/band_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/reg_t.h"

namespace {

using ClassGroups = TModelTest;

// Setting the periods cuts the runs until they fit, giving up quadruples first, then triples, then
// doubles. A run of n costs n periods, and whatever is left over stays single.
TEST_F(ClassGroups, CreationAndTrimming) {
  TRollClassTD* r = RollClass("7A");
  // After the roll class come order, colour, load, quadruples, triples, doubles, periods and block
  // number. Block number 0 lets the letter B decide, which gives 2, and the load of -1 becomes
  // 100.
  auto* keep = new TClassGroupTD(r, 1, 0, -1, 0, 0, 2, 0, 0, "", "B");
  ClassGroupTDList->Add(keep);
  EXPECT_EQ(keep->fBlockNo, 2);
  EXPECT_EQ(keep->GetCode(), "7A B");
  EXPECT_EQ(keep->fDoubles, 2);  // no trimming while the periods stay 0
  EXPECT_EQ(keep->fLoad, 100);
  EXPECT_EQ(keep->fColourNo, 1);  // colour 0 and block number 0
  // Two doubles need 4 periods and only 3 exist, so one is dropped.
  keep->SetPeriods(3);
  EXPECT_EQ(keep->fDoubles, 1);

  auto* runs = new TClassGroupTD(r, 2, 0, 100, 2, 1, 1, 0, 3, "", "");
  ClassGroupTDList->Add(runs);
  EXPECT_EQ(runs->fColourNo, 3);  // the block number
  // The runs need 2*4 + 1*3 + 1*2 = 13 periods. Dropping one quadruple brings that to 9, which
  // fits in 10, so the triple and the double survive.
  runs->SetPeriods(10);
  EXPECT_EQ(runs->fQuadruples, 1);
  EXPECT_EQ(runs->fTriples, 1);
  EXPECT_EQ(runs->fDoubles, 1);

  // Stored counts near the integer limit are trimmed without overflow and without counting down one by one.
  auto* stored = new TClassGroupTD(r, 3, 0, 100, INT_MAX, INT_MAX, INT_MAX, 0, 4, "", "");
  ClassGroupTDList->Add(stored);
  // Nothing is left of the quadruples and triples before the doubles are cut, and 4 doubles take 8
  // of the 9 periods. Four times INT_MAX does not fit an int, so the sum needs a wider type.
  stored->SetPeriods(9);
  EXPECT_EQ(stored->fQuadruples, 0);
  EXPECT_EQ(stored->fTriples, 0);
  EXPECT_EQ(stored->fDoubles, 4);
  auto* negative = new TClassGroupTD(r, 4, 0, 100, 1, INT_MIN, INT_MIN, 0, 5, "", "");
  ClassGroupTDList->Add(negative);
  // One quadruple plus two hugely negative amounts is far below 8. Three times INT_MIN would
  // overflow an int, so negative counts need the wide sum as well.
  negative->SetPeriods(8);
  EXPECT_EQ(negative->fQuadruples, 1);  // the negative counts leave room: nothing to trim
}

TEST_F(ClassGroups, ColoursAndBlockLetters) {
  TRollClassTD* r = RollClass("7A");
  // Names read brush colour first, text colour second. The shades belong to the entry and not to
  // the word: yellow is 255, 255, 0 as the text of 15 but 254, 255, 0 as the brush of 69. Number
  // 71 lies just past the last name and falls back to an empty name and black on white.
  const struct {
    int colour;
    const char* name;
    QColor brush;
    QColor text;
  } colours[] = {
      {15, "Black / Yellow", QColor(0, 0, 0), QColor(255, 255, 0)},
      {57, "Black / Silver", QColor(0, 0, 0), QColor(193, 192, 192)},
      {69, "Yellow / Grey", QColor(254, 255, 0), QColor(128, 128, 128)},
      {8, "Maroon / White", QColor(130, 0, 0), QColor(255, 255, 255)},
      {71, "", QColor(255, 255, 255), QColor(0, 0, 0)},
  };
  // This one object is on the stack and in no list. Its fields are written directly below, so no
  // setter takes part in the results.
  TClassGroupTD cg(r, 1, 1, 100, 0, 0, 0, 0, 1, "", "");
  for (const auto& c : colours) {
    cg.fColourNo = c.colour;
    EXPECT_EQ(cg.ColourStr(), c.name) << c.colour;
    EXPECT_EQ(cg.Colour(true), c.brush) << c.colour;
    EXPECT_EQ(cg.Colour(false), c.text) << c.colour;
  }
  // Capitals take 1 to 26, so 27 is the first small letter, and after 52 letters 53 is the digit
  // 1. Nine further on, 62 has no sign left and gives a blank.
  const struct {
    int block;
    const char* letter;
  } blocks[] = {{27, "a"}, {53, "1"}, {62, " "}, {1, "A"}};
  for (const auto& b : blocks) {
    cg.fBlockNo = b.block;
    EXPECT_EQ(cg.Block(), b.letter) << b.block;
  }
}

TEST_F(ClassGroups, PeriodsStayEqualAcrossAnMRCG) {
  TClassGroupTD* a = ClassGroup(RollClass("8A"), 2, 5, 100);
  TClassGroupTD* b = ClassGroup(RollClass("8B"), 2, 5, 120);
  a->fDoubles = 2;
  TMRCGTD* mrcg = AddMRCGTD("8A B", "Year 8 Sport", "Y8", "");
  a->SetMRCG(mrcg);
  b->SetMRCG(mrcg);
  // The link is made from both sides here: each class group points to the MRCG, and the MRCG lists
  // its class groups.
  mrcg->_ListClassGroups.Add(a);
  mrcg->_ListClassGroups.Add(b);
  // Changing one member carries its figures to the other: b ends with 6 periods, 2 doubles and
  // load 100, though it was made with load 120.
  a->SetPeriods(6);
  EXPECT_EQ(b->fPeriods, 6);
  EXPECT_EQ(b->fDoubles, 2);
  EXPECT_EQ(b->fLoad, 100);
  EXPECT_EQ(a->fDoubles, 2);  // the copy does not come back to the one that was changed
  EXPECT_EQ(a->CodeAndMRCGName(), "8A B  (Year 8 Sport)");
  // Without a name label the text in brackets falls back to a numbered one.
  mrcg->fNameLabel.clear();
  EXPECT_EQ(b->CodeAndMRCGName(), "8B B  (MRCG 1)");
}

TEST_F(ClassGroups, ClassesRowsAndDeletion) {
  TRollClassTD* r = RollClass("7A");
  TClassGroupTD* a = ClassGroup(r, 1, 4);
  TClassGroupTD* b = ClassGroup(r, 2, 4);
  TClassGroupTD* c = ClassGroup(r, 3, 4);
  TClassTD* first = Class(a, ClassName("ENG"));
  // Row 1 is already taken, so the new class goes in front and the earlier one moves to row 2. The
  // codes differ only in case and still count as duplicates.
  TClassTD* inserted = a->AddClass(nullptr, nullptr, "", 1, 1, nullptr, ClassName("eng"));
  EXPECT_EQ(inserted->GetRow(), 1);
  EXPECT_EQ(first->GetRow(), 2);
  EXPECT_TRUE(a->IfDuplicateClassCodes());
  // A row below 1, down to the lowest integer, appends.
  for (const int row : {-1, INT_MIN})
    EXPECT_EQ(a->AddClass(nullptr, nullptr, "", 1, row, nullptr, ClassName("ART"))->GetRow(), a->ListClasses().Count());
  TClassTD* only = Class(b, ClassName("MAT"));
  Class(c, ClassName("SCI"));
  // The groups must exist before the deletion, so that the checks below can see them shrink and be
  // renamed too.
  MakeGroups();
  // This takes the last class of b, so b itself is destroyed and must not be used afterwards. The
  // class still belongs to the caller, hence the delete that follows. Block 3 closes the gap: c
  // becomes block 2, and its code and its group's code become "7A B".
  b->DeleteClass(only);
  delete only;
  ASSERT_EQ(ClassGroupTDList->Count(), 2);
  EXPECT_EQ(ClassGroupTDList->Item(1), c);
  EXPECT_EQ(c->fBlockNo, 2);
  EXPECT_EQ(c->GetCode(), "7A B");
  EXPECT_EQ(c->fGroup->GetCode(), "7A B");
  EXPECT_EQ(GroupTDList->Count(), 2);
  EXPECT_EQ(r->GetBlocks(), 2);
}

TEST_F(ClassGroups, ClassRowsOverTheTimetable) {
  TRollClassTD* r1 = RollClass("R1");
  TRollClassTD* r2 = RollClass("R2");
  TClassGroupTD* a = ClassGroup(r1, 1, 2);
  TClassGroupTD* b = ClassGroup(r1, 2, 2);
  TClassGroupTD* c = ClassGroup(r2, 1, 2);
  for (int i = 0; i < 3; ++i) Class(a, ClassName("A" + QString::number(i)));
  for (int i = 0; i < 2; ++i) Class(b, ClassName("B" + QString::number(i)));
  TClassTD* last = Class(c, ClassName("C"));
  // Class rows start at 1 in each block of a roll class, and the next roll class continues below
  // the longest block. R1 has blocks of 3 and 2 classes, so the first class of R2 gets row 3 + 1 =
  // 4.
  ClassGroupTDList->ClassRowUpdate();
  EXPECT_EQ(a->_ListClasses.Items(2)->fClassRow, 3);
  EXPECT_EQ(b->_ListClasses.Items(1)->fClassRow, 2);
  EXPECT_EQ(last->GetClassRow(), 4);
}

using Classes = TModelTest;

TEST_F(Classes, CreationRules) {
  TTeacherTD* t = Teacher("T");
  TRoomTD* room = Room("R", 0, 2);
  TClassGroupTD* cg = ClassGroup(RollClass("7A"), 1, 4);
  auto* faculty = new TFacultyTD("Maths", 1, 0, "", "", "MA");
  FacultyTDList->Add(faculty);
  // Without a class name the teacher and room passed in are not taken, while the faculty is kept.
  TClassTD* empty = cg->AddClass(t, room, "", 1, 0, faculty, nullptr);
  EXPECT_EQ(empty->fTeacher, nullptr);
  EXPECT_EQ(empty->fRoom, nullptr);
  EXPECT_EQ(empty->fFaculty, faculty);
  MiscTD->fNoSites = 2;
  // Site 5 is beyond the 2 sites set above, so the class gets site 1.
  TClassTD* far = cg->AddClass(nullptr, nullptr, "", 5, 0, nullptr, ClassName("X"));
  EXPECT_EQ(far->fSiteNo, 1);
  EXPECT_EQ(far->Site(), "Site #1");
  TClassNameTD* maths = ClassName("MAT");
  TClassTD* withRoom = cg->AddClass(t, room, "", 2, 0, faculty, maths);
  EXPECT_EQ(withRoom->GetSiteNo(), 2);  // the room's site
  EXPECT_EQ(maths->fFaculty, faculty);
}

// A class added with its class group's notice leaves what it touches as the setters and UpdateSettings do
// where no notice follows.
TEST_F(Classes, AddingResetsWhatTheClassTouches) {
  for (const bool notice : {true, false}) {
    // Each pass starts from a fresh model. Every pointer from the previous pass is dead after
    // this, which is why all objects are made inside the loop.
    TearDown();
    SetUp();
    TTeacherTD* t = Teacher("T");
    TRoomTD* room = Room("R", 0, 1);
    TRollClassTD* rollClass = RollClass("7A");
    TClassGroupTD* cg = ClassGroup(rollClass, 1, 4);
    TClassTD* first = Class(cg, ClassName("A"), t, room);
    // The notice is removed only after the first class is in, so just the addition under test has
    // to do without it.
    if (!notice) cg->_ListClasses.OnChange = nullptr;
    // The values planted from here on differ from what is expected later. A -1 or a true flag
    // afterwards therefore proves that AddClass reset it.
    first->fTeacherShareAll = first->fRoomShareAll = 0;
    t->fClassLoad = t->fClassLoadFinal = t->fMeetingLoadFinal = t->fNoPeriods = t->fNoClasses = 5;
    t->fResetDictPeriodCodesWithEdits = false;
    room->fNoPeriods = room->fNoClasses = 3;
    rollClass->fClassRows = 2;
    cg->fUpdateListsAlert = cg->fUpdateTeacherShare = cg->fUpdateRoomShare = false;
    TClassTD* c = cg->AddClass(t, room, "", 1, 0, nullptr, ClassName("B"));
    const std::string what = notice ? "with the notice" : "without it";
    EXPECT_EQ(c->fTeacher, t) << what;
    EXPECT_EQ(c->fRoom, room) << what;
    EXPECT_EQ(c->fRow, 2) << what;
    for (const int value : {t->fClassLoad, t->fClassLoadFinal, t->fMeetingLoadFinal, t->fNoPeriods, t->fNoClasses,
                            room->fNoPeriods, room->fNoClasses, rollClass->fClassRows, first->fTeacherShareAll,
                            first->fRoomShareAll, c->fTeacherShareAll, c->fRoomShareAll})
      EXPECT_EQ(value, -1) << what;
    EXPECT_TRUE(t->fResetDictPeriodCodesWithEdits) << what;
    EXPECT_TRUE(cg->fUpdateListsAlert && cg->fUpdateTeacherShare && cg->fUpdateRoomShare) << what;
    // These calls work out the sharing, so they come after the checks of the raw fields, which
    // must still hold -1.
    EXPECT_TRUE(c->TeacherShareAll()) << what;
    EXPECT_EQ(cg->GetListTeachersShared(), QList<TTeacherTD*>({t})) << what;
  }
}

TEST_F(Classes, SharingATeacher) {
  TTeacherTD* t = Teacher("T");
  TTeacherTD* u = Teacher("U");
  TClassGroupTD* cg = ClassGroup(RollClass("7A"), 1, 4);
  TClassTD* c1 = Class(cg, ClassName("A"), t);
  TClassTD* c2 = Class(cg, ClassName("B"), u);
  TClassTD* c3 = Class(cg, ClassName("C"), t);
  TClassTD* n1 = Class(cg, ClassName("D"));
  TClassTD* n2 = Class(cg, ClassName("E"));
  // TeacherShare marks only the later class of a shared teacher, TeacherShareAll marks every class
  // involved. T has c1 and c3, so c3 gets both and c1 only the second. Two classes without a
  // teacher do not share one.
  const struct {
    TClassTD* c;
    bool share;
    bool shareAll;
  } cases[] = {{c3, true, true}, {c1, false, true}, {c2, false, false}, {n1, false, false}, {n2, false, false}};
  for (const auto& s : cases) {
    EXPECT_EQ(s.c->TeacherShare(), s.share) << s.c->GroupRowID().toStdString();
    EXPECT_EQ(s.c->TeacherShareAll(), s.shareAll) << s.c->GroupRowID().toStdString();
  }
  EXPECT_EQ(cg->GetListTeachersShared(), QList<TTeacherTD*>({t}));
  MakeCycle(1, 2);
  MakeGroups();
  cg->fGroup->AllocatePeriod(Period(1, 1), true);
  EXPECT_EQ(c3->TeacherCompositeMaster(Period(1, 1)), c1);
  EXPECT_EQ(c1->TeacherCompositeMaster(Period(1, 1)), nullptr);
  // The shared teacher's time counts once, at the first class: 4 periods * 100 = 400 there and 0
  // here. Only one period is allocated, so the load follows the class group's periods and not the
  // allocations.
  EXPECT_EQ(c3->TeacherLoad(), 0);
  EXPECT_EQ(c1->TeacherLoad(), 400);
}

TEST_F(Classes, ValuesAtAPeriod) {
  MakeCycle(1, 3);
  TTeacherTD* t = Teacher("T");
  TTeacherTD* u = Teacher("U");
  TRoomTD* room = Room("R");
  TClassNameTD* maths = ClassName("MAT");
  TClassGroupTD* cg = ClassGroup(RollClass("7A"), 1, 2);
  TClassTD* c = Class(cg, maths, t, room);
  MakeGroups();
  TPeriodTD* p1 = Period(1, 1);
  TPeriodTD* p2 = Period(1, 2);
  EXPECT_EQ(c->TeacherFromPeriod(p1), t);  // not allocated: the own teacher
  EXPECT_EQ(c->RoomFromPeriod(p1), nullptr);
  EXPECT_EQ(c->ClassNameFromPeriod(p1), nullptr);
  cg->fGroup->AllocatePeriod(p1, true);
  cg->fGroup->AllocatePeriod(p2, true);

  c->ListClassTeacherEditsAdd(p1, t, "");  // the own teacher on a class without edits: nothing
  EXPECT_TRUE(c->_ListClassTeacherEdits.IsEmpty());
  // This real change comes first on purpose: once the class has an edit, the next line's entry for
  // its own teacher is stored as well.
  c->ListClassTeacherEditsAdd(p2, u, "");
  c->ListClassTeacherEditsAdd(p1, t, "");  // now added, and dropped again on reading
  EXPECT_EQ(c->_ListClassTeacherEdits.Count(), 2);
  // Reading removes the entry that changes nothing, so the edit list can shrink during a lookup,
  // here from 2 to 1.
  EXPECT_EQ(c->TeacherFromPeriod(p1), t);
  EXPECT_EQ(c->_ListClassTeacherEdits.Count(), 1);
  EXPECT_EQ(c->TeacherFromPeriod(p2), u);

  // A blank set by an edit comes back as the ClssNmBlank object, unlike the null pointer given for
  // a period where the class does not meet.
  c->ListClassNameEditsAdd(p2, ClssNmBlank, "");
  EXPECT_EQ(c->ClassNameFromPeriod(p2), ClssNmBlank);
  c->ListClassRoomEditsAdd(p2, RmBlank, false, "", "");
  EXPECT_EQ(c->RoomFromPeriod(p2), RmBlank);
  c->ListClassTeacherEditsRemove(p2);
  EXPECT_EQ(c->TeacherFromPeriod(p2), t);

  // Without a room the edit carries a site of its own, and the text "12" ends up as site 1. With a
  // room given, the site stays 0.
  TClassRoomEditTD siteOnly(p1, false, "", "12", nullptr);
  EXPECT_EQ(siteOnly.fSiteNo, 1);
  TClassRoomEditTD withRoom(p1, false, "", "2", room);
  EXPECT_EQ(withRoom.fSiteNo, 0);
}

// The teacher, room and name together, with or without the group known allocated, as the three lookups
// give them: edits applied, and an edit that changes nothing dropped.
TEST_F(Classes, AllAtAPeriodAtOnce) {
  MakeCycle(1, 4);
  TTeacherTD* t = Teacher("T");
  TTeacherTD* u = Teacher("U");
  TRoomTD* room = Room("R");
  TRoomTD* other = Room("S");
  TClassNameTD* maths = ClassName("MAT");
  TClassNameTD* art = ClassName("ART");
  TClassGroupTD* cg = ClassGroup(RollClass("7A"), 1, 3);
  TClassTD* c = Class(cg, maths, t, room);
  // A second class group takes p1, so that period is in use but not by the class under test.
  TClassGroupTD* elsewhere = ClassGroup(RollClass("8A"), 1, 1);
  Class(elsewhere, art, u, other);
  MakeGroups();
  TPeriodTD* p1 = Period(1, 1);
  TPeriodTD* p2 = Period(1, 2);
  TPeriodTD* p3 = Period(1, 3);
  TPeriodTD* p4 = Period(1, 4);
  TGroupTD* own = cg->fGroup;
  elsewhere->fGroup->AllocatePeriod(p1, true);
  for (TPeriodTD* p : {p2, p3, p4}) own->AllocatePeriod(p, true);
  c->ListClassTeacherEditsAdd(p2, u, "");
  c->ListClassRoomEditsAdd(p2, other, false, "", "");
  c->ListClassNameEditsAdd(p2, art, "");
  c->ListClassTeacherEditsAdd(p3, t, "");  // each changes nothing
  c->ListClassRoomEditsAdd(p3, room, false, "", "");
  c->ListClassNameEditsAdd(p3, maths, "");
  // The second column is the group the caller names as allocated, or null to leave that to
  // AtPeriod. Naming a foreign group changes nothing: p4 still gives the class's own values, and
  // p1 only its teacher. Without a period even the own group yields just the teacher.
  const struct {
    TPeriodTD* period;
    TGroupTD* allocated;
    TTeacherTD* teacher;
    TRoomTD* room;
    TClassNameTD* name;
  } cases[] = {
      {p1, nullptr, t, nullptr, nullptr},          {p1, elsewhere->fGroup, t, nullptr, nullptr},
      {p2, nullptr, u, other, art},                {p2, own, u, other, art},
      {p3, own, t, room, maths},                   {p4, nullptr, t, room, maths},
      {p4, elsewhere->fGroup, t, room, maths},     {nullptr, own, t, nullptr, nullptr},
  };
  for (const auto& k : cases) {
    const TClassTD::TAtPeriod at = c->AtPeriod(k.period, k.allocated);
    const QString name = k.period ? k.period->GetName() : QStringLiteral("none");
    EXPECT_EQ(at.teacher, k.teacher) << name.toStdString();
    EXPECT_EQ(at.room, k.room) << name.toStdString();
    EXPECT_EQ(at.name, k.name) << name.toStdString();
  }
  // The p2 edits remain, while the three for p3 were dropped when the single p3 row above was
  // read.
  EXPECT_EQ(c->_ListClassTeacherEdits.Count(), 1);
  EXPECT_EQ(c->_ListClassRoomEdits.Count(), 1);
  EXPECT_EQ(c->_ListClassNameEdits.Count(), 1);
}

TEST_F(Classes, TypeLettersAndTexts) {
  MakeCycle(1, 1);
  TRollClassTD* r = RollClass("7A");
  TClassGroupTD* single = ClassGroup(r, 1, 4);
  TClassTD* core = Class(single, ClassName("MAT"));
  TClassGroupTD* multi = ClassGroup(r, 2, 4);
  TClassTD* m1 = Class(multi, ClassName("ENG1"));
  Class(multi, ClassName("ENG2"));
  Class(multi, ClassName("ENG3"));
  // With no bands yet, the type follows the number of classes: a class alone in its class group is
  // "C", one of three is "S".
  EXPECT_EQ(core->TypeOfClass(), "C");
  EXPECT_EQ(core->TypeOfClassFullName(), "Core Class");
  EXPECT_EQ(m1->GetTypeOf(), "S");
  EXPECT_EQ(m1->fTypeOf, "S");
  m1->SetTypeOf("O");
  EXPECT_TRUE(m1->fStudentOptionsClass);
  // The mark is case-sensitive, so a small "o" clears it again.
  m1->SetTypeOf("o");
  EXPECT_FALSE(m1->fStudentOptionsClass);
  // A type keeps its first two characters; only "O" itself marks an options class.
  const struct {
    const char* given;
    const char* kept;
    bool options;
  } types[] = {{"O", "O", true}, {"OX", "OX", false}, {"OXY", "OX", false}, {"O ", "O ", false},
               {"", "", false},  {"S", "S", false},   {"10", "10", false}};
  for (const auto& t : types) {
    m1->SetTypeOf(QString::fromLatin1(t.given));
    EXPECT_EQ(m1->fTypeOf, QString::fromLatin1(t.kept)) << t.given;
    EXPECT_EQ(m1->fStudentOptionsClass, t.options) << t.given;
  }
  // The one-letter test answers as GetTypeOf does, for a type with blanks or none (the class's own then).
  for (const char* given : {"O", "O", " O", "O ", "", "S", "OX", "\tS", "C"}) {
    m1->SetTypeOf(QString::fromLatin1(given));
    // TypeOfIs is asked before GetTypeOf, so its answers cannot rest on anything GetTypeOf might
    // store.
    const bool isO = m1->TypeOfIs(u'O'), isS = m1->TypeOfIs(u'S'), isC = m1->TypeOfIs(u'C');
    const QString type = m1->GetTypeOf();
    EXPECT_EQ(isO, type == "O") << given;
    EXPECT_EQ(isS, type == "S") << given;
    EXPECT_EQ(isC, type == "C") << given;
  }

  // Bands are numbered in full: band 10 is "10", and an older file's ":" still reads as band 10.
  for (int i = 1; i <= 10; ++i) BandTDList->Add(new TBandTD(QString::number(i), "", i));
  // Item counts from 0, so index 9 is band 10. Once its class group is in a band set, the class
  // shows the band number where it showed "C" before.
  auto* set = new TBandSetTD(BandTDList->Item(9), 1);
  set->_ListClassGroups.Add(single);
  BandTDList->Item(9)->_ListBandSets.Add(set);
  EXPECT_EQ(core->TypeOfClass(), "10");
  EXPECT_EQ(core->TypeOfClassFullName(), "Banded class");
  EXPECT_EQ(BandNumberFromTypeLetter("10"), 10);
  // In ASCII the digit 0 is 48, and 48 + 10 = 58 is the colon, so a single character can stand for
  // band 10. A letter such as S is no band and gives -1.
  EXPECT_EQ(BandNumberFromTypeLetter(":"), 10);
  EXPECT_EQ(BandNumberFromTypeLetter("3"), 3);
  EXPECT_EQ(BandNumberFromTypeLetter("S"), -1);
  TClassTD* outside = Class(ClassGroup(RollClass("8A"), 1, 4), ClassName("ART"));
  EXPECT_EQ(outside->TypeOfClass(), "");  // bands exist, its roll class is in none

  MakeGroups();
  // The text below needs the class to meet at this period, since the class name lookup returns
  // null for a period that is not allocated.
  single->fGroup->AllocatePeriod(Period(1, 1), true);
  RegT->fShowRollClassCodeOnTT = true;
  EXPECT_EQ(core->RollClassClassOrSubjectFromPeriod(Period(1, 1), true), "7A\rMAT");
  EXPECT_EQ(core->GroupRowID(), "7A A (1)");
  // Lines are separated by carriage returns, so six parts mean five separators.
  EXPECT_EQ(core->BalloonStr().split('\r').size(), 6);
}

}  // namespace
