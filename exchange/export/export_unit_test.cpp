// The export run over names that outside readers find hard: quotes, separators, a line break and letters
// the Windows code page does not hold, every file read back by an RFC 4180 reader and by the import's own.
#include "exchange/export/export_unit.h"

#include <QDirIterator>
#include <QFile>
#include <QStringDecoder>

#include "core/csv.h"
#include "exchange/export/export_fixture_test.h"
#include "exchange/import/import_sources.h"
#include "platform/windows1252.h"
#include "testing/scripted_responder.h"

namespace {

const QString kHostile = QStringLiteral("Ngo \"Bo\", Jr; x|y\nline2");

class ExportOverHardNames : public TExportFixtureTest {
protected:
  void SetUp() override {
    TExportFixtureTest::SetUp();
    fNgo->SetFamilyName(kHostile);
    fNgo->SetName(kHostile);
    fLab->SetName(kHostile);
    StudentList()->Item(0)->SetName(kHostile);
    StudentList()->Item(0)->SetFamilyName(kHostile);
    // Two teachers whose codes differ only in letters outside the code page.
    for (const auto& [family, code, order] : {std::tuple{QStringLiteral("ابطحی"), QStringLiteral("ابط"), 4},
                                              std::tuple{QStringLiteral("ابطحن"), QStringLiteral("ابن"), 5}}) {
      auto* teacher = new TTeacherTD(family, QStringLiteral("Ali"), false, false, order, 0, 0, 0, 0, "", "", "", "", "",
                                     "", code, "");
      TeacherList()->AddTeacher(teacher);
    }
  }
};

// The file's text as a reader takes it: UTF-8 where it is valid, else the code page.
QString FileText(const QString& APath) {
  QString text;
  EXPECT_TRUE(ReadSourceText(APath, text)) << APath.toStdString();
  return text;
}

QChar DelimiterOf(const QString& AText) {
  const QString first = AText.section(QLatin1Char('\n'), 0, 0);
  return first.contains(QLatin1Char('\t')) ? QChar('\t') : first.count(u'|') > first.count(u',') ? QChar('|') : QChar(',');
}

}  // namespace

TEST_F(ExportOverHardNames, EveryFileReadsBackWithEachNameWholeAndNoNameLost) {
  const auto none = [] {};
  const std::pair<TFileType, std::function<void()>> kinds[] = {
      {ftAppleSchoolManager, [] { Responder().AnswerInput(QStringLiteral("LOC-1")); }},
      {ftAccelerus, none},
      {ftManageBac, none},
      {ftMarkBook, none},
      {ftSEQTA, none},
      {ftHumanEdge, none},
      {ftLearningField, none},
      {ftSYNERGY, none},
      {ftClassmate, none},
      {ftEdrolo, none},
      {ftLiteratu, none},
      {ftMyExtras, none},
      {ftVirtuoso, none},
      {ftReportMaker, none},
      {ftDESIRE2LEARN, [] { Responder().Answer(mrYes); }},
      {ftApp4Students, none},
      {ftSMReports, none},
      {ftParentTeacherOnLine, none},
      {ftReportCard3, none},
      {ftStudywiz, none},
      {ftGradeXpert, none},
  };
  for (const auto& [kind, script] : kinds) {
    SCOPED_TRACE(ExportKind(kind).Name);
    ExportFolder = TestEnvironment::NewTempFolder();
    script();
    ASSERT_TRUE(ExportTestDispatch(kind)) << ExportFailure.toStdString();
    int hostileSeen = 0;
    QDirIterator files(ExportFolder, QDir::Files);
    ASSERT_TRUE(files.hasNext());
    while (files.hasNext()) {
      const QString path = files.next();
      SCOPED_TRACE(path.toStdString());
      const QString text = FileText(path);
      // No character became "?": two different codes never read the same.
      EXPECT_FALSE(text.contains(u'?'));
      const QChar delimiter = DelimiterOf(text);
      QList<QStringList> records;
      QString error;
      ASSERT_TRUE(CsvReadAll(text, delimiter, records, &error)) << error.toStdString();
      QList<QStringList> imported;
      ASSERT_TRUE(ForEachDelimitedRecord(path, delimiter, [&](const QStringList& ARecord) {
        imported << ARecord;
        return true;
      }, &error)) << error.toStdString();
      EXPECT_EQ(imported, records);
      for (const QStringList& record : records)
        for (const QString& field : record) {
          // The name is one field, whatever the format made of its comma or line break; never two.
          if (field.contains(QLatin1String("Jr")) || field.contains(QLatin1String("line2"))) {
            EXPECT_TRUE(field.contains(QLatin1String("Ngo \"Bo\"")) && field.contains(QLatin1String("Jr")))
                << field.toStdString();
            ++hostileSeen;
          }
          EXPECT_FALSE(field.startsWith(QLatin1String(" Jr")) || field == QLatin1String("line2"));
        }
    }
    EXPECT_GT(hostileSeen, 0);
  }
}

// Before a code-page export the names it cannot hold are listed with what the files hold instead, and No
// writes nothing; a kind that holds every character asks nothing. (A school with more such names gets the
// first twelve and their count.)
TEST_F(ExportOverHardNames, NamesTheCodePageCannotHoldAreListedBeforeWriting) {
  const QStringList names = NamesOutsideCodePage();
  // A line as shown: left to right, the name isolated in it.
  const auto line = [](const QString& AName, const QString& AHeld) {
    return QStringLiteral("\u200E\u2066") + AName + QStringLiteral("\u2069  →  ") + AHeld;
  };
  EXPECT_TRUE(names.contains(line(QStringLiteral("ابطحی"), "&#1575;&#1576;&#1591;&#1581;&#1740;")))
      << names.join('\n').toStdString();
  EXPECT_TRUE(names.contains(line(QStringLiteral("ابن"), "&#1575;&#1576;&#1606;")));
  EXPECT_TRUE(names.contains(line(QStringLiteral("Wałęsa"), "Wa&#322;&#281;sa")));
  EXPECT_FALSE(names.join('\n').contains(QStringLiteral("Salle")));  // "é" is in the code page

  Responder().Answer(mrNo);
  EXPECT_FALSE(ConfirmNamesOutsideCodePage(ftMeetingTxt));
  EXPECT_TRUE(Responder().LastText().startsWith("The export files are written in the Windows code page"));
  EXPECT_TRUE(Responder().LastText().contains(names.first())) << Responder().LastText().toStdString();
  EXPECT_TRUE(Responder().LastText().endsWith("Proceed with export?"));
  for (const QString& name : names) EXPECT_TRUE(Responder().LastText().contains(name)) << name.toStdString();
  Responder().Answer(mrYes);
  EXPECT_TRUE(ConfirmNamesOutsideCodePage(ftMeetingTxt));
  const int asked = int(Responder().Texts().size());
  EXPECT_TRUE(ConfirmNamesOutsideCodePage(ftAppleSchoolManager));
  EXPECT_EQ(int(Responder().Texts().size()), asked);
}

// A timetable without yard duty areas (every school of the shared set) has no yard duty records: the export
// says so and writes nothing.
using ExportYardDutyRecords = TExportFixtureTest;
TEST_F(ExportYardDutyRecords, WithoutYardDutyAreasTheExportSaysWhyNothingWasWritten) {
  TBaseName* area = YardDutyAreaList()->Extract(fArea);
  ASSERT_EQ(YardDutyAreaList()->Count(), 0);
  EXPECT_FALSE(ExportTestDispatch(ftYardDutyRecords));
  EXPECT_EQ(ExportFailure, "The timetable has no yard duty areas, so it has no yard duty records to export. No file "
                           "was written.");
  EXPECT_TRUE(ExportTestListing(ExportFolder).isEmpty());
  YardDutyAreaList()->Add(area);
}
