// Shapes that know their own area.
#include <memory>
#include <vector>

class Shape {
public:
  virtual ~Shape() = default;
  virtual double Area() const = 0;
};

class Circle : public Shape {
public:
  explicit Circle(double r) : r_(r) {}
  double Area() const override { return 3.14159 * r_ * r_; }

private:
  double r_;
};

double TotalArea(const std::vector<std::unique_ptr<Shape>>& shapes) {
  double total = 0;
  for (const auto& shape : shapes) {
    // shapes may be empty slots
    if (shape)
      total += shape->Area();
  }
  return total;
}
