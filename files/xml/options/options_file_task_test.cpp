// The sample options file through the reader and the writer: what it holds once read, a save that reads back
// as the same model and bytes, and the change test after a save.
#include <QFileInfo>
#include <functional>

#include "core/student_set.h"
#include "files/xml/options/sample_options_fixture_test.h"
#include "files/xml/options/save_so_control.h"
#include "options/model/class_so.h"
#include "options/model/line_so.h"
#include "options/model/oc_so.h"
#include "options/model/option_so.h"
#include "options/model/student_file_so.h"
#include "options/model/student_so.h"

namespace {

// The model as text: every record with the fields the file holds, in list order.
QStringList ModelText() {
  // Two models are compared through this text, so a field left out here can change without the
  // round-trip test noticing. List order counts as well, because the lines follow the lists.
  QStringList text;
  for (TLineSO* l : RecordsAs<TLineSO>(LineSOList))
    text << QString("line %1 %2 %3 %4 %5 tag %6")
                .arg(l->GetOrderNo())
                .arg(l->GetCode(), l->GetName(), l->GetGuid())
                .arg(l->GetSubGridNo())
                .arg(TBase::GuidOf(l->GetLineTag()));
  // Each arg call fills the lowest-numbered markers still left. The calls must therefore stay in
  // marker order, and a call with several texts fills several markers at once.
  for (TOptionRwSO* o : RecordsAs<TOptionRwSO>(OptionRwSOList))
    text << QString("option %1 %2 %3 %4 units %5 max %6 sub-grids %7 %8%9 %10")
                .arg(o->GetOrderNo())
                .arg(o->GetCode(), o->GetName(), o->GetGuid())
                .arg(o->fNoUnits)
                .arg(o->fMaxClassSize)
                .arg(o->fNoSubGrids)
                .arg(o->GetCorrespondingLines())
                .arg(o->GetSameStudents())
                .arg(o->fBOSCode + "/" + o->fSpareField + "/" + o->GetGender());
  for (TOptionSbSO* o : RecordsAs<TOptionSbSO>(OptionSbSOList)) {
    // Joins and restrictions are line numbers and go into separate markers, so a number moving
    // from one list to the other changes the text.
    QStringList joins, restrictions;
    for (int n : o->ListLineJoins()) joins << QString::number(n);
    for (int n : o->ListLineRestrictions()) restrictions << QString::number(n);
    text << QString("sub-grid option %1 %2 %3 sub-grid %4 lessons %5 lines %6 teachers %7 auto %8 joins %9 not %10 "
                    "prerequisites %11 constraints %12")
                .arg(o->GetOrderNo())
                .arg(o->GetCode(), o->GetGuid())
                .arg(o->fSubGridNo)
                .arg(o->fNoLessons)
                .arg(o->fNoLines)
                .arg(o->GetNoTeachers())
                .arg(o->fAutoCreate)
                .arg(joins.join(','), restrictions.join(','))
                .arg(o->PrerequisitesNameFormat(true))
                .arg(o->ListSubGridContraints().Count());
  }
  for (TOptionGrSO* g : RecordsAs<TOptionGrSO>(OptionGrSOList))
    text << QString("group %1 %2 lesson %3").arg(g->GetOrderNo()).arg(g->GetCode()).arg(g->GetLessonNo());
  // A class that is on no line prints 0 for it, and GetLine is then not dereferenced. The option
  // group has no such check, so every class in the list must have one.
  for (TClassSO* c : RecordsAs<TClassSO>(ClassSOList))
    text << QString("class %1 %2 %3 %4 line %5 group %6 same %7 tag %8 lock %9 %10")
                .arg(c->GetOrderNo())
                .arg(c->GetCode(), c->GetName(), c->GetGuid())
                .arg(TClassSO::LineOf(c) ? c->GetLine()->GetOrderNo() : 0)
                .arg(c->GetOptionGr()->GetCode())
                .arg(TSameClassSO::OrderNoOf(c->GetSameClass()))
                .arg(c->fTagLevel)
                .arg(c->fLocked)
                .arg(c->fSuffix + "/" + c->GetRollClassCode() + "/" + c->GetTeacherCode() + "/" + c->GetRoomCode() +
                     "/" + QString::number(c->fNoPeriods) + "/" + QString::number(c->fClassSizeMax));
  for (TStudentSO* s : RecordsAs<TStudentSO>(StudentSOList)) {
    QStringList prefs;
    // Each preference becomes option code, colon, GUID of the class, in the student's own
    // preference order. Swapping two preferences therefore counts as a difference.
    for (const TPreferenceSO* p : s->ListPreferencesSO())
      prefs << p->fOptionSb->GetCode() + ":" + TBase::GuidOf(p->fClassSO);
    // Excluded classes share the list with the preferences, and the "not" in front keeps the two
    // apart.
    for (const TClassSO* c : s->ListClassesNotToBeAssigned()) prefs << "not " + c->GetGuid();
    text << QString("student %1 %2 %3 %4 %5 %6 units %7 lock %8 %9 | %10")
                .arg(s->GetOrderNo())
                .arg(s->GetCode(), s->GetGuid(), s->GetFamilyName(), s->fFirstName, s->GetGender())
                .arg(s->fNoUnits)
                .arg(s->fLock)
                .arg(TStudentSet::NameOf(s->GetRollClassSet()) + "/" + TStudentSet::NameOf(s->GetHouseSet()) + "/" +
                     TStudentSet::NameOf(s->GetYearLevelSet()) + "/" + TStudentSet::NameOf(s->GetSpareField1()))
                .arg(prefs.join(' '));
  }
  // Kinds 0 to 7 each select one constraint list. The kind is printed first, so a constraint that
  // moved to another list would show.
  for (int kind = 0; kind <= 7; ++kind)
    for (TOC* g : RecordsAs<TOC>(OCListObjectFromNumber(kind))) {
      QStringList members;
      for (const TOptionSbSO* o : g->ListOptionSbs()) members << o->GetCode();
      text << QString("constraint %1 %2 %3 limit %4 %5 : %6")
                  .arg(kind)
                  .arg(g->GetCode(), g->GetGuid())
                  .arg(g->fConstraint)
                  .arg(g->fNote, members.join(','));
    }
  // Only the file name is printed, without its folder, so the text does not depend on where a
  // linked file lies.
  for (TStudentFileSO* f : RecordsAs<TStudentFileSO>(StudentFileSOList))
    text << "file " + f->fTypeOf + " " + QFileInfo(f->fFileName).fileName() + " " + f->GetGuid();
  return text;
}

// Adds nothing to the base fixture but the suite's name. The tests read the model without opening
// a file first, so they rely on the fixture having the sample open.
class OptionsFileTask : public TSampleOptionsTest {};

// Pins the sample's contents by exact numbers. The other tests build on the same file, so a
// changed sample has to be matched here.
TEST_F(OptionsFileTask, TheSampleHoldsWhatItsGeneratorSays) {
  EXPECT_EQ(MiscSO->GetNoSubGrids(), 2);
  EXPECT_EQ(LineSOList->Count(), 8);
  EXPECT_EQ(OptionRwSOList->Count(), 12);
  EXPECT_EQ(OptionSbSOList->Count(), 13);
  EXPECT_EQ(ClassSOList->Count(), 15);
  // An assertion and not an expectation, because Items(0) and Items(1) are read next and need both
  // entries to exist.
  ASSERT_EQ(SameClassSOList->Count(), 2);  // French and German, English on its two sub-grids
  EXPECT_EQ(SameClassSOList->Items(0)->_ListClasses.size(), 2);
  EXPECT_EQ(SameClassSOList->Items(1)->_ListClasses.size(), 2);
  EXPECT_EQ(LineSOObj(3)->GetLineTag(), LineSOObj(4));
  EXPECT_EQ(LineSOObj(4)->GetLineTag(), LineSOObj(3));
  ASSERT_EQ(StudentSOList->Count(), 60);
  int assigned = 0, excluded = 0;
  for (TStudentSO* s : RecordsAs<TStudentSO>(StudentSOList)) {
    EXPECT_EQ(s->ListPreferencesSO().Count(), 4) << s->GetCode().toStdString();
    EXPECT_EQ(s->NoOptionsToBeAssigned(), 3);  // the fourth is a reserve
    // Summed over all 60 students, as the sample fixes the totals and not each student's share.
    assigned += s->NoClassesAssigned();
    excluded += s->ListClassesNotToBeAssigned().Count();
  }
  EXPECT_EQ(assigned, 47);  // 38 first preferences, 9 "same" partners
  EXPECT_EQ(excluded, 2);
  // List positions count from 0 while these GUIDs end in numbers from 1, so Student(0) has the
  // GUID ending in 1.
  EXPECT_EQ(StudentSOList->Student(0)->GetGuid(), "{00000014-0000-4000-8000-000000000001}");
  for (int kind = 0; kind <= 7; ++kind) {
    ASSERT_EQ(OCListObjectFromNumber(kind)->Count(), 1) << kind;
    EXPECT_EQ(OCListObjectFromNumber(kind)->Group(0)->ListOptionSbs().Count(), 2) << kind;
  }
  auto* mat = static_cast<TOptionSbSO*>(OptionSbSOList->ObjectFromCode("MAT"));
  ASSERT_NE(mat, nullptr);
  EXPECT_EQ(mat->ListLineJoins(), QList<int>({2}));
  QList<int> matLessons;  // divided on line 2
  for (TClassSO* c : RecordsAs<TClassSO>(ClassSOList))
    if (c->OptionSb() == mat && c->GetLine() == LineSOObj(2)) matLessons << TOptionGrSO::LessonNoOf(c->GetOptionGr());
  EXPECT_EQ(matLessons, QList<int>({1, 2}));
  const auto* pe = static_cast<TOptionSbSO*>(OptionSbSOList->ObjectFromCode("PE"));
  ASSERT_NE(pe, nullptr);
  EXPECT_EQ(pe->ListSubGridContraints().Count(), 2);  // none on sub-grid 1, one class on sub-grid 2
  // Computing's two classes, one a line, are its two lessons.
  const auto* itc = static_cast<TOptionSbSO*>(OptionSbSOList->ObjectFromCode("ITC"));
  ASSERT_NE(itc, nullptr);
  EXPECT_EQ(itc->GetNoLessons(), 2);
  EXPECT_EQ(itc->GetNoLines(), 2);
  EXPECT_EQ(static_cast<TOptionSbSO*>(OptionSbSOList->ObjectFromCode("FRE"))->ListPrerequisites().Count(), 1);
  EXPECT_EQ(StudentFileSOList->Count(), 3);
  EXPECT_EQ(Project->GetFileSOTD(), fTimetable);
  // Problems met while reading are reported as notes and not as failures, so an empty list is part
  // of a good read. Any notes are printed when this fails.
  EXPECT_TRUE(slNotes->isEmpty()) << slNotes->join('\n').toStdString();
  EXPECT_FALSE(TSaveSOControl::IfSave());  // the sample holds what the program writes
}

// Goes from the sample to First, from First back into the model, and from there to Second. The
// model text shows that reading restores what was saved, and the two files show that a further
// save changes nothing.
TEST_F(OptionsFileTask, ASaveReadsBackAsTheSameModelAndTheNextSaveAsTheSameBytes) {
  // Taken before First is opened, since opening replaces the model that this text describes.
  const QStringList read = ModelText();
  ASSERT_TRUE(TSaveSOControl::SaveData(fFolder + "/First.sof9"));
  EXPECT_FALSE(TSaveSOControl::IfSave());
  ASSERT_TRUE(Open(fFolder + "/First.sof9"));
  EXPECT_EQ(ModelText(), read);
  EXPECT_FALSE(TSaveSOControl::IfSave());
  ASSERT_TRUE(TSaveSOControl::SaveData(fFolder + "/Second.sof9"));
  // Both files pass through ComparableSOFile first, so the equality is between its results and not
  // between the raw bytes on disk.
  EXPECT_EQ(ComparableSOFile(XMLTestFiles::Read(fFolder + "/Second.sof9")).toStdString(),
            ComparableSOFile(XMLTestFiles::Read(fFolder + "/First.sof9")).toStdString());
  // The remote option keeps the identity the sample gave it.
  EXPECT_TRUE(XMLTestFiles::Read(fFolder + "/Second.sof9")
                  .contains("<RemoteOptionID>{00000032-0000-4000-8000-000000000001}</RemoteOptionID>"));
}

TEST_F(OptionsFileTask, AfterASaveAnyOneEditIsAChange) {
  struct Row {
    const char* what;
    // The lambdas capture nothing and look their record up when called. That matters because the
    // model is opened again for each row, and a pointer kept in the table would belong to an
    // earlier one.
    std::function<void()> edit;
  };
  // The first six rows change a value, which must differ from the one in the sample or there is no
  // change to find. The student and constraint rows raise the list's changed flag instead and
  // leave the records alone.
  const Row rows[] = {
      {"settings", [] { MiscSO->fStudentDefaultUnits = 4; }},
      {"option as entered", [] { OptionRwSOList->Option(2)->fMaxClassSize = 12; }},
      {"sub-grid option", [] { OptionSbSOList->OptionSb(4)->fNoLines = 2; }},
      {"class", [] { ClassSOList->Class(3)->fNoPeriods = 6; }},
      {"line", [] { LineSOObj(5)->SetName("Fifth"); }},
      {"linked file", [] { StudentFileSOList->File(1)->fFileName = "Other.sof9"; }},
      {"student", [] { StudentSOList->SetChanged(true); }},
      {"constraint", [] { OCMoreList->SetChanged(true); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Opening the sample again removes the edit of the row before, so each row tests its own edit
    // alone.
    ASSERT_TRUE(Open(fFile));
    // Saved under another name, so the sample file stays as it was for the next row. The check
    // after it proves that the later change comes from the edit.
    ASSERT_TRUE(TSaveSOControl::SaveData(fFolder + "/Saved.sof9"));
    EXPECT_FALSE(TSaveSOControl::IfSave());
    row.edit();
    EXPECT_TRUE(TSaveSOControl::IfSave());
  }
}

}  // namespace
