def outer():
    if a:
        for i in range(3):
                                                            deep_call(i)
    return 0
def after():
    pass
