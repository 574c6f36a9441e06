#include "viewers/version81/home_page_labels.h"

namespace corvelle {
namespace {

class TNoLabels : public THomePageLabels {
public:
  void SetFileLocation(const QString&) override {}
  void SetDate(const QString&) override {}
  void SetDateRed(bool) override {}
  void SetDay(const QString&) override {}
  void SetNotUpdatedTodayVisible(bool) override {}
  void SetSelectItemMenuChecked(bool) override {}
};

THomePageLabels* gLabels = nullptr;

}  // namespace

// Since the pointer is merely borrowed, it has to be reset before the labels object is destroyed.
void SetHomePageLabels(THomePageLabels* labels) { gLabels = labels; }

THomePageLabels& HomePageLabels() {
  static TNoLabels none;
  return gLabels ? *gLabels : none;
}

}  // namespace corvelle
