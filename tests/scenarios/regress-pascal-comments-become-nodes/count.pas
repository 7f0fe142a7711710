procedure Count;
begin
  (* every slot,
       full or not *)
  for I := 1 to N do
      // only the used ones
    if Used[I] then
      Inc(C);
end;
