#pragma once
// The import wizard stepped as the user steps it, for the road tests: the kind, the file type, the file,
// then the comparison page, where the changes and then any new records are imported.
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <functional>

#include "exchange/export/wizard_frame.h"
#include "exchange/import/wizard_import_form.h"
#include "testing/scripted_responder.h"

// AOpen opens the wizard (a task button or WizardShow); AFileType empty for a kind whose file type is forced
// (its notice is answered). AAtComparison checks the comparison page. Answers the texts of every request
// and whether the comparison page was reached.
inline bool ImportThroughWizardForTests(const QString& AKind, const QString& AFileType, const QString& AFile,
                                        const std::function<void(TWizardImportF*)>& AAtComparison,
                                        const std::function<void()>& AOpen, QStringList& ATexts) {
  bool compared = false;
  Responder().AnswerWith([&](const TModalRequest&) {
    TWizardImportF* form = WizardImportF;
    const int row = int(form->lbInfoTypeImport->row(form->lbInfoTypeImport->findItems(AKind, Qt::MatchExactly).value(0)));
    EXPECT_GE(row, 0) << AKind.toStdString();
    form->lbInfoTypeImport->setCurrentRow(row);
    form->InfoTypeImportClick();
    if (AFileType.isEmpty()) Responder().Answer(mrOk);  // "... can be imported from another ... file only."
    form->PageNext();
    if (!AFileType.isEmpty()) {
      form->cbFileTypeImport->setCurrentIndex(form->cbFileTypeImport->findText(AFileType));
      form->FileTypeImportClick();
    }
    form->PageNext();
    form->ChooseImportFile(AFile);
    form->PageNext();
    EXPECT_EQ(form->pcImport->currentIndex(), TWizardImportF::tsImport);
    AAtComparison(form);
    WizardF->resize(760, 640);
    if (const QString folder = qEnvironmentVariable("KESTRANE_SHOT_DIR"); !folder.isEmpty())
      WizardF->grab().save(QDir(folder).filePath("import_" + AKind.toLower().replace(' ', '_') + ".png"));
    compared = true;
    // "Import completed. Close Wizard?": No after the changes while new records are left.
    const bool newLeft = form->BtnImportNew->isEnabled();
    Responder().Answer(newLeft ? mrNo : mrYes);
    form->BtnImportChanges->click();
    if (newLeft) {
      Responder().Answer(mrYes);
      form->BtnImportNew->click();
    }
    TModalReply reply;
    reply.modalResult = mrCancel;
    return reply;
  });
  AOpen();
  ATexts.clear();
  for (const TModalRequest& request : Responder().Requests()) ATexts << request.text;
  return compared;
}
