' orders.vbs - reads the day's orders from a CSV file, totals them per
' customer and writes a summary next to the input.
Option Explicit

Const ForReading = 1
Const ForWriting = 2

Dim fso, totals
Set fso = CreateObject("Scripting.FileSystemObject")
Set totals = CreateObject("Scripting.Dictionary")

' Splits one CSV line; quoted fields may hold commas.
Function SplitCsv(line)
    Dim fields(), field, inQuotes, i, ch, n
    n = 0
    ReDim fields(0)
    field = ""
    inQuotes = False
    For i = 1 To Len(line)
        ch = Mid(line, i, 1)
        If ch = """" Then
            inQuotes = Not inQuotes
        ElseIf ch = "," And Not inQuotes Then
            fields(n) = field
            n = n + 1
            ReDim Preserve fields(n)
            field = ""
        Else
            field = field & ch
        End If
    Next
    fields(n) = field
    SplitCsv = fields
End Function

Sub AddOrder(customer, amount)
    If totals.Exists(customer) Then
        totals(customer) = totals(customer) + amount
    Else
        totals.Add customer, amount
    End If
End Sub

Function ReadOrders(path)
    Dim stream, line, fields, count
    count = 0
    Set stream = fso.OpenTextFile(path, ForReading)
    Do Until stream.AtEndOfStream
        line = Trim(stream.ReadLine)
        If Len(line) > 0 And Left(line, 1) <> "#" Then
            fields = SplitCsv(line)
            If UBound(fields) >= 2 Then
                AddOrder fields(1), _
                         CDbl(fields(2))
                count = count + 1
            End If
        End If
    Loop
    stream.Close
    ReadOrders = count
End Function

Sub WriteSummary(path)
    Dim stream, customer
    Set stream = fso.OpenTextFile(path, ForWriting, True)
    For Each customer In totals.Keys
        Select Case True
            Case totals(customer) >= 1000
                stream.WriteLine customer & ";" & totals(customer) & ";key"
            Case Else
                stream.WriteLine customer & ";" & totals(customer)
        End Select
    Next
    stream.Close
End Sub

Dim input, count
If WScript.Arguments.Count < 1 Then
    WScript.Echo "usage: orders.vbs FILE"
    WScript.Quit 2
End If
input = WScript.Arguments(0)
count = ReadOrders(input)
WriteSummary fso.BuildPath(fso.GetParentFolderName(input), "summary.txt")
WScript.Echo count & " orders, " & totals.Count & " customers"
