/*
 * Wraps the standard vector so that indexing, the two ends and removal by index pass through one
 * bounds check, which throws std::out_of_range. Indices are signed, so a computed -1 reaches that
 * check as -1 and not as a huge unsigned number. Iterators, data() and the other inherited members
 * keep the vector's own behaviour.
 */
#pragma once

#include <cstddef>
#include <vector>

namespace talvoran {

[[noreturn]] void ThrowBadIndex(std::ptrdiff_t index, std::size_t size);

/// The game's vector: a bad index raises an error that the engine logs, and is never undefined.
template <class T>
class List : public std::vector<T> {
    using Base = std::vector<T>;

public:
    using Base::Base;
    List(Base items) : Base(std::move(items)) {}

    // decltype(auto) passes on the vector's own return type: a reference, or for List<bool> its
    // proxy object.
    decltype(auto) operator[](std::ptrdiff_t index) { return Base::operator[](Checked(index)); }
    decltype(auto) operator[](std::ptrdiff_t index) const { return Base::operator[](Checked(index)); }
    decltype(auto) front() { return (*this)[0]; }
    decltype(auto) front() const { return (*this)[0]; }
    // On an empty list this asks for index -1, which the check rejects, just as it rejects index 0
    // for front().
    decltype(auto) back() { return (*this)[Count() - 1]; }
    decltype(auto) back() const { return (*this)[Count() - 1]; }

    int Count() const { return static_cast<int>(this->size()); }
    bool HasIndex(std::ptrdiff_t index) const { return index >= 0 && index < Count(); }
    /// -1 when absent.
    int IndexOf(const T& item) const {
        for (int i = 0; i < Count(); ++i)
            if (Base::operator[](i) == item) return i;
        return -1;
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    void RemoveAt(std::ptrdiff_t index) { this->erase(this->begin() + Checked(index)); }
    /// Removes the first match, and tells whether there was one.
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }
    template <class Test>
    void RemoveIf(Test test) {
        std::erase_if(static_cast<Base&>(*this), test);
    }

private:
    std::size_t Checked(std::ptrdiff_t index) const {
        if (!HasIndex(index)) ThrowBadIndex(index, this->size());
        return static_cast<std::size_t>(index);
    }
};

}  // namespace talvoran
