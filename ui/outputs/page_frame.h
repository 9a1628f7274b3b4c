#pragma once

#include <QDate>
#include <QPageLayout>
#include <QPainter>
#include <QString>
#include <QTransform>
#include <functional>
#include <vector>

#include "ui/outputs/page_body.h"
#include "ui/outputs/print_request.h"

class QPagedPaintDevice;

namespace ui {

// What every printed document shares: each page framed by the same header
// and footer, the notes at a page's foot, and the PDF written whole or not
// at all. The plan's pages and the comparison's are made of it.

// The header and footer of a document's pages: its name at the top left,
// the date at the top right, 「金額の単位は万円」 at the foot, and the red
// marks of a plan whose inputs changed (stale) or that is not complete.
struct PageFrame {
  QString name;
  QDate printed_on;
  bool stale = false;
  bool incomplete = false;
};

// The notes of a page: the mark of each box (marks[i] for boxes[i], empty
// for none) and the notes its foot lists, in the order of their numbers.
struct PageNotes {
  std::vector<QString> marks;
  std::vector<QString> notes;
};

// The figures of a page's boxes that are cut to fit, numbered from first
// on in the order of the boxes, each noted with its caption and whole text.
PageNotes NoteCutFigures(const std::vector<PageBox>& boxes, int first);

// From the body's twips (the sheet's laid-out area, under the header) to
// the page, scaled to fit, at the top of the printable area and centred
// across it; on a page with notes at its foot (noted) drawn smaller.
QTransform BodyTransform(const QRectF& page, bool noted);

// A document's pages on a device (a printer or a PDF writer), one after
// the other, each framed alike and numbered 「n / m」 in its footer. The
// sheet's page keeps the window's layout, scaled to fit the page; every
// other page is printed at full size, its type as large on paper as it is
// set, and scaled down only where its body does not fit the page's room.
// The pages are drawn at the end, when their number is known.
class FramedPages {
 public:
  FramedPages(QPagedPaintDevice& device, PageFrame frame);

  // Whether the device could be painted on; nothing is drawn otherwise.
  bool Begin();
  // The room of a page after the sheet's, for a body laid out to fit it.
  PageRoom Room() const { return room_; }
  // The sheet's page, its cut figures noted at its foot, its footer saying
  // what a whole figure's point means.
  void AddSheet(const PageBody& body);
  // A page of the body, its cut figures noted at its foot, numbered on
  // from the page before.
  void Add(const PageBody& body);
  // A page of the body with these notes at its foot; the notes it has no
  // room for go on on pages of their own after it.
  void Add(const PageBody& body, const PageNotes& notes);
  // The number the next page's first note takes.
  int NextNote() const { return next_note_; }
  // Draws the pages and finishes the document: whether every page reached
  // the device.
  bool End();

 private:
  struct Page {
    PageBody body;
    PageNotes notes;
    bool sheet = false;
  };
  void Queue(const PageBody& body, const PageNotes& notes, bool sheet);

  QPagedPaintDevice& device_;
  PageFrame frame_;
  QPainter painter_;
  QRectF area_;
  PageRoom room_;
  std::vector<Page> pages_;
  int next_note_ = 1;
};

// Writes a PDF of the pages print draws at path, never half: the whole PDF
// is made in memory and the file written beside it under another name and
// renamed when complete, so a failure leaves an existing file as it was.
// Only a new name, a regular file or a link to one is written. Returns the
// details for the message on failure (the path, quoted, and why), empty on
// success.
using PrintPages = std::function<bool(QPagedPaintDevice&)>;
QString SavePdfAtomically(const QString& path, const QString& title, const QPageLayout& layout,
                          const PrintPages& print);

// Prints the pages where a print goes. A print to a PDF file (the print
// dialog's print to file) gets its file written as SavePdfAtomically
// writes one, in the printer's page layout: whole or not at all, never over
// a device or a pipe. Returns the details for the message on failure,
// empty on success.
QString PrintPagesTo(const PrintTarget& target, const QString& title, const PrintPages& print);

}  // namespace ui
