#pragma once
// The photo settings the viewer works with, the photo file of a person's code, the look-ups from a list
// cell to a student and from a student to the text under a photo, and the "Photo Settings" dialog.
#include <QDialog>
#include <QString>

class QComboBox;
class QLineEdit;
class QSpinBox;

namespace corvelle {

int PhotoScaleCode();
int PhotoGreyscale();
QString FindPhotoFile(const QString& Code);
QString StudentCodeFromName(const QString& name);
int StudentNumberFromListText(const QString& text);
QString StudentFieldText(int StdntNo, const QString& caption);
void EditPhotoSettings();

// The print dialog's copy of the students per row, read by the photo grid export.
int ExportStudentsPerRow();
void SetExportStudentsPerRow(int count);

class TGPhotoSettingsF : public QDialog {
  Q_OBJECT
public:
  explicit TGPhotoSettingsF(QWidget* parent = nullptr);
  ~TGPhotoSettingsF() override;
  QLineEdit* lbledtPhotoLocation = nullptr;
  QComboBox* cbPhotoSize = nullptr;
  QComboBox* cbStudentInfo = nullptr;
  QSpinBox* sePerRow = nullptr;
  QComboBox* cbColour = nullptr;
};

extern TGPhotoSettingsF* GPhotoSettingsF;

}  // namespace corvelle
