"""Reads the first sheet of an xls (xlrd) or xlsx (openpyxl) file and prints
it as JSON: one list per row, each cell [type, value, number format]."""
import json
import sys


def read_xls(path):
    import xlrd
    book = xlrd.open_workbook(path, formatting_info=True)
    sheet = book.sheet_by_index(0)
    kinds = {xlrd.XL_CELL_EMPTY: "empty", xlrd.XL_CELL_TEXT: "text", xlrd.XL_CELL_NUMBER: "number",
             xlrd.XL_CELL_DATE: "date", xlrd.XL_CELL_BOOLEAN: "bool", xlrd.XL_CELL_BLANK: "empty"}
    rows = []
    for r in range(sheet.nrows):
        row = []
        for c in range(sheet.ncols):
            cell = sheet.cell(r, c)
            kind = kinds.get(cell.ctype, "other")
            value = cell.value
            if kind == "date":
                value = xlrd.xldate_as_datetime(value, book.datemode).isoformat()
            fmt = book.format_map[book.xf_list[cell.xf_index].format_key].format_str if kind != "empty" else ""
            row.append([kind, value, fmt])
        rows.append(row)
    return {"sheet": sheet.name, "rows": rows}


def read_xlsx(path):
    import datetime
    import openpyxl
    book = openpyxl.load_workbook(path)
    sheet = book.worksheets[0]
    rows = []
    for cells in sheet.iter_rows():
        row = []
        for cell in cells:
            v = cell.value
            if v is None:
                row.append(["empty", "", ""])
            elif isinstance(v, bool):
                row.append(["bool", v, cell.number_format])
            elif isinstance(v, datetime.datetime):
                row.append(["date", v.isoformat(), cell.number_format])
            elif isinstance(v, (int, float)):
                row.append(["number", v, cell.number_format])
            else:
                row.append(["text", v, cell.number_format])
        rows.append(row)
    return {"sheet": sheet.title, "rows": rows}


if __name__ == "__main__":
    kind, path = sys.argv[1], sys.argv[2]
    print(json.dumps(read_xls(path) if kind == "xls" else read_xlsx(path), ensure_ascii=False))
