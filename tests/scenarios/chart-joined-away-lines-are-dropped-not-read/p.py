import os

def load(path):
    if path:
        for line in open(path):
            if line:
                print(line)
            else:
                skip()
        # trailing note
        return 1
    return 0

def save(path):
    pass

class Store:
    def put(self):
        pass
    def get(self):
        return 2
