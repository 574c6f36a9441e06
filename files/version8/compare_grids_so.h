#pragma once
// The grid classes of a linked student file as one flat table, from the options file open as the
// comparison file (compare_file.h) or from a version-8 student file.
#include <memory>

class TClientDataSet;

// Fields "Option Name", "Option Code", "BOS Code", "Line No", "Lesson No", "Class Code", "Roll Class Code",
// "Teacher Code", "Room Code" and "Periods", one record per class in file order. Empty when no options
// comparison file is open; a field that holds no value of its type fails with EXMLConversionError.
std::unique_ptr<TClientDataSet> ReadGridsFromTTDV(bool AIfV9OrV8);
