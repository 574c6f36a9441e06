#include "exchange/publish/published_names.h"

#include <QFileInfo>

#include "core/number_date_utils.h"

namespace {

bool AllDigits(const QString& AText) {
  for (const QChar c : AText)
    if (c < u'0' || c > u'9') return false;
  return true;
}

int Part(const QString& AStamp, int AFrom) { return AStamp.mid(AFrom, 2).toInt(); }

}  // namespace

QString TTITimetablePublishValidationForm::ExtractPublishDate(const QString& filename) { return filename.left(12); }

QString TTITimetablePublishValidationForm::ExtractStartDate(const QString& filename) { return filename.mid(13, 6); }

QString TTITimetablePublishValidationForm::ExtractFileName(const QString& fileName) { return fileName.mid(20); }

QDateTime TTITimetablePublishValidationForm::BuildDate(const QString& timestamp) {
  if ((timestamp.size() != 6 && timestamp.size() != 12) || !AllDigits(timestamp)) return {};
  const QDate date(2000 + Part(timestamp, 0), Part(timestamp, 2), Part(timestamp, 4));
  if (!date.isValid()) return {};
  if (timestamp.size() == 6) return QDateTime(date, QTime(0, 0));
  const QTime time(Part(timestamp, 6), Part(timestamp, 8), Part(timestamp, 10));
  if (!time.isValid()) return {};
  return QDateTime(date, time);
}

QString ChangePubFileExtention(const QString& APath) { return APath.left(APath.size() - 5) + QStringLiteral(".ptf9"); }

QString PublishedFileName(const QDateTime& APublished, const QDate& AStart, const QString& ATimetableFile) {
  return BuildTimeStamp(APublished, false) + '_' + BuildTimeStamp(QDateTime(AStart, QTime(0, 0)), true) + '_' +
         ChangePubFileExtention(QFileInfo(ATimetableFile).fileName());
}
