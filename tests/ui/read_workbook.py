#!/usr/bin/python3
"""Reads a workbook back as openpyxl sees it and prints it as JSON: the
worksheet names, and for each worksheet its columns' widths, its merged ranges,
its page setup, header and footer, its rows printed atop every page and its
frozen panes, its charts with their series' references, colours and dashes,
and every cell that has a value, a fill or a border, with its value, number
format, fill, font colour and weight, alignment, shrink-to-fit and comment. With --csv, reads CSV files (as LibreOffice writes
them) and prints their rows as JSON lists of lists, file by file."""
import csv
import json
import sys

import openpyxl
from openpyxl.cell.cell import MergedCell
from openpyxl.utils import get_column_letter


def colour(value):
    rgb = value.rgb if value is not None and value.type == "rgb" else None
    return rgb[-6:].upper() if isinstance(rgb, str) else ""


def cell_of(cell):
    fill = colour(cell.fill.fgColor) if cell.fill.fill_type == "solid" else ""
    value = cell.value
    return {
        "row": cell.row,
        "column": cell.column,
        "type": "number" if isinstance(value, (int, float)) else "text" if value is not None else "",
        "value": value,
        "format": cell.number_format,
        "fill": fill,
        "font": colour(cell.font.color),
        "bold": bool(cell.font.b),
        "comment": cell.comment.text if cell.comment else "",
        "top_border": cell.border.top.style or "",
        "align": cell.alignment.horizontal or "",
        "shrink": bool(cell.alignment.shrink_to_fit),
    }


def title_of(chart):
    if chart.title is None or chart.title.tx is None or chart.title.tx.rich is None:
        return ""
    return "".join(run.t for paragraph in chart.title.tx.rich.p for run in (paragraph.r or []))


def line_of(series):
    """The colour (「0072B2」) and the preset dash (「sysDot」, empty for a
    solid line) of a series' line."""
    line = series.spPr.ln if series.spPr is not None else None
    if line is None:
        return "", ""
    fill = line.solidFill
    rgb = fill.srgbClr if fill is not None else None
    rgb = getattr(rgb, "val", rgb)
    dash = line.prstDash if line.prstDash not in (None, "solid") else ""
    return (rgb.upper() if isinstance(rgb, str) else ""), dash


def charts_of(sheet):
    charts = []
    for chart in sheet._charts:
        series = []
        for s in chart.series:
            colour, dash = line_of(s)
            series.append({
                "name": s.tx.strRef.f if s.tx is not None and s.tx.strRef is not None else "",
                "categories": (s.cat.numRef or s.cat.strRef).f if s.cat is not None else "",
                "values": s.val.numRef.f if s.val is not None and s.val.numRef is not None else "",
                "colour": colour,
                "dash": dash,
            })
        charts.append({"kind": chart.tagname, "title": title_of(chart),
                       "legend": chart.legend is not None,
                       "category_axis": title_of(chart.x_axis),
                       # Where the category axis's labels stand: "low", at
                       # the foot of the plot, or next to the axis.
                       "category_labels": chart.x_axis.tickLblPos or "nextTo",
                       "value_axis": title_of(chart.y_axis),
                       "series": series})
    return charts


def main():
    if sys.argv[1] == "--csv":
        rows = []
        for name in sys.argv[2:]:
            with open(name, newline="", encoding="utf-8") as file:
                rows.append(list(csv.reader(file)))
        json.dump(rows, sys.stdout, ensure_ascii=False)
        return
    workbook = openpyxl.load_workbook(sys.argv[1])
    sheets = []
    for sheet in workbook.worksheets:
        # The first cell of a merged range stands for it.
        cells = [cell_of(c) for row in sheet.iter_rows() for c in row
                 if not isinstance(c, MergedCell) and
                 (c.value is not None or c.fill.fill_type == "solid" or c.border.top.style)]
        setup = sheet.page_setup
        # An absent fitToWidth or fitToHeight is the format's default, 1.
        sheets.append({
            "name": sheet.title,
            "max_column": sheet.max_column,
            # Each column's width from the first, in the format's characters.
            "widths": [sheet.column_dimensions[get_column_letter(i)].width
                       for i in range(1, sheet.max_column + 1)],
            "merged": [str(r) for r in sheet.merged_cells.ranges],
            "cells": cells,
            "charts": charts_of(sheet),
            "page": {
                "orientation": setup.orientation or "",
                "paper": int(setup.paperSize or 0),
                "fit": bool(sheet.sheet_properties.pageSetUpPr and
                            sheet.sheet_properties.pageSetUpPr.fitToPage),
                "fit_width": int(1 if setup.fitToWidth is None else setup.fitToWidth),
                "fit_height": int(1 if setup.fitToHeight is None else setup.fitToHeight),
                "centred": bool(sheet.print_options.horizontalCentered),
                "header_left": sheet.oddHeader.left.text or "",
                "header_right": sheet.oddHeader.right.text or "",
                "footer_centre": sheet.oddFooter.center.text or "",
                "title_rows": sheet.print_title_rows or "",
                "frozen": sheet.freeze_panes or "",
                "scale": int(setup.scale or 100),
                # openpyxl gives the ranges of a print area as a list.
                "print_area": ",".join(sheet.print_area or []) if isinstance(
                    sheet.print_area, list) else (sheet.print_area or ""),
                # The rows that begin a new page, numbered from 1.
                "row_breaks": [int(b.id) + 1 for b in sheet.row_breaks.brk],
            },
        })
    json.dump({"sheets": sheets}, sys.stdout, ensure_ascii=False)


main()
