#pragma once
// The viewer's global objects: one of each data and settings class for the whole run, each null until
// created. CreateCoreObjects makes the project and the display options, CreateObjectsG the rest.

namespace corvelle {

class TPrjct;
class TReg;
class TPrjctG;
class TRegG;
class TPrdG;
class TDyG;
class TTchrG;
class TRmG;
class TRCG;
class TClssNmG;
class TStdntG;
class TSets;
class TStdntLstG;
class TTchrChG;
class TRmChG;
class TYDChG;
class TYDCanG;
class TTchrYDCAG;
class TYDG;
class TNonTTDtyG;
class TMtng;
class TUnAvG;
class TStdntAbsG;
class TStdntCAG;
class TRmCAG;
class TStdntAttChG;
class TCAG;
class TBlltnG;
class TClssG;
class TClssCnclG;

extern TPrjct* Prjct;
extern TReg* Reg;

extern TPrjctG* PrjctG;
extern TPrdG* PrdG;
extern TDyG* DyG;
extern TTchrG* TchrG;
extern TTchrChG* TchrChG;
extern TTchrYDCAG* TchrYDCAG;
extern TMtng* Mtng;
extern TUnAvG* UnAvG;
extern TRmG* RmG;
extern TRmChG* RmChG;
extern TRCG* RCG;
extern TClssNmG* ClssNmG;
extern TStdntG* StdntG;
extern TStdntAbsG* StdntAbsG;
extern TStdntCAG* StdntCAG;
extern TRmCAG* RmCAG;
extern TStdntAttChG* StdntAttChG;
extern TCAG* CAG;
extern TBlltnG* BlltnG;
extern TClssG* ClssG;
extern TClssCnclG* ClssCnclG;
extern TYDG* YDG;
extern TYDChG* YDChG;
extern TYDCanG* YDCanG;
extern TNonTTDtyG* NonTTDtyG;
extern TRegG* RegG;
extern TSets* RollClassSets;
extern TSets* YearLevelSets;
extern TSets* HouseSets;
extern TSets* HomeGroupSets;
extern TStdntLstG* StdntLstG;

void CreateCoreObjects();
void CreateObjectsG();
void FreeObjectsG();
void FreeCoreObjects();

// Empty again what the published files filled: the daily data only, or everything read from the data
// folder. Settings, folders and the project stay.
void ClearDailyData();
void ClearPublishedData();

}  // namespace corvelle
