#pragma once
// A titled group of radio buttons chosen by index, as the forms use it.
#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QVBoxLayout;

class TRadioGroup : public QGroupBox {
  Q_OBJECT
public:
  explicit TRadioGroup(QWidget* parent = nullptr);

  void SetItems(const QStringList& items);
  QStringList Items() const { return fItems; }
  int ItemIndex() const;               // -1 when none is chosen
  void SetItemIndex(int index);        // -1 clears the choice

signals:
  void Click();

private:
  QStringList fItems;
  QButtonGroup* fButtons = nullptr;
  QVBoxLayout* fLayout = nullptr;
};
