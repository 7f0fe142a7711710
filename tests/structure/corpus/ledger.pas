{ ledger.pas - a household ledger: entries by month, with totals per
  category and a simple text report. }
program Ledger;

{$mode objfpc}{$H+}

uses
  SysUtils, Classes, DateUtils;

const
  MaxEntries = 500;
  Categories: array[0..4] of string =
    ('Food', 'Rent', 'Travel', 'Fun', 'Other');

type
  TCategory = 0..4;

  (* One booking: a date, an amount in cents and what it was for. *)
  TEntry = record
    Day: TDateTime;
    Cents: Integer;
    Category: TCategory;
    Note: string;
  end;

  TLedger = class
  private
    FEntries: array[1..MaxEntries] of TEntry;
    FCount: Integer;
    function GetTotal: Integer;
  public
    constructor Create;
    function Add(const Day: TDateTime; Cents: Integer;
                 Category: TCategory; const Note: string): Boolean;
    function TotalFor(Category: TCategory): Integer;
    function Entry(Index: Integer): TEntry;
    procedure Report(Lines: TStrings);
    property Count: Integer read FCount;
    property Total: Integer read GetTotal;
  end;

// Formats cents as "12.34", with a minus sign when negative.
function FormatCents(Cents: Integer): string;
var
  Sign: string;
begin
  Sign := '';
  if Cents < 0 then
  begin
    Sign := '-';
    Cents := -Cents;
  end;
  Result := Format('%s%d.%.2d', [Sign, Cents div 100,
                                 Cents mod 100]);
end;

constructor TLedger.Create;
begin
  inherited Create;
  FCount := 0;
end;

function TLedger.Add(const Day: TDateTime; Cents: Integer;
                     Category: TCategory; const Note: string): Boolean;
begin
  Result := FCount < MaxEntries;
  if not Result then
    Exit;
  Inc(FCount);
  with FEntries[FCount] do
  begin
    Day := Day;
    Cents := Cents;
    Category := Category;
    Note := Note;
  end;
end;

function TLedger.GetTotal: Integer;
var
  I: Integer;
begin
  Result := 0;
  for I := 1 to FCount do
    Result := Result + FEntries[I].Cents;
end;

function TLedger.TotalFor(Category: TCategory): Integer;
var
  I: Integer;
begin
  Result := 0;
  { A linear walk; the ledger is small. }
  for I := 1 to FCount do
    if FEntries[I].Category = Category then
      Result := Result + FEntries[I].Cents;
end;

function TLedger.Entry(Index: Integer): TEntry;
begin
  if (Index < 1) or (Index > FCount) then
    raise ERangeError.CreateFmt('entry %d of %d', [Index, FCount]);
  Result := FEntries[Index];
end;

procedure TLedger.Report(Lines: TStrings);
var
  C: TCategory;
  Amount: Integer;
begin
  Lines.Clear;
  Lines.Add('Ledger report');
  (*
    One line per category that has entries, then the total.
  *)
  for C := Low(TCategory) to High(TCategory) do
  begin
    Amount := TotalFor(C);
    if Amount = 0 then
      Continue
    else
      Lines.Add(Format('%-8s %10s', [Categories[C],
                                     FormatCents(Amount)]));
  end;
  Lines.Add(Format('%-8s %10s', ['Total', FormatCents(Total)]));
end;

function ParseCategory(const Name: string): Integer;
var
  I: Integer;
begin
  Result := -1;
  for I := Low(Categories) to High(Categories) do
    if SameText(Categories[I], Name) then
    begin
      Result := I;
      Break;
    end;
end;

(*
  Months are kept as totals per category, so that a year's report
  reads one array instead of walking every entry twelve times.
*)
type
  TMonthTotals = array[1..12, TCategory] of Integer;

function MonthName(Month: Integer): string;
begin
  case Month of
    1: Result := 'January';
    2: Result := 'February';
    3..5:
      begin
        { Spring months share one table. }
        Result := Copy('March   April   May     ', (Month - 3) * 8 + 1, 8);
        Result := TrimRight(Result);
      end;
    6, 7, 8: Result := FormatSettings.LongMonthNames[Month];
  else
    Result := IntToStr(Month);
  end;
end;

procedure SumByMonth(Book: TLedger; var Totals: TMonthTotals);
var
  Month, I: Integer;
  C: TCategory;
  Y, M, D: Word;
begin
  for Month := 1 to 12 do
    for C := Low(TCategory) to High(TCategory) do
      Totals[Month, C] := 0;
  I := 1;
  while I <= Book.Count do
  begin
    DecodeDate(Book.Entry(I).Day, Y, M, D);
    Inc(Totals[M, Book.Entry(I).Category], Book.Entry(I).Cents);
    Inc(I);
  end;
end;

// Reads "yyyy-mm-dd;cents;category;note" lines; bad lines are counted
// and skipped, the rest booked.
function ImportCsv(Book: TLedger; const FileName: string): Integer;
var
  Input: TextFile;
  Line, Field: string;
  At, Cents, Category: Integer;
  Day: TDateTime;

  // The text up to the next ';', or to the end of the line.
  function NextField: string;
  var
    Stop: Integer;
  begin
    Stop := At;
    while (Stop <= Length(Line)) and (Line[Stop] <> ';') do
      Inc(Stop);
    Result := Trim(Copy(Line, At, Stop - At));
    At := Stop + 1;
  end;

begin
  Result := 0;
  AssignFile(Input, FileName);
  {$I-}
  Reset(Input);
  {$I+}
  if IOResult <> 0 then
  begin
    WriteLn(ErrOutput, 'cannot open ', FileName);
    Exit(-1);
  end;
  try
    repeat
      ReadLn(Input, Line);
      if (Line = '') or (Line[1] = '#') then
        Continue;
      At := 1;
      try
        Day := ScanDateTime('yyyy-mm-dd', NextField);
        Cents := StrToInt(NextField);
        Field := NextField;
        Category := ParseCategory(Field);
        if Category < 0 then
          raise EConvertError.CreateFmt('no category %s', [Field]);
        if not Book.Add(Day, Cents, Category, NextField) then
          Break;
      except
        on E: EConvertError do
        begin
          Inc(Result);
          WriteLn(ErrOutput, 'skipped: ', Line, ' (', E.Message, ')');
        end;
      end;
    until Eof(Input);
  finally
    CloseFile(Input);
  end;
end;

procedure SaveReport(Book: TLedger; const FileName: string);
var
  Totals: TMonthTotals;
  Output: TStringList;
  Month: Integer;
  C: TCategory;
  Row: string;
begin
  SumByMonth(Book, Totals);
  Output := TStringList.Create;
  try
    Book.Report(Output);
    Output.Add('');
    for Month := 1 to 12 do
    begin
      Row := Format('%-10s', [MonthName(Month)]);
      for C := Low(TCategory) to High(TCategory) do
        if Totals[Month, C] <> 0 then
          Row := Row + Format(' %s=%s', [Categories[C],
                                        FormatCents(Totals[Month, C])])
        else
          Row := Row + ' -';
      Output.Add(Row);
    end;
    Output.SaveToFile(FileName);
  finally
    Output.Free;
  end;
end;

var
  Book: TLedger;
  Lines: TStringList;
  Line: string;
begin
  Book := TLedger.Create;
  Lines := TStringList.Create;
  try
    Book.Add(EncodeDate(2024, 3, 1), 85000, 1, 'March rent');
    Book.Add(EncodeDate(2024, 3, 2), 4250, 0, 'Market');
    Book.Add(EncodeDate(2024, 3, 9), 1999, 3, 'Cinema');
    case ParseCategory('travel') of
      -1: WriteLn('unknown category');
      2: Book.Add(Now, 3400, 2, 'Train');
    else
      WriteLn('unexpected category');
    end;
    if ParamCount > 0 then
      case ImportCsv(Book, ParamStr(1)) of
        -1: Halt(2);
        0: ;
      else
        WriteLn('some lines were skipped');
      end;
    Book.Report(Lines);
    for Line in Lines do
      WriteLn(Line);
    SaveReport(Book, ChangeFileExt(ParamStr(0), '.txt'));
  finally
    Lines.Free;
    Book.Free;
  end;
end.
