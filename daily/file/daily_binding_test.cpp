/*
 * Tests the typed binding for daily organiser documents: its field tables, how values are read and
 * written, how collections are indexed, which roots load, and what the mapper keeps when it opens
 * and saves a file. RecordKinds describes the settings and the record families as one list, so a
 * single loop can count, fetch, read and write records of different types. The other tests work on
 * short bodies wrapped in kHead and kTail, or on sample files from the source tree. Comparing the
 * serialised bytes before and after a step shows whether a read added or changed an element.
 * Fetching a record past the end leads to a new one, so the loops that only read ask for the count
 * first.
 */
#include "daily/file/daily_binding.h"

#include <QLocale>
#include <QStandardPaths>
#include <functional>
#include <gtest/gtest.h>
#include <set>

#include "files/xml/daily/daily_mapper.h"
#include "files/xml/xml_errors.h"
#include "files/xml/xml_test_files.h"
#include "files/xml/xml_values.h"
#include "platform/process_runner.h"
#include "testing/source_files.h"
#include "testing/test_environment.h"

using namespace DailyXML;

namespace {

// Ends with the closing bracket of the root's start tag. A test that expects an empty root drops
// that last byte and adds "/>" instead.
const QByteArray kHead = "<?xml version=\"1.0\"?><DailyOrganiserData xmlns=\"http://www.kestrane.com.au/DOV9\">";
const QByteArray kTail = "</DailyOrganiserData>";

QString TestData(const QString& name) { return SourceTreeFile("testdata/daily/" + name); }

// Serialises the owning document, not just the root element, so the result begins with the XML
// declaration and compares directly with text built from kHead.
QByteArray Bytes(const IXMLDailyOrganiserData& root) { return XMLBinding::Serialise(root.GetOwnerDocument()); }

// The body has to be well-formed content for the root element, since it goes between kHead and
// kTail unchanged.
IXMLDailyOrganiserData Document(const QByteArray& body) {
  return IXMLDailyOrganiserData(
      XMLBinding::LoadDocumentFromBytes(kHead + body + kTail, kDORootElement, kDONamespacePath));
}

// A field's value as text, or the kind of failure.
QString ReadAsText(const TXMLBoundNode& node, const TXMLField& field) {
  // Only a conversion failure becomes text. An exception of another type still escapes and fails
  // the test that called this.
  try {
    return DOFieldText(node, field);
  } catch (const EXMLConversionError&) {
    return "conversion failure";
  }
}

// A field read from one record and written to another through the typed accessors.
void CopyField(const TXMLBoundNode& from, const TXMLBoundNode& to, const TXMLField& field) {
  // Goes through the typed value, not the element's text, so the target's text is formatted afresh
  // by the writer. A DateTime shares the Real case: its day number moves as a plain number with no
  // date conversion in between.
  switch (field.type) {
    case TXMLValueType::Text:
      return to.WriteText(field, from.ReadText(field));
    case TXMLValueType::Integer:
      return to.WriteInteger(field, from.ReadInteger(field));
    case TXMLValueType::Boolean:
      return to.WriteBoolean(field, from.ReadBoolean(field));
    case TXMLValueType::Real:
    case TXMLValueType::DateTime:
      return to.WriteReal(field, from.ReadReal(field));
  }
}

// A value of the field's type that tells the fields apart.
void WriteSample(const TXMLBoundNode& node, const TXMLField& field, int index) {
  // The index makes neighbouring fields differ. Index 3 gives the integer -3, false and 3.25;
  // index 4 gives 28, true and 4.25. The text carries a non-ASCII letter so that encoding is
  // exercised too, and the quarter is exact in binary, so reals compare without rounding.
  switch (field.type) {
    case TXMLValueType::Text:
      return node.WriteText(field, QString::fromUtf8(field.element) + QString::fromUtf8(" é") + QString::number(index));
    case TXMLValueType::Integer:
      return node.WriteInteger(field, index % 2 ? -index : index * 7);
    case TXMLValueType::Boolean:
      return node.WriteBoolean(field, index % 2 == 0);
    case TXMLValueType::Real:
      return node.WriteReal(field, index + 0.25);
    case TXMLValueType::DateTime:
      return node.WriteDateTime(field, 45306 + index);
  }
}

// One kind of record: how many a document holds, the one at a position (made by a write when missing), and
// its fields. Singles count 1 whether or not their element is there.
struct TRecordKind {
  QString name;
  // Loops that only read stay below this number, so that record never has to make a new one.
  std::function<int(const IXMLDailyOrganiserData&)> count;
  std::function<TXMLBoundNode(const IXMLDailyOrganiserData&, int index)> record;
  // Points into tables owned elsewhere. Entry i of fields and entry i of writing describe the same
  // field, and fieldCount bounds both.
  const TXMLField* fields;
  const TDOWriting* writing;
  int fieldCount;
};

// An index at or past the count gives a new item at the end, however far past it lies: with one
// item present, index 5 leads to position 1. Callers therefore ask for positions in ascending
// order and write each record before fetching the next.
TXMLBoundNode ItemAt(const TXMLBoundCollection& family, int index) {
  return TXMLBoundNode(index < family.Count() ? family.GetNode(index) : family.AddNode());
}

// The first date of a document, made by a write when there is none.
IXMLDates_Date FirstDate(const IXMLDailyOrganiserData& root) {
  const IXMLDates dates = root.Get_Dates();
  return dates.Count() ? dates.Get_Date(0) : dates.Add();
}

// Apart from "DateDay", the names are the element names of the settings or of a collection.
// PresenceRules looks kinds up by name, and the round trip test uses the names for its files.
QList<TRecordKind> RecordKinds() {
  QList<TRecordKind> kinds;
  // The settings are read even in a document that lacks them, which exercises the defaults as
  // well.
  const auto one = [](const IXMLDailyOrganiserData&) { return 1; };
  kinds.append({"Settings", one, [](const IXMLDailyOrganiserData& root, int) -> TXMLBoundNode { return root.Get_Settings(); },
                IXMLSettings::kFields, IXMLSettings::kWriting, IXMLSettings::kFieldCount});
  for (const TDOFamilyInfo& info : kDOFamilies) {
    // The reference is to the table's own entry, not to a loop copy, so it stays usable after the
    // loop and after this function returns. The lambda itself is a local of the loop body, which
    // is why the two functions below capture it by value.
    const auto family = [&info](const IXMLDailyOrganiserData& root) {
      return TXMLBoundCollection(root.Node(), info.collection, info.item);
    };
    kinds.append({info.collection, [family](const IXMLDailyOrganiserData& root) { return family(root).Count(); },
                  [family](const IXMLDailyOrganiserData& root, int index) { return ItemAt(family(root), index); },
                  info.fields, info.writing, info.fieldCount});
  }
  // DateDay is a single inside each cycle date, so the count is that of the cycle dates. Asking
  // for a record past the end adds a cycle date and gives the DateDay of that one.
  kinds.append({"DateDay", [](const IXMLDailyOrganiserData& root) { return root.Get_CycleDates().Count(); },
                [](const IXMLDailyOrganiserData& root, int index) -> TXMLBoundNode {
                  const IXMLCycleDates cycleDates = root.Get_CycleDates();
                  return (index < cycleDates.Count() ? cycleDates.Get_CycleDate(index) : cycleDates.Add()).Get_DateDay();
                },
                IXMLDateAndDay::kFields, IXMLDateAndDay::kWriting, IXMLDateAndDay::kFieldCount});
  // Covers the fields of a date itself. The families nested inside a date follow as kinds of their
  // own.
  kinds.append({"Dates", [](const IXMLDailyOrganiserData& root) { return root.Get_Dates().Count(); },
                [](const IXMLDailyOrganiserData& root, int index) {
                  return ItemAt(TXMLBoundCollection(root.Node(), "Dates", "Date"), index);
                },
                IXMLDates_Date::kFields, IXMLDates_Date::kWriting, IXMLDates_Date::kFieldCount});
  for (const TDOFamilyInfo& info : kDODateFamilies) {
    kinds.append({info.collection,
                  [&info](const IXMLDailyOrganiserData& root) {
                    // Only the first date is looked at, and it is asked for only when there is
                    // one. Families under later dates of a sample file are therefore not counted
                    // or read through this list.
                    return root.Get_Dates().Count()
                               ? TXMLBoundCollection(root.Get_Dates().Get_Date(0).Node(), info.collection, info.item).Count()
                               : 0;
                  },
                  [&info](const IXMLDailyOrganiserData& root, int index) {
                    return ItemAt(TXMLBoundCollection(FirstDate(root).Node(), info.collection, info.item), index);
                  },
                  info.fields, info.writing, info.fieldCount});
  }
  return kinds;
}

// Checks that the file parses, as a second opinion from another XML parser; no schema is involved.
// On a machine without xmllint this passes without checking.
void ExpectXmllintAccepts(const QString& path) {
  const QString xmllint = QStandardPaths::findExecutable("xmllint");
  if (xmllint.isEmpty()) return;
  EXPECT_EQ(Platform::RunProgramAndWait(xmllint, {"--noout", path}).exitCode, 0) << path.toStdString();
}

TEST(DailyBindingTables, EveryFamilyDeclaresItsFieldsInWritingOrder) {
  int fields = 0;
  for (const TRecordKind& kind : RecordKinds()) {
    // A repeated element name would collapse in the set, leaving it smaller than fieldCount, which
    // the comparison after the loop reports.
    std::set<std::string> names;
    bool notWrittenSeen = false;
    for (int i = 0; i < kind.fieldCount; ++i) {
      names.insert(kind.fields[i].element);
      // The fields the writer never creates come last.
      if (kind.writing[i] == TDOWriting::NotWritten) notWrittenSeen = true;
      // Once a NotWritten entry has been seen, no Written one may follow. Written, NotWritten,
      // Written would fail at index 2.
      EXPECT_FALSE(notWrittenSeen && kind.writing[i] == TDOWriting::Written) << kind.name.toStdString() << " " << i;
      if (kind.fields[i].access == TXMLAccess::OptionalDefault) EXPECT_NE(kind.fields[i].defaultText, nullptr);
    }
    EXPECT_EQ(int(names.size()), kind.fieldCount) << kind.name.toStdString();
    // The settings stay out of the sum because their own count is checked separately below.
    if (kind.name != "Settings") fields += kind.fieldCount;
  }
  EXPECT_EQ(kDOFamilyCount + kDODateFamilyCount, 35);
  EXPECT_EQ(IXMLSettings::kFieldCount, 17);
  EXPECT_EQ(IXMLEmergencyTeachers_EmergencyTeacher::kFieldCount, 19);
  EXPECT_EQ(IXMLTeacherArchives_TeacherArchive::kFieldCount, 27);
  EXPECT_EQ(IXMLPeriodReplacements_PeriodReplacement::kFieldCount, 20);
  // Sums each kind but the settings, so the fields of DateDay and of the dates are included
  // although the 35 above counts only the two family tables. Adding a field to a table means
  // changing this number too.
  EXPECT_EQ(fields, 306);
  // Names as the file spells them.
  EXPECT_STREQ(IXMLCycleDates_CycleDate::kFields[IXMLCycleDates_CycleDate::f_Type_].element, "Type");
  // The odd spelling is part of the file format. Correcting it here or in the table would make the
  // reader miss the element in existing files. The same goes for the items below that bear the
  // plural name of their collection.
  EXPECT_STREQ(IXMLRoomAvailabilityReasons_RoomAvailabilityReason::kFields[0].element, "RoomAvailablityReasonID");
  EXPECT_STREQ(DODateFamilyInfo(TDODateFamily::AttendenceChanges).item, "AttendenceChange");
  EXPECT_STREQ(DODateFamilyInfo(TDODateFamily::RoomReplacements).item, "RoomReplacements");
  EXPECT_STREQ(DOFamilyInfo(TDOFamily::UnsupervisedClasses).item, "UnsupervisedClasses");
  // This rule turns unreadable text into a default instead of a failure; PresenceRules checks the
  // resulting values.
  EXPECT_EQ(IXMLPeriodReplacements_PeriodReplacement::kFields[IXMLPeriodReplacements_PeriodReplacement::f_ArchiveErrorType]
                .access,
            TXMLAccess::OptionalFailSafe);
}

TEST(DailyBinding, ANewDocumentAndHowValuesAreWritten) {
  const IXMLDailyOrganiserData root = NewDailyOrganiserData();
  // With no children the root is written as a self-closing element, hence the cut of kHead's last
  // byte.
  EXPECT_EQ(Bytes(root), kHead.left(kHead.size() - 1) + "/>");
  const IXMLSettings settings = root.Get_Settings();
  EXPECT_EQ(settings.Get_FinishDate(), 0);  // absent: its default, and nothing added
  EXPECT_EQ(settings.Get_ActiveDate(), 0);
  // A required field has no default to fall back on, so a missing element is a failure, unlike the
  // dates above and the text below.
  EXPECT_THROW(settings.Get_UseMonday(), EXMLConversionError);
  EXPECT_EQ(settings.Get_StartDay(), "");
  // Same bytes as before the getters ran: neither the defaults nor the failed read created a
  // Settings element.
  EXPECT_EQ(Bytes(root), kHead.left(kHead.size() - 1) + "/>");

  // A default-constructed QLocale takes the current default, so this must come before the change
  // to have something to restore at the end.
  const QLocale previous;
  // German writes a decimal comma. Under this default the 0.5 written below must still come out
  // with a point, and the numbers must read back.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  settings.Set_UseMonday(true);
  settings.Set_StartDate(45658);  // 1 January 2025
  // One write at the end of the chain is enough to bring the Teachers and Teacher elements into
  // the document around the value.
  root.Get_Teachers().Add().Set_CycleLimit(-3);
  root.Get_Dates().Add().Get_PeriodReplacements().Add().Set_Index(0.5);
  // Pins several writing rules at once: only fields that were set appear, booleans are lower case
  // words, and a whole day number has no fraction.
  EXPECT_EQ(Bytes(root), kHead + "<Settings><UseMonday>true</UseMonday><StartDate>45658</StartDate></Settings>"
                                 "<Teachers><Teacher><CycleLimit>-3</CycleLimit></Teacher></Teachers><Dates><Date>"
                                 "<PeriodReplacements><PeriodReplacement><Index>0.5</Index></PeriodReplacement>"
                                 "</PeriodReplacements></Date></Dates>" + kTail);
  EXPECT_TRUE(settings.Get_UseMonday());
  EXPECT_EQ(settings.Get_StartDate(), 45658);
  EXPECT_EQ(root.Get_Teachers().Get_Teacher(0).Get_CycleLimit(), -3);
  // The default locale belongs to the whole process, so tests that run later would otherwise
  // inherit the German one.
  QLocale::setDefault(previous);
}

TEST(DailyBinding, OnlyARootInTheDailyNamespaceLoads) {
  EXPECT_EQ(LoadDailyOrganiserData(TestData("file_wide_families.dof9")).Get_Settings().Get_StartDay(), "Monday A");
  try {
    LoadDailyOrganiserData(TestData("other_namespace.dof9"));
    // Reached only when loading did not throw. ADD_FAILURE records a failure without throwing, so
    // the handler below does not hide it.
    ADD_FAILURE() << "loaded";
  } catch (const EXMLLoadError& error) {
    EXPECT_TRUE(error.Message().contains("is not a DailyOrganiserData document")) << error.what();
  }
  const QString folder = TestEnvironment::NewTempFolder();
  // Here the namespace is the accepted one and only the root element's name is wrong, so the name
  // has to be checked as well.
  EXPECT_THROW(LoadDailyOrganiserData(XMLTestFiles::Write(folder, "t.dof9", "<TimetableDevelopmentData "
                                                                            "xmlns=\"http://www.kestrane.com.au/DOV9\"/>")),
               EXMLLoadError);
  // The Dates element and the root are left open, which makes the file malformed; that must
  // surface as the same error type as a wrong root.
  EXPECT_THROW(LoadDailyOrganiserData(XMLTestFiles::Write(folder, "b.dof9", kHead + "<Dates>")), EXMLLoadError);
  // Another maker's address before the path is still a daily file.
  EXPECT_NO_THROW(LoadDailyOrganiserData(
      XMLTestFiles::Write(folder, "h.dof9", "<DailyOrganiserData xmlns=\"http://old.host/data/DOV9\"/>")));
}

TEST(DailyBinding, CollectionsIndexTheirOwnItemsByPosition) {
  const IXMLDailyOrganiserData root = LoadDailyOrganiserData(TestData("file_wide_families.dof9"));
  const IXMLUnsupervisedClasses classes = root.Get_UnsupervisedClasses();
  ASSERT_EQ(classes.Count(), 2);  // the "Note" between them is no item
  // Position 1 is the second item, not the "Note": foreign elements take no position.
  EXPECT_EQ(classes.Get_UnsupervisedClasses(1).Get_RollClassCode(), "7B");
  EXPECT_EQ(classes.Get_UnsupervisedClasses(1).Get_ClassGroupRowID(), "");
  // Inserting at 0 moves the existing items up by one, and inserting at the count appends. Valid
  // insert positions therefore run from 0 to the count inclusive.
  classes.Insert(0).Set_ClassCode("FIRST");
  classes.Insert(classes.Count()).Set_ClassCode("LAST");
  EXPECT_THROW(classes.Insert(classes.Count() + 1), EListError);
  // Two loaded items and two inserted ones make four, so the last valid position for reading is 3.
  EXPECT_THROW(classes.Get_UnsupervisedClasses(4), EListError);
  QStringList codes;
  for (int i = 0; i < classes.Count(); ++i) codes << classes.UnsupervisedClasses(i).Get_ClassCode();
  EXPECT_EQ(codes, QStringList({"FIRST", "ENG", "ENG", "LAST"}));

  const IXMLDailyOrganiserData fresh = NewDailyOrganiserData();
  // Collection and item share one element name here, so the writer has to nest the name inside
  // itself and not take the collection for the item.
  fresh.Get_Dates().Add().Get_RoomReplacements().Add().Set_SessionNo(-1);
  EXPECT_TRUE(Bytes(fresh).contains("<RoomReplacements><RoomReplacements><SessionNo>-1</SessionNo></RoomReplacements>"
                            "</RoomReplacements>"));
}

TEST(DailyBinding, TheSampleFilesReadAsTheirFamiliesSay) {
  const IXMLDailyOrganiserData wide = LoadDailyOrganiserData(TestData("file_wide_families.dof9"));
  const IXMLSettings settings = wide.Get_Settings();
  // UseSunday is weekday 1, UseSaturday weekday 7; booleans in any case or as numbers.
  const QList<bool> weekdays = {settings.Get_UseSunday(),   settings.Get_UseMonday(),   settings.Get_UseTuesday(),
                                settings.Get_UseWednesday(), settings.Get_UseThursday(), settings.Get_UseFriday(),
                                settings.Get_UseSaturday()};
  // Compared as a list from Sunday to Saturday, so entry 0 is weekday 1 and entry 6 is weekday 7.
  EXPECT_EQ(weekdays, QList<bool>({false, true, true, true, true, true, false}));
  EXPECT_EQ(settings.Get_ArchivePath(), "C:\\Kestrane\\Published\\");
  EXPECT_EQ(settings.Get_FinishDate(), 45646);
  const IXMLCycleDates cycles = wide.Get_CycleDates();
  EXPECT_EQ(cycles.Get_CycleDate(2).Get_Type_(), 3);
  EXPECT_EQ(cycles.Get_CycleDate(2).Get_Date(), 0);  // a day set by hand keeps its date in DateDay
  EXPECT_EQ(cycles.Get_CycleDate(2).Get_DateDay().Get_Date(), 45330);
  EXPECT_EQ(cycles.Get_CycleDate(2).Get_DateDay().Get_DayIndex(), 4);
  EXPECT_THROW(cycles.Get_CycleDate(0).Get_DateDay().Get_DayIndex(), EXMLConversionError);
  EXPECT_EQ(cycles.Get_CycleDate(3).Get_DayNo(), 0);
  // The misspelt identity is the one read; the other spelling is not.
  const IXMLRoomAvailabilityReasons reasons = wide.Get_RoomAvailabilityReasons();
  EXPECT_EQ(reasons.Get_RoomAvailabilityReason(0).Get_RoomAvailablityReasonID(), "{4A1E0C2B-6D7F-4E21-9B3A-0C5D8E7F1A23}");
  EXPECT_EQ(reasons.Get_RoomAvailabilityReason(1).Get_RoomAvailablityReasonID(), "");
  EXPECT_EQ(wide.Get_EmergencyTeachers().Get_EmergencyTeacher(0).Get_Priority(), 2);
  EXPECT_EQ(wide.Get_Notices().Get_Notice(0).Get_Notice(), "Staff photo at recess");
  EXPECT_EQ(wide.Get_TeacherArchives().Get_TeacherArchive(0).Get_OverallLimit(), -1);

  const IXMLDailyOrganiserData activities = LoadDailyOrganiserData(TestData("calendar_activities.dof9"));
  EXPECT_EQ(activities.Get_CalendarActivities().Get_CalendarActivity(1).Get_ActivityType(), 2);
  // A room activity keeps its availability reason in AbsenceReasonID.
  EXPECT_EQ(activities.Get_CalendarActivities().Get_CalendarActivity(1).Get_AbsenceReasonID(),
            "{4A1E0C2B-6D7F-4E21-9B3A-0C5D8E7F1A23}");
  const IXMLCalendarActivityPeriods periods = activities.Get_CalendarActivityPeriods();
  EXPECT_EQ(periods.Get_CalendarActivityPeriod(0).Get_TimeframeOrderNo(), 12);
  EXPECT_EQ(periods.Get_CalendarActivityPeriod(1).Get_PeriodNo(), -1);  // older files place it by PeriodCode
  EXPECT_EQ(periods.Get_CalendarActivityPeriod(1).Get_TimeframeOrderNo(), -1);
  EXPECT_EQ(activities.Get_CalendarActivityYardDuties().Get_CalendarActivityYardDuty(0).Get_PeriodCode(), "P2");

  // The root returned by the load is a temporary that is gone after this statement. The reads
  // below rely on the date handle keeping the document alive by itself.
  const IXMLDates_Date date = LoadDailyOrganiserData(TestData("per_date_families.dof9")).Get_Dates().Get_Date(0);
  const IXMLTeacherAbsences_TeacherAbsence older = date.Get_TeacherAbsences().Get_TeacherAbsence(1);
  EXPECT_EQ(older.Get_IsYardDuty(), 1);
  EXPECT_EQ(older.Get_PeriodNo(), -1);
  EXPECT_FALSE(older.Get_Precedes());
  EXPECT_EQ(older.Get_TimeframeOrderNo(), -1);
  const IXMLPeriodReplacements_PeriodReplacement replacement = date.Get_PeriodReplacements().Get_PeriodReplacement(0);
  EXPECT_TRUE(replacement.Get_IsComposite());
  EXPECT_EQ(replacement.Get_ArchiveErrorType(), 0);  // "x"
  // One half is exact in binary, so comparing with plain equality is sound.
  EXPECT_EQ(replacement.Get_Index(), 0.5);
  EXPECT_EQ(date.Get_RoomEdits().Get_RoomEdit(0).Get_ArchiveErrorType(), 7);
  EXPECT_EQ(date.Get_ClassCancellations().Get_ClassCancellation(1).Get_TimeframeOrderNo(), 0);
  EXPECT_EQ(date.Get_AttendenceChanges().Get_AttendenceChange(0).Get_NewClassGroupRowID(), "7B 1 (1)");

  const IXMLDailyOrganiserData comma = LoadDailyOrganiserData(TestData("comma_decimal.dof9"));
  EXPECT_EQ(comma.Get_Settings().Get_StartDate(), 45306);
  EXPECT_EQ(comma.Get_Dates().Get_Date(0).Get_PeriodReplacements().Get_PeriodReplacement(0).Get_Index(), 0.5);
}

// What reading gives for each presence rule, with the element missing, empty or holding "x"; the typed
// getters read the same table entries.
TEST(DailyBinding, PresenceRules) {
  // One row for each rule, with the expected readings of a single field in its three states.
  struct Case {
    // Only labels the row in failure messages; nothing is looked up by it.
    const char* rule;
    const char* family;  // of a date, or "Settings"
    const char* element;
    // Expected text in the order the value loop below produces it: element missing, element empty,
    // element holding "x".
    QStringList missingEmptyBad;
  };
  const QString failure = "conversion failure";
  const QList<Case> cases = {
      {"required integer", "TeacherAbsences", "Load", {failure, failure, failure}},
      {"default -1", "RoomEdits", "TimeframeOrderNo", {"-1", failure, failure}},
      {"default 0 of a class cancellation", "ClassCancellations", "TimeframeOrderNo", {"0", failure, failure}},
      {"default false", "TeacherAbsences", "Precedes", {"false", failure, failure}},
      {"archive reason of a replacement", "PeriodReplacements", "ArchiveErrorType", {"0", "0", "0"}},
      {"archive reason of an absence", "TeacherAbsences", "ArchiveErrorType", {failure, failure, failure}},
      {"settings date with a default", "Settings", "FinishDate", {"0", failure, failure}},
      {"required settings boolean", "Settings", "UseMonday", {failure, failure, failure}},
      {"text", "Settings", "StartDay", {"", "", "x"}},
  };
  for (const Case& c : cases) {
    QStringList read;
    // The first value is null and the second is empty but not null. Only isNull tells them apart;
    // isEmpty would turn the empty case into a second missing one.
    for (const QByteArray& value : {QByteArray(), QByteArray(""), QByteArray("x")}) {
      // For "Load" the three values give nothing at all, then an element with no content, then one
      // holding x.
      const QByteArray element = value.isNull() ? QByteArray() : "<" + QByteArray(c.element) + ">" + value + "</" +
                                                                     c.element + ">";
      for (const TRecordKind& kind : RecordKinds()) {
        if (kind.name != c.family) continue;
        // Starts as a settings body and is replaced when the kind is a date family. A row naming a
        // file-wide family would keep the settings body, so its record would not be in the
        // document.
        QByteArray body = "<Settings>" + element + "</Settings>";
        for (const TDOFamilyInfo& info : kDODateFamilies)
          if (kind.name == info.collection)
            body = "<Dates><Date><" + QByteArray(info.collection) + "><" + info.item + ">" + element + "</" + info.item +
                   "></" + info.collection + "></Date></Dates>";
        // Looking the field up by element name keeps the rows independent of table positions. A
        // misspelt name gives null and stops the test at the next line.
        const TXMLField* field = XMLBinding::FindField(kind.fields, kind.fieldCount, c.element);
        ASSERT_TRUE(field) << c.rule;
        // Reads through the table entry; the typed getters are compared with it after the loop.
        read << ReadAsText(kind.record(Document(body), 0), *field);
      }
    }
    EXPECT_EQ(read, c.missingEmptyBad) << c.rule;
  }
  // The same bad text sits in both families, so the two getters below differ only by the rule in
  // their tables: the replacement gives 0 and the absence throws.
  const IXMLDates_Date date = Document("<Dates><Date><PeriodReplacements><PeriodReplacement><ArchiveErrorType>x"
                                       "</ArchiveErrorType></PeriodReplacement></PeriodReplacements><TeacherAbsences>"
                                       "<TeacherAbsence><ArchiveErrorType>x</ArchiveErrorType></TeacherAbsence>"
                                       "</TeacherAbsences></Date></Dates>")
                                  .Get_Dates()
                                  .Get_Date(0);
  EXPECT_EQ(date.Get_PeriodReplacements().Get_PeriodReplacement(0).Get_ArchiveErrorType(), 0);
  EXPECT_THROW(date.Get_TeacherAbsences().Get_TeacherAbsence(0).Get_ArchiveErrorType(), EXMLConversionError);
  // A failure names the element, the record and its family.
  try {
    Document("<EmergencyTeachers><EmergencyTeacher><Priority>1</Priority></EmergencyTeacher><EmergencyTeacher>"
             "<Priority/></EmergencyTeacher></EmergencyTeachers>")
        .Get_EmergencyTeachers()
        .Get_EmergencyTeacher(1)
        .Get_Priority();
    ADD_FAILURE() << "read";
  } catch (const EXMLConversionError& error) {
    // The message counts records from one, so the record fetched at position 1 is reported as
    // number 2. The first record is valid, which shows that the number is worked out and not
    // fixed.
    EXPECT_EQ(error.Message(), "The element \"Priority\" of \"EmergencyTeacher\" 2 in \"EmergencyTeachers\" holds no "
                               "integer value");
  }
}

// Values and failures are both ignored here. What matters is that no getter, whether it succeeds,
// falls back to a default or fails, touches the document.
TEST(DailyBinding, ReadingEveryFieldOfTheSampleFilesChangesNothing) {
  for (const char* name : {"file_wide_families.dof9", "calendar_activities.dof9", "per_date_families.dof9",
                           "unknown_children.dof9", "comma_decimal.dof9"}) {
    const IXMLDailyOrganiserData root = LoadDailyOrganiserData(TestData(name));
    const QByteArray before = Bytes(root);
    int read = 0;
    for (const TRecordKind& kind : RecordKinds())
      for (int index = 0; index < kind.count(root); ++index)
        for (int i = 0; i < kind.fieldCount; ++i, ++read) ReadAsText(kind.record(root, index), kind.fields[i]);
    EXPECT_EQ(Bytes(root), before) << name;
    // Guards against an empty pass: if the loops visited no field, the byte comparison would hold
    // without proving anything.
    EXPECT_GT(read, 0) << name;
  }
}

TEST(DailyBinding, EveryFamilySurvivesWriteReadWrite) {
  const QString folder = TestEnvironment::NewTempFolder();
  for (const TRecordKind& kind : RecordKinds()) {
    const IXMLDailyOrganiserData written = NewDailyOrganiserData();
    // Two records show that the second is kept apart from the first; the settings exist only once.
    const int records = kind.name == "Settings" ? 1 : 2;
    for (int index = 0; index < records; ++index) {
      // Fetched only after the previous record has been written, because ItemAt decides between an
      // existing and a new item by the count at that moment.
      const TXMLBoundNode record = kind.record(written, index);
      for (int i = 0; i < kind.fieldCount; ++i)
        if (kind.writing[i] == TDOWriting::Written) WriteSample(record, kind.fields[i], i + index);
    }
    const QByteArray first = Bytes(written);
    // The first record's elements stand together in the order they were written: the table's.
    QByteArray fields;
    // Rebuilds the expected run of elements from the table order. The samples contain no
    // characters that XML escapes, so the text can go between the tags as it is.
    for (int i = 0; i < kind.fieldCount; ++i) {
      if (kind.writing[i] == TDOWriting::NotWritten) continue;
      const QByteArray element = kind.fields[i].element;
      fields += "<" + element + ">" + ReadAsText(kind.record(written, 0), kind.fields[i]).toUtf8() + "</" + element + ">";
    }
    // Searches for the run instead of comparing the whole, since the root, the enclosing elements
    // and the second record surround it.
    EXPECT_TRUE(first.contains(fields)) << kind.name.toStdString() << "\n" << first.toStdString();

    const QString path = XMLTestFiles::Write(folder, kind.name + ".dof9", first);
    ExpectXmllintAccepts(path);
    const IXMLDailyOrganiserData read = LoadDailyOrganiserData(path);
    const IXMLDailyOrganiserData again = NewDailyOrganiserData();
    // Has to stop the test on a mismatch: the loop below would fetch a missing record as a new one
    // instead of showing that it was lost.
    ASSERT_EQ(kind.count(read), records) << kind.name.toStdString();
    for (int index = 0; index < records; ++index) {
      const TXMLBoundNode from = kind.record(read, index);
      const TXMLBoundNode to = kind.record(again, index);
      for (int i = 0; i < kind.fieldCount; ++i)
        if (kind.writing[i] == TDOWriting::Written) CopyField(from, to, kind.fields[i]);
    }
    EXPECT_EQ(Bytes(read), first) << kind.name.toStdString();  // reading added nothing
    // The second document was filled from typed values alone, so equal bytes mean that each
    // written field survived parsing and was formatted the same way again.
    EXPECT_EQ(Bytes(again), first) << kind.name.toStdString();
  }
}

// Follows unknown elements through a full open, change and save by the mapper: they must stay
// wherever the writer did not replace the record that holds them.
TEST(DailyBinding, UnknownChildrenOfTheRootSettingsAndUntouchedDatesSurviveASave) {
  const QString folder = TestEnvironment::NewTempFolder();
  TDODataModelMapper mapper;
  // Works on a copy in a temporary folder, because the save below writes to the same path and must
  // not change the sample in the source tree.
  ASSERT_TRUE(mapper.Open(XMLTestFiles::Write(folder, "School.dof9", XMLTestFiles::Read(TestData("unknown_children.dof9")))));
  const IXMLDailyOrganiserData root = mapper.GetDailyOrganiserDataModel();
  // A save: the file-wide families emptied and written again, the settings rewritten, one date replaced.
  mapper.ClearCollectiveData();
  mapper.AddBulletin("{B}").Set_Heading("Sport");
  root.Get_Settings().Set_StartDate(45307);
  root.Get_Settings().Set_Continuous(true);
  // Adding under a key that is already present replaces that date, including the children the
  // binding does not know.
  mapper.AddDate(DODateKey(45321), 45321).get()->DateRef().Set_Day("TueA");
  ASSERT_TRUE(mapper.Save(folder + "/School.dof9"));
  const QByteArray saved = XMLTestFiles::Read(folder + "/School.dof9");
  // The settings are edited in place, so the unknown Colour element stays, behind the known
  // fields.
  EXPECT_TRUE(saved.contains("<Settings><StartDate>45307</StartDate><Continuous>true</Continuous><Colour>green"
                             "</Colour></Settings>"));
  EXPECT_TRUE(saved.contains("<SchoolMotto>Onward</SchoolMotto>"));
  // This date was not touched, so its unknown Weather element is still there.
  EXPECT_TRUE(saved.contains("<Day>MonA</Day><Weather>fine</Weather></Date>"));
  EXPECT_FALSE(saved.contains("rain"));  // the rewritten date is the writer's alone
  ExpectXmllintAccepts(folder + "/School.dof9");
}

// Opening has to settle the duplicate in two places, the document's list of dates and the mapper's
// lookup by key, and both must end up with the same entry.
TEST(DailyBinding, OfTwoEntriesForOneDateTheLaterStays) {
  TDODataModelMapper mapper;
  ASSERT_TRUE(mapper.Open(TestData("repeated_date.dof9")));
  const IXMLDates dates = mapper.GetDailyOrganiserDataModel().Get_Dates();
  ASSERT_EQ(dates.Count(), 2);
  EXPECT_EQ(dates.Get_Date(0).Get_Day(), "other");
  // The date at position 1 carries the later entry's room edit, so the content was taken from that
  // entry as well as its place in the list.
  EXPECT_EQ(dates.Get_Date(1).Get_RoomEdits().Get_RoomEdit(0).Get_ClassCode(), "NEW");
  // The lookup by key must lead to the later entry too; otherwise edits through the mapper would
  // go to a date that is no longer in the document.
  EXPECT_EQ(mapper.GetDateMapper()[DODateKey(45320)]->DateRef().Get_Day(), "second");
}

}  // namespace
