#pragma once
// The staff-viewer folder dialog: a folder, and a check box for also writing version-8.1 viewer files.
#include <QDialog>

class QCheckBox;
class QLineEdit;

class TCorvelleFolderBrowseF : public QDialog {
  Q_OBJECT
public:
  explicit TCorvelleFolderBrowseF(QWidget* parent = nullptr);

  void SetFolder(const QString& ACaption, const QString& AFolder, bool AShowCheckbox);
  QString GetFolder() const;

  QLineEdit* edtFolder = nullptr;
  QCheckBox* cbQVV8 = nullptr;
};
