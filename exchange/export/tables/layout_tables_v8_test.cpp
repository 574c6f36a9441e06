// The version-8 layout tables where the fixture's golden files do not reach: rooms by site, rooms of a
// school of two sites, adjacent allocations, and the files of tables that have no rows.
#include <QFile>

#include "exchange/export/export_fixture_test.h"
#include "exchange/export/tables/layout_tables_v8.h"
#include "timetable/model/adjacent_allocation_td.h"
#include "timetable/model/misc_td.h"

namespace {

using LayoutTablesV8 = TExportFixtureTest;

// The split drops the empty piece after the last line break, so the size of the result is the
// header plus the rows; index 0 is the header.
QStringList Lines(const QString& APath) {
  return QString::fromLatin1(ExportTestBytes(APath)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

// Splits at every comma, even one inside quotes, so it suits only rows whose fields up to AIndex
// hold no comma. An index past the end gives an empty string.
QString Field(const QString& ALine, int AIndex) { return ALine.split(u',').value(AIndex).remove(u'"'); }

TEST_F(LayoutTablesV8, RoomsAreNumberedBySiteAndClassesWithoutARoomShowTheirSite) {
  fSalle->SetSiteNo(2);
  fLab->SetSiteNo(2);
  auto* hall = new TRoomTD("Hall", 3, 200, 1, "", "", "HL");
  RoomList()->Add(hall);
  // From two sites up, a class without a room shows "#" and its site number; with one site the
  // "#2" expected below would be an empty field.
  MiscTD->SetNoSites(2);
  fC2->SetRoom(nullptr);
  fC2->SetSiteNo(2);
  ASSERT_TRUE(ExportAllFileTypes(ftHTML, fFolder, false, 0)) << ExportFailure.toStdString();
  const QStringList rooms = Lines(fFolder + "/TRoom.htm");
  // The header and three rooms: the fixture's two, now on site 2, and the hall.
  ASSERT_EQ(rooms.size(), 4);
  EXPECT_EQ(Field(rooms[1], 1), "HL");  // site 1 first, whatever its order number
  EXPECT_EQ(rooms[1].section(u',', -1), "1");
  EXPECT_EQ(RoomList()->Item(0), fSalle);  // the list's order restored
  EXPECT_EQ(RoomList()->Item(2), hall);
  bool course = false, table = false;
  // The flags gather over all lines, so the test does not depend on which row holds the class.
  // Field indexes count from 0.
  for (const QString& line : Lines(fFolder + "/TCourse.htm")) course |= Field(line, 7) == "MA2" && Field(line, 3) == "#2";
  for (const QString& line : Lines(fFolder + "/TTable.htm")) table |= Field(line, 4) == "MA2" && Field(line, 5) == "#2";
  EXPECT_TRUE(course);
  EXPECT_TRUE(table);
}

TEST_F(LayoutTablesV8, AdjacentAllocationsAreRenumberedAndNeedTwoGroups) {
  auto* both = new TAdjacentAllocationTD("Both", "BO", "", 2, 1, 0, 0, 0, 0, 0, 5, false);
  auto* lone = new TAdjacentAllocationTD("Lone", "LO", "", 0, 0, 0, 0, 0, 0, 0, 9, false);
  auto* none = new TAdjacentAllocationTD("None", "NO", "", 0, 0, 0, 0, 0, 0, 0, 12, false);
  for (TAdjacentAllocationTD* a : {both, lone, none}) AdjacentAllocationTDList->Add(a);
  // Only the allocation with a single group gets no rows, but it still uses up a number: the three
  // become 1, 2 and 3, and the rows show 1 and 3.
  both->_ListGroups.Add(GroupList()->Item(0));
  both->_ListGroups.Add(GroupList()->Item(1));
  lone->_ListGroups.Add(GroupList()->Item(0));
  none->_ListGroups.Add(GroupList()->Item(0));
  none->_ListGroups.Add(GroupList()->Item(1));
  ASSERT_TRUE(ExportAllFileTypes(ftHTML, fFolder, false, 0));
  QStringList rows;  // without their new GUIDs
  for (const QString& line : Lines(fFolder + "/TAdjacentAlloc.htm").mid(1)) rows << line.section(u',', 1);
  EXPECT_EQ(rows, (QStringList{"\"1\",\"Both\",\"7A\",\"A\",-2,2", "\"1\",\"Both\",\"7B\",\"B\",-2,2",
                               "\"3\",\"None\",\"7A\",\"A\",0,0", "\"3\",\"None\",\"7B\",\"B\",0,0"}));
  EXPECT_EQ(lone->GetOrderNo(), 2);
  // Renumbering alters the model itself, so the export has to leave the list marked as changed.
  EXPECT_TRUE(AdjacentAllocationTDList->fChanged);
}

TEST_F(LayoutTablesV8, ATableWithoutRowsLeavesNoOlderFile) {
  // The older files must exist before the export runs. Two bear the names of tables without rows
  // in the fixture; the third belongs to no table and has to survive.
  for (const char* name : {"TBand.htm", "TNotYardDuty.htm", "Other.htm"}) {
    QFile file(fFolder + '/' + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("older");
  }
  ASSERT_TRUE(ExportAllFileTypes(ftHTML, fFolder, false, 0));
  EXPECT_FALSE(QFile::exists(fFolder + "/TBand.htm"));
  EXPECT_FALSE(QFile::exists(fFolder + "/TNotYardDuty.htm"));
  EXPECT_TRUE(QFile::exists(fFolder + "/Other.htm"));
  EXPECT_TRUE(QFile::exists(fFolder + "/TCompare.htm"));  // always written, its header alone
}

}  // namespace
