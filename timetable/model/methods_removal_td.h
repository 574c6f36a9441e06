#pragma once
// Removal of groups and class groups with every reference to them.
class TClassGroupTD;
class TGroupTD;

void DeleteGroupObjFromLists(TGroupTD* aGroup);
// Takes the class group out of its MRCGs (an MRCG left with one member goes) and its groups, then
// deletes it.
void DeleteClassGroupObjFromLists(TClassGroupTD* aClassGroup);
