/*
 * Drives the timetable add-item dialog from Google Test, checking what it records, what it refuses
 * and how high it is. Most tests follow one path: build the model, open an add type, set its
 * widgets or the shared member lists, queue an answer for a message that is due, then record and
 * read the model lists back. The project's current task and AddItemType choose the add type, so
 * they must be set before the form is cleared. The last two tests go through AddItemShow instead
 * and inspect the form from inside the scripted modal reply.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include "platform/grid/adv_string_grid.h"
#include "platform/radio_group.h"
#include "timetable/model/mrcg_checks.h"
#include "ui/frame/button_sets.h"
#include "testing/scripted_responder.h"
#include "timetable/model/adjacent_allocation_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/rur_td.h"
#include "timetable/model/unscheduled_duty_td.h"
#include "timetable/model/yard_duty_td.h"
#include "timetable/screens/ti_mrcgs_unit.h"
#include "ui/dialogs/add_item_fields.h"
#include "ui/dialogs/add_item_form.h"
#include "timetable/screens/add_item_rules_td.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/grid_forms_for_tests.h"

namespace {

// Fixture that puts the add-item rules and a fresh dialog on top of the model fixture. SetUp needs
// the base model first, and TearDown undoes the layers in reverse.
class AddItemTabsTD : public TModelTest {
protected:
  void SetUp() override {
    TModelTest::SetUp();
    InstallAddItemRulesTD();
    AddItemF = new TAddItemF;
  }
  // Pending sharing questions and the rules go before the base fixture takes the model down; one
  // test leaves an MRCG waiting in a pending list when it ends.
  void TearDown() override {
    ClearPendingSharing();
    FreeAddItemRulesTD();
    TModelTest::TearDown();
  }
  // Finds a field by object name at any depth of the form. A misspelt name gives null, which the
  // callers dereference unchecked.
  static QLineEdit* Edit(const char* name) { return AddItemTDF->findChild<QLineEdit*>(name); }
  // Selects the task, then clears the form for it. atCount means "leave AddItemType as it is", so
  // a task whose form depends on the type, such as TIRURs, has to pass one.
  void Open(TTaskTD task, TAddItemType type = atCount) {
    Project->fTaskTD = task;
    if (type != atCount) AddItemType = type;
    ClearFormTD();
  }
  TGridFormsForTests forms;
};

TEST_F(AddItemTabsTD, EachTypeRecordsItsItemAtThePosition) {
  TTeacherTD* smith = Teacher("SMI");
  Teacher("JON");
  YearLevelList()->Add(new TYearLevelTD("Y7", "Y7", "", 1));

  Open(TIUnscheduledDuties);
  EXPECT_EQ(Edit("lbledtDutyLoad")->text(), "1.00");
  EXPECT_EQ(AddItemTDF->cbDutyTeacher->count(), 3);  // an empty entry, then the teachers
  Edit("lbledtDutyName")->setText("Library Supervision");
  Edit("lbledtDutyCode")->setText("LIB");
  // Negative loads are accepted, and the load is stored in hundredths: -2.5 is expected back as
  // -250.
  Edit("lbledtDutyLoad")->setText("-2.5");
  // Index 0 is the empty entry, so index 1 is the first teacher. SMI is expected there although
  // JON sorts before it, so the box isn't in alphabetical order.
  AddItemTDF->cbDutyTeacher->setCurrentIndex(1);
  ASSERT_TRUE(AddItemTD(0));
  ASSERT_EQ(UnscheduledDutyList()->Count(), 1);
  EXPECT_EQ(UnscheduledDutyList()->Item(0)->fLoad, -250);
  EXPECT_EQ(UnscheduledDutyList()->Item(0)->fTeacher, smith);

  Open(TIRollClassNames);
  // One year level plus one further entry, which is why index 1 below selects Y7.
  EXPECT_EQ(AddItemTDF->cbRollClassYearLevel->count(), 2);
  Edit("lbledtRollClassCode")->setText("7A");
  Edit("lbledtRollClassName")->setText("Seven A");
  AddItemTDF->cbRollClassYearLevel->setCurrentIndex(1);
  ASSERT_TRUE(AddItemTD(0));
  EXPECT_EQ(RollClassList()->Item(0)->GetYearLevel(), YearLevelList()->Item(0));

  Open(TIMeetings);
  EXPECT_EQ(Edit("lbledtMeetingName")->text(), "Meeting 1");
  // The name is already filled with a numbered default, so only the code has to be typed. The
  // members go straight into the shared list, as codes, without opening a picker.
  Edit("lbledtMeetingCode")->setText("STF");
  *MeetingTchListSl = {"SMI", "JON"};
  ASSERT_TRUE(AddItemTD(0));
  ASSERT_EQ(MeetingList()->Count(), 1);
  EXPECT_EQ(MeetingList()->Item(0)->_ListTeachers.Count(), 2);

  Open(TIYardDutyAreaNames);
  Edit("lbledtYardDutyAreaName")->setText("Oval");
  // The name alone is enough to enable the buttons, since the area code can be made when
  // recording.
  EXPECT_TRUE(EnableDisableButtonsTD());
  ASSERT_TRUE(AddItemTD(0));
  ASSERT_EQ(YardDutyAreaList()->Count(), 1);
  EXPECT_FALSE(YardDutyAreaList()->Item(0)->GetCode().isEmpty());  // derived from the name

  auto* science = new TFacultyTD("Science", 1, 0, "", "", "SCI");
  FacultyList()->Add(science);
  Open(TIFacultyGroups);
  Edit("lbledtFacultyGroupName")->setText("Sciences");
  Edit("lbledtFacultyGroupCode")->setText("SC");
  *FacultyGroupsSL = {"SCI"};
  // Recording has to link both ways: the faculty points to its new group, and the group lists the
  // faculty.
  ASSERT_TRUE(AddItemTD(0));
  ASSERT_EQ(FacultyGroupList()->Count(), 1);
  EXPECT_EQ(science->GetFacultyGroup(), FacultyGroupList()->Item(0));
  EXPECT_TRUE(FacultyGroupList()->Item(0)->_ListFaculties.Contains(science));

  // Every timetable Add button opens the dialog.
  for (const char* slot : {"AddItemShow(atUnscheduledDutyName)", "AddItemShow(atMRCG)", "AddItemShow(atRollClassNames)",
                           "AddItemShow(atMeeting)", "AddItemShow(atFacultyGroupName)", "AddItemShow(atYardDutyAreaName)",
                           "AddItemShow(atAdjacentAllocations)", "AddItemShow(atRURClasses)",
                           "AddItemShow(atRURTeachers)", "AddItemShow(atTIClassInformation)"})
    EXPECT_TRUE(TaskRoutineBound(slot)) << slot;
}

// A field failing its check is refused when recording, with the check's message; nothing is created.
TEST_F(AddItemTabsTD, RecordingRefusesFieldsThatFailTheirChecks) {
  // One refused entry: the task to open, the field texts to type and the exact message expected.
  // Fields not named keep what clearing the form gave them.
  struct Case {
    TTaskTD task;
    std::vector<std::pair<const char*, QString>> fields;
    QString message;
  };
  // Each case breaks one limit by a little or a lot: 16 characters against 15, 800000 against
  // 720000, 1000.5 against 1000.00, 3 characters against 2. The others use a comma, a double space
  // and the reserved text <Blank>.
  const Case cases[] = {
      {TIUnscheduledDuties, {{"lbledtDutyName", "Lib"}, {"lbledtDutyCode", "ABCDEFGHIJKLMNOP"}},
       "Entry must have no more than 15 characters"},
      {TIUnscheduledDuties, {{"lbledtDutyName", "Lib"}, {"lbledtDutyCode", "L"}, {"lbledtDutyLoad", "800000"}},
       "Enter a number between -720000 - 720000"},
      {TIMeetings, {{"lbledtMeetingCode", "M"}, {"lbledtMeetingLoad", "1000.5"}}, "Enter a number between 0.00 - 1000.00"},
      {TIYardDutyAreaNames, {{"lbledtYardDutyAreaName", "Oval"}, {"lbledtYardDutyAreaCode", "OVL"}},
       "Entry must have no more than 2 characters"},
      {TIRollClassNames, {{"lbledtRollClassName", "Seven, A"}, {"lbledtRollClassCode", "7A"}}, "Commas are not allowed"},
      {TIRURs, {{"lbledtRURName", "Labs  North"}}, "Double spaces are not permitted."},
      {TIAdjacentAllocations, {{"lbledtAdjacentName", "<Blank>"}},
       "<Blank> is not a valid text entry - it will not appear in grid"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message.toStdString());
    Open(c.task, c.task == TIRURs ? atRURClasses : atCount);
    for (const auto& [name, value] : c.fields) Edit(name)->setText(value);
    // The answer is queued before recording because the message appears inside the call, which
    // can't return until it is answered.
    Responder().Answer(mrOk);
    EXPECT_FALSE(AddItemTD(0));
    EXPECT_EQ(Responder().LastText(), c.message);
    // The cases share one model, so the sum must still be zero after each; an item slipping
    // through would also fail the cases after it.
    EXPECT_EQ(UnscheduledDutyList()->Count() + MeetingList()->Count() + YardDutyAreaList()->Count() +
                  RollClassList()->Count() + RURTDList->Count() + AdjacentAllocationTDList->Count(),
              0);
  }
}

TEST_F(AddItemTabsTD, FacultyGroupWithoutFacultiesIsRefusedWithAMessage) {
  Open(TIFacultyGroups);
  Edit("lbledtFacultyGroupName")->setText("Sciences");
  Edit("lbledtFacultyGroupCode")->setText("SC");
  *FacultyGroupsSL = {"NOPE"};  // nothing of that name
  Responder().Answer(mrOk);
  // The unknown faculty code resolves to nothing, so a list that isn't empty still counts as no
  // selection.
  EXPECT_FALSE(AddItem(0));
  EXPECT_EQ(Responder().LastText(), "Select at least one faculty for the faculty group.");
  EXPECT_EQ(FacultyGroupList()->Count(), 0);
  EXPECT_EQ(Edit("lbledtFacultyGroupName")->text(), "Sciences");  // the dialog keeps what was typed
}

TEST_F(AddItemTabsTD, AdjacentAllocationNamesAreUniqueAndItsGroupsListedOnce) {
  TRollClassTD* r7 = RollClass("7");
  TRollClassTD* r8 = RollClass("8");
  TClassGroupTD* a7 = ClassGroup(r7, 1, 4);
  TClassGroupTD* a8 = ClassGroup(r8, 1, 4);
  Class(a7, ClassName("EN7"));
  Class(a8, ClassName("EN8"));
  MakeGroups();
  AdjacentAllocationTDList->Add(new TAdjacentAllocationTD("Doubles", "", "", 1, 0, 0, 0, 0, 0, 0, 1, true));

  Open(TIAdjacentAllocations);
  EXPECT_TRUE(AddItemTDF->chkCanExceed->isChecked());
  // Differs from the existing "Doubles" only in case, so the uniqueness check has to ignore case.
  // The message quotes the name as typed.
  Edit("lbledtAdjacentName")->setText("doubles");
  *AdjacentAllocationsSL = {a7->GetCode(), a8->GetCode()};
  Responder().Answer(mrOk);
  EXPECT_FALSE(AddItemTD(1));
  EXPECT_EQ(Responder().LastText(), "The Name doubles already exists.");
  EXPECT_EQ(AdjacentAllocationTDList->Count(), 1);

  Edit("lbledtAdjacentName")->setText("English");
  // The form is still open from the refusal, so only the changed fields are set again. The second
  // group's code is then listed twice: three codes must give two groups.
  Edit("lbledtAdjacentTriples")->setText("2");
  *AdjacentAllocationsSL = {a7->GetCode(), a8->GetCode(), a8->GetCode()};
  ASSERT_TRUE(AddItemTD(0));
  TAdjacentAllocationTD* rule = AdjacentAllocationTDList->Item(0);
  EXPECT_EQ(rule->GetName(), "English");
  EXPECT_EQ(rule->fTriples, 2);
  EXPECT_EQ(rule->_ListGroups.Count(), 2);
  // Recording at position 0 puts the new rule in front, so "Doubles" moves to index 1 and its
  // order number must follow to 2.
  EXPECT_EQ(AdjacentAllocationTDList->Item(1)->GetOrderNo(), 2);
}

TEST_F(AddItemTabsTD, RoomUsageRecordOffersTheRoomsItsTeachersUse) {
  TTeacherTD* smith = Teacher("SMI");
  TRoomTD* lab1 = Room("LAB1");
  TRoomTD* lab2 = Room("LAB2");
  TClassGroupTD* group = ClassGroup(RollClass("7"), 1, 4);
  // SMI teaches this class in LAB2, while only LAB1 is picked below. That gap is what brings up
  // the question about rooms left out.
  Class(group, ClassName("SC7"), smith, lab2);
  Open(TIRURs, atRURTeachers);
  EXPECT_EQ(AddItemTDF->btnSelectRURFirst->text(), "Select Teachers*");
  EXPECT_EQ(Edit("lbledtRURCode")->text(), "RUR 1");
  *RURsl = {"SMI"};
  *RURsl2 = {"LAB1"};
  // Yes adds the missing room to the picked ones instead of replacing them, so both LAB1 and LAB2
  // must be in the record.
  Responder().Answer(mrYes);
  ASSERT_TRUE(AddItemTD(0));
  EXPECT_EQ(Responder().LastText(),
            "1 room(s) are not included but they are used by the selected teacher(s)\n\nLAB2\nDo you want to include them?");
  TRURTD* rur = RURTDList->Item(0);
  EXPECT_TRUE(rur->_ListTeachers.Contains(smith));
  EXPECT_TRUE(rur->_ListRooms.Contains(lab1));
  EXPECT_TRUE(rur->_ListRooms.Contains(lab2));
}

TEST_F(AddItemTabsTD, RoomUsageRecordsTakeTwoGridRowsEach) {
  TAddItemModuleRules* rules = AddItemModuleRules(TD);
  ASSERT_TRUE(rules);
  // Pairs of grid row and expected record, both counted from 1: rows 1 and 2 belong to record 1,
  // rows 3 and 4 to record 2, and row 7 starts record 4.
  const int rowRecords[][2] = {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {7, 4}};
  for (const auto& [row, record] : rowRecords) EXPECT_EQ(rules->RecordNoAtRow(row), record) << row;
}

TEST_F(AddItemTabsTD, MultiRollClassGroupChecksItsSelection) {
  Open(TIMRCGs);
  Responder().Answer(mrOk);
  AddItemTDF->btnSelectMRCG->click();  // fewer than two roll classes: only the message
  EXPECT_EQ(Responder().LastText(),
            "At least two roll classes with two or more groups of classes are needed to form a multi roll class group.");
  EXPECT_EQ(AddItemTDF->lvMRCG->item(0)->text(), "Nil");
  EXPECT_FALSE(EnableDisableButtonsTD());

  TRollClassTD* r7 = RollClass("7");
  TRollClassTD* r8 = RollClass("8");
  TClassGroupTD* a7 = ClassGroup(r7, 1, 4);
  TClassGroupTD* b7 = ClassGroup(r7, 2, 4);
  TClassGroupTD* a8 = ClassGroup(r8, 1, 5);
  TClassGroupTD* b8 = ClassGroup(r8, 2, 4);
  TTeacherTD* smith = Teacher("SMI");
  // 7 A gets no teacher, so neither refused pair below has a teacher in common. 7 B and 8 B both
  // have SMI, which raises the shared-teacher question.
  for (TClassGroupTD* g : {a7, b7, a8, b8}) Class(g, ClassName("C" + g->GetCode()), g == a7 ? nullptr : smith);
  MakeGroups();
  // The rule holds the separate groups of 7 B and 8 B, to show what happens to existing references
  // when an MRCG merges them. GetGroup is read only after MakeGroups has run.
  auto* rule = new TAdjacentAllocationTD("Pair", "", "", 1, 0, 0, 0, 0, 0, 0, 1, true);
  rule->_ListGroups.Add(b7->GetGroup());
  rule->_ListGroups.Add(b8->GetGroup());
  AdjacentAllocationTDList->Add(rule);
  struct Case {
    QStringList picked;
    QString message;
  };
  // The first pair takes both groups from roll class 7; the second joins 4 periods to 5.
  const Case refusals[] = {
      {{"7 A", "7 B"}, "The roll class 7 has been entered twice. The MRCG will not be created."},
      {{"7 A", "8 A"}, "One group, 8 A, has a different number of periods, 5, to the first group 7 A, 4 periods. The "
                       "MRCG will not be created."},
  };
  for (const Case& c : refusals) {
    Responder().Answer(mrOk);
    EXPECT_FALSE(AddMRCGItem(c.picked, "", "", 0));
    EXPECT_EQ(Responder().LastText(), c.message);
    EXPECT_EQ(MRCGList()->Count(), 0);
  }

  // Cancel at the shared-teacher question creates nothing; No leaves the new MRCG waiting for an answer.
  Responder().Answer(mrCancel);
  EXPECT_FALSE(AddMRCGItem({"7 B", "8 B"}, "Lab", "L", 0));
  EXPECT_EQ(MRCGList()->Count(), 0);
  // Cancelling must also leave the groups unmerged, so the rule still lists two.
  EXPECT_EQ(rule->_ListGroups.Count(), 2);
  Responder().Answer(mrNo);
  ASSERT_TRUE(AddMRCGItem({"7 B", "8 B"}, "Lab", "L", 0));
  EXPECT_TRUE(Responder().LastText().contains("with the same teacher SMI. Do you want these to be composite classes?"));
  ASSERT_EQ(MRCGList()->Count(), 1);
  TMRCGTD* mrcg = MRCGList()->Item(0);
  // The MRCG takes its code from the first group picked, while the typed "L" and "Lab" are kept
  // apart as labels.
  EXPECT_EQ(mrcg->GetCode(), "7 B");
  EXPECT_EQ(mrcg->GetCodeLabel(), "L");
  EXPECT_EQ(mrcg->GetNameLabel(), "Lab");
  EXPECT_EQ(b7->GetGroup(), b8->GetGroup());
  EXPECT_TRUE(ListMRCGsCompositeClasses.contains(mrcg));
  EXPECT_FALSE(ListMRCGsSharedRooms.contains(mrcg));
  ASSERT_EQ(rule->_ListGroups.Count(), 1);  // both class groups now share one group
  EXPECT_EQ(rule->_ListGroups.Items(0), b7->GetGroup());
}

TEST_F(AddItemTabsTD, ClassInsertOnTheLastColumnStartsANewGroup) {
  // Two days of five periods give a cycle of 10. Roll class 7 already uses 4, which leaves 6 for a
  // new group.
  MakeCycle(2, 5);
  MiscTD->SetNoSites(2);
  TRollClassTD* r7 = RollClass("7");
  TClassGroupTD* a7 = ClassGroup(r7, 1, 4);
  Class(a7, ClassName("EN7"));
  MakeGroups();
  // Roll class, grid size and selected column are set before Open, which fills the form. Roll
  // class 7 has only block 1, so column 2 stands for block 2, shown as Group B.
  SetTheNumber(1, lnRollClassTD);
  GetAsg()->SetColCount(3);
  GetAsg()->SetRowCount(12);
  GetAsg()->SetCol(2);  // the column after the roll class's one group

  Open(TIClassInformation, atTIClassInformation);
  TAddItemTDF* f = AddItemTDF;
  EXPECT_EQ(f->lblGroup->text(), "Group B");
  EXPECT_EQ(f->cbPeriods->count(), 6);  // up to the 10 periods of the cycle
  // The 6 free periods hold at most 3 doubles.
  EXPECT_EQ(f->cbDoubles->itemText(f->cbDoubles->count() - 1), "3");
  EXPECT_EQ(f->cbRoom->itemText(1), " Site #2");
  EXPECT_TRUE(EnableDisableButtonsTD());

  // Only a class text of class-code length can make a new class name; a room alone is not enough.
  struct Refusal {
    QString className, room, message;
  };
  // The first class text has 17 characters, over the limit of 15. The second is empty with a site
  // chosen, so its message has a gap where the class would be quoted.
  const Refusal refusals[] = {
      {"ABCDEFGHIJKLMNOPQ", "",
       "The class ABCDEFGHIJKLMNOPQ has not been recorded.  Class codes (not names) must be entered when creating a "
       "new class.  Class codes cannot exceed 15 characters."},
      {"", " Site #2",
       "The class has not been recorded.  Class codes (not names) must be entered when creating a new class.  Class "
       "codes cannot exceed 15 characters."},
  };
  for (const Refusal& r : refusals) {
    f->cbClass->setEditText(r.className);
    f->cbRoom->setEditText(r.room);
    Responder().Answer(mrOk);
    EXPECT_FALSE(AddItemTD(0));
    EXPECT_EQ(Responder().LastText(), r.message);
    EXPECT_EQ(ClassGroupList()->Count(), 1);
  }

  // The spaces around the class text must be dropped, as the code is expected back as MA7.
  f->cbClass->setEditText(" MA7 ");
  f->cbRoom->setEditText(" Site #2");
  // The list starts at 1 period, so index 2 means 3 periods; with the 4 already there, the roll
  // class ends at 7.
  f->cbPeriods->setCurrentIndex(2);
  ASSERT_TRUE(AddItemTD(0));
  ASSERT_EQ(ClassGroupList()->Count(), 2);
  TClassGroupTD* b7 = ClassGroupList()->Item(1);
  EXPECT_EQ(b7->GetRollClass(), r7);
  EXPECT_EQ(b7->GetBlockNo(), 2);
  EXPECT_EQ(b7->GetPeriods(), 3);
  ASSERT_EQ(b7->ListClasses().Count(), 1);
  const TClassTD* added = b7->ListClasses().First();
  EXPECT_EQ(TBaseName::CodeOf(added->GetClassName()), "MA7");
  // A site entry in the room box isn't a room: the class keeps no room and records site number 2.
  EXPECT_EQ(added->GetRoom(), nullptr);
  EXPECT_EQ(added->fSiteNo, 2);
  EXPECT_EQ(r7->GetPeriods(), 7);
}

}  // namespace

namespace {

// Each add type shows its own tab only, at that tab's height, never the tallest tab's; the fields the
// legend calls required are the green ones.
TEST_F(AddItemTabsTD, TheDialogShowsOnlyItsOwnTabAtItsHeightWithTheRequiredFieldsGreen) {
  struct Case {
    TTaskTD task;
    TAddItemType type;
    const char* page;
  };
  QMap<QString, int> heights;
  for (const Case& c : {Case{TIDayNames, atDayNames, "tsAddDayNames"}, Case{TIMeetings, atMeeting, "tsAddMeeting"},
                        Case{TITeacherNames, atTeacherNames, "tsAddTeacherNames"}, Case{TIRURs, atRURClasses, "tsRUR"}}) {
    SCOPED_TRACE(c.page);
    Project->fTaskTD = c.task;
    // The callback runs in place of the modal loop, while AddItemShow is still on the stack, so
    // the captured loop variable is valid. It answers Cancel so that nothing is recorded.
    Responder().AnswerWith([&](const TModalRequest& request) {
      auto* form = static_cast<TAddItemF*>(request.form);
      QTabWidget* tabs = AddItemTDF->pcAddItemTD;
      EXPECT_TRUE(tabs->tabBar()->isHidden());
      EXPECT_EQ(tabs->currentWidget()->objectName(), c.page);
      // The form must be high enough for its content's minimum, yet no higher than 700 pixels.
      EXPECT_LE(form->minimumSizeHint().height(), form->height());
      EXPECT_LE(form->height(), 700);
      heights[c.page] = form->height();
      return TModalReply{mrCancel, false, {}};
    });
    AddItemShow(c.type);
  }
  // Had the callback not run, both lookups would give 0 and this comparison would fail, so it also
  // proves that the heights were measured.
  EXPECT_LT(heights["tsAddDayNames"], heights["tsAddTeacherNames"]);
  const QString green = QLatin1String(kRequiredColour);
  EXPECT_TRUE(Edit("lbledtMeetingName")->styleSheet().contains(green));
  EXPECT_FALSE(Edit("lbledtMeetingLoad")->styleSheet().contains(green));
}

// Shown, the dialog is as high as its content: the tab's last field ends near the bottom of its page,
// whatever the type, and no type leaves a band of empty page below its fields.
TEST_F(AddItemTabsTD, TheShownDialogIsAsHighAsItsContent) {
  struct Case {
    TTaskTD task;
    TAddItemType type;
  };
  for (const Case& c : {Case{TIDayNames, atDayNames}, Case{TITeacherNames, atTeacherNames},
                        Case{TIMeetings, atMeeting}, Case{TIRURs, atRURClasses}}) {
    Project->fTaskTD = c.task;
    Responder().AnswerWith([&](const TModalRequest& request) {
      auto* form = static_cast<TAddItemF*>(request.form);
      // The scripted reply replaces the normal showing of the dialog, so the form is shown here
      // and pending events are processed. Without that, the geometry read below might not be laid
      // out yet.
      form->show();
      QApplication::processEvents();
      QWidget* page = AddItemTDF->pcAddItemTD->currentWidget();
      SCOPED_TRACE(page->objectName().toStdString());
      // Finds the lowest edge among the page's direct, visible children. Deeper widgets are
      // skipped because their geometry is relative to their own parent, not to the page.
      int bottom = 0;
      for (QWidget* field : page->findChildren<QWidget*>())
        if (field->isVisibleTo(page) && field->parentWidget() == page) bottom = qMax(bottom, field->geometry().bottom());
      // Guards the next check: with no field found, bottom would stay 0 and a very low page could
      // still pass.
      EXPECT_GT(bottom, 0);
      // Allows up to 40 pixels below the last field: a page 300 high with its last field ending at
      // 265 leaves 35 and passes.
      EXPECT_LE(page->height() - bottom, 40);
      EXPECT_LE(form->height(), form->sizeHint().height());
      form->hide();
      return TModalReply{mrCancel, false, {}};
    });
    AddItemShow(c.type);
  }
}

}  // namespace
