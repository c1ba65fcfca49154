#pragma once

#include <QFont>
#include <QStringList>

/// The embedded faces, looked up by name.
namespace Fonts {

/// Makes the font file known under each of the names.
void add(const QString &file, QFont::Weight weight, const QStringList &names);

/// The italic style of a face, `size` canvas pixels high.
QFont italic(const QString &name, int size);

} // namespace Fonts
