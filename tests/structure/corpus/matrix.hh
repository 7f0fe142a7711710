// matrix.hh - a small dense matrix of doubles.
#ifndef MATRIX_HH
#define MATRIX_HH

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <vector>

namespace num {

// Holds a rows_ by cols_ grid in one vector, row after row, so an element is found by arithmetic
// alone. Both call operators run Check first, then index data_, and Identity fills its result
// through the same path. The sizes are fixed by the constructors and data_ must keep exactly rows_
// * cols_ elements.
class Matrix {
public:
    Matrix(std::size_t rows, std::size_t cols, double fill = 0.0)
        : rows_(rows), cols_(cols), data_(rows * cols, fill) {}

    Matrix(std::initializer_list<std::initializer_list<double>> rows);

    std::size_t Rows() const { return rows_; }
    std::size_t Cols() const { return cols_; }

    double& operator()(std::size_t r, std::size_t c) {
        Check(r, c);
        return data_[r * cols_ + c];
    }
    double operator()(std::size_t r, std::size_t c) const {
        Check(r, c);
        // In a matrix with 3 columns, (1, 2) reads element 1 * 3 + 2 = 5.
        return data_[r * cols_ + c];
    }

    Matrix Transposed() const;
    Matrix operator*(const Matrix& other) const;

    static Matrix Identity(std::size_t n) {
        Matrix m(n, n);
        for (std::size_t i = 0; i < n; ++i)
            m(i, i) = 1.0;
        return m;
    }

private:
    void Check(std::size_t r, std::size_t c) const {
        if (r >= rows_ || c >= cols_)
            throw std::out_of_range("matrix index");
    }

    std::size_t rows_;
    std::size_t cols_;
    std::vector<double> data_;
};

#ifdef MATRIX_DEBUG
void Print(const Matrix& m);
#endif

} // namespace num

#endif // MATRIX_HH
