' Totals an order and reports the result.
Option Explicit
Dim total, items, i

Function PriceOf(item)
    Select Case item
        Case "pen"
            PriceOf = 2
        Case "book"
            PriceOf = 12
        Case Else
            PriceOf = 0
    End Select
End Function

items = Array("pen", "book", _
              "lamp")
total = 0
For i = 0 To UBound(items)
    total = total + PriceOf(items(i))
Next
MsgBox "Order total: " & total
