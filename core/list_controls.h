#pragma once
// Filling of memos and list controls shared by the dialogs.
#include <QObject>
#include <QStringList>

class QPlainTextEdit;

// Empties the memo; when sl has lines the memo shows them from the first line and is made visible. The
// lines it already shows at the start and at the end that stay are kept, not written again.
void MemoFillWithSL(QPlainTextEdit* memo, const QStringList& sl);
// The same with the lines in one text, a newline between two lines (an empty text has none).
void MemoFillWithText(QPlainTextEdit* memo, const QString& text);

// While it lasts, the memo keeps what it shows for a fill to write over; at its end a memo that neither a
// fill nor any other writing touched is emptied, as a routine that writes nothing leaves it.
class TMemoRefill {
public:
  explicit TMemoRefill(QPlainTextEdit* memo);
  ~TMemoRefill();
  TMemoRefill(const TMemoRefill&) = delete;
  TMemoRefill& operator=(const TMemoRefill&) = delete;

private:
  friend void MemoFillWithSL(QPlainTextEdit* memo, const QStringList& sl);
  friend void MemoFillWithText(QPlainTextEdit* memo, const QString& text);
  static void Filled(QPlainTextEdit* memo);  // a fill of the memo has begun
  QPlainTextEdit* fMemo;
  TMemoRefill* fOuter;
  bool fFilled = false;
  QMetaObject::Connection fWritten;
};
