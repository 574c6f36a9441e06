#pragma once
// The daily files linked to the open one for the totals: each is opened as a document of its own through
// a mapper of its own, so that neither the open file's model nor its document nor the shared mapper is
// touched, and read within the link's date window.
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <stdexcept>

class TDateCollection;
class TDODataModelMapper;
class TFileUsedDO;

// A linked file that could not be read; names the file and the link it came through.
class ELinkedDailyFileError : public std::runtime_error {
public:
  ELinkedDailyFileError(const QString& AFileName, const QString& AFileKey, const QString& AReason);
  QString fFileName;
  QString fFileKey;  // the link's GUID
  QString fReason;
};

// The links of one type ("T" or "S") of the open file's list, in list order.
QList<TFileUsedDO*> LinkedFilesOfType(const QString& ATypeOf);
// The link with that GUID; null when none.
TFileUsedDO* LinkedFileFromKey(const QString& AFileKey);

// The link's file opened into a new mapper. Fails with ELinkedDailyFileError when the file cannot be read
// as a daily document (a missing file gives an empty mapper: callers skip links that are not available).
std::unique_ptr<TDODataModelMapper> OpenLinkedDailyFile(const TFileUsedDO& ALink);

// Each stored date of an opened linked file in the order of its date index, with the date's families
// indexed, that lies in the link's window (start and end dates included): the whole date and the
// "Day" text stored with it.
using TLinkedDateVisit = std::function<void(int ADate, const QString& ADay, TDateCollection& ADateData)>;
void ForEachLinkedDate(TDODataModelMapper& AMapper, const TFileUsedDO& ALink, const TLinkedDateVisit& AVisit);
