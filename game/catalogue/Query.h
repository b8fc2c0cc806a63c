#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

// Live filtered sequences over the catalogue's lists (cars, parts, slots).
//
// A Query keeps how to reach its source list and the filters to apply, never the result: every
// enumeration reads the list as it is at that moment, so a query kept by a screen sees cars unlocked
// or parts fitted after it was made. Filters chain (Where returns a new query) and keep the source's
// order; empty entries of the source are skipped. The source must outlive the query.

namespace Zentavo::CarSystem {

template <class T> class Query {
public:
    using Source = std::function<const std::vector<T*>&()>;
    // The element and its position in the source list.
    using Filter = std::function<bool(const T&, std::size_t)>;

    explicit Query(Source source) : source(std::make_shared<const Source>(std::move(source))) {}

    // Keeps the elements the predicate accepts.
    template <class Predicate> Query Where(Predicate predicate) const {
        return WhereAt(
            [predicate = std::move(predicate)](const T& item, std::size_t) { return predicate(item); });
    }
    // Keeps the elements the predicate accepts, given their position in the source list.
    Query WhereAt(Filter filter) const {
        Query filtered = *this;
        auto chained = std::make_shared<std::vector<Filter>>(filters ? *filters : std::vector<Filter>{});
        chained->push_back(std::move(filter));
        filtered.filters = std::move(chained);
        return filtered;
    }

    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        using pointer = T* const*;
        using reference = T* const&;

        Iterator() = default;
        Iterator(const std::vector<T*>* list, const std::vector<Filter>* filters, std::size_t index)
            : list(list), filters(filters), index(index) {
            SkipRejected();
        }

        T* operator*() const { return (*list)[index]; }
        Iterator& operator++() {
            ++index;
            SkipRejected();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return index == other.index; }

    private:
        bool Accepts(std::size_t at) const {
            const T* item = (*list)[at];
            if (item == nullptr) {
                return false;
            }
            if (filters != nullptr) {
                for (const Filter& filter : *filters) {
                    if (!filter(*item, at)) {
                        return false;
                    }
                }
            }
            return true;
        }
        void SkipRejected() {
            while (list != nullptr && index < list->size() && !Accepts(index)) {
                ++index;
            }
        }

        const std::vector<T*>* list = nullptr;
        const std::vector<Filter>* filters = nullptr;
        std::size_t index = 0;
    };

    // begin reads the source list afresh; end is only compared with, so it is the end of any read.
    Iterator begin() const { return Iterator(&(*source)(), filters.get(), 0); }
    Iterator end() const { return Iterator(nullptr, nullptr, (*source)().size()); }

    std::vector<T*> ToVector() const { return std::vector<T*>(begin(), end()); }
    std::size_t Count() const { return static_cast<std::size_t>(std::distance(begin(), end())); }
    bool Any() const { return begin() != end(); }
    // The first element, or nullptr.
    T* First() const {
        const Iterator first = begin();
        return first == end() ? nullptr : *first;
    }

private:
    std::shared_ptr<const Source> source;
    std::shared_ptr<const std::vector<Filter>> filters;
};

} // namespace Zentavo::CarSystem
