class Shape {
    /* Area in square
       units. */
    virtual double Area() const = 0;
};
