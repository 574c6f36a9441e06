#pragma once
// The classes-to-students screen: the colour legends of the class sources a list showed.

// One legend per source shown, in the sources' colours; a source not shown takes its legend away.
void ColourLegends(bool AAdded, bool AStudentsToClasses, bool ABanded, bool AStudentOptions, bool ACore);
