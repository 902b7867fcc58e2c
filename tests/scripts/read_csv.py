"""Reads a recorded CSV file as anyone would with Python's csv module: a header row starting
with T, then ROWS rows of numbers, each as wide as the header, with T growing."""
import csv
import sys

path, expected_rows = sys.argv[1], int(sys.argv[2])
with open(path, newline="", encoding="utf-8") as f:
    rows = list(csv.reader(f))
header, data = rows[0], rows[1:]
assert header[0] == "T", header
assert len(data) == expected_rows, f"{len(data)} rows, expected {expected_rows}"
times = []
for row in data:
    assert len(row) == len(header), row
    numbers = [float(field) for field in row if field != ""]
    assert len(numbers) > len(header) // 2, row
    times.append(float(row[0]))
assert times == sorted(times) and len(set(times)) == len(times), times
