/*
 * Copies the options model into the XML document held by a shared mapper, writes that document to
 * disk, and compares the model with it to tell whether a save is due. SaveData starts a fresh
 * mapper, runs the family writers in BuildDocument's order, writes the file and then clears the
 * change flags. The comparisons read the same mapper, so they answer for the document last loaded
 * or built there. IfSave looks at change flags first and compares values only when none of those
 * is set. Writers and comparisons share small helpers for derived values, so that both sides work
 * them out alike.
 */
#include "files/xml/options/save_so_control.h"

#include <QCoreApplication>
#include <QDateTime>

#include "core/messages.h"
#include "core/project.h"
#include "core/student_set.h"
#include "files/xml/options/options_mapper.h"
#include "files/xml/xml_values.h"
#include "options/model/class_so.h"
#include "options/model/line_so.h"
#include "options/model/misc_so.h"
#include "options/model/oc_so.h"
#include "options/model/option_so.h"
#include "options/model/student_file_so.h"
#include "options/model/student_so.h"

using namespace OptionsXML;

// Makes SaveData write through the mapper's SaveUNC instead of Save; CreateFile uses Save whatever
// this says.
bool TSaveSOControl::fUseUNCSave = false;

namespace {

QString Clean(const QString& text) { return XMLValue::CleanText(text); }
// A null record gives an empty identifier, so optional links such as a class's line can be passed
// without a check.
QString GuidOf(const TBase* record) { return record ? record->GetGuid() : QString(); }
QString SetName(const TStudentSet* set) { return Clean(TStudentSet::NameOf(set)); }

// Handlers of pending events run inside this call, so code after it must not count on the model
// being untouched. Without an application object nothing happens.
void LetMessagesRun() {
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

TSODataModelMapper& Mapper() { return SODataModelMapper(); }

// What the file holds for these model values.
bool RestartSuffix(const TMiscSO* m) { return m->fRestartSuffixOnEachLine && m->fGridAddLineChar; }
// Corrects the record as well: anything but M or F, an empty text included, is stored back as B.
// IfSaveSubjects calls this too, so a comparison can also change fGender.
QString SubjectGender(TOptionRwSO* o) {
  if (o->fGender != QLatin1String("M") && o->fGender != QLatin1String("F")) o->fGender = QStringLiteral("B");
  return o->fGender;
}
// The match is exact, so a lower-case "f" gives "Not Specified". Unlike SubjectGender this leaves
// the record as it is.
QString StudentGender(const TStudentSO* s) {
  if (s->fGender == QLatin1String("F")) return QStringLiteral("Female");
  if (s->fGender == QLatin1String("M")) return QStringLiteral("Male");
  return QStringLiteral("Not Specified");
}
// With one subgrid the switch counts as off even if the record has it on, because SaveSubjects
// leaves the value out in that case. From two subgrids up the record's own value counts.
// SubjectSameStudents follows the same rule.
bool SubjectCorrespondingLines(const TOptionRwSO* o) { return o->fNoSubGrids > 1 && o->fCorrespondingLines; }
bool SubjectSameStudents(const TOptionRwSO* o) { return o->fNoSubGrids > 1 && o->fSameStudents; }
TOptionSbSO* ClassOption(const TClassSO* c) { return TOptionGrSO::OptionSbOf(c->GetOptionGr()); }
int LineClassNo(const TLineSO* line) {
  if (!ClassSOList) return 0;
  for (const TClassSO* c : RecordsAs<TClassSO>(ClassSOList))
    if (c->GetLine() == line) return line->GetOrderNo();
  return 0;
}

// A null m gives the settings of a new file: numbers 0, switches off and texts empty, except that
// RestartSuffixOnEachLine is on. The number of subgrids comes in separately because it cannot be
// asked of a null m.
void WriteSettings(const IXMLSettings& s, const TMiscSO* m, int subGrids) {
  s.Set_GridLines(m ? m->fGridNoLinesProposed : 0);
  s.Set_ShowRollClass(m && m->fStudentShowRollClass);
  s.Set_ShowHomeGroup(m && m->fStudentShowHomeGroup);
  s.Set_ShowYearLevel(m && m->fStudentShowYearLevel);
  s.Set_ShowStudentCode(m && m->fStudentShowCode);
  s.Set_ShowGender(m && m->fStudentShowGender);
  s.Set_ShowHouse(m && m->fStudentShowHouse);
  s.Set_DefaultPeriods(m ? m->fGridDefaultClassPeriods : 0);
  s.Set_DefaultCodeLength(m ? m->fOptionDefaultCodeLength : 0);
  s.Set_DefaultUnits(m ? m->fStudentDefaultUnits : 0);
  s.Set_AddSuffix(m ? m->fGridSuffixAdd : 0);
  s.Set_SuffixType(m ? m->fGridSuffixType : 0);
  // With a model this is on only if fGridAddLineChar is on too; IfSaveSettings must compare
  // against the same combined value, not the bare switch.
  s.Set_RestartSuffixOnEachLine(m ? RestartSuffix(m) : true);
  s.Set_AddSubgridNo(m && m->fGridAddSubGridNo);
  s.Set_AddLineChar(m && m->fGridAddLineChar);
  // Changes with each save, so IfSaveSettings leaves it out; comparing it would make an unchanged
  // model look changed.
  s.Set_DateModified(XMLValue::SerialFromDateTime(QDateTime::currentDateTime()));
  s.Set_TimetableNotice(m ? Clean(m->fTimetableNotice) : QString());
  s.Set_TimetableClassesSaved(QString());
  s.Set_SubgridTotal(subGrids);
  s.Set_StudentSpareField1Name(m ? Clean(m->fStudentSpareField1) : QString());
  s.Set_StudentSpareField2Name(m ? Clean(m->fStudentSpareField2) : QString());
  s.Set_StudentSpareField3Name(m ? Clean(m->fStudentSpareField3) : QString());
  s.Set_OptionSpareFieldName(m ? Clean(m->fOptionSpareField) : QString());
}

// The order matters: SaveOptions looks up lines in the document, so SaveLines has to run before
// it. The first writer to return false stops the rest, and an exception passes through to
// SaveData.
bool BuildDocument() {
  for (bool (*writer)() :
       {TSaveSOControl::SaveSettings, TSaveSOControl::SaveStudents, TSaveSOControl::SaveSubjects,
        TSaveSOControl::SaveLines, TSaveSOControl::SaveOptions, TSaveSOControl::SavePreferences,
        TSaveSOControl::SavePrerequisites, TSaveSOControl::SaveClassRestrictions, TSaveSOControl::SaveClasses,
        TSaveSOControl::SaveFiles, TSaveSOControl::SaveConstraints, TSaveSOControl::SaveSubgridConstraints})
    if (!writer()) return false;
  return true;
}

// The file being written: the links it keeps are relative to it.
QString gSavingTo;

bool WriteDocument(const QString& filePath, bool unc) {
  return unc ? Mapper().SaveUNC(filePath) : Mapper().Save(filePath);
}

}  // namespace

// ---- family writers ---------------------------------------------------------------------------------------

bool TSaveSOControl::SaveSettingDefaults() {
  Mapper().GetStudentOptionsDataModel();
  WriteSettings(Mapper().GetStudentOptionsDataModel().Get_Settings(), nullptr, 1);
  return true;
}

bool TSaveSOControl::SaveSettings() {
  const IXMLSettings s = Mapper().GetStudentOptionsDataModel().Get_Settings();
  // Without MiscSO the document gets the same defaults as a new file, with one subgrid.
  WriteSettings(s, MiscSO, MiscSO ? MiscSO->GetNoSubGrids() : 1);
  return true;
}

bool TSaveSOControl::SaveStudents() {
  for (TStudentSO* st : RecordsAs<TStudentSO>(StudentSOList)) {
    const auto item = Mapper().AddStudent(st->GetGuid());
    item.Set_StudentCode(Clean(st->GetCode()));
    item.Set_FirstName(Clean(st->fFirstName));
    item.Set_MiddleName(Clean(st->fMiddleName));
    item.Set_LastName(Clean(st->fFamilyName));
    item.Set_PreferredName(Clean(st->fPreferredName));
    item.Set_Gender(StudentGender(st));
    item.Set_Units(st->fNoUnits);
    item.Set_Options(st->NoOptionsToBeAssigned());
    // The sets are written by name, not by identifier, so the file holds the names as they stand
    // when it is saved.
    item.Set_House(SetName(st->GetHouseSet()));
    item.Set_HomeGroup(SetName(st->GetHomeGroupSet()));
    item.Set_RollClass(SetName(st->GetRollClassSet()));
    item.Set_YearLevel(SetName(st->GetYearLevelSet()));
    item.Set_WCSet(SetName(st->GetWebChoicesSet()));
    item.Set_BOSCode(Clean(st->fBOSCode));
    item.Set_Lock(st->fLock);
    item.Set_Email(Clean(st->fEmail));
    item.Set_SpareField1(SetName(st->GetSpareField1()));
    item.Set_SpareField2(SetName(st->GetSpareField2()));
    item.Set_SpareField3(SetName(st->GetSpareField3()));
  }
  return true;
}

bool TSaveSOControl::SaveSubjects() {
  for (TOptionRwSO* o : RecordsAs<TOptionRwSO>(OptionRwSOList)) {
    const auto item = Mapper().AddSubject(o->GetGuid());
    item.Set_Gender(SubjectGender(o));
    item.Set_SubjectCode(Clean(o->GetCode()));
    item.Set_SubjectName(Clean(o->GetName()));
    item.Set_Units(o->fNoUnits);
    if (o->fNoSubGrids > 1) item.Set_CorrespondingLines(o->fCorrespondingLines);
    item.Set_ClassSizeMaximum(o->fMaxClassSize);
    item.Set_BOSCode(Clean(o->fBOSCode));
    item.Set_Subgrids(o->fNoSubGrids);
    if (o->fNoSubGrids > 1) item.Set_SameStudents(o->fSameStudents);
    item.Set_SpareField(Clean(o->fSpareField));
  }
  return true;
}

bool TSaveSOControl::SaveLines() {
  for (TLineSO* line : RecordsAs<TLineSO>(LineSOList)) {
    const auto item = Mapper().AddLine(line->GetGuid());
    item.Set_Code(Clean(line->GetCode()));
    item.Set_SubgridNo(line->GetSubGridNo());
    item.Set_Name(Clean(line->GetName()));
    item.Set_LineNo(line->GetOrderNo());
    item.Set_LineTagID(line->GetLineTag() ? line->GetLineTag()->GetGuid() : QString());
    item.Set_ClassNo(LineClassNo(line));
  }
  return true;
}

bool TSaveSOControl::SaveOptions() {
  const IXMLLines written = Mapper().GetStudentOptionsDataModel().Get_Lines();
  const int linesWritten = written.Count();
  for (TOptionSbSO* o : RecordsAs<TOptionSbSO>(OptionSbSOList)) {
    const auto item = Mapper().AddOption(o->GetGuid());
    item.Set_SubjectID(GuidOf(o->GetOptionRw()));
    item.Set_SubgridNo(o->fSubGridNo);
    item.Set_NoLessons(o->fNoLessons);
    item.Set_NoLines(o->fNoLines);
    // A teacher count of -1 is replaced by the lesson count in the record as well as in the file:
    // with 4 lessons both hold 4 afterwards.
    if (o->fNoTeachers == -1) o->fNoTeachers = o->fNoLessons;
    item.Set_NoTeachers(o->fNoTeachers);
    item.Set_AutoCreate(o->fAutoCreate);
    item.Set_AlternateName(o->GetName());
    item.Set_AlternateCode(o->GetCode());
    // Numbers without a written line are passed over: with 6 lines, 6 reads index 5, while 0 and 7
    // add nothing. The bounds test also keeps Get_Line within range.
    for (int n : o->ListLineJoins())
      if (n >= 1 && n <= linesWritten) Mapper().AddLineJoin(o->GetGuid(), written.Get_Line(n - 1).Get_LineID());
    for (int n : o->ListLineRestrictions())
      if (n >= 1 && n <= linesWritten)
        Mapper().AddLineRestriction(o->GetGuid(), written.Get_Line(n - 1).Get_LineID());
  }
  return true;
}

bool TSaveSOControl::SavePreferences() {
  for (TStudentSO* st : RecordsAs<TStudentSO>(StudentSOList))
    for (const TPreferenceSO* p : st->ListPreferencesSO()) {
      const auto item = Mapper().AddPreference(st->GetGuid());
      // A preference with no option or class is still written, with an empty identifier in that
      // place.
      item.Set_OptionID(GuidOf(p->fOptionSb));
      item.Set_PreferenceNo(p->fOrderNo);
      item.Set_ClassID(GuidOf(p->fClassSO));
    }
  return true;
}

bool TSaveSOControl::SavePrerequisites() {
  for (TOptionSbSO* o : RecordsAs<TOptionSbSO>(OptionSbSOList)) {
    if (o->ListPrerequisites().Count() == 0) continue;
    // The identifier is made at the first save and kept in the record, so later saves of the same
    // record use it again.
    if (o->fPrereqGuid.isEmpty()) o->fPrereqGuid = TBase().GetGuid();
    const auto item = Mapper().AddPrerequisite(o->fPrereqGuid);
    item.Set_OptionID(o->GetGuid());
    item.Set_TypeOf(o->fPrereqTypeOf);
    // Slots are counted from 1 and keep their number: with slots 1 and 3 filled, RemoteOptionID1
    // and RemoteOptionID3 are set and the second is left alone.
    for (int n = 1; n <= 3; ++n) {
      TOptionSbPrereq* p = o->Prerequisite(n);
      if (!p) continue;
      const auto remote =
          Mapper().AddRemoteOption(Clean(p->Code()), Clean(p->Name()), p->fGuid, Clean(p->fFileName), p->fRemoteID);
      if (remote.IsNull()) continue;
      // The identifier is read back from the element and kept in the record, so the next save
      // hands the mapper the one used here.
      const QString id = remote.Get_RemoteOptionID();
      p->fRemoteID = id;
      if (n == 1) item.Set_RemoteOptionID1(id);
      if (n == 2) item.Set_RemoteOptionID2(id);
      if (n == 3) item.Set_RemoteOptionID3(id);
    }
  }
  return true;
}

bool TSaveSOControl::SaveClassRestrictions() {
  for (TStudentSO* st : RecordsAs<TStudentSO>(StudentSOList))
    for (const TClassSO* c : st->ListClassesNotToBeAssigned()) {
      const auto item = Mapper().AddClassRestriction(st->GetGuid());
      item.Set_ClassID(GuidOf(c));
      item.Set_StudentID(st->GetGuid());
    }
  return true;
}

bool TSaveSOControl::SaveClasses() {
  for (TClassSO* c : RecordsAs<TClassSO>(ClassSOList)) {
    const auto item = Mapper().AddClass(c->GetGuid());
    item.Set_LineID(GuidOf(c->GetLine()));
    item.Set_OptionID(GuidOf(ClassOption(c)));
    item.Set_MaxClassSize(c->fClassSizeMax);
    item.Set_TagNo(c->fTagLevel);
    // Set only for a class that has a same class; IfSaveClasses expects an empty text for the
    // others.
    if (c->GetSameClass()) item.Set_SameID(c->GetSameClass()->Guid());
    item.Set_NoPeriods(c->fNoPeriods);
    item.Set_LessonNo(TOptionGrSO::LessonNoOf(c->GetOptionGr()));
    item.Set_RoomCode(Clean(c->GetRoomCode()));
    item.Set_TeacherCode(Clean(c->GetTeacherCode()));
    item.Set_RollClassCode(Clean(c->GetRollClassCode()));
    item.Set_ClassCode(Clean(c->GetCode()));
    item.Set_ClassName(Clean(c->GetName()));
    item.Set_Suffix(Clean(c->fSuffix));
    item.Set_Lock(c->fLocked);
  }
  return true;
}

bool TSaveSOControl::SaveFiles() {
  const bool timetableLinked = Project && !Project->GetFileSOTD().isEmpty();
  for (TStudentFileSO* f : RecordsAs<TStudentFileSO>(StudentFileSOList)) {
    // Entries of type "T" are written only while the project names a timetable file; without a
    // project they are left out too. Other types do not depend on it.
    if (f->fTypeOf == QLatin1String("T") && !timetableLinked) continue;
    const auto item = Mapper().AddFile(f->GetGuid());
    item.Set_FileType(Clean(f->fTypeOf));
    // The link depends on the file being written, so gSavingTo must be set before this runs, as
    // SaveData does.
    item.Set_Path(Clean(f->LinkFor(gSavingTo)));
  }
  return true;
}

bool TSaveSOControl::SaveConstraints() {
  // The list number itself goes into the file as TypeOf, so renumbering the lists would change the
  // meaning of existing files. ConstraintLists walks the same range 0 to 7 and has to be kept in
  // step.
  for (int list = 0; list <= 7; ++list)
    for (TOC* g : RecordsAs<TOC>(OCListObjectFromNumber(list))) {
      if (g->ListOptionSbs().Count() == 0) continue;
      const auto item = Mapper().AddConstraint(g->GetGuid());
      bool ok = false;
      // The group number is read from the code: "12" gives 12, while a code that is not a whole
      // number, such as "A", gives 0.
      const int groupNo = g->GetCode().toInt(&ok);
      item.Set_GroupNo(ok ? groupNo : 0);
      item.Set_TypeOf(list);
      item.Set_Limit(g->fConstraint);
      item.Set_Note(Clean(g->fNote));
      for (const TOptionSbSO* o : g->ListOptionSbs()) {
        const auto member = Mapper().AddConstraintOption(g->GetGuid());
        member.Set_OptionID(GuidOf(o));
      }
    }
  return true;
}

bool TSaveSOControl::SaveSubgridConstraints() {
  for (TOptionSbSO* o : RecordsAs<TOptionSbSO>(OptionSbSOList))
    for (const TSubGridContraintSO* c : o->ListSubGridContraints()) {
      const auto item = Mapper().AddSubgridConstraint(c->GetGuid());
      item.Set_OptionID(o->GetGuid());
      item.Set_SubgridNo(c->fSubGridNo);
      item.Set_Minimum(c->fMinTimesOn);
      item.Set_Maximum(c->fMaxTimesOn);
    }
  return true;
}

// ---- saving ---------------------------------------------------------------------------------------------

bool TSaveSOControl::SaveData(const QString& filePath) {
  bool result = false;
  try {
    // Starts from an empty document so that no element of the earlier one is carried over. The
    // earlier document is given up here, even if the save fails later.
    NewSODataModelMapper();
    gSavingTo = filePath;
    if (BuildDocument()) result = WriteDocument(filePath, fUseUNCSave);
    // Flags are cleared only after the write has succeeded; clearing them sooner would hide
    // unsaved changes after a failure.
    if (result) ResetListsSOChanges();
  } catch (...) {
    // Only an exception brings up this message. A writer or a write that returns false shows
    // nothing here, so callers have to look at the result.
    ShowInfo(QString::fromLatin1(kSOSaveError));
    result = false;
  }
  // The shared mapper now holds the model, not the file: the changes stay marked as unsaved.
  if (!result && Project) Project->fDataHasChangedSO = true;
  // Runs after the flags are settled, so a handler that asks about unsaved changes gets the answer
  // for this save.
  LetMessagesRun();
  return result;
}

// Replaces the shared mapper's document with one holding default settings only. The model's lists
// and change flags are not touched, and a failure is told by the result alone, without a message.
bool TSaveSOControl::CreateFile(const QString& filePath) {
  try {
    NewSODataModelMapper();
    SaveSettingDefaults();
    // A new file that was not written must not be opened as if it were there.
    return Mapper().Save(filePath);
  } catch (...) {
    return false;
  }
}

// ---- change detection -------------------------------------------------------------------------------------

namespace {

// Entries may be null, so the callers test each pointer before using it.
QList<TBaseNameList*> ConstraintLists() {
  QList<TBaseNameList*> lists;
  for (int list = 0; list <= 7; ++list) lists << OCListObjectFromNumber(list);
  return lists;
}

}  // namespace

// Looks at flags only and compares no values. The flags of classes, lines and student files are
// not read here; IfSave reaches them through IfSaveClasses, IfSaveLines and IfSaveFiles.
bool IfListsSOChanged() {
  if (Project && Project->fDataHasChangedSO) return true;
  for (const TBaseNameList* list : {static_cast<TBaseNameList*>(StudentSOList),
                                    static_cast<TBaseNameList*>(OptionRwSOList),
                                    static_cast<TBaseNameList*>(OptionSbSOList)})
    if (list && list->fChanged) return true;
  for (const TBaseNameList* list : ConstraintLists())
    if (list && list->fChanged) return true;
  return false;
}

// Declares the model equal to the file, so it belongs after a successful write. A list whose flag
// is to count as a change must be reset here too, or it would ask for a save again right after
// one.
void ResetListsSOChanges() {
  if (Project) Project->fDataHasChangedSO = false;
  QList<TBaseNameList*> lists = {StudentSOList, OptionRwSOList, OptionSbSOList,
                                 ClassSOList,   LineSOList,     StudentFileSOList};
  lists << ConstraintLists();
  for (TBaseNameList* list : lists)
    if (list) list->SetChanged(false);
  if (PrerequisiteFileList) PrerequisiteFileList->SetChanged(false);
}

// Works out all parts, where IfSave stops at the first difference, and lets exceptions through.
// Students, subjects and options are judged by their flag alone, so a difference that only
// IfSaveSubjects or IfSaveOptions would find is not listed.
void SaveTestAllSO() {
  slNotesClear();
  const auto flagged = [](const TBaseNameList* list) { return list && list->fChanged; };
  const std::pair<const char*, bool> parts[] = {
      {"Settings", TSaveSOControl::IfSaveSettings()},
      {"Students, Preferences, ClassesNotToAssign", flagged(StudentSOList)},
      {"Subjects (OptionRw)", flagged(OptionRwSOList)},
      {"Option Constraints", OCListChanged()},
      {"Classes", TSaveSOControl::IfSaveClasses()},
      {"Lines, Classes", TSaveSOControl::IfSaveLines()},
      {"Options (OptionSb)", flagged(OptionSbSOList)},
      {"Files", TSaveSOControl::IfSaveFiles()},
  };
  for (const auto& [text, changed] : parts)
    if (changed) slNotesAdd(QString::fromLatin1(text));
  slNotesShow(false);
}

bool TSaveSOControl::IfSave() {
  LetMessagesRun();
  // Without MiscSO there is no model to compare, so no save is asked for, whatever the flags say.
  if (!MiscSO) return false;
  bool changed = IfListsSOChanged();
  if (!changed) {
    try {
      // The first difference ends the loop. Students, their preferences and the constraints have
      // no value comparison here: they count through their lists' flags, so code that changes them
      // must set the flag.
      for (bool (*differs)() : {IfSaveSettings, IfSaveSubjects, IfSaveOptions, IfSaveClasses, IfSaveLines, IfSaveFiles})
        if (differs()) {
          changed = true;
          break;
        }
    } catch (...) {
      // A comparison that cannot be made is no proof that the file holds the model.
      changed = true;
    }
  }
  LetMessagesRun();
  return changed;
}

bool TSaveSOControl::IfSaveSettings() {
  TMiscSO* m = MiscSO;
  if (!m) return false;
  // Compares a part of what WriteSettings writes. The show switches, default periods, default code
  // length and timetable notice are not among them, so a change to these alone gives false here.
  const IXMLSettings s = Mapper().GetStudentOptionsDataModel().Get_Settings();
  return s.Get_GridLines() != m->fGridNoLinesProposed || s.Get_DefaultUnits() != m->fStudentDefaultUnits ||
         s.Get_AddSuffix() != m->fGridSuffixAdd || s.Get_SuffixType() != m->fGridSuffixType ||
         s.Get_AddSubgridNo() != m->fGridAddSubGridNo || s.Get_AddLineChar() != m->fGridAddLineChar ||
         s.Get_RestartSuffixOnEachLine() != RestartSuffix(m) || s.Get_SubgridTotal() != m->GetNoSubGrids() ||
         s.Get_OptionSpareFieldName() != m->fOptionSpareField ||
         s.Get_StudentSpareField1Name() != m->fStudentSpareField1 ||
         s.Get_StudentSpareField2Name() != m->fStudentSpareField2 ||
         s.Get_StudentSpareField3Name() != m->fStudentSpareField3;
}

namespace {

// The scheme of the list comparisons: each record against the document's item at its order number.
template <class T, class Coll, class Differs>
bool ListDiffers(const TBaseNameList* list, const Coll& items, Differs differs) {
  if (!list) return false;
  if (list->fChanged) return true;
  const int count = items.Count();
  for (T* record : RecordsAs<T>(list)) {
    // Order numbers count from 1 and items from 0, so record 3 is held against item 2. With 5
    // items, a record numbered 6 is new to the file and counts as a change. Items past the last
    // record are not visited, so removing the last record shows only through fChanged.
    const int k = record->GetOrderNo();
    if (k < 1 || k > count) return true;
    if (differs(record, typename Coll::TItem(items.GetNode(k - 1)))) return true;
  }
  return false;
}

// The same against the document's item of the record's identifier, for a list whose order the reading makes
// anew (the classes are sorted by option group and line as they are read), so the file's order says nothing.
template <class T, class Index, class Differs>
bool ListDiffersByGuid(const TBaseNameList* list, int ACount, const Index& AIndex, Differs differs) {
  if (!list) return false;
  // The count catches removed records, which the loop below cannot see: 10 records may all be
  // found among 11 items.
  if (list->fChanged || list->Count() != ACount) return true;
  for (T* record : RecordsAs<T>(list)) {
    const auto item = AIndex.Value(record->GetGuid());
    // The null test has to come first, as differs reads values from the item.
    if (item.IsNull() || differs(record, item)) return true;
  }
  return false;
}

}  // namespace

bool TSaveSOControl::IfSaveSubjects() {
  const IXMLSubjects items = Mapper().GetStudentOptionsDataModel().Get_Subjects();
  return ListDiffers<TOptionRwSO>(OptionRwSOList, items, [](TOptionRwSO* o, const IXMLSubjects_Subject& i) {
    return i.Get_Gender() != SubjectGender(o) || i.Get_SubjectCode() != o->GetCode() ||
           i.Get_SubjectName() != o->GetName() || i.Get_Units() != o->fNoUnits ||
           i.Get_CorrespondingLines() != SubjectCorrespondingLines(o) ||
           i.Get_ClassSizeMaximum() != o->fMaxClassSize || i.Get_BOSCode() != o->fBOSCode ||
           i.Get_Subgrids() != o->fNoSubGrids || i.Get_SameStudents() != SubjectSameStudents(o) ||
           i.Get_SpareField() != o->fSpareField;
  });
}

bool TSaveSOControl::IfSaveOptions() {
  // Only identifier, subgrid, lessons and lines are compared by value. Changes to teachers, joins,
  // restrictions or alternate names count through the list's fChanged.
  const IXMLOptions items = Mapper().GetStudentOptionsDataModel().Get_Options();
  return ListDiffers<TOptionSbSO>(OptionSbSOList, items, [](TOptionSbSO* o, const IXMLOptions_Option& i) {
    return i.Get_OptionID() != o->GetGuid() || i.Get_SubgridNo() != o->fSubGridNo ||
           i.Get_NoLessons() != o->fNoLessons || i.Get_NoLines() != o->fNoLines;
  });
}

bool TSaveSOControl::IfSaveClasses() {
  const int count = Mapper().GetStudentOptionsDataModel().Get_Classes().Count();
  return ListDiffersByGuid<TClassSO>(ClassSOList, count, Mapper().GetClassMapper(), [](TClassSO* c, const IXMLClasses_Class& i) {
    const QString sameID = c->GetSameClass() ? c->GetSameClass()->Guid() : QString();
    return i.Get_ClassID() != c->GetGuid() || i.Get_LineID() != GuidOf(c->GetLine()) ||
           i.Get_OptionID() != GuidOf(ClassOption(c)) || i.Get_MaxClassSize() != c->fClassSizeMax ||
           i.Get_TagNo() != c->fTagLevel || i.Get_SameID() != sameID || i.Get_NoPeriods() != c->fNoPeriods ||
           i.Get_LessonNo() != TOptionGrSO::LessonNoOf(c->GetOptionGr()) || i.Get_RoomCode() != c->GetRoomCode() ||
           i.Get_TeacherCode() != c->GetTeacherCode() || i.Get_RollClassCode() != c->GetRollClassCode() ||
           i.Get_ClassCode() != c->GetCode() || i.Get_ClassName() != c->GetName() ||
           i.Get_Suffix() != c->fSuffix || i.Get_Lock() != c->fLocked;
  });
}

bool TSaveSOControl::IfSaveLines() {
  // ClassNo is not compared, since it follows from the classes; a class moved to another line is
  // noticed by IfSaveClasses through its LineID.
  const IXMLLines items = Mapper().GetStudentOptionsDataModel().Get_Lines();
  return ListDiffers<TLineSO>(LineSOList, items, [](TLineSO* l, const IXMLLines_Line& i) {
    return i.Get_LineID() != l->GetGuid() || i.Get_Code() != l->GetCode() || i.Get_SubgridNo() != l->GetSubGridNo() ||
           i.Get_Name() != l->GetName() || i.Get_LineNo() != l->GetOrderNo() ||
           i.Get_LineTagID() != GuidOf(l->GetLineTag());
  });
}

bool TSaveSOControl::IfSaveFiles() {
  if (!StudentFileSOList) return false;
  if (StudentFileSOList->fChanged) return true;
  // Entries are found by identifier, so their order in the file does not count as a difference.
  auto& loaded = Mapper().GetFilesMapper();
  for (TStudentFileSO* f : RecordsAs<TStudentFileSO>(StudentFileSOList)) {
    const IXMLFiles_File item = loaded.Value(f->GetGuid());
    if (item.IsNull()) return true;
    // The link is worked out from the project's current options file, so the same entry can give a
    // different link once that path changes. Without a project an empty path is passed.
    if (item.Get_FileID() != f->GetGuid() || item.Get_FileType() != f->fTypeOf ||
        item.Get_Path() != f->LinkFor(Project ? Project->GetFileSO() : QString()))
      return true;
  }
  return false;
}
