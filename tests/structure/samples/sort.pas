program SortNumbers;
{ Reads ten numbers and prints them in order. }
const
  Count = 10;
var
  Numbers: array[1..Count] of Integer;
  I, J, T: Integer;
begin
  for I := 1 to Count do
    ReadLn(Numbers[I]);
  for I := 1 to Count - 1 do
    for J := I + 1 to Count do
      if Numbers[J] < Numbers[I] then
      begin
        T := Numbers[I];
        Numbers[I] := Numbers[J];
        Numbers[J] := T;
      end;
  { print the sorted list }
  for I := 1 to Count do
    WriteLn(Numbers[I]);
end.
