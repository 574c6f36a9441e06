#pragma once
// Verified saving of the version-9 data files. Before a document is written, what is about to be written
// is kept (for a network destination a local copy and its MD5 digest, otherwise the bytes in memory);
// after the write the file is compared with it and the user is offered a copy when they differ.
#include <QByteArray>
#include <QString>

class QIODevice;
class TXMLDocument;

extern QString LocalFileName;         // local copy of the last document saved to a network path
extern QString UncFileContent;        // MD5 digest of that copy
extern QString BackupfolderLocation;  // folder of the local copies, ending in "/MapDriveFiles/"
extern QByteArray msSource;           // the document's bytes as they were about to be saved locally
extern QByteArray msDestination;      // the saved file read back

bool IsUncPath(const QString& UncPath);
QString ConvertToUNCPath(const QString& MappedDrive);
bool IsUNCOrNetworkPath(const QString& path);

void CheckIfBackupfolderIsUNC();
bool SaveUncToLocal(const QString& FileName);

// Keeps what is about to be written to FileName; false when that fails (the caller then does not save).
bool KeepUncFileContent(const QByteArray& Content, const QString& FileName);
bool KeepUncFileContent(const TXMLDocument& Content, const QString& FileName);
// Compares the file just written with what was kept and offers a copy of the data when they differ.
void IsUncFileContentSaved(const QString& FileName);

bool StreamsAreIdentical(QIODevice& StreamSource, QIODevice& StreamDestination);
QString GetFileMD5(const QString& filename);
