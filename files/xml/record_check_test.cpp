/*
 * Runs the record check on small documents built in memory, with tables of families, references
 * and numbers made up for the purpose. The first test compares the exact refused and kept lines of
 * each document; the second fills a TRecordCheck by hand to see what TakeRecordCheck throws and
 * what it notes.
 */
#include "files/xml/record_check.h"

#include <gtest/gtest.h>

#include "core/messages.h"
#include "files/xml/xml_errors.h"

namespace {

// Remotes has both a code and its older element, and Uses has no ID of its own, so its records are
// named by position, as in "1 of Uses".
constexpr TRecordFamily kFamilies[] = {
    {"Reasons", "Reason", "ReasonID"},
    {"Remotes", "Remote", "RemoteID", "OptionCode", "SubjectCode"},
    {"Uses", "Use", nullptr},
};
// Both references come from Use; the last flag sends a missing Remote to kept, where a missing
// Reason is refused.
constexpr TRecordReference kReferences[] = {
    {"Use", "ReasonID", "Reason"},
    {"Use", "RemoteID", "Remote", true},
};
constexpr TRecordNumber kNumbers[] = {{"Uses", "Use", "Load"}};

TXMLElement Root(const TXMLDocumentRef& document) { return document.DocumentElement(); }

// Each finding of the shared check, and the same file without it found clean.
TEST(RecordCheck, FindsRepeatedIDsEmptyCodesMissingRecordsAndNegativeNumbers) {
  // The first document must give no lines: it has a code under each of the two element names, a
  // load of exactly 0 and an empty ReasonID, which names nothing.
  const struct {
    const char* body;
    QStringList refused, kept;
  } cases[] = {
      {"<Reasons><Reason><ReasonID>A</ReasonID></Reason></Reasons>"
       "<Remotes><Remote><RemoteID>R</RemoteID><OptionCode>FRE</OptionCode></Remote>"
       "<Remote><RemoteID>S</RemoteID><SubjectCode>GER</SubjectCode></Remote></Remotes>"
       "<Uses><Use><ReasonID>A</ReasonID><RemoteID>R</RemoteID><Load>0</Load></Use><Use><ReasonID/></Use></Uses>",
       {},
       {}},
      {"<Reasons><Reason><ReasonID>A</ReasonID></Reason><Reason><ReasonID>A</ReasonID></Reason></Reasons>",
       {"Reason \"A\": its ID is in the file twice, in records 1 and 2 of Reasons."},
       {}},
      {"<Remotes><Remote><RemoteID>R</RemoteID><OptionCode> </OptionCode><SubjectCode>FRE</SubjectCode></Remote>"
       "<Remote><RemoteID>S</RemoteID></Remote></Remotes>",
       {"Remote \"R\": its option code is empty.", "Remote \"S\": its option code is empty."},
       {}},
      {"<Uses><Use><ReasonID>GONE</ReasonID><RemoteID>LOST</RemoteID><Load> -2 </Load></Use></Uses>",
       {"Use \"1 of Uses\": its load -2 is below 0.", "Use \"1 of Uses\": its reason GONE is not in the file."},
       {"Use \"1 of Uses\": its remote LOST is not in the file."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    const TXMLDocumentRef document = TXMLDocumentRef::LoadFromBytes(QByteArray("<File>") + c.body + "</File>");
    const TRecordRoot root{Root(document), QString()};
    TRecordCheck check = CheckRecords({&root, 1}, kFamilies, kReferences);
    check.refused << NegativeNumbers(root.element, kNumbers);
    // The lines of two checks are put together here, so the refused lines of a case are listed in
    // sorted order, "its load" before "its reason".
    check.refused.sort();
    EXPECT_EQ(check.refused, c.refused);
    EXPECT_EQ(check.kept, c.kept);
  }
}

TEST(RecordCheck, ARefusalNamesTwentyRecordsAndCountsTheRestAndNotesGoToTheNotes) {
  TRecordCheck check;
  // Two more than the twenty a refusal names, so the count of the rest shows.
  for (int i = 1; i <= 22; ++i) check.refused << QStringLiteral("Line %1.").arg(i);
  try {
    TakeRecordCheck(check);
    FAIL() << "not refused";
  } catch (const EXMLError& error) {
    const QString text = QString::fromUtf8(error.what());
    EXPECT_TRUE(text.startsWith("The file was not opened, as these records cannot be read as it has them:\rLine 1.\r"));
    EXPECT_TRUE(text.endsWith("\rLine 20.\r... and 2 more.")) << text.toStdString();
  }
  // The notes are shared by the whole program; clearing them first leaves just the two lines of
  // this check to compare.
  slNotesClear();
  // The lists stand in the order renamed, kept, refused; the last is empty, so nothing is thrown.
  TakeRecordCheck({{"Renamed."}, {"Kept."}, {}});
  ASSERT_NE(slNotes, nullptr);
  EXPECT_EQ(*slNotes, QStringList({"Renamed.", "Kept."}));
  slNotesClear();
}

}  // namespace
