/*
 * Defines macros that yield no code until another macro is passed in as FAMILY or X. The binding
 * header expands the family list several times, giving each entry its interfaces, a root getter, a
 * TSOFamily value and a kSOFamilies row. The enum indexes that array, and both stay in step
 * because they come from the same list. A family's collection name is pasted onto KS_SO_FIELDS_ to
 * find its fields, so the two names must match exactly. Its key columns are pasted onto f_ and
 * must name fields in that list. Settings stands outside the families, as a single element bound
 * by a class of its own.
 */
#pragma once
// The options document (*.sof9) in one table: its families and the fields of each. The binding's typed
// interfaces and the options mapper's indexes and add operations are made from these lines.
//
// KS_SO_FAMILIES(FAMILY) lists the families in the order the mapper indexes them:
//   FAMILY(collection element, item element, item property, index class stem, index property stem, add
//          stem, index kind, key field when a file is opened, key field written by the add, add form)
// The item property names the collection's indexed getter (Get_Student); the stems name the index class
// (TStudentMapper), its accessor and property (GetStudentMapper, StudentMapper) and the add operation
// (AddStudent). The add forms: One (the key), Two (the key, then "LineID"), Remote (its own operation).
//
// KS_SO_FIELDS_<collection>(X) lists an item's fields in the binding's order: X(property, type, accessor
// kind, default). A field with a default reads it while the element is missing.

#define KS_SO_FAMILIES(FAMILY)                                                                                     \
  FAMILY(Students, Student, Student, Student, Student, Student, Simple, StudentID, StudentID, One)              \
  FAMILY(Subjects, Subject, Subject, Subject, Subject, Subject, Simple, SubjectID, SubjectID, One)              \
  FAMILY(Options, Option, Option, Option, Option, Option, Simple, OptionID, OptionID, One)                      \
  FAMILY(Classes, Class, Class_, Class, Class, Class, Simple, ClassID, ClassID, One)                            \
  FAMILY(Lines, Line, Line, Line, Line, Line, Simple, LineID, LineID, One)                                      \
  FAMILY(Preferences, Preference, Preference, Preference, Preference, Preference, Complex, StudentID, StudentID, \
         One)                                                                                                       \
  FAMILY(Prerequisites, Prerequisite, Prerequisite, Prerequisite, Prerequisite, Prerequisite, Simple, OptionID,   \
         PrerequisiteID, One)                                                                                     \
  FAMILY(ClassRestrictions, ClassRestriction, ClassRestriction, ClassRestriction, ClassRestriction,                 \
         ClassRestriction, Complex, StudentID, StudentID, One)                                                  \
  FAMILY(Files, File, File, Files, Files, File, Simple, FileID, FileID, One)                                    \
  FAMILY(Constraints, Constraint, Constraint, Constraint, Constraint, Constraint, Simple, ConstraintID,           \
         ConstraintID, One)                                                                                       \
  FAMILY(ConstraintOptions, ConstraintOption, ConstraintOption, ConstraintOption, ConstraintOption,                 \
         ConstraintOption, Complex, ConstraintID, ConstraintID, One)                                            \
  FAMILY(RemoteOptions, RemoteOption, RemoteOption, RemoteOption, RemoteOptions, RemoteOption, Simple,              \
         RemoteOptionID, RemoteOptionID, Remote)                                                                \
  FAMILY(LineJoins, LineJoin, LineJoin, LineJoin, LineJoin, LineJoin, Complex, OptionID, OptionID, Two)         \
  FAMILY(LineRestrictions, LineRestriction, LineRestriction, LineRestriction, LineRestriction, LineRestriction,     \
         Complex, OptionID, OptionID, Two)                                                                      \
  FAMILY(SubgridConstraints, SubgridConstraint, SubgridConstraint, SubgridConstraint, SubgridConstraint,            \
         SubgridConstraint, Simple, SubgridConstraintID, SubgridConstraintID, One)

// StudentID is the key that preferences and class restrictions refer to; StudentCode is an
// ordinary field beside it. A student without a Lock element reads as not locked.
#define KS_SO_FIELDS_Students(X)                                                                                   \
  X(StudentID, Text, Ordinary, "") X(StudentCode, Text, Ordinary, "") X(Email, Text, Ordinary, "")                  \
  X(FirstName, Text, Ordinary, "") X(MiddleName, Text, Ordinary, "") X(LastName, Text, Ordinary, "")                \
  X(PreferredName, Text, Ordinary, "") X(Gender, Text, Ordinary, "") X(Units, Integer, Ordinary, "")                \
  X(Options, Integer, Ordinary, "") X(House, Text, Ordinary, "") X(HomeGroup, Text, Ordinary, "")                   \
  X(RollClass, Text, Ordinary, "") X(YearLevel, Text, Ordinary, "") X(WCSet, Text, Ordinary, "")                    \
  X(BOSCode, Text, Ordinary, "") X(SpareField1, Text, Ordinary, "") X(SpareField2, Text, Ordinary, "")              \
  X(SpareField3, Text, Ordinary, "") X(Lock, Boolean, OptionalDefault, "false")
// An option points here through SubjectID, so a code or name shared by options on several
// sub-grids is held once. CorrespondingLines and SameStudents read as false while their elements
// are missing.
#define KS_SO_FIELDS_Subjects(X)                                                                                   \
  X(SubjectID, Text, Ordinary, "") X(SubjectCode, Text, Ordinary, "") X(SubjectName, Text, Ordinary, "")            \
  X(Units, Integer, Ordinary, "") X(Subgrids, Integer, Ordinary, "") X(Gender, Text, Ordinary, "")                  \
  X(CorrespondingLines, Boolean, OptionalDefault, "false") X(SameStudents, Boolean, OptionalDefault, "false")       \
  X(ClassSizeMaximum, Integer, Ordinary, "") X(SpareField, Text, Ordinary, "") X(BOSCode, Text, Ordinary, "")
// The defaults here are not neutral values. A missing NoTeachers reads as -1, which stays distinct
// from a stored 0, and a missing AutoCreate reads as true, where the flags with defaults in
// Students and Subjects read as false.
#define KS_SO_FIELDS_Options(X)                                                                                    \
  X(OptionID, Text, Ordinary, "") X(SubjectID, Text, Ordinary, "") X(AlternateCode, Text, Ordinary, "")             \
  X(AlternateName, Text, Ordinary, "") X(SubgridNo, Integer, Ordinary, "") X(NoLessons, Integer, Ordinary, "")      \
  X(NoLines, Integer, Ordinary, "") X(NoTeachers, Integer, OptionalDefault, "-1")                                   \
  X(AutoCreate, Boolean, OptionalDefault, "true")
// LineID and OptionID tie a class to its line and its option. Unlike the Lock of a student, this
// Lock has no declared default, so the two fields must not be taken as alike when the element is
// missing.
#define KS_SO_FIELDS_Classes(X)                                                                                    \
  X(ClassID, Text, Ordinary, "") X(LineID, Text, Ordinary, "") X(OptionID, Text, Ordinary, "")                      \
  X(MaxClassSize, Integer, Ordinary, "") X(TagNo, Integer, Ordinary, "") X(SameID, Text, Optional, "")              \
  X(Lock, Boolean, Ordinary, "") X(ClassCode, Text, Ordinary, "") X(ClassName, Text, Optional, "")                  \
  X(Suffix, Text, Ordinary, "") X(RollClassCode, Text, Ordinary, "") X(TeacherCode, Text, Ordinary, "")             \
  X(RoomCode, Text, Ordinary, "") X(LessonNo, Integer, Ordinary, "") X(NoPeriods, Integer, Ordinary, "")
// LineID is what classes, line joins and line restrictions store, so a line can be renumbered
// through SubgridNo and LineNo without touching them. A missing ClassNo reads as 0.
#define KS_SO_FIELDS_Lines(X)                                                                                      \
  X(LineID, Text, Ordinary, "") X(Code, Text, Ordinary, "") X(Name, Text, Ordinary, "")                             \
  X(SubgridNo, Integer, Ordinary, "") X(LineNo, Integer, Ordinary, "") X(ClassNo, Integer, OptionalDefault, "0")    \
  X(LineTagID, Text, Ordinary, "")
// A preference has no ID of its own and is filed under its student, so the key repeats: a student
// with three preferences has three items under one StudentID. That is why its index kind is
// Complex. A missing PreferenceNo reads as 0.
#define KS_SO_FIELDS_Preferences(X)                                                                                \
  X(StudentID, Text, Ordinary, "") X(OptionID, Text, Ordinary, "") X(PreferenceNo, Integer, OptionalDefault, "0")   \
  X(ClassID, Text, Ordinary, "")
// The one family whose two keys differ: a loaded item is filed under OptionID, while an add writes
// PrerequisiteID. Code that looks up an item must therefore know which way it arrived. The three
// remote fields hold RemoteOptionID values, so one element names at most three options of other
// files.
#define KS_SO_FIELDS_Prerequisites(X)                                                                              \
  X(PrerequisiteID, Text, Ordinary, "") X(OptionID, Text, Ordinary, "") X(TypeOf, Integer, Ordinary, "")            \
  X(RemoteOptionID1, Text, Optional, "") X(RemoteOptionID2, Text, Optional, "") X(RemoteOptionID3, Text, Optional, "")
// A bare pair linking a student to a class. It is filed under StudentID, which repeats when a
// student has several restrictions.
#define KS_SO_FIELDS_ClassRestrictions(X) X(StudentID, Text, Ordinary, "") X(ClassID, Text, Ordinary, "")
// The stems differ for this family: the index is named with Files but the add operation with File,
// so the two names can't be derived from each other.
#define KS_SO_FIELDS_Files(X) X(FileID, Text, Ordinary, "") X(FileType, Text, Ordinary, "") X(Path, Text, Ordinary, "")
// GroupNo may have gaps in a file. The joins are shown by position, so a group stored as 3 with
// one group before it appears as group 2. The options of a group are not listed here but in
// ConstraintOptions, under the same ConstraintID.
#define KS_SO_FIELDS_Constraints(X)                                                                                \
  X(ConstraintID, Text, Ordinary, "") X(GroupNo, Integer, Ordinary, "") X(TypeOf, Integer, Ordinary, "")            \
  X(Limit, Integer, Ordinary, "") X(Note, Text, Ordinary, "")
// One item per option in a group: a join of MAT and SCI is two items that share a ConstraintID.
#define KS_SO_FIELDS_ConstraintOptions(X) X(ConstraintID, Text, Ordinary, "") X(OptionID, Text, Ordinary, "")
// OptionCode: files that name the code SubjectCode are read through RemoteOptionCode.
#define KS_SO_FIELDS_RemoteOptions(X)                                                                              \
  X(RemoteOptionID, Text, Ordinary, "") X(OptionCode, Text, Ordinary, "") X(FilePath, Text, Ordinary, "")           \
  X(OptionName, Text, Optional, "") X(OptionID, Text, Optional, "") X(SubjectCode, Text, Optional, "")
#define KS_SO_FIELDS_LineJoins(X) X(OptionID, Text, Ordinary, "") X(LineID, Text, Ordinary, "")
// Has the same two fields as LineJoins; what sets a restriction apart from a join is the
// collection it stands in.
#define KS_SO_FIELDS_LineRestrictions(X) X(OptionID, Text, Ordinary, "") X(LineID, Text, Ordinary, "")
// Unlike the line pairs above, each item has its own ID, which is its key, so OptionID and
// SubgridNo are plain data. Minimum and Maximum have no declared default. A Maximum of 0 is a real
// limit and must be written, not dropped as empty.
#define KS_SO_FIELDS_SubgridConstraints(X)                                                                         \
  X(SubgridConstraintID, Text, Ordinary, "") X(OptionID, Text, Ordinary, "") X(SubgridNo, Integer, Ordinary, "")    \
  X(Minimum, Integer, Ordinary, "") X(Maximum, Integer, Ordinary, "")
// The single Settings element. NoMultiUsers is known and never read or written.
#define KS_SO_FIELDS_Settings(X)                                                                                   \
  X(GridLines, Integer, OptionalDefault, "0") X(ShowRollClass, Boolean, Ordinary, "")                               \
  X(ShowHomeGroup, Boolean, Ordinary, "") X(ShowYearLevel, Boolean, Ordinary, "")                                   \
  X(ShowStudentCode, Boolean, Ordinary, "") X(ShowGender, Boolean, Ordinary, "") X(ShowHouse, Boolean, Ordinary, "") \
  X(DefaultPeriods, Integer, Ordinary, "") X(DefaultCodeLength, Integer, Ordinary, "")                              \
  X(DefaultUnits, Integer, Ordinary, "") X(AddSubgridNo, Boolean, Ordinary, "") X(SubgridTotal, Integer, Ordinary, "") \
  X(AddSuffix, Integer, Ordinary, "") X(SuffixType, Integer, Ordinary, "") X(NoMultiUsers, Integer, Ordinary, "")   \
  X(AddLineChar, Boolean, Ordinary, "") X(StudentSpareField1Name, Text, Ordinary, "")                               \
  X(StudentSpareField2Name, Text, Ordinary, "") X(StudentSpareField3Name, Text, Ordinary, "")                       \
  X(OptionSpareFieldName, Text, Ordinary, "") X(DateModified, DateTime, Ordinary, "")                               \
  X(TimetableNotice, Text, Ordinary, "") X(TimetableClassesSaved, Text, Ordinary, "")                               \
  X(RestartSuffixOnEachLine, Boolean, OptionalDefault, "true")
