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

' One customer's orders of the day, kept in a class so that the summary can
' rank customers and show their largest order.
Class CustomerDay
    Private m_name, m_total, m_largest, m_count

    Private Sub Class_Initialize()
        m_total = 0
        m_largest = 0
        m_count = 0
    End Sub

    Public Property Get Name()
        Name = m_name
    End Property

    Public Property Let Name(value)
        If Len(value) = 0 Then
            Err.Raise vbObjectError + 1, "CustomerDay", "a customer needs a name"
        End If
        m_name = value
    End Property

    Public Property Get Total()
        Total = m_total
    End Property

    Public Sub Book(amount)
        m_total = m_total + amount
        m_count = m_count + 1
        If amount > m_largest Then m_largest = amount
    End Sub

    Public Function Describe()
        Describe = m_name & ": " & m_count & " orders, " & _
                   FormatNumber(m_total, 2) & " in all, largest " & _
                   FormatNumber(m_largest, 2)
    End Function
End Class

' The customers sorted by their day's total, largest first (insertion sort:
' a day has few customers).
Function RankCustomers(days)
    Dim ranked(), i, j, n, moving
    n = days.Count
    If n = 0 Then
        RankCustomers = Array()
        Exit Function
    End If
    ReDim ranked(n - 1)
    i = 0
    For Each moving In days.Items
        j = i - 1
        Do While j >= 0
            If ranked(j).Total >= moving.Total Then Exit Do
            Set ranked(j + 1) = ranked(j)
            j = j - 1
        Loop
        Set ranked(j + 1) = moving
        i = i + 1
    Next
    RankCustomers = ranked
End Function

' Reads the file again into CustomerDay objects; a bad amount is reported
' and the line skipped instead of stopping the script.
Function ReadDays(path)
    Dim days, stream, fields, day, amount, lineNo
    Set days = CreateObject("Scripting.Dictionary")
    Set stream = fso.OpenTextFile(path, ForReading)
    lineNo = 0
    Do
        If stream.AtEndOfStream Then Exit Do
        fields = SplitCsv(stream.ReadLine)
        lineNo = lineNo + 1
        If UBound(fields) >= 2 Then
            On Error Resume Next
            amount = CDbl(fields(2))
            If Err.Number <> 0 Then
                WScript.Echo "line " & lineNo & ": bad amount " & fields(2)
                Err.Clear
            Else
                If Not days.Exists(fields(1)) Then
                    Set day = New CustomerDay
                    day.Name = fields(1)
                    days.Add fields(1), day
                End If
                days(fields(1)).Book amount
            End If
            On Error GoTo 0
        End If
    Loop
    stream.Close
    Set ReadDays = days
End Function

Sub WriteRanking(path, days)
    Dim stream, ranked, i
    ranked = RankCustomers(days)
    Set stream = fso.CreateTextFile(path, True)
    With stream
        .WriteLine "Ranking of " & FormatDateTime(Date, vbLongDate)
        .WriteLine String(40, "-")
        For i = 0 To UBound(ranked)
            Select Case i
                Case 0
                    .WriteLine "1st  " & ranked(i).Describe()
                Case 1, 2
                    .WriteLine (i + 1) & Mid("ndrd", i * 2 - 1, 2) & "  " & _
                               ranked(i).Describe()
                Case Else
                    .WriteLine (i + 1) & "th  " & ranked(i).Describe()
            End Select
        Next
        .Close
    End With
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
WriteRanking fso.BuildPath(fso.GetParentFolderName(input), "ranking.txt"), _
             ReadDays(input)
