#pragma once
// The root records: TBase gives a record its GUID text, TBaseName adds name, code, included flag and
// order number. Names and codes are trimmed, filtered and cut to their widths on entry; they keep any Unicode text.
//
// Records are reached through pointers that may be null. A member cannot be called through a null
// pointer, so the static ...Of functions stand for the getters where a record may be missing: they
// answer the empty text, 0 or false for null.
#include <QString>

class TBase {
public:
  explicit TBase(const QString& AGuid = QString());
  virtual ~TBase() = default;  // lists that own their records delete them through the base
  TBase(const TBase&) = delete;
  TBase& operator=(const TBase&) = delete;

  QString GetGuid() const;           // never empty: generated and stored when it is
  void SetGuid(const QString& Value);  // an empty value stores a new GUID text

  static QString GuidOf(const TBase* record);

  mutable QString fGuid;
};

// Record kinds whose base behaviour differs; a subclass passes its base class's kind.
enum class TBaseNameKind {
  Plain,
  TeacherFileTD,  // file-name record: name unfiltered, an empty code stays empty
  StudentFileTD,  // file-name record: name unfiltered, an empty code stays empty
  StudentFileSO,  // file-name record: name unfiltered, takes its name as code
  LineSO,         // numbered option line: a number as name or code stays empty, shows the order number
};

class TBaseName : public TBase {
public:
  TBaseName(const QString& AName, const QString& ACode, const QString& AGuid, int AOrderNo);

  QString GetName() const;
  QString GetCode() const;
  bool GetIncluded() const { return fIncluded; }
  int GetOrderNo() const { return fOrderNo; }
  QString OrderNoStr() const;
  void SetName(const QString& Value);
  void SetCode(const QString& Value);
  void SetOrderNo(int Value) { fOrderNo = Value; }

  QString NameFormat(int ATypeOf) const;  // 0 code, 1 name, 2 name " / " code (name alone when equal)
  QString NameFormatFull() const;
  QString ListName(bool FullName) const;
  QString NameOrCode(bool FullName) const;

  TBaseNameKind Kind() const { return fKind; }
  bool IsFileNameRecord() const;

  static QString NameOf(const TBaseName* record);
  static QString CodeOf(const TBaseName* record);
  static bool IncludedOf(const TBaseName* record);
  static int OrderNoOf(const TBaseName* record);
  static QString OrderNoStrOf(const TBaseName* record);
  // The form in which a record stores a code entered as Value (without the notes of the filter), so that
  // a code read from a file finds the record it names.
  static QString StoredCode(const QString& Value);
  static QString NameFormatOf(const TBaseName* record, int ATypeOf);

  static constexpr int kNameWidth = 80;
  static constexpr int kCodeWidth = 22;

  QString fName;
  QString fCode;
  bool fIncluded = false;
  int fOrderNo = 0;

protected:
  TBaseName(const QString& AName, const QString& ACode, const QString& AGuid, int AOrderNo,
            TBaseNameKind AKind);
  // What a record adds to its name-format texts; nothing here.
  virtual QString NameFormatSuffix() const { return QString(); }

private:
  QString Entered(const QString& Value, int width, bool isName) const;

  TBaseNameKind fKind = TBaseNameKind::Plain;
};
