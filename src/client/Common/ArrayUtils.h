// Searching, sorting and joining lists. Positions count from 0; -1 stands for none.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <vector>

namespace client::ArrayUtils {

// The position of the first element equal to the value.
template <class List, class Value>
std::ptrdiff_t indexOf(const List& arr, const Value& value) {
  const auto found = std::ranges::find(arr, value);
  return found == std::ranges::end(arr) ? -1 : std::ranges::distance(std::ranges::begin(arr), found);
}

// The position of the first element whose field (a member or an accessor) equals the value.
template <class List, class Attr, class Value>
std::ptrdiff_t indexByAttr(const List& items, Attr attr, const Value& value) {
  const auto found = std::ranges::find(items, value, attr);
  return found == std::ranges::end(items) ? -1 : std::ranges::distance(std::ranges::begin(items), found);
}

// The element at indexByAttr, or null.
template <class List, class Attr, class Value>
auto findByAttr(const List& items, Attr attr, const Value& value) {
  const std::ptrdiff_t index = indexByAttr(items, attr, value);
  return index < 0 ? nullptr : &*std::ranges::next(std::ranges::begin(items), index);
}

// Ascending by the field; elements with equal fields keep their order.
template <class List, class Key>
void sortOn(List& arr, Key key) {
  std::ranges::stable_sort(arr, std::less<>{}, key);
}

// A new list: the first list's elements, then the second's.
template <class T>
std::vector<T> concat(const std::vector<T>& arr1, const std::vector<T>& arr2) {
  std::vector<T> joined(arr1);
  joined.insert(joined.end(), arr2.begin(), arr2.end());
  return joined;
}

}  // namespace client::ArrayUtils
