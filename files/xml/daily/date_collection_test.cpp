/*
 * Checks one date object at a time against a document parsed from memory, without the mapper above
 * it. The tests load or add records and compare the indexes with the document, then remove
 * elements beneath the object to see what it and its record handles still answer. Each test parses
 * its own copy, so changes do not carry over.
 */
#include "files/xml/daily/date_collection.h"

#include <gtest/gtest.h>

#include "files/xml/xml_errors.h"
#include "platform/guid.h"

using namespace DailyXML;

namespace {

const QByteArray kHead = "<?xml version=\"1.0\"?><DailyOrganiserData xmlns=\"http://www.kestrane.com.au/DOV9\"><Dates>";
const QByteArray kTail = "</Dates></DailyOrganiserData>";

// A date with absences of two teachers, two period replacements and a room availability without its code;
// a second date with class cancellations only.
const QByteArray kDates = kHead +
    "<Date><Date>45356</Date><DateString>5/03/2024</DateString><Day>Tue1</Day><TimetableID>{TT}</TimetableID>"
    "<TeacherAbsences><TeacherAbsence><TeacherAbsenceID>{A1}</TeacherAbsenceID><TeacherCode>ABC</TeacherCode>"
    "</TeacherAbsence><TeacherAbsence><TeacherCode>ABC</TeacherCode><TeacherAbsenceID>{A2}</TeacherAbsenceID>"
    "</TeacherAbsence><TeacherAbsence><TeacherAbsenceID>{A3}</TeacherAbsenceID><TeacherCode>XYZ</TeacherCode>"
    "</TeacherAbsence></TeacherAbsences>"
    "<PeriodReplacements><PeriodReplacement/><PeriodReplacement/></PeriodReplacements>"
    "<RoomAvailables><RoomAvailable/></RoomAvailables></Date>"
    "<Date><Date>45357</Date><ClassCancellations><ClassCancellation/><ClassCancellation/></ClassCancellations></Date>" +
    kTail;

// The handle to the root is a temporary that is gone when this returns, so the list handed back
// has to keep the document alive by itself.
IXMLDates Dates() {
  return IXMLDailyOrganiserData(XMLBinding::LoadDocumentFromBytes(kDates, kDORootElement, kDONamespacePath)).Get_Dates();
}

// Compares the records of one key by identity, which also checks that they keep document order.
QStringList AbsenceIDs(const TDestuctableList<IXMLTeacherAbsences_TeacherAbsence>& list) {
  QStringList ids;
  for (const auto& item : list) ids << item.Get_TeacherAbsenceID();
  return ids;
}

TEST(DateCollection, ADateIsIndexedWhenAskedTo) {
  const IXMLDates dates = Dates();
  TDateCollection date(dates.Date(0));
  EXPECT_FALSE(date.HasData());
  EXPECT_FALSE(date.HasIndex(TDODateFamily::TeacherAbsences));
  date.LoadXMLData();
  EXPECT_TRUE(date.HasData());
  TTeacherAbsenceMapper& absences = date.GetTeacherAbsenceMapper();
  EXPECT_EQ(absences.fKeyList, QStringList({"ABC", "XYZ"}));
  // The second absence has its code before its identity, so this also shows that the order of the
  // elements within a record does not matter.
  EXPECT_EQ(AbsenceIDs(absences["ABC"]), QStringList({"{A1}", "{A2}"}));
  EXPECT_EQ(date.RoomAvailablesMapper().fKeyList, QStringList({""}));  // a missing code files as empty
  EXPECT_FALSE(date.HasIndex(TDODateFamily::LoadAdjustments));        // no items, no index

  // Families without a key element are filed under new keys at every load.
  const QStringList first = date.GetPeriodReplacementMapper().fKeyList;
  ASSERT_EQ(first.size(), 2);
  EXPECT_TRUE(Platform::IsGuidText(first[0]));
  date.LoadXMLData();
  EXPECT_EQ(date.GetPeriodReplacementMapper().Count(), 2);
  // The count stays at 2 while both keys are new, so a key from this index cannot be kept across a
  // load.
  EXPECT_NE(date.GetPeriodReplacementMapper().fKeyList, first);
  EXPECT_EQ(date.GetTeacherAbsenceMapper()["ABC"].Count(), 2);  // loaded afresh, not gathered twice

  // Class cancellations alone are no data, though they are indexed.
  TDateCollection cancelled(dates.Date(1));
  cancelled.LoadXMLData();
  EXPECT_FALSE(cancelled.HasData());
  EXPECT_EQ(cancelled.GetClassCancellationMapper().Count(), 2);
  cancelled.ClearMappers();
  EXPECT_FALSE(cancelled.HasIndex(TDODateFamily::ClassCancellations));
}

TEST(DateCollection, AddsWriteTheirElementsAndFileTheItem) {
  const IXMLDates dates = Dates();
  TDateCollection date(dates.Date(1));
  const IXMLTeacherAbsences_TeacherAbsence first = date.AddTeacherAbsence("ABC");
  const IXMLTeacherAbsences_TeacherAbsence second = date.AddTeacherAbsence("ABC");
  EXPECT_TRUE(Platform::IsGuidText(first.Get_TeacherAbsenceID()));
  EXPECT_NE(first.Get_TeacherAbsenceID(), second.Get_TeacherAbsenceID());
  // The identity must stand before the code in the output, which follows from the order in which
  // AddItem writes them.
  EXPECT_TRUE(XMLBinding::Serialise(first.GetOwnerDocument())
                  .contains("<TeacherAbsences><TeacherAbsence><TeacherAbsenceID>" + first.Get_TeacherAbsenceID().toUtf8() +
                            "</TeacherAbsenceID><TeacherCode>ABC</TeacherCode></TeacherAbsence>"));
  EXPECT_EQ(date.GetTeacherAbsenceMapper()["ABC"].Count(), 2);
  EXPECT_TRUE(date.HasData());

  // An empty text is replaced by a new GUID, which becomes the first key; R1 on the next line is
  // used as it stands.
  date.AddPeriodReplacement("");
  const IXMLPeriodReplacements_PeriodReplacement given = date.AddPeriodReplacement("R1");
  EXPECT_TRUE(Platform::IsGuidText(date.GetPeriodReplacementMapper().fKeyList[0]));
  EXPECT_EQ(date.GetPeriodReplacementMapper()["R1"], given);
  // The text given to a period replacement is a key of the index only and is not written into the
  // record.
  EXPECT_FALSE(given.Node().HasChildElement("PeriodReplacementID"));
  date.AddRoomReplacement();
  EXPECT_TRUE(Platform::IsGuidText(date.GetRoomReplacementMapper().fKeyList[0]));
  EXPECT_EQ(date.AddAttendenceChange("S1").Get_StudentCode(), "S1");
  EXPECT_EQ(date.DateRef().Get_TeacherAbsences().Count(), 2);
  // Two cancellations were in the document from the start, and adding to other families must not
  // disturb them.
  EXPECT_EQ(date.DateRef().Get_ClassCancellations().Count(), 2);
}

TEST(DateCollection, ClearingTheFamiliesKeepsTheDateAndTheIndexes) {
  const IXMLDates dates = Dates();
  TDateCollection date(dates.Date(0));
  date.LoadXMLData();
  const IXMLTeacherAbsences_TeacherAbsence held = date.GetTeacherAbsenceMapper()["XYZ"][0];
  date.ClearCollectiveData();
  EXPECT_EQ(date.DateRef().Get_TeacherAbsences().Count(), 0);
  EXPECT_EQ(date.DateRef().Get_PeriodReplacements().Count(), 0);
  // The clearing goes family by family, so the fields of the date itself have to remain.
  EXPECT_EQ(date.DateRef().Get_Date(), 45356);
  EXPECT_EQ(date.DateRef().Get_DateString(), "5/03/2024");
  EXPECT_EQ(date.DateRef().Get_Day(), "Tue1");
  EXPECT_EQ(date.DateRef().Get_TimetableID(), "{TT}");
  // ABC and XYZ are still keys although their records have left the document. A caller who needs
  // the two to agree has to load again or clear the indexes.
  EXPECT_EQ(date.GetTeacherAbsenceMapper().Count(), 2);
  EXPECT_TRUE(held.IsRemoved());
  EXPECT_EQ(held.Get_TeacherCode(), "");
}

TEST(DateCollection, ADateRemovedFromItsDocumentReadsAsGone) {
  const IXMLDates dates = Dates();
  TDateCollection date(dates.Date(0));
  date.LoadXMLData();
  // Taken before the removal, to follow a record whose parent disappears and not the record
  // itself.
  const IXMLTeacherAbsences_TeacherAbsence held = date.GetTeacherAbsenceMapper()["ABC"][1];
  dates.Clear();
  for (int i = 0; i < 100; ++i) dates.Add().Set_Day("reuses the freed memory");
  EXPECT_TRUE(date.DateRef().IsRemoved());
  EXPECT_TRUE(held.IsRemoved());
  EXPECT_EQ(held.Get_TeacherAbsenceID(), "");
  // Reading a removed record gives empty text, but writing to it throws, so a change cannot be
  // lost silently.
  EXPECT_THROW(held.Set_TeacherCode("X"), EXMLNodeError);
  EXPECT_THROW(date.AddTeacherAbsence("X"), EXMLNodeError);
  date.LoadXMLData();  // nothing to index: the indexes stay as they were
  EXPECT_EQ(date.GetTeacherAbsenceMapper().Count(), 2);
  EXPECT_EQ(date.DateRef().Get_TeacherAbsences().Count(), 0);
  // There is nothing left to clear, and the call must return without throwing, unlike an add; an
  // exception would fail the test.
  date.ClearCollectiveData();
}

}  // namespace
