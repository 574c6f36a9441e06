#pragma once
// Result variables shared by the dialogs of all modules: input boxes, questions and pickers leave
// their answers here for the caller to read.
#include <QDateTime>
#include <QString>
#include <QStringList>

extern QString GlobalString;
extern QString GlobalString2;
extern int GlobalInteger;
extern int GlobalDecimal;          // hundredths
extern QDateTime GlobalDate;
extern bool GlobalBoolean;
extern bool GlobalBoolean2;
extern int GlobalColumn;
extern int GlobalRow;
extern bool GlobalWarnBeforeDeleting;
extern bool GlobalActivePrint;
extern bool GlobaActivePrintAll;
extern bool GlobalActivePDF;
extern bool GlobalActivePDFAll;
extern bool GlobalActiveEmail;
extern bool Bulletins;  // raised while the daily bulletin is printed
extern int GlobalEmailsCount;
extern QString GlobalDefaultPrinterName;
extern QString GlobalZipFileName;
extern QStringList GlobalZipFilesList;  // the files to zip for support
extern QString GlobalSelectDateAndTime;  // a date or time a picker hands to its caller
