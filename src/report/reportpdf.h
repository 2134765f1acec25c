// A report laid out on pages as a PDF, as printing it to a PDF file gives it: the pages the
// printer was set up with, the report's formatting, margins and page breaks. Made in memory, so a
// file-size limit or a full disk cannot cut it short unseen; the bytes are saved as any report is.
#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QString>

class QTextDocument;

namespace reportpdf {

// The pages a PDF printer starts with before anyone changes them.
QPageLayout defaultPageLayout();

// The dots per inch a PDF printer lays the report out at.
inline constexpr int resolution = 1200;

// `document` as a PDF on pages of `layout`, at `dotsPerInch`, titled `title`.
QByteArray pdfOf(const QTextDocument &document, const QPageLayout &layout, int dotsPerInch,
                 const QString &title, const QString &creator = QString());

} // namespace reportpdf
