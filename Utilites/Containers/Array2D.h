#pragma once
// A rectangular two-dimensional array, rows by columns, stored row by row
// (the column index runs fastest), as the generated maps' grids are.

#include <cstddef>
#include <cstdint>
#include <vector>

template <class T>
class Array2D {
public:
    Array2D() = default;
    // Callers check the sizes first: both above 0.
    Array2D(std::int32_t rows, std::int32_t cols)
        : m_rows(rows), m_cols(cols), m_data(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols)) {}

    std::int32_t GetLength(int dimension) const { return dimension == 0 ? m_rows : m_cols; }
    T& At(std::int32_t row, std::int32_t col) { return m_data[Index(row, col)]; }
    const T& At(std::int32_t row, std::int32_t col) const { return m_data[Index(row, col)]; }
    std::vector<T>& Data() { return m_data; }
    const std::vector<T>& Data() const { return m_data; }

    bool operator==(const Array2D&) const = default;

private:
    std::size_t Index(std::int32_t row, std::int32_t col) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(m_cols) + static_cast<std::size_t>(col);
    }

    std::int32_t m_rows = 0;
    std::int32_t m_cols = 0;
    std::vector<T> m_data;
};
