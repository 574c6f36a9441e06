// The sample daily file written back: what the writer rewrites, what it leaves
// alone, and a failed save.
#include <QRegularExpression>
#include <functional>

#include "core/messages.h"
#include "daily/file/save_do_control.h"
#include "daily/file/archive_manager.h"
#include "daily/model/cancellations_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/file_lists_do.h"
#include "daily/model/misc_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/save_test_do.h"
#include "daily/model/room_status_do.h"
#include "daily/model/teacher_absence_do.h"
#include "daily/model/teacher_do.h"
#include "daily/model/teacher_replacement_do.h"
#include "files/xml/daily/daily_mapper.h"
#include "files/xml/daily/sample_daily_fixture_test.h"
#include "files/xml/safe_save.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/teacher_td.h"

namespace {

// Edits the sample, saves it and looks at the result from three sides: the file's text, the loaded
// document and the model after reopening. Section() and FileText() read the disk, while
// DateEntries() walks the mapper's document, so a test that wants the saved dates from the file
// calls Open() first. The change tests follow one cycle: IfSave() is false, an edit makes it true,
// Save() makes it false again. Saving moves the active date's entry to the end, so its position
// differs before and after a save.
class TSampleDailySaveTest : public TSampleDailyTest {
 protected:
  QString FileText() const {
    QFile file(fFile);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }
  // One family's text as written, "" when it has none.
  QString Section(const QString& element) const {
    // The dot matches line breaks too, and the greedy match runs from the first opening tag to the
    // last closing tag of that name, so a family repeated in several places comes back as one
    // stretch.
    const QRegularExpression re("<" + element + ">.*</" + element + ">",
                                QRegularExpression::DotMatchesEverythingOption);
    return re.match(FileText()).captured(0);
  }
  bool Save() { return TSaveDOControl::SaveData(fFile, CalDO->GetActiveDate()); }
  // Every "Date" of the loaded document, in document order: its key and all it holds, field by field.
  static QList<std::pair<QString, QString>> DateEntries() {
    QList<std::pair<QString, QString>> out;
    const DailyXML::IXMLDates dates = DODataModelMapper().GetDailyOrganiserDataModel().Get_Dates();
    for (int i = 0; i < dates.Count(); ++i) {
      const TXMLElement date = dates.GetNode(i);
      QString text;
      // The families and their fields come from the kDODateFamilies table, so one added there is
      // compared without a change here.
      for (int f = 0; f < DailyXML::kDODateFamilyCount; ++f) {
        const DailyXML::TDOFamilyInfo& info = DailyXML::kDODateFamilies[f];
        const TXMLBoundCollection family(date, info.collection, info.item);
        for (int k = 0; k < family.Count(); ++k) {
          text += QString(info.item) + ":";
          for (int field = 0; field < info.fieldCount; ++field) {
            QString value;
            // Only fields holding text are written out, as in "TeacherCode=T8;", so a field that
            // goes missing changes the string and shows up in a comparison.
            if (family.GetNode(k).ChildText(info.fields[field].element, &value) == TXMLTextState::Text)
              text += QString(info.fields[field].element) + "=" + value + ";";
          }
          text += "\n";
        }
      }
      out.append({DODateKey(DailyXML::IXMLDates_Date(date).Get_Date()), text});
    }
    return out;
  }
  static TPeriodYardDutySessionTD* Period(int periodNo) {
    for (TPeriodYardDutySessionTD* e : *PeriodYardDutySessionList())
      if (!e->GetYardDutySession() && e->GetPeriod()->GetPeriodNo() == periodNo && e->Day() == CalDO->ActiveDay())
        return e;
    return nullptr;
  }
  static TTeacherDO* Teacher(const QString& code) { return AsTeacherDO(TeacherList()->ItemFromCode(code)); }
  // Each edit in turn makes the change test answer true, and saving makes it false again.
  template <std::size_t N>
  void EachEditIsSeenAndSettledBySaving(const std::pair<const char*, std::function<void()>> (&edits)[N]) {
    // The edits pile up in the model, so each has to be settled before the next; otherwise
    // IfSave() would still be true from the last one. A failed assertion here leaves this helper,
    // while the calling test goes on.
    for (const auto& [label, edit] : edits) {
      edit();
      EXPECT_TRUE(IfSave()) << label;
      ASSERT_TRUE(Save()) << label;
      EXPECT_FALSE(IfSave()) << label << ", saved";
    }
  }
  // The flag alone can make IfSave() true, as the edit "data changed" shows, so the flag and the
  // family tests are asked separately here.
  static void ProjectFlagAndDetailsApart() {
    EXPECT_FALSE(Project->fDataHasChangedDO);
    for (bool (*differs)() : {IfSaveCalendarSettings, IfSaveTeacherAbsenceReasons, IfSaveRoomAvailabilityReasons,
                              IfSaveLessonCancelReasons, IfSaveUnsupervisedClasses, IfSaveEmergencyTeachers,
                              IfSaveNotices, IfSaveBulletins, IfSaveStatisticsFiles, IfSaveValidationPeriods})
      EXPECT_FALSE(differs());
  }
};

TEST_F(TSampleDailySaveTest, EditsSurviveSavingAndReopeningAndTheRestIsLeftAsRead) {
  ASSERT_TRUE(Save());  // the active date's entry now stands last
  // Taken after the save above, since a section from before it could differ later by the order of
  // its entries alone.
  const QString dates = Section("Dates"), emergency = Section("EmergencyTeachers");
  ASSERT_FALSE(dates.isEmpty());
  const int reasons = AbsenceReasonDOList->Count();
  ASSERT_GT(reasons, 0);
  TAbsenceReasonDO* reason = AbsenceReasonDOList->Item(0);
  const QString guid = reason->GetGuid();
  reason->SetName("Renamed reason");
  // Flipped and not set, so the value changes whatever the sample holds.
  reason->fCounted = !reason->fCounted;
  const bool counted = reason->fCounted;
  ReminderNoteDOList->Add(new TReminderNoteDO(QString(), QString(), QString(), "Bring the keys", Day(1, 7), 99));
  const int notes = ReminderNoteDOList->Count();
  Project->fDataHasChangedDO = true;

  ASSERT_TRUE(Save()) << Responder().Texts().join("\n").toStdString();
  EXPECT_FALSE(Project->fDataHasChangedDO);
  EXPECT_FALSE(SaveDOActive());
  // Neither the reason nor the note belongs to these two sections, so their text must be the same
  // to the last character.
  EXPECT_EQ(Section("Dates"), dates);
  EXPECT_EQ(Section("EmergencyTeachers"), emergency);

  ASSERT_TRUE(Open());
  ASSERT_EQ(AbsenceReasonDOList->Count(), reasons);
  auto* read = static_cast<TAbsenceReasonDO*>(AbsenceReasonDOList->ObjectFromGuid(guid));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->GetName(), "Renamed reason");
  EXPECT_EQ(read->fCounted, counted);
  ASSERT_EQ(ReminderNoteDOList->Count(), notes);
  bool found = false;
  for (int i = 0; i < notes; ++i)
    found = found || (ReminderNoteDOList->Item(i)->fNotice == "Bring the keys" &&
                      ReminderNoteDOList->Item(i)->fDate == Day(1, 7));
  EXPECT_TRUE(found);
  // The reason is no longer counted: the statistics set the stored counts of its absences on the other
  // dates to 0, and the next save writes them.
  const QString before = FileText();
  ASSERT_TRUE(Save());
  EXPECT_NE(FileText(), before);
  EXPECT_EQ(Section("Dates").count("<Counted>100</Counted>"), 1);  // the absence at a period no day has
  // Saving what was read gives the same file again.
  ASSERT_TRUE(Open());
  // The text to compare with is taken only now, because the save before still had counts to
  // correct; from here a save without edits must change nothing.
  const QString settled = FileText();
  ASSERT_TRUE(Save());
  EXPECT_EQ(FileText(), settled);
}

TEST_F(TSampleDailySaveTest, AReadOnlyFileIsLeftAsItWasTheChangeIsKeptAndNoSecondSaveStarts) {
  const QString before = FileText();
  QFile::setPermissions(fFile, QFile::ReadOwner);
  AbsenceReasonDOList->Item(0)->SetName("Renamed reason");
  Project->fDataHasChangedDO = true;
  Responder().Reset();
  // The message comes while the save runs: a second save started then is refused.
  bool activeMeanwhile = false, secondSave = true;
  // Runs inside the outer Save(), while its message is open: it notes that a save is active and
  // tries another, which must return false instead of starting on top of the first.
  Responder().AnswerWith([&](const TModalRequest&) {
    activeMeanwhile = SaveDOActive();
    secondSave = Save();
    return TModalReply{mrOk, false, {}};
  });
  EXPECT_FALSE(Save());
  EXPECT_TRUE(activeMeanwhile);
  EXPECT_FALSE(secondSave);
  QFile::setPermissions(fFile, QFile::ReadOwner | QFile::WriteOwner);
  EXPECT_EQ(FileText(), before);
  // The rename is not in the file, so the flag must stay set; the active mark must be gone all the
  // same, or later saves would be refused too.
  EXPECT_TRUE(Project->fDataHasChangedDO);
  EXPECT_FALSE(SaveDOActive());
  EXPECT_TRUE(Responder().Texts().join("\n").contains("File access was denied when saving"))
      << Responder().Texts().join("\n").toStdString();
}

TEST_F(TSampleDailySaveTest, TheChangeTestFollowsEditsAndSaves) {
  // The shipped sample is what the writer writes: nothing differs right after opening it.
  EXPECT_FALSE(IfSave()) << "the sample as shipped";
  EXPECT_FALSE(IfSaveTeacherDetails());
  EXPECT_FALSE(IfSaveTeacherArchives());
  ProjectFlagAndDetailsApart();
  ASSERT_TRUE(Save());
  EXPECT_FALSE(IfSave()) << "after saving";
  ASSERT_TRUE(Open());
  EXPECT_FALSE(IfSave()) << "after opening a saved file";

  // Each kind of edit the writer writes is seen on its own, and saving settles it.
  const std::pair<const char*, std::function<void()>> edits[] = {
      {"absence reason renamed", [] { AbsenceReasonDOList->Item(0)->SetName("Renamed"); }},
      {"absence reason counted",
       [] { AbsenceReasonDOList->Item(0)->fCounted = !AbsenceReasonDOList->Item(0)->fCounted; }},
      {"note added",
       [] {
         ReminderNoteDOList->Add(new TReminderNoteDO(QString(), QString(), QString(), "Keys", Day(1, 7), 99));
       }},
      {"emergency caption", [] { MiscDO->SetEmergencyTeacherName("Relief Teacher"); }},
      {"teacher phone", [] { AsTeacherDO(TeacherList()->Item(0))->fPhone = "555 0101"; }},
      {"teacher limit", [] { AsTeacherDO(TeacherList()->Item(0))->fCycleLimit = 7; }},
      {"emergency teacher notes", [] { EmergencyTeacherDOList->Item(0)->fNotes = "Mornings only"; }},
      {"unsupervised class",
       [] { UnsupervisedClassDOList->Add(ClassListFromRollClass(RollClassList()->Item(0)).first()); }},
      {"data changed", [] { Project->fDataHasChangedDO = true; }},
  };
  // None of the edits reopens the file, so all of them are in the last save and the checks below
  // read them back together.
  EachEditIsSeenAndSettledBySaving(edits);
  ASSERT_TRUE(Open());
  EXPECT_FALSE(IfSave()) << "reopened";
  EXPECT_EQ(MiscDO->fEmergencyTeacherName, "Relief Teacher");
  const TTeacherDO* first = AsTeacherDO(TeacherList()->Item(0));
  EXPECT_EQ(first->fPhone, "555 0101");
  EXPECT_EQ(first->fCycleLimit, 7);
  EXPECT_EQ(EmergencyTeacherDOList->Item(0)->fNotes, "Mornings only");
  ASSERT_EQ(UnsupervisedClassDOList->Count(), 1);
  EXPECT_EQ(UnsupervisedClassDOList->First(), ClassListFromRollClass(RollClassList()->Item(0)).first());
}

TEST_F(TSampleDailySaveTest, AStoredItemThatCannotBeReadCountsAsChanged) {
  ASSERT_FALSE(IfSaveTeacherAbsenceReasons());
  const auto stored = DODataModelMapper().GetDailyOrganiserDataModel().Get_TeacherAbsenceReasons();
  ASSERT_GT(stored.Count(), 0);
  // The element is removed from the stored document and the model is left alone, so a true answer
  // below can come only from the stored side. The result 1 shows that there was one to remove.
  ASSERT_EQ(stored.GetNode(0).RemoveChildElements("Counted"), 1);
  EXPECT_TRUE(IfSaveTeacherAbsenceReasons());
  EXPECT_TRUE(IfSave());
}

TEST_F(TSampleDailySaveTest, TheDevelopersSaveTestNamesTheFamilyThatDiffers) {
  ASSERT_NE(DailySavePredicates(), nullptr);
  CancelReasonDOList->Item(0)->SetCode("ZZ");
  SaveTestAllDO();
  ASSERT_NE(slNotes, nullptr);
  // The whole list is compared, so naming a family that was not edited fails as well.
  EXPECT_EQ(*slNotes, QStringList({"LessonCancelReasons"}));
}

TEST_F(TSampleDailySaveTest, SavingADateRewritesItOnceAndLastAndLeavesTheOtherDatesAsTheyWere) {
  const QString active = DODateKey(CalDO->GetActiveDate());
  QList<std::pair<QString, QString>> others = DateEntries();
  ASSERT_EQ(others.size(), 5);
  // Dropping the active date from five entries must leave four, which shows that it stood in the
  // file once.
  others.removeIf([&](const auto& entry) { return entry.first == active; });
  ASSERT_EQ(others.size(), 4);
  Teacher("T3")->_ListAdjustmentsDO.First()->fNote = "Camp planning, day two";
  ASSERT_TRUE(Save()) << Responder().Texts().join("\n").toStdString();

  // Reopening makes DateEntries() describe the file as written and not the document the save
  // worked on.
  ASSERT_TRUE(Open());
  const QList<std::pair<QString, QString>> after = DateEntries();
  // Still five: the active date was replaced, not added a second time.
  ASSERT_EQ(after.size(), 5);
  EXPECT_EQ(after.last().first, active);
  // Comparing both lists in order shows that the other dates kept their content and their
  // sequence.
  EXPECT_EQ(after.mid(0, 4), others);
  EXPECT_EQ(Teacher("T3")->_ListAdjustmentsDO.First()->fNote, "Camp planning, day two");
  EXPECT_FALSE(IfSave()) << "reopened";
}

TEST_F(TSampleDailySaveTest, EachKindOfEditOfTheDayIsSeenSavedAndReadBack) {
  ASSERT_FALSE(IfSave()) << "the sample as shipped";
  TAbsenceReasonDO* uncounted = AbsenceReasonDOList->Item(1);  // "PD": reading gives its count again
  ASSERT_FALSE(uncounted->fCounted);
  TRoomTD* r5 = RoomList()->ItemFromCode("R5");
  // Two of these hold pointers fetched earlier, which works because the helper saves without
  // reopening; after Open() the room is looked up again by code.
  const std::pair<const char*, std::function<void()>> edits[] = {
      {"load adjustment", [] { Teacher("T3")->_ListAdjustmentsDO.First()->fCounted = 40; }},
      {"absence", [uncounted] { Teacher("T7")->AddAbsenceStatus(uncounted, Period(6), Period(6)->Load(), 0); }},
      {"replacement note", [] { TeacherReplacementDOList->First()->fNote = "Worksheets on the desk"; }},
      {"room unavailable",
       [r5] { RoomStatusList()->AddRoomAvailability(Period(2), r5, RoomAvailabilityReasonDOList->Item(0), false); }},
      {"emergency teacher unavailable",
       [] { EmergencyTeacherDOList->Item(1)->_ListPeriodYardDutySessionUnavailable.append(Period(4)); }},
  };
  EachEditIsSeenAndSettledBySaving(edits);
  ASSERT_TRUE(Open());
  EXPECT_FALSE(IfSave()) << "reopened";
  EXPECT_EQ(Teacher("T3")->_ListAdjustmentsDO.First()->fCounted, 40);
  EXPECT_NE(TTeacherStatusDO::GetAbsenceReason(Teacher("T7")->TeacherStatusDO(Period(6))), nullptr);
  EXPECT_EQ(TeacherReplacementDOList->First()->fNote, "Worksheets on the desk");
  EXPECT_FALSE(RoomStatusOf(RoomList()->ItemFromCode("R5"), Period(2))->GetAvailability());
  EXPECT_TRUE(EmergencyTeacherDOList->Item(1)->_ListPeriodYardDutySessionUnavailable.contains(Period(4)));
}

TEST_F(TSampleDailySaveTest, RecordsKeptAsideSurviveSavesUntouched) {
  ASSERT_TRUE(SetDateData(false, Day(1, 19)));
  ASSERT_EQ(ArchiveManager().fTeacherAbsences.size(), 1);
  // Before any save the date is the fourth entry, index 3; after saving it is the last. The next
  // line makes sure that this is the entry with T8's absence.
  const QString kept = DateEntries()[3].second;
  ASSERT_TRUE(kept.contains("TeacherCode=T8;"));
  ASSERT_TRUE(Save());
  ASSERT_TRUE(Save());  // the kept records now live in the entry the first save wrote
  ASSERT_TRUE(SetDateData(false, Day(1, 19)));
  EXPECT_FALSE(Project->fDataHasChangedDO) << "reading a date is no edit";
  // One record after two saves: the kept record was neither lost nor written twice.
  ASSERT_EQ(ArchiveManager().fTeacherAbsences.size(), 1);
  EXPECT_EQ(ArchiveManager().fTeacherAbsences[0].Get_TeacherCode(), "T8");
  EXPECT_EQ(ArchiveManager().fTeacherAbsences[0].Get_ArchiveErrorType(), int(aeTeacher));
  EXPECT_FALSE(IfSave()) << "a date with records kept aside, saved";
  const QString stored = DateEntries().last().second;
  // The record around this position is cut out from just after the line break before it to the
  // next one. For the first record there is no earlier break, lastIndexOf gives -1, and the cut
  // starts at 0.
  const qsizetype at = stored.indexOf("TeacherCode=T8;");
  ASSERT_GE(at, 0);
  // Field for field as the file held it, its identity included.
  const QString line = stored.mid(stored.lastIndexOf("\n", at) + 1).section("\n", 0, 0);
  // Containment is enough here, as the entry may hold further records next to the one kept aside.
  EXPECT_TRUE(kept.contains(line)) << line.toStdString();
}

}  // namespace

