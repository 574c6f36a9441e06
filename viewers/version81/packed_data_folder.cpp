/*
 * Packs a data folder into one byte string, unpacks it, and runs a whole load over the result.
 * Packing and unpacking both filter by the same list of names. LoadPackedDataFolder writes the
 * unpacked files into fresh Program and Data folders, creates the global objects, reads the files
 * and frees everything again.
 */
#include "viewers/version81/packed_data_folder.h"

#include <QDir>
#include <QFile>

#include "platform/windows1252.h"
#include "viewers/version81/global_objects.h"
#include "viewers/version81/published_files_loader.h"
#include "viewers/version81/run_environment.h"
#include "viewers/version81/viewer_project.h"

namespace corvelle {
namespace {

const char* const kNames[] = {
    "NetFiles.Ini",   "NSchoolName.txt", "NDayNames.txt", "NParamTT.txt",    "NTeachCF.txt",  "NETeachCF.txt",
    "NTeachType.txt", "NRoomCF.txt",     "NRClassCF.txt", "NClassCF.txt",    "NPupils.txt",   "NCorsDet.txt",
    "NYarDuty.txt",   "NUnSched.txt",    "NMeeting.txt",  "NUnAvail.txt",    "NParams.txt",   "NStudAct.txt",
    "NBulletn.txt",   "NTeachCh.txt",    "NRoomCh.txt",   "NStudCh.txt",     "NActivity.txt", "NYDActivity.txt",
    "NCanLess.txt",   "NYardDty.txt",    "NCanYD.txt",    "NTRTimeT.txt",    "NETRTimeT.txt", "NStudTT.txt",
    "NStudClass.txt"};

// The whole name has to match, so one with a folder part, such as "../escape.txt", is dropped
// before it can become part of a path.
bool KnownName(const QString& name) {
  for (const char* known : kNames)
    if (name.compare(QLatin1String(known), Qt::CaseInsensitive) == 0) return true;
  return false;
}

// Unbuffered writing makes a short write show in the returned count instead of at closing.
bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size();
}

}  // namespace

QList<QPair<QString, QByteArray>> UnpackDataFolder(const QByteArray& packed) {
  QList<QPair<QString, QByteArray>> files;
  // Bytes before the first \x01 are skipped, and a mark without a line end stops the unpacking.
  qsizetype at = packed.indexOf('\x01');
  while (at >= 0) {
    const qsizetype nameEnd = packed.indexOf('\n', at + 1);
    if (nameEnd < 0) break;
    const qsizetype next = packed.indexOf('\x01', nameEnd + 1);
    const QString name = QString::fromLatin1(packed.mid(at + 1, nameEnd - at - 1));
    // The bytes run up to the next \x01; for the last file the length -1 takes all that remain.
    if (KnownName(name)) files.append({name, packed.mid(nameEnd + 1, next < 0 ? -1 : next - nameEnd - 1)});
    at = next;
  }
  return files;
}

QByteArray PackDataFolder(const QString& folder) {
  QByteArray packed;
  // Sorting by name makes equal folders pack into equal bytes.
  for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name)) {
    if (!KnownName(name)) continue;
    QFile file(QDir(folder).filePath(name));
    if (!file.open(QIODevice::ReadOnly)) continue;
    packed += '\x01' + name.toLatin1() + '\n' + file.readAll();
  }
  return packed;
}

void LoadPackedDataFolder(const QByteArray& packed, const QString& workFolder) {
  const QDir work(workFolder);
  const QString program = work.filePath("Program");
  const QString data = work.filePath("Data");
  QDir().mkpath(program);
  QDir().mkpath(data);
  // Files left by an earlier run in the same work folder would otherwise be loaded along with the
  // new ones.
  for (const QString& folder : {program, data})
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) QFile::remove(folder + '/' + name);
  QByteArray settings = Platform::EncodeWindows1252("[QV File Locations]\r\nData Location=" + data + "\r\n");
  for (const auto& [name, bytes] : UnpackDataFolder(packed)) {
    if (name.compare("NetFiles.Ini", Qt::CaseInsensitive) == 0)
      settings += bytes;
    else
      WriteFile(QDir(data).filePath(name), bytes);
  }
  WriteFile(QDir(program).filePath("NetFiles.Ini"), settings);

  SetProgramFilePath(QDir(program).filePath("Corvelle.exe"));
  CreateCoreObjects();
  CreateObjectsG();
  ReadPublishedTextFiles();
  // The result is not needed, but the call must come before FreeObjectsG, which leaves PrjctG
  // null.
  PrjctG->SchoolName();
  FreeObjectsG();
  FreeCoreObjects();
}

}  // namespace corvelle
