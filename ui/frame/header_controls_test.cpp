/*
 * Checks the header strip's controls twice: first as table data, then as live widgets. The table
 * tests walk the rows and look single ones up, comparing tasks, settings, items and follow-up
 * steps with no window involved. The strip tests run on a fixture with a home page and an open
 * timetable file; they put a task's controls on the strip, operate them and read back the settings
 * object RegT. A marker written into the current grid tells whether a change rebuilt the display.
 * Both halves work on program-wide objects such as Project and RegS or RegT, so set-up and
 * clean-up order matters.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSet>
#include <QShortcut>
#include <QSpinBox>
#include <gtest/gtest.h>

#include "options/model/reg_s.h"
#include "daily/model/reg_d.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/radio_group.h"
#include "platform/secret_store.h"
#include "ui/frame/header_check_boxes.h"
#include "ui/frame/header_controls.h"
#include "ui/frame/header_controls_table.h"
#include "ui/frame/header_form.h"
#include "shell/home_page_form.h"
#include "core/project.h"
#include "shell/start_up.h"
#include "ui/frame/task_change.h"
#include "testing/scripted_responder.h"
#include "testing/test_environment.h"
#include "timetable/analysis/match_tables.h"
#include "timetable/model/day_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/roll_class_td.h"
#include "ui/dialogs/select_item_form.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/second_form.h"

namespace {

// A null pointer gives a null QString, which Qt treats as equal to an empty one. Rows without a
// hint rely on this: their null hint compares equal to the empty tool tip of the control.
QString Text(const char* AText) { return QString::fromUtf8(AText); }

// One past the last task of the module's enumeration, so a valid task is strictly below it. A
// module without header rows gets 0, which makes any task number fail the bound.
int TaskCount(TModule AModule) {
  switch (AModule) {
    case SO: return SRFileStatistics + 1;
    case TD: return TRPublishHistory + 1;
    case DOM: return DRPublishedTimetables + 1;
    default: return 0;
  }
}

// Two rows of one control collide when they share module, task and number and their tabs overlap.
template <class Row>
void ExpectNoCollisions(TRows<Row> ARows, int Row::*ANumber) {
  // Entries have the form module/task/number/tab. Boxes of the same number on tabs 2 and 3
  // therefore make different entries and may coexist, while two rows for tab 2 make the same one.
  QSet<QString> seen;
  for (const Row& row : ARows) {
    const QString key = QString("%1/%2/%3").arg(int(row.module)).arg(row.task).arg(row.*ANumber);
    // For a row of tab 2 both the any-tab entry and the tab 2 entry are looked up, but only the
    // tab 2 entry can fail here. For an any-tab row the two lookups are the same.
    for (int tab : {kAnyTabRow, row.tab}) {
      const QString tabbed = key + '/' + QString::number(tab);
      EXPECT_FALSE(seen.contains(tabbed) && (row.tab == kAnyTabRow || tab != kAnyTabRow)) << tabbed.toStdString();
    }
    seen.insert(key + '/' + QString::number(row.tab));
    // A row for a single tab may not follow an any-tab row of the same control, since both would
    // match while that tab is showing.
    if (row.tab != kAnyTabRow) EXPECT_FALSE(seen.contains(key + "/-1")) << key.toStdString();
  }
}

template <class Row>
void ExpectTaskOfModule(const Row& ARow) {
  EXPECT_TRUE(ARow.module == SO || ARow.module == TD || ARow.module == DOM);
  EXPECT_GT(ARow.task, 2);  // never the no-task value or a root task
  EXPECT_LT(ARow.task, TaskCount(ARow.module));
}

void ExpectItems(const TItems& AItems) {
  // Items made from the open file cannot be judged here, because the table tests open no file;
  // only fixed texts are checked.
  if (AItems.source != TItemSource::Fixed) return;
  const QStringList items = AItems.List();
  EXPECT_FALSE(items.isEmpty());
  // A set drops repeats, so a smaller size means that two items share a text. Combo rows that
  // store the text instead of an index could not tell such items apart.
  EXPECT_EQ(QSet<QString>(items.begin(), items.end()).size(), items.size()) << items.join('|').toStdString();
  for (const QString& item : items) EXPECT_FALSE(item.trimmed().isEmpty());
}

TEST(HeaderControlTables, EveryRowIsWellFormedAndBindsASettingOfItsOwnModule) {
  for (const TCheckBoxRow& row : HeaderCheckBoxRows()) {
    SCOPED_TRACE(Text(row.caption).toStdString());
    ExpectTaskOfModule(row);
    EXPECT_GE(row.box, 1);
    EXPECT_LE(row.box, 10);
    EXPECT_FALSE(Text(row.caption).trimmed().isEmpty());
    // A setting reference knows its module from which of its three field pointers is set. A
    // timetable row bound to a daily field would look into the wrong settings object, or find
    // none.
    if (row.state.IsSet()) EXPECT_EQ(row.state.Module(), row.module);
    // A row may leave its setting unset only if its click stores nothing, as there would be no
    // field to write to.
    if (row.stores) EXPECT_TRUE(row.state.IsSet());
    if (row.after == TBoxAfter::SelectPaneThenDefault || row.after == TBoxAfter::AllDaysRuleThenDefault)
      EXPECT_EQ(Text(row.caption), "All days");  // the day list is what the pane offers instead
  }
  ExpectNoCollisions(HeaderCheckBoxRows(), &TCheckBoxRow::box);

  for (const TComboRow& row : HeaderComboRows()) {
    SCOPED_TRACE(Text(row.title).toStdString());
    ExpectTaskOfModule(row);
    EXPECT_GE(row.box, 1);
    EXPECT_LE(row.box, 3);
    EXPECT_FALSE(Text(row.title).trimmed().isEmpty());
    if (row.index.IsSet()) EXPECT_EQ(row.index.Module(), row.module);
    ExpectItems(row.items);
  }
  ExpectNoCollisions(HeaderComboRows(), &TComboRow::box);

  for (const TRadioRow& row : HeaderRadioRows()) {
    SCOPED_TRACE(Text(row.caption).toStdString());
    ExpectTaskOfModule(row);
    EXPECT_TRUE(row.group == 1 || row.group == 2);
    EXPECT_FALSE(Text(row.caption).trimmed().isEmpty());
    if (row.index.IsSet()) EXPECT_EQ(row.index.Module(), row.module);
    ExpectItems(row.items);
  }
  ExpectNoCollisions(HeaderRadioRows(), &TRadioRow::group);

  // Spin rows carry neither module nor tab and are found by task alone, so a second row for the
  // same task could not be told from the first.
  QSet<int> spinTasks;
  for (const TSpinRow& row : HeaderSpinRows()) {
    EXPECT_EQ(row.value.Module(), TD);
    // kMaxBlocks is -1, a marker for a limit taken from the roll classes. Every other maximum must
    // be at least 1 to leave a usable range.
    EXPECT_TRUE(row.maximum == kMaxBlocks || row.maximum >= 1);
    EXPECT_FALSE(spinTasks.contains(row.task));
    spinTasks.insert(row.task);
  }
}

TEST(HeaderControlTables, ExactRowsAndTheTabsTheyBelongTo) {
  const TCheckBoxRow* apps = FindCheckBoxRow(TD, TIRequirements, kAnyTabRow, 3);
  ASSERT_TRUE(apps);
  EXPECT_EQ(Text(apps->caption), "Remove \"App\" and \"Alt\" Items");
  EXPECT_EQ(apps->state.td, &TRegT::fTIRemoveRequirementApporAlt);
  const TCheckBoxRow* remaining = FindCheckBoxRow(TD, TPAllocateYardDuties, kAnyTabRow, 6);
  ASSERT_TRUE(remaining);
  EXPECT_EQ(Text(remaining->hint), "Show yard duty load reamining (before reaching maximumum)");
  // Box 5 shows a different field on each of these two timetables, so the lookups pin each task to
  // its own switch.
  const TCheckBoxRow* rurFree = FindCheckBoxRow(TD, TRRURTimetables, kAnyTabRow, 5);
  ASSERT_TRUE(rurFree);
  EXPECT_EQ(rurFree->state.td, &TRegT::fUnschedRoomsRURTT);
  EXPECT_EQ(FindCheckBoxRow(TD, TRFacultyTimetables, kAnyTabRow, 5)->state.td, &TRegT::fUnschedRoomsfacultyTT);
  const TCheckBoxRow* phases = FindCheckBoxRow(TD, TPAutoAllocate, kAnyTabRow, 2);
  ASSERT_TRUE(phases);
  EXPECT_EQ(phases->state.td, &TRegT::fTPAutoAllocateTrials);  // shown from the setting, stored on a click
  EXPECT_TRUE(phases->stores);
  EXPECT_EQ(phases->shown, TShownWhen::NinePointOne);

  // A box that belongs to one supplementary tab exists on no other.
  EXPECT_TRUE(FindCheckBoxRow(TD, TITeachersCompareFiles, 2, 1));
  EXPECT_FALSE(FindCheckBoxRow(TD, TITeachersCompareFiles, 1, 1));
  // In a lookup -1 means that no tab is given. It does not act as a wildcard that finds rows bound
  // to a tab.
  EXPECT_FALSE(FindCheckBoxRow(TD, TITeachersCompareFiles, -1, 1));
  EXPECT_TRUE(FindRadioRow(DOM, DRTeacherTotalsReports, 3, 1));
  EXPECT_FALSE(FindRadioRow(DOM, DRTeacherTotalsReports, 4, 1));
  EXPECT_TRUE(FindComboRow(SO, SIStudentsCompareFiles, 2, 1));
  EXPECT_FALSE(FindComboRow(SO, SIStudentsCompareFiles, 0, 1));

  // Task numbers overlap between the enumerations; the module tells them apart.
  EXPECT_FALSE(FindCheckBoxRow(SO, TRStudentTimetables, kAnyTabRow, 1));
  EXPECT_EQ(FindCheckBoxRow(SO, SRStudentTimetables, kAnyTabRow, 2)->state.so, &TRegS::fTransposeStudentTimetable);

  // The options displays that choose their look from the strip.
  const TComboRow* develop = FindComboRow(SO, SPDevelopGrid, kAnyTabRow, 1);
  ASSERT_TRUE(develop);
  EXPECT_EQ(develop->index.so, &TRegS::fGridDevelopDisplay);
  EXPECT_EQ(develop->step, TComboStep::ButtonsEnabled);
  EXPECT_EQ(develop->items.List().size(), 18);
  // Positions count from 0 while the texts number themselves from 1, so position 14 holds item 15.
  // value() answers an empty string beyond the end, which makes a shortened list fail the
  // comparison instead of stopping the run.
  EXPECT_EQ(develop->items.List().value(14),
            "15. All details (Maximum / Actual / Same / Tag / Lock / Teacher / Room / Class / Roll Class)");
  for (TTaskSO task : {SPAssignToStudent, SPNotAssignStudents, SPDivideStudents}) {
    const TComboRow* row = FindComboRow(SO, task, kAnyTabRow, 1);
    ASSERT_TRUE(row) << int(task);
    EXPECT_EQ(row->index.so, &TRegS::fInteractiveGridDisplay);
    EXPECT_EQ(row->items.List().size(), 11);
  }
  // The same choice is offered in two modules, so both rows must list the same texts in the same
  // order.
  EXPECT_EQ(FindComboRow(SO, SRTimetableFileClasses, kAnyTabRow, 1)->items.List(),
            FindComboRow(TD, TIClassesToStudents, kAnyTabRow, 1)->items.List());
  EXPECT_EQ(FindRadioRow(SO, SRGridStudentLists, kAnyTabRow, 1)->after, TRadioAfter::SuppList);
  for (TTaskSO task : {SRStudentClassesbyLine, SRStudentClassesbyPreference}) {
    const TRadioRow* show = FindRadioRow(SO, task, kAnyTabRow, 1);
    EXPECT_EQ(show->index.so, &TRegS::fSRShowOptionClassOrBOSCode);
    EXPECT_EQ(Text(show->hint), "Option or class is selected in Display settings");
  }
  EXPECT_EQ(FindRadioRow(SO, SRGridStudentLists, kAnyTabRow, 1)->hint, nullptr);

  EXPECT_EQ(FindComboRow(TD, TPBlockedRURAllocations, kAnyTabRow, 1)->items.List(),
            QStringList({"1. Sort by Roll Class", "2. Sort by Class", "3. Sort by Teacher",
                         "4. Sort by Student Numbers"}));
  EXPECT_EQ(FindRadioRow(TD, TIPeriodDetails, kAnyTabRow, 1)->items.List().value(7), "Start-finish times");
  EXPECT_EQ(FindSpinRow(TIRoomAllotments)->maximum, kMaxBlocks);
  EXPECT_EQ(FindSpinRow(TRTeacherPeriods)->maximum, 10);

  // The daily strip: sort choices kept as their texts, date captions, a radio group kept as a switch.
  const TComboRow* sortTop = FindComboRow(DOM, DPAllocateTeacherReplacements, kAnyTabRow, 1);
  ASSERT_TRUE(sortTop);
  // The choice is kept as its text, so the index reference must stay unset; the two are
  // alternatives within one row.
  EXPECT_EQ(sortTop->text.dom, &TRegD::fDPReplacementsSortTeacherTop);
  EXPECT_FALSE(sortTop->index.IsSet());
  EXPECT_EQ(sortTop->items.List().value(9), "10. Sort by Notes");
  EXPECT_EQ(FindComboRow(DOM, DPReassignRooms, kAnyTabRow, 1)->items.List().value(4), "5. Sort by Timetabled room");
  for (TTaskDO task : {DIReminderNotes, DPTeacherActivities, DPEmergencyTeacherActivities, DPStudentActivities,
                       DPStudentActivityOrganise, DPRoomActivities}) {
    const TRadioRow* row = FindRadioRow(DOM, task, kAnyTabRow, 1);
    ASSERT_TRUE(row) << int(task);
    EXPECT_TRUE(row->dateCaption);
    EXPECT_EQ(Text(row->caption), "Selected date: ");
    EXPECT_EQ(row->items.List().value(2), "Selected date and later");
  }
  EXPECT_EQ(FindRadioRow(DOM, DPStudentActivityOrganise, kAnyTabRow, 1)->index.dom,
            &TRegD::fDisplayIndexStudentActivities);
  const TRadioRow* periods = FindRadioRow(DOM, DRUnscheduledTeachers, kAnyTabRow, 2);
  ASSERT_TRUE(periods);
  // This group of choices has a bool behind it instead of an index: true while the first item is
  // chosen, false for any other.
  EXPECT_EQ(periods->firstItem.dom, &TRegD::fDRUnscheduledShowPeriods);
  EXPECT_EQ(FindRadioRow(DOM, DRTeacherChanges, kAnyTabRow, 1)->items.List(),
            QStringList({"Same page", "Teacher new page", "Teacher item new page"}));
  const TCheckBoxRow* master = FindCheckBoxRow(DOM, DRMasterTimetables, kAnyTabRow, 1);
  ASSERT_TRUE(master);
  EXPECT_TRUE(master->createdUnchecked && master->stores);
  EXPECT_EQ(FindCheckBoxRow(DOM, DRTeacherTimetables, kAnyTabRow, 3)->shown, TShownWhen::ActiveDate);
  EXPECT_EQ(FindCheckBoxRow(DOM, DRBulletinPreview, kAnyTabRow, 9)->state.dom, &TRegD::fDRBulletinMessages);
  EXPECT_EQ(Text(FindCheckBoxRow(DOM, DRBulletinPreview, kAnyTabRow, 4)->hint), "Include in Bulletin");
  EXPECT_TRUE(FindCheckBoxRow(DOM, DRTeacherTotalsReports, 3, 2));
  EXPECT_FALSE(FindCheckBoxRow(DOM, DRTeacherTotalsReports, 0, 2));
  EXPECT_EQ(FindCheckBoxRow(DOM, DITimetableDays, kAnyTabRow, 1)->after, TBoxAfter::ButtonsThenDefault);
  EXPECT_EQ(FindCheckBoxRow(DOM, DREmergencyTeacherTimetables, kAnyTabRow, 4)->state.dom,
            &TRegD::fShowEmergencyTeacherCompositesAndClashes);
  EXPECT_FALSE(FindCheckBoxRow(DOM, DREmergencyTeacherTimetables, kAnyTabRow, 1));
}

// Each options task's box stores the switch of its own task, as the settings' per-task setters do.
TEST(HeaderControlTables, OptionsBoxesStoreTheSwitchOfTheirTask) {
  // The program-wide Project and RegS are set aside and replaced, because Ref() finds the field
  // through the current module's settings object. Both are put back at the end for the tests that
  // follow.
  TProject* project = Project;
  Project = new TProject;
  Project->SetModule(SO);
  TRegS* settings = RegS;
  RegS = new TRegS;
  int checked = 0;
  for (const TCheckBoxRow& row : HeaderCheckBoxRows()) {
    if (row.module != SO) continue;
    const QString caption = Text(row.caption);
    SCOPED_TRACE(caption.toStdString() + " " + std::to_string(row.task));
    // The per-task setters take no task argument; they pick their switch from the project's
    // current task, so it has to be set before they are called.
    Project->fTaskSO = TTaskSO(row.task);
    bool* state = row.state.Ref();
    ASSERT_TRUE(state);
    // Running false, true, false forces a change in both directions whatever the field held at
    // first. A setter that writes the switch of another task leaves this row's field behind and
    // fails.
    for (bool value : {false, true, false}) {
      if (caption == "Include reserve preferences") {
        RegS->SetIncludeReservePreferences(value);
        EXPECT_EQ(RegS->GetIncludeReservePreferences(), value);
      } else if (caption == "Students needing reserve preferences") {
        RegS->SetRequiresReservePreferences(value);
      } else if (caption == "Students (Supplementary List)") {
        RegS->SetOCShowStudentNames(value);
      } else {
        // Other captions have no setter to compare with. This leaves the loop over the values, so
        // such a row adds nothing to the count.
        break;
      }
      EXPECT_EQ(*state, value);
      ++checked;
    }
  }
  // Three values for each of twelve rows make 36. The total guards against a changed caption,
  // which would skip its rows silently and let the test pass with less checked.
  EXPECT_EQ(checked, 3 * 12);
  EXPECT_EQ(FindCheckBoxRow(SO, SPDevelopGrid, kAnyTabRow, 2)->state.so, &TRegS::fShowRedTriangleDetails);
  EXPECT_EQ(FindCheckBoxRow(SO, SIAddPrerequisites, kAnyTabRow, 1)->shown, TShownWhen::PrerequisiteFilesLinked);
  EXPECT_EQ(FindCheckBoxRow(SO, SIOCMoreThan, kAnyTabRow, 1)->after, TBoxAfter::EnableBox2ThenOwnSuppList);
  delete RegS;
  RegS = settings;
  delete Project;
  Project = project;
}

TEST(HeaderControlTables, DefaultRebuildOfEachBox) {
  using R = TBoxRebuild;
  // The same box number can lead to different rebuilds depending on module and task: box 3
  // rebuilds the main list for DRTeacherTimetables and nothing for DRBulletinPreview. The memo
  // flag is the last argument of DefaultBoxRebuild and is true here only for TIStudentDataCheck.
  struct TCase {
    TModule module;
    int task, box;
    bool memo;
    R rebuild;
  } cases[] = {
      {TD, TIClassNames, 1, false, R::MainListColRowThenSuppList},
      {TD, TIStudentDataCheck, 1, true, R::MainList},
      {TD, TPTeachersOnOff, 2, false, R::MainListColRow},
      {TD, TIStudentDataCheck, 2, true, R::MainList},
      {TD, TPTeachersOnOff, 3, false, R::MainListColRow},
      {SO, SPAssignedSummary, 3, false, R::SuppList},
      {SO, SRGridReport, 3, false, R::MainListColRow},
      {DOM, DRTeacherTimetables, 3, false, R::MainList},
      {DOM, DRBulletinPreview, 3, false, R::None},
      {DOM, DRTeacherChanges, 4, false, R::MainListThenMainListColRow},
      {SO, SPAssignedSummary, 4, false, R::SuppList},
      {SO, SPAssignedSummary, 5, false, R::SuppList},
      {TD, TRMasterTimetables, 5, false, R::MainListColRow},
      {TD, TPAllocateYardDuties, 7, false, R::MainListColRow},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(DefaultBoxRebuild(c.module, c.task, c.box, c.memo), c.rebuild) << c.module << " " << c.task << " " << c.box;
}

// The home page as the program makes it, a timetable file open with one day, and the handlers installed.
class HeaderControlsOnTheStrip : public testing::Test {
protected:
  // The home page has to exist first, since its pages are used further down and the strip is
  // reached through the running program. The handlers are bound before any test creates a control.
  void SetUp() override {
    HomePageF = new THomePageF;
    HomePageF->FormCreate();
    InstallHeaderControls();
    CreateObjectsTD();
    const QString file = TestEnvironment::NewTempFolder() + "/School.tdf9";
    // Opening for writing creates an empty file, and the temporary QFile closes it again at the
    // end of the statement. Only the file's existence and name are needed.
    QFile(file).open(QIODevice::WriteOnly);
    Project->fFileTD = file;
    HomePageF->pc1->setCurrentWidget(HomePageF->tsTDModule);
    DayTDList->AddToList("Monday", "Mon", 1, 4, QString());
  }
  void TearDown() override {
    // These globals outlive the fixture, so they are reset for the next test. The routines are
    // dropped before the program closes, because some capture local variables of a test body that
    // has already ended.
    NinePointOneTD = false;
    HeaderHandlers = THeaderHandlers();
    HeaderUnitRoutines = THeaderUnitRoutines();
    FreeObjectsTD();
    ApplicationClose();
    delete HomePageF;
  }
  // Selects the task as a task change would, without the stage checks.
  static void Select(TTaskTD ATask) {
    // The wanted task goes into the temporary field and SelectTask carries out the change, whereas
    // Show sets the current task directly and runs only the clearing and creation steps.
    Project->fTaskTDTemp = ATask;
    SelectTask();
  }
  // Clears the strip and puts the task's controls on it, whether its data is there or not.
  static void Show(TTaskTD ATask) {
    Project->fTaskTD = ATask;
    InitialiseFormatDisplay();
    CreateHeaderControls();
  }
  static THeaderF* Header() { return GetHeader(); }
  // The slot holds null while the box is not on the strip, so tests use the result both to reach a
  // box and to ask whether it exists.
  static QCheckBox* Box(int ABox) { return *Header()->ChkSlot(ABox); }
  // A cell the next rebuild wipes.
  static void Mark() { GetAsg()->SetCells(0, 0, "marker"); }
  // True as soon as the top left cell holds anything but the marker. It means something only after
  // Mark was called, and Mark must come after any step that may itself rebuild.
  static bool Rebuilt() { return GetAsg()->Cells(0, 0) != "marker"; }

  TMemorySecretStore fSecrets;
};

TEST_F(HeaderControlsOnTheStrip, EveryTimetableTaskShowsTheControlsOfItsRows) {
  // Loads in minutes and the 9.1 rules are switched on so that boxes depending on them appear and
  // can be compared with their rows.
  MiscTD->fLoadMinutes = 40;
  NinePointOneTD = true;
  for (int task = TIParametersGeneral; task <= TRPublishHistory; ++task) {
    SCOPED_TRACE(task);
    Show(TTaskTD(task));
    for (const TCheckBoxRow& row : HeaderCheckBoxRows()) {
      // Rows of a single tab are left out because this loop selects no tab. The yard duty and
      // duplicate code boxes depend on data that this nearly empty file does not provide.
      if (row.module != TD || row.task != task || row.tab != kAnyTabRow || row.shown == TShownWhen::YardDutyAreas ||
          row.shown == TShownWhen::DuplicateStudentCodes)
        continue;
      QCheckBox* box = Box(row.box);
      ASSERT_TRUE(box) << row.caption;
      EXPECT_EQ(box->text(), Text(row.caption));
      EXPECT_EQ(box->toolTip(), Text(row.hint));
      EXPECT_EQ(box->isChecked(), row.state.IsSet() && *row.state.Ref());
    }
    // The reverse check: a number without a row must have no box. The current tab is passed here,
    // so that a box belonging to the tab now showing is not taken for a stray one.
    for (int n = 1; n <= 10; ++n)
      if (!FindCheckBoxRow(TD, task, SecondFormTabIndex(), n)) EXPECT_FALSE(Box(n)) << n;
    const TComboRow* combo = FindComboRow(TD, task, kAnyTabRow, 1);
    // The pointers are turned into bool so that only presence is compared: a combo exists exactly
    // when the task has a row for it.
    EXPECT_EQ(bool(Header()->cb1), bool(combo));
    if (combo && combo->items.source == TItemSource::Fixed) {
      EXPECT_EQ(Header()->cb1->toolTip(), Text(combo->title));
      EXPECT_EQ(Header()->cb1->count(), combo->items.count);
      EXPECT_EQ(Header()->cb1->currentIndex(), *combo->index.Ref());
    }
    const TRadioRow* radio = FindRadioRow(TD, task, kAnyTabRow, 1);
    EXPECT_EQ(bool(Header()->rg1), bool(radio));
    if (radio) {
      EXPECT_EQ(Header()->rg1->Items(), radio->items.List());
      EXPECT_EQ(Header()->rg1->toolTip(), Text(radio->hint));
    }
    const TSpinRow* spin = FindSpinRow(task);
    EXPECT_EQ(bool(Header()->spe1), bool(spin));
    if (spin) {
      // A label's text gets one blank on each side, so the plain label of the row is padded before
      // comparing.
      EXPECT_EQ(Header()->lbl1->text(), ' ' + Text(spin->label) + ' ');
      // A QSpinBox holds its value within its range, so a stored count above the maximum shows as
      // the maximum: 12 stored with a limit of 10 would show 10.
      EXPECT_EQ(Header()->spe1->value(), qMin(RegT->fTRTeacherAllotmentsClassColumns, Header()->spe1->maximum()));
    }
  }
}

TEST_F(HeaderControlsOnTheStrip, ABoxShowsItsSettingAndAClickStoresItAndRebuilds) {
  Select(TIClassNames);
  ASSERT_TRUE(Box(1));
  EXPECT_TRUE(Box(1)->isChecked());  // the setting's default
  EXPECT_FALSE(Box(2));              // no loads in minutes in this file
  Mark();
  // The box starts checked, so one click unchecks it and must store false.
  Box(1)->click();
  EXPECT_FALSE(RegT->fTIClassNamesShowTeacherCodes);
  EXPECT_TRUE(Rebuilt());

  // While the program sets the boxes the handler ignores them.
  ListOn = false;
  // The click still toggles the widget, which now looks checked while the setting stays false.
  // Only the handler is held back by ListOn.
  Box(1)->click();
  ListOn = true;
  EXPECT_FALSE(RegT->fTIClassNamesShowTeacherCodes);

  MiscTD->fLoadMinutes = 40;
  RegT->fLoadInMinutes = true;
  // Going to another task and back makes the strip anew, so the boxes are created again under the
  // changed settings.
  Select(TIDayNames);
  EXPECT_FALSE(Box(1));  // nothing of the previous task is left
  Select(TIClassNames);
  ASSERT_TRUE(Box(2));
  EXPECT_TRUE(Box(2)->isChecked());
  // The new box reads the stored false, not the checked state that the ignored click left on the
  // old widget.
  EXPECT_FALSE(Box(1)->isChecked());

  // A box no row binds still rebuilds the display.
  Chk(3, "Other", "", false);
  Mark();
  Box(3)->click();
  EXPECT_TRUE(Rebuilt());
}

TEST_F(HeaderControlsOnTheStrip, BoxesThatStoreNothingOrActWithoutRebuilding) {
  Show(TPAutoAllocate);
  ASSERT_TRUE(Box(1));
  EXPECT_FALSE(Box(2));  // the 9.1 rules are off
  const bool trials = RegT->fTPAutoAllocateTrials;
  NinePointOneTD = true;
  // Set to false before the strip is made, so that box 2 starts unchecked and a single click has
  // to turn the setting to true.
  RegT->fTPAutoAllocateTrials = false;
  Show(TIDayNames);
  Show(TPAutoAllocate);
  ASSERT_TRUE(Box(2));
  EXPECT_FALSE(Box(2)->isChecked());
  Box(1)->click();
  Box(2)->click();
  EXPECT_TRUE(RegT->fTPAutoAllocateTrials);  // the click stores it at once
  RegT->fTPAutoAllocateTrials = trials;

  Show(TIClassesInFaculty);
  ASSERT_TRUE(Box(1) && Box(2));
  RegT->fTIClassesInFacultyFreezeUnassignedCol = false;
  Mark();
  Box(2)->click();
  EXPECT_TRUE(RegT->fTIClassesInFacultyFreezeUnassignedCol);
  // Freezing makes the second column fixed as well: 2 fixed columns while the box is checked, 1
  // after it is unchecked.
  EXPECT_EQ(GetAsg()->FixedCols(), 2);
  EXPECT_EQ(GetAsg()->FixedRows(), 1);
  // The marker must survive, because this box only changes the fixed columns of the grid as it
  // stands and does not fill it again.
  EXPECT_FALSE(Rebuilt());
  Box(2)->click();
  EXPECT_EQ(GetAsg()->FixedCols(), 1);

  ASSERT_TRUE(Box(1)->isChecked());  // transposed by default
  // Box 2 can be used only while box 1 is checked, so unchecking box 1 disables it and checking it
  // again brings it back.
  Box(1)->click();
  EXPECT_FALSE(RegT->fTIStaffingFacultyClassesTranspose);
  EXPECT_FALSE(Box(2)->isEnabled());
  Box(1)->click();
  EXPECT_TRUE(Box(2)->isEnabled());
}

TEST_F(HeaderControlsOnTheStrip, AllDaysOfTheMasterTimetableTurnsOffTheFreeListsAndThePane) {
  RollClassTDList->Add(new TRollClassTD("7A", "7A", "", "", 1));
  RollClassTDList->Add(new TRollClassTD("7B", "7B", "", "", 2));
  RegT->fAllDaysOnPageMasterTT = false;
  Show(TRMasterTimetables);
  ASSERT_TRUE(Box(2) && Box(3) && Box(4) && Box(5));
  EXPECT_TRUE(Box(3)->isEnabled());
  EXPECT_TRUE(Box(4)->isEnabled());
  // The label is given a text first, so that finding it empty after the click proves that it was
  // cleared.
  Header()->lblSelectedItemCreate()->setText("Day: Monday  ");
  Box(2)->click();
  EXPECT_TRUE(RegT->fAllDaysOnPageMasterTT);
  EXPECT_FALSE(Box(4)->isEnabled());
  EXPECT_FALSE(Box(5)->isEnabled());
  EXPECT_FALSE(GetSelect()->isVisible());
  EXPECT_TRUE(Header()->lblSelectedItem->text().isEmpty());
  Box(2)->click();
  EXPECT_FALSE(RegT->fAllDaysOnPageMasterTT);
  EXPECT_TRUE(Box(4)->isEnabled() && Box(5)->isEnabled());

  // The MRCG names wait for every roll class to be included.
  RollClassTDList->Items(1)->fIncluded = false;
  // All days is now set before the strip is created, which checks that the enabling rules hold at
  // creation and not only on a click. Box 3 is disabled by the roll class left out, box 4 by the
  // all-days setting.
  RegT->fAllDaysOnPageMasterTT = true;
  Show(TIDayNames);
  Show(TRMasterTimetables);
  EXPECT_FALSE(Box(3)->isEnabled());
  EXPECT_FALSE(Box(4)->isEnabled());
  RegT->fAllDaysOnPageMasterTT = false;
}

TEST_F(HeaderControlsOnTheStrip, RadioGroupComboAndSpinEditStoreTheirChoice) {
  RegT->fTIPeriodDetailItem = 2;
  Show(TIPeriodDetails);
  TRadioGroup* group = Header()->rg1;
  ASSERT_TRUE(group);
  EXPECT_EQ(group->title(), "Select period detail item to display and edit");
  EXPECT_EQ(group->ItemIndex(), 2);
  const QList<QRadioButton*> buttons = group->findChildren<QRadioButton*>();
  ASSERT_EQ(buttons.size(), 8);
  // The eighth button is position 7, Start-finish times. Choosing it stores 7 and also puts an
  // explanatory colour legend on the strip.
  buttons[7]->click();
  EXPECT_EQ(RegT->fTIPeriodDetailItem, 7);
  ASSERT_TRUE(Header()->lblColour1);
  EXPECT_EQ(Header()->lblColour1->text(), " Start-finish times apply to selected exports only. ");
  // Any other item has no use for the explanation, so moving from 7 to 1 must remove the legend as
  // well as store the new index.
  buttons[1]->click();
  EXPECT_EQ(RegT->fTIPeriodDetailItem, 1);
  EXPECT_FALSE(Header()->lblColour1);

  // A stored index out of range leaves the combo at its first item.
  RegT->fTIStudentClassesSummaryIndex = 9;
  Show(TIClassesToStudents);
  QComboBox* combo = Header()->cb1;
  ASSERT_TRUE(combo);
  EXPECT_EQ(combo->currentIndex(), 0);
  EXPECT_EQ(combo->itemText(5), "6. Zarered Iderovu classes");
  // The index is set by code and the handler then called directly. The marker goes in between, so
  // that the rebuild can only come from that call.
  combo->setCurrentIndex(3);
  Mark();
  Cb1OnClick();
  EXPECT_EQ(RegT->fTIStudentClassesSummaryIndex, 3);
  EXPECT_TRUE(Rebuilt());

  // The spin edit keeps the old column count for a text that is no number, and rebuilds either way.
  RegT->fTRTeacherAllotmentsClassColumns = 6;
  Show(TRTeacherLoads);
  QSpinBox* spin = Header()->spe1;
  ASSERT_TRUE(spin);
  EXPECT_EQ(spin->minimum(), 1);
  EXPECT_EQ(spin->maximum(), 10);
  // Setting the value is enough to store it: the change signal reaches the handler without a
  // direct call.
  spin->setValue(8);
  EXPECT_EQ(RegT->fTRTeacherAllotmentsClassColumns, 8);
  // Text set by code on the inner line edit is not held back by its validator, so this reaches a
  // state that typing would not normally allow.
  spin->findChild<QLineEdit*>()->setText("x");
  Mark();
  spe1OnChange();
  EXPECT_EQ(RegT->fTRTeacherAllotmentsClassColumns, 8);
  EXPECT_TRUE(Rebuilt());
}

TEST_F(HeaderControlsOnTheStrip, LinkLabelsRunTheRoutinesOfTheirTask) {
  QStringList calls;
  HeaderUnitRoutines.QuickSwapUndo = [&] { calls << "undo"; };
  HeaderUnitRoutines.ShowRollClassAllocationsLegend = [&] { calls << "legend"; };
  const auto click = [](QLabel* ALabel) {
    // The release alone counts as a click on a link label. sendEvent delivers it before returning,
    // so the recorded calls are complete when the next line runs.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(ALabel, &release);
  };
  // The click handlers choose their routine by the current task at the time of the click, so
  // setting the task is all that is needed here.
  Project->fTaskTD = TPRollClassAllocations;
  lbl1("  Periods swapped: 1 - 2 (Click to undo)  ");
  EXPECT_EQ(Header()->lbl1->text(), " Periods swapped: 1 - 2 (Click to undo) ");
  click(Header()->lbl1);
  click(lblLegend());
  EXPECT_EQ(Header()->lblLegend->text(), "Legend");
  // The same two labels are clicked under a task without these routines. The list must still hold
  // only the two calls made before.
  Project->fTaskTD = TPTeacherAllocations;
  click(Header()->lbl1);
  click(Header()->lblLegend);
  EXPECT_EQ(calls, QStringList({"undo", "legend"}));
}


// Ctrl+L, the key the legend label's hint names, opens the task's legend where the label shows; a
// legend whose window is not built yet says so.
TEST_F(HeaderControlsOnTheStrip, CtrlLOpensTheLegendTheLabelShows) {
  QStringList calls;
  Select(TIDayNames);
  // Qt reports a widget as visible only when its parents are shown too, so the page has to be on
  // screen for the legend's visibility to count.
  HomePageF->show();
  QApplication::processEvents();
  ASSERT_TRUE(Header()->isVisible());
  // Finds the shortcut by its key and fires its signal directly, so neither window focus nor a
  // real key event is needed. It answers false when the strip has no such shortcut.
  const auto press = [] {
    for (QShortcut* key : Header()->findChildren<QShortcut*>())
      if (key->key() == QKeySequence(QStringLiteral("Ctrl+L"))) return emit key->activated(), true;
    return false;
  };
  Project->fTaskTD = TPRollClassAllocations;
  ASSERT_TRUE(press());  // no legend on the strip: nothing happens, no message
  EXPECT_TRUE(Responder().Requests().isEmpty());
  ASSERT_NE(lblLegend(), nullptr);
  QApplication::processEvents();
  // The answer is queued before the key is pressed, because the message asks for it while press()
  // is still running.
  Responder().Answer(mrOk);
  press();
  EXPECT_EQ(Responder().LastText(), "Roll Class Allocations Legend is not available yet.");
  HeaderUnitRoutines.ShowRollClassAllocationsLegend = [&] { calls << "legend"; };
  press();
  EXPECT_EQ(calls, QStringList({"legend"}));
  // A hidden label must silence the key even though the label and its routine still exist, so the
  // list stays at one call.
  Header()->lblLegend->hide();
  press();
  EXPECT_EQ(calls, QStringList({"legend"}));
  HomePageF->hide();
}

}  // namespace
