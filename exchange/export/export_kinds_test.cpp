#include "exchange/export/export_kinds.h"

#include <gtest/gtest.h>

#include <QSet>

#include "exchange/export/export_unit.h"

// One row per kind, in the enumeration's order; every text maps back to its kind, and the module lists
// hold what they offer, sorted without regard to case.
TEST(ExportKinds, TheTableCoversEveryKindAndEveryTextMapsToIt) {
  ASSERT_EQ(ExportKinds().size(), FileTypeCount);
  QSet<QString> texts;
  for (int i = 0; i < FileTypeCount; ++i) {
    const TExportKind& kind = ExportKinds().at(i);
    EXPECT_EQ(int(kind.Kind), i) << kind.Name;
    for (const TExportCaption& caption : kind.Captions) {
      EXPECT_EQ(FileTypeFromCaption(caption.Text), kind.Kind) << caption.Text.toStdString();
      EXPECT_FALSE(texts.contains(caption.Text));
      texts.insert(caption.Text);
    }
  }
  EXPECT_EQ(FileTypeFromCaption("aschool"), ftNilExport);  // exact comparison
  EXPECT_EQ(FileTypeFromCaption("LISS"), ftLISSiWise);     // stored only
  EXPECT_EQ(SaasyanCaption().size(), 60);
  EXPECT_EQ(FileTypeFromCaption(SaasyanCaption()), ftLISSSaasyan);

  EXPECT_EQ(ExportCaptions(SO), QStringList({"CSV files (*.csv)", "Excel (*.xls)", "Text files (*.txt)"}));
  EXPECT_EQ(ExportCaptions(DOM).size(), 16);
  const QStringList td = ExportCaptions(TD);
  EXPECT_EQ(td.size(), 91);
  for (int i = 1; i < td.size(); ++i) EXPECT_LE(td[i - 1].compare(td[i], Qt::CaseInsensitive), 0);
  for (const char* storedOnly : {"HTML files (*.htm)", "Kamar", "LMBR", "LISS", "RMIntegrisG2"})
    EXPECT_FALSE(td.contains(storedOnly)) << storedOnly;
  EXPECT_TRUE(ExportCaptions(DOM).contains("SIMON Timetable"));
  EXPECT_FALSE(td.contains("SIMON Timetable"));
}

TEST(ExportKinds, LissKindsTellBrackwellTheWizardsSystemWords) {
  struct TCase {
    TFileType Kind;
    const char* System;
    bool Json;
  } const cases[] = {{ftLISSWonde, "wonde", true},   {ftLISSiWise, "iWise", false}, {ftLISSCompass, "Compass", false},
                     {ftLISS, "iWise", false},        {ftLISSSaasyan, "Saasyan", false}, {ftLISSTASS, "tass", true},
                     {ftLISSJSON, "tass", true},      {ftLISSPCSchool, "pcschool", true}};
  for (const TCase& c : cases) {
    EXPECT_TRUE(IsLissKind(c.Kind));
    EXPECT_EQ(BrackwellCallOf(c.Kind).System, QString::fromLatin1(c.System)) << c.System;
    EXPECT_EQ(BrackwellCallOf(c.Kind).Json, c.Json) << c.System;
  }
  EXPECT_FALSE(IsLissKind(ftSchoolBox));
}

// The kinds of the timetable list whose exporters come later; each answers "This export is not available
// yet." until its issue adds its exporter to the table.
TEST(ExportKinds, TheTimetableKindsStillToComeAreListed) {
  QStringList later;
  for (const TExportKind& kind : ExportKinds())
    if (!ExportAvailable(kind.Kind, TD)) later << QString::fromLatin1(kind.Name);
  EXPECT_FALSE(later.contains("ftaSchool"));
  EXPECT_FALSE(later.contains("ftMeetingTxt"));
  EXPECT_FALSE(later.contains("ftYardDutyRecords"));
  EXPECT_FALSE(later.contains("ftLISSCompass"));  // handed to Brackwell, not dispatched
  EXPECT_FALSE(later.contains("ftEdumate"));
  EXPECT_FALSE(later.contains("ftTASS"));
  EXPECT_FALSE(later.contains("ftExcel"));
  EXPECT_FALSE(later.contains("ftSentral"));
  EXPECT_FALSE(later.contains("ftMicroSoftTeamsForEducation"));
  RecordProperty("later_kinds", later.join(' ').toStdString());
  std::printf("Export kinds still to come (%d): %s\n", int(later.size()), qPrintable(later.join(", ")));
}
