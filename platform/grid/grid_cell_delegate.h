#pragma once
// Paints a cell of a string grid from the grid's look (colours, fonts, alignment, heavy rules, merged
// blocks, check boxes, radio items, pictures, comment corners, the sort mark and the focus) and makes
// the in-place editor of the cell's editor kind.
#include <QStyledItemDelegate>

class TAdvStringGridView;

class TGridCellDelegate : public QStyledItemDelegate {
public:
  explicit TGridCellDelegate(TAdvStringGridView* owner);

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const override;
  void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

  void CloseEditor(QWidget* editor);  // without committing
  void Detach() { fOwner = nullptr; }  // the grid window is going

protected:
  bool eventFilter(QObject* object, QEvent* event) override;

private:
  TAdvStringGridView* fOwner;
};
