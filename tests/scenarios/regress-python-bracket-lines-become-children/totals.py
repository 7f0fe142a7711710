def totals(rows):
    result = sum(
        row.amount
        for row in rows
    )
    names = [row.name,
                 row.alias]
    return result, names
