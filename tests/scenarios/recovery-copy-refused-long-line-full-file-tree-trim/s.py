def f():
    if x:
        y()

    # done
    return 0

f()
