#pragma once
// Arrays indexed by 1-based model numbers: an array sized for a dimension n has the indices 0 to n + 1,
// one spare element at each end. Every routine takes the array and answers the (possibly new) array.
#include <QString>
#include <bitset>
#include <cstdint>
#include <vector>

using TSetOfByte = std::bitset<256>;
using Array1DBoolean = std::vector<bool>;
using Array1DByte = std::vector<std::uint8_t>;
using Array1DSetOfByte = std::vector<TSetOfByte>;
using Array1DInteger = std::vector<std::int32_t>;
using Array1DString = std::vector<QString>;
using Array2DBoolean = std::vector<Array1DBoolean>;
using Array2DByte = std::vector<Array1DByte>;
using Array2DSetOfByte = std::vector<Array1DSetOfByte>;
using Array2DInteger = std::vector<Array1DInteger>;
using Array2DString = std::vector<Array1DString>;

// Checked element access by the int indices the tables use: a range error throws std::out_of_range.
template <class V> decltype(auto) At(V&& v, int i) { return v.at(std::size_t(i)); }
template <class V> decltype(auto) At(V&& v, int i, int j) { return v.at(std::size_t(i)).at(std::size_t(j)); }

extern Array1DString GlobalArray1DString;
extern Array1DString GlobalArray1DString2;

Array1DBoolean Array1DBooleanSetLength(Array1DBoolean a, int Dim);
Array1DByte Array1DByteSetLength(Array1DByte a, int Dim);
Array1DSetOfByte Array1DSetOfByteSetLength(Array1DSetOfByte a, int Dim);
Array1DInteger Array1DIntegerSetLength(Array1DInteger a, int Dim);
Array1DString Array1DStringSetLength(Array1DString a, int Dim);
Array2DBoolean Array2DBooleanSetLength(Array2DBoolean a, int Dim1, int Dim2);
Array2DByte Array2DByteSetLength(Array2DByte a, int Dim1, int Dim2);
Array2DSetOfByte Array2DSetOfByteSetLength(Array2DSetOfByte a, int Dim1, int Dim2);
Array2DInteger Array2DIntegerSetLength(Array2DInteger a, int Dim1, int Dim2);
Array2DString Array2DStringSetLength(Array2DString a, int Dim1, int Dim2);
// The array as SetLength of an empty one makes it, every cell 0, on the storage its rows have.
void Array2DByteZero(Array2DByte& a, int Dim1, int Dim2);
void Array2DIntegerZero(Array2DInteger& a, int Dim1, int Dim2);

Array1DBoolean Array1DBooleanInitialise(Array1DBoolean a, bool value);
Array2DBoolean Array2DBooleanInitialise(Array2DBoolean a, bool value);
Array1DByte Array1DByteInitialise(Array1DByte a);
Array2DByte Array2DByteInitialise(Array2DByte a);
Array1DInteger Array1DIntegerInitialise(Array1DInteger a);
Array2DInteger Array2DIntegerInitialise(Array2DInteger a);
Array1DString Array1DStringInitialise(Array1DString a);
Array2DString Array2DStringInitialise(Array2DString a);

// The greatest element, never less than 0.
int Array1DIntegerHighestValue(const Array1DInteger& a);
// The smallest of 1 .. highest value that does not occur; highest value + 1 when all occur.
int Array1DIntegerLowestValueMissing(const Array1DInteger& a);
