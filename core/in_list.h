#pragma once
// Whether a value is one of a short list written in place: In(task, {TIDayNames, TIRoomNames}).
#include <initializer_list>

template <class T>
bool In(T value, std::initializer_list<T> values) {
  for (const T& v : values)
    if (v == value) return true;
  return false;
}
