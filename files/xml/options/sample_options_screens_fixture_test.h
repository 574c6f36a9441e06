#pragma once
// The sample options file shown in the main grid form with the options displays and lists installed;
// the module's lists and the model facts are put back afterwards.
#include <memory>

#include "core/model_facts.h"
#include "files/xml/options/sample_options_fixture_test.h"
#include "options/model/model_facts_so.h"
#include "options/screens/display_routing_so.h"
#include "options/screens/list_so.h"
#include "options/screens/options_screens_fixture_test.h"
#include "ui/grid/grid_forms_for_tests.h"
#include "ui/grid/list_methods.h"

class TSampleOptionsScreensTest : public TSampleOptionsTest {
protected:
  void SetUp() override {
    fLists = *ModuleLists(SO);
    fFacts = ModelFacts;
    InstallModelFactsSO();
    TSampleOptionsTest::SetUp();
    forms = std::make_unique<TGridFormsForTests>();
    InstallOptionsDisplay();
    InstallOptionsLists();
  }
  void TearDown() override {
    FreeOptionsScreens(forms);
    TSampleOptionsTest::TearDown();
    *ModuleLists(SO) = fLists;
    ModelFacts = fFacts;
  }
  TModuleLists fLists;
  TModelFacts fFacts;
  std::unique_ptr<TGridFormsForTests> forms;
};
