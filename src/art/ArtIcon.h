// An icon drawn from SVG text at whatever size is asked of it.
#pragma once

#include <QByteArray>
#include <QIcon>
#include <QString>

// The icon of the SVG file at this path (a resource path works): each size is rendered when it is
// first asked for, so nothing but the text is kept for sizes nobody shows. Null when the file
// cannot be read or is not valid SVG.
QIcon LoadArtIcon(const QString& strPath);
