#pragma once

#include <QStringList>

#include <vector>

/// The small HTML subset of the texts: `p`, `br`, and classes on `p` and `span`. Any other
/// element gives its plain text.
namespace Markup {

struct Run
{
    QString text;
    QStringList classes; ///< From the outermost element to the innermost.
};

/// What stands between two forced line breaks. A blank line has one run with no text, whose
/// classes give it its height.
using Block = std::vector<Run>;

std::vector<Block> parse(const QString &html);

} // namespace Markup
