/*
 * Tests the packed form against the fixture's data folder: first which names unpack, then a
 * complete load that must raise no message.
 */
#include "viewers/version81/packed_data_folder.h"

#include "testing/scripted_responder.h"
#include "viewers/version81/corvelle_test_fixture.h"

namespace corvelle {
namespace {

TEST(PackedDataFolder, OnlyThePublishedFileNamesUnpack) {
  const QByteArray packed = PackDataFolder(fixture::TestDataRoot() + "/data");
  // Three entries are added by hand: two names with folder parts, which must be dropped, and a
  // known name in other letter case, which must stay.
  const auto files = UnpackDataFolder(packed + "\x01../escape.txt\nx\x01NetFiles.Ini/../a\ny\x01nyarddty.TXT\nz");
  QStringList names;
  for (const auto& file : files) names << file.first;
  EXPECT_EQ(names.size(), 31);  // the fixture's 30 files and the last
  // Both spellings of this name remain, since unpacking keeps the case and does not merge
  // duplicates.
  EXPECT_TRUE(names.contains("NYarddty.txt"));
  EXPECT_TRUE(names.contains("NStudTT.txt"));
  EXPECT_FALSE(names.contains("Term Calendar.pdf"));
  EXPECT_EQ(names.back(), "nyarddty.TXT");
  EXPECT_EQ(files.back().second, "z");
  EXPECT_TRUE(UnpackDataFolder("no files at all\x01without a name end").isEmpty());
}

TEST(PackedDataFolder, TheFixtureLoadsWithoutAMessage) {
  // The date is fixed so that the result does not depend on the day of the run. Date and program
  // path are emptied again at the end because they outlast this test.
  SetToday(QDate(2024, 3, 4));
  LoadPackedDataFolder(PackDataFolder(fixture::TestDataRoot() + "/data"), TestEnvironment::NewTempFolder());
  EXPECT_TRUE(Responder().Requests().isEmpty()) << Responder().LastText().toStdString();
  EXPECT_EQ(TchrG, nullptr);
  SetToday(QDate());
  SetProgramFilePath(QString());
}

}  // namespace
}  // namespace corvelle
