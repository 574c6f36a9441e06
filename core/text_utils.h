#pragma once
// Text utilities: the name and code filter, space normalising, the cleaner of texts written into data
// files, export lines, codes from names, heads and tails around a marker, delimited fields, look-ups in
// lists of texts and small conversions. Positions are 1-based.
#include <QString>
#include <QStringList>

enum TDelimiter { Comma, Tab, Pipe, SemiColon };

// The filter every name and code passes: collapses triple spaces, removes blanks around a forward slash
// and replaces commas by blanks, reporting each rule as notes (ShowMessage false) or boxes (true).
QString StrCheck(const QString& st, bool ShowMessage);
QString StrChecked(const QString& st);  // the text StrCheck returns, without reporting
QString strTrim(const QString& st);
QString CleanStr(const QString& st);  // strTrim, then no character below 32 (XML 1.0 forbids them)
bool IsEmptyOrNil(const QString& st);

QString QualifyString(const QString& value, bool Quotations, int FormatType);
QString QualifyString_IgnoreEmptyStrings(const QString& value, bool Quotations, int FormatType);

QString CodeFromName(const QString& Name);
QString StrRemoveVowels(const QString& value);

QString strTailRemoveFirst(const QString& st, const QString& SubStr);
QString strTailRemove(const QString& st, const QString& SubStr);
QString strTailRetain(const QString& st, const QString& SubStr);
QString strTailRetainLastPos(const QString& st, const QString& SubStr);
QString strTailRetainLessFirst(const QString& st, const QString& SubStr);
QString strTailRemoveLast(const QString& st, const QString& SubStr);
int LastPos(const QString& SubStr, const QString& S);

bool DelimiterTest(QChar c, TDelimiter DelimiterType);
int strNoCharType(const QString& st, TDelimiter DelimiterType);
QString strCharType(const QString& st, TDelimiter DelimiterType, bool Tail, int DelimNo);
QString strMultine(const QString& st);
QStringList SplitStringListToIgnoreSpace(const QString& Avalue, QChar Adelimiter);
// Joins consecutive lines that differ only in their last field. The file is replaced only when the new
// content has been written completely; false when it cannot be read or written (the file is unchanged).
bool FileFlatToNonFlat(const QString& FileName);

int slIndexOf(const QStringList& sl, const QString& value);                // ASCII-caseless
int slIndexOfCaseSensitive(const QStringList& sl, const QString& value);   // exact
int stIndexOfCaseSensitive(const QStringList& sl, const QString& value);   // exact
int stIndexOfFromCol(const QStringList& sl, int acol, const QString& value);
void slAdd(QStringList& sl, const QString& st, bool AllowDuplicates);
QStringList& slInsertTop(QStringList& sl, const QString& st);
QString strFromSL(const QStringList& sl);
QString StringListToSentence(const QStringList& AStringList);

QString StrBoolean(bool value);
QString BooleanNoStr(bool value);
bool BooleanSetValue(const QString& BooleanStr);
QString GenderValue(const QString& value);
QString GenderValueO(const QString& value);
int NumberFromLetter(const QString& value);
QChar LetterFromNumber(int value);
QString PadNumber(int value);
QChar RandomChar();
QString strPlural(const QString& st);
QString ChangeCharAtStrPos(const QString& st, const QString& CharOld, const QString& CharNew, int CharPos);
QString DeleteCharAtStrPos(const QString& st, int CharPos);
QString RemoveExteraCharachters(const QString& FileName);
QString RemoveExteraCharachtersForPDF(const QString& FileName);
bool ValidateEmail(const QString& emailAddress);

// A pair "code,name": split at its first comma (all code without one); of the options module, shown in
// the current name format of options.
void SplitCodeAndName(const QString& st, QString& code, QString& name);
QString getNameListFormat(const QString& st);
