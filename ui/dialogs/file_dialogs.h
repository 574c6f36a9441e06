#pragma once
// The file kinds of the suite with their dialog filters, and the shared open and save dialogs.
#include <QString>
#include <QStringList>

enum TFileFilter { NilTT, SO8, SO9, SOBoth, TD8, TD9, TDBoth, All, DO9, DO8, DOBoth, SOTD8Convert };

const QStringList& FileFilterExtensions(TFileFilter AFilter);  // the extensions a kind accepts
QString FileFilterAddedExtension(TFileFilter AFilter);         // the one a name without any gets
QString FileTypeOpenDialog(TFileFilter AFilter);  // "Description|pattern|..." as the dialogs take it

// The shared open and save dialogs; each answers the chosen path, or nothing when cancelled.
class TFilesF {
public:
  QString OpenDialog(const QString& AFilter, const QString& ATitle, const QString& AFileName,
                     const QString& AInitialDir);
  QStringList OpenDialogMultiSelect(const QString& AFilter, const QString& ATitle, const QString& AFileName,
                                    const QString& AInitialDir);
  // Every run of two spaces in the chosen path becomes one (one pass, left to right).
  QString SaveDialog(const QString& AFilter, const QString& ATitle, const QString& AFileName,
                     const QString& AInitialDir);
};
extern TFilesF* FilesF;
TFilesF* GetFilesF();  // FilesF, created when missing
void FreeFilesF();
