/*
 * Builds the labelled line edits and tabs of the add-item forms and pairs fields with the checks
 * their text must pass. AddEdit and NewTab create the widgets, ShowOnlyTab and TabPanelHeight fit
 * the panel to one tab, and Whole, Text and Decimal return TAddItemField values whose lambdas run
 * later, on leaving a field and before recording. Those lambdas may keep the edit's pointer, so
 * the edit has to outlive them.
 */
#include "ui/dialogs/add_item_fields.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpressionValidator>
#include <QSizePolicy>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

#include "core/number_date_utils.h"

QLineEdit* AddEdit(QFormLayout* ALayout, const QString& ALabel, const char* AName, QLabel** ALabelOut) {
  auto* edit = new QLineEdit;
  edit->setObjectName(AName);
  auto* label = new QLabel(ALabel);
  // The asterisk in the label alone decides the colour; trailing blanks after it do not matter.
  if (ALabel.trimmed().endsWith('*')) edit->setStyleSheet(QStringLiteral("QLineEdit { background: %1; }").arg(QLatin1String(kRequiredColour)));
  ALayout->addRow(label, edit);
  if (ALabelOut) *ALabelOut = label;
  return edit;
}

// A negative AIndex appends the tab; any other value inserts it there and moves the later tabs up
// by one.
QWidget* NewTab(QTabWidget* ATabs, const QString& ATitle, const char* AName, QFormLayout** ALayout, int AIndex) {
  auto* page = new QWidget;
  page->setObjectName(AName);
  *ALayout = new QFormLayout(page);
  ATabs->insertTab(AIndex < 0 ? ATabs->count() : AIndex, page, ATitle);
  ATabs->tabBar()->hide();  // the dialog's caption names the type; another type's tab would record wrongly
  return page;
}

void ShowOnlyTab(QTabWidget* ATabs, QWidget* APage) {
  if (!ATabs || !APage) return;
  for (int i = 0; i < ATabs->count(); ++i) {
    QWidget* page = ATabs->widget(i);
    // A tab widget takes its size hint from its pages together; an Ignored policy takes a page out
    // of that, so a tall tab of another type does not stretch this one.
    page->setSizePolicy(page == APage ? QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred)
                                      : QSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored));
  }
  ATabs->tabBar()->hide();
  ATabs->setCurrentWidget(APage);
  ATabs->updateGeometry();
}

int TabPanelHeight(const QTabWidget* ATabs) {
  const QWidget* page = ATabs ? ATabs->currentWidget() : nullptr;
  // With a page hint of 200 and a frame width of 2 the result is 200 + 4 + 4 = 208; without a
  // current page it is 0.
  return page ? page->sizeHint().height() + 2 * ATabs->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 4 : 0;
}

void DigitsOnly(QLineEdit* AEdit) {
  // The pattern also matches an empty text, so the field can be cleared. The edit is the
  // validator's parent and deletes it.
  AEdit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), AEdit));
}

bool Filled(const QLineEdit* AEdit) { return !AEdit->text().trimmed().isEmpty(); }

// The default stands in for an empty text, for letters and for a number too large for int; a typed
// "0" counts as a number and is returned.
int NumberOr(const QLineEdit* AEdit, int ADefault) {
  bool ok = false;
  const int value = AEdit->text().trimmed().toInt(&ok);
  return ok ? value : ADefault;
}

// ARange is called at each check, not once here, so the limits can follow data that changes while
// the form is open.
TAddItemField Whole(QLineEdit* AEdit, std::function<std::pair<int, int>()> ARange) {
  return {AEdit, [ARange](const QString& text) {
            const auto [low, high] = ARange();
            return text.isEmpty() || NumberCheck(text, low, high);
          }};
}

TAddItemField Text(QLineEdit* AEdit, TCharCheck ACheck, bool ATrim) {
  return {AEdit, [ACheck](const QString& text) { return CharCheck(text, ACheck); }, ATrim};
}

TAddItemField Decimal(QLineEdit* AEdit, int AMax, int AMin, bool ARewrite) {
  return {AEdit, [AEdit, AMax, AMin, ARewrite](const QString& text) {
            if (!text.isEmpty()) {
              // With negative values allowed, the limits go in as whole units: -500 and 10000
              // become -5 and 100. Otherwise they stay hundredths.
              const bool valid = AMin < 0 ? CharCheck(text, ch2Dec) && FloatRange2DecCheck(text, AMin / 100, AMax / 100)
                                          : FloatRange2DecPosCheck(text, AMin, AMax);
              if (!valid) return false;
            }
            // The field is rewritten only while it still holds the text just checked, so checking
            // some other string leaves it alone. An empty field stays empty instead of turning
            // into a zero.
            if (ARewrite && AEdit->text().trimmed() == text && !text.isEmpty())
              AEdit->setText(DecimalWrite(DecimalRead(text)));
            return true;
          }};
}

// "A", "B", "A" gives two lines in the order of first appearance. The early return leaves "Nil" in
// the default colour, as the green is for real entries.
void showSlelectedItemInLable(QListWidget* AListView, const QStringList& sl) {
  AListView->clear();
  if (sl.isEmpty()) {
    AListView->addItem(QStringLiteral("Nil"));
    return;
  }
  QStringList shown;
  for (const QString& entry : sl)
    if (!shown.contains(entry)) {
      shown << entry;
      AListView->addItem(entry);
    }
  for (int i = 0; i < AListView->count(); ++i) AListView->item(i)->setForeground(Qt::darkGreen);
}

bool ListViewChosen(const QListWidget* AListView) {
  // Looking at the first line is enough, because showSlelectedItemInLable adds "Nil" as a single
  // line.
  return AListView->count() > 0 && AListView->item(0)->text() != QLatin1String("Nil");
}
