/*
 * Lays a text document out as PDF pages in a memory buffer, and reads the page layout a fresh PDF
 * writer starts with.
 */
#include "report/reportpdf.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QTextDocument>

namespace reportpdf {

QPageLayout defaultPageLayout()
{
    // The buffer only gives the writer a device: its layout is read, and nothing is painted.
    QBuffer unused;
    return QPdfWriter(&unused).pageLayout();
}

QByteArray pdfOf(const QTextDocument &document, const QPageLayout &layout, int dotsPerInch,
                 const QString &title, const QString &creator)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(layout);
        writer.setResolution(dotsPerInch);
        writer.setTitle(title);
        writer.setCreator(creator);
        document.print(&writer);
    }
    return buffer.data();
}

} // namespace reportpdf
