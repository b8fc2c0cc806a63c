#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <vector>

namespace Zentavo::Helper {

// Resizing of saved arrays whose length the content decides (the claimed flags of season-pass levels,
// say): what fits is kept in place, new places hold the default value.
class ArrayHelper {
public:
    // A new array of `rows` elements; std::length_error for a negative size.
    template <class T> static std::vector<T> ResizeArray(const std::vector<T>& original, int rows) {
        std::vector<T> resized(CheckedSize(rows));
        std::copy_n(original.begin(), std::min(resized.size(), original.size()), resized.begin());
        return resized;
    }

    // A new rows-by-cols array with the overlapping corner of the original (read as rows of its own
    // lengths) copied.
    template <class T>
    static std::vector<std::vector<T>> ResizeArray(const std::vector<std::vector<T>>& original, int rows,
                                                   int cols) {
        std::vector<std::vector<T>> resized(CheckedSize(rows), std::vector<T>(CheckedSize(cols)));
        for (std::size_t r = 0; r < std::min(resized.size(), original.size()); ++r) {
            std::copy_n(original[r].begin(), std::min(resized[r].size(), original[r].size()),
                        resized[r].begin());
        }
        return resized;
    }

private:
    static std::size_t CheckedSize(int size) {
        if (size < 0) {
            throw std::length_error("ResizeArray: negative size " + std::to_string(size));
        }
        return static_cast<std::size_t>(size);
    }
};

} // namespace Zentavo::Helper
