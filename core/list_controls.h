#pragma once
// Filling of memos and list controls shared by the dialogs.
#include <QStringList>

class QPlainTextEdit;

// Empties the memo; when sl has lines the memo shows them from the first line and is made visible.
void MemoFillWithSL(QPlainTextEdit* memo, const QStringList& sl);
