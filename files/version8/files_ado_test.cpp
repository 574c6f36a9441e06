/*
 * Checks reading of version-8 files against small samples in the source tree, the client-dataset
 * readers and writers, and the lookups of table numbers and creation texts. The file tests work
 * through shared globals: ADOConnectFile opens a file under a kind, ADOConnectTable makes one of
 * its tables current, and the field readers then take the row under ADOTable's cursor, so the
 * calls must come in that order. Where a message is expected, the scripted responder is given its
 * answer before the call and asked for the text afterwards.
 */
#include "files/version8/files_ado.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "files/version8/table_layouts_v8.h"
#include "platform/client_data_set.h"
#include "testing/scripted_responder.h"
#include "testing/source_files.h"

namespace {

QString Fixture(const char* AName) { return SourceTreeFile(QStringLiteral("testdata/version8/") + AName); }

class VersionEightAccess : public ::testing::Test {
protected:
  // The connections are globals that outlive a test, so an open file would carry over into the
  // next one. ADOCloseConnection acts on the selected kind alone, which is why each kind is
  // selected first. Ending on adoNil leaves the global connection and table pointers null.
  void TearDown() override {
    for (TADOType kind : {adoSO, adoTD, adoDO, adoTemp, adoWiz}) {
      SetADOConnections(kind);
      ADOCloseConnection();
    }
    SetADOConnections(adoNil);
  }
};

TEST_F(VersionEightAccess, FieldReadersTakeBracketedNamesAndGiveTheirDefaults) {
  ASSERT_TRUE(ADOConnectFile(Fixture("sample.tdfx"), adoTD));
  EXPECT_EQ(ADOType, adoTD);
  ASSERT_TRUE(ADOConnectTable("TTeacher"));
  ASSERT_EQ(ADOTable->RecordCount(), 3);
  // Row 1: Proposed Load 250, Actual Load -99999 (the sentinel), Periods Off true.
  EXPECT_EQ(ADOStringRead("[Teacher Code]"), "AB");
  EXPECT_EQ(ADOStringRead("Teacher Code"), "AB");
  EXPECT_EQ(ADOIntegerRead("[Proposed Load]", 7), 250);
  EXPECT_EQ(ADOIntegerRead("Proposed Load", 7), 250);
  // The stored -99999 counts as no value, so the caller's default comes back instead of the
  // number.
  EXPECT_EQ(ADOIntegerRead("Actual Load", 7), 7);
  EXPECT_EQ(ADOIntegerRead("Teacher Name", 7), 7);  // text that is not a number
  EXPECT_TRUE(ADOBooleanRead("Periods Off"));
  EXPECT_FALSE(ADOBooleanRead("[Periods Off]"));  // the Boolean readers take the name as it is
  EXPECT_EQ(ADOStringRead("MyGuid"), "{8A000001-0000-4000-8000-000000000001}");
  EXPECT_EQ(ADOVariantRead("[Email]"), QVariant("anna.bell@school.example"));
  EXPECT_EQ(ADOIntegerRead("No Such Column", 3), 3);
  EXPECT_EQ(ADOStringRead("No Such Column"), "");
  // Row 2: a padded name, a null first name, null Proposed Load and Email.
  ADOTable->Next();
  EXPECT_EQ(ADOStringRead("Teacher Name"), "Carl Dunn");
  EXPECT_EQ(ADOStringRead("First Name"), "");
  EXPECT_EQ(ADOIntegerRead("Proposed Load", -1), -1);
  EXPECT_EQ(ADOIntegerRead("Actual Load", -1), 180);
  EXPECT_FALSE(ADOBooleanRead("Periods Off"));
  // A null column comes back as a variant holding an empty string, not as an invalid variant.
  EXPECT_EQ(ADOVariantRead("Email"), QVariant(QString()));

  ASSERT_TRUE(ADOConnectTable("TMisc"));
  // Dates are day counts, and the fraction is the time of day: ADODateRead drops it, while
  // ADODateTimeRead below keeps it, .75 being 18:00.
  EXPECT_EQ(ADODateRead("[Allocation]"), 46023.0);  // the day, whatever the time
  EXPECT_EQ(ADODateRead("Allocation"), 46023.0);
  EXPECT_EQ(ADODateTimeRead("Date Modified"), 46024.75);
  EXPECT_EQ(ADODateRead("Blocking"), 0.0);  // a column the file lacks
  EXPECT_EQ(ADODateRead("Timetable Notice"), 0.0);
  EXPECT_TRUE(ADOBooleanRead("lopsided"));
}

TEST_F(VersionEightAccess, SortsTheCurrentTableByOneFieldOrASortText) {
  ASSERT_TRUE(ADOConnectFile(Fixture("sample.sofx"), adoTemp));
  ASSERT_TRUE(ADOConnectTable("SGridDev"));
  // Walks the whole table and leaves the cursor at the end. It starts with First, so it can be
  // called again after each change of sort.
  const auto codes = [] {
    QStringList result;
    for (ADOTable->First(); !ADOTable->Eof(); ADOTable->Next()) result << ADOStringRead("Class Code");
    return result;
  };
  EXPECT_EQ(codes(), QStringList({"PHY1", "MAT1", "ART1", "PHY2"}));  // file order
  ADOSortField("[Option No]");
  EXPECT_EQ(codes(), QStringList({"MAT1", "ART1", "PHY1", "PHY2"}));
  ADOSortField("Teacher Code");  // replaces the earlier sort
  EXPECT_EQ(codes(), QStringList({"PHY1", "PHY2", "MAT1", "ART1"}));
  // Several columns sort from left to right: Lesson No decides only between rows of equal Line No,
  // and Class Code only when both are equal.
  ADOTable->SetSort("[Line No] ASC, [Lesson No] ASC, [Class Code] ASC");
  EXPECT_EQ(codes(), QStringList({"ART1", "MAT1", "PHY1", "PHY2"}));
}

// The kind a file is opened under decides what a missing table means. TD and SO have layouts, so a
// table named there reads as empty with its columns known; adoTemp has none, so the same table is
// an error.
TEST_F(VersionEightAccess, AMissingTableReadsEmptyForTheFileKindsAndFailsForTheOthers) {
  EXPECT_FALSE(ADOConnectFile(Fixture("no-such-file.tdfx"), adoTD));
  ASSERT_TRUE(ADOConnectFile(Fixture("older.tdfx"), adoTD));
  // The older file lacks "TFacultyGroup" and the "Email" column of "TTeacher": nothing is added to it.
  ASSERT_TRUE(ADOConnectTable("tfacultygroup"));
  EXPECT_EQ(ADOTable->RecordCount(), 0);
  EXPECT_TRUE(ADOTable->Eof());
  EXPECT_TRUE(ADOTable->HasField("Faculty Group Code"));
  ASSERT_TRUE(ADOConnectTable("TTeacher"));
  EXPECT_EQ(ADOStringRead("Email"), "");
  EXPECT_EQ(ADOStringRead("Teacher Code"), "AB");

  Responder().Reset();
  Responder().Answer(mrOk);
  // Even under adoTD a name that no layout knows is refused, with a message.
  EXPECT_FALSE(ADOConnectTable("TNotATimetableTable"));
  EXPECT_EQ(Responder().LastText(), "Program unable to create table TNotATimetableTable");

  // Same file and same table as above; only the kind differs, and now the connect fails and leaves
  // no table active.
  ASSERT_TRUE(ADOConnectFile(Fixture("older.tdfx"), adoTemp));
  Responder().Answer(mrOk);
  EXPECT_FALSE(ADOConnectTable("TFacultyGroup"));
  EXPECT_EQ(Responder().LastText(), "Program unable to create table TFacultyGroup");
  EXPECT_FALSE(ADOTable->Active());

  ASSERT_TRUE(ADOConnectFile(Fixture("sample.sofx"), adoSO));
  ASSERT_TRUE(ADOConnectTable("SPrefNom"));
  EXPECT_EQ(ADOTable->RecordCount(), 0);
  EXPECT_TRUE(ADOTable->HasField("Preference No"));
}

TEST_F(VersionEightAccess, EveryWriteEntryPointWritesNothingAndSaysSo) {
  QTemporaryDir dir;
  const QString path = dir.filePath("new.tdfx");
  TClientDataSet cds({"Code"});
  // SetClientDataSet answers a pointer, so it is compared with null to fit the others: in this
  // list true would mean that something was written.
  const std::function<bool()> writes[] = {
      [&] { return ADOCreateMDBFile(path); },
      [&] { return SetDBConnection2(path, adoTD); },
      [&] { return SetClientDataSet("TTeacher", "MyGuid") != nullptr; },
      [&] { return DeleteAllClientSetRecords(); },
      [&] { return ADOCreateOneSOTable("TTeacher"); },
      [&] { return ADODeleteRecords("TTeacher"); },
      [&] { return ADOChangeTextWidth(ADOTable, "[File Name]", 255); },
      [&] { return ADOAddField(ADOTable, "[OptionRwGuid]", "Text(50)"); },
  };
  for (const auto& write : writes) {
    // Without the reset, the text left by the previous call would satisfy the check even if this
    // call showed nothing.
    Responder().Reset();
    Responder().Answer(mrOk);
    EXPECT_FALSE(write());
    EXPECT_EQ(Responder().LastText(), "Writing version-8 (Access) files is not available on this platform.");
  }
  EXPECT_FALSE(QFile::exists(path));
}

TEST_F(VersionEightAccess, ClientDataSetReadersAndWriters) {
  TClientDataSet cds(QList<TCDSField>{{"Code", TCDSFieldType::Text, 3}, {"Load", TCDSFieldType::Integer},
                                      {"Off", TCDSFieldType::Boolean}, {"Id", TCDSFieldType::Guid}});
  // Writers work on the current row, and there is none until Append.
  EXPECT_FALSE(CDSStringWrite("T", &cds, "Code", "AB"));  // no current row yet
  cds.Append();
  // The order of the two steps shows in the result: " ABCD" cut to three characters is " AB",
  // which reads as "AB" once trimmed. Trimming first would have given "ABC".
  EXPECT_TRUE(CDSStringWrite("T", &cds, "[Code]", " ABCD"));
  // The sentinel is accepted as a value when written; it is the read further down that turns it
  // into the default, 4.
  EXPECT_TRUE(CDSIntegerWrite("T", &cds, "Load", -99999));
  EXPECT_TRUE(CDSBooleanWrite("T", &cds, "Off", true));
  // Written in lower case and read back below in upper case. Text that is not a guid is refused by
  // the write after it.
  EXPECT_TRUE(CDSStringWrite("T", &cds, "Id", "{8a000001-0000-4000-8000-000000000001}"));
  EXPECT_FALSE(CDSStringWrite("T", &cds, "Id", "not a guid"));
  EXPECT_FALSE(CDSIntegerWrite("T", &cds, "Missing", 1));
  cds.Post();
  EXPECT_EQ(CDSStringRead("T", &cds, "Code"), "AB");  // cut to three characters, then trimmed
  EXPECT_EQ(CDSIntegerRead("T", &cds, "[Load]", 4), 4);
  EXPECT_TRUE(CDSBooleanRead("T", &cds, "Off"));
  EXPECT_FALSE(CDSBooleanRead("T", &cds, "[Off]"));
  EXPECT_EQ(CDSVariantRead("T", &cds, "Id"), QVariant("{8A000001-0000-4000-8000-000000000001}"));
  EXPECT_EQ(CDSIntegerRead("T", &cds, "Missing", 9), 9);
  EXPECT_EQ(CDSStringRead("T", nullptr, "Code"), "");
}

TEST(VersionEightTables, NumbersNamesAndCreationTexts) {
  EXPECT_EQ(ArrayTableNamesTD.size(), 37);
  EXPECT_EQ(ArrayTableNamesSO.size(), 24);
  // Numbers count from 0, so the last of the 37 timetable tables is 36. Lookups ignore case, and a
  // name belonging to the other kind of file gives -1.
  for (const char* name : {"TFacultyGroup", "tfacultygroup", "TFACULTYgroup"}) EXPECT_EQ(FindTableNumberTDV8(name), 36);
  EXPECT_EQ(FindTableNumberTDV8("TTeacher"), 2);
  EXPECT_EQ(FindTableNumberTDV8("SGridDev"), -1);
  for (const char* name : {"STally", "stally", "sTaLLy"}) EXPECT_EQ(FindTableNumberSOV8(name), 5);
  EXPECT_EQ(FindTableNumberSOV8(""), 0);
  EXPECT_EQ(FindTableNumberSOV8("TTeacher"), -1);
  EXPECT_EQ(FindTableSQLStrTDV8(3),
            "CREATE TABLE TLevel ([MyGuid] Guid NOT NULL PRIMARY KEY, [Year Level Code] Text(15), "
            "[Year level No] Integer)");
  EXPECT_EQ(FindTableSQLStrSOV8(16), "CREATE TABLE SNomNotes ([PKey] Integer NOT NULL PRIMARY KEY, [Notes] Text(250))");
  // A number with no table behind it, such as 37 here, one past the end, gives an empty text
  // rather than failing.
  EXPECT_TRUE(FindTableSQLStrTDV8(37).isEmpty());
  EXPECT_TRUE(FindTableSQLStrSOV8(0).isEmpty());
  // Columns the creation texts leave to older files' readers are not declared.
  EXPECT_FALSE(FindTableSQLStrSOV8(6).contains("OptionRwGuid"));
  EXPECT_FALSE(FindTableSQLStrSOV8(4).contains("OptionSbGuid"));
  EXPECT_TRUE(FindTableSQLStrSOV8(4).contains("[FileName3] Text(255)"));
  EXPECT_TRUE(FindTableSQLStrTDV8(13).startsWith("CREATE TABLE TMisc ([PKey] Integer NOT NULL PRIMARY KEY, "
                                                 "[Proposed Teacher Load] Integer, [Move Between Sites] Bit"));
}

}  // namespace
