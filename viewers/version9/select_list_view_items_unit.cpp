#include "viewers/version9/select_list_view_items_unit.h"

#include <QColor>
#include <QFontMetrics>
#include <QGuiApplication>
#include <algorithm>

#include "core/project.h"

bool initializeList = false;
bool changeList = false;
int itemSelected = -1;
QString maxItemText;
TColor ItemColor = clBlack;
int PickerNameFormat = 0;

namespace {
TPickerRefresh gRefresh = nullptr;
}

// --- The model --------------------------------------------------------------------------------------

int TPickerItemsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Count(); }

QVariant TPickerItemsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= Count()) return {};
  const TPickerItem& item = fItems[index.row()];
  switch (role) {
    case Qt::DisplayRole: return item.fCaption;
    case CodeRole: return item.fCode;
    case ColorRole: return QVariant::fromValue(quint32(item.fColor));
    case Qt::CheckStateRole:
      if (!fCheckBoxes) return {};
      return IsChecked(index.row()) ? Qt::Checked : Qt::Unchecked;
    case Qt::BackgroundRole: return index.row() % 2 ? QColor(245, 245, 245) : QColor(Qt::white);
    case Qt::ForegroundRole:
      if (!fPaintColours || item.fColor == clBlack) return {};
      return ColorToQColor(item.fColor, clBlack);
    default: return {};
  }
}

bool TPickerItemsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || index.row() >= Count() || role != Qt::CheckStateRole) return false;
  SetChecked(index.row(), value.toInt() == Qt::Checked);
  return true;
}

Qt::ItemFlags TPickerItemsModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (fCheckBoxes) result |= Qt::ItemIsUserCheckable;
  return result;
}

void TPickerItemsModel::Clear() {
  beginResetModel();
  fItems.clear();
  fSelected = -1;
  endResetModel();
}

int TPickerItemsModel::Add(const QString& ACaption, const QString& ACode, TColor AColor, bool AChecked) {
  const int row = Count();
  beginInsertRows(QModelIndex(), row, row);
  fItems.append({ACaption, ACode.trimmed(), AColor, AChecked ? 1 : 0});
  endInsertRows();
  return row;
}

void TPickerItemsModel::Remove(int ARow) {
  if (ARow < 0 || ARow >= Count()) return;
  beginRemoveRows(QModelIndex(), ARow, ARow);
  fItems.removeAt(ARow);
  endRemoveRows();
  if (fSelected == ARow)
    fSelected = -1;
  else if (fSelected > ARow)
    --fSelected;
}

int TPickerItemsModel::IndexOfCode(const QString& ACode) const {
  const QString code = ACode.trimmed();
  for (int row = 0; row < Count(); ++row)
    if (fItems[row].fCode == code) return row;
  return -1;
}

bool TPickerItemsModel::IsChecked(int ARow) const {
  if (ARow < 0 || ARow >= Count()) return false;
  const int checked = fItems[ARow].fChecked;
  return fCheckBoxes ? checked == 1 : checked != 0;
}

void TPickerItemsModel::SetChecked(int ARow, bool AChecked) {
  if (ARow < 0 || ARow >= Count()) return;
  fItems[ARow].fChecked = AChecked ? 1 : 0;
  const QModelIndex at = index(ARow);
  emit dataChanged(at, at, {Qt::CheckStateRole});
}

void TPickerItemsModel::SetCheckBoxes(bool AOn) {
  if (fCheckBoxes == AOn) return;
  beginResetModel();
  fCheckBoxes = AOn;
  endResetModel();
}

void TPickerItemsModel::SetSelected(int ARow) {
  const int row = ARow >= 0 && ARow < Count() ? ARow : -1;
  if (row == fSelected) return;
  fSelected = row;
  emit SelectedChanged(row);
}

void TPickerItemsModel::SortByCaption() {
  const QString selected = fSelected >= 0 ? fItems[fSelected].fCode : QString();
  const bool hadSelection = fSelected >= 0;
  beginResetModel();
  std::stable_sort(fItems.begin(), fItems.end(), [](const TPickerItem& a, const TPickerItem& b) {
    return a.fCaption.compare(b.fCaption, Qt::CaseInsensitive) < 0;
  });
  fSelected = hadSelection ? IndexOfCode(selected) : -1;
  endResetModel();
}

// --- State ------------------------------------------------------------------------------------------

TPickerItemsModel& PickerItems() {
  static TPickerItemsModel* model = new TPickerItemsModel;  // lives as long as the program
  return *model;
}

QStringList& slMain() {
  static QStringList list;
  return list;
}

TPickerControls& PickerControls() {
  static TPickerControls controls;
  return controls;
}

void SetPickerRefresh(TPickerRefresh ARefresh) { gRefresh = ARefresh; }
void PickerRefresh() {
  if (gRefresh) gRefresh();
}

bool ListView1CheckBoxesVisible() { return false; }

bool FindIfTaskUaseNameFamilyAndCode(TTaskQV ATask) {
  switch (ATask) {
    case GRTeacherTimetable:
    case GREmergencyTeacherTimetable:
    case GRStudentTimetable:
    case GRStudentTeachers:
    case GRTeacherClassLists:
    case GREmergencyTeacherClassLists:
    case GRStudentList: return true;
    default: return false;
  }
}

bool FindIfTaskUseLabelSelectedItems(TTaskQV ATask) {
  switch (ATask) {
    case GREmergencyTeacherTimetable:
    case GRTeachersFree:
    case GRStudentsFree:
    case GREmergencyTeacherClassLists:
    case GRRoomsFree:
    case GRStudentsAtActivities:
    case GRActivityClassLists:
    case GRMasterTimetable:
    case GRBulletins:
    case GRBulletinsInWord:
    case GRViewFiles: return false;
    default: return true;
  }
}

bool FindIfTaskReusesListViews() {
  if (!Project) return false;
  const TTaskQV task = Project->GetTaskQV();
  if (task != GRTeachersFree && task != GRStudentsFree && task != GRRoomsFree) return false;
  return task == Project->fTaskQVPrevious;
}

int GetNumberOfSelected() {
  int count = 0;
  for (int row = 0; row < PickerItems().Count(); ++row)
    if (PickerItems().IsChecked(row)) ++count;
  return count;
}

void UpdateFormWidth() {
  const QFontMetrics metrics(QGuiApplication::font());
  const QString format = FindIfTaskUaseNameFamilyAndCode(Project ? Project->GetTaskQV() : NilG)
                             ? QStringLiteral("First Name / Family Name / Code")
                             : QStringLiteral("Name / Code");
  const int widest = std::max(metrics.horizontalAdvance(maxItemText), metrics.horizontalAdvance(format)) + 30;
  PickerControls().fWidth = std::max(220, widest);
  PickerRefresh();
}
