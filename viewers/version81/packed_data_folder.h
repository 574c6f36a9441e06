#pragma once
// A data folder packed into one byte string, for the loader's fuzz target and the fixtures made from its
// findings: each file is a line of "\x01", its name and "\n", followed by its bytes. Only the names of
// the published files and "NetFiles.Ini" unpack (letter case as written); anything else is dropped.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace corvelle {

QList<QPair<QString, QByteArray>> UnpackDataFolder(const QByteArray& packed);
QByteArray PackDataFolder(const QString& folder);

// Runs start-up over the packed files as the program would: "NetFiles.Ini" in a program folder below
// workFolder, its "Data Location" the data folder beside it (the packed settings file follows that
// line), the published files in the data folder; then frees everything again. Messages go to the
// installed modal responder.
void LoadPackedDataFolder(const QByteArray& packed, const QString& workFolder);

}  // namespace corvelle
