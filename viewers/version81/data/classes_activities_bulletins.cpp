#include "viewers/version81/data/classes_activities_bulletins.h"

#include <QFileInfo>

#include "viewers/version81/data/periods_days.h"
#include "viewers/version81/data/teachers_rooms_classes.h"
#include "viewers/version81/data/text_files.h"
#include "viewers/version81/data/text_helpers.h"
#include "viewers/version81/global_objects.h"
#include "viewers/version81/ui/item_list.h"
#include "viewers/version81/ui/tasks.h"
#include "viewers/version81/viewer_project.h"
#include "viewers/version81/viewer_settings.h"

namespace corvelle {

// Roll-class and class pairs.

void TClssG::ReadNCorsDet(const QStringList& sl) {
  ReadRecords(sl, fRecs, false, [](const TFields& f, TRec& rec) {
    rec.RCCode = f.Text(1, 15);
    rec.ClassCode = f.Text(2, 15);
  });
}

bool TClssG::FindTTFullNamesListing() const {
  if (!Prjct || !RegG) return false;
  switch (Prjct->TaskQV()) {
    case TTaskQV::TeacherTT:
    case TTaskQV::TeacherTTD: return RegG->ShowFullClassNames() || RegG->ShowFullRoomNames();
    case TTaskQV::RoomTT:
    case TTaskQV::RoomTTD: return RegG->ShowFullTeacherNames() || RegG->ShowFullClassNames();
    case TTaskQV::StudentTT:
    case TTaskQV::StudentTTD:
      return RegG->ShowFullTeacherNames() || RegG->ShowFullRoomNames() || RegG->ShowFullClassNames();
    default: return false;
  }
}

// Cancelled lessons.

void TClssCnclG::ReadNCanLess(const QStringList& sl) {
  ReadRecords(sl, fRecs, false, [](const TFields& f, TRec& rec) {
    rec.PeriodNo = f.StrictInteger(1);
    rec.RollClassCode = f.Text(2, 15);
    rec.TeacherCode = f.Text(3, 15);
    rec.ClassCode = f.Text(4, 15);
    rec.RoomCode = f.Text(5, 15);
    TchrG->SetChangesToday(TchrG->FindNumberFromName(rec.TeacherCode, false), true);
    RmG->SetChangesToday(RmG->FindNumberFromName(rec.RoomCode, false), true);
  });
}

bool TClssCnclG::FindIfTeacherClassCancelled(const QString& RCCode, const QString& ClssCode,
                                             const QString& TchrCode, int PrdNo) const {
  for (const TRec& rec : fRecs)
    if (rec.PeriodNo == PrdNo && rec.RollClassCode == RCCode && rec.ClassCode == ClssCode &&
        rec.TeacherCode == TchrCode)
      return true;
  return false;
}

bool TClssCnclG::FindIfRoomClassCancelled(const QString& RCCode, const QString& ClssCode, const QString& RmCode,
                                          int PrdNo) const {
  for (const TRec& rec : fRecs)
    if (rec.PeriodNo == PrdNo && rec.ClassCode == ClssCode && rec.RoomCode == RmCode &&
        (RCCode.isEmpty() || rec.RollClassCode == RCCode))
      return true;
  return false;
}

bool TClssCnclG::FindIfStudentClassCancelled(const QString& RCCode, const QString& ClssCode, int PrdNo) const {
  for (const TRec& rec : fRecs)
    if (rec.PeriodNo == PrdNo && rec.RollClassCode == RCCode && rec.ClassCode == ClssCode) return true;
  return false;
}

// Calendar activities.

void TCAG::ReadNStudAct(const QStringList& sl) {
  if (sl.isEmpty()) return;
  fNoRecords = 0;
  SetLengthArray1D(pRec, 0);
  TFields fields;
  for (qsizetype i = 1; i < sl.size(); ++i) {
    fields.Split(sl.at(i));
    if (FindNumberFromName(fields.Field(2), false) != 0) continue;
    TRec rec;
    rec.Name = fields.Text(1, 60);
    rec.Code = fields.Text(2, 15);
    rec.StartPeriod = fields.Text(4, 60);
    rec.EndPeriod = fields.Text(5, 60);
    ++fNoRecords;
    SetLengthArray1D(pRec, fNoRecords);
    pRec[fNoRecords] = rec;
  }
}

QString TCAG::ListName(int ActvNo, bool FullName) const {
  return FullName ? Name(ActvNo) + " / " + Code(ActvNo) : Code(ActvNo);
}

int TCAG::FindNumberFromName(const QString& value, bool FullName) const {
  if (!value.isEmpty())
    for (int n = 1; n <= fNoRecords; ++n) {
      const TRec& rec = pRec.at(n);
      if (FullName ? SameTextAZ(rec.Name, value) || SameTextAZ(ListName(n, true), value) : SameTextAZ(rec.Code, value))
        return n;
    }
  return fTheNumber;
}

void TCAG::FillComboWithNames(TItemList& cb, bool FullName) const {
  cb.Clear();
  for (int n = 1; n <= fNoRecords; ++n) AddToComboOnce(cb, ListName(n, FullName));
  cb.SetItemIndex(TheNumber() - 1);
}

// Bulletins.

void TBlltnG::ReadNBulletn(const QStringList& sl) {
  if (sl.size() <= 1) return;
  fNoRecords = 0;
  for (qsizetype i = 1; i < sl.size(); ++i) {
    const QString& line = sl.at(i);
    if (line.size() < 3 || !line.startsWith(u'$') || !line.endsWith(u'?')) continue;
    ++fNoRecords;
    SetLengthArray1DString(fName, fNoRecords);
    fName[fNoRecords] = line.mid(1, line.size() - 2);
  }
  if (fNoRecords == 0) return;
  ++fNoRecords;
  SetLengthArray1DString(fName, fNoRecords);
  InsertArray1DString(fName, 1);
  fName[1] = "Bulletin Summary (Word Document)";
}

int TBlltnG::FindNumberFromName(const QString& value) const {
  if (!value.isEmpty())
    for (int n = 1; n <= fNoRecords; ++n)
      if (fName.at(n).compare(value, Qt::CaseInsensitive) == 0) return n;
  return fTheNumber;
}

void TBlltnG::FillComboWithNames(TItemList& cb) const {
  cb.Clear();
  for (int n = 1; n <= fNoRecords; ++n) AddToComboOnce(cb, fName.at(n));
  cb.SetItemIndex(TheNumber() - 1);
}

void TBlltnG::SetWordDocName() {
  const QString day = DyG->DayName(DyG->CurrentDay());
  QString name = "Bulletin " + day + ' ' + DyG->CurrentDate() + ".docx";
  name.replace(u'/', u'_');
  fWordDocName = FileInsideFolder(PrjctG->FolderQVData(), name);
  fWordDocAvailable = !fWordDocName.isEmpty() && QFileInfo(fWordDocName).isFile();
}

}  // namespace corvelle
