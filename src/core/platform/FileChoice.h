#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace qelora {

// The rules every file picker of the application follows, whatever the
// screen: which files it offers, and how a picked file is named on screen
// and in an upload.

// The file's name as the screens show it and as an upload names it: the part
// of the path after its last "/" or "\" (a path from another system keeps
// its own separator).
QString fileDisplayName(const QString &path);

// Whether the file's name ends in "." and one of `extensions` (compared
// without case); a name without a dot has none.
bool hasFileExtension(const QString &path, const QStringList &extensions);

// The picker's filter line over `extensions`, in both cases:
// "{label} (*.jpg *.JPG *.png *.PNG)".
QString fileNameFilter(const QString &label, const QStringList &extensions);

// The local path of what the picker returned: a file: URL gives its local
// path, anything else its text; an empty URL gives "".
QString pickedFilePath(const QUrl &picked);

} // namespace qelora
