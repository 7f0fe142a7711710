-- Customers and their orders.
CREATE TABLE customer (
    id INTEGER PRIMARY KEY,
    name VARCHAR(80) NOT NULL
);

CREATE TABLE orders (
    id INTEGER PRIMARY KEY,
    customer_id INTEGER REFERENCES customer(id),
    total DECIMAL(10, 2)
);

-- the best customers first
SELECT c.name, SUM(o.total)
  FROM customer c
  JOIN orders o ON o.customer_id = c.id
 GROUP BY c.name
 ORDER BY 2 DESC;

BEGIN
    UPDATE orders SET total = 0 WHERE total IS NULL;
    DELETE FROM customer WHERE id NOT IN (SELECT customer_id FROM orders);
END;
