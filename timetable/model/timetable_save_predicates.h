#pragma once
// What the timetable file's saver answers about the open model against the loaded document: whether
// settings, yard duties, meeting allocations, meeting pre-allocations and per-period edits differ. The
// saver registers itself; until one is registered nothing is known to differ.
class TTimetableSavePredicates {
public:
  virtual ~TTimetableSavePredicates() = default;
  virtual bool IfSaveSettings() const = 0;
  virtual bool IfSaveYardDuties() const = 0;
  virtual bool IfSaveMeetingAllocations() const = 0;
  virtual bool IfSaveMeetingPreallocations() const = 0;
  virtual bool IfSaveTimetableEdit() const = 0;
};

namespace TimetableSave {

class TNothingDiffers final : public TTimetableSavePredicates {
public:
  bool IfSaveSettings() const override { return false; }
  bool IfSaveYardDuties() const override { return false; }
  bool IfSaveMeetingAllocations() const override { return false; }
  bool IfSaveMeetingPreallocations() const override { return false; }
  bool IfSaveTimetableEdit() const override { return false; }
};

inline const TTimetableSavePredicates*& Registered() {
  static const TTimetableSavePredicates* registered = nullptr;
  return registered;
}

}  // namespace TimetableSave

// Registers the saver's answers (null: none); the caller keeps the object alive while registered.
inline void RegisterTimetableSavePredicates(const TTimetableSavePredicates* APredicates) {
  TimetableSave::Registered() = APredicates;
}

inline const TTimetableSavePredicates& TimetableSavePredicates() {
  static const TimetableSave::TNothingDiffers nothing;
  const TTimetableSavePredicates* registered = TimetableSave::Registered();
  return registered ? *registered : nothing;
}
