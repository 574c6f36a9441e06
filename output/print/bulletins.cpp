/*
 * Fills a print grid with one bulletin section per call, names the bulletin's document and lays
 * out the pages of teacher changes. The section walk keeps its place in the global
 * BulletinsCounter: PrintStringGridBulletins searches BulletinsArray beyond it and passes the
 * section it finds to ListBulletinsItems, which hands the grid to a routine in PrintHooks. A
 * caller repeats the call until the counter is back at 0.
 */
#include "output/print/bulletins.h"

#include "core/grid_utils.h"
#include "core/number_date_utils.h"
#include "core/project.h"
#include "core/text_utils.h"
#include "daily/model/calendar_do.h"
#include "daily/model/reg_d.h"
#include "output/email/email_recipients.h"
#include "output/print/print_entry.h"
#include "output/print/print_form.h"
#include "output/report/report_engine.h"
#include "platform/file_services.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/system_info.h"
#include "timetable/model/day_td.h"

void PrintStringGridBulletins(TAdvStringGrid* Asg) {
  if (!Asg) return;
  sgClear(Asg);
  int next = 0;
  // With the counter at 2 and sections 2 and 5 on, the search starts at n = 3 and ends with next =
  // 5. From 9 it would start at 10, so next stays 0 and the walk is over.
  for (int n = std::max(0, BulletinsCounter) + 1; n <= 9 && next == 0; ++n)
    if (BulletinsArray[n - 1]) next = n;
  BulletinsCounter = next;
  if (next == 0) return sgNilData(Asg, QString());
  ListBulletinsItems(next, Asg);
}

void ListBulletinsItems(int BulletinsIndex, TAdvStringGrid* Asg) {
  if (!Asg || BulletinsIndex < 1 || BulletinsIndex > 9) return;
  if (BulletinsIndex == 9) return DRBulletinMessageList(Asg);
  if (PrintHooks().BulletinSection) PrintHooks().BulletinSection(BulletinsIndex, Asg);
}

void DRBulletinMessageList(TAdvStringGrid* Asg) {
  if (!Asg) return;
  if (PrintHooks().BulletinMessageList) PrintHooks().BulletinMessageList(Asg);
  // Runs from the bottom up, so that removing a row does not shift one still to be tested.
  for (int row = Asg->RowCount() - 1; row >= 1; --row)
    if (Asg->ColCount() > 4 && Asg->Cells(4, row).compare(QLatin1String("no"), Qt::CaseInsensitive) == 0)
      Asg->RemoveRows(row, 1);
  // Has to follow the row filter, which finds its flag at column 4: with "No" and "New Page" gone
  // the flag would stand further left.
  for (const char* heading : {"No", "New Page", "Include in Bulletin"})
    DeleteColumnByHeader(Asg, QString::fromLatin1(heading));
}

QString BulletinFileName() {
  const TDayTD* day = CalDO ? CalDO->ActiveDay() : nullptr;
  if (!day) return QString();
  // The date as the staff viewer writes it, so that it finds the document under this name.
  QString name = QStringLiteral("Bulletin ") + day->GetName() + QStringLiteral(": ") +
                 DateFromDateValue(CalDO->ActiveDate()).toString(QString::fromLatin1(Platform::kViewerShortDateFormat));
  // Works on the whole text, so a slash in the day name changes as well: "Bulletin A/B: 3/4"
  // becomes "Bulletin A_B 3_4".
  name.replace(u'/', u'_');
  name.remove(u':');
  // A day name may hold anything: the name never leads out of its folder.
  return Platform::FileNameWithoutSeparators(name);
}

void PrintDRTeacherChanges(TAdvStringGrid* Asg, const QString& AVlue) {
  if (!Asg) return;
  sgNilData(Asg, QString());
  const QStringList lines = SplitStringListToIgnoreSpace(AVlue, QChar(13));
  Asg->SetRowCount(int(lines.size()) + 1);
  for (int i = 0; i < int(lines.size()); ++i) Asg->SetCells(0, i + 1, lines[i]);
  if (Asg->RowCount() > 2 && Asg->Cells(0, 2).isEmpty()) Asg->RemoveRows(2, 1);
  Asg->AutoSizeCol(0);
  TableTitle = GetTableTitle(false);
}

void PrintDRTeacherChanges(const QString& AVlue) { PrintDRTeacherChanges(GetPrintF()->asgPrint, AVlue); }

bool TeacherChangesOnOwnPages() {
  return Project && Project->GetModule() == DOM && Project->GetTaskDO() == DRTeacherChanges && RegD() &&
         RegD()->fDRTeacherChangesNewPage != 0;
}

bool PrintDRTeacherChangesForEmail(TGridReport& report, TAdvStringGrid* Asg, int aindex) {
  if (!Asg) return false;
  const auto entry = EmailRecipients::TeacherChanges.find(aindex);
  if (entry == EmailRecipients::TeacherChanges.end()) return true;
  for (const QString& text : entry->second) {
    PrintDRTeacherChanges(Asg, text);
    // The first failed page ends the run, and the later texts are not laid out.
    if (!report.Print(*Asg)) return false;
  }
  return true;
}
