#pragma once
// The file viewer: the open data file of the current module, shown as text. Nothing in the file is
// interpreted: no stylesheet is applied and no reference it holds is fetched.
#include <QDialog>

class QPlainTextEdit;

class TViewFileF : public QDialog {
  Q_OBJECT
public:
  explicit TViewFileF(QWidget* parent = nullptr);

  // Takes the current module's open file: its path as the caption, its text in the viewer.
  void FormActivate();

  QPlainTextEdit* WebBrowser1 = nullptr;
};

// The text a data file shows in the viewer; empty for a missing or unreadable file.
QString ViewFileText(const QString& APath);
// Shows the viewer for the current module's open file.
void ShowViewFileForm();
