#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "calc/plan_sheet.h"

namespace plan {

// The whole plan as tab-separated text, one row a line, ready to paste into
// a spreadsheet: the title and the unit of the amounts, then block by block
// as the window shows them, each under its heading, every summary field as
// a caption and its text (inputs included), the income as a small table of
// month and year, and last the repayment plan table with its headings.
// A plan whose calculation failed starts with 「計算できませんでした：」 and
// the reason, and a plan whose inputs changed after its last calculation
// with a line saying so (kStalePlanMark), so that its stale fields are never
// taken for a plan. The heading rows (the plan's name and date) follow that
// line and come before the title.
// Each cell is written as spreadsheets read pasted text: tabs, line breaks,
// the other control characters and the line and paragraph separators
// inside a text become spaces, so that they cannot break the rows; a text
// that is no number but would start a formula once its leading blanks are
// trimmed (ASCII or full-width = + - @) gets a leading apostrophe; a cell
// with a double quote stands between quotes, each quote in it doubled.
// The rows that head a copied plan, so that a pasted plan says which plan
// and of when it is: 「物件名」 and the plan's name, 「作成日」 and the date
// (「2026年12月21日」), each a caption and a cell, then an empty row. They go
// to PlanAsTabSeparatedText as its heading.
std::string PlanHeadingAsTabSeparatedText(std::string_view plan_name, int year, int month, int day);

std::string PlanAsTabSeparatedText(const PlanSheet& sheet, std::string_view failure_reason = {},
                                   bool inputs_changed = false, std::string_view heading = {});

// One cell, written so that a spreadsheet pasting the text (or a reader of
// tab-separated text that honours quotes) reads it back as it was:
// - every character that breaks a row becomes a space, bytes that are no
//   UTF-8 become U+FFFD;
// - a text that is no number but would start a formula, after any leading
//   blanks ("=HYPERLINK(…)", " =1+1", 「＝2」), gets the apostrophe that
//   makes it plain text; number texts such as "-5", "-." or "-1.25%" stay
//   as they are;
// - a cell with a double quote is put between quotes, each quote inside
//   doubled, so that no quote can open a cell that swallows the rows after.
void AppendCell(std::string& text, std::string_view cell);

// A row of cells, each written by AppendCell, a tab between them and a line
// break after the last: the one way every block of the copied plan writes a
// row whose cells are known together.
void AppendRow(std::string& text, std::initializer_list<std::string_view> cells);

}  // namespace plan
