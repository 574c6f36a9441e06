#pragma once
// ArrayGroupClash: for every two groups and meetings whether they may share a period (TClashType).
void SetUpArrayGroupClash(bool IncludeFaculties);
