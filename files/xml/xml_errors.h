#pragma once
// The failures of the document bindings and their keyed collections. They travel to the handler of the
// operation that asked (a file reader, say), which reports them in its own words.
#include <QByteArray>
#include <QString>
#include <exception>

class EXMLError : public std::exception {
public:
  explicit EXMLError(const QString& message) : fMessage(message), fUtf8(message.toUtf8()) {}
  const QString& Message() const { return fMessage; }
  const char* what() const noexcept override { return fUtf8.constData(); }
  // Where in the file's bytes the element at fault starts; -1 when not known.
  qint64 SourceOffset() const { return fSourceOffset; }
  void SetSourceOffset(qint64 offset) { fSourceOffset = offset; }

private:
  QString fMessage;
  QByteArray fUtf8;
  qint64 fSourceOffset = -1;
};

// Why a read of the file failed, for the reader's message: the error's own words, with the line of the
// element at fault when it is known; empty for a failure that is not the file's.
QString ReadFailureReason(const std::exception& failure, const QString& fileName);

// A keyed collection asked for a key it lacks or a position outside its keys.
class EListError : public EXMLError {
public:
  using EXMLError::EXMLError;
};

// A document that cannot be loaded or bound.
class EXMLLoadError : public EXMLError {
public:
  using EXMLError::EXMLError;
};

// A field that holds no value of its type, or an element whose content is not a single text.
class EXMLConversionError : public EXMLError {
public:
  using EXMLError::EXMLError;
};

// A document that could not be written to its file.
class EXMLSaveError : public EXMLError {
public:
  using EXMLError::EXMLError;
};

class EXMLNodeError : public EXMLError {
public:
  using EXMLError::EXMLError;
};

inline constexpr char kItemNotFound[] = "Item not found";
// The look-up's failure with the key it was asked for, so that a reader's message names the missing record.
inline QString ItemNotFound(const QString& key) {
  return QStringLiteral("%1: no record has the ID \"%2\"").arg(QLatin1String(kItemNotFound), key);
}
inline constexpr char kArgumentOutOfRange[] = "Argument out of range";
