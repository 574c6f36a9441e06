/*
 * Tests the reading of Access databases through TAccessDatabase and TAccessTable: typed values and
 * nulls, sorting, refusal of input that is no database, and that a read leaves the file as it was.
 * The expected values mirror sample databases kept in the source tree, so a change to a sample
 * needs a matching change here. Row gathers the named fields of the current record, so that a
 * whole record is compared with one expected list.
 */
#include "platform/access_database.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "testing/source_files.h"

namespace {

QString Fixture(const char* AName) { return SourceTreeFile(QStringLiteral("testdata/version8/") + AName); }

// The values follow the order of AFields and not the column order. A name the table lacks gives
// index -1 and so a null in the list.
QVariantList Row(TAccessTable& ATable, const QStringList& AFields) {
  QVariantList values;
  for (const QString& field : AFields) values << ATable.Value(ATable.FieldIndex(field));
  return values;
}

TEST(AccessDatabase, ReadsUserTablesWithTypedNullAwareValues) {
  TAccessDatabase db;
  ASSERT_TRUE(db.Open(Fixture("sample.tdfx")));
  EXPECT_EQ(db.TableNames(), QStringList({"TTeacher", "TDayNames", "TMisc", "TFacultyGroup"}));
  EXPECT_EQ(db.ReadTable("MSysObjects"), nullptr);  // system tables are not offered
  EXPECT_EQ(db.ReadTable("TNoSuchTable"), nullptr);

  const auto teachers = db.ReadTable("tteacher");  // letter case ignored
  // An assertion, because the lines below dereference the pointer and the test must stop here on
  // null.
  ASSERT_NE(teachers, nullptr);
  EXPECT_EQ(teachers->Name(), "TTeacher");
  ASSERT_EQ(teachers->Columns().size(), 10);
  EXPECT_EQ(teachers->Columns()[0].type, TAccessColumnType::Guid);
  EXPECT_EQ(teachers->Columns()[2].type, TAccessColumnType::Text);
  EXPECT_EQ(teachers->Columns()[2].width, 180);
  EXPECT_EQ(teachers->Columns()[5].type, TAccessColumnType::Integer);
  EXPECT_EQ(teachers->Columns()[8].type, TAccessColumnType::Boolean);
  ASSERT_EQ(teachers->RecordCount(), 3);
  const QStringList fields{"MyGuid", "Teacher Code", "Teacher Name", "First Name", "Proposed Load", "Actual Load",
                           "Periods Off", "Email"};
  teachers->First();
  EXPECT_EQ(Row(*teachers, fields),
            QVariantList({"{8A000001-0000-4000-8000-000000000001}", "AB", "Anna Bell", "Anna", 250, -99999, true,
                          "anna.bell@school.example"}));
  teachers->Next();
  // The spaces around the name must survive the read. An empty QVariant stands for a null field,
  // while the Boolean is false and never null.
  EXPECT_EQ(Row(*teachers, fields), QVariantList({"{8A000002-0000-4000-8000-000000000002}", "CD", "  Carl Dunn  ",
                                                  QVariant(), QVariant(), 180, false, QVariant()}));
  teachers->Next();
  EXPECT_EQ(Row(*teachers, {"Teacher Code", "First Name"}), QVariantList({QString::fromUtf8("ÉF"),
                                                                           QString::fromUtf8("Émile")}));
  // With three rows this step moves the cursor from 2 to 3, the record count, where no row is
  // current.
  teachers->Next();
  EXPECT_TRUE(teachers->Eof());
  EXPECT_FALSE(teachers->Value(0).isValid());

  const auto misc = db.ReadTable("TMisc");
  ASSERT_NE(misc, nullptr);
  // The second date below, 46024.75, is 2 January 2026 at 18:00: whole days, then three quarters
  // of one.
  misc->First();
  // Date-times are the stored day numbers, whatever the locale: 1 January 2026 at noon.
  EXPECT_EQ(Row(*misc, {"PKey", "Allocation", "Date Modified", "Lopsided", "Timetable Notice"}),
            QVariantList({1, 46023.5, 46024.75, true, "Term 1"}));
}

TEST(AccessDatabase, SortsByColumnsInTurnKeepingTheOrderOfEqualKeys) {
  TAccessDatabase db;
  ASSERT_TRUE(db.Open(Fixture("sample.sofx")));
  const auto grid = db.ReadTable("SGridDev");
  ASSERT_NE(grid, nullptr);
  // The unknown column in the middle must neither stop the sort nor end the list of keys.
  grid->Sort({"Line No", "No Such Column", "Option No", "Lesson No"});
  QStringList classes;
  // First is called explicitly, so the loop does not depend on where Sort leaves the cursor.
  for (grid->First(); !grid->Eof(); grid->Next()) classes << grid->Value(grid->FieldIndex("Class Code")).toString();
  EXPECT_EQ(classes, QStringList({"MAT1", "ART1", "PHY1", "PHY2"}));
  grid->Sort({"Teacher Code"});  // text ignores case; equal keys keep the previous order
  classes.clear();
  for (grid->First(); !grid->Eof(); grid->Next()) classes << grid->Value(grid->FieldIndex("Class Code")).toString();
  EXPECT_EQ(classes, QStringList({"PHY1", "PHY2", "MAT1", "ART1"}));
}

TEST(AccessDatabase, RefusesWhatIsNotADatabase) {
  QTemporaryDir dir;
  const QString path = dir.filePath("plain.tdfx");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray(8192, 'x'));
  // Closed before the open below, so that the buffered bytes have reached the disk.
  file.close();
  TAccessDatabase db;
  EXPECT_FALSE(db.Open(path));
  EXPECT_FALSE(db.Open(dir.filePath("missing.tdfx")));
  EXPECT_FALSE(db.Open(dir.path()));
  EXPECT_FALSE(db.OpenData(QByteArray()));
  // As long as two 4096-byte Jet pages, but with zeros where a database carries its header.
  EXPECT_FALSE(db.OpenData(QByteArray(4096, '\0').append(QByteArray(4096, '\x02'))));
  // The same object has met five refusals, and none of them may leave it open.
  EXPECT_FALSE(db.IsOpen());
  EXPECT_TRUE(db.TableNames().isEmpty());
  // A file on which the database library itself fails (a damaged usage map): refused, the program unharmed.
  EXPECT_FALSE(db.Open(Fixture("damaged.tdfx")));
  EXPECT_FALSE(db.IsOpen());
}

TEST(AccessDatabase, ReadingChangesNothingInTheFile) {
  QTemporaryDir dir;
  for (const char* name : {"sample.tdfx", "older.tdfx", "sample.sofx", "sample.dofx"}) {
    SCOPED_TRACE(name);
    const QString path = dir.filePath(name);
    ASSERT_TRUE(QFile::copy(Fixture(name), path));
    // One copy loses all write permission, which shows that reading needs none. The others stay
    // writable, so a stray write could succeed and would be caught below.
    const bool readOnly = QByteArray(name) == "older.tdfx";
    const auto permissions = readOnly ? QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther
                                      : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(path, permissions));
    QFile before(path);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray bytes = before.readAll();
    before.close();
    const QDateTime modified = QFileInfo(path).lastModified();
    // Read back and not taken from the constant, since Qt may report more flags than were set.
    const QFile::Permissions stored = QFile::permissions(path);

    TAccessDatabase db;
    ASSERT_TRUE(db.Open(path));
    const QStringList tables = db.TableNames();
    EXPECT_FALSE(tables.isEmpty());
    for (const QString& table : tables) EXPECT_NE(db.ReadTable(table), nullptr) << table.toStdString();
    // Closed before the comparison, so that a write made on closing would show as well.
    db.Close();
    TAccessDatabase inMemory;  // the same database from its bytes
    ASSERT_TRUE(inMemory.OpenData(bytes));
    EXPECT_EQ(inMemory.TableNames(), tables);
    QFile after(path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), bytes);
    EXPECT_EQ(QFileInfo(path).lastModified(), modified);
    EXPECT_EQ(QFile::permissions(path), stored);
    // Makes the copy writable again, as some systems refuse to delete a read-only file with its
    // directory.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
  }
}

}  // namespace
