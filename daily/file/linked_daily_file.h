#pragma once
// The daily files linked to the open one for the totals: found by type or key, and each opened as a
// document of its own, never through the open file's mapper.
#include <QList>
#include <QString>
#include <memory>
#include <stdexcept>

class TDODataModelMapper;
class TFileUsedDO;

// A linked file that could not be read.
class ELinkedDailyFileError : public std::runtime_error {
public:
  ELinkedDailyFileError(const QString& AFileName, const QString& AFileKey, const QString& AReason)
      : std::runtime_error(AReason.toStdString()), fFileName(AFileName), fFileKey(AFileKey), fReason(AReason) {}
  QString fFileName;
  QString fFileKey;  // the link's GUID
  QString fReason;
};

QList<TFileUsedDO*> LinkedFilesOfType(const QString& ATypeOf);  // "T" or "S", in list order
TFileUsedDO* LinkedFileFromKey(const QString& AFileKey);         // by the link's GUID
// The link's file in a new mapper; ELinkedDailyFileError when it is not a readable daily document.
std::unique_ptr<TDODataModelMapper> OpenLinkedDailyFile(const TFileUsedDO& ALink);
