# Reads an XLS file with python3-xlrd (Windows-1252 texts) and prints what it found: a line
# "<rows> <cols>", then one line "<row> <col> <hex of the cell's Windows-1252 bytes>" per cell.
import sys

import xlrd

book = xlrd.open_workbook(sys.argv[1], encoding_override="cp1252")
sheet = book.sheet_by_index(0)
print(sheet.nrows, sheet.ncols)
for row in range(sheet.nrows):
    for col in range(sheet.ncols):
        value = sheet.cell_value(row, col)
        print(row, col, str(value).encode("cp1252").hex() or "-")
