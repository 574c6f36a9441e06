#pragma once
// The two name selection dialogs: "Select Names" moves the items of one kind between Available and
// Selected; "Select Students to Display" selects students by gender, roll class, year level, house and
// home group. Both work on the selection flags of the data classes.
#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QButtonGroup;
class QTabWidget;

namespace corvelle {

class TListBox;

enum class TNameKind { Students, Teachers, Rooms, RollClasses, ClassNames };

// True when a new selection was applied to the kind's data class.
bool SelectNames(TNameKind kind);
// True when "Select Students to Display" was closed with OK (the choices are then applied).
bool SelectStudentSets();

// The list handling both dialogs share.
class TIncludeExcludeLists : public QDialog {
  Q_OBJECT
public:
  using QDialog::QDialog;

  TListBox* SrcList = nullptr;
  TListBox* DstList = nullptr;
  QPushButton* IncludeBtn = nullptr;
  QPushButton* IncAllBtn = nullptr;
  QPushButton* ExcludeBtn = nullptr;
  QPushButton* ExAllBtn = nullptr;

  void MoveSelected(TListBox& from, TListBox& to);
  static int GetFirstSelection(const TListBox& list);
  static void SetItem(TListBox& list, int index);
  virtual void SetButtons();

  void Include();     // ">"
  void Exclude();     // "<"
  void IncludeAll();  // ">>"
  void ExcludeAll();  // "<<"

protected:
  void BuildLists(QWidget* owner, QLabel*& srcLabel, QLabel*& dstLabel, QWidget*& listsPanel);
  void MoveOne(TListBox& from, TListBox& to);
  void MoveAll(TListBox& from, TListBox& to);
};

class TGDisplayIncludeExcludeF : public TIncludeExcludeLists {
  Q_OBJECT
public:
  explicit TGDisplayIncludeExcludeF(QWidget* parent = nullptr);
  ~TGDisplayIncludeExcludeF() override;

  QLabel* SrcLabel = nullptr;
  QLabel* DstLabel = nullptr;
  QPushButton* BtnDisplayOptions = nullptr;
  QCheckBox* Chk1 = nullptr;
  QCheckBox* chkShowNames = nullptr;
  QCheckBox* chkSort = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

  void SetButtons() override;
  void FillNameLists();
  void FormActivate();

private:
  void ChkSortClick();
  void MoreOptions();
};

class TGDisplaySettingsStudentsF : public TIncludeExcludeLists {
  Q_OBJECT
public:
  explicit TGDisplaySettingsStudentsF(QWidget* parent = nullptr);
  ~TGDisplaySettingsStudentsF() override;

  QTabWidget* PageControl1 = nullptr;
  QGroupBox* rgGender = nullptr;
  QButtonGroup* rgGenderItems = nullptr;
  QGroupBox* gb = nullptr;
  QLabel* lblSrc = nullptr;
  QLabel* lblDst = nullptr;
  TListBox *lbRCSrc = nullptr, *lbRCDst = nullptr, *lbYLSrc = nullptr, *lbYLDst = nullptr;
  TListBox *lbHsSrc = nullptr, *lbHsDst = nullptr, *lbHGSrc = nullptr, *lbHGDst = nullptr;
  TListBox *lbClssSrc = nullptr, *lbClssDst = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
  QPushButton* HelpBtn = nullptr;

  int GenderIndex() const;
  void SetGenderIndex(int index);
  void ShowPage(int page);  // as a click on the page's tab
  void UpdateSetsListBoxes();
  void UpdateFromSetsListBoxes();
  void ClearListBoxes();
  void OKBtnClick();
  bool CanClose();  // asks when the selection holds no student
  // The lists a set page keeps while another page is shown; pages 1 to 5.
  TListBox* HiddenSrc(int page) const;
  TListBox* HiddenDst(int page) const;

protected:
  void done(int result) override;

private:
  void PageChanged(int page);

  int fPage = 0;
  int fIncluded = -1;  // students selected by the last OK
};

extern TGDisplayIncludeExcludeF* GDisplayIncludeExcludeF;
extern TGDisplaySettingsStudentsF* GDisplaySettingsStudentsF;

}  // namespace corvelle
