#pragma once
// Records that go out of the model must not stay behind in the lists, caches and globals that refer to
// them without owning them.
class TClassGroupTD;
class TClassTD;
class TMRCGTD;

// A class leaving its class group: the class lists, the current classes, students' classes and the
// class cache let go of it.
void ForgetClass(TClassTD* AClass);
// A class group about to be destroyed: its classes as above, and its MRCG, groups and band sets.
void ForgetClassGroup(TClassGroupTD* AClassGroup);
// An MRCG about to be destroyed: no class group or group keeps naming it.
void ForgetMRCG(TMRCGTD* AMRCG);
