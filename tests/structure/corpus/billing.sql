-- billing.sql - tables, views and functions of the billing schema.
/*
 * Amounts are kept in cents as BIGINT; currencies are ISO codes.
 */

CREATE TABLE customers (
    id          SERIAL PRIMARY KEY,
    name        TEXT NOT NULL,
    email       TEXT UNIQUE,
    created_at  TIMESTAMP NOT NULL DEFAULT now()
);

CREATE TABLE invoices (
    id          SERIAL PRIMARY KEY,
    customer_id INTEGER NOT NULL REFERENCES customers (id),
    issued_on   DATE NOT NULL,
    due_on      DATE NOT NULL,
    currency    CHAR(3) NOT NULL DEFAULT 'EUR',
    paid_on     DATE,
    CHECK (due_on >= issued_on)
);

CREATE TABLE invoice_lines (
    invoice_id  INTEGER NOT NULL REFERENCES invoices (id) ON DELETE CASCADE,
    position    INTEGER NOT NULL,
    description TEXT NOT NULL,
    quantity    NUMERIC(10, 2) NOT NULL,
    unit_cents  BIGINT NOT NULL,
    PRIMARY KEY (invoice_id, position)
);

CREATE INDEX invoices_by_customer ON invoices (customer_id, issued_on);

-- What each invoice comes to, and whether it is overdue.
CREATE VIEW invoice_totals AS
SELECT i.id,
       i.customer_id,
       i.currency,
       SUM(l.quantity * l.unit_cents)::BIGINT AS total_cents,
       i.paid_on IS NULL AND i.due_on < current_date AS overdue
FROM invoices i
JOIN invoice_lines l ON l.invoice_id = i.id
GROUP BY i.id;

CREATE OR REPLACE FUNCTION invoice_total(p_invoice INTEGER)
RETURNS BIGINT AS $$
DECLARE
    v_total BIGINT;
BEGIN
    SELECT COALESCE(SUM(quantity * unit_cents), 0)
      INTO v_total
      FROM invoice_lines
     WHERE invoice_id = p_invoice;
    RETURN v_total;
END;
$$ LANGUAGE plpgsql STABLE;

/* Marks an invoice paid; refuses one that is paid already. */
CREATE OR REPLACE FUNCTION pay_invoice(p_invoice INTEGER, p_day DATE)
RETURNS VOID AS $$
DECLARE
    v_paid DATE;
BEGIN
    SELECT paid_on INTO v_paid FROM invoices WHERE id = p_invoice;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'no invoice %', p_invoice;
    ELSIF v_paid IS NOT NULL THEN
        RAISE EXCEPTION 'invoice % was paid on %', p_invoice, v_paid;
    ELSE
        UPDATE invoices
           SET paid_on = p_day
         WHERE id = p_invoice;
    END IF;
END;
$$ LANGUAGE plpgsql;

-- Reminder level by days overdue: 0 none, 1 friendly, 2 firm, 3 final.
CREATE OR REPLACE FUNCTION reminder_level(p_due DATE)
RETURNS INTEGER AS $$
DECLARE
    v_days INTEGER := current_date - p_due;
BEGIN
    CASE
        WHEN v_days <= 0 THEN
            RETURN 0;
        WHEN v_days <= 14 THEN
            RETURN 1;
        WHEN v_days <= 30 THEN
            RETURN 2;
        ELSE
            RETURN 3;
    END CASE;
END;
$$ LANGUAGE plpgsql IMMUTABLE;

CREATE OR REPLACE FUNCTION close_month(p_month DATE)
RETURNS INTEGER AS $$
DECLARE
    v_count INTEGER := 0;
    r RECORD;
BEGIN
    FOR r IN
        SELECT id, customer_id
          FROM invoices
         WHERE date_trunc('month', issued_on) = date_trunc('month', p_month)
           AND paid_on IS NULL
    LOOP
        INSERT INTO reminders (invoice_id, level, sent_on)
        VALUES (r.id, reminder_level(
                    (SELECT due_on FROM invoices WHERE id = r.id)),
                current_date);
        v_count := v_count + 1;
    END LOOP;
    RETURN v_count;
EXCEPTION
    WHEN undefined_table THEN
        RAISE NOTICE 'no reminders table yet';
        RETURN 0;
END;
$$ LANGUAGE plpgsql;

SELECT c.name,
       COUNT(*) AS open_invoices,
       SUM(t.total_cents) / 100.0 AS open_amount
  FROM customers c
  JOIN invoice_totals t ON t.customer_id = c.id
 WHERE t.overdue
 GROUP BY c.name
HAVING SUM(t.total_cents) > 10000
 ORDER BY open_amount DESC;

/*
 * Credit notes: a refund is booked as a negative invoice line that
 * points back at the line it refunds.
 */
ALTER TABLE invoice_lines
    ADD COLUMN refunds_line INTEGER REFERENCES invoice_lines (id),
    ADD CONSTRAINT refund_is_negative
        CHECK (refunds_line IS NULL OR quantity < 0);

CREATE OR REPLACE FUNCTION refund_line(p_line INTEGER, p_quantity INTEGER)
RETURNS INTEGER AS $$
DECLARE
    v_line invoice_lines%ROWTYPE;
    v_refunded INTEGER;
    v_id INTEGER;
BEGIN
    SELECT * INTO v_line FROM invoice_lines WHERE id = p_line FOR UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'invoice line % does not exist', p_line;
    END IF;

    SELECT COALESCE(-SUM(quantity), 0) INTO v_refunded
      FROM invoice_lines
     WHERE refunds_line = p_line;

    IF v_refunded + p_quantity > v_line.quantity THEN
        RAISE EXCEPTION 'only % of % left to refund',
            v_line.quantity - v_refunded, v_line.quantity;
    ELSIF p_quantity <= 0 THEN
        RAISE EXCEPTION 'a refund is of one or more items';
    END IF;

    INSERT INTO invoice_lines (invoice_id, product_id, quantity,
                               unit_cents, refunds_line)
    VALUES (v_line.invoice_id, v_line.product_id, -p_quantity,
            v_line.unit_cents, p_line)
    RETURNING id INTO v_id;

    -- A fully refunded invoice counts as paid.
    UPDATE invoices i
       SET paid_on = current_date
     WHERE i.id = v_line.invoice_id
       AND NOT EXISTS (
               SELECT 1
                 FROM invoice_totals t
                WHERE t.invoice_id = i.id
                  AND t.total_cents <> 0);
    RETURN v_id;
END;
$$ LANGUAGE plpgsql;

-- Monthly revenue per product group, with the share of the month.
WITH monthly AS (
    SELECT date_trunc('month', i.issued_on) AS month,
           p.product_group,
           SUM(l.quantity * l.unit_cents) AS cents
      FROM invoice_lines l
      JOIN invoices i ON i.id = l.invoice_id
      JOIN products p ON p.id = l.product_id
     GROUP BY 1, 2
)
SELECT month,
       product_group,
       cents / 100.0 AS revenue,
       ROUND(100.0 * cents / SUM(cents) OVER (PARTITION BY month), 1)
           AS share_percent
  FROM monthly
 ORDER BY month, revenue DESC;

CREATE OR REPLACE FUNCTION archive_year(p_year INTEGER)
RETURNS VOID AS $$
DECLARE
    v_moved INTEGER;
BEGIN
    LOOP
        WITH moved AS (
            DELETE FROM invoices
             WHERE id IN (SELECT id
                            FROM invoices
                           WHERE extract(year FROM issued_on) = p_year
                             AND paid_on IS NOT NULL
                           LIMIT 500)
            RETURNING *
        )
        INSERT INTO invoices_archive SELECT * FROM moved;
        GET DIAGNOSTICS v_moved = ROW_COUNT;
        EXIT WHEN v_moved = 0;
        RAISE NOTICE 'archived % invoices of %', v_moved, p_year;
    END LOOP;
END;
$$ LANGUAGE plpgsql;

GRANT SELECT ON invoice_totals TO reporting;
GRANT EXECUTE ON FUNCTION refund_line(INTEGER, INTEGER),
                          close_month(DATE)
   TO billing_clerk;
