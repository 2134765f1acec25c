// Finds the web addresses in a text, the way a rich-text box's automatic link recognition does.
#pragma once

#include <QList>
#include <QString>
#include <QUrl>

namespace webaddresses {

struct WebAddress
{
    int start; // position of the first character
    int length; // number of characters
    QUrl url; // what opening it asks for (www. addresses get http://)
};

// Every web address in `text`: words starting with http://, https:// or www., without
// trailing punctuation that ends a sentence.
QList<WebAddress> find(const QString &text);

} // namespace webaddresses
