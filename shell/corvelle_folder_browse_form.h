#pragma once
// The staff-viewer folder dialog: a folder, and a check box for also writing version-8.1 viewer files,
// whose state is stored at once.
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

class TCorvelleFolderBrowseF : public QDialog {
  Q_OBJECT
public:
  explicit TCorvelleFolderBrowseF(QWidget* parent = nullptr);

  void SetFolder(const QString& ACaption, const QString& AFolder, bool AShowCheckbox);
  QString GetFolder() const;
  void BtnBrowseClick();
  void chkIncludeQVV8TextFilesClick();
  void FormShow();

  QLineEdit* Edit1 = nullptr;
  QPushButton* BtnBrowse = nullptr;
  QCheckBox* chkIncludeQVV8TextFiles = nullptr;
  QString Folder;

protected:
  void showEvent(QShowEvent* event) override;
};

// The dialog, modal over the active window: the chosen folder; empty when cancelled.
QString ExecCorvelleFolderBrowse(const QString& ACaption, const QString& AFolder, bool AShowCheckbox);
