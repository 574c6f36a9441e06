// The import wizard's pages in their frame, stepped as the user steps them, on an open timetable and an
// open options file without records.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>

#include "core/project.h"
#include "core/reg_core.h"
#include "exchange/export/wizard_frame.h"
#include "exchange/import/import_fields.h"
#include "exchange/import/import_readers.h"
#include "exchange/import/import_unit.h"
#include "exchange/import/wizard_import_form.h"
#include "exchange/links/harrowgate_form.h"
#include "exchange/links/sentral_import_export.h"
#include "platform/client_data_set.h"
#include "platform/zip_writer.h"
#include "platform/registry.h"
#include "testing/scripted_responder.h"
#include "testing/source_files.h"
#include "testing/test_environment.h"

using namespace ImportUnit;

class WizardImport : public testing::Test {
protected:
  void SetUp() override {
    Project = new TProject;
    Project->SetModule(TD);
    RegCore = new TRegCore;
    fFolder = TestEnvironment::NewTempFolder();
    Project->fFileTD = fFolder + "/School.tdf9";
    Project->fFileSO = fFolder + "/School.sof9";
    CreateWizardF(nullptr);
    CreateWizardImportF(WizardF);
  }
  void TearDown() override {
    FreeWizardF();
    delete RegCore;
    RegCore = nullptr;
    delete Project;
    Project = nullptr;
  }
  // Runs the wizard of the kind; the steps are taken inside its modal run.
  void Run(TWizardType AKind, const std::function<void(TWizardImportF*)>& ASteps) {
    Responder().AnswerWith([&](const TModalRequest&) {
      ASteps(WizardImportF);
      TModalReply reply;
      reply.modalResult = mrCancel;
      return reply;
    });
    WizardShow(AKind, 0);
  }
  void SelectInfoType(TWizardImportF* AForm, const QString& ACaption) {
    QListWidget* list = AForm->lbInfoTypeImport;
    list->setCurrentRow(list->row(list->findItems(ACaption, Qt::MatchExactly).first()));
  }
  void ChooseInfoType(TWizardImportF* AForm, const QString& ACaption) {
    SelectInfoType(AForm, ACaption);
    AForm->InfoTypeImportClick();
  }
  void Choose(TWizardImportF* AForm, const QString& ACaption) {
    AForm->cbFileTypeImport->setCurrentIndex(AForm->cbFileTypeImport->findText(ACaption));
    AForm->FileTypeImportClick();
  }
  // The teachers' import as far as the file page, with the file of the type chosen.
  void ChooseTeachersFile(TWizardImportF* AForm, const QString& AFileType, const QString& APath) {
    ChooseInfoType(AForm, "Teachers");
    AForm->PageNext();
    Choose(AForm, AFileType);
    AForm->PageNext();
    AForm->ChooseImportFile(APath);
  }
  QString fFolder;
};

TEST_F(WizardImport, TheFilePageWaitsForAFileOfTheTypeAndBackFromTheFieldsClosesTheSource) {
  const QString text = fFolder + "/Staff.TXT";
  QFile file(text);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("Code\tName\r\nT1\tAnn\r\n");
  file.close();
  Run(wtTDImport, [&](TWizardImportF* form) {
    EXPECT_EQ(WizardF->windowTitle(), "Timetable File Import Wizard");
    EXPECT_EQ(form->lbInfoTypeImport->currentItem()->text(), "Period Details");
    ChooseInfoType(form, "Teachers");
    EXPECT_EQ(InfoType, itTeachersTD);
    form->PageNext();
    Choose(form, "CSV file (*.csv)");
    form->PageNext();
    EXPECT_EQ(WizardF->LblPageTitle->text(), "Select File to Import");
    EXPECT_FALSE(WizardF->BtnNext->isEnabled());
    form->ChooseImportFile(text);  // a text file is not a CSV file
    EXPECT_FALSE(WizardF->BtnNext->isEnabled());
    form->PageBack();
    Choose(form, "Text file (*.txt)");
    form->PageNext();
    form->ChooseImportFile(text);
    EXPECT_TRUE(WizardF->BtnNext->isEnabled());
    form->PageNext();
    EXPECT_EQ(form->pcImport->currentIndex(), TWizardImportF::tsDelimiterImport);
    form->rgDelimiterClickResponse();
    form->PageNext();
    EXPECT_EQ(form->pcImport->currentIndex(), TWizardImportF::tsFieldNamesImport);
    EXPECT_EQ(form->lblFieldName->text(), "Teacher Code");
    ASSERT_TRUE(ADOTableWiz);
    form->PageBack();
    EXPECT_EQ(form->pcImport->currentIndex(), TWizardImportF::tsBrowseImport);
    EXPECT_FALSE(ADOTableWiz);
    EXPECT_EQ(FieldMatchNo, 0);
  });
  EXPECT_FALSE(WizardShowing());
  EXPECT_TRUE(ImportFile.isEmpty());
  // The file type chosen last is remembered for the module.
  TRegistry reg;
  reg.OpenKey("\\Software\\Marlowick\\Kestrane\\Settings", false);
  EXPECT_EQ(reg.ReadString("Import TD File Type Text"), "Text file (*.txt)");
}

TEST_F(WizardImport, GridInTheOptionsModuleCanComeOnlyFromAnOptionsFile) {
  Project->SetModule(SO);
  Run(wtSOImport, [&](TWizardImportF* form) {
    EXPECT_EQ(WizardF->windowTitle(), "Student File Import Wizard");
    SelectInfoType(form, "Grid");
    form->GetInfoType();
    form->SetFileTypes();
    Responder().Answer(mrOk);  // said on entering the file-type page
    form->PageNext();
    EXPECT_EQ(form->cbFileTypeImport->currentText(), "Zarered Iderovu V9 file (*.sof9)");
    EXPECT_EQ(FileTypeImport, ftSOF9);
  });
  EXPECT_EQ(Responder().Requests().back().text, "You can import Grid records from *.sof9 files only.");
}

// The Sentral connection is asked for on its own page; Next runs Harrowgate, whose archive's CSV becomes the
// file to import, and the download folder goes when the wizard closes.
TEST_F(WizardImport, SentralDownloadsTheKindsFileThroughHarrowgate) {
  const QString bin = TestEnvironment::NewTempFolder();
  SetHarrowgateFolder(bin);
  QString error;
  ASSERT_TRUE(Platform::WriteZipFile(bin + "/download.zip", {{"Teachers.csv", "Code,Name\r\nT1,Ann\r\n", {}, {}}},
                                     Platform::TZipLevel::Default, &error));
  QFile program(HarrowgateProgram());
  ASSERT_TRUE(program.open(QIODevice::WriteOnly));
  program.write(("#!/bin/sh\necho fetched\ncp '" + bin + "/download.zip' \"$8/_kestrane_data_impport.zip\"\n").toUtf8());
  program.close();
  program.setPermissions(program.permissions() | QFileDevice::ExeOwner);
  RegCore->fSentralServerURL = "https://sentral.example/api";
  QString download;
  Run(wtTDImport, [&](TWizardImportF* form) {
    ChooseInfoType(form, "Teachers");
    form->PageNext();
    Choose(form, "Sentral");
    form->PageNext();
    EXPECT_EQ(form->pcImport->currentIndex(), TWizardImportF::tsSentralConnection);
    EXPECT_EQ(form->edtSentralURL->text(), "https://sentral.example/api");
    EXPECT_FALSE(WizardF->BtnNext->isEnabled());
    form->edtSentralSchoolID->setText("1234");
    form->edtSentralAuthKey->setText("secret");
    form->edtSentralYear->setText("2027");
    EXPECT_TRUE(WizardF->BtnNext->isEnabled());
    Responder().AnswerWith([](const TModalRequest& ARequest) {
      TModalReply reply;
      reply.modalResult = ARequest.form->exec();  // closes itself on exit code 0
      return reply;
    });
    form->PageNext();
    download = SentralDownloadFolder();
    EXPECT_EQ(form->pcImport->currentIndex(), TWizardImportF::tsDelimiterImport);
    EXPECT_EQ(ImportFile, download + "/Teachers.csv");
    EXPECT_EQ(RegCore->fSentralSchoolID, "1234");
    WizardF->BtnCancel->click();
  });
  EXPECT_FALSE(WizardShowing());
  EXPECT_FALSE(download.isEmpty());
  EXPECT_FALSE(QDir(download).exists());
  FreeHarrowgateF();
  SetHarrowgateFolder(QString());
}

// A table read from a LISS server shows its columns as wide as their names plus 10, at least 50, however
// long the values; a table from a file is sized to its contents.
TEST_F(WizardImport, ColumnsAreAsWideAsTheirNamesWhateverTheValues) {
  const QString longValue = QStringLiteral("A family name much longer than any heading");
  const QFontMetrics metrics(WizardImportF->font());
  const int nameWide = metrics.horizontalAdvance("TeacherFamilyNameAsWritten") + 10;
  for (TFileType type : {ftLISSCompassImport, ftLISSiWiseImport, ftCSV, ftTxt, ftTDF9}) {
    SCOPED_TRACE(int(type));
    FileTypeImport = type;
    ADOTableWiz = std::make_unique<TClientDataSet>(QStringList{"ID", "TeacherFamilyNameAsWritten"});
    ADOTableWiz->AppendRecord({longValue, longValue});
    WizardImportF->pcImport->setCurrentIndex(TWizardImportF::tsFieldNamesImport);
    WizardImportF->SetDBGrid();
    ASSERT_EQ(WizardImportF->DBGrid1->columnCount(), 2);
    EXPECT_EQ(WizardImportF->DBGrid1->columnWidth(0), 50);  // a name narrower than 40 pixels
    EXPECT_EQ(WizardImportF->DBGrid1->columnWidth(1), nameWide);
  }
  ADOTableWiz.reset();
  FileTypeImport = ftExcel;
}

// A source of field names only sends the user back to the file page; one with a record goes on.
TEST_F(WizardImport, AnEmptySourceGoesBackToTheFilePage) {
  struct TCase {
    QByteArray text;
    int page;
  } cases[] = {{"Code\tName\r\n", TWizardImportF::tsBrowseImport},
               {"Code\tName\r\nT1\tAnn\r\n", TWizardImportF::tsDelimiterImport}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    const QString path = fFolder + "/Staff.txt";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(c.text);
    file.close();
    Responder().Reset();
    Run(wtTDImport, [&](TWizardImportF* form) {
      ChooseTeachersFile(form, "Text file (*.txt)", path);
      if (c.page == TWizardImportF::tsBrowseImport) Responder().Answer(mrOk);
      form->PageNext();
      EXPECT_EQ(form->pcImport->currentIndex(), c.page);
      EXPECT_EQ(ADOTableWiz != nullptr, c.page != TWizardImportF::tsBrowseImport);
      EXPECT_TRUE(WizardF->BtnNext->isEnabled());
    });
    EXPECT_EQ(Responder().Texts().contains("The file contained no records."), c.page == TWizardImportF::tsBrowseImport);
  }
}

// A damaged workbook (a copy of the fixture with one bit flipped, which libfreexl lists with no worksheet)
// is refused with the reason and sends the user back to the file page, instead of an empty worksheet page.
TEST_F(WizardImport, ADamagedWorkbookIsRefusedWithTheReason) {
  QFile source(SourceTreeFile("testdata/import/teachers.xls"));
  ASSERT_TRUE(source.open(QIODevice::ReadOnly));
  QByteArray bytes = source.readAll();
  bytes[1268] = char(bytes[1268] ^ 1);
  const QString path = fFolder + "/Staff.xls";
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
  file.close();
  Responder().Reset();
  Run(wtTDImport, [&](TWizardImportF* form) {
    ChooseTeachersFile(form, "Excel file (*.xls, *.xlsx)", path);
    Responder().Answer(mrOk);
    form->PageNext();
    EXPECT_EQ(form->pcImport->currentIndex(), TWizardImportF::tsBrowseImport);
    EXPECT_EQ(form->cbWorksheet->count(), 0);
    EXPECT_FALSE(ADOTableWiz);
    EXPECT_TRUE(WizardF->BtnNext->isEnabled());
  });
  EXPECT_EQ(Responder().LastText(),
            "The program was unable to open the workbook: the workbook is damaged: it lists no worksheet.");
}
