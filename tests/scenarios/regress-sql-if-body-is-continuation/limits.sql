CREATE FUNCTION clamp(v INTEGER)
RETURNS INTEGER AS $$
BEGIN
    DECLARE r INTEGER;
    IF v > 100 THEN
        r := 100;
    ELSE
        r := v;
    END IF;
    RETURN r;
END;
$$ LANGUAGE plpgsql;
