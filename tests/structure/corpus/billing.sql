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
