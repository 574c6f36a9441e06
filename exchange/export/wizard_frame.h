#pragma once
// The modal frame that the import, export, conversion and upload wizards share: a title strip, the page
// form of the running wizard, and Back, Next and Cancel.
#include <QDialog>

#include "core/task_names.h"

class QFrame;
class QLabel;
class QPushButton;
class QVBoxLayout;

enum TWizardType {
  wtConvert, wtSOImport, wtSOExport, wtTDImport, wtTDExport, wtVASS, wtDOImport, wtDOExport, wtUploadTDSDO,
  wtUploadPublishedTimetable, wtNil
};
extern TWizardType WizardType;  // the kind opened last; kept after the frame closes

class TWizardF : public QDialog {
public:
  explicit TWizardF(QWidget* AParent = nullptr);

  // Puts a page form between the strips; the forms not hosted are hidden.
  void HostPageForm(QWidget* AForm);
  // The task line at that width, as high as its wrapped text, whatever the page below asks for.
  void FitPageTask(int AWidth);

  QFrame* pnlTop = nullptr;
  QLabel* LblPageTitle = nullptr;
  QLabel* LblPageTask = nullptr;
  QFrame* pnlBottom = nullptr;
  QPushButton* BtnBack = nullptr;
  QPushButton* BtnNext = nullptr;
  QPushButton* BtnCancel = nullptr;

protected:
  void closeEvent(QCloseEvent* AEvent) override;
  void keyReleaseEvent(QKeyEvent* AEvent) override;
  void done(int AResult) override;

private:
  QVBoxLayout* fPages = nullptr;
};

extern TWizardF* WizardF;
void CreateWizardF(QWidget* AParent);
void FreeWizardF();

// Opens the wizard of the kind at that page and returns when the frame closes.
void WizardShow(TWizardType AKind, int ADefaultPageIndex);
bool CheckFileOpen(TModule AModule);
void ClickBack();
void ClickNext();
void CloseConnections();
void OnCloseResponse();
bool checkExportImport();
// Whether a wizard is open; CloseWizard ends it as Cancel does.
bool WizardShowing();
void CloseWizard();
