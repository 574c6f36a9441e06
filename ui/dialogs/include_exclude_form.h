#pragma once
// The "Select Names" dialog: an "Available:" and a "Selected:" box with the move buttons, the reorder
// buttons, the sort check, the name-format group, three quick-pick boxes and "More Options...". The
// selection logic (include_exclude_lists.h) fills it for a list kind and reads the chosen entries back.
// Every entry carries its text and an optional attached object; moves always move both.
#include <QDialog>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

class QGridLayout;

// What both selection dialogs share: the "Available:" and "Selected:" boxes with their labels and the
// four move buttons; double-clicking an entry moves it to the other box.
class TMoveBoxesDialog : public QDialog {
public:
  explicit TMoveBoxesDialog(QWidget* parent);

  void BitBtnIncludeClick();
  void BitBtnIncludeAllClick();
  void BitBtnExcludeClick();
  void BitBtnExcludeAllClick();
  virtual void UpdateButtons();  // the move buttons by the boxes' contents, the labels with the counts

  QListWidget* SrcList = nullptr;
  QListWidget* DstList = nullptr;
  QLabel* SrcLabel = nullptr;
  QLabel* DstLabel = nullptr;
  QPushButton* BitBtnInclude = nullptr;
  QPushButton* BitBtnIncludeAll = nullptr;
  QPushButton* BitBtnExclude = nullptr;
  QPushButton* BitBtnExcludeAll = nullptr;

protected:
  QGridLayout* fBoxesGrid = nullptr;  // labels in row 0; boxes and move buttons in row 1, columns 0 to 2
};

class TIncludeExcludeF : public TMoveBoxesDialog {
  Q_OBJECT
public:
  explicit TIncludeExcludeF(QWidget* parent = nullptr);

  void sbUpClick();
  void sbDownClick();
  void DstListClick();
  void UpdateButtons() override;
  void OKBtnClick();  // closes with OK only when the duplicate test passes
  void FormActivate();

  QString DstListValues() const;  // one-line summary of the chosen entries

  // The name-format group: its entries (emptied by SetNameFormatItems), its choice (-1 none).
  void SetNameFormatItems(const QString& ACaption, const QStringList& AItems);
  QStringList NameFormatItems() const;
  int NameFormatIndex() const;
  void SetNameFormatIndex(int AIndex);
  bool NameFormatShown() const;   // visible and enabled
  void SetSorted(bool ASorted);   // sorts or unsorts both boxes

  QPushButton* sbUp = nullptr;
  QPushButton* sbDown = nullptr;
  QCheckBox* chkSort = nullptr;
  QCheckBox* chkAppendDisplaySettings = nullptr;
  QGroupBox* rgNameFormat = nullptr;
  QComboBox* cb1 = nullptr;
  QComboBox* cb2 = nullptr;
  QComboBox* cb3 = nullptr;
  QPushButton* BtnDisplayOptions = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

private:
  void MoveCurrent(int ADelta);
  void NameFormatClick();

  QButtonGroup* fFormatButtons = nullptr;
  QList<QRadioButton*> fFormatRadios;
};

// The moves of both selection dialogs: the highlighted entries, or all, with their objects, keeping a
// highlight in the box they leave.
QListWidget* NewSelectionListBox(QWidget* parent);  // several entries highlighted at once, in blue
void MoveHighlightedEntries(QListWidget* AFrom, QListWidget* ATo);
void MoveAllEntries(QListWidget* AFrom, QListWidget* ATo);

extern int LastIncludeExcludeNameFormatIndex;  // the choice the user had on entering the name format

// Its two instances: the main selection and the "More Options..." one (made on first use).
extern TIncludeExcludeF* IncludeExcludeF;
extern TIncludeExcludeF* IncludeExcludeF2;
void CreateIncludeExcludeForm();  // the main instance, once at start-up; a second call does nothing
void FreeIncludeExcludeForms();
