#pragma once
// The name pick dialog: one modal list of the candidates of a list kind, each perhaps with a note in
// brackets (in use, seat deficit), from which the user picks one item; also picks a grid row, a grid
// column and a requirement result. Inside the program a pick is a TNamePick; GetNameFromListType keeps
// the designed text results at its boundary.
#include <QDialog>

#include "core/list_kinds.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListView;
class QPushButton;

class TNamePickF : public QDialog {
  Q_OBJECT
public:
  explicit TNamePickF(QWidget* parent = nullptr);

  void FormActivate();
  bool FormClose();  // the closing checks of an OK; false turns it into a cancel
  void rgNameFormatClick();
  void chkSortClick();
  void cbFilterClick();
  void cbNamePickClick(int AIndex);
  void SetListTypeUnit(TListType AListType);
  int NameFormat() const;  // the format the group shows
  void SetNameFormat(int AFormat);
  QStringList Entries() const;
  QString Text() const;  // the entry chosen, as shown

  QPushButton* OKBtn = nullptr;
  QPushButton* CanBtn = nullptr;
  QLabel* Label1 = nullptr;
  QGroupBox* rgNameFormat = nullptr;
  QLabel* lblfilter = nullptr;
  QComboBox* cbFilter = nullptr;
  QComboBox* cbNamePick = nullptr;  // the entries; its list is always open below it
  QListView* lvNamePick = nullptr;
  QCheckBox* chkSort = nullptr;
  bool Startup = false;
  bool Active = false;
  int ItemNo = -1;

protected:
  void done(int result) override;
  void showEvent(QShowEvent* event) override;

private:
  QButtonGroup* fFormats = nullptr;
};

extern TNamePickF* NamePickF;  // null until the form is made
bool NamePickFActive();
void CreateNamePickF(QWidget* AOwner);
void FreeNamePickF();

// What a pick came to.
struct TNamePick {
  enum class TKind { NoDialog, Chosen, Empty, Cancelled };
  TKind Kind = TKind::NoDialog;
  QString Text;  // the chosen entry without its notes, trimmed
  bool Chosen() const { return Kind == TKind::Chosen; }
};

// Shows the dialog for the kind with the text value pre-selected; the area code goes to the kinds
TNamePick PickNameFromListType(TListType AListType, const QString& ATextValue, int AAreaCode = 0);
// The designed texts: the chosen name, " " for OK on an empty entry, "\r" for a cancel, "" for kind 0.
QString GetNameFromListType(TListType AListType, const QString& ATextValue, int AAreaCode = 0);
void GetItemRow();
int GetItemCol();                 // the chosen column, 0 when cancelled
QString GetRequirementsType();    // empty when cancelled

namespace NamePickUnit {
extern QString ItemStr;
extern TListType ListTypeUnit;
extern TListSort ListSortUnit;
extern quint8 ListNameFormatValueUnit;
extern TListNameFormat ListNameFormatUnit;
extern QString TextValueUnit;
extern bool RequirementsActive;

void InitialiseComponents();
void FillCombo(int ANameFormat, int AAreaCode);
void SetText();
void SetItemIndex(QComboBox* cb, const QString& AText);
QString WithoutNotes(const QString& AEntry);  // cut at the last "  (" and trimmed
}  // namespace NamePickUnit
