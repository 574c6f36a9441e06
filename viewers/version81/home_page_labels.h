#pragma once
// The home page's "File Open" labels as the loader writes them. The home page window implements
// this; until one is set, the labels go nowhere.
#include <QString>

namespace corvelle {

class THomePageLabels {
public:
  virtual ~THomePageLabels() = default;
  virtual void SetFileLocation(const QString& folder) = 0;  // lblFileslocation (the label elides to 500 px)
  virtual void SetDate(const QString& text) = 0;            // lblDate
  virtual void SetDateRed(bool red) = 0;                    // lblDate's font colour: red, else black
  virtual void SetDay(const QString& text) = 0;             // lblDay
  virtual void SetNotUpdatedTodayVisible(bool visible) = 0; // lblQVNotUpdatedToday
  virtual void SetSelectItemMenuChecked(bool checked) = 0;  // View > "Show Select Item Pane (if applicable)"
  virtual void SetSettingsHint(const QString& hint) { (void)hint; }  // where the data folder is set
};

// Null: the labels go nowhere. The viewer does not own the labels.
void SetHomePageLabels(THomePageLabels* labels);
THomePageLabels& HomePageLabels();

}  // namespace corvelle
