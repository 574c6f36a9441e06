/*
 * Defines the single copies of the shared answer variables. Flags start false except
 * GlobalWarnBeforeDeleting, and a value stays until the next write, so a stale answer can be read.
 */
#include "core/global_values.h"

QString GlobalString;
QString GlobalString2;
int GlobalInteger = 0;
int GlobalDecimal = 0;
QDateTime GlobalDate;
bool GlobalBoolean = false;
bool GlobalBoolean2 = false;
int GlobalColumn = 0;
int GlobalRow = 0;
bool GlobalWarnBeforeDeleting = true;
bool GlobalActivePrint = false;
bool GlobaActivePrintAll = false;
bool GlobalActivePDF = false;
bool GlobalActivePDFAll = false;
bool GlobalActiveEmail = false;
bool Bulletins = false;
int GlobalEmailsCount = 0;
QString GlobalDefaultPrinterName;
QString GlobalZipFileName;
QStringList GlobalZipFilesList;
QString GlobalSelectDateAndTime;
