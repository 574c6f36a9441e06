#pragma once
// The options document (*.sof9) in one table: its families and the fields of each. The binding's typed
// interfaces and the options mapper's indexes and add operations are made from these lines. Only the fields
// the mapper and the readers read are declared yet.
//
// KS_SO_FAMILIES(FAMILY) lists the families in the order the mapper indexes them:
//   FAMILY(collection element, item element, item property, index class stem, index property stem, add
//          stem, index kind, key field when a file is opened, key field written by the add, add form)
// The item property names the collection's indexed getter (Get_Student); the stems name the index class
// (TStudentMapper), its accessor and property (GetStudentMapper, StudentMapper) and the add operation
// (AddStudent). The add forms: One (the key), Two (the key, then "LineID"), Remote (its own operation).
//
// KS_SO_FIELDS_<collection>(X) lists an item's fields: X(property, type, accessor kind, default).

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

#define KS_SO_FIELDS_Students(X)                                                                                   \
  X(StudentID, Text, Ordinary, "") X(FirstName, Text, Ordinary, "") X(PreferredName, Text, Ordinary, "")            \
  X(MiddleName, Text, Ordinary, "") X(LastName, Text, Ordinary, "") X(StudentCode, Text, Ordinary, "")              \
  X(BOSCode, Text, Ordinary, "") X(RollClass, Text, Ordinary, "") X(YearLevel, Text, Ordinary, "")                  \
  X(House, Text, Ordinary, "") X(HomeGroup, Text, Ordinary, "") X(WCSet, Text, Ordinary, "")                        \
  X(Gender, Text, Ordinary, "") X(Email, Text, Ordinary, "") X(SpareField1, Text, Ordinary, "")                     \
  X(SpareField2, Text, Ordinary, "") X(SpareField3, Text, Ordinary, "")
#define KS_SO_FIELDS_Subjects(X)                                                                                   \
  X(SubjectID, Text, Ordinary, "") X(SubjectCode, Text, Ordinary, "") X(SubjectName, Text, Ordinary, "")            \
  X(Subgrids, Integer, Ordinary, "")
#define KS_SO_FIELDS_Options(X)                                                                                    \
  X(OptionID, Text, Ordinary, "") X(SubjectID, Text, Ordinary, "") X(SubgridNo, Integer, Ordinary, "")
#define KS_SO_FIELDS_Classes(X) X(ClassID, Text, Ordinary, "")
#define KS_SO_FIELDS_Lines(X)                                                                                      \
  X(LineID, Text, Ordinary, "") X(Code, Text, Ordinary, "") X(SubgridNo, Integer, Ordinary, "")                     \
  X(ClassNo, Integer, Ordinary, "") X(LineNo, Integer, Ordinary, "") X(Name, Text, Ordinary, "")
#define KS_SO_FIELDS_Preferences(X) X(StudentID, Text, Ordinary, "")
#define KS_SO_FIELDS_Prerequisites(X) X(OptionID, Text, Ordinary, "") X(PrerequisiteID, Text, Ordinary, "")
#define KS_SO_FIELDS_ClassRestrictions(X) X(StudentID, Text, Ordinary, "")
#define KS_SO_FIELDS_Files(X) X(FileID, Text, Ordinary, "")
#define KS_SO_FIELDS_Constraints(X) X(ConstraintID, Text, Ordinary, "")
#define KS_SO_FIELDS_ConstraintOptions(X) X(ConstraintID, Text, Ordinary, "")
#define KS_SO_FIELDS_RemoteOptions(X)                                                                              \
  X(RemoteOptionID, Text, Ordinary, "") X(OptionCode, Text, Ordinary, "") X(OptionName, Text, Ordinary, "")         \
  X(OptionID, Text, Ordinary, "") X(FilePath, Text, Ordinary, "")
#define KS_SO_FIELDS_LineJoins(X) X(OptionID, Text, Ordinary, "") X(LineID, Text, Ordinary, "")
#define KS_SO_FIELDS_LineRestrictions(X) X(OptionID, Text, Ordinary, "") X(LineID, Text, Ordinary, "")
#define KS_SO_FIELDS_SubgridConstraints(X) X(SubgridConstraintID, Text, Ordinary, "")
// The fields of the single Settings element read so far: the captions of the spare fields.
#define KS_SO_FIELDS_Settings(X)                                                                                   \
  X(StudentSpareField1Name, Text, Ordinary, "") X(StudentSpareField2Name, Text, Ordinary, "")                     \
  X(StudentSpareField3Name, Text, Ordinary, "") X(OptionSpareFieldName, Text, Ordinary, "")
