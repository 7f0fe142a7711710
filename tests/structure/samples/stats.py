#!/usr/bin/env python3
"""Prints the mean and the largest value of the numbers in a file."""
import sys


def read_numbers(path):
    numbers = []
    with open(path) as f:
        for line in f:
            # blank lines are allowed
            if line.strip():
                numbers.append(float(line))
    return numbers


def main():
    numbers = read_numbers(sys.argv[1])
    if not numbers:
        print("no numbers")
        return
    mean = sum(numbers) / \
        len(numbers)
    print(mean, max(numbers))


if __name__ == "__main__":
    main()
