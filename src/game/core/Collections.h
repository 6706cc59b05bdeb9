#pragma once

#include <utility>

#include "engine/math/Random.h"
#include "engine/system/List.h"

namespace talvoran {

/// A small map that keeps its entries in the order of adding, for whatever is saved or shown.
template <class Key, class T>
class OrderedMap {
public:
    using Entry = std::pair<Key, T>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) : entries(entries) {}

    /// Null when the key is missing. Adding an entry moves the others.
    const T* Find(const auto& key) const {
        for (const Entry& entry : entries)
            if (entry.first == key) return &entry.second;
        return nullptr;
    }
    T* Find(const auto& key) { return const_cast<T*>(std::as_const(*this).Find(key)); }
    bool Contains(const auto& key) const { return Find(key) != nullptr; }
    T GetOr(const auto& key, T fallback) const { return Contains(key) ? *Find(key) : std::move(fallback); }
    T& GetOrConstruct(const Key& key) { return Contains(key) ? *Find(key) : entries.emplace_back(key, T()).second; }
    T& operator[](const Key& key) { return GetOrConstruct(key); }
    void Remove(const Key& key) {
        entries.RemoveIf([&](const Entry& entry) { return entry.first == key; });
    }

    int Count() const { return entries.Count(); }
    bool empty() const { return entries.empty(); }
    void clear() { entries.clear(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    bool operator==(const OrderedMap&) const = default;

private:
    List<Entry> entries;
};

namespace Corvane::Core::ListExtensions {

template <class T>
bool IsNullOrEmpty(const List<T>* list) {
    return !list || list->empty();
}

template <class T>
bool TryGetValue(const List<T>& list, int index, T& value) {
    value = list.HasIndex(index) ? list[index] : T();
    return list.HasIndex(index);
}

template <class T>
T GetValueOrDefault(const List<T>& list, int index, T defaultValue = T()) {
    T value;
    return TryGetValue(list, index, value) ? value : defaultValue;
}

/// Fills the places from `fromIndex` up to the limit with items drawn from all the rest of the list.
template <class T>
void Shuffle(List<T>& list, int fromIndex = 0, int untilIndexExclusive = -1) {
    const int count = list.Count();
    const int limit = untilIndexExclusive >= 0 && untilIndexExclusive <= count ? untilIndexExclusive : count - 1;
    for (int i = fromIndex; i < limit; ++i) std::swap(list[i], list[Random::Range(i, count)]);
}

template <class T>
List<T> Shuffled(List<T> values, int fromIndex = 0, int untilIndexExclusive = -1) {
    Shuffle(values, fromIndex, untilIndexExclusive);
    return values;
}

}  // namespace Corvane::Core::ListExtensions

namespace ArrayUtils {

template <class T>
List<T> FilledArray(int size, const T& value) {
    return List<T>(size, value);
}

}  // namespace ArrayUtils
}  // namespace talvoran
