  s := 'it''s' + |x|;
  f(a[1], g(2));
  q := (a[b);
  t := |x|;
  done;
