// matrix.cxx - the matrix operations that do not fit in the header.
#include "matrix.hh"

#include <algorithm>
#ifdef MATRIX_DEBUG
#include <iostream>
#endif

namespace num {

Matrix::Matrix(std::initializer_list<std::initializer_list<double>> rows)
    : rows_(rows.size()), cols_(rows.size() ? rows.begin()->size() : 0) {
    data_.reserve(rows_ * cols_);
    for (const auto& row : rows) {
        if (row.size() != cols_)
            throw std::invalid_argument("ragged matrix");
        data_.insert(data_.end(), row.begin(), row.end());
    }
}

Matrix Matrix::Transposed() const {
    Matrix out(cols_, rows_);
    for (std::size_t r = 0; r < rows_; ++r)
        for (std::size_t c = 0; c < cols_; ++c)
            out(c, r) = (*this)(r, c);
    return out;
}

/*
 * The naive product, with the loops ordered so that the inner one walks
 * both operands along their rows.
 */
Matrix Matrix::operator*(const Matrix& other) const {
    if (cols_ != other.rows_) {
        throw std::invalid_argument(
            "matrix sizes do not match");
    }
    Matrix out(rows_, other.cols_);
    for (std::size_t r = 0; r < rows_; ++r) {
        for (std::size_t k = 0; k < cols_; ++k) {
            const double a = (*this)(r, k);
            if (a == 0.0)
                continue;   // sparse rows are common
            for (std::size_t c = 0; c < other.cols_; ++c)
                out(r, c) += a * other(k, c);
        }
    }
    return out;
}

#ifdef MATRIX_DEBUG
void Print(const Matrix& m) {
    for (std::size_t r = 0; r < m.Rows(); ++r) {
        for (std::size_t c = 0; c < m.Cols(); ++c)
            std::cout << m(r, c) << (c + 1 < m.Cols() ? " " : "\n");
    }
}
#endif

} // namespace num
