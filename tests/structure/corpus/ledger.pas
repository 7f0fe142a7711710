{ ledger.pas - a household ledger: entries by month, with totals per
  category and a simple text report. }
program Ledger;

{$mode objfpc}{$H+}

uses
  SysUtils, Classes;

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
    Book.Report(Lines);
    for Line in Lines do
      WriteLn(Line);
  finally
    Lines.Free;
    Book.Free;
  end;
end.
